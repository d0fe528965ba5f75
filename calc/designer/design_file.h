#pragma once

// A design kept in a file: a small JSON text, UTF-8, that a person can read
// and a version-control system can diff. The kind names its table; the
// inputs are the texts as typed, so that a design reopens exactly as it was
// left, even half typed; the notes are what the sheet prints above the
// figures. springcalc, the designer window and the tests share this one
// reader and writer.
//
//   {
//     "format": "kestrum-design",
//     "version": 1,
//     "kind": "compression",
//     "inputs": { "grade": "SWP-A", "d": "2", ... },
//     "notes": { "customer": "", "part": "", "remark": "" }
//   }

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "common/safe_write.h"
#include "designer/kind.h"

namespace kestrum::designer {

inline constexpr std::string_view kDesignFormat = "kestrum-design";
inline constexpr int kDesignVersion = 1;                              // the newest this reader knows
inline constexpr std::size_t kMaxDesignBytes = std::size_t{1} << 20;  // a design is a few hundred bytes
inline constexpr std::string_view kDesignExtension = ".kestrum";

// Free texts about a design: 客户, 图号/品名, 备注.
struct Notes {
    std::string customer;
    std::string part;
    std::string remark;

    bool empty() const { return customer.empty() && part.empty() && remark.empty(); }
    friend bool operator==(const Notes&, const Notes&) = default;
};

struct Design {
    const Kind* kind = nullptr;
    // The inputs as typed, in the kind's table order; a blank one is left out.
    Fields inputs;
    Notes notes;

    friend bool operator==(const Design&, const Design&) = default;
};

// A design from a form's typed fields: the kind's inputs in its table's
// order, blank ones and keys the kind does not have left out, texts kept
// exactly as typed (blanks around a number included).
Design designOf(const Kind& kind, const Fields& typed, Notes notes = {});

// Why a file is not read as a design.
struct DesignFileError {
    enum class Problem {
        CannotOpen,    // the system's words in detail
        Folder,        // a directory
        NotRegular,    // a FIFO, a device: reading could block or never end
        TooLarge,      // over kMaxDesignBytes
        Empty,         // no bytes, or only blanks
        NotUtf8,       // line and column of the first bad byte
        Malformed,     // JSON that does not parse: line, column and the parser's words
        NotDesign,     // not an object, or its "format" is missing or another
        NoVersion,     // "version" missing or not a whole number of at least 1
        NewerVersion,  // detail holds the file's version
        UnknownKind,   // detail holds the kind named, empty when there is none
        NotText,       // a known member that should be a text (an input may also be a number): detail names it
        NotObject,     // "inputs" or "notes" that is no object
        Repeated,      // a member named twice in one object: detail names it
        UnknownInput,  // detail holds the key the kind does not have
    };
    std::string path;  // as the caller named it
    Problem problem = Problem::CannotOpen;
    std::string detail;
    long line = 0, column = 0;  // 1-based, in characters; 0 when not about a place in the text

    // One line, naming the file: cannot open design "a.kestrum": line 3, column 5: ...
    std::string english() const;
    // The same for the window, in the language spoken: 无法打开设计文件“a.kestrum”：...
    std::string worded() const;
};

using DesignRead = std::variant<Design, DesignFileError>;

// Reads and checks a design file: size, encoding, JSON, format, version,
// kind, the inputs' keys and the types of the members it knows. Members it
// does not know are ignored, so that a later version can add some. The
// inputs' values are not judged here: they are what was typed, and the
// kind's evaluation says what is wrong with them, as it does in the window.
DesignRead readDesignFile(const std::string& path);
// The same from bytes already read; path only names them in messages.
DesignRead parseDesign(std::string_view bytes, const std::string& path);

// The file's text: the format above, two-space indents, a newline at the end.
std::string designText(const Design& design);
// Writes the design whole or not at all; nullopt when written.
std::optional<WriteError> writeDesignFile(const std::string& path, const Design& design);

}  // namespace kestrum::designer
