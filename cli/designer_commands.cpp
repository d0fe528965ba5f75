/*
 * Runs the designer subcommands of the command line. DesignerCommands registers grades, check,
 * curve and search on the CLI11 app before parsing, and all four bind the same kind_, assignments_
 * and json_ fields. After parsing, run picks whichever subcommand was given and calls the free
 * function of that name, which throws UsageError or IoError for the caller to report. check and
 * curve turn KEY=VALUE assignments into fields, find the kind by id, evaluate it and print lines,
 * JSON or CSV. check also accepts a saved design file, or with --batch a CSV catalogue that
 * CheckBatch evaluates row by row, and search reads the same assignments as search input.
 */
#include "designer_commands.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <variant>

#include "commands.h"
#include "common/assignments.h"
#include "common/platform.h"
#include "common/shortest.h"
#include "csv.h"
#include "designer/design_file.h"
#include "designer/kind.h"
#include "designer/search.h"

namespace kestrum::cli {

using namespace kestrum::designer;
using Json = nlohmann::ordered_json;

namespace {

// std::to_chars writes into a stack buffer, and the text is cut at the end pointer it returns; for
// example, fixed(7.0, 1) gives "7.0".
std::string fixed(double value, int decimals)
{
    char buf[64];
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, decimals);
    return std::string(buf, end);
}

std::string tenths(double value)
{
    return fixed(value, 1);
}

// A modulus to the whole MPa: the table gives it in kgf/mm², and the exact
// conversion (186326.34999999998) tells a reader nothing the rounded figure
// does not. Halves round away from zero, as a reader rounds by hand.
std::string wholeMegapascals(double value)
{
    // std::round removes the fraction first, so a half such as 2.5 becomes 3 before printing and
    // to_chars never has to round it.
    return fixed(std::round(value), 0);
}

// JSON has no infinity: an infinite figure is the string "inf", as in the text output.
Json jsonNumber(double value)
{
    // NaN also fails isfinite, so it takes the string branch too.
    return std::isfinite(value) ? Json(value) : Json(shortestText(value));
}

Fields fieldsOf(const std::vector<std::string>& assignments)
{
    // readAssignments returns either the parsed Assignments or a refusal message; a refusal
    // becomes a UsageError, so it is reported as bad usage.
    auto read = readAssignments(assignments, "KEY=VALUE");
    if (auto* why = std::get_if<std::string>(&read)) throw UsageError{*why};
    return std::get<Assignments>(std::move(read));
}

// Unwraps the result of evaluate or readSearch, turning an InputError into a UsageError that
// carries only its message.
template <class Input>
Input accepted(std::variant<Input, InputError> read)
{
    if (auto* error = std::get_if<InputError>(&read)) throw UsageError{error->message};
    return std::get<Input>(std::move(read));
}

// "compression, extension or torsion"
std::string kindList()
{
    std::string out;
    const auto all = kinds();
    for (std::size_t i = 0; i < all.size(); ++i)
        out += (i == 0 ? "" : i + 1 == all.size() ? " or " : ", ") + std::string(all[i]->id);
    return out;
}

const Kind& kindNamed(const std::string& id)
{
    if (const Kind* kind = findKind(id)) return *kind;
    // findKind returns null for an unknown id, and the refusal then lists every valid id.
    throw UsageError{"unknown kind " + cli::quoted(id) + " (" + kindList() + ")"};
}

Evaluation evaluated(const std::string& kind, const std::vector<std::string>& assignments, int curvePoints)
{
    // curvePoints passes through to evaluate: check asks for 0, curve asks for --points.
    return accepted(evaluate(kindNamed(kind), fieldsOf(assignments), curvePoints));
}

// The JSON output is a single object holding the kind id, a quantities array and a checks array,
// indented by 2. The text output has one tab-separated line per quantity, then one line per check
// prefixed "check".
void printCheck(const Evaluation& e, bool json, std::ostream& out)
{
    if (json) {
        Json q = Json::array(), c = Json::array();
        for (const Quantity& each : e.quantities)
            q.push_back({{"name", each.name()}, {"value", jsonNumber(each.value)}, {"unit", each.unit()}});
        for (const Check& each : e.checks)
            c.push_back({{"id", each.id}, {"verdict", verdictName(each.verdict)}, {"sentence", each.sentence}});
        out << Json{{"kind", e.kind->id}, {"quantities", q}, {"checks", c}}.dump(2) << '\n';
        return;
    }
    for (const Quantity& each : e.quantities)
        out << each.name() << '\t' << shortestText(each.value) << '\t' << each.unit() << '\n';
    for (const Check& each : e.checks)
        out << "check\t" << each.id << '\t' << verdictName(each.verdict) << '\t' << each.sentence << '\n';
}

// What check takes for a design file rather than a kind: a name that is no
// kind and either ends in .kestrum or names something that is there.
bool namesFile(const std::string& arg)
{
    // findKind is tried first, so a kind id is never taken for a file, even when a file of that
    // name exists.
    return !findKind(arg) && (arg.ends_with(kDesignExtension) || ::kestrum::platform::statusOf(arg).error == 0);
}

// A catalogue of designs, one per row: the header names the kind's inputs;
// out come the inputs as read, every quantity the kind may give (blank where
// a design has none), the worst verdict and each check's verdict.
class CheckBatch : public CsvRecords {
public:
    // Overrides header and row of CsvRecords and uses its per-record members (fields_, count_,
    // recordStart_, usage_, echo_, out_) alongside the kind and the current row's fields.
    CheckBatch(const Kind& kind, std::FILE* out, std::FILE* err, std::string_view inputName)
        : CsvRecords(out, err, inputName), kind_(kind)
    {
    }

private:
    // Checks run in a fixed order: column count, then each name for UTF-8, a known input and no
    // repeat, then required inputs. The first failure sets usage_ and returns without setting
    // haveHeader_ or writing anything.
    void header() override
    {
        const std::string where = "line " + std::to_string(recordStart_) + ": ";
        // With more columns than the kind has inputs, some column would have to be unknown or
        // repeated, so this is refused before any name is read.
        if (count_ > kind_.inputs.size()) {
            usage_ = where + "header has " + std::to_string(count_) + " columns, more than " + std::string(kind_.id) +
                     " has inputs";
            return;
        }
        for (std::size_t i = 0; i < count_; ++i) {
            const std::string_view name = fields_[i];
            // validUtf8 runs only when fieldsValid_ is false.
            if (!fieldsValid_ && !validUtf8(name)) {
                usage_ = where + "header " + std::string(kNotUtf8);
                return;
            }
            if (!kind_.input(name)) {
                usage_ = where + "unknown column " + quoted(name) + " for " + std::string(kind_.id) + " (" +
                         inputList() + ")";
                return;
            }
            // Each name is compared only with the columns before it, so it is the later copy that
            // gets reported.
            for (std::size_t j = 0; j < i; ++j)
                if (fields_[j] == name) {
                    usage_ = where + "column " + quoted(name) + " appears twice";
                    return;
                }
        }
        columns_.assign(fields_.begin(), fields_.begin() + static_cast<std::ptrdiff_t>(count_));
        // Without a column for a required input no row could be checked.
        for (const InputEntry& input : kind_.inputs)
            if (input.required && std::find(columns_.begin(), columns_.end(), input.key) == columns_.end()) {
                usage_ = where + "no column for the required input " + quoted(input.key);
                return;
            }
        // The output header is the input columns, then every quantity key, then "worst", then
        // "check:ID" for each check. Columns d,n with quantities k,L give "d,n,k,L,worst,check:…".
        haveHeader_ = true;
        for (const std::string& c : columns_) {
            appendField(out_, c);
            out_.put(',');
        }
        for (const QuantityEntry& q : kind_.quantities) {
            appendField(out_, q.key);
            out_.put(',');
        }
        out_.put("worst");
        for (const CheckEntry& c : kind_.checks) {
            out_.put(",check:");
            out_.put(c.id);
        }
        out_.put('\n');
        rowFields_.reserve(columns_.size());
    }

