#include "core/rcpgen/TextFiles.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <random>

namespace quillane {

bool ReadTextLines(const std::filesystem::path& path, std::vector<std::string>& lines,
                   std::string& error) {
    lines.clear();
    std::error_code ec;
    if (!std::filesystem::exists(path, ec))
        return false;
    std::ifstream in(path, std::ios::binary);
    // An empty file is a file with no lines, not a read error.
    const std::string text(in ? std::string(std::istreambuf_iterator<char>(in), {}) : "");
    if (!in || in.bad()) {
        error = "Cannot read \"" + path.string() + "\"";
        return true;
    }
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n')
            continue;
        lines.push_back(text.substr(start, i - start));
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    if (start < text.size())
        lines.push_back(text.substr(start));
    return true;
}

namespace {
std::string systemError(const std::string& what, const std::filesystem::path& path) {
    return what + " \"" + path.string() + "\": " + std::strerror(errno);
}

// Creates a new file beside `target`, never one that exists already.
std::FILE* createTemporary(const std::filesystem::path& target, std::filesystem::path& temp) {
    static std::mt19937 random{std::random_device{}()};
    for (int attempt = 0; attempt < 100; ++attempt) {
        temp = target;
        temp += ".~" + std::to_string(random() % 1000000) + ".tmp";
        if (std::FILE* file = std::fopen(temp.string().c_str(), "wbx"))
            return file;
        if (errno != EEXIST)
            break;
    }
    return nullptr;
}

std::string writeTemporary(const std::filesystem::path& target, std::string_view content,
                           std::filesystem::path& temp) {
    std::FILE* file = createTemporary(target, temp);
    if (!file) {
        temp.clear();
        return systemError("Cannot create a file beside", target);
    }
    bool written = std::fwrite(content.data(), 1, content.size(), file) == content.size() &&
                   std::fflush(file) == 0;
    int failure = written ? 0 : errno;
    if (std::fclose(file) != 0 && written) {
        written = false;
        failure = errno;
    }
    if (!written) {
        errno = failure;
        return systemError("Cannot write", target);
    }
    return {};
}

void removeAll(const std::vector<std::filesystem::path>& paths) {
    std::error_code ec;
    for (const auto& path : paths)
        if (!path.empty())
            std::filesystem::remove(path, ec);
}
} // namespace

std::string
WriteFilesTogether(const std::vector<std::pair<std::filesystem::path, std::string_view>>& files) {
    std::vector<std::filesystem::path> temps(files.size());
    for (std::size_t i = 0; i < files.size(); ++i) {
        std::string error = writeTemporary(files[i].first, files[i].second, temps[i]);
        if (!error.empty()) {
            removeAll(temps);
            return error;
        }
    }
    for (std::size_t i = 0; i < files.size(); ++i) {
        std::error_code ec;
        std::filesystem::rename(temps[i], files[i].first, ec);
        if (ec) {
            removeAll(temps);
            return "Cannot replace \"" + files[i].first.string() + "\": " + ec.message();
        }
        temps[i].clear();
    }
    return {};
}

} // namespace quillane
