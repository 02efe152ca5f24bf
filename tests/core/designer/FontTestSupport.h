#pragma once

#include "core/designer/Canvas.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace quillane::test {

inline constexpr Colour FormColour = Rgb(0xB8, 0xD0, 0xC0);
inline constexpr Colour UsableColour = Rgb(0x80, 0x80, 0x80);
inline constexpr Colour Paper = Rgb(255, 0, 0);
inline constexpr Colour Outside = Rgb(0, 0, 255);

// A font text with one glyph per entry: the code and its rows.
struct GlyphRows {
    int code;
    std::vector<std::string> rows;
};

inline std::string FontText(const std::vector<GlyphRows>& glyphs, int descent = 0) {
    std::string text = "fontType 36864\nascent 9\ndescent " + std::to_string(descent) + "\n";
    for (const GlyphRows& glyph : glyphs) {
        text += "GLYPH " + std::to_string(glyph.code) + "\n";
        for (const std::string& row : glyph.rows)
            text += row + "\n";
    }
    return text;
}

// Checks that the cell at canvas pixel (x, y) shows `rows` magnified by `zoom`: a set
// character as `ink`, "-" or "." as `clear`.
inline void ExpectCell(const Canvas& canvas, int x, int y, int zoom,
                       const std::vector<std::string>& rows, Colour ink, Colour clear) {
    for (std::size_t r = 0; r < rows.size(); ++r) {
        for (std::size_t k = 0; k < rows[r].size(); ++k) {
            const bool set = rows[r][k] != '-' && rows[r][k] != '.';
            for (int dy = 0; dy < zoom; ++dy)
                for (int dx = 0; dx < zoom; ++dx)
                    ASSERT_EQ(canvas.pixel(x + static_cast<int>(k) * zoom + dx,
                                           y + static_cast<int>(r) * zoom + dy),
                              set ? ink : clear)
                        << "row " << r << " column " << k;
        }
    }
}

// Counts the pixels of `colour` on the canvas.
inline int CountPixels(const Canvas& canvas, Colour colour) {
    int count = 0;
    for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x)
            count += canvas.pixel(x, y) == colour;
    return count;
}

// A directory of its own for each test, removed afterwards.
class TempDirectory {
public:
    TempDirectory() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(info->test_suite_name()) + "-" + info->name();
        std::replace(name.begin(), name.end(), '/', '-');
        path_ = std::filesystem::temp_directory_path() / ("quillane-fonts-" + name);
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TempDirectory() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }

    std::string write(const std::string& name, const std::string& content) const {
        const std::filesystem::path file = path_ / name;
        std::ofstream(file, std::ios::binary) << content;
        return file.string();
    }
    std::string path() const { return path_.string(); }

private:
    std::filesystem::path path_;
};

} // namespace quillane::test