    void row() override
    {
        // A row with a different field count than the header is skipped, not refused, so later
        // rows are still checked.
        if (count_ != columns_.size()) {
            skip("expected " + std::to_string(columns_.size()) + " fields, found " + std::to_string(count_));
            return;
        }
        rowFields_.clear();
        for (std::size_t i = 0; i < count_; ++i) {
            if (!fieldsValid_ && !validUtf8(fields_[i])) {
                skip("field " + std::to_string(i + 1) + " " + std::string(kNotUtf8));
                return;
            }
            // Pairing each column's key with the row's text gives evaluate the same fields a
            // KEY=VALUE command line would.
            rowFields_.emplace_back(columns_[i], fields_[i]);
        }
        // Zero curve points are requested because the table has no curve column.
        Evaluated done = evaluate(kind_, rowFields_, /*curvePoints=*/0);
        if (const auto* error = std::get_if<InputError>(&done)) {
            skip(error->message);
            return;
        }
        const Evaluation& e = std::get<Evaluation>(done);
        // When echo_ holds text, it is written instead of re-encoding the row's fields through
        // appendField.
        if (!echo_.empty()) {
            out_.put(echo_);
        } else {
            for (std::size_t i = 0; i < count_; ++i) {
                if (i > 0) out_.put(',');
                appendField(out_, fields_[i]);
            }
        }
        // Both lists follow the kind's table: one pass over each.
        auto q = e.quantities.begin();
        for (const QuantityEntry& entry : kind_.quantities) {
            out_.put(',');
            // A quantity the design lacks leaves an empty cell. If the kind has k,L,m and the
            // evaluation gives only k and m, the cells come out as ",k,,m", and the iterator
            // advances only when it matches.
            if (q != e.quantities.end() && q->entry == &entry) out_.put(shortestText((q++)->value));
        }
        out_.put(',');
        out_.put(verdictName(e.worst));
        for (const CheckEntry& entry : kind_.checks) {
            out_.put(',');
            // Each check is looked up by id; a check the evaluation lacks leaves its cell blank.
            for (const Check& c : e.checks)
                if (c.id == entry.id) {
                    out_.put(verdictName(c.verdict));
                    break;
                }
        }
        out_.put('\n');
    }

