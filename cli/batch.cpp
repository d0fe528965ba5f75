// springcalc batch: one press per CSV row, streamed from its input to standard
// output with memory that does not grow with the number of rows.

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "commands.h"
#include "common/boxes.h"
#include "common/language.h"
#include "csv.h"

namespace kestrum::cli {
namespace {

// header() checks the columns once and turns each into a box index. After that, row() only checks
// fields, types them into one reused set of boxes, presses, and writes a line, so its memory does
// not depend on the number of rows.
class Batch : public CsvRecords {
public:
    Batch(const WindowTable& form, std::FILE* out, std::FILE* err, const BatchOptions& options)
        : CsvRecords(out, err, options.inputName), form_(form), options_(options), boxes_(form)
    {
        // The row is written from the boxes themselves.
        boxes_.recordTexts(false);
    }

private:
    void header() override
    {
        // recordStart_ is the line where the header record began, so a refusal points at that
        // line.
        const std::string where = "line " + std::to_string(recordStart_) + ": ";
        // The header is refused by setting usage_, and CsvRecords turns that into a UsageError, so
        // a bad header ends the whole batch instead of skipping it.
        if (count_ > kMaxHeaderColumns) {
            usage_ = where + "header has " + std::to_string(count_) + " columns, more than " + std::string(form_.name) +
                     " has boxes";
            return;
        }
        for (std::size_t i = 0; i < count_; ++i) {
            const std::string_view name = fields_[i];
            // The UTF-8 check is repeated here only when the reader has not already vouched for
            // the fields.
            if (!fieldsValid_ && !validUtf8(name)) {
                usage_ = where + "header " + std::string(kNotUtf8);
                return;
            }
            if (!isSettable(form_, name)) {
                usage_ = where + "unknown column " + quoted(name) + " for " + std::string(form_.name);
                return;
            }
            // A quadratic search is bounded here, since the check above allows at most 64 columns.
            for (std::size_t j = 0; j < i; ++j)
                if (fields_[j] == name) {
                    usage_ = where + "column " + quoted(name) + " appears twice";
                    return;
                }
        }
        // The names are copied because fields_ only views the current record, which the next
        // record replaces.
        columns_.assign(fields_.begin(), fields_.begin() + static_cast<std::ptrdiff_t>(count_));
        for (const std::string& c : columns_) {
            if (c == "Combo1") materialColumn_ = columnBoxes_.size();
            columnBoxes_.push_back(boxes_.indexOf(c));
            // The strict check is worked out per column here so that row() need not search the
            // form's inputs for every field.
            strictColumns_.push_back(options_.strict && isInput(form_, c));
        }
        for (const Field& f : form_.readouts) readoutBoxes_.push_back(boxes_.indexOf(f.name));
        haveHeader_ = true;

        // Each output line starts with the input columns, then the readouts, then message and
        // fault.
        for (const std::string& c : columns_) {
            appendField(out_, c);
            out_.put(',');
        }
        for (const Field& f : form_.readouts) {
            std::string name(f.name);
            for (const std::string& c : columns_)
                if (c == f.name) name += " after";
            appendField(out_, name);
            out_.put(',');
        }
        out_.put("message,fault\n");
    }

    void row() override
    {
        // This check comes before any indexing, because count_ can exceed the fields actually
        // kept.
        if (count_ != columns_.size()) {
            skip("expected " + std::to_string(columns_.size()) + " fields, found " + std::to_string(count_));
            return;
        }
        // The loop runs only when there is something to check: fields not known to be UTF-8, or
        // strict mode.
        for (std::size_t i = 0; i < count_ && (!fieldsValid_ || options_.strict); ++i) {
            if (!fieldsValid_ && !validUtf8(fields_[i])) {
                skip("field " + std::to_string(i + 1) + " " + std::string(kNotUtf8));
                return;
            }
            if (strictColumns_[i] && !passesStrict(fields_[i])) {
                skip("field " + std::to_string(i + 1) + " (" + columns_[i] + ") " + quoted(fields_[i]) +
                     " is not a number");
                return;
            }
        }
        boxes_.restore();
        for (std::size_t i = 0; i < count_; ++i)
            boxes_.typeAt(columnBoxes_[i], i == materialColumn_ ? typedText(form_, "Combo1", fields_[i]) : fields_[i]);
        press(boxes_, form_.calculate);

        // When the record's line can be written as it stands, it is copied whole; otherwise each
        // field is written again, quoted where it needs to be.
        if (!echo_.empty()) {
            out_.put(echo_);
            out_.put(',');
        } else {
            for (std::size_t i = 0; i < count_; ++i) {
                appendField(out_, fields_[i]);
                out_.put(',');
            }
        }
        for (std::size_t box : readoutBoxes_) {
            appendField(out_, boxes_.textAt(box));
            out_.put(',');
        }
        std::string messages;
        std::string_view fault;
        // The messages of a press are joined with " | " into one field, and if there are several
        // faults only the last one's text is written.
        for (const Effect& e : boxes_.effects()) {
            if (e.kind == Effect::Kind::Message) {
                if (!messages.empty()) messages += " | ";
                messages += translated(form_.context, e.text);
            } else if (e.kind == Effect::Kind::Fault) {
                fault = e.text;
            }
        }
        appendField(out_, messages);
        out_.put(',');
        out_.put(fault);
        out_.put('\n');
    }

    const WindowTable& form_;
    const BatchOptions& options_;
    MemoryBoxes boxes_;
    std::vector<std::size_t> columnBoxes_;
    std::vector<char> strictColumns_;
    std::vector<std::size_t> readoutBoxes_;
    std::size_t materialColumn_ = static_cast<std::size_t>(-1);  // Combo1's, if it has one
};

}  // namespace

int batch(const WindowTable& form, std::FILE* in, std::FILE* out, std::FILE* err, const BatchOptions& options)
{
    Batch b(form, out, err, options);
    // feed's status, kOk or kRowsSkipped, becomes the exit status; UsageError and IoError pass
    // through to the caller.
    return b.feed(in);
}

}  // namespace kestrum::cli
