#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "sheet/usage_error.h"

// The words of `kestrum --sheet FORM -o FILE.pdf [NAME=TEXT]...`, read before
// anything else starts: no Qt here, so the reading can be tried on any text.
namespace kestrum::sheet {

struct SheetArguments {
    std::string form;
    std::string output;
    std::vector<std::string> assignments;  // NAME=TEXT, as given
};

// The arguments after the program's name. nullopt when they ask for no sheet
// (no --sheet among them); otherwise what they ask for, or why they cannot
// be taken. -o (--output FILE, --output=FILE) may come anywhere, once.
std::optional<std::variant<SheetArguments, SheetUsageError>> readSheetArguments(std::span<const std::string> args);

// Another command of the same shape, told by its own words.
struct CommandWords {
    std::string_view flag;      // "--sheet"
    std::string_view synopsis;  // "kestrum --sheet FORM -o FILE.pdf [NAME=TEXT]..."
    std::string_view output;    // "FILE.pdf"
    std::string_view thing;     // "sheet": what goes to one file
};
std::optional<std::variant<SheetArguments, SheetUsageError>> readSheetArguments(std::span<const std::string> args,
                                                                                const CommandWords& words);

}  // namespace kestrum::sheet
