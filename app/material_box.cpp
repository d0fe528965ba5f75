/*
 * MaterialBox paints itself as an editable combo box through the current style and keeps a
 * frameless QLineEdit laid over the style's edit field, so the text is always the line edit's.
 * Items and their source texts live in two parallel lists, and current_ records the last chosen
 * index. The popup frame and its list are built on the first showPopup and only refreshed
 * afterwards. An event filter on the edit, the popup and the list turns keys into opening, closing
 * and stepping, and every choice goes through choose(), which emits activated.
 */
#include "material_box.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QScreen>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <QVBoxLayout>
#include <algorithm>

namespace kestrum {
namespace {

constexpr int kVisibleItems = 8;  // as many as the Windows control shows before it scrolls

// Rebuilt on every paint, resize and hit test from the box's live state; `open` draws the arrow
// pressed while the list is showing.
QStyleOptionComboBox styleOption(const QWidget& box, const QLineEdit& edit, bool open)
{
    QStyleOptionComboBox option;
    option.initFrom(&box);
    option.editable = true;
    option.frame = true;
    option.subControls = QStyle::SC_All;
    if (edit.hasFocus()) option.state |= QStyle::State_HasFocus;
    if (open) {
        option.state |= QStyle::State_On | QStyle::State_Sunken;
        option.activeSubControls = QStyle::SC_ComboBoxArrow;
    }
    option.currentText = edit.text();
    return option;
}

// What a screen reader is told of the box: a combo box whose value is its
// text, as it is told of a QComboBox.
class AccessibleMaterialBox final : public QAccessibleWidget {
public:
    explicit AccessibleMaterialBox(MaterialBox* box) : QAccessibleWidget(box, QAccessible::ComboBox) {}

    QString text(QAccessible::Text t) const override
    {
        // The value is the line edit's text, so typed text that matches no item is reported too.
        if (t == QAccessible::Value) return static_cast<MaterialBox*>(widget())->currentText();
        return QAccessibleWidget::text(t);
    }
};

// Qt asks the factory for every accessible object; returning nullptr for anything but a
// MaterialBox leaves those objects to Qt's own interfaces.
QAccessibleInterface* accessibleFor(const QString& className, QObject* object)
{
    if (className == QLatin1String(MaterialBox::staticMetaObject.className()))
        if (auto* box = qobject_cast<MaterialBox*>(object)) return new AccessibleMaterialBox(box);
    return nullptr;
}

}  // namespace

MaterialBox::MaterialBox(QWidget* parent) : QWidget(parent), edit_(new QLineEdit(this))
{
    // A function-local static, so the factory is installed once per program however many boxes are
    // made.
    static const bool accessible = [] {
        QAccessible::installFactory(accessibleFor);
        return true;
    }();
    (void)accessible;
    setAccessibleName(tr("材料"));
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_InputMethodEnabled);
    edit_->setFrame(false);
    // The text runs as close to the border and the arrow as in the Windows
    // control: the longest material name just fits there.
    edit_->setTextMargins(-1, 0, -1, 0);
    // The filter sees the edit's keys before the line edit does, so Up, Down and F4 can be taken
    // from it.
    edit_->installEventFilter(this);
    // The box takes the focus in its text.
    setFocusProxy(edit_);
}

void MaterialBox::addItem(const QString& text, const QString& source)
{
    items_ << text;
    sources_ << (source.isNull() ? text : source);
    // Before the first popup there is no list; showPopup copies items_ into it when it builds it.
    if (list_) list_->addItem(text);
}

QString MaterialBox::itemText(int index) const
{
    return index >= 0 && index < count() ? items_[index] : QString();
}

int MaterialBox::findText(const QString& text) const
{
    return static_cast<int>(items_.indexOf(text));
}

void MaterialBox::setCurrentIndex(int index)
{
    // Out-of-range indexes are ignored; -1 clears current_ but keeps the text.
    if (index < -1 || index >= count()) return;
    current_ = index;
    if (index >= 0) edit_->setText(items_[index]);
    if (list_) list_->setCurrentRow(index);
}

QString MaterialBox::currentText() const
{
    return edit_->text();
}

void MaterialBox::setEditText(const QString& text)
{
    edit_->setText(text);
}

QString MaterialBox::sourceText() const
{
    const auto index = items_.indexOf(edit_->text());
    // With duplicate texts, the first item's source wins; text matching no item passes through
    // unchanged.
    return index < 0 ? edit_->text() : sources_[index];
}

void MaterialBox::setSourceText(const QString& text)
{
    const int index = findSource(text);
    // Only the text changes; current_ stays as it was.
    edit_->setText(index < 0 ? text : items_[index]);
}

int MaterialBox::findSource(const QString& source) const
{
    return static_cast<int>(sources_.indexOf(source));
}

void MaterialBox::choose(int index)
{
    setCurrentIndex(index);
    edit_->selectAll();
    emit activated(index);
}

