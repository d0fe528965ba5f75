// Strict reading of the designer's inputs: one decimal number per field, and
// one Chinese message naming the field for every refusal.

#include "designer/input.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "designer/kind.h"
#include "designer/kinds/compression.h"
#include "designer/kinds/extension.h"
#include "designer/kinds/torsion.h"
#include "designer/search.h"

namespace {

using namespace kestrum::designer;

// One case for readDecimal: a name for the test, the text to read, and the number expected from
// it. A value of nullopt means the text must be refused as a whole.
struct DecimalCase {
    const char* name;
    const char* text;
    std::optional<double> value;
};

// GoogleTest finds this overload through argument-dependent lookup and uses it when it prints a
// parameter in a failure message. It prints only the case name, not the raw bytes of the text.
void PrintTo(const DecimalCase& c, std::ostream* os)
{
    *os << c.name;
}

// Every expected number here is exactly representable as a double (2, 0.25, 1.5, 150, 2.5, −250,
// 12.5 and so on), so exact comparison is sound. Refusals cover blanks alone, a trailing unit, a
// second point or number, special words, hex forms, a second sign, and overflow: "1e999" is too
// large for a double and is refused rather than read as infinity.
const DecimalCase kDecimals[] = {
    {"Whole", "2", 2.0},
    {"Fraction", "0.25", 0.25},
    {"BlanksAround", " \t1.5  ", 1.5},
    {"LeadingPoint", ".5", 0.5},
    {"TrailingPoint", "5.", 5.0},
    {"PlusSign", "+3", 3.0},
    {"MinusSign", "-3", -3.0},
    {"Exponent", "1.5e2", 150.0},
    {"NegativeExponent", "25E-1", 2.5},
    {"Empty", "", std::nullopt},
    {"OnlyBlanks", "   ", std::nullopt},
    {"Comma", "1,5", std::nullopt},
    {"TwoPoints", "1.2.3", std::nullopt},
    {"TwoNumbers", "1 2", std::nullopt},
    {"TrailingText", "2mm", std::nullopt},
    {"LeadingText", "d2", std::nullopt},
    {"Letters", "abc", std::nullopt},
    {"LonePoint", ".", std::nullopt},
    {"LoneSign", "-", std::nullopt},
    {"ExponentWithoutDigits", "1e", std::nullopt},
    {"Infinity", "inf", std::nullopt},
    {"NotANumber", "nan", std::nullopt},
    {"Hex", "0x10", std::nullopt},
    {"BasicHex", "&H10", std::nullopt},
    {"BeyondDouble", "1e999", std::nullopt},
    {"TwoSigns", "+-1", std::nullopt},
    // A Chinese input method's full-width forms are the same number.
    {"FullWidthDigit", "２", 2.0},
    {"FullWidthDecimal", "１．５", 1.5},
    {"FullWidthSignsAndExponent", "－２．５ｅ＋２", -250.0},
    {"FullWidthMixedWithAscii", "１2.5", 12.5},
    {"IdeographicSpacesAround", "\u3000３\u3000", 3.0},
    {"FullWidthComma", "１，５", std::nullopt},
    {"FullWidthUnit", "２ｍｍ", std::nullopt},
    {"FullWidthInfinity", "ｉｎｆ", std::nullopt},
    {"FullWidthTwoPoints", "１．２．３", std::nullopt},
    {"LineFeedInside", "1\n2", std::nullopt},
};

// The fixture is empty; each case reaches the test only through GetParam().
class ReadDecimal : public ::testing::TestWithParam<DecimalCase> {};

TEST_P(ReadDecimal, TakesOnlyOneWholeNumber)
{
    // Comparing two optional<double> values checks presence and value together, so a refused text
    // that should have read (or the reverse) fails here as well.
    EXPECT_EQ(readDecimal(GetParam().text), GetParam().value);
}

// The generated test name is the case's name. The names are plain CamelCase, which meets
// GoogleTest's rule that names are alphanumeric.
INSTANTIATE_TEST_SUITE_P(Texts, ReadDecimal, ::testing::ValuesIn(kDecimals),
                         [](const auto& info) { return std::string(info.param.name); });

// Chooses which of the four reading functions refusal() and valid() use.
enum class Reader { Compression, Extension, Torsion, Search };

// The refusal a reader gives, if any.
std::optional<InputError> refusal(Reader reader, const Fields& fields)
{
    // Takes the reader's variant result by value. It yields the InputError alternative when the
    // variant holds one and nullopt when the input was accepted, so all four readers share one
    // return type.
    auto error = [](auto read) -> std::optional<InputError> {
        if (auto* e = std::get_if<InputError>(&read)) return *e;
        return std::nullopt;
    };
    // Each enumerator returns from its own case. The line after the switch is reached only for a
    // Reader value outside the four enumerators.
    switch (reader) {
        case Reader::Compression:
            return error(readCompression(fields));
        case Reader::Extension:
            return error(readExtension(fields));
        case Reader::Torsion:
            return error(readTorsion(fields));
        case Reader::Search:
            return error(readSearch(fields));
    }
    return std::nullopt;
}

// The compression set satisfies L0 > L1 (50 > 40). Its index (De − d)/d = (18 − 2)/2 = 8 clears
// the limit of 2. It has no L2, so L2 defaults to L1.
const Fields kCompression = {{"grade", "SWP-A"}, {"d", "2"}, {"De", "18"}, {"n", "8"}, {"L0", "50"}, {"L1", "40"}};
// An extension spring needs L0 ≤ L1, and here 60 ≤ 70.
const Fields kExtension = {{"grade", "SWP-A"}, {"d", "2"}, {"De", "18"}, {"n", "10"}, {"L0", "60"}, {"L1", "70"}};
const Fields kTorsion = {{"grade", "SWP-A"}, {"d", "2"}, {"De", "18"}, {"n", "6"}, {"theta1", "90"}};
// The search set satisfies F2 > F1 > 0 (100 > 50) and L1 > L2 (40 > 30).
const Fields kSearch = {{"grade", "SWP-A"}, {"F1", "50"}, {"L1", "40"}, {"F2", "100"}, {"L2", "30"}};

// Returns a reference to one of the four file-level field sets, which outlive every caller.
const Fields& valid(Reader reader)
{
    // Search breaks out of the switch to the shared return below, so every path returns a set.
    switch (reader) {
        case Reader::Compression:
            return kCompression;
        case Reader::Extension:
            return kExtension;
        case Reader::Torsion:
            return kTorsion;
        case Reader::Search:
            break;
    }
    return kSearch;
}

// A valid set of fields with one key set to a text ("" text and remove) or taken out.
Fields with(Reader reader, const std::string& key, std::optional<std::string> text)
{
    // Rebuilds the valid set in order, swapping in the new text where the key matches. For
    // example, with(Compression, "d", "3") keeps d in second place with "3", and with(Compression,
    // "d", nullopt) drops it.
    Fields out;
    bool set = false;
    // All entries of the valid set with the same key are handled alike, but none of the four sets
    // repeats a key.
    for (const auto& [k, v] : valid(reader)) {
        if (k != key)
            out.emplace_back(k, v);
        else if (text)
            out.emplace_back(k, *text), set = true;
    }
    // A key absent from the valid set is appended at the end when a text is given. For example,
    // with(Compression, "L2", "45") adds L2 after L1, while with(Compression, "L2", nullopt)
    // returns an unchanged copy.
    if (text && !set) out.emplace_back(key, *text);
    return out;
}

// One refusal case: the reader, the single field changed from a valid set, and what the refusal
// must show.
struct RefusalCase {
    const char* name;
    Reader reader;
    const char* key;
    std::optional<std::string> text;  // nullopt: the key is left out
    const char* field;                // the field the message names
    const char* says;                 // part of the message
};

// Like the DecimalCase overload, this prints only the case name when GoogleTest reports a
// parameter.
void PrintTo(const RefusalCase& c, std::ostream* os)
{
    *os << c.name;
}

using enum Reader;

// In each case only the named key differs from a valid set. CompressionIndexJustBelow2 gives
// (5.999999999999999 − 2)/2, which is 1.9999999999999996 in double arithmetic, and the message
// must show that value unrounded. Numbers out of range are echoed as formatted values, for example
// "1e308" as "1e+308", "2e7" as "2e+07" and "0.0005" as "5e-04". Words given to a flag field are
// echoed as typed, inside quotes. CompressionSecondNotANumber types a letter O after the 3.
// CompressionSubnormalWire uses the smallest positive subnormal double, which must still fail the
// range check.
const RefusalCase kRefusals[] = {
    // compression
    {"CompressionNoGrade", Compression, "grade", std::nullopt, "grade", "缺少材料牌号"},
    {"CompressionUnknownGrade", Compression, "grade", "SWP-Z", "grade", "未知的材料牌号 “SWP-Z”"},
    {"CompressionNoWire", Compression, "d", std::nullopt, "d", "缺少线径 d"},
    {"CompressionBlankWire", Compression, "d", "  ", "d", "缺少线径 d"},
    {"CompressionWireNotANumber", Compression, "d", "2mm", "d", "线径 d 须为一个十进制数"},
    {"CompressionWireZero", Compression, "d", "0", "d", "线径 d 须大于 0"},
    {"CompressionWireNegative", Compression, "d", "-2", "d", "线径 d 须大于 0，收到 -2"},
    {"CompressionNoOuterDiameter", Compression, "De", std::nullopt, "De", "缺少外径 De"},
    {"CompressionIndexBelow2", Compression, "De", "5.9", "De", "小于 2"},
    // The index as it is, not rounded up to the limit it misses.
    {"CompressionIndexJustBelow2", Compression, "De", "5.999999999999999", "De",
     "旋绕比 C = (De − d)/d = 1.9999999999999996 小于 2"},
    {"CompressionCoilsZero", Compression, "n", "0", "n", "有效圈数 n 须大于 0"},
    {"CompressionFreeLengthNegative", Compression, "L0", "-50", "L0", "自由长度 L0 须大于 0"},
    {"CompressionNoWorkingLength", Compression, "L1", std::nullopt, "L1", "缺少工作长度 L1"},
    {"CompressionWorkingAtFree", Compression, "L1", "50", "L1", "L0 > L1 ≥ L2"},
    {"CompressionSecondAboveFirst", Compression, "L2", "45", "L2", "L0 > L1 ≥ L2"},
    {"CompressionSecondNotANumber", Compression, "L2", "3O", "L2", "须为一个十进制数"},
    {"CompressionUnknownEnds", Compression, "ends", "ground", "ends", "未知的端部型式 “ground”"},
    {"CompressionSeatingZero", Compression, "nu", "0", "nu", "座端系数 ν 须大于 0"},
    {"CompressionUnknownKey", Compression, "Dm", "16", "Dm", "未知的输入项 “Dm”"},
    {"CompressionTorsionKey", Compression, "theta1", "90", "theta1", "未知的输入项"},
    {"CompressionDynamicTwo", Compression, "dynamic", "2", "dynamic", "工况须为 0 或 1，收到 “2”"},
    {"CompressionDynamicHalf", Compression, "dynamic", "0.5", "dynamic", "须为 0 或 1"},
    {"CompressionDynamicWord", Compression, "dynamic", "cyclic", "dynamic", "须为 0 或 1，收到 “cyclic”"},
    {"CompressionPeenedYes", Compression, "peened", "yes", "peened", "喷丸处理须为 0 或 1，收到 “yes”"},
    {"CompressionPeenedMinusOne", Compression, "peened", "-1", "peened", "须为 0 或 1"},
    {"CompressionDriveZero", Compression, "f_drive", "0", "f_drive", "激振频率 f 须大于 0"},
    {"CompressionDriveNegative", Compression, "f_drive", "-50", "f_drive", "须大于 0"},
    {"CompressionDriveNotANumber", Compression, "f_drive", "50Hz", "f_drive", "须为一个十进制数"},
    {"CompressionWireTooThin", Compression, "d", "0.005", "d", "线径 d 须在 0.01～100 mm 之间，收到 0.005"},
    {"CompressionWireTooThick", Compression, "d", "100.5", "d", "线径 d 须在 0.01～100 mm 之间，收到 100.5"},
    {"CompressionOuterTooLarge", Compression, "De", "2000.5", "De", "外径 De 须不大于 2000 mm，收到 2000.5"},
    {"CompressionCoilsHuge", Compression, "n", "1e308", "n", "有效圈数 n 须在 1～10000 之间，收到 1e+308"},
    {"CompressionCoilsBelowOne", Compression, "n", "0.5", "n", "有效圈数 n 须在 1～10000 之间，收到 0.5"},
    {"CompressionFreeLengthHuge", Compression, "L0", "1e308", "L0", "自由长度 L0 须不大于 100000 mm，收到 1e+308"},
    {"CompressionWorkingLengthHuge", Compression, "L1", "100001", "L1", "工作长度 L1 须不大于 100000 mm"},
    {"CompressionSecondLengthHuge", Compression, "L2", "1e6", "L2", "工作长度 L2 须不大于 100000 mm"},
    {"CompressionSeatingTooSmall", Compression, "nu", "0.05", "nu", "座端系数 ν 须在 0.1～10 之间，收到 0.05"},
    {"CompressionSeatingTooLarge", Compression, "nu", "11", "nu", "座端系数 ν 须在 0.1～10 之间"},
    {"CompressionSubnormalWire", Compression, "d", "5e-324", "d", "须在 0.01～100 mm 之间"},
    // extension
    {"ExtensionNoFreeLength", Extension, "L0", std::nullopt, "L0", "缺少自由长度 L0"},
    {"ExtensionFreeLengthZero", Extension, "L0", "0", "L0", "须大于 0"},
    {"ExtensionCoilsNegative", Extension, "n", "-1", "n", "圈数 n 须大于 0"},
    {"ExtensionShorterThanFree", Extension, "L1", "59", "L1", "L0 ≤ L1 ≤ L2"},
    {"ExtensionSecondShorter", Extension, "L2", "65", "L2", "L0 ≤ L1 ≤ L2"},
    {"ExtensionNegativeTension", Extension, "Fi", "-1", "Fi", "初拉力 Fi 不能为负"},
    {"ExtensionTensionNotANumber", Extension, "Fi", "auto", "Fi", "须为一个十进制数"},
    {"ExtensionIndexBelow2", Extension, "De", "4", "De", "小于 2"},
    {"ExtensionEndsKey", Extension, "ends", "open", "ends", "未知的输入项"},
    {"ExtensionPeened", Extension, "peened", "1", "peened", "拉伸弹簧为密绕，弹丸打不到簧圈内侧，不能喷丸处理"},
    {"ExtensionPeenedNo", Extension, "peened", "0", "peened", "不能喷丸处理"},
    {"ExtensionPeenedBlank", Extension, "peened", "", "peened", "不能喷丸处理"},
    {"ExtensionDriveKey", Extension, "f_drive", "50", "f_drive", "未知的输入项"},
    {"ExtensionDynamicTwo", Extension, "dynamic", "2", "dynamic", "须为 0 或 1"},
    {"ExtensionFreeLengthHuge", Extension, "L0", "140000", "L0", "自由长度 L0 须不大于 100000 mm，收到 140000"},
    {"ExtensionStretchHuge", Extension, "L2", "140000", "L2", "拉伸长度 L2 须不大于 100000 mm"},
    {"ExtensionTensionHuge", Extension, "Fi", "2e7", "Fi", "初拉力 Fi 须不大于 10000000 N，收到 2e+07"},
    {"ExtensionCoilsTiny", Extension, "n", "5.1e-307", "n", "圈数 n 须在 1～10000 之间，收到 5.1e-307"},
    {"ExtensionOuterTooLarge", Extension, "De", "1e300", "De", "外径 De 须不大于 2000 mm"},
    // torsion
    {"TorsionNoAngle", Torsion, "theta1", std::nullopt, "theta1", "缺少扭转角 θ1"},
    {"TorsionAngleZero", Torsion, "theta1", "0", "theta1", "须大于 0"},
    {"TorsionSecondAngleSmaller", Torsion, "theta2", "45", "theta2", "0 < θ1 ≤ θ2"},
    {"TorsionArborZero", Torsion, "arbor", "0", "arbor", "芯轴直径须大于 0"},
    {"TorsionArborNegative", Torsion, "arbor", "-5", "arbor", "须大于 0"},
    {"TorsionWireNotANumber", Torsion, "d", "two", "d", "须为一个十进制数"},
    {"TorsionIndexBelow2", Torsion, "De", "5", "De", "小于 2"},
    {"TorsionDynamicYes", Torsion, "dynamic", "yes", "dynamic", "须为 0 或 1"},
    {"TorsionPeenedKey", Torsion, "peened", "1", "peened", "未知的输入项"},
    {"TorsionCoilsTiny", Torsion, "n", "5.1e-307", "n", "圈数 n 须在 1～10000 之间，收到 5.1e-307"},
    {"TorsionAngleHuge", Torsion, "theta1", "36001", "theta1", "扭转角 θ1 须不大于 36000°，收到 36001"},
    {"TorsionSecondAngleHuge", Torsion, "theta2", "1e10", "theta2", "扭转角 θ2 须不大于 36000°"},
    {"TorsionArborHuge", Torsion, "arbor", "1e6", "arbor", "芯轴直径须不大于 100000 mm"},
    {"TorsionWireTooThick", Torsion, "d", "150", "d", "线径 d 须在 0.01～100 mm 之间"},
    // search
    {"SearchNoFirstLoad", Search, "F1", std::nullopt, "F1", "缺少载荷 F1"},
    {"SearchFirstLoadZero", Search, "F1", "0", "F1", "须大于 0"},
    {"SearchLoadsOutOfOrder", Search, "F2", "40", "F2", "F2 > F1 > 0"},
    {"SearchLengthsOutOfOrder", Search, "L2", "45", "L2", "L1 > L2"},
    {"SearchNoSecondLength", Search, "L2", std::nullopt, "L2", "缺少工作长度 L2"},
    {"SearchDiameterLimitZero", Search, "De_max", "0", "De_max", "须大于 0"},
    {"SearchInnerLimitNegative", Search, "Di_min", "-1", "Di_min", "不能为负"},
    {"SearchLengthLimitText", Search, "L0_max", "none", "L0_max", "须为一个十进制数"},
    {"SearchToleranceNegative", Search, "ftol", "-0.1", "ftol", "不能为负"},
    {"SearchUnknownEnds", Search, "ends", "squared", "ends", "未知的端部型式"},
    {"SearchUnknownGrade", Search, "grade", "steel", "grade", "未知的材料牌号"},
    {"SearchDesignKey", Search, "d", "2", "d", "未知的输入项"},
    {"SearchDynamicKey", Search, "dynamic", "1", "dynamic", "未知的输入项"},
    {"SearchFirstLoadHuge", Search, "F1", "1e8", "F1", "载荷 F1 须不大于 10000000 N"},
    {"SearchSecondLoadHuge", Search, "F2", "1e308", "F2", "载荷 F2 须不大于 10000000 N"},
    {"SearchLengthHuge", Search, "L1", "2e5", "L1", "工作长度 L1 须不大于 100000 mm"},
    {"SearchDiameterLimitHuge", Search, "De_max", "1e6", "De_max", "最大外径须不大于 100000 mm"},
    {"SearchInnerLimitHuge", Search, "Di_min", "1e6", "Di_min", "最小内径须不大于 100000 mm"},
    {"SearchLengthLimitHuge", Search, "L0_max", "1e6", "L0_max", "最大自由长度须不大于 100000 mm"},
    {"SearchToleranceTiny", Search, "ftol", "0.0005", "ftol", "载荷容差须在 0.001～1 之间，收到 5e-04"},
    {"SearchToleranceZero", Search, "ftol", "0", "ftol", "载荷容差须在 0.001～1 之间"},
    {"SearchToleranceHuge", Search, "ftol", "2", "ftol", "载荷容差须在 0.001～1 之间"},
    {"SearchSeatingHuge", Search, "nu", "20", "nu", "座端系数 ν 须在 0.1～10 之间"},
};

// The empty fixture for the parameterised refusal cases.
class Refusal : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(Refusal, NamesTheField)
{
    const RefusalCase& c = GetParam();
    // Builds the fields with the one change, then reads them with the chosen reader.
    const auto error = refusal(c.reader, with(c.reader, c.key, c.text));
    // ASSERT stops the test here, because the checks below dereference the optional.
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->field, c.field);
    // The expected text needs only to appear somewhere in the message. On failure, both the
    // message and the expected part are printed.
    EXPECT_NE(error->message.find(c.says), std::string::npos) << error->message << " / " << c.says;
    // Every refusal message must fit on a single line.
    EXPECT_EQ(error->message.find('\n'), std::string::npos);
}

