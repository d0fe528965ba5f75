/*
 * Holds the display-side model of the spring designer. Static tables list, for each design kind,
 * the input fields, the seat-coefficient and end-type choices, and the label and decimals of each
 * computed quantity and check id. Labels are marked with QT_TRANSLATE_NOOP under the "Designer"
 * context and are translated only when shown, through tr. evaluate parses the field strings with
 * the designer read functions, runs the matching design function and wraps the result in an
 * Outcome that carries the worst verdict. The remaining helpers turn values, units, verdicts,
 * summaries and stored field text into strings and colors for display.
 */
#include "designer/model.h"

#include <QCoreApplication>
#include <charconv>
#include <cmath>

#include "designer/grades.h"
#include "designer/input.h"
#include "qt_text.h"

namespace kestrum::designer_ui {
namespace {

using designer::DesignKind;

// Each FieldDef gives the field key, a translatable label, the unit, the field type and an
// optional flag. Only the optional entries carry a trailing hint text, here L2.
constexpr FieldDef kCompression[] = {
    {"grade", QT_TRANSLATE_NOOP("Designer", "材料牌号"), "", FieldType::Grade, false},
    {"d", QT_TRANSLATE_NOOP("Designer", "线径 d"), "mm", FieldType::Number, false},
    {"De", QT_TRANSLATE_NOOP("Designer", "外径 De"), "mm", FieldType::Number, false},
    {"n", QT_TRANSLATE_NOOP("Designer", "有效圈数 n"), "", FieldType::Number, false},
    {"ends", QT_TRANSLATE_NOOP("Designer", "端部型式"), "", FieldType::Ends, false},
    {"L0", QT_TRANSLATE_NOOP("Designer", "自由长度 L0"), "mm", FieldType::Number, false},
    {"L1", QT_TRANSLATE_NOOP("Designer", "工作长度 L1"), "mm", FieldType::Number, false},
    {"L2", QT_TRANSLATE_NOOP("Designer", "工作长度 L2"), "mm", FieldType::Number, true,
     QT_TRANSLATE_NOOP("Designer", "不填同 L1")},
    {"nu", QT_TRANSLATE_NOOP("Designer", "座端系数 ν"), "", FieldType::Nu, false},
};
// Extension inputs; Fi and L2 are the optional fields and carry hint texts.
constexpr FieldDef kExtension[] = {
    {"grade", QT_TRANSLATE_NOOP("Designer", "材料牌号"), "", FieldType::Grade, false},
    {"d", QT_TRANSLATE_NOOP("Designer", "线径 d"), "mm", FieldType::Number, false},
    {"De", QT_TRANSLATE_NOOP("Designer", "外径 De"), "mm", FieldType::Number, false},
    {"n", QT_TRANSLATE_NOOP("Designer", "圈数 n"), "", FieldType::Number, false},
    {"L0", QT_TRANSLATE_NOOP("Designer", "自由长度 L0（钩内）"), "mm", FieldType::Number, false},
    {"Fi", QT_TRANSLATE_NOOP("Designer", "初拉力 Fi"), "N", FieldType::Number, true,
     QT_TRANSLATE_NOOP("Designer", "不填取推荐范围中值")},
    {"L1", QT_TRANSLATE_NOOP("Designer", "拉伸长度 L1"), "mm", FieldType::Number, false},
    {"L2", QT_TRANSLATE_NOOP("Designer", "拉伸长度 L2"), "mm", FieldType::Number, true,
     QT_TRANSLATE_NOOP("Designer", "不填同 L1")},
};
// Torsion inputs, with angles in degrees; theta2 and arbor are the optional fields.
constexpr FieldDef kTorsion[] = {
    {"grade", QT_TRANSLATE_NOOP("Designer", "材料牌号"), "", FieldType::Grade, false},
    {"d", QT_TRANSLATE_NOOP("Designer", "线径 d"), "mm", FieldType::Number, false},
    {"De", QT_TRANSLATE_NOOP("Designer", "外径 De"), "mm", FieldType::Number, false},
    {"n", QT_TRANSLATE_NOOP("Designer", "圈数 n"), "", FieldType::Number, false},
    {"theta1", QT_TRANSLATE_NOOP("Designer", "扭转角 θ1"), "°", FieldType::Number, false},
    {"theta2", QT_TRANSLATE_NOOP("Designer", "扭转角 θ2"), "°", FieldType::Number, true,
     QT_TRANSLATE_NOOP("Designer", "不填同 θ1")},
    {"arbor", QT_TRANSLATE_NOOP("Designer", "芯轴直径"), "mm", FieldType::Number, true,
     QT_TRANSLATE_NOOP("Designer", "无芯轴可不填")},
};
// Search inputs, which belong to no DesignKind and are reached only through searchFieldDefs. The
// size limits and ftol are optional.
constexpr FieldDef kSearch[] = {
    {"grade", QT_TRANSLATE_NOOP("Designer", "材料牌号"), "", FieldType::Grade, false},
    {"F1", QT_TRANSLATE_NOOP("Designer", "载荷 F1"), "N", FieldType::Number, false},
    {"L1", QT_TRANSLATE_NOOP("Designer", "工作长度 L1"), "mm", FieldType::Number, false},
    {"F2", QT_TRANSLATE_NOOP("Designer", "载荷 F2"), "N", FieldType::Number, false},
    {"L2", QT_TRANSLATE_NOOP("Designer", "工作长度 L2"), "mm", FieldType::Number, false},
    {"De_max", QT_TRANSLATE_NOOP("Designer", "最大外径"), "mm", FieldType::Number, true,
     QT_TRANSLATE_NOOP("Designer", "不限")},
    {"Di_min", QT_TRANSLATE_NOOP("Designer", "最小内径"), "mm", FieldType::Number, true,
     QT_TRANSLATE_NOOP("Designer", "不限")},
    {"L0_max", QT_TRANSLATE_NOOP("Designer", "最大自由长度"), "mm", FieldType::Number, true,
     QT_TRANSLATE_NOOP("Designer", "不限")},
    {"ends", QT_TRANSLATE_NOOP("Designer", "端部型式"), "", FieldType::Ends, false},
    {"nu", QT_TRANSLATE_NOOP("Designer", "座端系数 ν"), "", FieldType::Nu, false},
    {"ftol", QT_TRANSLATE_NOOP("Designer", "载荷容差"), "", FieldType::Number, true,
     QT_TRANSLATE_NOOP("Designer", "不填为 0.05")},
};

// Values are decimal strings. shownField compares them numerically through readDecimal, so stored
// text such as "1.0" still matches "1". The first entry is what shownField displays for an empty
// field.
constexpr NuChoice kNu[] = {
    {"0.5", QT_TRANSLATE_NOOP("Designer", "两端固定（0.5）")},
    {"0.7", QT_TRANSLATE_NOOP("Designer", "固定–铰支（0.7）")},
    {"1", QT_TRANSLATE_NOOP("Designer", "两端铰支（1）")},
    {"2", QT_TRANSLATE_NOOP("Designer", "固定–自由（2）")},
};
// The first entry is what shownField displays for an empty field. Ids must equal the trimmed
// stored text exactly.
constexpr EndsChoice kEnds[] = {
    {"closed-ground", QT_TRANSLATE_NOOP("Designer", "并紧磨平")},
    {"closed", QT_TRANSLATE_NOOP("Designer", "并紧不磨")},
    {"open-ground", QT_TRANSLATE_NOOP("Designer", "不并紧磨平")},
    {"open", QT_TRANSLATE_NOOP("Designer", "不并紧不磨")},
};

// A quantity's label and the decimals it is shown with.
struct QuantityDef {
    // Matched against the quantity names passed to quantityLabel and quantityValue.
    std::string_view name;
    // Translation source, passed through tr when displayed.
    const char* label;
    // Minimum number of fixed decimals; quantityValue may raise it for magnitudes below 1.
    int decimals;
};

// Names such as D, Rm and mass recur in the other tables. findQuantity takes the first match,
// searching Compression, then Extension, then Torsion, so a shared name gets its decimals from the
// earliest table that lists it.
constexpr QuantityDef kCompressionQuantities[] = {
    {"D", QT_TRANSLATE_NOOP("Designer", "中径 D"), 2},
    {"C", QT_TRANSLATE_NOOP("Designer", "旋绕比 C"), 2},
    {"k", QT_TRANSLATE_NOOP("Designer", "应力修正系数 k"), 3},
    {"kW", QT_TRANSLATE_NOOP("Designer", "曲度系数 kW"), 3},
    {"R", QT_TRANSLATE_NOOP("Designer", "刚度 R"), 3},
    {"nt", QT_TRANSLATE_NOOP("Designer", "总圈数 nt"), 2},
    {"Lc", QT_TRANSLATE_NOOP("Designer", "压并长度 Lc"), 2},
    {"Sa", QT_TRANSLATE_NOOP("Designer", "最小间隙和 Sa"), 2},
    {"Ln", QT_TRANSLATE_NOOP("Designer", "最小工作长度 Ln"), 2},
    {"sc", QT_TRANSLATE_NOOP("Designer", "压并变形量 sc"), 2},
    {"s1", QT_TRANSLATE_NOOP("Designer", "变形量 s1"), 2},
    {"s2", QT_TRANSLATE_NOOP("Designer", "变形量 s2"), 2},
    {"F1", QT_TRANSLATE_NOOP("Designer", "载荷 F1"), 2},
    {"F2", QT_TRANSLATE_NOOP("Designer", "载荷 F2"), 2},
    {"Fn", QT_TRANSLATE_NOOP("Designer", "最小工作长度载荷 Fn"), 2},
    {"Fc", QT_TRANSLATE_NOOP("Designer", "压并载荷 Fc"), 2},
    {"tau1", QT_TRANSLATE_NOOP("Designer", "切应力 τ1"), 1},
    {"tau2", QT_TRANSLATE_NOOP("Designer", "切应力 τ2"), 1},
    {"tauc", QT_TRANSLATE_NOOP("Designer", "压并切应力 τc"), 1},
    {"tauk1", QT_TRANSLATE_NOOP("Designer", "修正切应力 τk1"), 1},
    {"tauk2", QT_TRANSLATE_NOOP("Designer", "修正切应力 τk2"), 1},
    {"Rm", QT_TRANSLATE_NOOP("Designer", "抗拉强度 Rm"), 1},
    {"tau_allow", QT_TRANSLATE_NOOP("Designer", "许用切应力"), 1},
    {"tau_solid_allow", QT_TRANSLATE_NOOP("Designer", "压并许用切应力"), 1},
    {"m", QT_TRANSLATE_NOOP("Designer", "节距 m"), 2},
    {"dDe", QT_TRANSLATE_NOOP("Designer", "压并外径增量 ΔDe"), 3},
    {"De_solid", QT_TRANSLATE_NOOP("Designer", "压并时外径"), 2},
    {"sK", QT_TRANSLATE_NOOP("Designer", "屈曲变形量 sK"), 2},
    {"fe", QT_TRANSLATE_NOOP("Designer", "固有频率 fe"), 1},
    {"mass", QT_TRANSLATE_NOOP("Designer", "质量"), 2},
    {"w", QT_TRANSLATE_NOOP("Designer", "公差系数 w"), 3},
    {"aF", QT_TRANSLATE_NOOP("Designer", "载荷公差系数 aF"), 3},
    {"kF", QT_TRANSLATE_NOOP("Designer", "圈数系数 kF"), 3},
    {"AF1", QT_TRANSLATE_NOOP("Designer", "载荷公差 ±AF1"), 2},
    {"AF2", QT_TRANSLATE_NOOP("Designer", "载荷公差 ±AF2"), 2},
    {"AL0", QT_TRANSLATE_NOOP("Designer", "自由长度公差 ±AL0"), 2},
    {"AD", QT_TRANSLATE_NOOP("Designer", "直径公差 ±AD"), 2},
};
constexpr QuantityDef kExtensionQuantities[] = {
    {"D", QT_TRANSLATE_NOOP("Designer", "中径 D"), 2},
    {"C", QT_TRANSLATE_NOOP("Designer", "旋绕比 C"), 2},
    {"kW", QT_TRANSLATE_NOOP("Designer", "曲度系数 kW"), 3},
    {"R", QT_TRANSLATE_NOOP("Designer", "刚度 R"), 3},
    {"tau_i_lo", QT_TRANSLATE_NOOP("Designer", "初拉应力下限"), 1},
    {"tau_i_hi", QT_TRANSLATE_NOOP("Designer", "初拉应力上限"), 1},
    {"Fi", QT_TRANSLATE_NOOP("Designer", "初拉力 Fi"), 2},
    {"tau_i", QT_TRANSLATE_NOOP("Designer", "初拉应力 τi"), 1},
    {"s1", QT_TRANSLATE_NOOP("Designer", "拉伸量 s1"), 2},
    {"s2", QT_TRANSLATE_NOOP("Designer", "拉伸量 s2"), 2},
    {"F1", QT_TRANSLATE_NOOP("Designer", "载荷 F1"), 2},
    {"F2", QT_TRANSLATE_NOOP("Designer", "载荷 F2"), 2},
    {"tau1", QT_TRANSLATE_NOOP("Designer", "修正切应力 τ1"), 1},
    {"tau2", QT_TRANSLATE_NOOP("Designer", "修正切应力 τ2"), 1},
    {"Rm", QT_TRANSLATE_NOOP("Designer", "抗拉强度 Rm"), 1},
    {"tau_allow", QT_TRANSLATE_NOOP("Designer", "许用切应力"), 1},
    {"KA", QT_TRANSLATE_NOOP("Designer", "钩环弯曲系数 KA"), 3},
    {"sigmaA2", QT_TRANSLATE_NOOP("Designer", "钩环弯曲应力 σA2"), 1},
    {"KB", QT_TRANSLATE_NOOP("Designer", "钩环扭转系数 KB"), 3},
    {"tauB2", QT_TRANSLATE_NOOP("Designer", "钩环扭转应力 τB2"), 1},
    {"sigmaA_allow", QT_TRANSLATE_NOOP("Designer", "钩环许用弯曲应力"), 1},
    {"tauB_allow", QT_TRANSLATE_NOOP("Designer", "钩环许用切应力"), 1},
    {"Lbody", QT_TRANSLATE_NOOP("Designer", "弹簧体长度"), 2},
    {"mass", QT_TRANSLATE_NOOP("Designer", "质量"), 2},
};
constexpr QuantityDef kTorsionQuantities[] = {
    {"D", QT_TRANSLATE_NOOP("Designer", "中径 D"), 2},
    {"C", QT_TRANSLATE_NOOP("Designer", "旋绕比 C"), 2},
    {"Ki", QT_TRANSLATE_NOOP("Designer", "曲度系数 Ki"), 3},
    {"kt", QT_TRANSLATE_NOOP("Designer", "扭转刚度 kt"), 3},
    {"M1", QT_TRANSLATE_NOOP("Designer", "扭矩 M1"), 1},
    {"M2", QT_TRANSLATE_NOOP("Designer", "扭矩 M2"), 1},
    {"sigma1", QT_TRANSLATE_NOOP("Designer", "弯曲应力 σ1"), 1},
    {"sigma2", QT_TRANSLATE_NOOP("Designer", "弯曲应力 σ2"), 1},
    {"Rm", QT_TRANSLATE_NOOP("Designer", "抗拉强度 Rm"), 1},
    {"sigma_allow", QT_TRANSLATE_NOOP("Designer", "许用弯曲应力"), 1},
    {"D2", QT_TRANSLATE_NOOP("Designer", "扭转后中径 D2"), 2},
    {"Di2", QT_TRANSLATE_NOOP("Designer", "扭转后内径 Di2"), 2},
    {"Lbody2", QT_TRANSLATE_NOOP("Designer", "扭转后体长"), 2},
    {"mass", QT_TRANSLATE_NOOP("Designer", "质量"), 2},
};

// Maps a check id to its translatable label; checkLabel shows any unlisted id as the raw id.
struct CheckDef {
    std::string_view id;
    const char* label;
};
constexpr CheckDef kChecks[] = {
    {"index", QT_TRANSLATE_NOOP("Designer", "旋绕比")},
    {"solid", QT_TRANSLATE_NOOP("Designer", "压并")},
    {"stress", QT_TRANSLATE_NOOP("Designer", "工作应力")},
    {"stress_solid", QT_TRANSLATE_NOOP("Designer", "压并应力")},
    {"buckling", QT_TRANSLATE_NOOP("Designer", "屈曲")},
    {"working_range", QT_TRANSLATE_NOOP("Designer", "工作范围")},
    {"tolerance", QT_TRANSLATE_NOOP("Designer", "公差")},
    {"grade_range", QT_TRANSLATE_NOOP("Designer", "线径范围")},
    {"initial_tension", QT_TRANSLATE_NOOP("Designer", "初拉力")},
    {"load", QT_TRANSLATE_NOOP("Designer", "载荷")},
    {"hook_bending", QT_TRANSLATE_NOOP("Designer", "钩环弯曲")},
    {"hook_torsion", QT_TRANSLATE_NOOP("Designer", "钩环扭转")},
    {"arbor", QT_TRANSLATE_NOOP("Designer", "芯轴")},
};

// Returns an empty span for a kind value outside the three handled cases.
std::span<const QuantityDef> quantityDefs(DesignKind kind)
{
    switch (kind) {
        case DesignKind::Compression:
            return kCompressionQuantities;
        case DesignKind::Extension:
            return kExtensionQuantities;
        case DesignKind::Torsion:
            return kTorsionQuantities;
    }
    return {};
}

// The returned pointer refers into a static constexpr array, so it stays valid for the whole
// program. A null result makes quantityValue fall back to 3 decimals.
const QuantityDef* findQuantity(std::string_view name)
{
    for (auto kind : {DesignKind::Compression, DesignKind::Extension, DesignKind::Torsion})
        for (const QuantityDef& q : quantityDefs(kind))
            if (q.name == name) return &q;
    return nullptr;
}

// worst starts at Pass and is folded with designer::worse over every check. An outcome with no
// checks therefore stays Pass.
template <class Design>
Outcome outcomeOf(DesignKind kind, const Fields& fields, Design design)
{
    Outcome o{kind, fields, design, designer::quantities(design), designer::checks(design), Verdict::Pass};
    for (const designer::Check& c : o.checks) o.worst = designer::worse(o.worst, c.verdict);
    return o;
}

}  // namespace

// Uses the same "Designer" context as the QT_TRANSLATE_NOOP marks, so the marked strings resolve.
// Qt returns the source text when no translation is loaded.
QString tr(const char* source)
{
    return QCoreApplication::translate("Designer", source);
}

// Returns an empty span for an unhandled kind value.
std::span<const FieldDef> fieldDefs(DesignKind kind)
{
    switch (kind) {
        case DesignKind::Compression:
            return kCompression;
        case DesignKind::Extension:
            return kExtension;
        case DesignKind::Torsion:
            return kTorsion;
    }
    return {};
}

std::span<const FieldDef> searchFieldDefs()
{
    return kSearch;
}

// Returns untranslated source text; summary passes it through tr before showing it.
const char* kindName(DesignKind kind)
{
    switch (kind) {
        case DesignKind::Compression:
            return QT_TRANSLATE_NOOP("Designer", "压缩弹簧");
        case DesignKind::Extension:
            return QT_TRANSLATE_NOOP("Designer", "拉伸弹簧");
        case DesignKind::Torsion:
            return QT_TRANSLATE_NOOP("Designer", "扭转弹簧");
    }
    return "";
}

// Returns fixed identifiers that are not translated; an unhandled kind gives an empty string.
const char* sheetForm(DesignKind kind)
{
    switch (kind) {
        case DesignKind::Compression:
            return "designer-compression";
        case DesignKind::Extension:
            return "designer-extension";
        case DesignKind::Torsion:
            return "designer-torsion";
    }
    return "";
}

std::span<const NuChoice> nuChoices()
{
    return kNu;
}

std::span<const EndsChoice> endsChoices()
{
    return kEnds;
}

// Each branch stops at the first InputError from reading and returns it without running the
// design. The final return is reached only for a kind value outside the enum.
std::variant<Outcome, designer::InputError> evaluate(DesignKind kind, const Fields& fields)
{
    switch (kind) {
        case DesignKind::Compression: {
            auto read = designer::readCompression(fields);
            if (auto* e = std::get_if<designer::InputError>(&read)) return *e;
            return outcomeOf(kind, fields, designer::designCompression(std::get<designer::CompressionInput>(read)));
        }
        case DesignKind::Extension: {
            auto read = designer::readExtension(fields);
            if (auto* e = std::get_if<designer::InputError>(&read)) return *e;
            return outcomeOf(kind, fields, designer::designExtension(std::get<designer::ExtensionInput>(read)));
        }
        case DesignKind::Torsion: {
            auto read = designer::readTorsion(fields);
            if (auto* e = std::get_if<designer::InputError>(&read)) return *e;
            return outcomeOf(kind, fields, designer::designTorsion(std::get<designer::TorsionInput>(read)));
        }
    }
    return designer::InputError{"", "unknown kind"};
}

// Looks only in the given kind's table. An unknown name is shown as the raw name.
QString quantityLabel(DesignKind kind, std::string_view name)
{
    for (const QuantityDef& q : quantityDefs(kind))
        if (q.name == name) return tr(q.label);
    return toQString(name);
}

// The unit argument is ignored. Infinities and NaN get symbols instead of digits. Example with 2
// table decimals: 0.0123 gives floor(log10) = -2 and 2 - (-2) = 4 decimals, so "0.0123". 0.5 gives
// 3 decimals, "0.500". Very small magnitudes are capped at 6 decimals.
QString quantityValue(std::string_view name, double value, std::string_view unit)
{
    if (std::isinf(value)) return value > 0 ? QStringLiteral("∞") : QStringLiteral("-∞");
    if (std::isnan(value)) return QStringLiteral("—");
    const QuantityDef* def = findQuantity(name);
    int decimals = def ? def->decimals : 3;
    // Small figures keep three significant digits.
    const double magnitude = std::fabs(value);
    if (magnitude > 0 && magnitude < 1)
        decimals = std::max(decimals, std::min(6, 2 - static_cast<int>(std::floor(std::log10(magnitude)))));
    (void)unit;
    // Formatted in fixed notation with the chosen decimal count, independent of locale.
    char buf[64];
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, decimals);
    QString text = QString::fromLatin1(buf, end - buf);
    // No "-0.00".
    bool allZero = true;
    for (QChar c : text)
        if (c.isDigit() && c != QLatin1Char('0')) allZero = false;
    if (allZero && text.startsWith(QLatin1Char('-'))) text.remove(0, 1);
    return text;
}

