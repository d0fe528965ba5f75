#include "key_conventions.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QLineEdit>
#include <algorithm>

namespace kestrum {

KeyConventions::KeyConventions(QAbstractButton* defaultButton, std::vector<QLineEdit*> inputArray, QObject* parent)
    : QObject(parent), defaultButton_(defaultButton), inputArray_(std::move(inputArray))
{
}

void KeyConventions::watch(QWidget& control)
{
    control.installEventFilter(this);
}

bool KeyConventions::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress) return false;
    const int key = static_cast<QKeyEvent*>(event)->key();

    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        if (auto* button = qobject_cast<QAbstractButton*>(watched)) {
            button->click();
            return true;
        }
        if (defaultButton_) {
            defaultButton_->click();
            return true;
        }
        return false;
    }

    if (key == Qt::Key_Down) {
        const auto it = std::find(inputArray_.begin(), inputArray_.end(), watched);
        if (it != inputArray_.end()) travelFrom(static_cast<std::size_t>(it - inputArray_.begin()));
    }
    return false;
}

void KeyConventions::travelFrom(std::size_t index)
{
    const std::size_t next = index + 1 < inputArray_.size() ? index + 1 : 0;
    QLineEdit* box = inputArray_[next];
    box->setFocus(Qt::OtherFocusReason);
    box->setSelection(0, static_cast<int>(box->text().size()));
}

}  // namespace kestrum
