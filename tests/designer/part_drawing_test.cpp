// The part drawing's model: the spring's view to scale, its dimensions, its
// 技术要求, and the DXF written from it, checked against the designer's own
// figures for the same inputs.

#include "drawing/part_drawing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "designer/input.h"
#include "designer/kind.h"
#include "designer/kinds/compression.h"
#include "drawing/dxf_writer.h"

namespace {

using kestrum::designer::Evaluation;
using kestrum::designer::Fields;
using namespace kestrum::drawing;

// Evaluates the named kind. A refusal is recorded as a test failure and an empty Evaluation is
// returned, so the calling test runs on and reports its own failures.
Evaluation evaluated(std::string_view kind, const Fields& fields)
{
    auto result = kestrum::designer::evaluate(*kestrum::designer::findKind(kind), fields);
    if (const auto* error = std::get_if<kestrum::designer::InputError>(&result)) {
        ADD_FAILURE() << "refused: " << error->message;
        return {};
    }
    return std::get<Evaluation>(std::move(result));
}

// Gives the value of the first quantity whose name() equals key. A missing key fails the test and
// gives NaN, which makes any later comparison with it fail too.
double figure(const Evaluation& e, std::string_view key)
{
    for (const auto& q : e.quantities)
        if (q.name() == key) return q.value;
    ADD_FAILURE() << "no quantity " << key;
    return NAN;
}

// The worked spring of the designer's guide, closed and ground.
Fields worked(Fields more = {})
{
    // Entries in more replace the text of a key already present and are appended otherwise; e.g.
    // {"De", "80"} replaces 18, and {"hand", "left"} is added.
    Fields f = {{"grade", "SWP-A"}, {"d", "2"}, {"De", "18"}, {"n", "8"}, {"L0", "50"}, {"L1", "40"}, {"L2", "30"}};
    for (auto& [key, text] : more) {
        const auto same = std::find_if(f.begin(), f.end(), [&](const auto& field) { return field.first == key; });
        if (same != f.end())
            same->second = text;
        else
            f.emplace_back(key, text);
    }
    return f;
}

PartDrawing drawn(std::string_view kind, const Fields& fields)
{
    // Fixed title notes are passed so that the title-block test can look for them among the
    // drawing's texts.
    return partDrawing(evaluated(kind, fields), {"客户甲", "图号-7", "样件"}, "2026-01-02");
}

// The spring's own geometry: its outline and its wire sections.
Box springBox(const Drawing& d)
{
    // The union of the Outline and Section layers' extents, so dimensions, centre lines and the
    // frame do not count toward the spring's size.
    Box b = extents(d, Layer::Outline);
    const Box s = extents(d, Layer::Section);
    // Adding the section box's two corners widens b to cover it.
    b.add({s.left, s.bottom});
    b.add({s.right, s.top});
    return b;
}

std::vector<Circle> sections(const Drawing& d)
{
    std::vector<Circle> out;
    for (const Circle& c : d.circles)
        if (c.layer == Layer::Section) out.push_back(c);
    // Sorted left to right by centre x so that neighbouring sections can be compared in order.
    std::sort(out.begin(), out.end(), [](const Circle& a, const Circle& b) { return a.centre.x < b.centre.x; });
    return out;
}

const Dimension* dimensionMeasuring(const Drawing& d, Dimension::Type type, double value)
{
    for (const Dimension& dim : d.dimensions)
        if (dim.type == type && std::abs(dim.measurement() - value) < 1e-9) return &dim;
    return nullptr;
}

// Returns the labelled line joined with the unlabelled lines that follow it, or "(none)" when no
// line carries that label; tests compare against "(none)" to check a line is present.
std::string requirement(const PartDrawing& p, const std::string& label)
{
    for (std::size_t i = 0; i < p.requirements.size(); ++i)
        if (p.requirements[i].label == label) {
            std::string text = p.requirements[i].text;
            // Lines without a label go on with this one.
            for (std::size_t j = i + 1; j < p.requirements.size() && p.requirements[j].label.empty(); ++j)
                text += "\n" + p.requirements[j].text;
            return text;
        }
    return "(none)";
}

// For springs from tiny to long and slender, the view's outline must span L0 across and De up. It
// must be drawn at a listed scale, fit inside a 10-unit margin of the page, and sit on A4 or A3.
TEST(PartDrawing, CompressionViewSpansFreeLengthAndOuterDiameterAtAStandardScale)
{
    struct Case {
        const char* what;
        Fields fields;
    } cases[] = {
        {"worked spring", worked()},
        {"long and slender", {{"grade", "SWP-A"}, {"d", "3"}, {"De", "30"}, {"n", "40"}, {"L0", "900"}, {"L1", "800"}}},
        {"tiny", {{"grade", "SWP-A"}, {"d", "0.2"}, {"De", "1.6"}, {"n", "6"}, {"L0", "4"}, {"L1", "3.5"}}},
        {"open ends, few coils",
         {{"grade", "SWP-A"},
          {"d", "2"},
          {"De", "18"},
          {"n", "3"},
          {"L0", "30"},
          {"L1", "25"},
          {"ends", "open-ground"}}},
    };
    const auto scales = standardScales();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Evaluation e = evaluated("compression", c.fields);
        const PartDrawing p = partDrawing(e, {}, "2026-01-02");
        const Drawing& d = p.drawing;
        // L0 and De are read back from the evaluation's echoed inputs, so they are the trimmed
        // values the designer used; the optional from readDecimal is dereferenced.
        const double L0 = *kestrum::designer::readDecimal(kestrum::designer::fieldText(e.inputs, "L0"));
        const double De = *kestrum::designer::readDecimal(kestrum::designer::fieldText(e.inputs, "De"));
        const Box b = springBox(d);
        // The tolerance scales with size, e.g. 9e-7 for L0 = 900.
        EXPECT_NEAR(b.width(), L0, 1e-9 * L0);
        EXPECT_NEAR(b.height(), De, 1e-9 * De);
        // A standard scale, and on paper the spring is that many times its size, inside the frame.
        const auto named = std::find_if(scales.begin(), scales.end(),
                                        [&](const Scale& s) { return s.factor == d.scale && d.scaleText == s.text; });
        EXPECT_NE(named, scales.end()) << d.scaleText;
        // Model coordinates times scale give paper coordinates, which must stay 10 inside each
        // page edge.
        EXPECT_GE(b.left * d.scale, 10);
        EXPECT_LE(b.right * d.scale, d.pageWidth - 10);
        EXPECT_GE(b.bottom * d.scale, 10);
        EXPECT_LE(b.top * d.scale, d.pageHeight - 10);
        EXPECT_TRUE(d.paperName == "A4" || d.paperName == "A3");
    }
}

