// Random texts in every calculator, thousands of cases each: every press
// ends as a press may end, every text it writes has the shape of a shown
// number, and springcalc run and batch give the same as the in-memory boxes.

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "common/boxes.h"
#include "press_invariants.h"
#include "random_texts.h"
#include "registry.h"
#include "springcalc_runner.h"

namespace kestrum {
namespace {

using property::RandomTexts;
using Typed = std::vector<std::pair<std::string, std::string>>;

// Counts of cases per calculator. The run test starts springcalc once per case, so it takes far
// fewer cases than the in-memory test; the batch test sends all its rows in a single springcalc
// call.
constexpr int kCasesPerForm = 3000;
constexpr int kRunCasesPerForm = 50;
constexpr int kBatchRowsPerForm = 400;

// Hashes the form name in the FNV-1a way, with the salt folded into the starting value. Each test
// passes its own salt (1 to 4), so one form gets different texts in each test, yet the same texts
// on every run.
std::uint32_t seedFor(const WindowTable& form, std::uint32_t salt)
{
    std::uint32_t h = 2166136261u ^ salt;
    for (char c : form.name) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
    return h;
}

// The case as a reader of a failure wants to see it.
std::string show(const Typed& typed)
{
    // Writes one line per box. Newlines, tabs and carriage returns are shown as escapes, so a
    // typed text cannot break the layout of a failure message.
    std::string out;
    for (const auto& [box, text] : typed) {
        out += "  " + box + " = \"";
        for (char c : text) {
            if (c == '\n') out += "\\n";
            else if (c == '\t') out += "\\t";
            else if (c == '\r') out += "\\r";
            else out += c;
        }
        out += "\"\n";
    }
    return out;
}

void typeAll(MemoryBoxes& boxes, const Typed& typed)
{
    for (const auto& [box, text] : typed) boxes.type(box, text);
}

}  // namespace

// Names the calculator in test names and failures, not its address.
void PrintTo(const WindowTable* form, std::ostream* os)
{
    *os << form->name;
}

namespace {

// Names each instance after its form, so a failure reads as, say,
// Forms/EveryCalculator.EveryPressKeepsTheRules/Form12.
std::string formName(const ::testing::TestParamInfo<const WindowTable*>& info)
{
    return std::string(info.param->name);
}

class EveryCalculator : public ::testing::TestWithParam<const WindowTable*> {};

INSTANTIATE_TEST_SUITE_P(Forms, EveryCalculator, ::testing::ValuesIn(allForms().begin(), allForms().end()), formName);

TEST_P(EveryCalculator, EveryPressKeepsTheRules)
{
    const WindowTable& form = *GetParam();
    RandomTexts texts(seedFor(form, 1));
    // What each box has shown: the decimals of pattern texts, and whether it
    // ever showed a text no pattern writes (then it is a plain-text box).
    std::map<std::string, std::set<int>> decimals;
    std::map<std::string, std::vector<std::string>> shown;
    int wrote = 0, messaged = 0, faulted = 0;  // cases that ended each way

    for (int i = 0; i < kCasesPerForm; ++i) {
        const Typed typed = texts.typed(form);
        // Each case starts from freshly opened boxes, so no earlier case can affect this one.
        MemoryBoxes boxes(form);
        typeAll(boxes, typed);
        press(boxes, form.calculate);
        const std::string broke = property::checkPress(form, boxes.effects());
        ASSERT_EQ(broke, "") << "case " << i << ":\n" << show(typed);

        // The same texts pressed again in fresh boxes must give equal effects, item by item. A
        // press that depended on hidden state or on chance would differ here.
        MemoryBoxes again(form);
        typeAll(again, typed);
        press(again, form.calculate);
        ASSERT_TRUE(boxes.effects() == again.effects()) << "not the same twice:\n" << show(typed);

        bool anyText = false, anyMessage = false, anyFault = false;
        for (const Effect& e : boxes.effects()) {
            if (e.kind == Effect::Kind::Text) {
                anyText = true;
                int d = 0;
                // Only pattern texts add to the decimals set, while every written text goes into
                // shown. The later check needs both: the decimals to compare within pattern boxes,
                // the full list to test plain boxes.
                if (property::isPatternText(e.text, &d)) decimals[e.name].insert(d);
                shown[e.name].push_back(e.text);
            }
            anyMessage = anyMessage || e.kind == Effect::Kind::Message;
            anyFault = anyFault || e.kind == Effect::Kind::Fault;
        }
        wrote += anyText;
        messaged += anyMessage;
        faulted += anyFault;
    }
    // The cases reach every ending, or the rules above were hardly tried.
    EXPECT_GT(wrote, kCasesPerForm / 10);
    EXPECT_GT(messaged, 0);
    EXPECT_GT(faulted, 0);

    // A box keeps one way of writing its value, whatever the value.
    for (const auto& [box, seen] : shown) {
        // A box is plain if any of its texts fails the pattern, and then every text it showed must
        // be a plain single-precision text. Otherwise all its texts are pattern texts and must
        // share one count of decimals: "1.25" and "3.500" in one box fail with decimals {2, 3}.
        bool plain = false;
        for (const std::string& t : seen) plain = plain || !property::isPatternText(t);
        if (plain) {
            for (const std::string& t : seen) EXPECT_TRUE(property::isPlainSingleText(t)) << box << " shows " << t;
        } else {
            EXPECT_EQ(decimals[box].size(), 1u) << box << " shows its pattern with different decimals";
        }
    }
}

// What a person does at a window: type into a box, press the default button,
// press reset, in any order, without opening the window afresh.
TEST_P(EveryCalculator, AnySequenceOfPressesKeepsTheRules)
{
    const WindowTable& form = *GetParam();
    RandomTexts texts(seedFor(form, 2));
    // Read-outs are typed into too, as a person may do. Combo1 is included only for forms that
    // have a material list.
    std::vector<std::string> names;
    for (const Field& f : form.inputs) names.emplace_back(f.name);
    for (const Field& f : form.readouts) names.emplace_back(f.name);
    if (form.materials) names.emplace_back("Combo1");

    for (int sequence = 0; sequence < 20; ++sequence) {
        MemoryBoxes boxes(form);
        std::string steps;
        for (int step = 0; step < 100; ++step) {
            // Effects are cleared before each step, so the checks below see only what this step
            // did.
            boxes.clearEffects();
            // Of the four equally likely picks, 0 and 1 type into a box, 2 presses calculate and 3
            // presses reset. Typing is thus half of all steps.
            const std::size_t what = texts.pick(4);
            if (what < 2) {
                const std::string& box = names[texts.pick(names.size())];
                const std::string text = box == "Combo1" ? texts.material(*form.materials) : texts.box();
                boxes.type(box, text);
                steps += "type " + box + " = " + text + "\n";
            } else if (what == 2) {
                press(boxes, form.calculate);
                steps += "press\n";
                ASSERT_EQ(property::checkPress(form, boxes.effects()), "") << steps;
            } else {
                press(boxes, form.reset);
                steps += "reset\n";
                // Reset empties boxes, or puts their design "0" back; nothing else.
                for (const Effect& e : boxes.effects()) {
                    ASSERT_EQ(e.kind, Effect::Kind::Text) << steps;
                    const Control* c = findControl(form, e.name);
                    ASSERT_NE(c, nullptr) << e.name;
                    // c->text is the control's text as designed. Reset may only empty a box or put
                    // that text back.
                    ASSERT_TRUE(e.text.empty() || e.text == c->text) << e.name << " reset to " << e.text;
                }
            }
        }
    }
}

// ---- the same cases through the real springcalc ----

using testing::Outcome;
using testing::springcalc;

// Wraps the text in single quotes for a POSIX shell. A quote inside is written as '\'' (close,
// escaped quote, reopen), so a'b becomes 'a'\''b'.
std::string shellQuoted(const std::string& s)
{
    std::string out = "'";
    for (char c : s) {
        if (c == '\'') out += "'\\''";
        else out += c;
    }
    return out + "'";
}

TEST_P(EveryCalculator, SpringcalcRunDoesWhatTheSheetDoes)
{
    const WindowTable& form = *GetParam();
    RandomTexts texts(seedFor(form, 3));
    for (int i = 0; i < kRunCasesPerForm; ++i) {
        const Typed typed = texts.typed(form);
        MemoryBoxes boxes(form);
        typeAll(boxes, typed);
        press(boxes, form.calculate);

        // The expected output has one tab-separated line per effect, in order: the box name and
        // its text, or "message" or "fault" and the text.
        std::string expected;
        for (const Effect& e : boxes.effects()) {
            switch (e.kind) {
            case Effect::Kind::Text: expected += e.name + "\t" + e.text + "\n"; break;
            case Effect::Kind::Message: expected += "message\t" + e.text + "\n"; break;
            case Effect::Kind::Fault: expected += "fault\t" + e.text + "\n"; break;
            }
        }
        std::string args = "run " + std::string(form.name);
        for (const auto& [box, text] : typed) args += " " + shellQuoted(box + "=" + text);
        const Outcome o = springcalc(args);
        // springcalc must exit with status 0 and write nothing to stderr, even when the press ends
        // in a message or a fault.
        EXPECT_EQ(o.out, expected) << show(typed);
        EXPECT_EQ(o.status, 0) << show(typed);
        EXPECT_EQ(o.err, "") << show(typed);
    }
}

// Quotes a field only when it holds a comma, quote, CR or LF, and doubles each quote inside. So
// 1,5 becomes "1,5" and a"b becomes "a""b".
std::string csvField(const std::string& s)
{
    if (s.find_first_of(",\"\r\n") == std::string::npos) return s;
    std::string out = "\"";
    for (char c : s) {
        if (c == '"') out += '"';
        out += c;
    }
    return out + "\"";
}

// RFC 4180 records, as a reader of springcalc's output sees them.
std::vector<std::vector<std::string>> parseCsv(const std::string& text)
{
    // A record ends only at '\n'. Text after the last newline never becomes a record, so the
    // record count below depends on springcalc ending every record with a newline.
    std::vector<std::vector<std::string>> records;
    std::vector<std::string> record;
    std::string field;
    bool quoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            // Inside quotes, a doubled quote yields one quote and a single quote ends the quoted
            // part.
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') field += text[++i];
            else if (c == '"') quoted = false;
            else field += c;
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            record.push_back(std::move(field));
            field.clear();
        } else if (c == '\n') {
            record.push_back(std::move(field));
            field.clear();
            records.push_back(std::move(record));
            record.clear();
        } else {
            field += c;
        }
    }
    return records;
}