    // Builds the key list shown in the unknown-column message, in table order.
    std::string inputList() const
    {
        std::string list;
        for (const InputEntry& input : kind_.inputs) list += (list.empty() ? "" : ", ") + std::string(input.key);
        return list;
    }

    const Kind& kind_;
    // The vector is cleared but not freed between rows, so the capacity reserved in header is
    // kept.
    Fields rowFields_;  // the current row under its columns' keys
};

}  // namespace

DesignerCommands::DesignerCommands(CLI::App& app)
{
    grades_ = app.add_subcommand("grades",
                                 "the designer's wire grades: id, name, G, E, density, Rm range, wire diameter range");
    grades_->add_flag("--json", json_, "one JSON object with the exact figures instead of a rounded table");

    check_ = app.add_subcommand("check", "a spring's quantities and checks, or those of a saved design (FILE.kestrum)");
    const std::string kindHelp = kindList();
    check_->add_option("KIND", kind_, kindHelp + ", or a design file FILE.kestrum")->required();
    // With --batch, the only value allowed here is the CSV path; runCheckBatch refuses more than
    // one.
    check_->add_option("KEY=VALUE", assignments_, "an input and its value; with --batch, the CSV file to read");
    check_->add_flag("--json", json_, "one JSON object instead of lines");
    check_->add_flag("--batch", batch_,
                     "one design per CSV row, from FILE or standard input; the header names the kind's inputs");

    curve_ = app.add_subcommand("curve", "a spring's load curve as CSV");
    curve_->add_option("KIND", kind_, kindHelp)->required();
    curve_->add_option("KEY=VALUE", assignments_, "an input and its value");
    // A range of at least 2 points keeps both ends of the curve.
    curve_->add_option("--points", points_, "evenly spaced points, both ends included")->check(CLI::Range(2, 1000000));

    search_ = app.add_subcommand("search", "compression springs of standard wire for two loads");
    // Only compression is offered here; search refuses any other kind.
    search_->add_option("KIND", kind_, std::string(compressionKind.id))->required();
    search_->add_option("KEY=VALUE", assignments_, "an input and its value");
    search_->add_option("--top", top_, "how many designs to list")
        ->check(CLI::Range(std::size_t{1}, std::size_t{1000000}));
    search_->add_flag("--json", json_, "one JSON object instead of TSV");
}

