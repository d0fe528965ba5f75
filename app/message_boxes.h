#pragma once

#include <QString>

class QWidget;

namespace kestrum {

// Every message the program shows goes through here: a modal box with one
// OK button, no icon and the application's title. Tests record instead.
class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    virtual void show(QWidget* parent, const QString& text) = 0;
};

class QtMessageBoxes final : public MessageBoxes {
public:
    void show(QWidget* parent, const QString& text) override;
};

}  // namespace kestrum
