#pragma once

#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

// The words of `kestrum --sheet FORM -o FILE.pdf [NAME=TEXT]...`, read before
// anything else starts: no Qt here, so the reading can be tried on any text.
namespace kestrum::sheet {

// A name or argument the sheet's maker does not know, told in one line.
struct SheetUsageError {
    std::string reason;
};

struct SheetArguments {
    std::string form;
    std::string output;
    std::vector<std::string> assignments;  // NAME=TEXT, as given
};

// The arguments after the program's name. nullopt when they ask for no sheet
// (no --sheet among them); otherwise what they ask for, or why they cannot
// be taken. -o (--output FILE, --output=FILE) may come anywhere, once.
std::optional<std::variant<SheetArguments, SheetUsageError>> readSheetArguments(std::span<const std::string> args);

}  // namespace kestrum::sheet
