/*
 * Reads, checks and writes design files as JSON. readDesignFile looks at the path before opening
 * it, reads at most the size limit and one byte, and hands the bytes to parseDesign, which strips
 * a byte-order mark, refuses empty or non-UTF-8 text, and parses with RepeatedNames watching every
 * object. designFrom then checks format, version, kind, inputs and notes in that order, throwing
 * Refused at the first failure; parseDesign catches it and adds the path. english and worded put a
 * DesignFileError into words, and designText with writeDesignFile write a design back whole.
 */
#include "designer/design_file.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <nlohmann/json.hpp>
#include <set>
#include <vector>

#include "common/language.h"
#include "common/platform.h"
#include "common/quoted.h"
#include "common/shortest.h"

namespace kestrum::designer {

using Json = nlohmann::json;
using Problem = DesignFileError::Problem;

namespace {

// Stripped only from the very start of the bytes, and only once.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// What the engine takes for blank around a number: a box holding only these is empty.
bool isBlankText(std::string_view t)
{
    // No characters at all also counts as blank; designOf drops an input whose text is blank.
    return t.find_first_not_of(" \t") == std::string_view::npos;
}

// The line and column of a byte: columns count characters, as an editor does.
std::pair<long, long> placeOf(std::string_view text, std::size_t at)
{
    at = std::min(at, text.size());
    long line = 1;
    std::size_t start = 0;
    for (std::size_t i = 0; i < at; ++i)
        if (text[i] == '\n') {
            ++line;
            start = i + 1;
        }
    long column = 1;
    for (std::size_t i = start; i < at; ++i)
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) ++column;
    return {line, column};
}

// The first byte that does not start a valid UTF-8 sequence, or npos.
std::size_t firstBadUtf8(std::string_view text)
{
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // Below 0x80 is one byte, 110xxxxx two, 1110xxxx three, 11110xxx four; any other lead,
        // such as a stray continuation byte or 0xF8 and above, gives 0 and is reported.
        const std::size_t length = lead < 0x80           ? 1
                                   : (lead >> 5) == 0x6  ? 2
                                   : (lead >> 4) == 0xE  ? 3
                                   : (lead >> 3) == 0x1E ? 4
                                                         : 0;
        // A sequence cut off by the end of the text, or one validUtf8 turns down, reports its lead
        // byte.
        if (length == 0 || i + length > text.size() || !validUtf8(text.substr(i, length))) return i;
        i += length;
    }
    return std::string_view::npos;
}

// Thrown by the checks inside a parse and caught only in parseDesign, which turns it into a
// DesignFileError; detail is the member name, the value, or empty.
struct Refused {
    Problem problem;
    std::string detail;
};

// Member names given twice in one object: the parser would keep the last
// without a word, and which of two diameters was meant is not for it to guess.
class RepeatedNames {
public:
    // One set of names is kept per open object, so one name in two different or nested objects is
    // allowed. Every value is kept (true); a repeat throws, which ends the parse.
    bool operator()(int /*depth*/, Json::parse_event_t event, Json& parsed)
    {
        switch (event) {
            case Json::parse_event_t::object_start:
                open_.emplace_back();
                break;
            case Json::parse_event_t::object_end:
                open_.pop_back();
                break;
            case Json::parse_event_t::key:
                if (!open_.empty() && !open_.back().insert(parsed.get<std::string>()).second)
                    throw Refused{Problem::Repeated, parsed.get<std::string>()};
                break;
            default:
                break;
        }
        return true;
    }

private:
    // The stack of objects not yet closed, innermost last.
    std::vector<std::set<std::string>> open_;
};

// The parser's own words, without its prefix and the place we give ourselves:
// "[json.exception.parse_error.101] parse error at line 1, column 2: syntax error ..."
std::string parserWords(const char* what)
{
    // Example: the text after "column 2: " is kept; with no place in it, the text after "] ";
    // otherwise all of it.
    std::string_view w(what);
    if (const auto column = w.find("column "); column != std::string_view::npos)
        if (const auto colon = w.find(": ", column); colon != std::string_view::npos)
            return std::string(w.substr(colon + 2));
    if (const auto bracket = w.find("] "); bracket != std::string_view::npos) return std::string(w.substr(bracket + 2));
    return std::string(w);
}

