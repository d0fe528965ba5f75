// Any texts for any designer kind, or for the search: the first byte picks
// the kind (the last choice is the search), the second the number of curve
// points; the rest is cut at NUL bytes into the texts of the kind's inputs in
// table order, and any pieces left over are further fields "key=text". Every
// reading must end in a refusal (one line, valid UTF-8, naming a field) or in
// a design whose every figure, curve point and chart bound is a finite number
// (sK alone may be +∞) and whose sentences quote no figure that is not one.

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <variant>

#include "common/quoted.h"
#include "designer/input.h"
#include "designer/kind.h"
#include "designer/search.h"

using namespace kestrum;
using namespace kestrum::designer;

namespace {

[[noreturn]] void fail(std::string_view kind, const std::string& what)
{
    std::fprintf(stderr, "fuzz_designer: %.*s: %s\n", static_cast<int>(kind.size()), kind.data(), what.c_str());
    std::abort();
}

Fields decode(std::span<const InputEntry> inputs, std::string_view rest)
{
    Fields fields;
    std::size_t next = 0;
    while (!rest.empty()) {
        const auto cut = rest.find('\0');
        const std::string_view piece = rest.substr(0, cut);
        rest = cut == std::string_view::npos ? std::string_view{} : rest.substr(cut + 1);
        if (next < inputs.size()) {
            fields.emplace_back(std::string(inputs[next++].key), std::string(piece));
        } else {
            const auto eq = piece.find('=');
            fields.emplace_back(std::string(piece.substr(0, eq)),
                                eq == std::string_view::npos ? std::string() : std::string(piece.substr(eq + 1)));
        }
    }
    return fields;
}

void checkRefusal(std::string_view kind, const InputError& e, const Fields& fields, std::span<const InputEntry> inputs)
{
    if (e.message.empty()) fail(kind, "a refusal says nothing");
    if (!validUtf8(e.message)) fail(kind, "a refusal is not UTF-8: " + e.message);
    for (const char c : e.message)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) fail(kind, "a refusal holds a control character");
    bool named = e.field.empty();
    for (const auto& [key, text] : fields) named = named || key == e.field;
    for (const InputEntry& input : inputs) named = named || input.key == e.field;
    if (!named) fail(kind, "a refusal names a field neither given nor known: " + e.field);
}

void checkSentence(std::string_view kind, const std::string& s)
{
    for (const char* bad : {"?", "∞", "nan", "inf"})
        if (s.find(bad) != std::string::npos) fail(kind, "a sentence quotes a figure that is not a number: " + s);
    if (!validUtf8(s)) fail(kind, "a sentence is not UTF-8");
}

void checkFinite(std::string_view kind, double v, const char* what)
{
    if (!std::isfinite(v)) fail(kind, std::string(what) + " is not finite");
}

void checkEvaluation(std::string_view kind, const Evaluation& e)
{
    for (const Quantity& q : e.quantities)
        if (!std::isfinite(q.value) && !(q.entry->mayBeInfinite && q.value > 0))
            fail(kind, "quantity " + std::string(q.name()) + " is not finite");
    for (const auto& row : e.curve.rows)
        for (const double v : row) checkFinite(kind, v, "a curve point");
    const Plot& p = e.plot;
    checkFinite(kind, p.xMin, "the chart's xMin");
    checkFinite(kind, p.xMax, "the chart's xMax");
    checkFinite(kind, p.yPeak, "the chart's yPeak");
    for (const PlotMark& m : p.marks) checkFinite(kind, m.x, "a chart mark");
    if (p.shaded) checkFinite(kind, p.shaded->first + p.shaded->second, "the shaded range");
    if (p.beyond) checkFinite(kind, (*p.beyond)[0] + (*p.beyond)[1], "the point beyond the curve");
    if (p.start) checkFinite(kind, (*p.start)[0] + (*p.start)[1], "the curve's start");
    for (const Check& c : e.checks) checkSentence(kind, c.sentence);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2) return 0;
    const auto all = kinds();
    const std::size_t choice = data[0] % (all.size() + 1);
    const int points = data[1] % 64;
    const std::string_view rest(reinterpret_cast<const char*>(data) + 2, size - 2);

    if (choice == all.size()) {
        const Fields fields = decode(searchInputs(), rest);
        const auto read = readSearch(fields);
        if (const auto* e = std::get_if<InputError>(&read)) {
            checkRefusal("search", *e, fields, searchInputs());
            return 0;
        }
        const SearchResult r = searchCompression(std::get<SearchInput>(read), 5);
        for (const SearchHit& h : r.designs)
            for (const double v : {h.d, h.De, h.n, h.L0, h.F1, h.F2, h.mass})
                checkFinite("search", v, "a found figure");
        if (r.designs.empty()) {
            if (!validUtf8(emptyReasonWorded(r))) fail("search", "the reason is not UTF-8");
        }
        return 0;
    }

    const Kind& kind = *all[choice];
    const Fields fields = decode(kind.inputs, rest);
    const Evaluated result = evaluate(kind, fields, points);
    if (const auto* e = std::get_if<InputError>(&result))
        checkRefusal(kind.id, *e, fields, kind.inputs);
    else
        checkEvaluation(kind.id, std::get<Evaluation>(result));
    return 0;
}
