#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quillane {

struct FileFilterEntry {
    std::string name;
    std::vector<std::string> patterns;

    bool operator==(const FileFilterEntry&) const = default;
};

// Reads a filter of the form "Name|*.ext;*.ext2|Name2|*.x". Each extension pattern also gets
// its other letter case, since file names on Linux are matched exactly ("*.C" and "*.c").
std::vector<FileFilterEntry> ParseFileFilter(std::string_view filter);

} // namespace quillane
