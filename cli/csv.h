#pragma once

// The CSV springcalc's batch commands read and write: RFC 4180, streamed a
// record at a time with memory that does not grow with the number of rows.
//
// A record ends at LF or CR LF, and a CR anywhere else is data. A quoted
// field may hold commas, doubled quotes and line ends, but a record that
// spans lines ends within kMaxRecordLines lines and about kMaxRecordBytes
// bytes, so that a quote left open cannot take the rest of the input into one
// field: past that the record is malformed, and the lines after its first are
// read again as records of their own. A single line is held to the same
// 1 MiB: a longer one is skipped, read but not kept.

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "commands.h"

namespace kestrum::cli {

inline constexpr std::size_t kMaxRecordLines = 1000;
inline constexpr std::size_t kMaxRecordBytes = std::size_t{1} << 20;
inline constexpr std::size_t kMaxHeaderColumns = 64;
inline constexpr std::string_view kNotUtf8 = "is not valid UTF-8 (if it is GBK: iconv -f GBK -t UTF-8)";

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

// A field as CSV: in quotes when it holds a comma, a quote or a line end.
void appendField(Output& out, std::string_view field);

class CsvInput;

// Reads CSV records, the first the header, and hands each to the command
// that reads it; a malformed record is reported with its line number and
// skipped. The command's header() and row() see the current record's
// fields_[0..count_) (count_ may exceed what was kept: a row longer than the
// header is counted, not stored).
class CsvRecords {
public:
    CsvRecords(std::FILE* out, std::FILE* err, std::string_view inputName);
    virtual ~CsvRecords() = default;
    CsvRecords(const CsvRecords&) = delete;
    CsvRecords& operator=(const CsvRecords&) = delete;

    // Reads in to its end; returns kOk or kRowsSkipped. Throws UsageError for
    // a bad header, IoError when in cannot be read or the output written.
    int feed(std::FILE* in);

protected:
    // The current record is the header: refuse it by setting usage_, or take
    // it by filling columns_, setting haveHeader_ and writing the output's header.
    virtual void header() = 0;
    // The current record is a row under the header.
    virtual void row() = 0;

    // Reports the current record on standard error and goes on; the exit status becomes kRowsSkipped.
    void skip(const std::string& why);

    std::string_view inputName_;
    Output out_;
    std::FILE* err_;
    std::vector<std::string> columns_;
    std::vector<std::string_view> fields_;  // of the current record
    std::size_t count_ = 0;                 // its fields, kept or not
    bool fieldsValid_ = false;              // they are known to be UTF-8
    std::string_view echo_;                 // its line, when it can be written as it stands
    bool haveHeader_ = false;
    long recordStart_ = 0;
    int status_ = kOk;
    std::string usage_;

private:
    enum class Parse { Ok, Malformed, TooLong };

    int feedRecords(std::FILE* in);
    void splitPlain(std::string_view body);
    void field(std::string_view text);
    Parse parseQuoted(CsvInput& input, std::size_t& size, std::size_t& lines);
    std::size_t keep() const;
    void record();
    void malformed(const std::string& why);

    std::string arena_;                                       // the texts of a quoted record's fields
    std::vector<std::pair<std::size_t, std::size_t>> spans_;  // where each is in arena_
};

}  // namespace kestrum::cli