TEST(PartDrawing, ScaleFollowsTheSpringsSize)
{
    const PartDrawing small = drawn("compression", worked());
    const PartDrawing large =
        drawn("compression", {{"grade", "SWP-A"}, {"d", "8"}, {"De", "80"}, {"n", "10"}, {"L0", "600"}, {"L1", "500"}});
    // The worked spring, 50 long, is enlarged on paper, while the 600-long one is reduced.
    EXPECT_GT(small.drawing.scale, 1) << small.drawing.scaleText;
    EXPECT_LT(large.drawing.scale, 1) << large.drawing.scaleText;
}

// Middle coils are left out only when n is above 4, and then exactly n − 3 of them: 1.5 for n =
// 4.5 and 5 for n = 8. The drawing then has fewer sections and a centre line along each wire row.
TEST(PartDrawing, MiddleCoilsAreLeftOutAsCentreLinesOnlyPastFourActiveCoils)
{
    struct Case {
        const char* n;
        bool shortened;
    } cases[] = {{"3", false}, {"4", false}, {"4.5", true}, {"8", true}, {"200", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("n = ") + c.n);
        // L0 = 8n + 10 leaves room for the coils; std::to_string gives e.g. "46.000000" for n =
        // 4.5, and L1 stays 9.
        const Evaluation e = evaluated("compression", {{"grade", "SWP-A"},
                                                       {"d", "2"},
                                                       {"De", "18"},
                                                       {"n", c.n},
                                                       {"L0", std::to_string(8 * std::stod(c.n) + 10)},
                                                       {"L1", "9"}});
        const PartDrawing p = partDrawing(e, {}, "2026-01-02");
        const double nt = figure(e, "nt"), D = figure(e, "D");
        const auto cut = sections(p.drawing);
        const auto axisY = (springBox(p.drawing).top + springBox(p.drawing).bottom) / 2;
        // The centre lines through the wire centres, on both rows.
        int rows = 0;
        // A centre line counts only if it is off the axis and both of its ends lie D/2 from it,
        // which excludes the spring's own axis line.
        for (const Line& l : p.drawing.lines)
            if (l.layer == Layer::Centre && std::abs(l.a.y - axisY) > 1e-6 &&
                std::abs(std::abs(l.a.y - axisY) - D / 2) < 1e-9 && std::abs(std::abs(l.b.y - axisY) - D / 2) < 1e-9)
                ++rows;
        if (c.shortened) {
            EXPECT_GT(p.omittedCoils, 0);
            EXPECT_NEAR(p.omittedCoils, std::stod(c.n) - 3, 1e-9);
            EXPECT_LT(cut.size(), static_cast<std::size_t>(2 * nt + 1));
            EXPECT_EQ(rows, 2);
        } else {
            EXPECT_EQ(p.omittedCoils, 0);
            // An unshortened drawing has floor(2·nt) + 1 sections, i.e. one every half turn, so nt
            // = 5 would give 11.
            EXPECT_EQ(cut.size(), static_cast<std::size_t>(std::floor(2 * nt) + 1));
            EXPECT_EQ(rows, 0);
        }
    }
}