std::optional<int> DesignerCommands::run(std::ostream& out, std::ostream& err) const
{
    // --batch is tested before namesFile, so with --batch the argument is always a kind. namesFile
    // is tested before plain check, so a file path is never looked up as a kind. If none of these
    // subcommands was given, the result is nullopt and the caller handles its own.
    if (*grades_)
        grades(json_, out);
    else if (*check_ && batch_)
        return runCheckBatch(out);
    else if (*check_ && namesFile(kind_)) {
        if (!assignments_.empty()) throw UsageError{"a design file is checked as saved: no KEY=VALUE after it"};
        checkFile(kind_, json_, out);
    } else if (*check_)
        check(kind_, assignments_, json_, out);
    else if (*curve_)
        curve(kind_, assignments_, points_, out);
    else if (*search_)
        return search(kind_, assignments_, top_, json_, out, err);
    else
        return std::nullopt;
    // grades, checkFile, check and curve have no status of their own and fall through to kOk.
    return kOk;
}

int DesignerCommands::runCheckBatch(std::ostream& out) const
{
    if (json_) throw UsageError{"check --batch writes CSV, not JSON"};
    if (assignments_.size() > 1) throw UsageError{"check --batch reads one FILE or standard input, not KEY=VALUE"};
    const Kind& kind = kindNamed(kind_);
    // The pointer stays null when reading standard input, so stdin is never passed to fclose.
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> in(nullptr, std::fclose);
    const std::string file = assignments_.empty() ? std::string() : assignments_.front();
    if (!file.empty()) {
        in.reset(::kestrum::platform::openStreamToRead(file));
        if (!in) throwIoError("cannot open", file);
    }
    // The CSV goes to stdio's stdout, so text still buffered in the ostream is flushed first to
    // keep it ahead.
    out.flush();
    // The input name given here is what the batch uses to name its input, either the file path or
    // "standard input".
    return checkBatch(std::string(kind.id), in ? in.get() : stdin, stdout, stderr,
                      in ? std::string_view(file) : "standard input");
}

void grades(bool json, std::ostream& out)
{
    if (json) {
        Json list = Json::array();
        // Unlike the table, the JSON holds the exact figures. Rm is listed as [Rm at dmax, Rm at
        // dmin], and d as [dmin, dmax].
        for (const Grade& g : designer::grades())
            list.push_back({{"id", g.id},
                            {"name", tableText(g.name)},
                            {"G_MPa", g.G()},
                            {"E_MPa", g.E()},
                            {"density_g_cm3", g.rho},
                            {"Rm_MPa", {g.Rm(g.dmax), g.Rm(g.dmin)}},
                            {"d_mm", {g.dmin, g.dmax}}});
        out << Json{{"grades", list}}.dump(2) << '\n';
        return;
    }
    // In the table, G and E are printed to whole MPa and Rm to tenths; density and diameters use
    // their shortest text.
    out << "id\tname\tG_MPa\tE_MPa\tdensity_g_cm3\tRm_MPa\td_mm\n";
    for (const Grade& g : designer::grades()) {
        // Rm falls as d grows: its range runs from the thickest wire's to the thinnest's.
        out << g.id << '\t' << tableText(g.name) << '\t' << wholeMegapascals(g.G()) << '\t' << wholeMegapascals(g.E())
            << '\t' << shortestText(g.rho) << '\t' << tenths(g.Rm(g.dmax)) << '-' << tenths(g.Rm(g.dmin)) << '\t'
            << shortestText(g.dmin) << '-' << shortestText(g.dmax) << '\n';
    }
}

