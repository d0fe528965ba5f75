#pragma once

// Names for parametrised GoogleTest cases: readable, the same in every build,
// and unique within their table.

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace kestrum::testing {

// A GoogleTest name holds only letters, digits and '_'. Letters and digits
// stay, a sign is spelt out, and every other run of characters (blanks,
// points, Chinese) becomes one '_'. A text with nothing left is "empty".
inline std::string testName(std::string_view text)
{
    std::string name;
    auto separate = [&name] {
        if (!name.empty() && name.back() != '_') name += '_';
    };
    for (char c : text) {
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) {
            name += c;
        } else if (c == '-' || c == '+') {
            separate();
            name += c == '-' ? "minus_" : "plus_";
        } else {
            separate();
        }
    }
    while (!name.empty() && name.back() == '_') name.pop_back();
    while (!name.empty() && name.front() == '_') name.erase(0, 1);
    return name.empty() ? "empty" : name;
}

// Names every case of a table by what `text` says of it. A name an earlier
// case of the table already has gets _2, _3... after it, so two cases whose
// texts differ only in punctuation still have names of their own.
template <class Case, class Text>
auto namesFrom(const std::vector<Case>& table, Text text)
{
    return [&table, text](const ::testing::TestParamInfo<Case>& info) {
        const std::string name = testName(text(table[info.index]));
        int same = 0;
        for (std::size_t i = 0; i <= info.index; ++i)
            if (testName(text(table[i])) == name) ++same;
        return same == 1 ? name : name + "_" + std::to_string(same);
    };
}

// The same for a table whose cases say what they are in a `what`.
template <class Case>
auto namesFromWhat(const std::vector<Case>& table)
{
    return namesFrom(table, [](const Case& c) -> std::string_view { return c.what; });
}

}  // namespace kestrum::testing
