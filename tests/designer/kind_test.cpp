// The designer's kinds as tables: looked up by id, and every evaluation
// following its kind's table.

#include "designer/kind.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <stdexcept>
#include <string>

#include "designer/kinds/compression.h"
#include "designer/kinds/extension.h"
#include "designer/kinds/parts.h"
#include "designer/kinds/torsion.h"
#include "designer/search.h"

namespace {

using namespace kestrum::designer;
using enum Verdict;

// Checks that kinds() holds exactly the three listed kinds, in the listed order. It also checks
// that findKind matches only an exact id: a case change, a trailing space, a prefix or a kind's
// display name all give nullptr.
TEST(Kinds, FoundByTheirIdAndNothingElse)
{
    // One expected row per kind: its id, its display name and its tab label, all compared as
    // string_view.
    struct Case {
        std::string_view id, name, tab;
    };
    const Case listed[] = {
        {"compression", "压缩弹簧", "压缩"},
        {"extension", "拉伸弹簧", "拉伸"},
        {"torsion", "扭转弹簧", "扭转"},
    };
    // The count is asserted first so that the indexed comparison with kinds()[i] below cannot read
    // past the end.
    ASSERT_EQ(kinds().size(), std::size(listed));
    for (std::size_t i = 0; i < std::size(listed); ++i) {
        SCOPED_TRACE(std::string(listed[i].id));
        const Kind* kind = findKind(listed[i].id);
        ASSERT_NE(kind, nullptr);
        // Pointer equality means the found kind must be the very object at the same position in
        // kinds().
        EXPECT_EQ(kind, kinds()[i]);
        EXPECT_EQ(kind->name, listed[i].name);
        EXPECT_EQ(kind->tab, listed[i].tab);
    }
    // The last unknown is a kind's display name rather than its id, which shows that lookup goes
    // by id alone.
    for (std::string_view unknown : {"", "Compression", "compression ", "coil", "designer-torsion", "压缩弹簧"})
        EXPECT_EQ(findKind(unknown), nullptr) << unknown;
}

// A key said twice in a table would make one of its rows unreachable.
TEST(Kinds, KeysAreUniqueWithinEachTable)
{
    // Works for any table and any pointer to a string member. set::insert gives false in .second
    // when the key was already seen, so each repeat fails once and prints its key.
    const auto unique = [](auto table, auto key) {
        std::set<std::string_view> seen;
        for (const auto& entry : table) EXPECT_TRUE(seen.insert(entry.*key).second) << entry.*key;
    };
    // Inputs are keyed by key, quantities by key and checks by id, and each table is checked per
    // kind on its own.
    for (const Kind* kind : kinds()) {
        SCOPED_TRACE(std::string(kind->id));
        unique(kind->inputs, &InputEntry::key);
        unique(kind->quantities, &QuantityEntry::key);
        unique(kind->checks, &CheckEntry::id);
        // Every input needs a name and a caption to display; a required input must also leave its
        // hint empty.
        for (const InputEntry& input : kind->inputs) {
            EXPECT_FALSE(input.name.empty()) << input.key;
            EXPECT_FALSE(input.caption.empty()) << input.key;
            // A hint is what a blank box says; a box that must be filled has none.
            if (input.required) EXPECT_TRUE(input.hint.empty()) << input.key;
        }
    }
    // The search inputs are held to the same uniqueness rule, outside any kind.
    unique(searchInputs(), &InputEntry::key);
}

// One parameterised case: the kind, what the user typed, the worst verdict expected, and how many
// quantity rows the evaluation must give.
struct SpringCase {
    const char* name;
    const Kind* kind;
    Fields fields;
    Verdict worst;
    std::size_t quantities;  // how many of the table's the design gives
};

// gtest calls this to print a parameter, so a failure names its case instead of dumping the
// struct's bytes.
void PrintTo(const SpringCase& c, std::ostream* os)
{
    *os << c.name;
}

// A fixture with no state; each TEST_P below runs once for each SpringCase given to
// INSTANTIATE_TEST_SUITE_P.
class Evaluations : public ::testing::TestWithParam<SpringCase> {};

// The quantities and checks come in the table's order, each from its table;
// the inputs read are every input of the table, trimmed; the worst verdict is
// the worst of the checks.
TEST_P(Evaluations, FollowTheirKindsTable)
{
    const SpringCase& c = GetParam();
    const Evaluated result = evaluate(*c.kind, c.fields);
    // If the input is refused, the rest of the test means nothing, so it prints the refusal
    // message and stops.
    ASSERT_TRUE(std::holds_alternative<Evaluation>(result)) << std::get<InputError>(result).message;
    const Evaluation& e = std::get<Evaluation>(result);
    EXPECT_EQ(e.kind, c.kind);

    // There is one echoed input per table input, in table order, including inputs the case never
    // filled.
    ASSERT_EQ(e.inputs.size(), c.kind->inputs.size());
    for (std::size_t i = 0; i < e.inputs.size(); ++i) {
        EXPECT_EQ(e.inputs[i].first, c.kind->inputs[i].key);
        // The expected echo is the typed text with leading and trailing spaces and tabs removed:
        // "\t18" becomes "18", " closed " becomes "closed", and "  " becomes empty.
        std::string typed = fieldText(c.fields, c.kind->inputs[i].key);
        typed.erase(0, typed.find_first_not_of(" \t"));
        // For an all-blank text the first erase has already emptied it; find_last_not_of then
        // gives npos, npos + 1 wraps to 0, and erase(0) does nothing.
        typed.erase(typed.find_last_not_of(" \t") + 1);
        EXPECT_EQ(e.inputs[i].second, typed) << e.inputs[i].first;
    }

    // An evaluation may fill fewer rows than its table has; each case fixes the exact count, e.g.
    // 37 in scope and 30 out of scope for compression.
    EXPECT_EQ(e.quantities.size(), c.quantities);
    const QuantityEntry* previous = nullptr;
    for (const Quantity& q : e.quantities) {
        // Each quantity must point into its own kind's table array, checked by address range.
        ASSERT_GE(q.entry, c.kind->quantities.data());
        ASSERT_LT(q.entry, c.kind->quantities.data() + c.kind->quantities.size()) << q.name();
        // Strictly increasing addresses mean table order with no row given twice.
        if (previous) EXPECT_GT(q.entry, previous) << q.name();
        previous = q.entry;
    }

    // Holds the table index of the previous check's entry; starting at -1 lets the first check sit
    // at any index, including 0.
    std::ptrdiff_t last = -1;
    Verdict worst = Pass;
    for (const Check& check : e.checks) {
        // check(id) looks the entry up by id, so a null result means evaluate produced a check
        // that its table does not list.
        const CheckEntry* entry = c.kind->check(check.id);
        ASSERT_NE(entry, nullptr) << check.id;
        EXPECT_GT(entry - c.kind->checks.data(), last) << check.id;
        last = entry - c.kind->checks.data();
        // The fold starts at Pass, so an evaluation with no checks must report Pass as its worst.
        worst = worse(worst, check.verdict);
    }
    EXPECT_EQ(e.worst, worst);
    EXPECT_EQ(e.worst, c.worst);
}

// The chart's description fits its curve: the curve lies inside the x range
// and under the peak, in the order the plot says.
TEST_P(Evaluations, PlotFitsTheCurve)
{
    const SpringCase& c = GetParam();
    // std::get throws here instead of asserting if evaluation fails; the test above reports that
    // case with its message.
    const Evaluation e = std::get<Evaluation>(evaluate(*c.kind, c.fields));
    const Plot& p = e.plot;
    // The curve is expected to have 51 sampled rows for every case.
    ASSERT_EQ(e.curve.rows.size(), 51u);
    EXPECT_LT(p.xMin, p.xMax);
    EXPECT_FALSE(p.xName.empty());
    EXPECT_FALSE(p.yUnit.empty());
    for (const auto& row : e.curve.rows) {
        // xColumn and yColumn pick which columns of each row the plot uses as x and as y.
        EXPECT_LE(p.xMin, row[p.xColumn]);
        EXPECT_GE(p.xMax, row[p.xColumn]);
        EXPECT_GE(p.yPeak, row[p.yColumn]);
    }
    const double first = e.curve.rows.front()[p.xColumn], lastX = e.curve.rows.back()[p.xColumn];
    // backwards must be true exactly when x falls from the first row to the last.
    EXPECT_EQ(p.backwards, first > lastX);
    if (p.beyond) {
        // The end of the curve is its larger x, which is the first row when the curve runs
        // backwards.
        EXPECT_GT((*p.beyond)[0], p.backwards ? first : lastX);
        EXPECT_LE((*p.beyond)[0], p.xMax);
        EXPECT_EQ((*p.beyond)[1], p.yPeak);
    }
    for (const PlotMark& m : p.marks) EXPECT_FALSE(m.label.empty());
}

// Inputs for the first case; the second case types the same values padded with blanks.
const Fields kCompression = {{"grade", "SWP-A"}, {"d", "2"}, {"De", "18"}, {"n", "8"}, {"L0", "50"}, {"L1", "40"}};

// The lambda names each instance after its case, so a failing run shows the case name, e.g.
// torsion_past_its_limit.
INSTANTIATE_TEST_SUITE_P(
    Kinds, Evaluations,
    ::testing::Values(
        SpringCase{"compression_in_tolerance_scope", &compressionKind, kCompression, Pass, 37},
        SpringCase{"compression_typed_with_blanks",
                   &compressionKind,
                   {{"grade", " SWP-A"},
                    {"d", "2 "},
                    {"De", "\t18"},
                    {"n", "8"},
                    {"L0", "50"},
                    {"L1", "40"},
                    {"L2", "  "},
                    {"ends", " closed "}},
                   Pass,
                   37},
        // C = 29: out of EN 15800's scope, so no tolerances; too slender, so it buckles.
        SpringCase{"compression_out_of_scope",
                   &compressionKind,
                   {{"grade", "SWP-A"}, {"d", "1"}, {"De", "30"}, {"n", "5"}, {"L0", "200"}, {"L1", "100"}},
                   Fail,
                   30},
        SpringCase{"extension",
                   &extensionKind,
                   {{"grade", "SWP-A"}, {"d", "2"}, {"De", "18"}, {"n", "10"}, {"L0", "60"}, {"L1", "70"}},
                   Pass,
                   24},
        // C = 29: no preferred initial-tension range.
        SpringCase{"extension_without_tension_range",
                   &extensionKind,
                   {{"grade", "SWP-A"}, {"d", "1"}, {"De", "30"}, {"n", "10"}, {"L0", "60"}, {"L1", "70"}},
                   Fail,
                   22},
        // Near its permissible stress.
        SpringCase{"torsion",
                   &torsionKind,
                   {{"grade", "SWP-A"}, {"d", "2"}, {"De", "18"}, {"n", "6"}, {"theta1", "90"}},
                   Warn,
                   14},
        // Turned past the permissible stress, onto a tight mandrel.
        SpringCase{"torsion_past_its_limit",
                   &torsionKind,
                   {{"grade", "SWP-A"},
                    {"d", "2"},
                    {"De", "18"},
                    {"n", "6"},
                    {"theta1", "90"},
                    {"theta2", "2000"},
                    {"arbor", "15"}},
                   Fail,
                   14}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(QuantityText, DecimalsOfTheTableThreeFiguresBelowOne)
{
    struct Case {
        int decimals;
        double value;
        const char* text;
    };
    const Case cases[] = {
        {2, 9, "9.00"},
        {1, 1234.56, "1234.6"},
        {3, 1.1515151515, "1.152"},
        {2, 0.0123, "0.0123"},
        {1, -0.04, "-0.0400"},
        {2, 0.5, "0.500"},
        {2, -0.0, "0.00"},
        {2, 1e-9, "0.000000"},
        {2, 2.675, "2.67"},
        {1, 1e12, "1000000000000.0"},
        {2, INFINITY, "∞"},
        {2, -INFINITY, "-∞"},
        {2, NAN, "—"},
    };
    for (const Case& c : cases) {
        // A throwaway entry with just key, name, unit and decimals; the Quantity is built from its
        // address plus the value.
        const QuantityEntry entry{"x", "x", "mm", c.decimals};
        EXPECT_EQ(quantityText({&entry, c.value}), c.text) << c.value;
    }
}

// QuantityList takes keys only in table order. It may skip rows, but it throws std::logic_error on
// an earlier key or on a key the table lacks.
TEST(QuantityList, TakesTheTablesKeysInItsOrderOnly)
{
    const QuantityEntry table[] = {{"a", "A", "mm", 2}, {"b", "B", "N", 2}, {"c", "C", "-", 3}};
    detail::QuantityList q(table);
    // add returns the list, so calls chain; "b" is skipped here.
    q.add("a", 1).add("c", 3);
    const auto got = q.take();
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].entry, &table[0]);
    EXPECT_EQ(got[1].entry, &table[2]);
    EXPECT_EQ(got[1].value, 3);
    // unit() comes from the pointed-to entry, which is "-" for row c.
    EXPECT_EQ(got[1].unit(), "-");

    detail::QuantityList backwards(table);
    backwards.add("b", 2);
    // "a" is row 0, which lies behind the "b" (row 1) already added, so adding it throws.
    EXPECT_THROW(backwards.add("a", 1), std::logic_error);
    detail::QuantityList unknown(table);
    EXPECT_THROW(unknown.add("d", 1), std::logic_error);
}

}  // namespace
