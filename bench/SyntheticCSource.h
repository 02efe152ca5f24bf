#pragma once

// A C source of a chosen size built in memory for the benchmarks: functions with comments
// of both kinds, block comments over several lines, directives, strings, characters, numbers
// and tab indentation, so every token kind occurs on every page.

#include <cstddef>
#include <string>
#include <vector>

namespace quillane::bench {

// The name of a unit's function with its opening parenthesis: text found on one line only.
inline std::string SyntheticFunctionName(int unit) {
    return "Walk" + std::to_string(unit) + "(";
}

// The line of its unit that holds the function's name.
constexpr int SyntheticFunctionLine = 3;

inline std::vector<std::string> SyntheticCSourceUnit(int unit) {
    const std::string n = std::to_string(unit);
    return {"#include \"module" + n + ".h\" // unit " + n,
            "/* Function " + n + " walks the table,",
            "   counts what it finds and returns the sum. */",
            "static unsigned long " + SyntheticFunctionName(unit) + "const char* text, int size) {",
            "\tunsigned long sum = 0x1F + " + n + "UL; /* seed */",
            "\tfor (int i = 0; i < size; ++i) {",
            "\t\tif (text[i] == '\\'' || text[i] == '\"') // quotes",
            "\t\t\tsum += 3.5e2 * i;",
            "\t\telse",
            "\t\t\tsum ^= _mask" + n + " << 2;",
            "\t}",
            "\tprintf(\"unit %d: %lu \\\"done\\\"\\n\", " + n + ", sum);",
            "\treturn sum;",
            "}",
            ""};
}

inline const int SyntheticUnitLines = static_cast<int>(SyntheticCSourceUnit(0).size());

// Whole units, as many as reach `bytes` counting one line end per line.
inline std::vector<std::string> SyntheticCSourceLines(std::size_t bytes) {
    std::vector<std::string> lines;
    std::size_t total = 0;
    for (int unit = 0; total < bytes; ++unit) {
        for (std::string& line : SyntheticCSourceUnit(unit)) {
            total += line.size() + 1;
            lines.push_back(std::move(line));
        }
    }
    return lines;
}

// The source as a file holds it: every line ended by LF.
inline std::string SyntheticCSourceText(std::size_t bytes) {
    std::string text;
    text.reserve(bytes + 256);
    for (const std::string& line : SyntheticCSourceLines(bytes)) {
        text += line;
        text += '\n';
    }
    return text;
}

} // namespace quillane::bench