TEST(PartDrawing, ClosedEndsHaveTheirSupportingCoilsLyingOnTheNext)
{
    struct Case {
        const char* ends;
        bool closed, ground;
    } cases[] = {
        {"closed-ground", true, true}, {"closed", true, false}, {"open-ground", false, true}, {"open", false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ends);
        const Evaluation e = evaluated("compression", worked({{"ends", c.ends}}));
        const PartDrawing p = partDrawing(e, {}, "2026-01-02");
        const auto cut = sections(p.drawing);
        ASSERT_GE(cut.size(), 4u);
        // Sections of one row are a whole turn apart: the first two on top.
        std::vector<Circle> top;
        // Sections above the axis make up the top row.
        const double axisY = (springBox(p.drawing).top + springBox(p.drawing).bottom) / 2;
        for (const Circle& s : cut)
            if (s.centre.y > axisY) top.push_back(s);
        ASSERT_GE(top.size(), 2u);
        // The spacing of the first two top sections is how far the end turn advances.
        const double firstTurn = top[1].centre.x - top[0].centre.x;
        const double pitch = figure(e, "m");
        if (c.closed)
            EXPECT_NEAR(firstTurn, 2.0, 1e-9) << "a supporting coil lies on the next: one wire apart";
        else
            EXPECT_GT(firstTurn, 2.0 + 1e-6);
        if (std::string(c.ends) == "closed-ground") {
            // For closed and ground ends the pitch is (L0 − 2d) / n = (50 − 4) / 8 = 5.75.
            EXPECT_NEAR(pitch, (50 - 2 * 2) / 8.0, 1e-12);
        }
        // Ground ends are flat: a line across the whole outer diameter at each end.
        int faces = 0;
        for (const Line& l : p.drawing.lines)
            if (l.layer == Layer::Outline && l.a.x == l.b.x && std::abs(std::abs(l.a.y - l.b.y) - 18) < 1e-9) ++faces;
        EXPECT_EQ(faces, c.ground ? 2 : 0);
    }
}