// Instantiates Refusal once per kRefusals entry, naming each test after its case.
INSTANTIATE_TEST_SUITE_P(Fields, Refusal, ::testing::ValuesIn(kRefusals),
                         [](const auto& info) { return std::string(info.param.name); });

// A repeated key counts as a refusal even though both values are valid decimals.
TEST(Refusal, RepeatedKeyIsRefused)
{
    Fields f = kCompression;
    // kCompression already has d = "2", so this adds a second d entry with "3".
    f.emplace_back("d", "3");
    const auto error = refusal(Compression, f);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->field, "d");
}

// A refusal names its field as the form labels it: in Chinese, with the
// field's symbol where the label has one, never the key typed on the command
// line ("材料牌号", not "材料牌号（grade）"; "座端系数 ν", not "座端系数（nu）").
TEST(Refusal, NamesTheFieldInChineseAsItsFormLabelsIt)
{
    // Gathers the input tables of every registered kind and of the search, so that every field is
    // checked.
    std::vector<std::span<const InputEntry>> tables;
    for (const Kind* kind : kinds()) tables.push_back(kind->inputs);
    tables.push_back(searchInputs());
    for (const auto inputs : tables)
        for (const InputEntry& input : inputs) {
            // A reader with no fields, built only to ask for the field's display name.
            const detail::FieldReader reader({}, inputs);
            const std::string name = reader.name(input.key);
            const std::string key(input.key);
            SCOPED_TRACE(key + ": " + name);
            // The name must contain no full-width opening bracket, so any remark in brackets is
            // left out.
            EXPECT_EQ(name.find("（"), std::string::npos);
            // The name must be a prefix of the form caption, taken from the caption's first byte.
            EXPECT_EQ(std::string_view(input.caption).substr(0, name.size()), name);
            // The key may appear in the name only where the caption itself contains it as a
            // symbol.
            if (std::string_view(input.caption).find(key) == std::string_view::npos) {
                EXPECT_EQ(name.find(key), std::string::npos);
            }
            // Every refusal of the field says that name.
            Fields f = {{key, "?"}};
            // Every other key of the table is given a blank value, so only the field under test
            // carries text.
            for (const InputEntry& other : inputs)
                if (other.key != input.key) f.emplace_back(other.key, "");
            // "?" is not a decimal, so required() must refuse it. For a grade field, grade() must
            // refuse it too.
            const detail::FieldReader strict(f, inputs);
            // FieldReader methods report a refusal by throwing detail::Refusal rather than
            // returning a variant.
            try {
                if (input.value == ValueKind::Grade)
                    (void)strict.grade();
                else
                    (void)strict.required(input.key);
                // Reaching this line means the reader accepted "?".
                ADD_FAILURE() << "accepted";
            } catch (const detail::Refusal& refusal) {
                // The refusal message must quote the same name that name() returned.
                EXPECT_NE(refusal.error.message.find(name), std::string::npos) << refusal.error.message;
                // The key wrapped in full-width brackets must never appear in the message.
                EXPECT_EQ(refusal.error.message.find("（" + key + "）"), std::string::npos) << refusal.error.message;
            }
        }
}

