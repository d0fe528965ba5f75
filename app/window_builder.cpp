#include "window_builder.h"

#include <QLineEdit>
#include <QPushButton>
#include <QWidget>
#include <vector>

#include "fonts.h"
#include "form_widgets.h"
#include "material_box.h"
#include "qt_text.h"
#include "uiconfig.h"

namespace kestrum {
namespace {

// The box's text is what a calculation looks up, exactly as typed: a
// MaterialBox completes nothing and adds nothing to its list. Its items show
// the materials' names in the language now spoken; a look-up gets the list's
// own name of the item shown.
MaterialBox* createCombo(const Control& control, const WindowTable& form, QWidget* parent)
{
    auto* combo = new MaterialBox(parent);
    std::string_view atOpen = controlText(form, control);
    if (form.materials) {
        for (const Material& m : form.materials->items)
            combo->addItem(toQString(materialName(m.item)), toQString(m.item));
        atOpen = materialName(form.materials->atOpen);
    }
    combo->setCurrentIndex(combo->findText(toQString(atOpen)));
    combo->setEditText(toQString(atOpen));
    combo->lineEdit()->setCursorPosition(0);  // shown from its start, as a text box is
    return combo;
}

QWidget* createControl(const Control& control, const WindowTable& form, QWidget* parent)
{
    const QString text = toQString(controlText(form, control));
    switch (control.kind) {
        case ControlKind::Frame:
            return new FrameBox(text, parent);
        case ControlKind::Shape:
            return new ShapeOutline(parent);
        case ControlKind::Label: {
            auto* label = new TextLabel(text, parent);
            label->setWordWrap(control.wordWrap);
            return label;
        }
        case ControlKind::TextBox: {
            auto* box = new QLineEdit(text, parent);
            box->setCursorPosition(0);
            return box;
        }
        case ControlKind::ComboBox:
            return createCombo(control, form, parent);
        case ControlKind::Button: {
            auto* button = new QPushButton(text, parent);
            button->setAutoDefault(false);
            return button;
        }
        case ControlKind::PictureBox:
            return new PictureView(toQString(control.picture), PictureView::Style::PictureBox, parent);
        case ControlKind::Image:
            return new PictureView(toQString(control.picture), PictureView::Style::Image, parent);
    }
    return new QWidget(parent);
}

// Labels, shapes and images are drawn on their container, beneath every
// control that is a window of its own (boxes, buttons, frames, picture boxes).
bool drawnOnContainer(ControlKind kind)
{
    return kind == ControlKind::Label || kind == ControlKind::Shape || kind == ControlKind::Image;
}

void applyColor(QWidget& widget, std::uint32_t rgb)
{
    if (rgb == kDefaultColor) return;
    const QColor color(QRgb(0xFF000000u | rgb));
    QPalette palette = widget.palette();
    palette.setColor(QPalette::WindowText, color);
    palette.setColor(QPalette::Text, color);
    palette.setColor(QPalette::ButtonText, color);
    widget.setPalette(palette);
}

}  // namespace

void buildControls(QWidget& window, const WindowTable& form)
{
    window.setObjectName(toQString(form.name));
    window.setWindowTitle(toQString(tableText(form, form.caption)));
    window.setFont(toQFont(kDefaultFont));
    window.setFixedSize(ui::px(form.clientWidth), ui::px(form.clientHeight));

    std::vector<QWidget*> onContainer;
    for (const Control& control : form.controls) {
        QWidget* parent = &window;
        if (!control.parent.empty()) {
            if (auto* frame = window.findChild<QWidget*>(toQString(control.parent))) parent = frame;
        }
        QWidget* widget = createControl(control, form, parent);
        widget->setObjectName(toQString(control.name));
        widget->setGeometry(ui::px(control.rect.left), ui::px(control.rect.top), ui::px(control.rect.width),
                            ui::px(control.rect.height));
        widget->setFont(toQFont(control.font));
        applyColor(*widget, control.color);
        if (drawnOnContainer(control.kind)) onContainer.push_back(widget);
    }
    // Lowering from the last to the first keeps their own order among themselves.
    for (auto it = onContainer.rbegin(); it != onContainer.rend(); ++it) (*it)->lower();

    QWidget* previous = nullptr;
    for (std::string_view name : form.tabOrder) {
        QWidget* next = window.findChild<QWidget*>(toQString(name));
        if (!next) continue;
        if (previous) QWidget::setTabOrder(previous, next);
        previous = next;
    }
}

}  // namespace kestrum
