#pragma once

// Strict reading of the designer's inputs. Unlike a calculator box, which
// takes the leading number of whatever was typed, a designer field must hold
// exactly one decimal number, so that nothing is ever computed from a
// half-read value.

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "designer/designer.h"
#include "designer/grades.h"
#include "designer/wording.h"

namespace kestrum::designer {

enum class Ends;

// The whole text as one decimal number: optional sign, digits with an
// optional "." fraction, optional exponent (e/E), blanks (spaces, tabs)
// around it allowed. No "inf", "nan", hex, comma or second number; a value
// beyond double range is refused too.
std::optional<double> readDecimal(std::string_view text);

namespace detail {

// Thrown inside the readers, handed back to callers as an InputError.
struct Refusal {
    InputError error;
};

// Reads one kind's fields: refuses unknown and repeated keys up front, then
// hands out values by key. Every refusal throws Refusal naming the field.
class FieldReader {
public:
    FieldReader(const Fields& fields, std::span<const InputEntry> known);

    // A blank or absent optional field is not given.
    double required(std::string_view key) const;
    std::optional<double> optional(std::string_view key) const;
    double positive(std::string_view key) const;  // required, > 0
    std::optional<double> optionalPositive(std::string_view key) const;
    std::optional<double> optionalNonNegative(std::string_view key) const;
    bool zeroOrOne(std::string_view key) const;                   // optional, 0 (also when not given) or 1
    const Grade& grade() const;                                   // key "grade"
    std::optional<std::string> text(std::string_view key) const;  // trimmed, absent when blank

    // In the language spoken: "线径 d", "扭转角 θ1", "材料牌号".
    std::string name(std::string_view key) const;
    // The name as the subject of a sentence: in Chinese, a space after a
    // trailing symbol ("工作长度 L2 须…"); an English sentence spaces its own words.
    std::string subject(std::string_view key) const;
    [[noreturn]] void refuse(std::string_view key, std::string message) const;
    // Refuses with a sentence (KTR at the call) about the field: its subject
    // fills %1, the parts %2 on.
    template <class... Parts>
    [[noreturn]] void refuseAbout(std::string_view key, std::string_view pattern, const Parts&... parts) const
    {
        std::string message;
        say(message, pattern, subject(key), parts...);
        refuse(key, std::move(message));
    }

private:
    const InputEntry* entry(std::string_view key) const;
    std::optional<double> number(std::string_view key) const;  // read, not yet in range
    double given(std::string_view key) const;                  // read and present
    // The value, or a refusal naming the entry's range.
    double inRange(std::string_view key, double value) const;

    const Fields& fields_;
    std::span<const InputEntry> known_;
    const std::string* find(std::string_view key) const;
};

// The "ends" field of a compression spring: closed-ground when blank or absent.
Ends readEnds(const FieldReader& r);

// The "hand" field: right, left, or blank for right. True for left.
bool readHand(const FieldReader& r);

// What the user typed, fit for a one-line message: in quotes, control
// characters escaped, cut short when long.
std::string quotedText(std::string_view text);

// C = (De − d)/d below 2 is refused: the formulas divide by zero near it.
void requireIndex(const FieldReader& r, double d, double De);

}  // namespace detail
}  // namespace kestrum::designer
