// Any texts in any calculator: the first byte picks the window, the rest is
// cut at NUL bytes into the texts of its input boxes and Combo1, in that
// order (a one-byte text below the list's length picks that item instead).
// The window is pressed, reset and pressed again; every press must keep the
// rules of press_invariants.h and give the same effects every time.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "common/boxes.h"
#include "press_invariants.h"
#include "registry.h"

using namespace kestrum;

namespace {

[[noreturn]] void fail(const WindowTable& form, const std::string& what)
{
    std::fprintf(stderr, "fuzz_press: %.*s: %s\n", static_cast<int>(form.name.size()), form.name.data(), what.c_str());
    std::abort();
}

struct Typed {
    std::string box;
    std::string text;
};

std::vector<Typed> decode(const WindowTable& form, std::string_view rest)
{
    std::vector<std::string_view> boxes;
    for (const Field& f : form.inputs) boxes.push_back(f.name);
    if (form.materials) boxes.push_back("Combo1");
    std::vector<Typed> typed;
    for (std::string_view box : boxes) {
        if (rest.empty()) break;
        const auto cut = rest.find('\0');
        std::string text(rest.substr(0, cut));
        rest = cut == std::string_view::npos ? std::string_view{} : rest.substr(cut + 1);
        if (box == "Combo1" && text.size() == 1 &&
            static_cast<unsigned char>(text[0]) < form.materials->items.size())
            text = form.materials->items[static_cast<unsigned char>(text[0])].item;
        typed.push_back({std::string(box), std::move(text)});
    }
    return typed;
}

void checkPress(const WindowTable& form, MemoryBoxes& boxes)
{
    if (const std::string broke = property::checkPress(form, boxes.effects()); !broke.empty()) fail(form, broke);
    // The boxes hold what was written last.
    std::map<std::string, std::string> last;
    for (const Effect& e : boxes.effects())
        if (e.kind == Effect::Kind::Text) last[e.name] = e.text;
    for (const auto& [box, text] : last)
        if (boxes.text(box) != text) fail(form, box + " does not hold the text written into it");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0) return 0;
    const auto forms = allForms();
    const WindowTable& form = *forms[data[0] % forms.size()];
    const std::vector<Typed> typed = decode(form, {reinterpret_cast<const char*>(data) + 1, size - 1});

    MemoryBoxes boxes(form);
    for (const Typed& t : typed) boxes.type(t.box, t.text);
    press(boxes, form.calculate);
    checkPress(form, boxes);
    const std::vector<Effect> first = boxes.effects();

    // The same texts on a fresh window do the same.
    MemoryBoxes again(form);
    for (const Typed& t : typed) again.type(t.box, t.text);
    press(again, form.calculate);
    if (first != again.effects()) fail(form, "the same texts pressed twice did different things");

    // Pressing again on what the first press left, then reset and press.
    boxes.clearEffects();
    press(boxes, form.calculate);
    checkPress(form, boxes);
    boxes.clearEffects();
    press(boxes, form.reset);
    boxes.clearEffects();
    press(boxes, form.calculate);
    checkPress(form, boxes);
    return 0;
}
