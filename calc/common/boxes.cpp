#include "boxes.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <stdexcept>

namespace kestrum {
namespace {

// Design names of one length differ near their ends ("Text1(0)", "Text1(1)"):
// their last eight bytes, compared as one word, tell most apart before a
// full compare; a name of up to sixteen bytes is its first and last eight.
std::uint64_t word(const char* p)
{
    std::uint64_t w;
    std::memcpy(&w, p, 8);
    return w;
}

bool sameName(std::string_view a, std::string_view b)
{
    if (a.size() != b.size()) return false;
    if (a.size() < 8) return a == b;
    const std::size_t tail = a.size() - 8;
    if (word(a.data() + tail) != word(b.data() + tail)) return false;
    if (a.size() <= 16) return word(a.data()) == word(b.data());
    return a == b;
}

}  // namespace

void press(Boxes& boxes, Handler handler)
{
    try {
        handler(boxes);
    } catch (const Fault& f) {
        boxes.fault(f.kind());
    }
}

MemoryBoxes::MemoryBoxes(const WindowTable& form) : form_(form)
{
    for (const Control& c : form.controls) {
        if (c.kind == ControlKind::TextBox || c.kind == ControlKind::ComboBox) {
            names_.push_back(c.name);
            design_.emplace_back(c.text);
        }
    }
    texts_ = design_;
}

std::size_t MemoryBoxes::indexOf(std::string_view box) const
{
    // A form has a few dozen boxes at most: their names are read in turn.
    for (std::size_t i = 0; i < names_.size(); ++i)
        if (sameName(names_[i], box)) return i;
    throw std::out_of_range(std::string(form_.name) + " has no box " + std::string(box));
}

bool MemoryBoxes::has(std::string_view box) const
{
    return std::find(names_.begin(), names_.end(), box) != names_.end();
}

std::string MemoryBoxes::text(std::string_view box) const
{
    return texts_[indexOf(box)];
}

bool MemoryBoxes::isEmpty(std::string_view box) const
{
    return texts_[indexOf(box)].empty();
}

void MemoryBoxes::setText(std::string_view box, std::string text)
{
    const auto i = indexOf(box);
    if (recordTexts_) effects_.push_back({Effect::Kind::Text, std::string(names_[i]), text});
    texts_[i] = std::move(text);
}

void MemoryBoxes::message(std::string_view text)
{
    effects_.push_back({Effect::Kind::Message, {}, std::string(text)});
}

void MemoryBoxes::fault(FaultKind kind)
{
    effects_.push_back({Effect::Kind::Fault, {}, std::string(faultName(kind))});
}

void MemoryBoxes::type(std::string_view box, std::string_view text)
{
    typeAt(indexOf(box), text);
}

void MemoryBoxes::restore()
{
    // Assigned in place: a box's text keeps its buffer from row to row.
    for (std::size_t i = 0; i < texts_.size(); ++i) texts_[i].assign(design_[i]);
    effects_.clear();
}

}  // namespace kestrum
