#include "quote/order_total.h"

#include <cctype>

namespace kestrum::quotation {
namespace {

using Wide = __int128;

bool isDigit(char c)
{
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

// Digits a price may have in all, and after its point: far more than the
// window's "0.0000" shows, few enough that a product stays well inside Wide.
constexpr int kPriceDigitsMax = 24;
constexpr int kPriceDecimalsMax = 10;

}  // namespace

std::optional<std::int64_t> readQuantity(std::string_view text)
{
    if (text.empty() || text.size() > 12) return std::nullopt;
    std::int64_t value = 0;
    for (const char c : text) {
        if (!isDigit(c)) return std::nullopt;
        value = value * 10 + (c - '0');
    }
    if (value < 1 || value > kQuantityMax) return std::nullopt;
    return value;
}

std::optional<std::string> orderTotal(std::string_view price, std::int64_t quantity)
{
    if (quantity < 1 || quantity > kQuantityMax) return std::nullopt;
    // Blanks around the figure, as a box may hold them.
    while (!price.empty() && price.front() == ' ') price.remove_prefix(1);
    while (!price.empty() && price.back() == ' ') price.remove_suffix(1);
    bool negative = false;
    if (!price.empty() && (price.front() == '-' || price.front() == '+')) {
        negative = price.front() == '-';
        price.remove_prefix(1);
    }
    Wide units = 0;  // the price in 10^-decimals
    int digits = 0, decimals = 0;
    bool point = false;
    for (const char c : price) {
        if (c == '.' && !point) {
            point = true;
            continue;
        }
        if (!isDigit(c)) return std::nullopt;
        units = units * 10 + (c - '0');
        ++digits;
        if (point) ++decimals;
        if (digits > kPriceDigitsMax || decimals > kPriceDecimalsMax) return std::nullopt;
    }
    if (digits == 0) return std::nullopt;

    // To hundredths, halves away from zero: the magnitude is rounded, the sign put back.
    Wide total = units * quantity;
    if (decimals < 2) {
        for (int i = decimals; i < 2; ++i) total *= 10;
    } else {
        Wide divisor = 1;
        for (int i = 2; i < decimals; ++i) divisor *= 10;
        total = (total + divisor / 2) / divisor;
    }
    std::string whole;
    Wide yuan = total / 100;
    do {
        whole.insert(whole.begin(), static_cast<char>('0' + static_cast<int>(yuan % 10)));
        yuan /= 10;
    } while (yuan > 0);
    const int fen = static_cast<int>(total % 100);
    std::string text = (negative && total != 0 ? "-" : "") + whole + '.';
    text += static_cast<char>('0' + fen / 10);
    text += static_cast<char>('0' + fen % 10);
    return text;
}

}  // namespace kestrum::quotation
