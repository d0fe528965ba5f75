/*
 * Turns a kind and its typed fields into an Evaluation. Each kind's reader either refuses a field
 * or yields its input, and that kind's design function turns the input into a spring. The spring's
 * quantities, checks and sampled curve are then gathered in one value.
 */
#include "designer/evaluate.h"

#include "designer/compression.h"
#include "designer/extension.h"
#include "designer/torsion.h"

namespace kestrum::designer {

namespace {

template <class Input, class Design>
std::variant<Evaluation, InputError> evaluated(std::variant<Input, InputError> read, Design (*design)(const Input&),
                                               int curvePoints)
{
    // A refusal is handed back unchanged, and nothing is designed.
    if (auto* error = std::get_if<InputError>(&read)) return *error;
    const Design s = design(std::get<Input>(read));
    return Evaluation{quantities(s), checks(s), curve(s, curvePoints)};
}

}  // namespace

std::variant<Evaluation, InputError> evaluate(DesignKind kind, const Fields& fields, int curvePoints)
{
    switch (kind) {
        case DesignKind::Compression: return evaluated(readCompression(fields), &designCompression, curvePoints);
        case DesignKind::Extension: return evaluated(readExtension(fields), &designExtension, curvePoints);
        // Torsion leaves the switch so that every path ends in a return. A value matching no case
        // also lands on the torsion reader.
        case DesignKind::Torsion: break;
    }
    return evaluated(readTorsion(fields), &designTorsion, curvePoints);
}

}  // namespace kestrum::designer
