/*
 * Gives a calculation the boxes of a built window by their object names. find accepts only a
 * QLineEdit or a MaterialBox and throws std::out_of_range for anything else, and text and setText
 * both go through it, with a MaterialBox reading and writing its source text rather than the name
 * it shows. Messages and faults are translated from context_ and shown over the window through the
 * shared MessageBoxes.
 */
#include "widget_boxes.h"

#include <QLineEdit>
#include <stdexcept>

#include "common/language.h"
#include "material_box.h"
#include "message_boxes.h"
#include "qt_text.h"
#include "uiconfig.h"

namespace kestrum {

WidgetBoxes::WidgetBoxes(QWidget& window, MessageBoxes& messages, std::string_view context)
    : window_(window), messages_(messages), context_(context)
{
}

QWidget& WidgetBoxes::find(std::string_view box) const
{
    auto* widget = window_.findChild<QWidget*>(toQString(box));
    // A missing child gives nullptr, which fails both casts, so an absent name and a label or
    // button of that name throw alike.
    if (!qobject_cast<QLineEdit*>(widget) && !qobject_cast<MaterialBox*>(widget))
        throw std::out_of_range(toStdString(window_.objectName()) + " has no box " + std::string(box));
    return *widget;
}

std::string WidgetBoxes::text(std::string_view box) const
{
    QWidget& widget = find(box);
    if (auto* edit = qobject_cast<QLineEdit*>(&widget)) return toStdString(edit->text());
    return toStdString(static_cast<MaterialBox&>(widget).sourceText());
}

void WidgetBoxes::setText(std::string_view box, std::string text)
{
    QWidget& widget = find(box);
    if (auto* edit = qobject_cast<QLineEdit*>(&widget))
        edit->setText(toQString(text));
    else
        static_cast<MaterialBox&>(widget).setSourceText(toQString(text));
}

void WidgetBoxes::message(std::string_view text)
{
    messages_.show(&window_, toQString(translated(context_, text)));
}

void WidgetBoxes::fault(FaultKind kind)
{
    // The fault's text is the window's, from the same context as its messages.
    const std::string_view text = kind == FaultKind::Overflow ? ui::kOverflowFaultText : ui::kFloatingPointFaultText;
    messages_.show(&window_, toQString(translated(context_, text)));
}

}  // namespace kestrum