// "-" marks a dimensionless quantity and shows no unit. "N·mm/deg" is shown with a degree sign;
// every other unit is shown unchanged.
QString unitText(std::string_view unit)
{
    if (unit == "-") return {};
    if (unit == "N·mm/deg") return QStringLiteral("N·mm/°");
    return toQString(unit);
}

// Linear scan of kChecks; an unknown id is shown as the raw id.
QString checkLabel(std::string_view id)
{
    for (const CheckDef& c : kChecks)
        if (c.id == id) return tr(c.label);
    return toQString(id);
}

// Text comes from designer::verdictChinese and is not passed through tr.
QString verdictText(Verdict v)
{
    return toQString(designer::verdictChinese(v));
}

// Gives one fixed RGB color per verdict, and a default-constructed QColor for any other value.
QColor verdictColor(Verdict v)
{
    switch (v) {
        case Verdict::Pass:
            return QColor(0x1b, 0x8a, 0x2f);
        case Verdict::Warn:
            return QColor(0xd8, 0x8c, 0x00);
        case Verdict::Fail:
            return QColor(0xc6, 0x28, 0x28);
    }
    return {};
}

// The branch is chosen by o.worst, not by the counts. Pass reports the total number of checks,
// Warn reports the warn count, and Fail reports both the fail and warn counts.
QString summary(const Outcome& o)
{
    int warn = 0, fail = 0;
    for (const designer::Check& c : o.checks) {
        if (c.verdict == Verdict::Warn) ++warn;
        if (c.verdict == Verdict::Fail) ++fail;
    }
    const QString kind = tr(kindName(o.kind));
    if (o.worst == Verdict::Pass) return tr("%1：通过（%2 项校核全部通过）").arg(kind).arg(o.checks.size());
    if (o.worst == Verdict::Warn) return tr("%1：注意（%2 项需注意，其余通过）").arg(kind).arg(warn);
    return tr("%1：不合格（%2 项不合格，%3 项需注意）").arg(kind).arg(fail).arg(warn);
}

