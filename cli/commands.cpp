/*
 * Carries out springcalc's single-form commands and the helpers that batch shares. formNamed turns
 * a name or alias into a form table. list and describe print tab-separated lines about the forms.
 * run types NAME=TEXT assignments into in-memory boxes, applies the strict check, presses the
 * form's calculate handler and prints each recorded effect. typedText, isInput and passesStrict
 * hold the rules for what a box takes, and batch applies them to each row.
 */
#include "commands.h"

#include <cerrno>
#include <cstring>

#include "common/assignments.h"
#include "common/boxes.h"
#include "common/language.h"
#include "common/numbers.h"
#include "common/platform.h"
#include "registry.h"

namespace kestrum::cli {

void throwIoError(std::string_view doing, std::string_view what)
{
    // errno is read here, so this must be called straight after the failing C library call, before
    // anything else can change it.
    throw IoError{std::string(doing) + " " + std::string(what) + ": " +
                  ::kestrum::platform::reason(::kestrum::platform::failure(errno))};
}

const WindowTable& formNamed(std::string_view nameOrAlias)
{
    // A null result from findForm means no form has that name or alias.
    if (const WindowTable* form = findForm(nameOrAlias)) return *form;
    throw UsageError{"unknown form " + quoted(nameOrAlias) + " (springcalc list shows them)"};
}

bool isInput(const WindowTable& form, std::string_view name)
{
    for (const Field& f : form.inputs)
        if (f.name == name) return true;
    return false;
}

bool passesStrict(std::string_view text)
{
    return text.empty() || isWholeNumber(text);
}

void list(std::ostream& out)
{
    // Each line holds name, alias and caption, separated by tabs, with the caption in the language
    // spoken.
    for (const WindowTable* form : allForms())
        out << form->name << '\t' << form->alias << '\t' << tableText(*form, form->caption) << '\n';
}

// Captions, labels, units and material names in the language spoken; the
// keys, box names and a box's design contents as they are.
void describe(const WindowTable& form, std::ostream& out)
{
    out << "form\t" << form.name << '\t' << form.alias << '\t' << tableText(form, form.caption) << '\n';
    for (const Field& f : form.inputs) {
        // The input's last column is its control's design text, and it is empty when no control
        // has the field's name.
        const Control* c = findControl(form, f.name);
        out << "input\t" << f.name << '\t' << tableText(form, f.label) << '\t' << tableText(form, f.unit) << '\t'
            << (c ? c->text : "") << '\n';
    }
    // Forms without a material list print no material lines.
    if (form.materials) {
        for (const Material& m : form.materials->items) out << "material\t" << materialName(m.item) << '\n';
        out << "material-at-open\t" << materialName(form.materials->atOpen) << '\n';
    }
    for (const Field& f : form.readouts)
        out << "readout\t" << f.name << '\t' << tableText(form, f.label) << '\t' << tableText(form, f.unit) << '\n';
}

std::string_view typedText(const WindowTable& form, std::string_view name, std::string_view text)
{
    // The material mapping applies only when the form has a material list; otherwise Combo1's text
    // passes through like any other box.
    return name == "Combo1" && form.materials ? materialItem(*form.materials, text) : text;
}

int run(const WindowTable& form, const std::vector<std::string>& assignments, std::ostream& out, std::ostream& err,
        bool strict)
{
    MemoryBoxes boxes(form);
    Assignments typed;
    // Every assignment is checked and typed before the strict check, so an unknown name or a
    // missing '=' throws UsageError even when strict would also refuse a value.
    for (const std::string& a : assignments) {
        auto split = splitAssignment(a);
        if (!split) throw UsageError{malformedAssignment(a, "NAME=TEXT")};
        const auto& [name, text] = *split;
        if (!isSettable(form, name))
            throw UsageError{"unknown name " + quoted(name) + " for " + std::string(form.name) +
                             " (springcalc describe " + std::string(form.alias) + " lists them)"};
        boxes.type(name, typedText(form, name, text));
        typed.push_back(std::move(*split));
    }
    if (strict) {
        // Strict mode checks all the assignments before pressing, so a single bad number means
        // nothing is pressed at all.
        for (const auto& [name, text] : typed) {
            if (isInput(form, name) && !passesStrict(text)) {
                err << "springcalc: " << name << ' ' << quoted(text) << " is not a number; nothing pressed\n";
                return kRowsSkipped;
            }
        }
    }
    press(boxes, form.calculate);
    // Effects are printed in the order the press recorded them: box texts as name and text,
    // messages translated, faults as they are.
    for (const Effect& e : boxes.effects()) {
        switch (e.kind) {
            case Effect::Kind::Text:
                out << e.name << '\t' << e.text << '\n';
                break;
            case Effect::Kind::Message:
                out << "message\t" << translated(form.context, e.text) << '\n';
                break;
            case Effect::Kind::Fault:
                out << "fault\t" << e.text << '\n';
                break;
        }
    }
    return kOk;
}

}  // namespace kestrum::cli
