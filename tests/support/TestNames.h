#pragma once

#include "core/project/ControlRecord.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <string_view>
#include <tuple>

namespace quillane::test {

// Any text as a parameterised test name: letters and digits stay, every run of anything else
// becomes one underscore, because gtest accepts nothing more.
inline std::string TestName(std::string_view text) {
    auto kept = [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
    };
    std::string name;
    for (char c : text) {
        if (kept(c))
            name += c;
        else if (!name.empty() && name.back() != '_')
            name += '_';
    }
    if (!name.empty() && name.back() == '_')
        name.pop_back();
    return name.empty() ? "Empty" : name;
}

// A name generator that names each case by the text `describe` gives for it: a member
// pointer (`&Case::what`) or any function of the case.
template <class Describe> constexpr auto NameEach(Describe describe) {
    return [describe](const auto& info) { return TestName(std::invoke(describe, info.param)); };
}

// Names each case by its `name` member.
inline constexpr auto CaseName = NameEach([](const auto& c) { return std::string_view(c.name); });

// Names each (case, zoom) pair of a Combine by the case's `name` and the zoom.
inline constexpr auto CaseNameAtZoom = NameEach([](const auto& param) {
    const auto& [c, zoom] = param;
    return std::string(c.name) + " zoom " + std::to_string(zoom);
});

// Names each case by a number after a word, as in "Zoom2": the parameter itself (an int or an
// enum) or what `number` gives for it.
template <class Number = std::identity> auto Numbered(std::string word, Number number = {}) {
    return [word, number](const auto& info) {
        const long long n = static_cast<long long>(std::invoke(number, info.param));
        return word + (n < 0 ? "Minus" + std::to_string(-n) : std::to_string(n));
    };
}

// Names each case by its control kind's name prefix, as in "CheckBox": the parameter itself or
// what `kind` gives for it.
template <class Kind = std::identity> auto KindNamed(Kind kind = {}) {
    return NameEach([kind](const auto& c) {
        return ControlKinds.at(static_cast<std::size_t>(std::invoke(kind, c))).namePrefix;
    });
}

} // namespace quillane::test
