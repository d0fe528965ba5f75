#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fault.h"
#include "form.h"

namespace kestrum {

// All that a handler sees of its window: the texts of its boxes (and of
// Combo1), and the message box. The window, the command line and the tests
// each provide one.
class Sheet {
public:
    virtual ~Sheet() = default;
    // The box's text. The view stays valid until that box is written or read
    // again through this sheet; take a copy to keep it longer.
    virtual std::string_view text(std::string_view box) const = 0;
    virtual void setText(std::string_view box, std::string text) = 0;
    virtual void message(std::string_view text) = 0;
    // The press ended at a fault; the user is told.
    virtual void fault(FaultKind kind) = 0;

    bool isEmpty(std::string_view box) const { return text(box).empty(); }
};

// Runs one handler to its end. This is the one place a fault is caught.
void press(Sheet& sheet, Handler handler);

// One thing a press did, in the order it did it.
struct Effect {
    enum class Kind { Text, Message, Fault };
    Kind kind;
    std::string name;  // the box, for Kind::Text
    std::string text;  // the box's new text, the message, or the fault's name

    bool operator==(const Effect&) const = default;
};

// A sheet without a window: the form's boxes in memory, starting from their
// design contents. A name the form does not have throws std::out_of_range,
// so a misspelt box fails loudly instead of writing nowhere.
class MemorySheet : public Sheet {
public:
    explicit MemorySheet(const FormSpec& form);

    std::string_view text(std::string_view box) const override;
    void setText(std::string_view box, std::string text) override;
    void message(std::string_view text) override;
    void fault(FaultKind kind) override;

    // Sets a box without recording an effect, as a user's typing does.
    void type(std::string_view box, std::string_view text);
    bool has(std::string_view box) const;

    // The same by position, for callers that look a name up once and then
    // touch the box for every row.
    std::size_t indexOf(std::string_view box) const;
    void typeAt(std::size_t index, std::string_view text)
    {
        touch(index);
        texts_[index].assign(text);
    }
    const std::string& textAt(std::size_t index) const { return texts_[index]; }
    // Back to the design contents, with no effects recorded.
    void restore();

    // A caller that reads the boxes' texts itself (the batch) has no use for
    // a record of each text a press set; messages and faults are still kept.
    void recordTexts(bool on) { recordTexts_ = on; }

    const std::vector<Effect>& effects() const { return effects_; }
    void clearEffects() { effects_.clear(); }
    const FormSpec& form() const { return form_; }

private:
    void touch(std::size_t index)
    {
        if (!touched_[index]) {
            touched_[index] = 1;
            touchedList_.push_back(index);
        }
    }

    const FormSpec& form_;
    std::vector<std::string_view> names_;
    std::vector<std::uint64_t> keys_;  // of names_, so a lookup compares one word
    // Open addressing over keys_: a slot holds a box's position plus one, or 0.
    std::vector<std::uint8_t> slots_;
    int slotShift_ = 0;
    std::vector<std::string> design_;
    std::vector<std::string> texts_;
    // The boxes written since the last restore, so a restore copies only those.
    std::vector<std::uint8_t> touched_;
    std::vector<std::size_t> touchedList_;
    std::vector<Effect> effects_;
    bool recordTexts_ = true;
};

}  // namespace kestrum
