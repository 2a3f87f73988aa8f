#pragma once

#include "model/Text.h"

#include <string>

// The message of file failure `code` (52 to 77, as the file window reports
// them): the code's text with the code, in `tr`'s language; codes without a
// text of their own get the general one.
std::string fileErrorMessage(int code, const Translator &tr = untranslated());
