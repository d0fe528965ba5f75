#pragma once

// The spring designer: a spring as an engineer specifies it, checked in SI
// units (mm, N, MPa, N·mm, degrees, g, Hz) and double precision. Unlike the
// calculator windows it keeps no record of single-precision steps: it is
// ordinary engineering code, shared by the designer window, springcalc and
// the tests.

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kestrum::designer {

enum class DesignKind { Compression, Extension, Torsion };

enum class Verdict { Pass, Warn, Fail };

std::string_view verdictName(Verdict v);     // "PASS", "WARN", "FAIL"
std::string_view verdictChinese(Verdict v);  // "通过", "注意", "不合格"
inline Verdict worse(Verdict a, Verdict b) { return a < b ? b : a; }

// One check of a design: its id ("stress", "buckling"...), the verdict, and a
// Chinese sentence quoting the figures compared.
struct Check {
    std::string id;
    Verdict verdict;
    std::string sentence;
};

// One computed figure, named as the designer's formulas name it. A quantity
// that is not given for a design (tolerances outside their scope, the
// initial-tension range above C = 25) is left out of the list, not marked.
struct Quantity {
    std::string_view name;
    double value;
    std::string_view unit;  // "-" for a pure number
};

// Evenly spaced points of a load curve, both ends included, under four
// column names ("s,L,F,tau" or "theta,M,sigma,D").
struct Curve {
    std::array<std::string_view, 4> columns;
    std::vector<std::array<double, 4>> rows;
};

// Inputs as the user typed them: key and text, in any order.
using Fields = std::vector<std::pair<std::string, std::string>>;

// One input of a design as the readers know it: key, Chinese name, unit
// ("" for a grade id, an end type or a pure number), and whether it must be
// given (an optional field left blank is not given).
struct InputField {
    std::string_view key;
    std::string_view label;
    std::string_view unit;
    bool required;
};

// The inputs of each kind, and of the compression search, in a sensible order for a form.
std::span<const InputField> inputFields(DesignKind kind);
std::span<const InputField> searchFields();

// Why an input was refused: the key of the field at fault and one Chinese
// sentence naming it.
struct InputError {
    std::string field;
    std::string message;
};

}  // namespace kestrum::designer