// What the user typed is quoted with the escapes springcalc uses for names,
// so that no byte of it can split, reverse or corrupt the line.
TEST(Refusal, TypedTextIsQuotedOnOneLine)
{
    const struct {
        const char* typed;
        const char* shown;
    } cases[] = {
        {"2\n3", "“2\\n3”"},
        {"2\r", "“2\\r”"},
        {"\xff"
         "2",
         "“\\xff2”"},
        {"2\u202e1", "“2\\u202e1”"},
        {"\xef\xbb\xbf"
         "2",
         "“\\ufeff2”"},
        {"\x1b[2J", "“\\x1b[2J”"},
        {"二", "“二”"},
    };
    for (const auto& c : cases) {
        // None of these texts is a decimal, so putting each one into d makes the compression
        // reader refuse it and quote what was typed.
        const auto error = refusal(Compression, with(Compression, "d", c.typed));
        ASSERT_TRUE(error) << c.shown;
        EXPECT_NE(error->message.find(c.shown), std::string::npos) << error->message << " / " << c.shown;
        EXPECT_EQ(error->message.find('\n'), std::string::npos) << c.shown;
    }
    // A long text is cut short, never inside a character.
    const auto error = refusal(Compression, with(Compression, "d", std::string(30, 'x') + std::string(20, '\xe4')));
    ASSERT_TRUE(error);
    // The quote keeps the letters and escapes the first stray byte, so the cut falls after a whole
    // escape.
    EXPECT_NE(error->message.find("“" + std::string(30, 'x') + "\\xe4"), std::string::npos) << error->message;
    // The shortened quote ends with an ellipsis just before the closing quotation mark.
    EXPECT_NE(error->message.find("…”"), std::string::npos) << error->message;
}

