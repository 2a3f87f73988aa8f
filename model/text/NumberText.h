#pragma once

#include <string>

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

// Blanks in front of `text` up to `width` characters; none when already as long.
std::string padLeft(const std::string &text, int width);
