#include "designer_commands.h"

#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>
#include <string>
#include <variant>

#include "commands.h"
#include "common/assignments.h"
#include "common/shortest.h"
#include "designer/kind.h"
#include "designer/search.h"

namespace kestrum::cli {

using namespace kestrum::designer;
using Json = nlohmann::ordered_json;

namespace {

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
    return fixed(std::round(value), 0);
}

// JSON has no infinity: an infinite figure is the string "inf", as in the text output.
Json jsonNumber(double value)
{
    return std::isfinite(value) ? Json(value) : Json(shortestText(value));
}

Fields fieldsOf(const std::vector<std::string>& assignments)
{
    auto read = readAssignments(assignments, "KEY=VALUE");
    if (auto* why = std::get_if<std::string>(&read)) throw UsageError{*why};
    return std::get<Assignments>(std::move(read));
}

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
    throw UsageError{"unknown kind " + cli::quoted(id) + " (" + kindList() + ")"};
}

Evaluation evaluated(const std::string& kind, const std::vector<std::string>& assignments, int curvePoints)
{
    return accepted(evaluate(kindNamed(kind), fieldsOf(assignments), curvePoints));
}

}  // namespace

DesignerCommands::DesignerCommands(CLI::App& app)
{
    grades_ = app.add_subcommand("grades",
                                 "the designer's wire grades: id, name, G, E, density, Rm range, wire diameter range");
    grades_->add_flag("--json", json_, "one JSON object with the exact figures instead of a rounded table");

    check_ = app.add_subcommand("check", "a spring's quantities and checks");
    const std::string kindHelp = kindList();
    check_->add_option("KIND", kind_, kindHelp)->required();
    check_->add_option("KEY=VALUE", assignments_, "an input and its value");
    check_->add_flag("--json", json_, "one JSON object instead of lines");

    curve_ = app.add_subcommand("curve", "a spring's load curve as CSV");
    curve_->add_option("KIND", kind_, kindHelp)->required();
    curve_->add_option("KEY=VALUE", assignments_, "an input and its value");
    curve_->add_option("--points", points_, "evenly spaced points, both ends included")->check(CLI::Range(2, 1000000));

    search_ = app.add_subcommand("search", "compression springs of standard wire for two loads");
    search_->add_option("KIND", kind_, std::string(compressionKind.id))->required();
    search_->add_option("KEY=VALUE", assignments_, "an input and its value");
    search_->add_option("--top", top_, "how many designs to list")
        ->check(CLI::Range(std::size_t{1}, std::size_t{1000000}));
    search_->add_flag("--json", json_, "one JSON object instead of TSV");
}

std::optional<int> DesignerCommands::run(std::ostream& out, std::ostream& err) const
{
    if (*grades_)
        grades(json_, out);
    else if (*check_)
        check(kind_, assignments_, json_, out);
    else if (*curve_)
        curve(kind_, assignments_, points_, out);
    else if (*search_)
        return search(kind_, assignments_, top_, json_, out, err);
    else
        return std::nullopt;
    return kOk;
}

void grades(bool json, std::ostream& out)
{
    if (json) {
        Json list = Json::array();
        for (const Grade& g : designer::grades())
            list.push_back({{"id", g.id},
                            {"name", g.name},
                            {"G_MPa", g.G()},
                            {"E_MPa", g.E()},
                            {"density_g_cm3", g.rho},
                            {"Rm_MPa", {g.Rm(g.dmax), g.Rm(g.dmin)}},
                            {"d_mm", {g.dmin, g.dmax}}});
        out << Json{{"grades", list}}.dump(2) << '\n';
        return;
    }
    out << "id\tname\tG_MPa\tE_MPa\tdensity_g_cm3\tRm_MPa\td_mm\n";
    for (const Grade& g : designer::grades()) {
        // Rm falls as d grows: its range runs from the thickest wire's to the thinnest's.
        out << g.id << '\t' << g.name << '\t' << wholeMegapascals(g.G()) << '\t' << wholeMegapascals(g.E()) << '\t'
            << shortestText(g.rho) << '\t' << tenths(g.Rm(g.dmax)) << '-' << tenths(g.Rm(g.dmin)) << '\t'
            << shortestText(g.dmin) << '-' << shortestText(g.dmax) << '\n';
    }
}

void check(const std::string& kind, const std::vector<std::string>& assignments, bool json, std::ostream& out)
{
    const Evaluation e = evaluated(kind, assignments, /*curvePoints=*/0);
    if (json) {
        Json q = Json::array(), c = Json::array();
        for (const Quantity& each : e.quantities)
            q.push_back({{"name", each.name()}, {"value", jsonNumber(each.value)}, {"unit", each.unit()}});
        for (const Check& each : e.checks)
            c.push_back({{"id", each.id}, {"verdict", verdictName(each.verdict)}, {"sentence", each.sentence}});
        out << Json{{"kind", kind}, {"quantities", q}, {"checks", c}}.dump(2) << '\n';
        return;
    }
    for (const Quantity& each : e.quantities)
        out << each.name() << '\t' << shortestText(each.value) << '\t' << each.unit() << '\n';
    for (const Check& each : e.checks)
        out << "check\t" << each.id << '\t' << verdictName(each.verdict) << '\t' << each.sentence << '\n';
}

void curve(const std::string& kind, const std::vector<std::string>& assignments, int points, std::ostream& out)
{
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
    const SearchInput in = accepted(readSearch(fieldsOf(assignments)));
    const SearchResult r = searchCompression(in, top);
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
                               {"worst", verdictName(h.worst)}});
        out << Json{{"found", r.found}, {"candidates", r.candidates}, {"designs", designs}}.dump(2) << '\n';
        return kOk;
    }
    out << "d\tDe\tn\tL0\tF1\tF2\tmass\tworst\n";
    for (const SearchHit& h : r.designs)
        out << shortestText(h.d) << '\t' << shortestText(h.De) << '\t' << shortestText(h.n) << '\t'
            << shortestText(h.L0) << '\t' << shortestText(h.F1) << '\t' << shortestText(h.F2) << '\t'
            << shortestText(h.mass) << '\t' << verdictName(h.worst) << '\n';
    return kOk;
}

}  // namespace kestrum::cli