// The limits of each range are inside it.
TEST(Reading, RangeLimitsAreAccepted)
{
    // Each case sets one field to the edge value of its allowed range.
    const struct {
        Reader reader;
        const char* key;
        const char* text;
    } cases[] = {
        {Compression, "d", "0.01"},    {Compression, "n", "1"},     {Compression, "n", "10000"},
        {Compression, "L0", "100000"}, {Compression, "nu", "0.1"},  {Compression, "nu", "10"},
        {Extension, "Fi", "1e7"},      {Extension, "L2", "100000"}, {Torsion, "theta2", "36000"},
        {Torsion, "d", "0.01"},        {Torsion, "arbor", "1e5"},   {Search, "ftol", "0.001"},
        {Search, "ftol", "1"},         {Search, "F2", "10000000"},  {Search, "L0_max", "100000"},
        {Compression, "De", "2000"},
    };
    for (const auto& c : cases) {
        const auto error = refusal(c.reader, with(c.reader, c.key, c.text));
        // GoogleTest evaluates the streamed message only when the expectation fails. So
        // error->message is read only when a refusal exists.
        EXPECT_FALSE(error) << c.key << "=" << c.text << ": " << error->message;
    }
}

TEST(Reading, ValidFieldsGiveTheInput)
{
    // The four valid sets must all be accepted. int(r) identifies which reader failed.
    for (Reader r : {Compression, Extension, Torsion, Search}) EXPECT_FALSE(refusal(r, valid(r))) << int(r);

    // std::get throws if the reader refused, so this also checks that kCompression is accepted.
    const auto in = std::get<CompressionInput>(readCompression(kCompression));
    EXPECT_EQ(in.grade, findGrade("SWP-A"));
    EXPECT_EQ(in.ends, Ends::ClosedGround);
    // kCompression has no L2, so L2 takes L1's value of 40.
    EXPECT_EQ(in.L2, in.L1);  // without L2, L2 = L1
    EXPECT_EQ(in.nu, 0.5);

    // Blank optional fields are not given; given ones are read.
    Fields f = kCompression;
    // Appends a blank L2, an empty nu and an explicit ends value to the accepted set.
    f.insert(f.end(), {{"L2", " "}, {"nu", ""}, {"ends", "open"}});
    const auto blank = std::get<CompressionInput>(readCompression(f));
    // A blank L2 counts as not given, so it still falls back to L1 = 40.
    EXPECT_EQ(blank.L2, 40);
    EXPECT_EQ(blank.nu, 0.5);
    EXPECT_EQ(blank.ends, Ends::Open);

    const auto ext = std::get<ExtensionInput>(readExtension(kExtension));
    EXPECT_FALSE(ext.Fi.has_value());
    EXPECT_EQ(ext.L2, 70);
    const auto tor = std::get<TorsionInput>(readTorsion(kTorsion));
    EXPECT_EQ(tor.theta2, 90);
    EXPECT_FALSE(tor.arbor.has_value());
    const auto search = std::get<SearchInput>(readSearch(kSearch));
    // With no ftol given, the search reads 0.05.
    EXPECT_EQ(search.ftol, 0.05);
    EXPECT_FALSE(search.De_max.has_value());
}

