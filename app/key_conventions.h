#pragma once

#include <QObject>
#include <QPointer>
#include <vector>

class QAbstractButton;
class QLineEdit;
class QWidget;

namespace kestrum {

// The keys every calculator window answers alike, as one event filter on the
// controls that can hold the focus:
// - Down in box i of the input array moves to box i + 1 (from the last box to
//   box 0) and selects its whole text; modifiers are not looked at, and the
//   key goes on to the box as usual.
// - Enter (either key) presses the focused button, or else the default
//   button; the control itself never sees it.
// Space on a button, Tab and everything else stay as Qt makes them.
class KeyConventions final : public QObject {
public:
    KeyConventions(QAbstractButton* defaultButton, std::vector<QLineEdit*> inputArray, QObject* parent);

    void watch(QWidget& control);
    // Up in box i moves back to box i − 1 (from box 0 to the last), as Down
    // moves on. Off by default: the calculator windows answer Down only.
    void setUpTravelsBack(bool on) { upTravelsBack_ = on; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void travelTo(std::size_t index);

    QPointer<QAbstractButton> defaultButton_;
    std::vector<QLineEdit*> inputArray_;
    bool upTravelsBack_ = false;
};

}  // namespace kestrum
