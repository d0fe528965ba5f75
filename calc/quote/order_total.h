#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// An order on the quotation's boxes: how many springs, and what they come to
// at the unit price the window shows.
namespace kestrum::quotation {

// The most springs one order may name; anything beyond is a typing slip.
inline constexpr std::int64_t kQuantityMax = 1'000'000'000;

// A quantity as typed: a positive whole number in plain digits, at most
// kQuantityMax; nullopt for anything else.
std::optional<std::int64_t> readQuantity(std::string_view text);

// The shown unit price times the quantity, to the fen (0.01), halves away
// from zero, worked in decimal digits rather than binary doubles: "61.20" for
// "0.0612" × 1000. nullopt when the price text is not a plain decimal number
// (a box left empty, or typed over).
std::optional<std::string> orderTotal(std::string_view shownPrice, std::int64_t quantity);

}  // namespace kestrum::quotation
