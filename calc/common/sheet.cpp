#include "sheet.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <stdexcept>

namespace kestrum {
namespace {

// Design names differ near their ends ("Text1(0)", "Text1(1)"): the last
// eight bytes and the length tell them apart, and an equal key is confirmed
// by a full compare.
std::uint64_t nameKey(std::string_view name)
{
    std::uint64_t key = 0;
    const std::size_t n = std::min<std::size_t>(name.size(), 8);
    std::memcpy(&key, name.data() + name.size() - n, n);
    return key ^ (static_cast<std::uint64_t>(name.size()) << 58);
}

}  // namespace

void press(Sheet& sheet, Handler handler)
{
    try {
        handler(sheet);
    } catch (const Fault& f) {
        sheet.fault(f.kind());
    }
}

MemorySheet::MemorySheet(const FormSpec& form) : form_(form)
{
    for (const Control& c : form.controls) {
        if (c.kind == ControlKind::TextBox || c.kind == ControlKind::ComboBox) {
            names_.push_back(c.name);
            keys_.push_back(nameKey(c.name));
            design_.emplace_back(c.text);
        }
    }
    texts_ = design_;
}

std::size_t MemorySheet::indexOf(std::string_view box) const
{
    const std::uint64_t h = nameKey(box);
    for (std::size_t i = 0; i < names_.size(); ++i)
        // Of two names of one length up to eight bytes, the key is the whole name.
        if (keys_[i] == h && names_[i].size() == box.size() && (box.size() <= 8 || names_[i] == box)) return i;
    throw std::out_of_range(std::string(form_.name) + " has no box " + std::string(box));
}

bool MemorySheet::has(std::string_view box) const
{
    for (auto n : names_)
        if (n == box) return true;
    return false;
}

std::string_view MemorySheet::text(std::string_view box) const { return texts_[indexOf(box)]; }

void MemorySheet::setText(std::string_view box, std::string text)
{
    const auto i = indexOf(box);
    effects_.push_back({Effect::Kind::Text, std::string(names_[i]), text});
    texts_[i] = std::move(text);
}

void MemorySheet::message(std::string_view text)
{
    effects_.push_back({Effect::Kind::Message, {}, std::string(text)});
}

void MemorySheet::fault(FaultKind kind)
{
    effects_.push_back({Effect::Kind::Fault, {}, std::string(faultName(kind))});
}

void MemorySheet::type(std::string_view box, std::string_view text) { texts_[indexOf(box)].assign(text); }

void MemorySheet::restore()
{
    for (std::size_t i = 0; i < texts_.size(); ++i) texts_[i] = design_[i];
    effects_.clear();
}

}  // namespace kestrum
