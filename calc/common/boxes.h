#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "fault.h"
#include "form.h"

namespace kestrum {

// All that a handler sees of its window: the texts of its boxes (and of
// Combo1), and the message box. The window, the command line and the tests
// each provide one.
class Boxes {
public:
    virtual ~Boxes() = default;
    // The box's text, the handler's own to keep.
    virtual std::string text(std::string_view box) const = 0;
    virtual void setText(std::string_view box, std::string text) = 0;
    virtual void message(std::string_view text) = 0;
    // The press ended at a fault; the user is told.
    virtual void fault(FaultKind kind) = 0;

    // The same as text(box).empty(), without the copy where the boxes can.
    virtual bool isEmpty(std::string_view box) const { return text(box).empty(); }
};

// Runs one handler to its end. This is the one place a fault is caught.
void press(Boxes& boxes, Handler handler);

// One thing a press did, in the order it did it.
struct Effect {
    enum class Kind { Text, Message, Fault };
    Kind kind;
    std::string name;  // the box, for Kind::Text
    std::string text;  // the box's new text, the message, or the fault's name

    bool operator==(const Effect&) const = default;
};

// Boxes without a window: the form's boxes in memory, starting from their
// design contents. A name the form does not have throws std::out_of_range,
// so a misspelt box fails loudly instead of writing nowhere.
class MemoryBoxes : public Boxes {
public:
    explicit MemoryBoxes(const WindowTable& form);

    std::string text(std::string_view box) const override;
    bool isEmpty(std::string_view box) const override;
    void setText(std::string_view box, std::string text) override;
    void message(std::string_view text) override;
    void fault(FaultKind kind) override;

    // Sets a box without recording an effect, as a user's typing does.
    void type(std::string_view box, std::string_view text);
    bool has(std::string_view box) const;

    // The same by position, for callers that look a name up once and then
    // touch the box for every row.
    std::size_t indexOf(std::string_view box) const;
    void typeAt(std::size_t index, std::string_view text) { texts_[index].assign(text); }
    const std::string& textAt(std::size_t index) const { return texts_[index]; }
    // Back to the design contents, with no effects recorded.
    void restore();

    // A caller that reads the boxes' texts itself (the batch) has no use for
    // a record of each text a press set; messages and faults are still kept.
    void recordTexts(bool on) { recordTexts_ = on; }

    const std::vector<Effect>& effects() const { return effects_; }
    void clearEffects() { effects_.clear(); }
    const WindowTable& form() const { return form_; }

private:
    const WindowTable& form_;
    std::vector<std::string_view> names_;
    std::vector<std::string> design_;
    std::vector<std::string> texts_;
    std::vector<Effect> effects_;
    bool recordTexts_ = true;
};

}  // namespace kestrum
