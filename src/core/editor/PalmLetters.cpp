/*
 * Answers whether a byte is a letter and what its capital is from two 256-entry tables built at
 * compile time, so each query is one array lookup.
 */
#include "core/editor/PalmLetters.h"

#include <array>
#include <cstddef>

namespace quillane {

namespace {

constexpr unsigned char Multiply = 0xD7;
constexpr unsigned char Divide = 0xF7;

struct PalmLetterTables {
    std::array<bool, 256> letter{};
    std::array<char, 256> upper{};
};

constexpr PalmLetterTables MakeTables() {
    PalmLetterTables tables;
    // Starts with every byte as its own capital, so bytes that no later step maps come back
    // unchanged.
    for (std::size_t byte = 0; byte < 256; ++byte)
        tables.upper[byte] = static_cast<char>(byte);
    for (std::size_t byte = 'a'; byte <= 'z'; ++byte) {
        tables.letter[byte] = tables.letter[byte - 'a' + 'A'] = true;
        tables.upper[byte] = static_cast<char>(byte - 'a' + 'A');
    }
    for (std::size_t byte = 0xC0; byte <= 0xFF; ++byte)
        tables.letter[byte] = byte != Multiply && byte != Divide;
    // Small letters here lie 0x20 above their capitals, so 0xE9 gives 0xC9. The range stops at
    // 0xFE because 0xFF has its capital elsewhere, among the pairs below.
    for (std::size_t byte = 0xE0; byte <= 0xFE; ++byte)
        if (byte != Divide)
            tables.upper[byte] = static_cast<char>(byte - 0x20);
    // Š Œ Ž and Ÿ sit apart from their small forms.
    constexpr std::array<std::array<unsigned char, 2>, 4> pairs{
        {{0x9A, 0x8A}, {0x9C, 0x8C}, {0x9E, 0x8E}, {0xFF, 0x9F}}};
    for (const auto& [small, capital] : pairs) {
        tables.letter[small] = tables.letter[capital] = true;
        tables.upper[small] = static_cast<char>(capital);
    }
    for (unsigned char other : {0x83, 0xAA, 0xB5, 0xBA})
        tables.letter[other] = true;
    return tables;
}

constexpr PalmLetterTables Tables = MakeTables();

constexpr std::size_t Index(char c) {
    // Where char is signed, bytes from 0x80 on are negative and would become huge indexes without
    // this cast.
    return static_cast<unsigned char>(c);
}

} // namespace

bool IsPalmLetter(char c) {
    return Tables.letter[Index(c)];
}

bool IsPalmLetterOrDigit(char c) {
    return (c >= '0' && c <= '9') || IsPalmLetter(c);
}

char UpperPalmLetter(char c) {
    return Tables.upper[Index(c)];
}

} // namespace quillane