TEST(PartDrawing, RequirementsSayTheDesignersFigures)
{
    const Evaluation e = evaluated("compression", worked());
    const PartDrawing p = partDrawing(e, {}, "2026-01-02");
    // π·D·nt with the designer's D and nt: π·16·10.
    EXPECT_NEAR(p.unfoldedLength, std::numbers::pi * figure(e, "D") * figure(e, "nt"), 1e-9);
    // π·160 = 502.6548…, which the requirement must show rounded to 502.65 with its unit.
    EXPECT_NEAR(p.unfoldedLength, 502.65, 0.005);
    EXPECT_NE(requirement(p, "展开长度").find("502.65 mm"), std::string::npos) << requirement(p, "展开长度");
    EXPECT_EQ(requirement(p, "有效圈数"), "n = 8");
    EXPECT_EQ(requirement(p, "总圈数"), "nt = 10");
    EXPECT_EQ(requirement(p, "材料"), "琴钢线SWP-A JIS G 3522");
    EXPECT_EQ(requirement(p, "旋向"), "右旋");
    EXPECT_EQ(requirement(p, "端部"), "并紧磨平");
    // The accuracy-grade line must carry the free-length tolerance AL0 = 1.41.
    const std::string grade = requirement(p, "精度等级");
    EXPECT_NE(grade.find("±AL0 = 1.41"), std::string::npos) << grade;
    // Lines meant to be filled in by hand hold only underscores; find_first_not_of gives npos when
    // no other character is present.
    for (const char* blank : {"热处理", "表面处理", "硬度"})
        EXPECT_EQ(requirement(p, blank).find_first_not_of('_'), std::string::npos) << blank;

    // The conical spring's developed length by its two mean diameters.
    const Evaluation cone = evaluated(
        "conical",
        {{"grade", "SWP-A"}, {"d", "2"}, {"De1", "30"}, {"De2", "14"}, {"n", "6"}, {"L0", "40"}, {"L1", "30"}});
    const PartDrawing pc = partDrawing(cone, {}, "2026-01-02");
    // Uses π times the average of the two mean diameters, times nt.
    EXPECT_NEAR(pc.unfoldedLength,
                std::numbers::pi * (figure(cone, "D1") + figure(cone, "D2")) / 2 * figure(cone, "nt"), 1e-9);
}

// The worked spring's dimensions: L0 with ±AL0, the outer diameter with ⌀ and ±AD formatted by
// number(), the inner diameter and the wire.
TEST(PartDrawing, DimensionsMeasureTheSpringWithTheDesignersTolerances)
{
    const Evaluation e = evaluated("compression", worked());
    const Drawing d = partDrawing(e, {}, "2026-01-02").drawing;
    const Dimension* L0 = dimensionMeasuring(d, Dimension::Type::Horizontal, 50);
    ASSERT_NE(L0, nullptr);
    EXPECT_EQ(L0->text(), "50±1.41");
    EXPECT_NEAR(figure(e, "AL0"), 1.41, 0.005);
    const Dimension* De = dimensionMeasuring(d, Dimension::Type::Vertical, 18);
    ASSERT_NE(De, nullptr);
    EXPECT_EQ(De->text(), "⌀18±" + number(figure(e, "AD")));
    // Di = De − 2d = 18 − 4 = 14.
    EXPECT_NE(dimensionMeasuring(d, Dimension::Type::Vertical, 14), nullptr) << "Di";
    EXPECT_NE(dimensionMeasuring(d, Dimension::Type::Horizontal, 2), nullptr) << "d";

    // Outside EN 15800's scope no tolerance is written.
    const Drawing wide = partDrawing(evaluated("compression", worked({{"De", "80"}, {"d", "2"}})), {}, "x").drawing;
    const Dimension* plain = dimensionMeasuring(wide, Dimension::Type::Horizontal, 50);
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->text(), "50");
}

