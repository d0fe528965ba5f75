#include "calc_test_support.h"

using kestrum::testing::Press;

// The one body behind every calculator's press table.
TEST_P(Press, ShowsWhatItsCaseSays)
{
    const auto& c = GetParam();
    EXPECT_EQ(kestrum::testing::pressWith(c.typed), c.shown) << c.what;
}
