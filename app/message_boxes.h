#pragma once

#include <QString>

class QWidget;

namespace kestrum {

// Every message the program shows goes through here: a modal box with one
// OK button (确定), no icon and the application's title, shown whole. Tests record instead.
class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    virtual void show(QWidget* parent, const QString& text) = 0;
};

class QtMessageBoxes final : public MessageBoxes {
public:
    void show(QWidget* parent, const QString& text) override;
};

// The width a window needs for its title bar to show `title` whole.
int titleBarWidth(const QString& title);

}  // namespace kestrum