void check(const std::string& kind, const std::vector<std::string>& assignments, bool json, std::ostream& out)
{
    printCheck(evaluated(kind, assignments, /*curvePoints=*/0), json, out);
}

void checkFile(const std::string& path, bool json, std::ostream& out)
{
    DesignRead read = readDesignFile(path);
    if (const auto* e = std::get_if<DesignFileError>(&read)) {
        // An unopenable file becomes an IoError, so it exits as an I/O failure; any other problem
        // with the design is a usage error.
        if (e->problem == DesignFileError::Problem::CannotOpen) throw IoError{e->english()};
        throw UsageError{e->english()};
    }
    const Design& d = std::get<Design>(read);
    Evaluated done = evaluate(*d.kind, d.inputs, /*curvePoints=*/0);
    // The refusal is prefixed with the quoted path so the message says which file held the refused
    // input.
    if (const auto* error = std::get_if<InputError>(&done)) throw UsageError{cli::quoted(path) + ": " + error->message};
    printCheck(std::get<Evaluation>(done), json, out);
}

int checkBatch(const std::string& kind, std::FILE* in, std::FILE* out, std::FILE* err, std::string_view inputName)
{
    // kindNamed throws for an unknown kind before any of the input is read; feed's return value is
    // the exit status.
    CheckBatch b(kindNamed(kind), out, err, inputName);
    return b.feed(in);
}

void curve(const std::string& kind, const std::vector<std::string>& assignments, int points, std::ostream& out)
{
    // Prints the curve's four column names as a CSV header, then each row's four values in
    // shortest text.
    const Curve c = evaluated(kind, assignments, points).curve;
    out << c.columns[0] << ',' << c.columns[1] << ',' << c.columns[2] << ',' << c.columns[3] << '\n';
    for (const auto& row : c.rows)
        out << shortestText(row[0]) << ',' << shortestText(row[1]) << ',' << shortestText(row[2]) << ','
            << shortestText(row[3]) << '\n';
}

int search(const std::string& kind, const std::vector<std::string>& assignments, std::size_t top, bool json,
           std::ostream& out, std::ostream& err)
{
    if (kind != compressionKind.id) throw UsageError{"search knows compression springs only, not " + cli::quoted(kind)};
    // Search input refusals surface as UsageError, exactly like evaluation refusals.
    const SearchInput in = accepted(readSearch(fieldsOf(assignments)));
    const SearchResult r = searchCompression(in, top);
    // When nothing is found, nothing is written to out; the reason goes to err and the status is
    // kNothingFound.
    if (r.designs.empty()) {
        err << "springcalc: no design meets these loads: " << emptyReason(r) << '\n';
        return kNothingFound;
    }
    if (json) {
        Json designs = Json::array();
        for (const SearchHit& h : r.designs)
            designs.push_back({{"d", h.d},
                               {"De", h.De},
                               {"n", h.n},
                               {"L0", h.L0},
                               {"F1", h.F1},
                               {"F2", h.F2},
                               {"mass", h.mass},
                               {"worst", verdictName(h.worst)},
                               {"warnings", h.warnings}});
        // Only the JSON output carries the found and candidates counts; the TSV lists the designs
        // alone.
        out << Json{{"found", r.found}, {"candidates", r.candidates}, {"designs", designs}}.dump(2) << '\n';
        return kOk;
    }
    out << "d\tDe\tn\tL0\tF1\tF2\tmass\tworst\twarnings\n";
    for (const SearchHit& h : r.designs) {
        out << shortestText(h.d) << '\t' << shortestText(h.De) << '\t' << shortestText(h.n) << '\t'
            << shortestText(h.L0) << '\t' << shortestText(h.F1) << '\t' << shortestText(h.F2) << '\t'
            << shortestText(h.mass) << '\t' << verdictName(h.worst) << '\t';
        // Warnings are joined by commas inside the last tab-separated column, which stays empty
        // when there are none.
        for (std::size_t i = 0; i < h.warnings.size(); ++i) out << (i ? "," : "") << h.warnings[i];
        out << '\n';
    }
    return kOk;
}

}  // namespace kestrum::cli
