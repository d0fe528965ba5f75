/*
 * Builds one row per input entry in a caller's grid (label, input, unit, message) and then reads
 * and writes those inputs by key. The constructor fills two maps, key to input widget and key to
 * message label, and every other method works through them, so a key the entries lack gives
 * nullptr or empty text. Number entries get a line edit and every other value kind a combo box;
 * the combo's item data, not its shown text, is what text() and fields() read back and what set()
 * matches.
 */
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

#include "designer/grades.h"
#include "designer/input.h"
#include "designer_ui/designer_window.h"
#include "qt_text.h"
#include "uiconfig.h"

namespace kestrum::designer_ui {

InputForm::InputForm(std::span<const InputEntry> inputs, QWidget& owner, QGridLayout& grid, const QString& namePrefix)
    : inputs_(inputs)
{
    // Rows start at the grid's current row count, so they follow any rows the grid already holds.
    int row = grid.rowCount();
    for (const InputEntry& def : inputs) {
        auto* label = new QLabel(Designer::tr("%1：").arg(engineText(def.caption)), &owner);
        QWidget* input = nullptr;
        switch (def.value) {
            case designer::ValueKind::Number: {
                auto* box = new QLineEdit(&owner);
                if (!def.hint.empty()) box->setPlaceholderText(engineText(def.hint));
                input = box;
                break;
            }
            case designer::ValueKind::Grade: {
                auto* combo = new QComboBox(&owner);
                // Each item shows the translated grade name and carries the grade id as its data.
                for (const designer::Grade& g : designer::grades()) combo->addItem(engineText(g.name), toQString(g.id));
                // findData gives -1 when no item carries that id, which leaves the combo with
                // nothing chosen.
                combo->setCurrentIndex(combo->findData(QStringLiteral("SWP-A")));
                input = combo;
                break;
            }
            case designer::ValueKind::Ends: {
                auto* combo = new QComboBox(&owner);
                for (const designer::EndsChoice& e : designer::endsChoices())
                    combo->addItem(engineText(e.name), toQString(e.id));
                input = combo;
                break;
            }
            case designer::ValueKind::Nu: {
                auto* combo = new QComboBox(&owner);
                for (const designer::NuChoice& c : designer::nuChoices())
                    combo->addItem(engineText(c.name), toQString(c.value));
                input = combo;
                break;
            }
            case designer::ValueKind::Load:
            case designer::ValueKind::YesNo:
            case designer::ValueKind::Hand: {
                auto* combo = new QComboBox(&owner);
                // The three switch kinds share one builder; switchChoices is asked for the list
                // that belongs to this value kind.
                for (const designer::SwitchChoice& c : designer::switchChoices(def.value))
                    combo->addItem(engineText(c.name), toQString(c.value));
                input = combo;
                break;
            }
        }
        // Inputs are named prefix plus key, and messages prefix plus "message_" plus key, so each
        // can be looked up by name and two forms in one window stay apart.
        input->setObjectName(namePrefix + toQString(def.key));
        input->setMinimumWidth(ui::designer::kInputWidth);
        auto* unit = new QLabel(toQString(def.unit), &owner);
        auto* message = new QLabel(&owner);
        message->setObjectName(namePrefix + QStringLiteral("message_") + toQString(def.key));
        // Every message, prompt or refusal, is drawn in the failing verdict's colour.
        setTextColor(*message, verdictColor(Verdict::Fail));
        // The column is there, empty, before any message: a message wraps
        // inside it rather than widening the form and moving the chart.
        message->setWordWrap(true);
        message->setFixedWidth(ui::designer::kMessageWidth);
        message->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
        label->setBuddy(input);
        // Label and unit as tall as the box, their text level with its text.
        label->setMinimumHeight(input->sizeHint().height());
        unit->setMinimumHeight(input->sizeHint().height());
        // A message that wraps makes its row taller downwards: the row's own
        // box, and every box above it, stay where they were.
        grid.addWidget(label, row, 0, Qt::AlignTop);
        grid.addWidget(input, row, 1, Qt::AlignTop);
        grid.addWidget(unit, row, 2, Qt::AlignTop);
        grid.addWidget(message, row, 3, Qt::AlignTop);
        // A duplicate key replaces the earlier entry in both maps, though the earlier row's
        // widgets stay in the grid.
        widgets_[std::string(def.key)] = input;
        messages_[std::string(def.key)] = message;
        ++row;
    }
}

QWidget* InputForm::widget(const std::string& key) const
{
    const auto it = widgets_.find(key);
    // An unknown key gives nullptr; callers such as box() and text() rely on that.
    return it == widgets_.end() ? nullptr : it->second;
}

QLineEdit* InputForm::box(const std::string& key) const
{
    // qobject_cast gives nullptr for a combo box or an unknown key, so only Number inputs come
    // back.
    return qobject_cast<QLineEdit*>(widget(key));
}

QLabel* InputForm::messageLabel(const std::string& key) const
{
    const auto it = messages_.find(key);
    return it == messages_.end() ? nullptr : it->second;
}

QString InputForm::text(const std::string& key) const
{
    QWidget* w = widget(key);
    if (auto* box = qobject_cast<QLineEdit*>(w)) return box->text();
    // A combo gives its current item's data, which reads as empty text when nothing is chosen.
    if (auto* combo = qobject_cast<QComboBox*>(w)) return combo->currentData().toString();
    return {};
}

Fields InputForm::fields() const
{
    Fields out;
    // One field per entry, in the entries' order, whatever its value kind.
    for (const InputEntry& def : inputs_) out.emplace_back(def.key, text(std::string(def.key)).toStdString());
    return out;
}

void InputForm::set(const std::string& key, const QString& text)
{
    QWidget* w = widget(key);
    if (auto* box = qobject_cast<QLineEdit*>(w)) {
        box->setText(text);
    } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
        // A blank choice is no choice: nothing is shown chosen.
        int index = text.trimmed().isEmpty() ? -1 : combo->findData(text.trimmed());
        // Only the "nu" combo takes a figure outside its list: it is matched by number rather than
        // text, and an unmatched one is appended as a new item whose text and data are the trimmed
        // figure. A text that does not read as a number skips the search and is still appended.
        if (index < 0 && key == "nu") {
            // Any positive figure is a seating coefficient; the list holds the usual ones.
            const auto value = designer::readDecimal(text.toStdString());
            // The loop does not stop at a match, so the last item with an equal value wins.
            for (int i = 0; i < combo->count() && value; ++i)
                if (designer::readDecimal(combo->itemData(i).toString().toStdString()) == value) index = i;
            if (index < 0) {
                combo->addItem(text.trimmed(), text.trimmed());
                index = combo->count() - 1;
            }
        }
        // For any other combo an unknown value leaves the current choice as it was, while a blank
        // one clears it with index -1.
        if (index >= 0 || text.trimmed().isEmpty()) combo->setCurrentIndex(index);
    }
}

void InputForm::clearMessages()
{
    // Only the text is cleared; each message column keeps its fixed width, so the form does not
    // shift.
    for (auto& [key, label] : messages_) label->clear();
}

void InputForm::showMessage(const std::string& key, const QString& message)
{
    QLabel* label = messageLabel(key);
    // A message for a key the form lacks goes to the first entry's label, so it is still seen;
    // with no entries at all it is dropped.
    if (!label && !inputs_.empty()) label = messageLabel(std::string(inputs_.front().key));
    if (!label) return;
    label->setText(message);
}

std::vector<QLineEdit*> InputForm::boxes() const
{
    std::vector<QLineEdit*> out;
    for (const InputEntry& def : inputs_)
        if (QLineEdit* b = box(std::string(def.key))) out.push_back(b);
    return out;
}

std::vector<QWidget*> InputForm::controls() const
{
    std::vector<QWidget*> out;
    // One control per entry in entry order, combo boxes included, unlike boxes().
    for (const InputEntry& def : inputs_) out.push_back(widget(std::string(def.key)));
    return out;
}

}  // namespace kestrum::designer_ui