std::string inputText(const Json& value, const std::string& key)
{
    // Strings pass as they are; integers go through to_string and floats through shortestText; a
    // bool, null, array or object is refused, named as "inputs.<key>".
    switch (value.type()) {
        case Json::value_t::string:
            return value.get<std::string>();
        // A hand-written file may give a number bare: its shortest text reads back
        // to the very number the parser read.
        case Json::value_t::number_integer:
            return std::to_string(value.get<std::int64_t>());
        case Json::value_t::number_unsigned:
            return std::to_string(value.get<std::uint64_t>());
        case Json::value_t::number_float:
            return shortestText(value.get<double>());
        default:
            throw Refused{Problem::NotText, "inputs." + key};
    }
}

Design designFrom(const Json& root)
{
    // A root that is not an object, or has no string "format", is refused with no detail; a
    // different format carries its text.
    if (!root.is_object()) throw Refused{Problem::NotDesign, ""};
    const auto format = root.find("format");
    if (format == root.end() || !format->is_string()) throw Refused{Problem::NotDesign, ""};
    if (format->get<std::string>() != kDesignFormat) throw Refused{Problem::NotDesign, format->get<std::string>()};

    const auto version = root.find("version");
    if (version == root.end()) throw Refused{Problem::NoVersion, ""};
    // Only an unsigned integer counts: -1, 2.0 or "1" is refused with its JSON text as detail, and
    // 0 too, so english says "its version 0 is not a whole number from 1".
    if (version->is_number_unsigned()) {
        if (version->get<std::uint64_t>() > static_cast<std::uint64_t>(kDesignVersion))
            throw Refused{Problem::NewerVersion, std::to_string(version->get<std::uint64_t>())};
        if (version->get<std::uint64_t>() < 1) throw Refused{Problem::NoVersion, version->dump()};
    } else {
        throw Refused{Problem::NoVersion, version->dump()};
    }

    Design design;
    const auto kind = root.find("kind");
    if (kind == root.end() || !kind->is_string()) throw Refused{Problem::UnknownKind, ""};
    // A null from findKind means the id names no kind, and the id is kept as detail.
    design.kind = findKind(kind->get<std::string>());
    if (!design.kind) throw Refused{Problem::UnknownKind, kind->get<std::string>()};

    // Inputs are optional; without them the design has none. Every key must be an input of the
    // kind, and since RepeatedNames refuses repeats, each key arrives once; designOf then drops
    // blank texts and sets the kind's order.
    if (const auto inputs = root.find("inputs"); inputs != root.end()) {
        if (!inputs->is_object()) throw Refused{Problem::NotObject, "inputs"};
        Fields typed;
        for (const auto& [key, value] : inputs->items()) {
            if (!design.kind->input(key)) throw Refused{Problem::UnknownInput, key};
            typed.emplace_back(key, inputText(value, key));
        }
        design.inputs = designOf(*design.kind, typed).inputs;
    }

    // Notes are optional, as is each of the three members; any other member of notes, and any
    // other root member, is passed over without a word.
    if (const auto notes = root.find("notes"); notes != root.end()) {
        if (!notes->is_object()) throw Refused{Problem::NotObject, "notes"};
        const auto note = [&](const char* name, std::string& into) {
            const auto it = notes->find(name);
            if (it == notes->end()) return;
            if (!it->is_string()) throw Refused{Problem::NotText, std::string("notes.") + name};
            into = it->get<std::string>();
        };
        note("customer", design.notes.customer);
        note("part", design.notes.part);
        note("remark", design.notes.remark);
    }
    return design;
}

// Line and column are set afterwards only by the callers that can place a byte.
DesignFileError refusal(const std::string& path, Problem problem, std::string detail = {})
{
    DesignFileError e;
    e.path = path;
    e.problem = problem;
    e.detail = std::move(detail);
    return e;
}

}  // namespace

// Walks kind.inputs, so the result follows the kind's order, not the order typed, and keys the
// kind lacks are dropped. The reverse search makes the last entry win even when blank: ("d","2")
// then ("d"," ") leaves no d.
Design designOf(const Kind& kind, const Fields& typed, Notes notes)
{
    Design design;
    design.kind = &kind;
    design.notes = std::move(notes);
    for (const InputEntry& input : kind.inputs) {
        // The last text typed for a key is the one that counts, as in a form.
        const auto found =
            std::find_if(typed.rbegin(), typed.rend(), [&](const auto& f) { return f.first == input.key; });
        if (found != typed.rend() && !isBlankText(found->second))
            design.inputs.emplace_back(found->first, found->second);
    }
    return design;
}

