#include "designer_ui/calculator_link.h"

#include <QAbstractButton>
#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <cmath>

#include "common/language.h"
#include "common/shortest.h"
#include "designer/grades.h"
#include "designer/input.h"
#include "designer/kinds/conical.h"
#include "designer/kinds/extension.h"
#include "designer/kinds/torsion.h"
#include "form_window.h"
#include "material_box.h"
#include "qt_text.h"
#include "sheet/form_sheet.h"

namespace kestrum::designer_ui {
namespace {

// A calculator's material class and the grade it stands for. The classes
// give only moduli; each is taken to be the grade most made of that class.
struct GradeFor {
    const char* material;
    const char* grade;
};
constexpr GradeFor kGrades[] = {
    {"普通钢线SWC、SWP", "SWP-A"}, {"SUS302、304、316", "SUS304-WPB"}, {"铍铜线", "BECU"}, {"磷青铜线", "PB"},
    {"磷青铜、黄铜线", "PB"},
};

// 1 gf in N.
constexpr double kNewtonsPerGramForce = 9.80665 / 1000;

QString boxText(const QWidget& window, const char* name)
{
    const auto* box = window.findChild<QLineEdit*>(QString::fromLatin1(name));
    return box ? box->text().trimmed() : QString();
}

std::optional<double> boxNumber(const QWidget& window, const char* name)
{
    return designer::readDecimal(boxText(window, name).toStdString());
}

// A calculator's material as its box shows it, in the language spoken.
QString shownMaterial(const char* material)
{
    return toQString(translated("materials", material));
}

QString materialText(const QWidget& window)
{
    const auto* combo = window.findChild<MaterialBox*>(QStringLiteral("Combo1"));
    return combo ? combo->currentText() : QString();
}

// The grade for the window's material. Where none fits the grade is left
// empty, for the user to choose: a verdict for some other wire would be wrong.
void takeGrade(const QWidget& window, Prefill& p, QStringList& notes)
{
    const QString material = materialText(window);
    for (const GradeFor& g : kGrades)
        if (material == shownMaterial(g.material)) {
            p.fields.emplace_back("grade", QString::fromLatin1(g.grade));
            return;
        }
    p.fields.emplace_back("grade", QString());
    p.gradeMissing = Designer::tr("材料“%1”没有对应的钢丝牌号，请选择材料牌号。").arg(material);
    notes << p.gradeMissing;
}

// Whether the window has shown any result: its read-outs are blank until
// its default button has worked something out.
bool hasComputed(const QWidget& window)
{
    const auto* table = qobject_cast<const FormWindow*>(&window);
    if (!table) return true;
    for (const Field& readout : table->form().readouts)
        if (!boxText(window, std::string(readout.name).c_str()).isEmpty()) return true;
    return false;
}

// The conical window names its boxes Text10 and asks for both outer
// diameters, the small one first, then the free height and the loaded one.
Prefill conicalPrefill(const QWidget& w)
{
    Prefill p;
    QStringList notes;
    p.kind = &designer::conicalKind;
    QString small = boxText(w, "Text10(1)"), large = boxText(w, "Text10(2)");
    // Its rate comes out the same whichever way round they are typed; the
    // designer's large end is De1.
    const auto smallValue = boxNumber(w, "Text10(1)"), largeValue = boxNumber(w, "Text10(2)");
    if (smallValue && largeValue && *smallValue > *largeValue) {
        std::swap(small, large);
        notes << Designer::tr("小外径大于大外径，已将较大者作为大端外径 De1。");
    }
    p.fields = {{"d", boxText(w, "Text10(0)")}, {"De1", large}, {"De2", small}, {"n", boxText(w, "Text10(3)")}};
    takeGrade(w, p, notes);
    p.fields.emplace_back("L0", boxText(w, "Text10(4)"));
    p.fields.emplace_back("L1", boxText(w, "Text10(5)"));
    p.fields.emplace_back("L2", QString());
    p.fields.emplace_back("Lc", QString());
    notes.prepend(Designer::tr("由塔形弹簧窗口带入线径、大小外径、有效圈数、自由高度（L0）和荷重高（L1）。"));
    p.note = notes.join(QLatin1Char(' '));
    return p;
}

// The round-wire weight window's materials by the metal of each grade: the
// carbon and music wires, the stainless; it lists no bronze.
struct WeightMaterialFor {
    const char* grade;
    const char* material;
};
constexpr WeightMaterialFor kWeightMaterials[] = {
    {"SW-B", "碳钢线SWC"},
    {"SW-C", "碳钢线SWC"},
    {"DH", "碳钢线SWC"},
    {"SM", "碳钢线SWC"},
    {"SWP-A", "琴钢线SWP"},
    {"SWP-B", "琴钢线SWP"},
    {"SUS304-WPB", "不锈钢线SUS304"},
    {"1.4310", "不锈钢线SUS304"},
};

QString inputText(const Evaluation& o, std::string_view key)
{
    return toQString(designer::fieldText(o.inputs, key));
}

std::optional<double> inputNumber(const Evaluation& o, std::string_view key)
{
    return designer::readDecimal(designer::fieldText(o.inputs, key));
}

// The coils of wire the design's mass counts: its total coils where it has
// them, the body and two hook coils of an extension spring, a torsion
// spring's body coils.
std::optional<double> totalCoils(const Evaluation& o)
{
    if (const auto nt = o.value("nt")) return nt;
    const auto n = inputNumber(o, "n");
    if (!n) return std::nullopt;
    return o.kind == &designer::extensionKind ? *n + 2 : *n;
}

// The one outer diameter the weight window takes: a conical spring's mean
// coil is that of the mean of its two ends.
QString outerDiameter(const Evaluation& o)
{
    if (o.kind != &designer::conicalKind) return inputText(o, "De");
    const auto De1 = inputNumber(o, "De1"), De2 = inputNumber(o, "De2");
    return De1 && De2 ? toQString(shortestText((*De1 + *De2) / 2)) : QString();
}

void setBox(QWidget& window, const char* name, const QString& text)
{
    if (auto* box = window.findChild<QLineEdit*>(QString::fromLatin1(name))) box->setText(text);
}

// The caption of the window's default button, as the user sees it.
QString defaultButtonCaption(const QWidget& window)
{
    const auto* table = qobject_cast<const FormWindow*>(&window);
    const auto* button = table ? window.findChild<QAbstractButton*>(toQString(table->form().defaultButton)) : nullptr;
    return button ? button->text() : Designer::tr("计算");
}

}  // namespace

QString weightMaterialFor(std::string_view grade)
{
    for (const WeightMaterialFor& m : kWeightMaterials)
        if (grade == m.grade) return shownMaterial(m.material);
    return {};
}

std::optional<QString> fillWeightWindow(QWidget& window, const Evaluation& o)
{
    const auto nt = totalCoils(o);
    setBox(window, "Text1(0)", inputText(o, "d"));
    setBox(window, "Text1(1)", outerDiameter(o));
    setBox(window, "Text1(2)", nt ? toQString(shortestText(*nt)) : QString());
    setBox(window, "Text1(3)", QStringLiteral("0"));  // no straight legs: the coils alone
    const std::string grade = designer::fieldText(o.inputs, "grade");
    const QString material = weightMaterialFor(grade);
    auto* combo = window.findChild<MaterialBox*>(QStringLiteral("Combo1"));
    const int item = combo ? combo->findText(material) : -1;
    if (material.isEmpty() || item < 0) {
        const designer::Grade* g = designer::findGrade(grade);
        return Designer::tr("重量计算的材料中没有与“%1”相当的，未计算：请选择材料后按“=”。")
            .arg(g ? engineText(g->name) : toQString(grade));
    }
    combo->setCurrentIndex(item);
    if (auto* equals = window.findChild<QPushButton*>(QStringLiteral("Command1"))) equals->click();
    return std::nullopt;
}

void fillQuotationWindow(QWidget& window, const Evaluation& o)
{
    const auto mass = o.value("mass");
    // To the ten-thousandth of a gram, all the quotation's money values keep.
    const QString weight = mass ? toQString(shortestText(std::round(*mass * 10000) / 10000)) : QString();
    setBox(window, "Text19(4)", weight);
    sheet::setQuotedSpring(window, springDescription(o), weight);
}

QString springDescription(const Evaluation& o)
{
    QStringList parts{engineText(o.kind->name)};
    if (const designer::InputEntry* grade = o.kind->input("grade")) parts << shownField(*grade, o.inputs);
    if (o.kind == &designer::conicalKind)
        parts << Designer::tr("d × De1/De2 × n：%1 × %2/%3 × %4")
                     .arg(inputText(o, "d"), inputText(o, "De1"), inputText(o, "De2"), inputText(o, "n"));
    else
        parts << Designer::tr("d × De × n：%1 × %2 × %3").arg(inputText(o, "d"), inputText(o, "De"), inputText(o, "n"));
    if (const QString L0 = inputText(o, "L0"); !L0.isEmpty()) parts << QStringLiteral("L0 %1 mm").arg(L0);
    return parts.join(Designer::tr("，"));
}

bool handsOver(std::string_view formName)
{
    return formName == "Form8" || formName == "Form9" || formName == "Form10" || formName == "Form13";
}

Prefill prefillFrom(const QWidget& w, std::string_view formName)
{
    if (formName == "Form13") return conicalPrefill(w);
    Prefill p;
    QStringList notes;
    // Each of the other three windows calls its second box 外径, the outer diameter:
    // their formulas take the mean diameter as 外径 − 线径.
    p.fields = {{"d", boxText(w, "Text1(0)")}, {"De", boxText(w, "Text1(1)")}, {"n", boxText(w, "Text1(2)")}};
    takeGrade(w, p, notes);
    if (formName == "Form8") {
        p.kind = &designer::compressionKind;
        // The window gives deflections; lengths need the free length, which it has not.
        PendingLengths lengths{-1, boxNumber(w, "Text1(3)"), boxNumber(w, "Text1(4)")};
        p.fields.emplace_back("L0", QString());
        p.fields.emplace_back("L1", QString());
        p.fields.emplace_back("L2", QString());
        p.pending = lengths;
        notes.prepend(Designer::tr("由压力弹簧窗口带入（压缩量1 = %1 mm，压缩量2 = %2 mm）：输入自由长度 L0 后，"
                                   "L1 = L0 − 压缩量1，L2 = L0 − 压缩量2。")
                          .arg(boxText(w, "Text1(3)"),
                               boxText(w, "Text1(4)").isEmpty() ? Designer::tr("未给出") : boxText(w, "Text1(4)")));
    } else if (formName == "Form10") {
        p.kind = &designer::extensionKind;
        // Its free length (拉簧自由高度) is a read-out, there once it has computed.
        PendingLengths lengths{+1, boxNumber(w, "Text1(3)"), boxNumber(w, "Text1(4)")};
        p.fields.emplace_back("L0", boxText(w, "Text8"));
        // Its initial tension Po is in gf; the designer's Fi is in N.
        const auto po = boxNumber(w, "Text19");
        p.fields.emplace_back("Fi", po ? QString::number(*po * kNewtonsPerGramForce, 'g', 6) : QString());
        p.fields.emplace_back("L1", QString());
        p.fields.emplace_back("L2", QString());
        p.pending = lengths;
        notes.prepend(
            po ? Designer::tr("由拉力弹簧窗口带入：L1 = L0 + 拉伸量1，L2 = L0 + 拉伸量2；初拉力 Fi = 初拉力Po %1 gf。")
                     .arg(boxText(w, "Text19"))
               : Designer::tr("由拉力弹簧窗口带入：L1 = L0 + 拉伸量1，L2 = L0 + 拉伸量2；初拉力取推荐范围中值。"));
    } else {
        p.kind = &designer::torsionKind;
        p.fields.emplace_back("theta1", boxText(w, "Text1(3)"));
        p.fields.emplace_back("theta2", boxText(w, "Text1(4)"));
        p.fields.emplace_back("arbor", QString());
        notes.prepend(Designer::tr("由扭力弹簧窗口带入线径、外径、圈数和扭转角。"));
    }
    p.note = notes.join(QLatin1Char(' '));
    return p;
}

void addCheckAction(QWidget& calculator, std::string_view formName, MessageBoxes& messages,
                    std::function<void(const Prefill&)> open)
{
    auto* separator = new QAction(&calculator);
    separator->setSeparator(true);
    calculator.addAction(separator);
    auto* action = new QAction(Designer::tr("校核此弹簧…"), &calculator);
    action->setObjectName(QString::fromLatin1(kCheckActionName));
    action->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_K));
    action->setShortcutContext(Qt::WindowShortcut);
    QWidget* w = &calculator;
    const std::string name(formName);
    QObject::connect(action, &QAction::triggered, w, [w, name, open, &messages] {
        // A window that has computed nothing has no spring to hand over; the
        // designer keeps what it holds.
        if (!hasComputed(*w)) {
            messages.show(w, Designer::tr("计算后再校核：请先按“%1”算出结果。").arg(defaultButtonCaption(*w)));
            return;
        }
        open(prefillFrom(*w, name));
    });
    calculator.addAction(action);
}

}  // namespace kestrum::designer_ui