// Static load, unpeened and no drive frequency unless asked; 0 and 1 as any
// decimal text of them.
TEST(Reading, CycleInputs)
{
    // With none of dynamic, peened or f_drive given, the flags are false and f_drive is empty.
    const auto plain = std::get<CompressionInput>(readCompression(kCompression));
    EXPECT_FALSE(plain.dynamic);
    EXPECT_FALSE(plain.peened);
    EXPECT_FALSE(plain.f_drive);

    Fields f = kCompression;
    // Blanks around " 1 " are ignored, and "1.0" counts as 1 because flags are read as decimals.
    f.insert(f.end(), {{"dynamic", " 1 "}, {"peened", "1.0"}, {"f_drive", "25.5"}});
    const auto cyclic = std::get<CompressionInput>(readCompression(f));
    EXPECT_TRUE(cyclic.dynamic);
    EXPECT_TRUE(cyclic.peened);
    EXPECT_EQ(cyclic.f_drive, 25.5);

    f = kCompression;
    // "0e3" reads as 0, and a blank f_drive leaves it empty.
    f.insert(f.end(), {{"dynamic", "0"}, {"peened", "0e3"}, {"f_drive", " "}});
    const auto zeros = std::get<CompressionInput>(readCompression(f));
    EXPECT_FALSE(zeros.dynamic);
    EXPECT_FALSE(zeros.peened);
    EXPECT_FALSE(zeros.f_drive);

    // dynamic is read for extension and torsion springs too.
    f = kExtension;
    f.emplace_back("dynamic", "1");
    EXPECT_TRUE(std::get<ExtensionInput>(readExtension(f)).dynamic);
    f = kTorsion;
    f.emplace_back("dynamic", "1");
    EXPECT_TRUE(std::get<TorsionInput>(readTorsion(f)).dynamic);
}

