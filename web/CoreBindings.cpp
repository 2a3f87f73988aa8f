// The core as the web page sees it: plain values in, plain values out, every
// number and text made by the core as the desktop makes it.
#include "PageCore.h"

#include "model/commandline/InterfaceChoice.h"
#include "model/geometry/Characteristics.h"
#include "model/geometry/Crossings.h"
#include "model/net/Net.h"
#include "model/net/NetSvg.h"
#include "model/parameters/ParameterEntry.h"
#include "model/parameters/ParameterKeys.h"
#include "model/parameters/Startup.h"
#include "model/parameters/Validation.h"
#include "model/text/NumberText.h"

#include <emscripten/bind.h>

#include <array>
#include <map>
#include <optional>
#include <string>
#include <variant>

namespace {

// The parameters' names as the desktop's panel shows them.
const char *const parameterNames[Parameters::count] = {
    QT_TRANSLATE_NOOP("ParameterPanel", "円錐の底辺(半径)"),
    QT_TRANSLATE_NOOP("ParameterPanel", "円錐の高さ"),
    QT_TRANSLATE_NOOP("ParameterPanel", "円柱の中心の高さ"),
    QT_TRANSLATE_NOOP("ParameterPanel", "円柱の太さ(半径)")};
// Indexed by the same k as parameterNames, startupRange and startupValue, so the orders must
// agree: 0 is the cone's radius, 1 its height, 2 the height of the cylinder's centre, 3 the
// cylinder's radius. Case alone tells "R" from "r" and "H" from "h", so keys must not be folded to
// one case.
const char *const parameterKeys[Parameters::count] = {"R", "H", "h", "r"};

// k indexes the array directly, so it must lie in 0 to Parameters::count - 1.
std::string parameterName(int k, const Translator &tr) {
    return tr.text("ParameterPanel", parameterNames[k]);
}

// One of the four lengths: its key in the address, its name, its range and
// its start-up value (model units).
struct ParameterInfo {
    std::string key;
    std::string name;
    double min = 0;
    double max = 0;
    double start = 0;
};

// Only the names depend on the language; keys, ranges and start-up values are the same for each.
std::array<ParameterInfo, Parameters::count> parameters(const std::string &language) {
    const Translator &tr = translatorFor(language);
    std::array<ParameterInfo, Parameters::count> all;
    for (int k = 0; k < Parameters::count; ++k) {
        const Range range = startupRange(k);
        // Filled by position in the order of ParameterInfo's fields. min, max and start are all
        // doubles, so a swap would compile unnoticed.
        all[k] = {parameterKeys[k], parameterName(k, tr), range.min, range.max, startupValue(k)};
    }
    return all;
}

// A parameter's value after a key or a request; `changes` false when it
// stays as it was.
struct NewValue {
    bool changes = false;
    double value = 0;
};

// Tests whether v holds a value, not what it is, so 0 counts as a change, and so does a v equal to
// the old value. With value = 10, a v of 12.5 gives {true, 12.5} and an empty v gives {false, 10}.
NewValue newValue(std::optional<double> v, double value) {
    return v ? NewValue{true, *v} : NewValue{false, value};
}

// `key` as the browser names it (KeyboardEvent.key).
std::optional<ParameterKey> parameterKey(const std::string &key) {
    // Built on the first call and kept. Names are matched exactly, case included; one that is not
    // listed, such as "Tab", gives nullopt.
    static const std::map<std::string, ParameterKey> keys = {
        {"ArrowUp", ParameterKey::Up},     {"ArrowRight", ParameterKey::Right},
        {"ArrowDown", ParameterKey::Down}, {"ArrowLeft", ParameterKey::Left},
        {"PageUp", ParameterKey::PageUp},  {"PageDown", ParameterKey::PageDown},
        {"Home", ParameterKey::Home},      {"End", ParameterKey::End}};
    const auto found = keys.find(key);
    return found == keys.end() ? std::nullopt : std::optional(found->second);
}

// Nothing changes in two cases: the key is not in the map, or the core's keyedValue returns no
// value. Either way the caller gets its own value back, so it may take the result's value without
// looking at `changes`.
NewValue keyed(const std::string &key, double value, int k) {
    const std::optional<ParameterKey> parameter = parameterKey(key);
    return parameter ? newValue(keyedValue(*parameter, value, startupRange(k)), value)
                     : NewValue{false, value};
}

// An empty answer from requestedValue hands `value` back unchanged, as in keyed.
NewValue requested(double request, double value, int k) {
    return newValue(requestedValue(request, value, startupRange(k)), value);
}

// A typed value read as the desktop's editor reads it, with its refusal.
struct Entry {
    bool accepted = false;
    double value = 0;
    // Stays empty for an accepted text.
    std::string problem;
};

Entry readEntry(const std::string &text, int k, const std::string &language) {
    const Range range = startupRange(k);
    // The decimal separator is "." whatever the language; `language` only affects the wording of a
    // refusal.
    const auto entry = readParameterEntry(text, '.', range);
    // A problem is ruled out first because std::get<double> below throws when the variant does not
    // hold the double.
    if (const auto *problem = std::get_if<EntryProblem>(&entry)) {
        const Translator &tr = translatorFor(language);
        // The 0 is only a filler: a caller has to look at `accepted` before it uses `value`.
        return {false, 0, entryProblemText(*problem, parameterName(k, tr), range, tr)};
    }
    return {true, std::get<double>(entry), {}};
}

// What the core derives from a set of lengths before a run, as numbers.
struct CharacteristicValues {
    double minGap = 0;
    double halfApexAngle = 0;
    double fullContactAngle = 0;
    double maxRadius = 0;
    double topContactAngle = 0;
    bool hasTopContact = false;
    bool sticksOut = false;
    double insertedVolume = 0;
    double enclosedArea = 0;
    // v1 to v5 of the core's VolumeAndArea in that order; areaParts holds s1 and s2 likewise.
    std::array<double, 5> volumeParts{};
    std::array<double, 2> areaParts{};
};

// The scene of a set as the desktop shows it before a run: the refusal, or
// the characteristic quantities with V and S and the warning of a cylinder
// that sticks out of the cone's side.
struct Scene {
    int refusal = 0; // 0 accepted, 1 height and radius, 2 too thick
    std::string refusalText;
    CharacteristicValues characteristics;
    LabelText volume;
    LabelText area;
    std::string warning;
};

// Validation comes first and a refused set returns at once, so the characteristics are computed
// for accepted sets only. After a refusal the numbers are still 0, the flags false and the warning
// empty, and refusalText is what there is to show.
Scene scene(double R, double H, double h, double r, const std::string &language) {
    const Translator &tr = translatorFor(language);
    const Dimensions d = dimensionsOf(R, H, h, r);
    Scene s;
    const Validation validation = validate(d);
    // The page receives the enumerator's number, so Refusal's values must keep the meanings listed
    // at Scene::refusal.
    s.refusal = static_cast<int>(validation.refusal);
    if (validation.refusal != Refusal::None) {
        s.refusalText = refusalMessage(validation, tr);
        return s;
    }
    const Characteristics c = computeCharacteristics(d);
    // `inserted` is optional; a default VolumeAndArea takes its place when it is absent, so the
    // fields can be read below without a check.
    const VolumeAndArea inserted = c.inserted.value_or(VolumeAndArea{});
    // Filled by position: this order must follow the fields of CharacteristicValues. Neighbouring
    // doubles can be swapped without an error from the compiler.
    s.characteristics = {c.minGap,
                         c.halfApexAngle,
                         c.fullContactAngle,
                         c.maxRadius,
                         c.topContactAngle,
                         c.hasTopContact,
                         c.sticksOut,
                         inserted.volume,
                         inserted.area,
                         {inserted.v1, inserted.v2, inserted.v3, inserted.v4, inserted.v5},
                         {inserted.s1, inserted.s2}};
    s.volume = volumeLabel(c, tr);
    s.area = areaLabel(c, tr);
    // Tied to the number of crossings and not to sticksOut, which goes to the page separately.
    if (c.crossings.count == 2)
        s.warning = protrusionWarning(c, tr);
    return s;
}

// The paper model's net as `tobrane --net FILE.svg` writes it; empty for a
// refused set.
std::string netSvgText(double R, double H, double h, double r, const std::string &language) {
    const Dimensions d = dimensionsOf(R, H, h, r);
    if (validate(d).refusal != Refusal::None)
        return {};
    // Reached only with an accepted set; the caller knows a refusal by the empty text.
    return netSvg(buildNet(d, paperModelOptions(), translatorFor(language)));
}

// The number texts of one value, for comparing the builds.
struct NumberTexts {
    std::string plain;
    std::string exportText;
    std::string fixed1;
    std::string fixed3;
    std::string shortest;
};

NumberTexts numberTexts(double v) {
    return {plainText(v), exportText(v), fixedText(v, 1), fixedText(v, 3), shortestText(v)};
}

// `ok` keeps a text that reads as 0 apart from one that cannot be read, since both have the value
// 0.
struct Reading {
    bool ok = false;
    double value = 0;
};

Reading reading(const std::string &text) {
    const std::optional<double> v = readDecimal(text);
    return v ? Reading{true, *v} : Reading{false, 0};
}

// The page's own texts, in `language`.
struct PageTexts {
    std::string settings;
    std::string language;
    std::string downloadNet;
    std::string printNet;
    std::string downloadSolid;
};

// QT_TRANSLATE_NOOP leaves the source text as it is and marks it for Qt's text extraction; the
// lookup is done by tr.text. The context is written in both places and has to match, or the marked
// entry is not the one looked up. The texts follow the field order of PageTexts.
PageTexts pageTexts(const std::string &language) {
    const Translator &tr = translatorFor(language);
    return {tr.text("ParameterPanel", QT_TRANSLATE_NOOP("ParameterPanel", "パラメーターの設定")),
            tr.text("WebPage", QT_TRANSLATE_NOOP("WebPage", "言語")),
            tr.text("WebPage", QT_TRANSLATE_NOOP("WebPage", "展開図をダウンロード (SVG、実寸)")),
            tr.text("WebPage", QT_TRANSLATE_NOOP("WebPage", "展開図を印刷 (実寸)")),
            tr.text("WebPage", QT_TRANSLATE_NOOP("WebPage", "立体をダウンロード (STL)"))};
}

// The page's language as the desktop chooses its own: the one kept from the
// switch, else the browser's.
std::string pageLanguage(const std::string &kept, const std::string &browserLanguage) {
    return chooseLanguage({}, kept, browserLanguage);
}

// The same formatting as the fixed1 field of numberTexts.
std::string valueText(double v) {
    return fixedText(v, 1);
}

std::string plainTextOf(double v) {
    return plainText(v);
}

} // namespace