TEST(PartDrawing, EveryKindIsDrawnWithItsOwnDimensions)
{
    const PartDrawing cone =
        drawn("conical",
              {{"grade", "SWP-A"}, {"d", "2"}, {"De1", "30"}, {"De2", "14"}, {"n", "6"}, {"L0", "40"}, {"L1", "30"}});
    // Conical: L0 = 40 across, and the two outer diameters 30 and 14 upright.
    EXPECT_NE(dimensionMeasuring(cone.drawing, Dimension::Type::Horizontal, 40), nullptr);
    EXPECT_NE(dimensionMeasuring(cone.drawing, Dimension::Type::Vertical, 30), nullptr);
    EXPECT_NE(dimensionMeasuring(cone.drawing, Dimension::Type::Vertical, 14), nullptr);
    EXPECT_NEAR(springBox(cone.drawing).width(), 40, 1e-9);

    const PartDrawing ext =
        drawn("extension",
              {{"grade", "SWP-A"}, {"d", "1.6"}, {"De", "14"}, {"n", "12"}, {"L0", "50"}, {"L1", "60"}, {"L2", "70"}});
    // L0 is inside the hooks; the loops' wire lies outside it.
    EXPECT_NE(dimensionMeasuring(ext.drawing, Dimension::Type::Horizontal, 50), nullptr);
    // The box adds one wire diameter at each end beyond L0: 50 + 2·1.6 = 53.2.
    EXPECT_NEAR(springBox(ext.drawing).width(), 50 + 2 * 1.6, 1e-9);
    EXPECT_NE(requirement(ext, "初拉力"), "(none)");

    const PartDrawing tor = drawn(
        "torsion", {{"grade", "SWP-A"}, {"d", "2"}, {"De", "20"}, {"n", "5.25"}, {"theta1", "30"}, {"theta2", "60"}});
    // Torsion: the angle θ2 = 60 as an angular dimension, and a body length of d·(n + 1) = 2·6.25
    // = 12.5.
    const Dimension* angle = dimensionMeasuring(tor.drawing, Dimension::Type::Angular, 60);
    ASSERT_NE(angle, nullptr);
    EXPECT_EQ(angle->text(), "60°");
    EXPECT_NE(dimensionMeasuring(tor.drawing, Dimension::Type::Horizontal, 2 * (5.25 + 1)), nullptr) << "body length";
    // The torsion's unfolded-length line must contain the quoted phrase.
    EXPECT_NE(requirement(tor, "展开长度").find("只含弹簧体"), std::string::npos) << "says what it leaves out";
}

TEST(PartDrawing, HandIsOptionalChangesNoFigureAndIsMarkedWhenLeft)
{
    const Evaluation right = evaluated("compression", worked());
    const Evaluation left = evaluated("compression", worked({{"hand", "left"}}));
    // Hand must not change any figure: both evaluations have the same number of quantities with
    // exactly equal values, index by index.
    ASSERT_EQ(right.quantities.size(), left.quantities.size());
    for (std::size_t i = 0; i < right.quantities.size(); ++i)
        EXPECT_EQ(right.quantities[i].value, left.quantities[i].value) << right.quantities[i].name();
    // A left hand sets leftHand, changes the hand requirement line and adds a matching text to the
    // drawing; "right" leaves leftHand false.
    const PartDrawing p = partDrawing(left, {}, "2026-01-02");
    EXPECT_TRUE(p.leftHand);
    EXPECT_EQ(requirement(p, "旋向"), "左旋");
    EXPECT_TRUE(
        std::any_of(p.drawing.texts.begin(), p.drawing.texts.end(), [](const Text& t) { return t.text == "左旋"; }));
    EXPECT_FALSE(partDrawing(evaluated("compression", worked({{"hand", "right"}})), {}, "x").leftHand);

    for (const char* kind : {"compression", "conical", "extension", "torsion"}) {
        SCOPED_TRACE(kind);
        // Only hand and grade are given, so other fields are missing too; the test requires only
        // that each kind refuses.
        const auto refused =
            kestrum::designer::evaluate(*kestrum::designer::findKind(kind), {{"hand", "up"}, {"grade", "SWP-A"}});
        // Whatever else is wrong first, a bad hand is refused by its name once the rest is fine.
        ASSERT_TRUE(std::holds_alternative<kestrum::designer::InputError>(refused));
    }
    // With every other field valid, the refusal names the field "hand" and its message contains
    // the hand label.
    const auto bad = kestrum::designer::evaluate(kestrum::designer::compressionKind, worked({{"hand", "up"}}));
    ASSERT_TRUE(std::holds_alternative<kestrum::designer::InputError>(bad));
    EXPECT_EQ(std::get<kestrum::designer::InputError>(bad).field, "hand");
    EXPECT_NE(std::get<kestrum::designer::InputError>(bad).message.find("旋向"), std::string::npos);
}

TEST(PartDrawing, TitleBlockCarriesTheNotesDateAndScale)
{
    const PartDrawing p = drawn("compression", worked());
    // has looks for a text entity whose whole string equals s.
    const auto has = [&](const std::string& s) {
        return std::any_of(p.drawing.texts.begin(), p.drawing.texts.end(), [&](const Text& t) { return t.text == s; });
    };
    for (const std::string s : {"客户甲", "图号-7", "样件", "2026-01-02", "技术要求"}) EXPECT_TRUE(has(s)) << s;
    // The scale text shown in the title block must be the drawing's own scaleText.
    EXPECT_TRUE(has(p.drawing.scaleText));
}

