/*
 * Gives the display names for values stored as numbers: 2 in AlertTypeNames reads "Warning".
 * Changing the order or inserting a name in the middle changes the meaning of values already
 * stored, and a value must be checked against the array's size before it serves as an index.
 */
#pragma once

#include <array>
#include <string_view>

namespace quillane {

// A stored value is the position in its list.
inline constexpr std::array<std::string_view, 8> FontNames = {
    "Standard", "Bold", "Large", "Symbol", "Symbol 11", "Symbol 7", "Led", "Bold 12"};
inline constexpr std::array<std::string_view, 3> FrameNames = {"No Frame", "Single", "Double"};
inline constexpr std::array<std::string_view, 4> AlertTypeNames = {"Information", "Confirmation",
                                                                   "Warning", "Error"};
inline constexpr std::array<std::string_view, 5> BitmapTypeNames = {"Black & White", "Gray",
                                                                    "Gray 16", "Color", "Family"};
inline constexpr std::array<std::string_view, 3> CompressNames = {"No Compress", "Compress",
                                                                  "Force Compress"};

} // namespace quillane