void MaterialBox::showPopup()
{
    // An empty box opens nothing.
    if (items_.isEmpty()) return;
    if (!popup_) {
        // As a Qt::Popup the frame hides itself when the user clicks outside it; the filter's Hide
        // case then repaints the arrow.
        popup_ = new QFrame(this, Qt::Popup);
        popup_->setFrameStyle(QFrame::Box | QFrame::Plain);
        auto* layout = new QVBoxLayout(popup_);
        layout->setContentsMargins(0, 0, 0, 0);  // the popup's own line is the border
        list_ = new QListWidget(popup_);
        list_->setFrameStyle(QFrame::NoFrame);
        list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        list_->setTextElideMode(Qt::ElideNone);
        list_->setUniformItemSizes(true);
        list_->setFont(font());
        list_->addItems(items_);
        list_->installEventFilter(this);
        popup_->installEventFilter(this);
        layout->addWidget(list_);
        connect(list_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
            // Hidden first, so handlers of activated run with the list already closed.
            hidePopup();
            choose(list_->row(item));
        });
    }
    list_->setCurrentRow(current_);
    const int rows = std::min(count(), kVisibleItems);
    const int border = 2 * popup_->frameWidth();
    // For example, with 12 items, 16-pixel rows and a 1-pixel frame: min(12, 8) = 8 rows, 8 × 16 +
    // 2 = 130 pixels, and the rest scroll.
    const int height = rows * list_->sizeHintForRow(0) + border;
    QPoint at = mapToGlobal(QPoint(0, this->height()));
    if (const QScreen* screen = this->screen()) {
        // Above the box when there is no room below it.
        const QRect room = screen->availableGeometry();
        // `at` is the box's bottom-left corner; the list moves above the box only when it fits
        // there, and otherwise stays below even if it runs off the screen.
        if (at.y() + height > room.bottom() && at.y() - this->height() - height >= room.top())
            at.ry() -= this->height() + height;
    }
    popup_->setGeometry(QRect(at, QSize(width(), height)));
    popup_->show();
    // With focus on the list, its keys reach the filter's list case.
    list_->setFocus();
    update();
}

void MaterialBox::hidePopup()
{
    if (popup_) popup_->hide();
}

bool MaterialBox::isPopupVisible() const
{
    return popup_ && popup_->isVisible();
}

QRect MaterialBox::arrowRect() const
{
    const QStyleOptionComboBox option = styleOption(*this, *edit_, isPopupVisible());
    return style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, this);
}

QSize MaterialBox::sizeHint() const
{
    // At least eight 'x' wide, so an empty box is not a sliver; otherwise as wide as its longest
    // item.
    int widest = fontMetrics().horizontalAdvance(QLatin1Char('x')) * 8;
    for (const QString& item : items_) widest = std::max(widest, fontMetrics().horizontalAdvance(item));
    const QStyleOptionComboBox option = styleOption(*this, *edit_, false);
    return style()->sizeFromContents(QStyle::CT_ComboBox, &option, QSize(widest, fontMetrics().height()), this);
}

void MaterialBox::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    painter.drawComplexControl(QStyle::CC_ComboBox, styleOption(*this, *edit_, isPopupVisible()));
}

void MaterialBox::resizeEvent(QResizeEvent*)
{
    const QStyleOptionComboBox option = styleOption(*this, *edit_, false);
    // Keeps the line edit exactly in the style's edit field, leaving the frame and arrow to
    // paintEvent.
    edit_->setGeometry(style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this));
}

void MaterialBox::mousePressEvent(QMouseEvent* event)
{
    // Only a left press on the arrow toggles the list; presses elsewhere get QWidget's default
    // handling.
    if (event->button() != Qt::LeftButton || !arrowRect().contains(event->position().toPoint())) {
        QWidget::mousePressEvent(event);
        return;
    }
    edit_->setFocus(Qt::MouseFocusReason);
    if (isPopupVisible()) hidePopup();
    else showPopup();
}

void MaterialBox::changeEvent(QEvent* event)
{
    // A list already built follows the box's font; a new list takes the font when it is built.
    if (event->type() == QEvent::FontChange && list_) list_->setFont(font());
    QWidget::changeEvent(event);
}

bool MaterialBox::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == edit_) {
        // Repaints so the style can draw or drop its focus frame.
        if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) update();
        if (event->type() != QEvent::KeyPress) return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool alt = key->modifiers() & Qt::AltModifier;
        if (key->key() == Qt::Key_F4 || (alt && (key->key() == Qt::Key_Down || key->key() == Qt::Key_Up))) {
            showPopup();
            return true;
        }
        if (key->key() == Qt::Key_Up) {
            // Keys are consumed even at the ends; with nothing chosen (-1), Up does nothing and
            // Down chooses item 0.
            if (current_ > 0) choose(current_ - 1);
            return true;
        }
        if (key->key() == Qt::Key_Down) {
            if (current_ + 1 < count()) choose(current_ + 1);
            return true;
        }
        return false;
    }
    // Catches every way the popup closes, including outside clicks, so the arrow is drawn raised
    // again.
    if (watched == popup_ && event->type() == QEvent::Hide) {
        update();
        return false;
    }
    if (watched == list_ && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        switch (key->key()) {
            case Qt::Key_Escape:
            case Qt::Key_F4:
                hidePopup();
                edit_->setFocus();
                return true;
            case Qt::Key_Return:
            case Qt::Key_Enter:
                hidePopup();
                edit_->setFocus();
                // Enter chooses the highlighted row; Escape and F4 close the list and leave the
                // choice as it was.
                if (list_->currentRow() >= 0) choose(list_->currentRow());
                return true;
            default:
                return false;
        }
    }
    return false;
}

}  // namespace kestrum
