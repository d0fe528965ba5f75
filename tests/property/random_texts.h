#pragma once

// Random box and material texts of every kind a person or a script might
// type: empty, numbers of every size and sign, exponents, "&H"/"&O"
// integers, blanks in odd places, junk. Seeded, so every run sees the same.

#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/form.h"

namespace kestrum::property {

class RandomTexts {
public:
    explicit RandomTexts(std::uint32_t seed) : rng_(seed) {}

    std::string box()
    {
        switch (pick(12)) {
        case 0:
        case 1: return "";
        case 2: return special();
        case 3: return junk();
        case 4: return blanksIn(number());
        case 5: return number() + junk();
        default: return number();
        }
    }

    std::string material(const MaterialList& list)
    {
        const auto& items = list.items;
        switch (pick(10)) {
        case 0: return "";
        case 1: return std::string(items[pick(items.size())].item) + " ";  // a trailing blank matches nothing
        case 2: return junk();
        case 3: return "swc";
        default: return std::string(items[pick(items.size())].item);
        }
    }

    // Texts for every input box and Combo1 of a form, in that order.
    std::vector<std::pair<std::string, std::string>> typed(const WindowTable& form)
    {
        std::vector<std::pair<std::string, std::string>> out;
        // Most cases fill every box, so calculations get past their messages.
        const bool allFilled = pick(3) != 0;
        for (const Field& f : form.inputs) {
            std::string text = box();
            while (allFilled && text.empty()) text = number();
            out.emplace_back(std::string(f.name), std::move(text));
        }
        if (form.materials) out.emplace_back("Combo1", material(*form.materials));
        return out;
    }

    std::size_t pick(std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(rng_); }

private:
    std::string digits(std::size_t count)
    {
        std::string s;
        for (std::size_t i = 0; i < count; ++i) s += static_cast<char>('0' + pick(10));
        return s;
    }

    // A decimal number of any size: sign, whole digits, fraction, exponent.
    std::string number()
    {
        std::string s;
        switch (pick(6)) {
        case 0: s = "-"; break;
        case 1: s = pick(4) == 0 ? "+" : ""; break;
        default: break;
        }
        // Mostly the sizes springs have, sometimes anything.
        const std::size_t whole = pick(4) == 0 ? pick(20) : 1 + pick(3);
        s += whole == 0 ? "" : digits(whole);
        if (pick(2) == 0 || whole == 0) s += "." + digits(1 + pick(pick(5) == 0 ? 12 : 4));
        if (pick(6) == 0) {
            s += pick(2) ? "E" : "e";
            if (pick(2)) s += pick(2) ? "-" : "+";
            s += std::to_string(pick(pick(4) == 0 ? 400 : 40));
        }
        return s;
    }

    std::string special()
    {
        static constexpr std::string_view kSpecial[] = {
            "0",       "-0",      "0.0",       "1e999",          "-1e999",        "1e-400",         "1E308",
            "3.4E38",  "3.5E38",  "-3.4028235E38", "1.4E-45",    "1E-38",         "&H1F",           "&HFFFFFFFF",
            "&O777",   "&h",      "&",         "&HFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF",
            "922337203685477", "9.3e14", "-9.3e14", "1,5",       "  2.5mm",       "1 000",          "-.5",
            ".",       "-",       "e5",        "1e",             "1e+",           "--1",            "0x10",
            "1.2.3",   "\t7\n",   " ",         "nan",            "inf",           "-inf",           "1e38",
            "0.00001", "12345678", "9999999.5", "0.00009999995", "1.0000005",    "4.4999995",      "2.675",
        };
        const std::size_t i = pick(std::size(kSpecial) + 1);
        // A hexadecimal integer beyond double range.
        if (i == std::size(kSpecial)) return "&H" + std::string(260, 'F');
        return std::string(kSpecial[i]);
    }

    std::string junk()
    {
        static constexpr std::string_view kPieces[] = {
            "a", "abc", "mm", "中", "线径", ",", "\"", "'", ";", "=", "(", ")", "\\", "/", "%", "$",
            "x", "E", "e", "&", "H", ".", "-", "+", " ", "\t", "\r", "\n", "\r\n", "0", "9", "´",
        };
        std::string s;
        for (std::size_t n = 1 + pick(6); n > 0; --n) s += kPieces[pick(std::size(kPieces))];
        return s;
    }

    std::string blanksIn(std::string s)
    {
        static constexpr char kBlanks[] = {' ', '\t', '\n'};
        for (std::size_t n = 1 + pick(3); n > 0; --n) s.insert(pick(s.size() + 1), 1, kBlanks[pick(3)]);
        return s;
    }

    std::mt19937 rng_;
};

}  // namespace kestrum::property