// Linear scan; with duplicate keys the first wins. A missing key yields an empty string, the same
// result as an empty value.
std::string fieldText(const Fields& fields, std::string_view key)
{
    for (const auto& [k, v] : fields)
        if (k == key) return v;
    return {};
}

// Grade and end-type text is matched after trimming. An unmatched Grade, Ends or Nu value falls
// through and shows the trimmed text unchanged.
QString shownField(const FieldDef& def, const Fields& fields)
{
    const std::string raw = fieldText(fields, def.key);
    const QString text = toQString(raw).trimmed();
    switch (def.type) {
        case FieldType::Grade:
            if (const designer::Grade* g = designer::findGrade(text.toStdString())) return toQString(g->name);
            break;
        case FieldType::Ends:
            if (text.isEmpty()) return tr(kEnds[0].name);
            for (const EndsChoice& e : kEnds)
                if (text == QLatin1String(e.id)) return tr(e.name);
            break;
        case FieldType::Nu: {
            if (text.isEmpty()) return tr(kNu[0].name);
            // Parses the untrimmed stored text, while the empty check above uses the trimmed text.
            const auto value = designer::readDecimal(raw);
            for (const NuChoice& c : kNu)
                if (value && *value == *designer::readDecimal(c.value)) return tr(c.name);
            break;
        }
        case FieldType::Number:
            // An empty required number returns the empty text; only optional ones get the
            // placeholder.
            if (text.isEmpty() && def.optional) return tr("（未给出）");
            break;
    }
    return text;
}

}  // namespace kestrum::designer_ui
