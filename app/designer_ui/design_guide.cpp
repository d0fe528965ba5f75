/*
 * Keeps a table of check explanations, keyed by kind id and check id. Entries with an empty kind
 * serve every kind that has no entry of its own. checkExplanation looks up one entry, preferring
 * the kind's own text. guideHtml builds the whole guide page: an introduction, then each kind of
 * designer::kinds() with its checks in table order, then a section on the backwards search. The
 * texts are only marked with QT_TRANSLATE_NOOP in the "Designer" context and are translated
 * through Designer::tr when looked up.
 */
#include "designer_ui/design_guide.h"

#include <QCoreApplication>
#include <array>

#include "designer_ui/model.h"
#include "qt_text.h"

namespace kestrum::designer_ui {
namespace {

// One guide entry. text is a plain source literal, since QT_TRANSLATE_NOOP leaves it untranslated.
struct Explanation {
    std::string_view kind;  // empty: the same for every kind
    std::string_view check;
    const char* text;
};

// A kind's own explanation comes before the shared one.
constexpr std::array kExplanations = {
    Explanation{"", "index",
                QT_TRANSLATE_NOOP("Designer",
                                  "旋绕比 C = D/d（中径除以线径）。4 ≤ C ≤ 15 为通过；3 ≤ C < 4 或 15 < C ≤ 25 为注意："
                                  "太小难以卷绕、应力集中大，太大则弹簧软而易缠绕、尺寸难保证；其余为不合格。")},
    Explanation{
        "", "grade_range",
        QT_TRANSLATE_NOOP(
            "Designer",
            "材料的最小抗拉强度按 Rm = a − b·lg d 计算，是对标准表格的拟合。线径在该牌号标准规定的范围内为通过；"
            "超出范围时公式只是外推，强度不可靠，判为注意。")},
    Explanation{
        "compression", "solid",
        QT_TRANSLATE_NOOP(
            "Designer",
            "压并长度 Lc 由总圈数和端部型式得出（并紧磨平 Lc = nt·d），最小间隙和 Sa = n·(0.0015·D²/d + 0.1·d)，"
            "最小工作长度 Ln = Lc + Sa。自由长度不大于 Lc 或工作长度 L2 小于 Lc 为不合格（压不到）；"
            "L2 小于 Ln 为注意（各圈间隙不足）；否则通过。")},
    Explanation{
        "compression", "stress",
        QT_TRANSLATE_NOOP("Designer",
                          "工作切应力 τ2 = 8·D·F2/(π·d³)（未修正），与许用切应力比较。许用值为抗拉强度 Rm 的一定比例："
                          "钢 0.50、不锈钢 0.45、铜合金 0.40。利用率 u = τ2/许用值，u ≤ 0.9 通过，0.9 < u ≤ 1.0 "
                          "注意，u > 1.0 不合格。")},
    Explanation{"compression", "stress_solid",
                QT_TRANSLATE_NOOP(
                    "Designer",
                    "压并时的切应力 τc = 8·D·Fc/(π·d³)，与压并许用应力（钢 0.56、不锈钢 0.50、铜合金 0.45 倍 Rm）比较。"
                    "超过时弹簧压并后会产生永久变形，判为注意，从不判不合格：只要使用中不压并即可。")},
    Explanation{
        "compression", "buckling",
        QT_TRANSLATE_NOOP("Designer",
                          "临界变形量 sK 由自由长度 L0、中径 D、G/E 和座端系数 ν 算出；根号内为负时弹簧不会失稳。"
                          "工作变形量 s2 < 0.8·sK 通过，s2 < sK 注意，否则不合格：需要导杆或导套。"
                          "座端系数：两端固定 0.5，固定–铰支 0.7，两端铰支 1，固定–自由 2。")},
    Explanation{
        "compression", "working_range",
        QT_TRANSLATE_NOOP(
            "Designer",
            "弹簧特性只在压并变形量 sc 的中段近似线性。s1 ≥ 0.2·sc 且 s2 ≤ 0.8·sc 为通过，否则为注意：载荷不够准确。")},
    Explanation{
        "compression", "tolerance",
        QT_TRANSLATE_NOOP("Designer",
                          "按 EN 15800 二级精度给出自由长度、载荷和外径的公差。只在 4 ≤ C ≤ 20、n ≥ 2、0.07 ≤ d ≤ 16、"
                          "0.63 ≤ D ≤ 200、L0 ≤ 630 时适用并通过；超出范围不给公差，判为注意。")},
    Explanation{
        "extension", "initial_tension",
        QT_TRANSLATE_NOOP(
            "Designer",
            "初拉力产生的切应力 τi = 8·D·Fi/(π·d³) 宜在推荐范围 231/e^(0.105C) ∓ 6.9·(4 − (C − 3)/6.5) MPa 之内，"
            "在范围内通过，否则注意：难以卷制。未输入 Fi 时取范围中值；C > 25 时无推荐范围，判为注意。")},
    Explanation{"extension", "load",
                QT_TRANSLATE_NOOP(
                    "Designer",
                    "第一工作长度下的载荷 F1 = Fi + R·s1 必须大于初拉力 Fi，否则弹簧在该长度还没有拉开，判为注意。")},
    Explanation{
        "extension", "stress",
        QT_TRANSLATE_NOOP(
            "Designer",
            "弹簧体的切应力按曲度系数修正：τ2 = kW·8·D·F2/(π·d³)，kW = (4C − 1)/(4C − 4) + 0.615/C；"
            "许用值为 Rm 的 0.45（钢）或 0.35（不锈钢、铜合金）。u ≤ 0.9 通过，0.9 < u ≤ 1.0 注意，u > 1.0 不合格。")},
    Explanation{
        "extension", "hook_bending",
        QT_TRANSLATE_NOOP("Designer",
                          "钩环根部的弯曲应力 σA = F2·(KA·16·D/(π·d³) + 4/(π·d²))，KA = (4C² − C − 1)/(4C·(C − 1))，"
                          "许用值为 Rm 的 0.75（钢）或 0.55；判定同工作应力。钩环常是拉伸弹簧最先断的地方。")},
    Explanation{"extension", "hook_torsion",
                QT_TRANSLATE_NOOP(
                    "Designer",
                    "钩环弯折处的扭转应力 τB = 1.25·8·D·F2/(π·d³)（弯曲半径按 2d），许用值为 Rm 的 0.40（钢）或 0.30；"
                    "判定同工作应力。")},
    Explanation{
        "torsion", "stress",
        QT_TRANSLATE_NOOP(
            "Designer",
            "弯曲应力 σ2 = Ki·32·M2/(π·d³)，M2 = kt·θ2，Ki = (4C² − C − 1)/(4C·(C − 1))；许用值为 Rm 的 0.70（钢）"
            "或 0.60。u ≤ 0.9 通过，0.9 < u ≤ 1.0 注意，u > 1.0 不合格。")},
    Explanation{
        "torsion", "arbor",
        QT_TRANSLATE_NOOP(
            "Designer",
            "扭转弹簧沿卷绕方向扭转时圈径变小：D2 = D·n/(n + θ2/360)，内径 Di2 = D2 − d。只在输入芯轴直径时校核："
            "Di2 ≥ 1.1 倍芯轴直径通过，Di2 ≥ 芯轴直径注意，否则不合格：弹簧会抱死在芯轴上。")},
    Explanation{
        "conical", "solid",
        QT_TRANSLATE_NOOP("Designer",
                          "按等节距模型计算：大圈先并紧，随后刚度逐渐增大。压并长度 Lc 可按图纸输入，否则由圈径差算出。"
                          "自由长度不大于 Lc 或工作长度 L2 小于 Lc 为不合格（压不到），否则通过。")},
    Explanation{
        "conical", "stress",
        QT_TRANSLATE_NOOP(
            "Designer",
            "受载时应力最大的是尚未并紧的最大一圈：τ = 8·F·min(D1, Dx)/(π·d³)（未修正），Dx 为载荷 F 下正在并紧的圈径。"
            "τ2 与许用切应力（钢 0.50、不锈钢 0.45、铜合金 0.40 倍 Rm）比较：u ≤ 0.9 通过，0.9 < u ≤ 1.0 注意，"
            "u > 1.0 不合格。")},
    Explanation{
        "conical", "stress_solid",
        QT_TRANSLATE_NOOP(
            "Designer",
            "压并时最后并紧的是最小一圈：τc = 8·Fc·D2/(π·d³)，与压并许用应力比较；超过时判为注意（会产生永久变形），"
            "从不判不合格。")},
    Explanation{
        "", "fatigue",
        QT_TRANSLATE_NOOP(
            "Designer",
            "循环载荷（约 10⁷ 次）下按修正 Goodman 线和 Zimmerli 疲劳数据校核：应力幅 τa 与平均应力 τm 由两个工作长度"
            "下的修正应力求得，Ssu = 0.67·Rm，Sse = Ssa/(1 − Ssm/Ssu)（未喷丸 Ssa 241、Ssm 379 MPa，喷丸 398、534 "
            "MPa），"
            "安全系数 n = 1/(τa/Sse + τm/Ssu)。n ≥ 1.2 通过，1.0 ≤ n < 1.2 注意，否则不合格。铜合金或 Ssu ≤ Ssm 时"
            "没有疲劳数据，判为注意。")},
    Explanation{
        "extension", "fatigue",
        QT_TRANSLATE_NOOP(
            "Designer",
            "按修正 Goodman 线校核弹簧体（方法同压缩弹簧，不计喷丸）：n ≥ 1.2 通过，1.0 ≤ n < 1.2 注意，否则不合格。"
            "拉伸弹簧最常断在钩环处，本项不包括钩环。")},
    Explanation{"torsion", "fatigue",
                QT_TRANSLATE_NOOP("Designer", "扭转弹簧没有同等可靠的公开疲劳数据，循环载荷下本项总判为注意。")},
    Explanation{
        "", "peening",
        QT_TRANSLATE_NOOP(
            "Designer",
            "喷丸要求弹丸能打到簧圈内侧：线径 d > 1 mm、旋绕比 C < 15 且自由状态下圈间间隙 m − d 大于 d 时通过，"
            "否则注意：喷丸效果难以保证。")},
    Explanation{"", "resonance",
                QT_TRANSLATE_NOOP("Designer",
                                  "输入激振频率时，弹簧固有频率 fe 宜不小于激振频率的 13 倍：fe/f ≥ 13 "
                                  "通过，否则注意：簧圈可能共振（颤振）。")},
};

QString escaped(const QString& text)
{
    // Every text goes through here before entering the page, so a "<" or "&" in a formula or a
    // translation shows as written instead of becoming markup.
    return text.toHtmlEscaped();
}

}  // namespace

QString checkExplanation(std::string_view kind, std::string_view check)
{
    // First pass, the kind's own entry. Searching twice lets it win whatever its place in the
    // table: ("extension", "fatigue") finds its own text.
    for (const Explanation& e : kExplanations)
        if (e.kind == kind && e.check == check) return Designer::tr(e.text);
    // Second pass, the shared entry: ("compression", "fatigue") has no own entry and gets the
    // shared one.
    for (const Explanation& e : kExplanations)
        if (e.kind.empty() && e.check == check) return Designer::tr(e.text);
    // A check with no entry at all, such as ("compression", "arbor"), gives an empty string.
    return {};
}

QString guideHtml()
{
    QString html;
    html += QStringLiteral("<h2>%1</h2>").arg(escaped(Designer::tr("设计校核说明")));
    // Introduction: the three verdicts and the utilisation thresholds common to the stress checks.
    html += QStringLiteral("<p>%1</p>")
                .arg(escaped(Designer::tr(
                    "每项校核给出三种结论之一：通过（绿）、注意（黄）、不合格（红），并用一句话写出所依据的数值。"
                    "应力类校核取利用率 u = 应力/许用应力：u ≤ 0.9 通过，0.9 < u ≤ 1.0 注意，u > 1.0 不合格。"
                    "所有数值按名义尺寸计算，单位为 mm、N、MPa；选择循环载荷时另作疲劳校核。")));
    // Kinds appear in the order kinds() returns them, each as a heading with a definition list.
    for (const Kind* kind : designer::kinds()) {
        html += QStringLiteral("<h3>%1</h3><dl>").arg(escaped(engineText(kind->name)));
        for (const designer::CheckEntry& check : kind->checks) {
            // An unknown check still gets its label, with an empty description under it.
            const QString text = checkExplanation(kind->id, check.id);
            html += QStringLiteral("<dt><b>%1</b></dt><dd>%2</dd>")
                        .arg(escaped(checkLabel(*kind, check.id)), escaped(text));
        }
        html += QStringLiteral("</dl>");
    }
    // The backwards search section follows all kinds, outside any kind's list.
    html += QStringLiteral("<h3>%1</h3><p>%2</p>")
                .arg(escaped(Designer::tr("反求设计")),
                     escaped(Designer::tr(
                         "给出两个载荷 F1、F2 及其工作长度 L1、L2，逐一试算标准线径和以 0.1 mm 递增的外径"
                         "（旋绕比 4～15，并受最大外径、最小内径限制）。每种组合按所需刚度 (F2 − F1)/(L1 − L2) "
                         "求有效圈数，取到 1/4 圈，再由 L0 = L1 + F1/R 得自由长度；自由长度超限、F2 偏差超过容差 "
                         "（默认 5%）或任何一项校核不合格的设计都被舍去。列表中全部通过的设计在前，有“注意”项的在后，"
                         "各自最轻的在前；“提示”列写出需注意的校核项目，勾选“只显示全部通过”只列前者。"
                         "双击一行即载入压缩页校核（自由长度取到 0.01 mm），Ctrl+P 打印列表。")));
    return html;
}

}  // namespace kestrum::designer_ui
