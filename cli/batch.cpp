// springcalc batch: one press per CSV row, streamed from its input to standard
// output with memory that does not grow with the number of rows.
//
// The input is RFC 4180 CSV: a record ends at LF or CR LF, and a CR anywhere
// else is data. A quoted field may hold commas, doubled quotes and line ends,
// but a record that spans lines ends within kMaxRecordLines lines and about
// kMaxRecordBytes bytes, so that a quote left open cannot take the rest of
// the input into one field: past that the record is malformed, and the lines
// after its first are read again as records of their own. A single line is
// held to the same 1 MiB: a longer one is skipped, read but not kept.

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "commands.h"
#include "common/sheet.h"

namespace kestrum::cli {
namespace {

constexpr std::size_t kMaxRecordLines = 1000;
constexpr std::size_t kMaxRecordBytes = std::size_t{1} << 20;
constexpr std::size_t kMaxHeaderColumns = 64;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kNotUtf8 = "is not valid UTF-8 (if it is GBK: iconv -f GBK -t UTF-8)";

// Standard output through one buffer: rows are short, and a call into stdio
// for each field costs more than the field.
class Output {
public:
    explicit Output(std::FILE* file) : file_(file), data_(new char[kSize]) {}

    void put(std::string_view s)
    {
        if (s.empty()) return;  // an empty view may have no data to copy from
        if (size_ + s.size() > kSize) {
            flush();
            if (s.size() > kSize) {
                write(s.data(), s.size());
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
        write(data_.get(), size_);
        size_ = 0;
    }
    // Everything written and handed on: a full disk or a closed pipe shows
    // here at the latest.
    void finish()
    {
        flush();
        if (std::fflush(file_) != 0) {
            failed_ = true;
            throwIoError("cannot write", "standard output");
        }
    }
    bool failed() const { return failed_; }

private:
    void write(const char* data, std::size_t size)
    {
        if (size != 0 && std::fwrite(data, 1, size, file_) != size) {
            failed_ = true;
            throwIoError("cannot write", "standard output");
        }
    }

    static constexpr std::size_t kSize = 1 << 16;
    std::FILE* file_;
    std::unique_ptr<char[]> data_;
    std::size_t size_ = 0;
    bool failed_ = false;
};

void appendField(Output& out, std::string_view field)
{
    if (field.find_first_of(",\"\r\n") == std::string_view::npos) {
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

// A line without its record end: LF or CR LF.
std::string_view withoutLineEnd(std::string_view line)
{
    if (!line.empty() && line.back() == '\n') {
        line.remove_suffix(1);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    }
    return line;
}

// The input a record at a time. The lines of the record being read stay in
// the buffer until it is done with, so that a malformed record's later lines
// can be read again.
class Input {
public:
    Input(std::FILE* in, std::string_view name) : in_(in), name_(name), data_(1 << 16) {}

    // The line that starts offset bytes into the current record, with its LF
    // if it has one; empty at the end of the input. The view lasts until the
    // next call. A line longer than kMaxRecordBytes is not read whole: the
    // view holds its start and overlong() is true until skipLine().
    std::string_view line(std::size_t offset)
    {
        std::size_t from = begin_ + offset, scan = from;
        overlong_ = false;
        for (;;) {
            if (const void* lf = std::memchr(data_.data() + scan, '\n', end_ - scan)) {
                const auto stop = static_cast<std::size_t>(static_cast<const char*>(lf) - data_.data()) + 1;
                const std::string_view found(data_.data() + from, stop - from);
                overlong_ = withoutLineEnd(found).size() > kMaxRecordBytes;
                return found;
            }
            scan = end_;
            if (atEnd_) {
                overlong_ = end_ - from > kMaxRecordBytes;
                return {data_.data() + from, end_ - from};
            }
            // Past the cap (and a CR that may end it) the line is not kept,
            // so that one line without an end costs no more than a record.
            if (end_ - from > kMaxRecordBytes + 1) {
                overlong_ = true;
                return {data_.data() + from, end_ - from};
            }
            // Keep the current record and read more after it; a line longer
            // than the buffer widens it.
            std::memmove(data_.data(), data_.data() + begin_, end_ - begin_);
            from -= begin_;
            scan -= begin_;
            end_ -= begin_;
            begin_ = 0;
            if (end_ == data_.size()) data_.resize(data_.size() * 2);
            const std::size_t got = std::fread(data_.data() + end_, 1, data_.size() - end_, in_);
            if (got == 0) {
                // A failed read is not the end of the input.
                if (std::ferror(in_)) throwIoError("cannot read", name_);
                atEnd_ = true;
            }
            end_ += got;
        }
    }
    // The current record's first size bytes are done with.
    void consume(std::size_t size) { begin_ += size; }

    bool overlong() const { return overlong_; }
    // Past the overlong line at the start of the current record, its LF
    // included, reading and dropping what is in between.
    void skipLine()
    {
        for (;;) {
            if (const void* lf = std::memchr(data_.data() + begin_, '\n', end_ - begin_)) {
                begin_ = static_cast<std::size_t>(static_cast<const char*>(lf) - data_.data()) + 1;
                break;
            }
            begin_ = end_ = 0;
            if (atEnd_) break;
            const std::size_t got = std::fread(data_.data(), 1, data_.size(), in_);
            if (got == 0) {
                if (std::ferror(in_)) throwIoError("cannot read", name_);
                atEnd_ = true;
            }
            end_ = got;
        }
        overlong_ = false;
    }

private:
    std::FILE* in_;
    std::string_view name_;
    std::vector<char> data_;
    std::size_t begin_ = 0, end_ = 0;
    bool atEnd_ = false;
    bool overlong_ = false;
};

class Batch {
public:
    Batch(const FormSpec& form, std::FILE* out, std::FILE* err, const BatchOptions& options)
        : form_(form), options_(options), sheet_(form), out_(out), err_(err), fields_(kMaxHeaderColumns)
    {
        // The row is written from the boxes themselves.
        sheet_.recordTexts(false);
    }

    int feed(std::FILE* in)
    {
        try {
            return feedRecords(in);
        } catch (const IoError&) {
            // The rows pressed before a failed read still go out.
            if (!out_.failed()) out_.finish();
            throw;
        }
    }

private:
    int feedRecords(std::FILE* in)
    {
        Input input(in, options_.inputName);
        if (input.line(0).starts_with(kByteOrderMark)) input.consume(kByteOrderMark.size());
        long lineNo = 0;
        for (std::string_view line; usage_.empty() && !(line = input.line(0)).empty();) {
            recordStart_ = ++lineNo;
            const std::string_view body = withoutLineEnd(line);
            if (input.overlong()) {
                // Without a header nothing after it can be read: no need to
                // read on to the line's end, which may never come.
                if (haveHeader_) input.skipLine();
                malformed("line longer than 1 MiB");
            } else if (body.empty()) {  // a blank line is no record
                input.consume(line.size());
            } else if (body.find('"') == std::string_view::npos) {
                // A line without quotes is a record as it stands.
                splitPlain(body);
                input.consume(line.size());
                record();
            } else {
                const std::size_t firstLine = line.size();
                std::size_t size = 0, lines = 0;
                if (const Parse p = parseQuoted(input, size, lines); p == Parse::Ok) {
                    input.consume(size);
                    lineNo += static_cast<long>(lines) - 1;
                    record();
                } else {
                    input.consume(firstLine);
                    malformed(p == Parse::TooLong ? "malformed quoting: a quoted record runs past " +
                                                        std::to_string(kMaxRecordLines) + " lines or 1 MiB"
                                                  : std::string("malformed quoting"));
                }
            }
        }
        if (usage_.empty() && !haveHeader_) usage_ = "no header line on " + std::string(options_.inputName);
        if (!usage_.empty()) throw UsageError{usage_};
        out_.finish();
        return status_;
    }

    enum class Parse { Ok, Malformed, TooLong };

    void splitPlain(std::string_view body)
    {
        count_ = 0;
        for (std::size_t start = 0;;) {
            const std::size_t comma = body.find(',', start);
            field(body.substr(start, comma - start));
            if (comma == std::string_view::npos) break;
            start = comma + 1;
        }
        fieldsValid_ = validUtf8(body);
        // With no CR inside, no field needs quotes: the row goes out as it came.
        echo_ = body.find('\r') == std::string_view::npos ? body : std::string_view();
    }

    void field(std::string_view text)
    {
        if (count_ < keep()) fields_[count_] = text;
        ++count_;
    }

    // A record with quotes, from its first line on; its fields' texts go to
    // arena_. On success, size and lines are the record's extent.
    Parse parseQuoted(Input& input, std::size_t& size, std::size_t& lines)
    {
        arena_.clear();
        spans_.clear();
        count_ = 0;
        std::size_t offset = 0;  // of the current line, in the record
        std::string_view line = input.line(0);
        lines = 1;
        for (std::size_t i = 0;;) {  // one field a pass; i is where it starts in line
            const std::size_t begin = arena_.size();
            std::string_view body = withoutLineEnd(line);
            if (i < body.size() && body[i] == '"') {
                for (++i;;) {
                    const std::size_t q = line.find('"', i);
                    if (q == std::string_view::npos) {
                        // The field goes on to the next line.
                        arena_.append(line.substr(i));
                        offset += line.size();
                        if (++lines > kMaxRecordLines || offset > kMaxRecordBytes) return Parse::TooLong;
                        line = input.line(offset);
                        if (input.overlong()) return Parse::TooLong;
                        if (line.empty()) return Parse::Malformed;  // the input ended inside the quotes
                        i = 0;
                        continue;
                    }
                    arena_.append(line.substr(i, q - i));
                    i = q + 1;
                    if (i < line.size() && line[i] == '"') {
                        arena_ += '"';
                        ++i;
                        continue;
                    }
                    break;
                }
                body = withoutLineEnd(line);
            } else {
                const std::size_t end = std::min(body.find(',', i), body.size());
                const std::string_view text = body.substr(i, end - i);
                if (text.find('"') != std::string_view::npos) return Parse::Malformed;
                arena_.append(text);
                i = end;
            }
            if (count_ < keep()) spans_.emplace_back(begin, arena_.size() - begin);
            ++count_;
            if (i == body.size()) break;
            if (body[i] != ',') return Parse::Malformed;  // text after a closing quote
            ++i;
        }
        size = offset + line.size();
        for (std::size_t k = 0; k < spans_.size(); ++k)
            fields_[k] = std::string_view(arena_).substr(spans_[k].first, spans_[k].second);
        fieldsValid_ = false;
        echo_ = {};
        return Parse::Ok;
    }

    // Keep what a row can use; count the rest so the row can be refused.
    std::size_t keep() const { return haveHeader_ ? columns_.size() : kMaxHeaderColumns; }

    void record()
    {
        if (haveHeader_) row();
        else header();
    }

    void skip(const std::string& why)
    {
        std::fprintf(err_, "springcalc: line %ld: %s; row skipped\n", recordStart_, why.c_str());
        status_ = kRowsSkipped;
    }

    void malformed(const std::string& why)
    {
        if (haveHeader_) skip(why);
        else usage_ = "line " + std::to_string(recordStart_) + ": " + why + " in the header";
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
            if (!fieldsValid_ && !validUtf8(name)) {
                usage_ = where + "header " + std::string(kNotUtf8);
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
        for (const std::string& c : columns_) {
            columnBoxes_.push_back(sheet_.indexOf(c));
            strictColumns_.push_back(options_.strict && isInput(form_, c));
        }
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
        sheet_.restore();
        for (std::size_t i = 0; i < count_; ++i) sheet_.typeAt(columnBoxes_[i], fields_[i]);
        press(sheet_, form_.calculate);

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

    const FormSpec& form_;
    const BatchOptions& options_;
    MemorySheet sheet_;
    Output out_;
    std::FILE* err_;
    std::vector<std::string> columns_;
    std::vector<std::size_t> columnBoxes_;
    std::vector<char> strictColumns_;
    std::vector<std::size_t> readoutBoxes_;
    std::vector<std::string_view> fields_;  // of the current record
    std::size_t count_ = 0;                 // its fields, kept or not
    bool fieldsValid_ = false;              // they are known to be UTF-8
    std::string_view echo_;                 // its line, when it can be written as it stands
    std::string arena_;                     // the texts of a quoted record's fields
    std::vector<std::pair<std::size_t, std::size_t>> spans_;  // where each is in arena_
    bool haveHeader_ = false;
    long recordStart_ = 0;
    int status_ = kOk;
    std::string usage_;
};

}  // namespace

int batch(const FormSpec& form, std::FILE* in, std::FILE* out, std::FILE* err, const BatchOptions& options)
{
    Batch b(form, out, err, options);
    return b.feed(in);
}

}  // namespace kestrum::cli
