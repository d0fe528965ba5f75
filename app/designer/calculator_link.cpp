#include "designer/calculator_link.h"

#include <QAction>
#include <QLineEdit>

#include "designer/input.h"
#include "designer/kinds/extension.h"
#include "designer/kinds/torsion.h"
#include "material_box.h"
#include "qt_text.h"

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

QString boxText(const QWidget& window, const char* name)
{
    const auto* box = window.findChild<QLineEdit*>(QString::fromLatin1(name));
    return box ? box->text().trimmed() : QString();
}

std::optional<double> boxNumber(const QWidget& window, const char* name)
{
    return designer::readDecimal(boxText(window, name).toStdString());
}

QString materialText(const QWidget& window)
{
    const auto* combo = window.findChild<MaterialBox*>(QStringLiteral("Combo1"));
    return combo ? combo->currentText() : QString();
}

// The grade for the window's material, or a note that none fits.
void takeGrade(const QWidget& window, Prefill& p, QStringList& notes)
{
    const QString material = materialText(window);
    for (const GradeFor& g : kGrades)
        if (material == QString::fromUtf8(g.material)) {
            p.fields.emplace_back("grade", QString::fromLatin1(g.grade));
            return;
        }
    notes << tr("材料“%1”没有对应的钢丝牌号，请选择材料牌号。").arg(material);
}

}  // namespace

bool handsOver(std::string_view formName)
{
    return formName == "Form8" || formName == "Form9" || formName == "Form10";
}

Prefill prefillFrom(const QWidget& w, std::string_view formName)
{
    Prefill p;
    QStringList notes;
    // Each of the three windows calls its second box 外径, the outer diameter:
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
        notes.prepend(
            tr("由压力弹簧窗口带入（压缩量1 = %1 mm，压缩量2 = %2 mm）：输入自由长度 L0 后，"
               "L1 = L0 − 压缩量1，L2 = L0 − 压缩量2。")
                .arg(boxText(w, "Text1(3)"), boxText(w, "Text1(4)").isEmpty() ? tr("未给出") : boxText(w, "Text1(4)")));
    } else if (formName == "Form10") {
        p.kind = &designer::extensionKind;
        // Its free length (拉簧自由高度) is a read-out, there once it has computed.
        PendingLengths lengths{+1, boxNumber(w, "Text1(3)"), boxNumber(w, "Text1(4)")};
        p.fields.emplace_back("L0", boxText(w, "Text8"));
        p.fields.emplace_back("Fi", QString());
        p.fields.emplace_back("L1", QString());
        p.fields.emplace_back("L2", QString());
        p.pending = lengths;
        notes.prepend(tr("由拉力弹簧窗口带入：L1 = L0 + 拉伸量1，L2 = L0 + 拉伸量2；初拉力取推荐范围中值。"));
    } else {
        p.kind = &designer::torsionKind;
        p.fields.emplace_back("theta1", boxText(w, "Text1(3)"));
        p.fields.emplace_back("theta2", boxText(w, "Text1(4)"));
        p.fields.emplace_back("arbor", QString());
        notes.prepend(tr("由扭力弹簧窗口带入线径、外径、圈数和扭转角。"));
    }
    p.note = notes.join(QLatin1Char(' '));
    return p;
}

void addCheckAction(QWidget& calculator, std::string_view formName, std::function<void(const Prefill&)> open)
{
    auto* separator = new QAction(&calculator);
    separator->setSeparator(true);
    calculator.addAction(separator);
    auto* action = new QAction(tr("校核此弹簧…"), &calculator);
    action->setObjectName(QString::fromLatin1(kCheckActionName));
    action->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_K));
    action->setShortcutContext(Qt::WindowShortcut);
    QWidget* w = &calculator;
    const std::string name(formName);
    QObject::connect(action, &QAction::triggered, w, [w, name, open] { open(prefillFrom(*w, name)); });
    calculator.addAction(action);
}

}  // namespace kestrum::designer_ui
