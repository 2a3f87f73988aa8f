#pragma once

#include "model/parameters/Parameters.h"
#include "model/text/Text.h"

#include <string>
#include <variant>

// A value typed for a parameter in the panel's editor.

// Why a typed text gives no value.
enum class EntryProblem { NotANumber, OutOfRange };

// The typed text read as a parameter's value (model units): a decimal number
// with `decimalPoint` (the locale's) or "." before its fraction, spaces
// around it allowed, no grouping, no exponent; rounded to the tenth the
// panel shows, so that the value in force is the value read. A number outside
// `range` is refused as it was typed.
std::variant<double, EntryProblem> readParameterEntry(const std::string &text, char decimalPoint,
                                                      const Range &range);

// The refusal's message for parameter `name` (its panel caption), one line
// naming the range, in the interface's language.
std::string entryProblemText(EntryProblem problem, const std::string &name, const Range &range,
                             const Translator &tr);