TEST(Reading, EveryListedFieldIsKnownAndEveryRequiredOneMissed)
{
    // Pairs each reader with the input table that lists its fields.
    const std::pair<Reader, std::span<const InputEntry>> kinds[] = {
        {Compression, compressionKind.inputs},
        {Extension, extensionKind.inputs},
        {Torsion, torsionKind.inputs},
        {Search, searchInputs()},
    };
    for (const auto& [reader, fields] : kinds) {
        for (const InputEntry& f : fields) {
            SCOPED_TRACE(std::string(f.key));
            // Reads the valid set with this one key removed.
            const auto missing = refusal(reader, with(reader, std::string(f.key), std::nullopt));
            if (f.required) {
                ASSERT_TRUE(missing);
                EXPECT_EQ(missing->field, f.key);
                // Named as the form labels it, without its remark in brackets.
                const std::string_view caption = f.caption.substr(0, f.caption.find("（"));
                // The message for a missing field is exactly the prefix followed by that label,
                // with nothing else added.
                EXPECT_EQ(missing->message, "缺少" + std::string(caption));
            } else {
                // Leaving out an optional field must not cause a refusal.
                EXPECT_FALSE(missing) << missing->message;
                // Listed keys are never refused as unknown.
                const auto blank = refusal(reader, with(reader, std::string(f.key), ""));
                EXPECT_FALSE(blank) << blank->message;
            }
        }
    }
}

