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
    // The same bytes as a copy of the last eight into a zeroed word, loaded
    // whole: a copy of a varying length to memory and a load of the word
    // back stalls the load.
    const char* p = name.data();
    const std::size_t n = name.size();
    std::uint64_t key = 0;
    if (n >= 8) {
        std::memcpy(&key, p + n - 8, 8);
    } else if (n >= 4) {
        std::uint32_t lo = 0, hi = 0;
        std::memcpy(&lo, p, 4);
        std::memcpy(&hi, p + n - 4, 4);
        key = lo | (static_cast<std::uint64_t>(hi) << ((n - 4) * 8));
    } else {
        for (std::size_t i = 0; i < n; ++i) key |= static_cast<std::uint64_t>(static_cast<unsigned char>(p[i])) << (8 * i);
    }
    return key ^ (static_cast<std::uint64_t>(n) << 58);
}

std::size_t slotOf(std::uint64_t key, int shift) { return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> shift); }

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
    if (names_.size() > 250) throw std::length_error(std::string(form_.name) + " has too many boxes");
    texts_ = design_;
    touched_.assign(names_.size(), 0);
    touchedList_.reserve(names_.size());

    // At most a quarter of the slots full keeps the probes short.
    int bits = 4;
    while ((std::size_t{1} << bits) < 4 * names_.size()) ++bits;
    slotShift_ = 64 - bits;
    slots_.assign(std::size_t{1} << bits, 0);
    for (std::size_t i = 0; i < names_.size(); ++i) {
        std::size_t s = slotOf(keys_[i], slotShift_);
        while (slots_[s] != 0) s = (s + 1) & (slots_.size() - 1);
        slots_[s] = static_cast<std::uint8_t>(i + 1);
    }
}

std::size_t MemorySheet::indexOf(std::string_view box) const
{
    const std::uint64_t h = nameKey(box);
    for (std::size_t s = slotOf(h, slotShift_); slots_[s] != 0; s = (s + 1) & (slots_.size() - 1)) {
        const std::size_t i = slots_[s] - 1u;
        // Of two names of one length up to eight bytes, the key is the whole name.
        if (keys_[i] == h && names_[i].size() == box.size() && (box.size() <= 8 || names_[i] == box)) return i;
    }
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
    touch(i);
    if (recordTexts_) effects_.push_back({Effect::Kind::Text, std::string(names_[i]), text});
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

void MemorySheet::type(std::string_view box, std::string_view text) { typeAt(indexOf(box), text); }

void MemorySheet::restore()
{
    for (std::size_t i : touchedList_) {
        texts_[i].assign(design_[i]);
        touched_[i] = 0;
    }
    touchedList_.clear();
    effects_.clear();
}

}  // namespace kestrum
