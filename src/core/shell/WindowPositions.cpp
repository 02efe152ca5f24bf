/*
 * Maps window placements to integer keys in sections of an ini file. The load functions read a
 * document and pick keys from it; the save functions change the document inside a callback given
 * to IniFile::update. IniWindowPositionStore chooses between the two key sets by section name and
 * hands the result of a write to the file's failure report.
 */
#include "core/shell/WindowPositions.h"

namespace quillane {

namespace {
// Each key has its own fallback, so a section may hold only some of them. The state is not read
// here: it stays as the fallback has it.
WindowPlacement readBounds(const IniDocument& document, std::string_view section,
                           const WindowPlacement& fallback) {
    WindowPlacement placement = fallback;
    placement.left = document.readInteger(section, "Left", fallback.left);
    placement.top = document.readInteger(section, "Top", fallback.top);
    placement.width = document.readInteger(section, "Width", fallback.width);
    placement.height = document.readInteger(section, "Height", fallback.height);
    return placement;
}

void writeBounds(IniDocument& document, std::string_view section,
                 const WindowPlacement& placement) {
    document.writeInteger(section, "Left", placement.left);
    document.writeInteger(section, "Top", placement.top);
    document.writeInteger(section, "Width", placement.width);
    document.writeInteger(section, "Height", placement.height);
}

// A plain cast would let a stored 7 become a WindowState outside the enumeration; here it ends as
// Normal.
WindowState stateOf(int value) {
    switch (value) {
    case static_cast<int>(WindowState::Minimised):
        return WindowState::Minimised;
    case static_cast<int>(WindowState::Maximised):
        return WindowState::Maximised;
    default:
        return WindowState::Normal;
    }
}
} // namespace

WindowPlacement LoadPosition(const IniFile& file, std::string_view section) {
    IniDocument document = file.read();
    WindowPlacement placement = readBounds(document, section, WindowPlacement{});
    placement.state = stateOf(document.readInteger(section, "State", 0));
    return placement;
}

IniWriteResult SavePosition(IniFile& file, std::string_view section,
                            const WindowPlacement& placement) {
    return file.update([&](IniDocument& document) {
        // A maximised window changes State alone, so the bounds of its last normal save stay in
        // the section and the next load returns them with the maximised state.
        if (placement.state == WindowState::Normal)
            writeBounds(document, section, placement);
        document.writeInteger(section, "State", static_cast<int>(placement.state));
    });
}

WindowOrigin LoadOrigin(const IniFile& file, std::string_view section) {
    IniDocument document = file.read();
    return {document.readInteger(section, "Left", 0), document.readInteger(section, "Top", 0)};
}

bool KeepsBoundsOnly(std::string_view section) {
    return section == CategoryPositionSection || section == StringPositionSection;
}

WindowPlacement LoadBounds(const IniFile& file, std::string_view section) {
    // The state is left out of the braces and so takes its member default, Normal.
    return readBounds(file.read(), section, WindowPlacement{0, 0, 100, 100});
}

IniWriteResult SaveBounds(IniFile& file, std::string_view section,
                          const WindowPlacement& placement) {
    return file.update([&](IniDocument& document) { writeBounds(document, section, placement); });
}

WindowPlacement IniWindowPositionStore::load(const std::string& section) {
    // The choice must match the one in save(), or a section would be read with other defaults and
    // keys than it was written with.
    return KeepsBoundsOnly(section) ? LoadBounds(file_, section) : LoadPosition(file_, section);
}

void IniWindowPositionStore::save(const std::string& section, const WindowPlacement& placement) {
    file_.reportFailure(KeepsBoundsOnly(section) ? SaveBounds(file_, section, placement)
                                                 : SavePosition(file_, section, placement));
}

} // namespace quillane
