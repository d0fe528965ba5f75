// springcalc batch: one press per CSV row, streamed from standard input to
// standard output with memory that does not grow with the number of rows.

#include <csv.h>

#include <cstdlib>
#include <algorithm>
#include <cstring>
#include <deque>
#include <iterator>
#include <string>
#include <vector>

#include "commands.h"
#include "common/sheet.h"

namespace kestrum::cli {
namespace {

bool validUtf8(std::string_view s)
{
    std::size_t i = 0;
    while (i < s.size()) {
        // Most text is ASCII: pass eight bytes at a time while it is.
        if (std::uint64_t word; i + 8 <= s.size()) {
            std::memcpy(&word, s.data() + i, 8);
            if (!(word & 0x8080808080808080ull)) {
                i += 8;
                continue;
            }
        }
        const auto c = static_cast<unsigned char>(s[i]);
        int extra = 0;
        std::uint32_t cp = 0;
        if (c < 0x80) {
            ++i;
            continue;
        } else if ((c & 0xE0) == 0xC0) {
            extra = 1;
            cp = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            extra = 2;
            cp = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            extra = 3;
            cp = c & 0x07;
        } else {
            return false;
        }
        if (i + static_cast<std::size_t>(extra) >= s.size()) return false;
        for (int k = 1; k <= extra; ++k) {
            const auto cc = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
            if ((cc & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (cc & 0x3F);
        }
        // Overlong forms, surrogates and values beyond Unicode are not UTF-8.
        static constexpr std::uint32_t kMin[] = {0, 0x80, 0x800, 0x10000};
        if (cp < kMin[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
        i += static_cast<std::size_t>(extra) + 1;
    }
    return true;
}

void appendField(std::string& out, std::string_view field)
{
    bool plain = true;
    for (char c : field) {
        if (c == ',' || c == '"' || c == '\r' || c == '\n') {
            plain = false;
            break;
        }
    }
    if (plain) {
        out += field;
        return;
    }
    out += '"';
    for (char c : field) {
        if (c == '"') out += '"';
        out += c;
    }
    out += '"';
}

int noSpace(unsigned char) { return 0; }

class Batch {
public:
    Batch(const FormSpec& form, std::FILE* out, std::FILE* err) : form_(form), sheet_(form), out_(out), err_(err)
    {
        init();
    }
    ~Batch()
    {
        flush();
        csv_free(&parser_);
    }

    int feed(std::FILE* in)
    {
        char* line = nullptr;
        std::size_t capacity = 0;
        bool atEnd = false;
        while (usage_.empty()) {
            if (!replay_.empty()) {
                const std::string text = std::move(replay_.front());
                replay_.pop_front();
                feedLine(text);
                continue;
            }
            const ssize_t length = atEnd ? -1 : getline(&line, &capacity, in);
            if (length > 0) {
                feedLine({line, static_cast<std::size_t>(length)});
                continue;
            }
            atEnd = true;
            // A record still open at the end is malformed, and the lines it
            // took after its first are read again.
            if (csv_fini(&parser_, onField, onRecord, this) == 0) break;
            parseFailed();
            if (replay_.empty()) break;
        }
        std::free(line);
        if (usage_.empty() && !haveHeader_) usage_ = "no header line on standard input";
        flush();
        if (!usage_.empty()) throw UsageError{usage_};
        return status_;
    }

private:
    void init()
    {
        csv_init(&parser_, CSV_STRICT | CSV_STRICT_FINI);
        // The parser grows its field buffer by a fixed step; feedLine widens
        // the step with the record, so a 10 MB field costs a few copies, not
        // eighty thousand.
        csv_set_blk_size(&parser_, kParserStep);
        // Blanks are part of a box's text: keep them.
        csv_set_space_func(&parser_, noSpace);
    }

    // Nothing of a record is pending in the parser.
    bool atLineStart() const { return atRecordStart_ || recordStart_ == lineNo_; }

    void feedLine(std::string_view text)
    {
        ++lineNo_;
        if (atRecordStart_ && text != "\n" && text != "\r\n") {
            recordStart_ = lineNo_;
            atRecordStart_ = false;
        }
        if (atLineStart() && text.find('"') == std::string_view::npos) {
            splitPlainLine(text);
            return;
        }
        // The lines of a record the parser holds open are kept until it
        // closes: a quote left open takes every line after it into one field,
        // and those lines are rows again once the record turns out malformed.
        if (atLineStart()) {
            pending_.clear();
            pendingBytes_ = 0;
            pendingLine_ = lineNo_;
        }
        pending_.emplace_back(text);
        pendingBytes_ += text.size();
        csv_set_blk_size(&parser_, std::max(kParserStep, pendingBytes_));
        const auto used = csv_parse(&parser_, text.data(), text.size(), onField, onRecord, this);
        if (used != text.size()) parseFailed();
        else if (atRecordStart_) {
            pending_.clear();
            pendingBytes_ = 0;
        }
    }

    // A line without a quote is a whole record of plain fields separated by
    // commas: split it directly, the parser would do the same byte by byte.
    void splitPlainLine(std::string_view text)
    {
        while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.remove_suffix(1);
        if (text.empty()) return;  // a blank line is no record
        // One check for the whole line spares one per field.
        fieldsValid_ = validUtf8(text);
        for (;;) {
            const auto comma = text.find(',');
            onField(const_cast<char*>(text.data()), std::min(comma, text.size()), this);
            if (comma == std::string_view::npos) break;
            text.remove_prefix(comma + 1);
        }
        onRecord('\n', this);
        fieldsValid_ = false;
    }

    static void onField(void* s, std::size_t len, void* self)
    {
        auto& b = *static_cast<Batch*>(self);
        // Keep what a row can use; count the rest so the row can be refused.
        const std::size_t keep = b.haveHeader_ ? b.columns_.size() : kMaxHeaderColumns;
        if (b.count_ < keep) {
            if (b.fields_.size() <= b.count_) b.fields_.emplace_back();
            b.fields_[b.count_].assign(static_cast<const char*>(s), len);
        }
        ++b.count_;
    }

    static void onRecord(int, void* self)
    {
        auto& b = *static_cast<Batch*>(self);
        if (b.haveHeader_) b.row();
        else b.header();
        b.count_ = 0;
        b.atRecordStart_ = true;
        // A record may end inside a line (at a lone CR) and the next begin there.
        if (!b.pending_.empty()) {
            b.pending_.erase(b.pending_.begin(), b.pending_.end() - 1);
            b.pendingBytes_ = b.pending_.back().size();
            b.pendingLine_ = b.lineNo_;
        }
    }

    void skip(const std::string& why)
    {
        std::fprintf(err_, "springcalc: line %ld: %s; row skipped\n", recordStart_, why.c_str());
        status_ = kRowsSkipped;
    }

    void parseFailed()
    {
        if (!haveHeader_) {
            usage_ = "line " + std::to_string(recordStart_) + ": malformed quoting in the header";
            return;
        }
        skip("malformed quoting");
        // Start afresh after the record's first line: the lines it took after
        // that are read again.
        csv_free(&parser_);
        init();
        count_ = 0;
        atRecordStart_ = true;
        if (pending_.size() > 1) {
            replay_.insert(replay_.begin(), std::make_move_iterator(pending_.begin() + 1),
                           std::make_move_iterator(pending_.end()));
            lineNo_ = pendingLine_;
        }
        pending_.clear();
        pendingBytes_ = 0;
    }

    void header()
    {
        const std::string where = "line " + std::to_string(recordStart_) + ": ";
        if (count_ > kMaxHeaderColumns) {
            usage_ = where + "header has " + std::to_string(count_) + " columns, more than " +
                     std::string(form_.name) + " has boxes";
            return;
        }
        for (std::size_t i = 0; i < count_; ++i) {
            const std::string& name = fields_[i];
            if (!validUtf8(name)) {
                usage_ = where + "header is not valid UTF-8";
                return;
            }
            if (!isSettable(form_, name)) {
                usage_ = where + "unknown column " + quoted(name) + " for " + std::string(form_.name);
                return;
            }
            for (std::size_t j = 0; j < i; ++j)
                if (fields_[j] == name) {
                    usage_ = where + "column " + quoted(name) + " appears twice";
                    return;
                }
        }
        columns_.assign(fields_.begin(), fields_.begin() + static_cast<std::ptrdiff_t>(count_));
        for (const std::string& c : columns_) columnBoxes_.push_back(sheet_.indexOf(c));
        for (const Field& f : form_.readouts) readoutBoxes_.push_back(sheet_.indexOf(f.name));
        haveHeader_ = true;

        std::string& o = buffer_;
        for (const std::string& c : columns_) {
            appendField(o, c);
            o += ',';
        }
        for (const Field& f : form_.readouts) {
            std::string name(f.name);
            for (const std::string& c : columns_)
                if (c == f.name) name += " after";
            appendField(o, name);
            o += ',';
        }
        o += "message,fault\n";
    }

    void row()
    {
        if (count_ != columns_.size()) {
            skip("expected " + std::to_string(columns_.size()) + " fields, found " + std::to_string(count_));
            return;
        }
        for (std::size_t i = 0; i < count_ && !fieldsValid_; ++i) {
            if (!validUtf8(fields_[i])) {
                skip("field " + std::to_string(i + 1) + " is not valid UTF-8");
                return;
            }
        }
        sheet_.restore();
        for (std::size_t i = 0; i < count_; ++i) sheet_.typeAt(columnBoxes_[i], fields_[i]);
        press(sheet_, form_.calculate);

        std::string& o = buffer_;
        for (std::size_t i = 0; i < count_; ++i) {
            appendField(o, fields_[i]);
            o += ',';
        }
        for (std::size_t box : readoutBoxes_) {
            appendField(o, sheet_.textAt(box));
            o += ',';
        }
        std::string messages;
        std::string_view fault;
        for (const Effect& e : sheet_.effects()) {
            if (e.kind == Effect::Kind::Message) {
                if (!messages.empty()) messages += " | ";
                messages += e.text;
            } else if (e.kind == Effect::Kind::Fault) {
                fault = e.text;
            }
        }
        appendField(o, messages);
        o += ',';
        o += fault;
        o += '\n';
        if (o.size() > kFlushAt) flush();
    }

    void flush()
    {
        if (!buffer_.empty()) std::fwrite(buffer_.data(), 1, buffer_.size(), out_);
        buffer_.clear();
    }

    static constexpr std::size_t kMaxHeaderColumns = 64;
    static constexpr std::size_t kFlushAt = 1 << 16;
    static constexpr std::size_t kParserStep = 1 << 16;

    const FormSpec& form_;
    MemorySheet sheet_;
    std::FILE* out_;
    std::FILE* err_;
    csv_parser parser_{};
    std::vector<std::string> columns_;
    std::vector<std::size_t> columnBoxes_;
    std::vector<std::size_t> readoutBoxes_;
    std::vector<std::string> fields_;
    std::size_t count_ = 0;
    bool haveHeader_ = false;
    bool fieldsValid_ = false;  // the current record's fields are known to be UTF-8
    std::vector<std::string> pending_;  // the lines of the record the parser holds open
    std::size_t pendingBytes_ = 0;      // their length
    long pendingLine_ = 0;              // the line number of pending_'s first
    std::deque<std::string> replay_;    // lines to read again before the next from input
    long lineNo_ = 0;
    long recordStart_ = 0;
    bool atRecordStart_ = true;
    int status_ = kOk;
    std::string usage_;
    std::string buffer_;
};

}  // namespace

int batch(const FormSpec& form, std::FILE* in, std::FILE* out, std::FILE* err)
{
    Batch b(form, out, err);
    return b.feed(in);
}

}  // namespace kestrum::cli
