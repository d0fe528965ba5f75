// springcalc batch: one press per CSV row, streamed from standard input to
// standard output with memory that does not grow with the number of rows.

#include <csv.h>

#include <array>
#include <bit>
#include <cstdlib>
#include <algorithm>
#include <memory>
#include <cstring>
#include <deque>
#include <iterator>
#include <string>
#include <vector>

#include "commands.h"
#include "common/sheet.h"

namespace kestrum::cli {
namespace {

constexpr std::uint64_t kHighBits = 0x8080808080808080ull;

// The high bit of each byte of word that equals c, and no other bit.
constexpr std::uint64_t bytesEqual(std::uint64_t word, char c)
{
    constexpr std::uint64_t kLow7 = 0x7F7F7F7F7F7F7F7Full;
    const std::uint64_t x = word ^ (0x0101010101010101ull * static_cast<unsigned char>(c));
    return ~(((x & kLow7) + kLow7) | x | kLow7);
}
static_assert(bytesEqual(0x002C2C00'2C000000ull, ',') == 0x00808000'80000000ull);
static_assert(bytesEqual(0xAC2DAC2C'2D2CFF00ull, ',') == 0x00000080'00800000ull);
// A byte's place in a word read from memory is its place in the text.
static_assert(std::endian::native == std::endian::little);

// The length of the UTF-8 sequence that starts s, or 0 if none does.
std::size_t utf8Length(std::string_view s)
{
    const auto c = static_cast<unsigned char>(s[0]);
    std::size_t extra = 0;
    std::uint32_t cp = 0;
    if (c < 0x80) {
        return 1;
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
        return 0;
    }
    if (extra >= s.size()) return 0;
    for (std::size_t k = 1; k <= extra; ++k) {
        const auto cc = static_cast<unsigned char>(s[k]);
        if ((cc & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (cc & 0x3F);
    }
    // Overlong forms, surrogates and values beyond Unicode are not UTF-8.
    static constexpr std::uint32_t kMin[] = {0, 0x80, 0x800, 0x10000};
    if (cp < kMin[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    return extra + 1;
}

bool validUtf8(std::string_view s)
{
    std::size_t i = 0;
    while (i < s.size()) {
        // Most text is ASCII: pass eight bytes at a time while it is.
        if (std::uint64_t word; i + 8 <= s.size()) {
            std::memcpy(&word, s.data() + i, 8);
            if (!(word & kHighBits)) {
                i += 8;
                continue;
            }
        }
        const std::size_t length = utf8Length(s.substr(i));
        if (length == 0) return false;
        i += length;
    }
    return true;
}

// Standard output through one buffer: rows are short, and a call into stdio
// for each field costs more than the field.
class Output {
public:
    explicit Output(std::FILE* file) : file_(file), data_(new char[kSize]) {}
    ~Output() { flush(); }
    Output(const Output&) = delete;
    Output& operator=(const Output&) = delete;

    void put(std::string_view s)
    {
        if (s.empty()) return;  // an empty view may have no data to copy from
        if (size_ + s.size() > kSize) {
            flush();
            if (s.size() > kSize) {
                std::fwrite(s.data(), 1, s.size(), file_);
                return;
            }
        }
        std::memcpy(data_.get() + size_, s.data(), s.size());
        size_ += s.size();
    }
    void put(char c)
    {
        if (size_ == kSize) flush();
        data_[size_++] = c;
    }
    void flush()
    {
        if (size_ != 0) std::fwrite(data_.get(), 1, size_, file_);
        size_ = 0;
    }

private:
    static constexpr std::size_t kSize = 1 << 16;
    std::FILE* file_;
    std::unique_ptr<char[]> data_;
    std::size_t size_ = 0;
};

constexpr auto kNeedsQuotes = [] {
    std::array<bool, 256> t{};
    for (unsigned char c : {',', '"', '\r', '\n'}) t[c] = true;
    return t;
}();

void appendField(Output& out, std::string_view field)
{
    bool plain = true;
    for (char c : field) {
        if (kNeedsQuotes[static_cast<unsigned char>(c)]) {
            plain = false;
            break;
        }
    }
    if (plain) {
        out.put(field);
        return;
    }
    out.put('"');
    for (char c : field) {
        if (c == '"') out.put('"');
        out.put(c);
    }
    out.put('"');
}

int noSpace(unsigned char) { return 0; }

// The lines of a stream, each with its newline, read a block at a time.
class LineReader {
public:
    explicit LineReader(std::FILE* in) : in_(in), data_(1 << 16) {}

    // The next line; false at the end. The view lasts until the next call.
    bool next(std::string_view& line)
    {
        for (;;) {
            const char* const base = data_.data();
            if (const void* nl = std::memchr(base + scanned_, '\n', end_ - scanned_)) {
                const auto stop = static_cast<std::size_t>(static_cast<const char*>(nl) - base) + 1;
                line = {base + begin_, stop - begin_};
                begin_ = scanned_ = stop;
                return true;
            }
            scanned_ = end_;
            if (atEnd_) {
                if (begin_ == end_) return false;
                line = {base + begin_, end_ - begin_};
                begin_ = scanned_ = end_;
                return true;
            }
            // Keep the unfinished line and read more after it; a line longer
            // than the buffer widens it.
            std::memmove(data_.data(), base + begin_, end_ - begin_);
            end_ -= begin_;
            scanned_ -= begin_;
            begin_ = 0;
            if (end_ == data_.size()) data_.resize(data_.size() * 2);
            const std::size_t got = std::fread(data_.data() + end_, 1, data_.size() - end_, in_);
            if (got == 0) atEnd_ = true;
            end_ += got;
        }
    }

private:
    std::FILE* in_;
    std::vector<char> data_;
    std::size_t begin_ = 0, end_ = 0;
    std::size_t scanned_ = 0;  // no newline before this
    bool atEnd_ = false;
};

class Batch {
public:
    Batch(const FormSpec& form, std::FILE* out, std::FILE* err) : form_(form), sheet_(form), out_(out), err_(err)
    {
        // The row is written from the boxes themselves.
        sheet_.recordTexts(false);
        fields_.resize(kMaxHeaderColumns);
        owned_.resize(kMaxHeaderColumns);
        init();
    }
    ~Batch() { csv_free(&parser_); }

    int feed(std::FILE* in)
    {
        LineReader lines(in);
        bool atEnd = false;
        while (usage_.empty()) {
            if (!replay_.empty()) {
                const std::string text = std::move(replay_.front());
                replay_.pop_front();
                feedLine(text);
                continue;
            }
            if (std::string_view line; !atEnd && lines.next(line)) {
                feedLine(line);
                continue;
            }
            atEnd = true;
            // A record still open at the end is malformed, and the lines it
            // took after its first are read again.
            if (csv_fini(&parser_, onField, onRecord, this) == 0) break;
            parseFailed();
            if (replay_.empty()) break;
        }
        if (usage_.empty() && !haveHeader_) usage_ = "no header line on standard input";
        out_.flush();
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
        if (atLineStart() && splitPlainLine(text)) return;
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
    // The same pass checks the line is UTF-8, which spares a check per field.
    // Returns false, having done nothing, for a line with a quote.
    bool splitPlainLine(std::string_view text)
    {
        while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.remove_suffix(1);
        if (text.empty()) return true;  // a blank line is no record
        const char* const p = text.data();
        const std::size_t n = text.size();
        bool bare = true;  // no CR inside, so no field needs quotes
        std::uint64_t high = 0;
        std::size_t start = 0;
        // Eight bytes at a time: find the commas, quotes and CRs among them
        // at once, with no branch per byte.
        for (std::size_t i = 0; i < n; i += 8) {
            std::uint64_t word = 0;
            std::memcpy(&word, p + i, std::min<std::size_t>(8, n - i));
            high |= word & kHighBits;
            if (bytesEqual(word, '"')) {
                count_ = 0;
                return false;
            }
            if (bytesEqual(word, '\r')) bare = false;
            for (std::uint64_t commas = bytesEqual(word, ','); commas != 0; commas &= commas - 1) {
                const std::size_t at = i + static_cast<std::size_t>(std::countr_zero(commas)) / 8;
                field({p + start, at - start});
                start = at + 1;
            }
        }
        const bool valid = high == 0 || validUtf8(text);
        field({p + start, n - start});
        fieldsValid_ = valid;
        if (bare) line_ = text;
        onRecord('\n', this);
        fieldsValid_ = false;
        line_ = {};
        return true;
    }

    void field(std::string_view text)
    {
        if (count_ < keep()) fields_[count_] = text;
        ++count_;
    }

    // Keep what a row can use; count the rest so the row can be refused.
    std::size_t keep() const { return haveHeader_ ? columns_.size() : kMaxHeaderColumns; }

    static void onField(void* s, std::size_t len, void* self)
    {
        // The parser reuses its buffer for the next field: copy.
        auto& b = *static_cast<Batch*>(self);
        if (b.count_ < b.keep()) {
            std::string& o = b.owned_[b.count_];
            o.assign(static_cast<const char*>(s), len);
            b.fields_[b.count_] = o;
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
            const std::string_view name = fields_[i];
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

        if (!line_.empty()) {
            // The fields were split from this line and none needs quotes.
            out_.put(line_);
            out_.put(',');
        } else {
            for (std::size_t i = 0; i < count_; ++i) {
                appendField(out_, fields_[i]);
                out_.put(',');
            }
        }
        for (std::size_t box : readoutBoxes_) {
            appendField(out_, sheet_.textAt(box));
            out_.put(',');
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
        appendField(out_, messages);
        out_.put(',');
        out_.put(fault);
        out_.put('\n');
    }

    static constexpr std::size_t kMaxHeaderColumns = 64;
    static constexpr std::size_t kParserStep = 1 << 16;

    const FormSpec& form_;
    MemorySheet sheet_;
    Output out_;
    std::FILE* err_;
    csv_parser parser_{};
    std::vector<std::string> columns_;
    std::vector<std::size_t> columnBoxes_;
    std::vector<std::size_t> readoutBoxes_;
    std::vector<std::string_view> fields_;  // of the current record
    std::vector<std::string> owned_;        // the texts of fields_ that came from the parser
    std::string_view line_;                 // the current record's line, when it can be written as it stands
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
};

}  // namespace

int batch(const FormSpec& form, std::FILE* in, std::FILE* out, std::FILE* err)
{
    Batch b(form, out, err);
    return b.feed(in);
}

}  // namespace kestrum::cli
