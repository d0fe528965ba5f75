/*
 * One filter object watches many controls: watch() installs it, and eventFilter acts on key
 * presses by the widget they were sent to.
 */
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
        // With neither a focused button nor a default button, Enter passes on to the control.
        if (defaultButton_) {
            defaultButton_->click();
            return true;
        }
        return false;
    }

    if (key == Qt::Key_Down || (key == Qt::Key_Up && upTravelsBack_)) {
        const auto it = std::find(inputArray_.begin(), inputArray_.end(), watched);
        // A control not in the array lets the key through, which also keeps the modulo below from
        // dividing by zero when the array is empty.
        if (it == inputArray_.end()) return false;
        const std::size_t index = static_cast<std::size_t>(it - inputArray_.begin());
        const std::size_t count = inputArray_.size();
        // With four boxes, Down from box 3 gives (3 + 1) % 4 = 0 and Up from box 0 gives (0 + 4 −
        // 1) % 4 = 3.
        travelTo(key == Qt::Key_Down ? (index + 1) % count : (index + count - 1) % count);
        // Up has nothing to do in a one-line box; Down goes on to it as before.
        return key == Qt::Key_Up;
    }
    return false;
}

void KeyConventions::travelTo(std::size_t next)
{
    QLineEdit* box = inputArray_[next];
    box->setFocus(Qt::OtherFocusReason);
    box->setSelection(0, static_cast<int>(box->text().size()));
}

}  // namespace kestrum
