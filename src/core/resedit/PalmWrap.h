#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace quillane {

// Stored lines as the device shows them in the built-in `font` at `width` Palm pixels: every
// stored line and every "\n" in one starts a line; a line too wide breaks after its last
// blank that fits, a word wider than the width at its last character that fits. Each line
// comes back prepared (escapes resolved); at most `maxLines` lines. Needs the built-in fonts.
std::vector<std::string> WrapPalmLines(const std::vector<std::string>& stored, int width, int font,
                                       std::size_t maxLines);

} // namespace quillane