DesignRead parseDesign(std::string_view bytes, const std::string& path)
{
    // Checked before the mark is stripped, so the mark counts towards the limit.
    if (bytes.size() > kMaxDesignBytes) return refusal(path, Problem::TooLarge);
    // Editors on some systems start UTF-8 with a byte-order mark; it is no part of the JSON.
    if (bytes.starts_with(kByteOrderMark)) bytes.remove_prefix(kByteOrderMark.size());
    // A file holding only a byte-order mark and line breaks is empty too.
    if (bytes.find_first_not_of(" \t\r\n") == std::string_view::npos) return refusal(path, Problem::Empty);
    // Checked before the parse so the refusal can name a place; lines and columns are counted
    // after the stripped mark.
    if (const std::size_t bad = firstBadUtf8(bytes); bad != std::string_view::npos) {
        DesignFileError e = refusal(path, Problem::NotUtf8);
        std::tie(e.line, e.column) = placeOf(bytes, bad);
        return e;
    }
    // parse_error is itself a Json::exception, so it must be caught before the general handler or
    // it would lose its place.
    try {
        const Json root = Json::parse(bytes, RepeatedNames{});
        return designFrom(root);
    } catch (const Json::parse_error& error) {
        DesignFileError e = refusal(path, Problem::Malformed, parserWords(error.what()));
        // byte counts from 1 and points at the character the parser stopped on.
        std::tie(e.line, e.column) = placeOf(bytes, error.byte == 0 ? 0 : error.byte - 1);
        return e;
    } catch (const Refused& r) {
        return refusal(path, r.problem, r.detail);
    } catch (const Json::exception& error) {
        // A number too large for any double ("1e99999") is well-formed JSON
        // that the parser still cannot hold: malformed for us, not a crash.
        return refusal(path, Problem::Malformed, parserWords(error.what()));
    }
}

DesignRead readDesignFile(const std::string& path)
{
    // Looked at before opening: a folder, anything not a regular file, or a size over the limit is
    // refused without reading.
    const platform::Status status = platform::statusOf(path);
    if (status.error != 0) return refusal(path, Problem::CannotOpen, platform::reason(status.error));
    if (status.kind == platform::Kind::Folder) return refusal(path, Problem::Folder);
    if (status.kind != platform::Kind::Regular) return refusal(path, Problem::NotRegular);
    if (status.size > kMaxDesignBytes) return refusal(path, Problem::TooLarge);

    const int fd = platform::openToRead(path);
    if (fd < 0) return refusal(path, Problem::CannotOpen, platform::reason(errno));
    // A file that grew since it was looked at is read no further than the limit and one byte.
    std::string bytes(kMaxDesignBytes + 1, '\0');
    std::size_t got = 0;
    while (got < bytes.size()) {
        // A read cut short by a signal is tried again; errno is saved before closeFile so the
        // reason given is the read's.
        const long n = platform::readSome(fd, bytes.data() + got, bytes.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            const int error = errno;
            platform::closeFile(fd);
            return refusal(path, Problem::CannotOpen, platform::reason(error));
        }
        if (n == 0) break;
        got += static_cast<std::size_t>(n);
    }
    platform::closeFile(fd);
    // Only the bytes read reach the parser, not the zeroes behind them.
    bytes.resize(got);
    return parseDesign(bytes, path);
}

std::string designText(const Design& design)
{
    // ordered_json keeps insertion order: format, version, kind, inputs, notes, and the inputs in
    // the design's order; a design with no kind writes an empty kind text.
    nlohmann::ordered_json inputs = nlohmann::ordered_json::object();
    for (const auto& [key, text] : design.inputs) inputs[key] = text;
    const nlohmann::ordered_json file = {
        {"format", kDesignFormat},
        {"version", kDesignVersion},
        {"kind", design.kind ? design.kind->id : std::string_view()},
        {"inputs", inputs},
        {"notes", {{"customer", design.notes.customer}, {"part", design.notes.part}, {"remark", design.notes.remark}}},
    };
    // Texts from a form are UTF-8; a stray byte that is not becomes U+FFFD rather than a file not written.
    return file.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + '\n';
}

std::optional<WriteError> writeDesignFile(const std::string& path, const Design& design)
{
    // Either the whole text replaces the file or the old file stays; nullopt means written.
    return writeFileWhole(path, designText(design));
}

