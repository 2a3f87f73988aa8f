/*
 * Keeps one translation table per language and holds small conversions for the bindings.
 * setTranslations fills a table from the page's entries, and translatorFor then finds it by the
 * exact language name, falling back to the untranslated texts.
 */
#include "PageCore.h"

#include "TableTranslator.h"

#include <map>

namespace {

std::map<std::string, TableTranslator> &translations() {
    static std::map<std::string, TableTranslator> byLanguage;
    return byLanguage;
}

} // namespace

const Translator &translatorFor(const std::string &language) {
    const auto found = translations().find(language);
    return found == translations().end() ? untranslated() : found->second;
}

void setTranslations(const std::string &language, const emscripten::val &entries) {
    TableTranslator table;
    const auto count = entries["length"].as<unsigned>();
    for (unsigned i = 0; i < count; ++i) {
        const emscripten::val entry = entries[i];
        table.add(entry[0].as<std::string>(), entry[1].as<std::string>(),
                  entry[2].as<std::string>());
    }
    // The finished table replaces an earlier one whole; entries are not merged.
    translations()[language] = std::move(table);
}

Dimensions dimensionsOf(double R, double H, double h, double r) {
    return {R, H, h, r};
}

std::string withoutMnemonic(const std::string &text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // "(&C)" goes whole; an "&" before a letter goes, "&&" stands for "&".
        if (text[i] == '(' && i + 3 < text.size() && text[i + 1] == '&' && text[i + 3] == ')') {
            // Lands on the ")", which the loop's own step then passes: "Save(&S)" becomes "Save".
            i += 3;
            continue;
        }
        if (text[i] == '&') {
            if (i + 1 < text.size() && text[i + 1] == '&')
                out += text[++i];
            continue;
        }
        out += text[i];
    }
    return out;
}

// The view only points into the module's memory; the Float64Array constructor copies from it, so
// `values` may go afterwards.
emscripten::val floatArray(const std::vector<double> &values) {
    return emscripten::val::global("Float64Array")
        .new_(emscripten::typed_memory_view(values.size(), values.data()));
}
