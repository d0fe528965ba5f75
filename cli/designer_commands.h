#pragma once

// springcalc's designer commands: grades, check, curve, search.

#include <CLI/CLI.hpp>
#include <cstdio>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace kestrum::cli {

inline constexpr int kNothingFound = 1;  // search: no design meets the loads

// The designer's subcommands, added to springcalc's command line before it
// is parsed and run after.
class DesignerCommands {
public:
    explicit DesignerCommands(CLI::App& app);

    // The exit status when one of these commands was given, otherwise nothing.
    // Throws UsageError for bad input.
    std::optional<int> run(std::ostream& out, std::ostream& err) const;

private:
    int runCheckBatch(std::ostream& out) const;

    CLI::App* grades_;
    CLI::App* check_;
    CLI::App* curve_;
    CLI::App* search_;
    std::string kind_;
    std::vector<std::string> assignments_;
    bool json_ = false;
    bool batch_ = false;
    int points_ = 51;
    std::size_t top_ = 20;
};

// A table rounded for reading, or with json the exact figures.
void grades(bool json, std::ostream& out);
// KEY=VALUE assignments for a design of this kind; throw UsageError.
void check(const std::string& kind, const std::vector<std::string>& assignments, bool json, std::ostream& out);
// The same for a design file: exactly what check prints for its kind and
// inputs. Throws UsageError for a file that is no design or an input refused,
// IoError for one that cannot be read.
void checkFile(const std::string& path, bool json, std::ostream& out);
// One design per CSV row, from in to out, reports of skipped rows on err;
// returns kOk or kRowsSkipped. Throws UsageError for a bad header, IoError
// when in cannot be read or out written.
int checkBatch(const std::string& kind, std::FILE* in, std::FILE* out, std::FILE* err, std::string_view inputName);
void curve(const std::string& kind, const std::vector<std::string>& assignments, int points, std::ostream& out);
// Returns kOk, or kNothingFound after telling why on err.
int search(const std::string& kind, const std::vector<std::string>& assignments, std::size_t top, bool json,
           std::ostream& out, std::ostream& err);

}  // namespace kestrum::cli