// Every message begins "cannot open design "<path>": "; only NotUtf8 and Malformed show the place,
// as only those set line and column. For UnknownKind the ids are listed: three kinds a, b, c read
// "a, b or c", one kind just "a".
std::string DesignFileError::english() const
{
    std::string why;
    const std::string place = "line " + std::to_string(line) + ", column " + std::to_string(column) + ": ";
    switch (problem) {
        case Problem::CannotOpen:
            why = detail;
            break;
        case Problem::Folder:
            why = "it is a folder";
            break;
        case Problem::NotRegular:
            why = "it is not a regular file";
            break;
        case Problem::TooLarge:
            why = "it is larger than 1 MiB, far more than a design";
            break;
        case Problem::Empty:
            why = "it is empty";
            break;
        case Problem::NotUtf8:
            why = place + "not valid UTF-8";
            break;
        case Problem::Malformed:
            why = place + "malformed JSON: " + detail;
            break;
        case Problem::NotDesign:
            why = detail.empty() ? "it is not a Kestrum design (no \"format\": \"kestrum-design\")"
                                 : "it is not a Kestrum design (its format is " + kestrum::quoted(detail) + ")";
            break;
        case Problem::NoVersion:
            // Detail is empty when the member is missing, otherwise the value's JSON text, so a
            // quoted version shows with its quotes.
            why = detail.empty() ? "it has no version" : "its version " + detail + " is not a whole number from 1";
            break;
        case Problem::NewerVersion:
            why =
                "its version " + detail + " is newer than this Kestrum reads (" + std::to_string(kDesignVersion) + ")";
            break;
        case Problem::UnknownKind: {
            std::string known;
            const auto all = kinds();
            for (std::size_t i = 0; i < all.size(); ++i)
                known += (i == 0 ? "" : i + 1 == all.size() ? " or " : ", ") + std::string(all[i]->id);
            why = (detail.empty() ? std::string("it names no kind") : "unknown kind " + kestrum::quoted(detail)) +
                  " (" + known + ")";
            break;
        }
        case Problem::NotText:
            why = kestrum::quoted(detail) + " is not a text";
            break;
        case Problem::NotObject:
            why = kestrum::quoted(detail) + " is not an object";
            break;
        case Problem::Repeated:
            why = "member " + kestrum::quoted(detail) + " is given twice";
            break;
        case Problem::UnknownInput:
            why = "no input " + kestrum::quoted(detail) + " in this kind";
            break;
    }
    return "cannot open design " + kestrum::quoted(path) + ": " + why;
}

// The same problems in the translated words KTR gives, with %1, %2 and %3 filled in order; unlike
// english, NotDesign and NoVersion show no detail here.
std::string DesignFileError::worded() const
{
    std::string why;
    const std::string line_ = std::to_string(line), column_ = std::to_string(column);
    switch (problem) {
        case Problem::CannotOpen:
            why = detail;
            break;
        case Problem::Folder:
            why = KTR("designer", "这是一个文件夹");
            break;
        case Problem::NotRegular:
            why = KTR("designer", "这不是普通文件");
            break;
        case Problem::TooLarge:
            why = KTR("designer", "文件超过 1 MiB，不是设计文件");
            break;
        case Problem::Empty:
            why = KTR("designer", "文件是空的");
            break;
        case Problem::NotUtf8:
            why = filled(KTR("designer", "第 %1 行第 %2 列不是有效的 UTF-8 文本"), {line_, column_});
            break;
        case Problem::Malformed:
            why = filled(KTR("designer", "第 %1 行第 %2 列 JSON 格式有误（%3）"), {line_, column_, detail});
            break;
        case Problem::NotDesign:
            why = KTR("designer", "这不是 Kestrum 设计文件");
            break;
        case Problem::NoVersion:
            why = KTR("designer", "文件没有有效的版本号");
            break;
        case Problem::NewerVersion:
            why = filled(KTR("designer", "文件版本 %1 比本程序能读的版本 %2 新"),
                         {detail, std::to_string(kDesignVersion)});
            break;
        case Problem::UnknownKind:
            why = detail.empty() ? std::string(KTR("designer", "文件没有注明弹簧种类"))
                                 : filled(KTR("designer", "未知的弹簧种类“%1”"), {detail});
            break;
        case Problem::NotText:
            why = filled(KTR("designer", "“%1”应为文本"), {detail});
            break;
        case Problem::NotObject:
            why = filled(KTR("designer", "“%1”应为对象"), {detail});
            break;
        case Problem::Repeated:
            why = filled(KTR("designer", "“%1”出现了两次"), {detail});
            break;
        case Problem::UnknownInput:
            why = filled(KTR("designer", "没有输入项“%1”"), {detail});
            break;
    }
    return filled(KTR("designer", "无法打开设计文件“%1”：%2"), {path, why});
}

}  // namespace kestrum::designer
