// An order's quantity and what it comes to at the shown unit price.

#include "quote/order_total.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace kestrum::quotation;

TEST(OrderQuantity, PositiveWholeNumbersOnly)
{
    const struct {
        const char* text;
        std::optional<std::int64_t> want;
    } cases[] = {
        {"1", 1},
        {"1000", 1000},
        {"0100", 100},
        {"1000000000", 1000000000},
        {"1000000001", std::nullopt},
        {"99999999999999999999", std::nullopt},
        {"0", std::nullopt},
        {"", std::nullopt},
        {"-5", std::nullopt},
        {"+5", std::nullopt},
        {"1.5", std::nullopt},
        {"1e3", std::nullopt},
        {" 10", std::nullopt},
        {"10 ", std::nullopt},
        {"１０", std::nullopt},
        {"ten", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(readQuantity(c.text), c.want) << "'" << c.text << "'";
}

TEST(OrderTotal, ShownPriceTimesQuantityToTheFenHalvesAwayFromZero)
{
    const struct {
        const char* price;
        std::int64_t quantity;
        const char* want;
    } cases[] = {
        {"0.0612", 1000, "61.20"},
        {"0.2221", 3, "0.67"},     // 0.6663
        {"0.0005", 10, "0.01"},    // 0.0050: a half, away from zero
        {"0.0005", 9, "0.00"},     // 0.0045
        {"-0.0005", 10, "-0.01"},  // away from zero on the other side too
        {"-0.0004", 10, "0.00"},   // no minus before a zero
        {"0.0000", 5, "0.00"},
        {"12", 7, "84.00"},
        {"2.5", 3, "7.50"},
        {" 1.0050 ", 1, "1.01"},
        {"0.1", 3, "0.30"},    // 0.1 × 3 in doubles is 0.30000000000000004
        {"1.005", 1, "1.01"},  // the double nearest 1.005 lies below it
        // A price at the top of the money range, times the largest order.
        {"922337203685477.5807", 1000000000, "922337203685477580700000.00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.price) + " x " + std::to_string(c.quantity));
        EXPECT_EQ(orderTotal(c.price, c.quantity), std::optional<std::string>(c.want));
    }
}

TEST(OrderTotal, NoTotalWithoutAPlainPrice)
{
    for (const char* price :
         {"", " ", "-", ".", "abc", "1,5", "1.2.3", "1e3", "0x10", "1.00000000001", "1234567890123456789012345"})
        EXPECT_EQ(orderTotal(price, 10), std::nullopt) << "'" << price << "'";
    EXPECT_EQ(orderTotal("1", 0), std::nullopt);
    EXPECT_EQ(orderTotal("1", kQuantityMax + 1), std::nullopt);
}

}  // namespace
