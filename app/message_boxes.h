#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace kestrum {

// Every message the program shows goes through here: a modal box with one
// OK button (确定), no icon and the application's title, shown whole. Tests record instead.
class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    virtual void show(QWidget* parent, const QString& text) = 0;
    // A question with a button per answer, in the order given; the index of
    // the one chosen. Closing the box (Esc) chooses the last answer, which is
    // therefore the one that changes nothing.
    virtual int ask(QWidget* parent, const QString& text, const QStringList& answers) = 0;
};

class QtMessageBoxes final : public MessageBoxes {
public:
    void show(QWidget* parent, const QString& text) override;
    int ask(QWidget* parent, const QString& text, const QStringList& answers) override;
};

// The width a window needs for its title bar to show `title` whole.
int titleBarWidth(const QString& title);

}  // namespace kestrum
