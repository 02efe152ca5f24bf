#include "core/shell/IniDocument.h"
#include "core/shell/Settings.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

using quillane::IniDocument;

// Parses arbitrary bytes as a settings file and checks that writing keeps what it read:
// the written text parses to the same text again, the settings read from it are usable,
// and a value set is the value read back.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    IniDocument document = IniDocument::Parse(text);
    std::string written = document.serialize();
    if (IniDocument::Parse(written).serialize() != written)
        std::abort();

    quillane::Settings settings = quillane::LoadSettings(document);
    if (settings.display.zoom < 0 || settings.display.zoom > 2 || settings.display.gridSize < 1 ||
        settings.editor.tabSize < 1 || settings.pipe.rwBuf < 1)
        std::abort();
    quillane::SaveSettings(document, settings);
    if (quillane::LoadSettings(IniDocument::Parse(document.serialize())) != settings)
        std::abort();

    // The first bytes name a key, the rest is its value, line breaks and all.
    std::string_view value = text.substr(std::min<std::size_t>(size, 8));
    document.setValue("Fuzz", "Key", value);
    std::string stored(value);
    for (char& c : stored)
        if (c == '\r' || c == '\n')
            c = ' ';
    std::size_t first = stored.find_first_not_of(" \t");
    stored = first == std::string::npos
                 ? std::string()
                 : stored.substr(first, stored.find_last_not_of(" \t") - first + 1);
    if (IniDocument::Parse(document.serialize()).value("Fuzz", "Key") != stored)
        std::abort();
    return 0;
}