TEST(Evaluate, FromFieldsToFiguresChecksAndCurve)
{
    // The third argument sets the number of curve rows, so 11 gives 11 rows and 0 gives none.
    const auto e = evaluate(compressionKind, kCompression, 11);
    ASSERT_TRUE(std::holds_alternative<Evaluation>(e));
    const Evaluation& got = std::get<Evaluation>(e);
    // Works out the same design directly, to compare field by field with what evaluate returned.
    const auto s = designCompression(std::get<CompressionInput>(readCompression(kCompression)));
    const auto want = quantities(s);
    ASSERT_EQ(got.quantities.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i) {
        // Quantities must match in order, name and exact value.
        EXPECT_EQ(got.quantities[i].name(), want[i].name());
        EXPECT_EQ(got.quantities[i].value, want[i].value);
    }
    // Compression gives eight checks and extension seven, as checked below.
    EXPECT_EQ(got.checks.size(), 8u);
    ASSERT_EQ(got.curve.rows.size(), 11u);
    // The first column of the last curve row equals s.sc.
    EXPECT_EQ(got.curve.rows.back()[0], s.sc);

    EXPECT_EQ(std::get<Evaluation>(evaluate(torsionKind, kTorsion, 0)).curve.rows.size(), 0u);
    EXPECT_EQ(std::get<Evaluation>(evaluate(extensionKind, kExtension)).checks.size(), 7u);

    // kCompression has L1 = 40 below L0 = 50, which breaks the extension rule L0 ≤ L1. The refusal
    // names L1.
    const auto refused = evaluate(extensionKind, kCompression);  // L1 < L0 for an extension spring
    ASSERT_TRUE(std::holds_alternative<InputError>(refused));
    EXPECT_EQ(std::get<InputError>(refused).field, "L1");
}

