#pragma once

#include <QColor>
#include <QString>
#include <span>
#include <string_view>
#include <variant>
#include <vector>

#include "designer/compression.h"
#include "designer/designer.h"
#include "designer/extension.h"
#include "designer/torsion.h"

// What the designer window, its printed sheet and `kestrum --sheet
// designer-...` share: the fields of each kind with their Chinese names and
// units, one evaluation of typed fields by the engine, and the wording of
// its figures.
namespace kestrum::designer_ui {

using designer::DesignKind;
using designer::Fields;
using designer::Verdict;

enum class FieldType { Number, Grade, Ends, Nu };

// One input of a kind: the engine's key, its label and unit (untranslated
// Chinese source texts), whether it may be left blank.
struct FieldDef {
    const char* key;
    const char* label;
    const char* unit;
    FieldType type;
    bool optional;
    const char* hint = nullptr;  // shown in a blank optional field
};

std::span<const FieldDef> fieldDefs(DesignKind kind);
// The targets and limits of the backwards search for compression springs.
std::span<const FieldDef> searchFieldDefs();
const char* kindName(DesignKind kind);   // "压缩弹簧"...
const char* sheetForm(DesignKind kind);  // "designer-compression"...

// The texts go through tr() in the "Designer" context.
QString tr(const char* source);

// A design worked out from typed fields, with everything the window shows.
struct Outcome {
    DesignKind kind;
    Fields fields;  // as typed, by key
    std::variant<designer::CompressionDesign, designer::ExtensionDesign, designer::TorsionDesign> design;
    std::vector<designer::Quantity> quantities;
    std::vector<designer::Check> checks;
    Verdict worst;
};

std::variant<Outcome, designer::InputError> evaluate(DesignKind kind, const Fields& fields);

// A quantity's Chinese label ("中径 D") and its value with sensible decimals.
QString quantityLabel(DesignKind kind, std::string_view name);
QString quantityValue(std::string_view name, double value, std::string_view unit);
QString unitText(std::string_view unit);  // "" for a pure number
QString checkLabel(std::string_view id);
QString verdictText(Verdict v);  // 通过 / 注意 / 不合格
QColor verdictColor(Verdict v);  // green / amber / red

// The one-line summary: worst verdict and how many checks gave what.
QString summary(const Outcome& outcome);

// A typed field as shown on a sheet: the grade's and the ends' Chinese names,
// a number as typed, a blank optional field said to be so.
QString shownField(const FieldDef& def, const Fields& fields);

// The text of a field by key, empty when absent.
std::string fieldText(const Fields& fields, std::string_view key);

// Seating coefficients offered in the drop-down: value text and name.
struct NuChoice {
    const char* value;
    const char* name;
};
std::span<const NuChoice> nuChoices();
// End types: engine id and name.
struct EndsChoice {
    const char* id;
    const char* name;
};
std::span<const EndsChoice> endsChoices();

}  // namespace kestrum::designer_ui
