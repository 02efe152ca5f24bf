/*
 * Holds the product's fixed texts as compile-time constants; the version number stands in two of
 * them, which must change together.
 */
#pragma once

#include <string_view>

namespace quillane {

inline constexpr std::string_view ProductName = "Quillane";
inline constexpr std::string_view ProductVersion = "4.4";
inline constexpr std::string_view VersionText = "Version 4.4";
inline constexpr std::string_view RevisionText = "Revision: Jan 25 2003 / 12:08:24";
inline constexpr std::string_view HomePageUrl = "https://quillane.example.org/";

} // namespace quillane