// Lengths have no lower limit, so a working length typed hugely negative
// passes the reading and drives the loads past double range: the design is
// refused whole, naming that length, and nothing of it is shown.
TEST(Evaluate, FigureBeyondDoubleRefusesTheDesign)
{
    // Each case sets one working length to a huge negative value, and the message must quote it in
    // formatted form.
    const struct {
        const char* key;
        const char* text;
        const char* says;
    } cases[] = {
        {"L1", "-1e308", "工作长度 L1 = -1e+308"},
        {"L2", "-1e308", "工作长度 L2 = -1e+308"},
        {"L2", "-1.7e308", "工作长度 L2 = -1.7e+308"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // The fields pass reading and are refused only during evaluation, so evaluate returns an
        // InputError in place of an Evaluation.
        const auto e = evaluate(compressionKind, with(Compression, c.key, c.text));
        ASSERT_TRUE(std::holds_alternative<InputError>(e));
        const InputError& error = std::get<InputError>(e);
        EXPECT_EQ(error.field, c.key);
        EXPECT_NE(error.message.find("超出双精度范围"), std::string::npos) << error.message;
        EXPECT_NE(error.message.find(c.says), std::string::npos) << error.message;
    }
    // A soft spring keeps its loads and stresses inside double range, but the
    // working deflection as a share of the solid deflection (1e308 / 30 mm,
    // in %) is not: no sentence may quote it as "∞%".
    const auto soft = evaluate(compressionKind, {{"grade", "SWP-A"}, {"d", "2"}, {"De", "361"}, {"n", "8"},
                                                 {"L0", "50"}, {"L1", "-1e308"}});
    ASSERT_TRUE(std::holds_alternative<InputError>(soft));
    EXPECT_EQ(std::get<InputError>(soft).field, "L1");
    // The message must say that a value inside the checks went beyond double range.
    EXPECT_NE(std::get<InputError>(soft).message.find("校核中的数值超出双精度范围"), std::string::npos)
        << std::get<InputError>(soft).message;
    // The refusal leaves nothing behind: the next design is worded as usual.
    ASSERT_TRUE(std::holds_alternative<Evaluation>(evaluate(compressionKind, kCompression)));

    // The one figure allowed to be unbounded: a stubby spring never buckles.
    const auto stubby = evaluate(compressionKind, kCompression);
    ASSERT_TRUE(std::holds_alternative<Evaluation>(stubby));
    // The flag is reset by every quantity named sK, so it ends holding the result for the last
    // one.
    bool sawUnbounded = false;
    for (const Quantity& q : std::get<Evaluation>(stubby).quantities)
        if (q.name() == "sK") sawUnbounded = std::isinf(q.value);
    EXPECT_TRUE(sawUnbounded);
}

}  // namespace
