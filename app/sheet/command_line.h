#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "sheet/page.h"
#include "sheet/sheet_arguments.h"

// `kestrum --sheet FORM -o FILE.pdf [NAME=TEXT]...`: a window's sheet written
// without showing the window.
namespace kestrum::sheet {

// One kind of sheet the command line can make. `accepts` tells whether FORM
// is one of its own; `check` throws SheetUsageError for an assignment it
// cannot take; both run before Qt starts, so a refusal is one clean line.
// `make` applies the NAME=TEXT assignments as a person would type them,
// presses what the window's user would press, and returns the page the
// window would print; it runs inside a QApplication on the offscreen
// platform, with the program's look installed.
struct SheetKind {
    bool (*accepts)(std::string_view form);
    void (*check)(std::string_view form, const std::vector<std::string>& assignments);
    Page (*make)(std::string_view form, const std::vector<std::string>& assignments);
};

// Every kind, asked in order.
std::span<const SheetKind> sheetKinds();

// The calculators' sheets: FORM is a design name or alias as springcalc
// takes it, NAME a box springcalc run takes; the default button is pressed once.
bool isCalculatorSheet(std::string_view form);
void checkCalculatorSheet(std::string_view form, const std::vector<std::string>& assignments);
Page calculatorSheet(std::string_view form, const std::vector<std::string>& assignments);

// Runs `kestrum --sheet ...` when argv asks for it and returns its exit
// status: 0 written, 2 a bad command line, 3 the file could not be written
// (one line on standard error, naming the file and the reason). std::nullopt when argv asks for something
// else, which the caller then goes on with.
std::optional<int> runSheetCommand(int argc, char** argv);

}  // namespace kestrum::sheet