// The DXF's group code/value pairs, read back.
std::vector<std::pair<int, std::string>> groups(const std::string& text)
{
    // Each pair spans two lines, a numeric group code and then its value; reading stops when a
    // whole pair is no longer left.
    std::vector<std::pair<int, std::string>> out;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t e1 = text.find('\n', at);
        const std::size_t e2 = text.find('\n', e1 + 1);
        if (e1 == std::string::npos || e2 == std::string::npos) break;
        // std::stoi throws on a code line that is not a number, which fails the test.
        out.emplace_back(std::stoi(text.substr(at, e1 - at)), text.substr(e1 + 1, e2 - e1 - 1));
        at = e2 + 1;
    }
    return out;
}

TEST(DxfWriter, WritesEveryEntityOnItsLayerAndEachDimensionWithItsBlock)
{
    const Drawing d = drawn("compression", worked()).drawing;
    const auto g = groups(dxf(d));
    ASSERT_FALSE(g.empty());
    // The last pair must be code 0 with value EOF.
    EXPECT_EQ(g.back(), std::make_pair(0, std::string("EOF")));
    std::size_t lines = 0, dims = 0, blocks = 0;
    std::vector<std::string> referenced;
    for (std::size_t i = 0; i < g.size(); ++i) {
        // Only code-0 groups start an entity or marker, and their value gives its type.
        if (g[i].first != 0) continue;
        if (g[i].second == "LINE") ++lines;
        if (g[i].second == "DIMENSION") {
            ++dims;
            // Code-2 groups inside a DIMENSION, up to the next code-0 group, are collected as the
            // block names it refers to.
            for (std::size_t j = i + 1; j < g.size() && g[j].first != 0; ++j)
                if (g[j].first == 2) referenced.push_back(g[j].second);
        }
        if (g[i].second == "BLOCK") ++blocks;
    }
    EXPECT_EQ(dims, d.dimensions.size());
    // There must be one BLOCK per dimension and one DIMENSION per model dimension; the writer may
    // emit more LINE entities than the model has.
    EXPECT_EQ(blocks, d.dimensions.size());
    EXPECT_GE(lines, d.lines.size());
    EXPECT_EQ(referenced.size(), dims);
    for (const std::string& name : referenced) {
        const bool defined =
            std::any_of(g.begin(), g.end() - 1, [&](const auto& p) { return p.first == 2 && p.second == name; });
        EXPECT_TRUE(defined) << name;
    }
    // Chinese in an 8-bit file: as \U+XXXX, never raw UTF-8.
    for (const auto& [code, value] : g)
        for (unsigned char c : value) ASSERT_LT(c, 0x80) << code << " " << value;
}

TEST(DrawingModel, DimensionTextsAndNumbers)
{
    struct Case {
        double value;
        int decimals;
        const char* text;
    } cases[] = {{50, 2, "50"}, {1.405, 2, "1.41"}, {0.1, 2, "0.1"}, {-0.0001, 2, "0"}, {502.6548, 2, "502.65"}};
    // number() drops trailing zeros and a negative zero: 1.405 gives "1.41", 0.1 gives "0.1", and
    // -0.0001 gives "0".
    for (const Case& c : cases) EXPECT_EQ(number(c.value, c.decimals), c.text) << c.value;
    Dimension angle;
    angle.type = Dimension::Type::Angular;
    angle.centre = {0, 0};
    angle.p1 = {0, 1};
    angle.p2 = {-1, 0};
    // The angle is measured counter-clockwise about the centre from p1 to p2: from (0,1) at 90° to
    // (-1,0) at 180° is 90, and swapped it goes from 180° round to 90°, which is 270.
    EXPECT_NEAR(angle.measurement(), 90, 1e-12);
    std::swap(angle.p1, angle.p2);
    EXPECT_NEAR(angle.measurement(), 270, 1e-12) << "counter-clockwise from the first leg";
}

}  // namespace
