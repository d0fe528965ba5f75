/*
 * Free functions that turn the engine's values into what the window and its sheet show: translated
 * table texts, unit and verdict wording, verdict colours and icons, the summary line, and a typed
 * field as a sheet prints it. None keeps state. engineText is the path every engine table text
 * takes to the screen, and shownField and shownUnit read the same Fields the form produces,
 * matching choices by id or by numeric value.
 */
#include "designer_ui/model.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QPainter>
#include <QPixmap>
#include <QWidget>

#include "designer/designer.h"
#include "designer/fatigue.h"
#include "designer/grades.h"
#include "designer/input.h"
#include "designer/kinds/compression.h"
#include "qt_text.h"
#include "uiconfig.h"

namespace kestrum::designer_ui {

QString engineText(std::string_view source)
{
    return toQString(designer::tableText(source));
}

QString checkLabel(const Kind& kind, std::string_view id)
{
    const designer::CheckEntry* check = kind.check(id);
    // A check id the kind does not list is shown as the raw id.
    return check ? engineText(check->label) : toQString(id);
}

QString unitText(std::string_view unit)
{
    // "-" marks a pure number, which is shown with no unit.
    if (unit == "-") return {};
    if (unit == "N·mm/deg") return QStringLiteral("N·mm/°");
    return toQString(unit);
}

QString verdictText(Verdict v)
{
    return engineText(designer::verdictWord(v));
}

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
    // Reached only by a value outside the three enumerators, which gets an invalid QColor.
    return {};
}

QIcon verdictIcon(Verdict v)
{
    const int size = ui::designer::kVerdictIcon;
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(verdictColor(v));
    // Inset by one pixel so the antialiased edge is not clipped at the pixmap's border.
    p.drawEllipse(QRectF(1, 1, size - 2, size - 2));
    return QIcon(pixmap);
}

void setTextColor(QWidget& w, const QColor& color)
{
    QPalette palette = w.palette();
    // WindowText is the role a QLabel draws its text with.
    palette.setColor(QPalette::WindowText, color);
    w.setPalette(palette);
}

QString summary(const Evaluation& e)
{
    int warn = 0, fail = 0;
    for (const designer::Check& c : e.checks) {
        if (c.verdict == Verdict::Warn) ++warn;
        if (c.verdict == Verdict::Fail) ++fail;
    }
    const QString kind = engineText(e.kind->name);
    // A pass counts every check, a warning only the checks that warn.
    if (e.worst == Verdict::Pass) return Designer::tr("%1：通过（%2 项校核全部通过）").arg(kind).arg(e.checks.size());
    if (e.worst == Verdict::Warn) return Designer::tr("%1：注意（%2 项需注意，其余通过）").arg(kind).arg(warn);
    // A count of none is left unsaid.
    if (warn == 0) return Designer::tr("%1：不合格（%2 项不合格）").arg(kind).arg(fail);
    return Designer::tr("%1：不合格（%2 项不合格，%3 项需注意）").arg(kind).arg(fail).arg(warn);
}

QString shownField(const InputEntry& input, const Fields& fields)
{
    const std::string raw = designer::fieldText(fields, input.key);
    const QString text = toQString(raw).trimmed();
    switch (input.value) {
        case designer::ValueKind::Grade:
            if (const designer::Grade* g = designer::findGrade(text.toStdString())) return engineText(g->name);
            break;
        case designer::ValueKind::Ends: {
            const auto ends = designer::endsChoices();
            // A blank ends field is shown as the first choice in the list.
            if (text.isEmpty()) return engineText(ends.front().name);
            for (const designer::EndsChoice& e : ends)
                if (text == toQString(e.id)) return engineText(e.name);
            break;
        }
        case designer::ValueKind::Nu: {
            const auto nu = designer::nuChoices();
            if (text.isEmpty()) return engineText(nu.front().name);
            const auto value = designer::readDecimal(raw);
            for (const designer::NuChoice& c : nu)
                if (value && *value == *designer::readDecimal(c.value)) return engineText(c.name);
            break;
        }
        case designer::ValueKind::Load:
        case designer::ValueKind::YesNo:
        case designer::ValueKind::Hand: {
            const auto choices = designer::switchChoices(input.value);
            if (text.isEmpty()) return engineText(choices.front().name);
            const auto value = designer::readDecimal(raw);
            for (const designer::SwitchChoice& c : choices)
                if (text == toQString(c.value) || (value && *value == designer::readDecimal(c.value)))
                    return engineText(c.name);
            break;
        }
        case designer::ValueKind::Number:
            // A blank optional number is said to be missing; a blank required one stays blank.
            if (text.isEmpty() && !input.required) return Designer::tr("（未给出）");
            break;
    }
    // Anything unmatched, such as an unknown grade id, is shown as typed, trimmed.
    return text;
}

}  // namespace kestrum::designer_ui

namespace kestrum::designer_ui {

QString shownUnit(const InputEntry& input, const Fields& fields)
{
    // The unit is dropped only after a blank Number field; choice fields always keep theirs.
    if (input.value == designer::ValueKind::Number &&
        toQString(designer::fieldText(fields, input.key)).trimmed().isEmpty())
        return {};
    return unitText(input.unit);
}

}  // namespace kestrum::designer_ui