// Registers the structs that cross to JavaScript field by field; embind converts them by value, so
// the page gets plain objects and arrays that it need not delete. The strings are the names the
// page uses: changing one changes the page's interface while the C++ still compiles. A type left
// unregistered shows up only at run time, when a function that uses it is called.
EMSCRIPTEN_BINDINGS(tobrane) {
    using namespace emscripten;
    value_object<ParameterInfo>("ParameterInfo")
        .field("key", &ParameterInfo::key)
        .field("name", &ParameterInfo::name)
        .field("min", &ParameterInfo::min)
        .field("max", &ParameterInfo::max)
        .field("start", &ParameterInfo::start);
    // The indices are written out by hand, so they have to be kept in step with Parameters::count.
    value_array<std::array<ParameterInfo, Parameters::count>>("ParameterInfos")
        .element(emscripten::index<0>())
        .element(emscripten::index<1>())
        .element(emscripten::index<2>())
        .element(emscripten::index<3>());
    value_object<NewValue>("NewValue")
        .field("changes", &NewValue::changes)
        .field("value", &NewValue::value);
    value_object<Entry>("Entry")
        .field("accepted", &Entry::accepted)
        .field("value", &Entry::value)
        .field("problem", &Entry::problem);
    // Needed for volumeParts: embind looks up the exact array type and its length. TwoValues
    // serves areaParts in the same way.
    value_array<std::array<double, 5>>("FiveValues")
        .element(emscripten::index<0>())
        .element(emscripten::index<1>())
        .element(emscripten::index<2>())
        .element(emscripten::index<3>())
        .element(emscripten::index<4>());
    value_array<std::array<double, 2>>("TwoValues")
        .element(emscripten::index<0>())
        .element(emscripten::index<1>());
    // The page's "Characteristics" is the flat copy made in scene, not the core's type of that
    // name.
    value_object<CharacteristicValues>("Characteristics")
        .field("minGap", &CharacteristicValues::minGap)
        .field("halfApexAngle", &CharacteristicValues::halfApexAngle)
        .field("fullContactAngle", &CharacteristicValues::fullContactAngle)
        .field("maxRadius", &CharacteristicValues::maxRadius)
        .field("topContactAngle", &CharacteristicValues::topContactAngle)
        .field("hasTopContact", &CharacteristicValues::hasTopContact)
        .field("sticksOut", &CharacteristicValues::sticksOut)
        .field("insertedVolume", &CharacteristicValues::insertedVolume)
        .field("enclosedArea", &CharacteristicValues::enclosedArea)
        .field("volumeParts", &CharacteristicValues::volumeParts)
        .field("areaParts", &CharacteristicValues::areaParts);
    value_object<LabelText>("LabelText")
        .field("caption", &LabelText::caption)
        .field("tooltip", &LabelText::tooltip)
        .field("visible", &LabelText::visible);
    value_object<Scene>("Scene")
        .field("refusal", &Scene::refusal)
        .field("refusalText", &Scene::refusalText)
        .field("characteristics", &Scene::characteristics)
        .field("volume", &Scene::volume)
        .field("area", &Scene::area)
        .field("warning", &Scene::warning);
    // `export` is a keyword in C++, so the member behind that name is exportText.
    value_object<NumberTexts>("NumberTexts")
        .field("plain", &NumberTexts::plain)
        .field("export", &NumberTexts::exportText)
        .field("fixed1", &NumberTexts::fixed1)
        .field("fixed3", &NumberTexts::fixed3)
        .field("shortest", &NumberTexts::shortest);
    value_object<Reading>("Reading").field("ok", &Reading::ok).field("value", &Reading::value);
    value_object<PageTexts>("PageTexts")
        .field("settings", &PageTexts::settings)
        .field("language", &PageTexts::language)
        .field("downloadNet", &PageTexts::downloadNet)
        .field("printNet", &PageTexts::printNet)
        .field("downloadSolid", &PageTexts::downloadSolid);

    // Has to be called for a language before the functions that take that language; until then
    // translatorFor gives them the untranslated texts.
    function("setTranslations", &setTranslations);
    function("parameters", &parameters);
    // keyed and requested wrap the core functions that bear the bound names, adding the
    // parameter's range and the `changes` flag.
    function("keyedValue", &keyed);
    function("requestedValue", &requested);
    function("readEntry", &readEntry);
    function("scene", &scene);
    function("netSvg", &netSvgText);
    function("numberTexts", &numberTexts);
    function("readDecimal", &reading);
    function("pageTexts", &pageTexts);
    function("pageLanguage", &pageLanguage);
    function("valueText", &valueText);
    function("plainText", &plainTextOf);
}
