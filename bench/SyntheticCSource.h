#pragma once

// A C source of a chosen size built in memory for the benchmarks: functions with comments
// of both kinds, block comments over several lines, directives, strings, characters, numbers
// and tab indentation, so every token kind occurs on every page.

#include <cstddef>
#include <string>
#include <vector>

namespace quillane::bench {

inline std::vector<std::string> SyntheticCSourceLines(std::size_t bytes) {
    std::vector<std::string> lines;
    std::size_t total = 0;
    auto add = [&](std::string line) {
        total += line.size() + 1;
        lines.push_back(std::move(line));
    };
    for (int unit = 0; total < bytes; ++unit) {
        const std::string n = std::to_string(unit);
        add("#include \"module" + n + ".h\" // unit " + n);
        add("/* Function " + n + " walks the table,");
        add("   counts what it finds and returns the sum. */");
        add("static unsigned long Walk" + n + "(const char* text, int size) {");
        add("\tunsigned long sum = 0x1F + " + n + "UL; /* seed */");
        add("\tfor (int i = 0; i < size; ++i) {");
        add("\t\tif (text[i] == '\\'' || text[i] == '\"') // quotes");
        add("\t\t\tsum += 3.5e2 * i;");
        add("\t\telse");
        add("\t\t\tsum ^= _mask" + n + " << 2;");
        add("\t}");
        add("\tprintf(\"unit %d: %lu \\\"done\\\"\\n\", " + n + ", sum);");
        add("\treturn sum;");
        add("}");
        add("");
    }
    return lines;
}

} // namespace quillane::bench
