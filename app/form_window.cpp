/*
 * Builds a window's children from its WindowTable, then wires them by object name: the three
 * buttons, the link labels, one KeyConventions filter and the print actions. Each wiring step
 * finds its control through control(), so it must follow buildControls; a name left empty or
 * matching no child leaves that piece of the window unwired.
 */
#include "form_window.h"

#include <QDateTime>
#include <QLineEdit>
#include <QPushButton>
#include <stdexcept>

#include "form_widgets.h"
#include "key_conventions.h"
#include "material_box.h"
#include "qt_text.h"
#include "quote/order_total.h"
#include "registry.h"
#include "sheet/form_sheet.h"
#include "sheet/sheet_actions.h"
#include "sheet/sheet_text.h"
#include "widget_boxes.h"
#include "window_builder.h"

namespace kestrum {

FormWindow::FormWindow(const WindowTable& form, Services services, QWidget* parent)
    : QWidget(parent), form_(form), services_(services)
{
    buildControls(*this, form_);
    connectButtons();
    connectLinks();
    installKeyConventions();
    addSheetActions();
}

QWidget* FormWindow::control(std::string_view name) const
{
    if (name.empty()) return nullptr;
    return findChild<QWidget*>(toQString(name));
}

void FormWindow::connectButtons()
{
    // The cast yields null when the name is empty, unknown or not a push button, so each of the
    // three buttons is optional.
    if (auto* button = qobject_cast<QPushButton*>(control(form_.defaultButton))) {
        button->setDefault(true);
        connect(button, &QPushButton::clicked, this, [this] { run(form_.calculate); });
    }
    if (auto* button = qobject_cast<QPushButton*>(control(form_.resetButton)))
        connect(button, &QPushButton::clicked, this, [this] { run(form_.reset); });
    if (auto* button = qobject_cast<QPushButton*>(control(form_.exitButton)))
        connect(button, &QPushButton::clicked, this, &QWidget::close);
}

void FormWindow::connectLinks()
{
    // Each lambda captures the shell by reference and has this window as its context, so the
    // connection ends when the window is destroyed.
    for (const Link& link : form_.links) {
        auto* label = qobject_cast<TextLabel*>(control(link.label));
        if (!label) continue;
        label->setCursor(Qt::PointingHandCursor);
        Shell& shell = services_.shell;
        if (link.kind == LinkKind::HomePage)
            connect(label, &TextLabel::clicked, this, [&shell] { shell.openHomePage(); });
        else
            connect(label, &TextLabel::clicked, this, [&shell] { shell.openMailTo(); });
    }
}

void FormWindow::installKeyConventions()
{
    std::vector<QLineEdit*> inputArray;
    // The order of form_.inputs is the order Down travels in; inputs that are missing or are not
    // line edits are left out, so the boxes after them move up one place.
    for (const Field& field : form_.inputs)
        if (auto* box = qobject_cast<QLineEdit*>(control(field.name))) inputArray.push_back(box);

    // Parented to the window, which deletes it; a null default button leaves Enter pressing only a
    // focused button.
    auto* keys =
        new KeyConventions(qobject_cast<QPushButton*>(control(form_.defaultButton)), std::move(inputArray), this);
    for (const Control& c : form_.controls) {
        QWidget* widget = control(c.name);
        if (!widget || widget->focusPolicy() == Qt::NoFocus) continue;
        keys->watch(*widget);
        // Keys typed into a material box go to its line edit, so that is watched as well as the
        // box.
        if (auto* combo = qobject_cast<MaterialBox*>(widget)) keys->watch(*combo->lineEdit());
    }
}

void FormWindow::addSheetActions()
{
    // The calculators print; the help window, built from a table too, does not.
    if (findForm(form_.name) != &form_) return;
    std::optional<sheet::PreviewField> quantity;
    // A quotation is for an order: its preview asks how many, and the boxes then gives the total.
    if (form_.printsAsQuotation) {
        const auto ordered = [this](const QString& text) -> std::optional<sheet::Page> {
            const QString typed = text.trimmed();
            // An empty quantity still gives a page, without a total; each call stamps the page
            // with the current time.
            if (typed.isEmpty()) return sheet::formPage(*this, form_, QDateTime::currentDateTime());
            const auto count = quotation::readQuantity(typed.toStdString());
            if (!count) return std::nullopt;
            return sheet::formPage(*this, form_, QDateTime::currentDateTime(), *count);
        };
        quantity = sheet::PreviewField{sheet::SheetText::tr("数量："), ordered};
    }
    sheet::addSheetActions(
        *this, [this] { return sheet::formPage(*this, form_, QDateTime::currentDateTime()); }, services_, quantity);
}

void FormWindow::run(Handler handler)
{
    if (!handler) return;
    WidgetBoxes boxes(*this, services_.messages, form_.context);
    try {
        press(boxes, handler);
    } catch (const std::out_of_range& e) {
        // A table naming a box its window lacks: a fault of the program, not
        // of the input. The window stays usable.
        qCritical("%s", e.what());
    }
}

void FormWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Only the first show places the focus; a later show, after the window was hidden, keeps
    // whatever focus the user left.
    if (focusPlaced_) return;
    focusPlaced_ = true;
    if (QWidget* first = control(form_.focusAtOpen)) first->setFocus(Qt::OtherFocusReason);
}

}  // namespace kestrum
