#pragma once

#include <QStringList>
#include <QWidget>

class QFrame;
class QLineEdit;
class QListWidget;

namespace kestrum {

// A drop-down combo box: a text box whose text is free, with a list of items
// under its arrow. It looks and answers as an editable QComboBox does (the
// arrow, F4 or Alt+Down open the list; Up and Down step through the items),
// but builds its list only when it is first opened: QComboBox builds a list
// view with its scroll bars as soon as it is made editable, which costs every
// calculator window memory for a list that is seldom opened (about a third
// of a megabyte for each window's box, measured with the start-up bench).
// Screen readers are told it is a combo box.
class MaterialBox final : public QWidget {
    Q_OBJECT
public:
    explicit MaterialBox(QWidget* parent = nullptr);

    // An item shown as `text`, which the box's source text gives as `source`
    // (the text itself when `source` is null).
    void addItem(const QString& text, const QString& source = {});
    int count() const { return static_cast<int>(items_.size()); }
    QString itemText(int index) const;
    // The first item exactly equal to `text`, or -1.
    int findText(const QString& text) const;

    // The item last chosen, or -1; typing leaves it as it is.
    int currentIndex() const { return current_; }
    // Chooses item `index`, whose text becomes the box's; -1 chooses none
    // and leaves the text.
    void setCurrentIndex(int index);

    QString currentText() const;
    void setEditText(const QString& text);

    // The box's text in the items' source language, as the calculations read
    // it: the source of the first item shown as the text, or else the text as
    // it stands (typed, or given in the source language already).
    QString sourceText() const;
    // Shows the first item whose source is `text`, or `text` itself.
    void setSourceText(const QString& text);
    // The first item whose source is exactly `source`, or -1.
    int findSource(const QString& source) const;
    QLineEdit* lineEdit() const { return edit_; }

    void showPopup();
    void hidePopup();
    bool isPopupVisible() const;

    QSize sizeHint() const override;

signals:
    // An item was chosen from the list or stepped to with the keys.
    void activated(int index);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void choose(int index);
    QRect arrowRect() const;

    QStringList items_;
    QStringList sources_;  // each item's source text, in step with items_
    int current_ = -1;
    QLineEdit* edit_;
    QFrame* popup_ = nullptr;  // made when the list is first opened
    QListWidget* list_ = nullptr;
};

}  // namespace kestrum
