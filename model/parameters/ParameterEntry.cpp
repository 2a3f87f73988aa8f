// Reading a typed parameter value: its number, its range, its message.
#include "model/parameters/ParameterEntry.h"

#include "model/text/NumberText.h"

#include <cmath>
#include <optional>
#include <string_view>

namespace {

// Turns the text typed for a parameter into a number or a reason for refusing it, and turns that
// reason into a message. The text is trimmed, its decimal mark made a point, then parsed, checked
// against the range and rounded, in that order. The first step that fails decides which problem
// the message reports.
constexpr const char *context = "ParameterEntry";

std::string trimmed(const std::string &text) {
    const std::size_t first = text.find_first_not_of(" \t");
    // Blank text ends here as an empty string; substr would throw if it started at npos.
    if (first == std::string::npos)
        return {};
    const std::size_t last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

} // namespace

std::variant<double, EntryProblem> readParameterEntry(const std::string &text, char decimalPoint,
                                                      const Range &range) {
    std::string number = trimmed(text);
    if (decimalPoint != '.') {
        // With ',' as the mark, "12,5" becomes "12.5". Only the first mark is replaced; a second
        // stays in the text that readDecimal gets.
        const std::size_t at = number.find(decimalPoint);
        if (at != std::string::npos)
            number[at] = '.';
    }
    // A view into `number`, which must not change from here on.
    std::string_view digits = number;
    if (!digits.empty() && digits.front() == '+')
        digits.remove_prefix(1);
    const std::optional<double> v = readDecimal(digits);
    if (!v)
        return EntryProblem::NotANumber;
    // Tested before rounding: with a maximum of 150, 150.04 is refused although it would round to
    // 150.
    if (*v < range.min || *v > range.max)
        return EntryProblem::OutOfRange;
    // 12.34 becomes 123.4, then 123, then 12.3.
    return std::round(*v * 10) / 10;
}

std::string entryProblemText(EntryProblem problem, const std::string &name, const Range &range,
                             const Translator &tr) {
    const char *pattern = nullptr;
    switch (problem) {
    case EntryProblem::NotANumber:
        pattern = QT_TRANSLATE_NOOP(
            "ParameterEntry", "数ではありません。%1 には %2 から %3 までの数を入力してください。");
        break;
    case EntryProblem::OutOfRange:
        pattern =
            QT_TRANSLATE_NOOP("ParameterEntry", "範囲外です。%1 は %2 から %3 までの値です。");
        break;
    }
    return withArgs(tr.text(context, pattern), {name, plainText(range.min), plainText(range.max)});
}
