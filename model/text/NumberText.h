#pragma once

#include <optional>
#include <string>
#include <string_view>

// Every number the program shows or writes is turned into text here, with a
// point as decimal mark whatever the locale. Halves round away from zero,
// decided on the double's exact value; a value that rounds to zero is written
// without a minus sign.

// Plain text: at most 15 significant digits, no trailing zeros or point, no
// leading blank, "-" for negatives (50 gives 50, 0.57 * 100 gives 57).
std::string plainText(double v);

// Plain text for the exports: as plainText but with at most 14 significant
// digits, so that whole degrees swept by repeated addition read as whole
// numbers; exponent notation with 15 significant digits
// (6.12323399573677E-15) for non-zero magnitudes below 1e-4 or from 1e15 up.
std::string exportText(double v);

// Fixed pattern with `decimals` digits after the point and at least one before
// it: fixedText(130, 1) is "130.0" (pattern "0.0"), fixedText(v, 3) the
// pattern "0.000".
std::string fixedText(double v, int decimals);

// The shortest text that reads back as exactly v, as a number written to be
// read again is written: the fewest significant digits whose nearest double
// is v, the nearest to v of them (a tie to the even last digit); plain
// (130, 0.30000000000000004) or with an exponent (1e+22, 1.5e-07) whichever
// is shorter, plain on a tie; whole numbers plainly with every digit the
// double holds (12345678901234567168); -0, inf, -inf, nan as such.
std::string shortestText(double v);

// The double nearest to `text` (a tie to the even mantissa), whatever the
// locale: an optional "-", then digits with at most one point among or
// around them ("12.5", ".5", "3."); no blanks, sign "+", exponent or
// grouping. Empty for any other text, and for a number beyond the largest
// double or so small that it reads as zero (but zero itself reads).
std::optional<double> readDecimal(std::string_view text);

// Blanks in front of `text` up to `width` characters; none when already as long.
std::string padLeft(const std::string &text, int width);