TEST_P(EveryCalculator, SpringcalcBatchDoesWhatTheSheetDoes)
{
    const WindowTable& form = *GetParam();
    RandomTexts texts(seedFor(form, 4));
    std::vector<Typed> rows;
    for (int i = 0; i < kBatchRowsPerForm; ++i) rows.push_back(texts.typed(form));

    std::string input;
    // The header takes its box names from the first row. Every row from typed() has the same boxes
    // in the same order: the inputs, then Combo1.
    for (std::size_t c = 0; c < rows[0].size(); ++c) input += (c ? "," : "") + rows[0][c].first;
    input += "\r\n";
    for (const Typed& row : rows) {
        for (std::size_t c = 0; c < row.size(); ++c) input += (c ? "," : "") + csvField(row[c].second);
        input += "\r\n";
    }
    const Outcome o = springcalc("batch " + std::string(form.name), input);
    ASSERT_EQ(o.status, 0) << o.err;
    ASSERT_EQ(o.err, "");
    const auto records = parseCsv(o.out);
    // One header record, then one record per input row.
    ASSERT_EQ(records.size(), rows.size() + 1);

    for (std::size_t r = 0; r < rows.size(); ++r) {
        const Typed& row = rows[r];
        MemoryBoxes boxes(form);
        typeAll(boxes, row);
        press(boxes, form.calculate);

        // The expected record holds the typed texts in order, then each read-out's final text.
        // After them come all messages joined by " | " and the last fault text, each empty when
        // there is none.
        std::vector<std::string> expected;
        for (const auto& typed : row) expected.push_back(typed.second);
        for (const Field& f : form.readouts) expected.emplace_back(boxes.text(f.name));
        std::string messages, fault;
        for (const Effect& e : boxes.effects()) {
            if (e.kind == Effect::Kind::Message) messages += (messages.empty() ? "" : " | ") + e.text;
            if (e.kind == Effect::Kind::Fault) fault = e.text;
        }
        expected.push_back(messages);
        expected.push_back(fault);
        EXPECT_EQ(records[r + 1], expected) << "row " << r + 1 << ":\n" << show(row);
    }
}

}  // namespace
}  // namespace kestrum
