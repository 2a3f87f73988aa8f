#pragma once

#include "model/Dimensions.h"
#include "model/text/Text.h"

#include <emscripten/val.h>

#include <string>
#include <vector>

// What every binding of the page's core shares: the translations the page
// has handed over, and the page's plain values built from the core's.

// The texts in `language`: Japanese as written, another through the table
// the page handed over for it.
const Translator &translatorFor(const std::string &language);

// `entries`: an array of [context, source, translation], as the build makes
// it from the translation file.
void setTranslations(const std::string &language, const emscripten::val &entries);

Dimensions dimensionsOf(double R, double H, double h, double r);

// A text of a menu entry or a labelled control as a page shows it: without
// its keyboard mnemonic ("作図(&C)…" is "作図…", "&Close" "Close").
std::string withoutMnemonic(const std::string &text);

// `values` as a JavaScript Float64Array (a copy).
emscripten::val floatArray(const std::vector<double> &values);

// `texts` as a JavaScript array of strings.
template <typename Texts> emscripten::val textArray(const Texts &texts) {
    emscripten::val array = emscripten::val::array();
    for (const std::string &text : texts)
        array.call<void>("push", text);
    return array;
}
