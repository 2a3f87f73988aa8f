// What the page opens after a run and beside it, as the desktop's windows
// show it: the analysis graph's data and scales, the quiz's questions and
// their judging, a worksheet's variant by its code, the construction step by
// step, and the files the desktop writes (the construction's SVG, the
// solids' STL) and the page's own address for a set.
#include "PageCore.h"

#include "model/analysis/GraphScale.h"
#include "model/analysis/Questions.h"
#include "model/analysis/WholeVolume.h"
#include "model/construction/Construction.h"
#include "model/construction/ConstructionSheet.h"
#include "model/construction/ConstructionSvg.h"
#include "model/geometry/Characteristics.h"
#include "model/lesson/PageLink.h"
#include "model/lesson/Worksheet.h"
#include "model/parameters/Validation.h"
#include "model/run/RunTable.h"
#include "model/solid/SolidExport.h"

#include <emscripten/bind.h>

#include <algorithm>
#include <array>
#include <optional>

namespace {

using emscripten::val;

bool accepted(const Dimensions &d) {
    return validate(d).refusal == Refusal::None;
}

std::array<double, 4> fourValues(const val &array) {
    std::array<double, 4> values{};
    for (std::size_t i = 0; i < values.size(); ++i)
        values[i] = array[i].as<double>();
    return values;
}

val numbers(const std::array<double, 4> &values) {
    val out = val::array();
    for (const double v : values)
        out.call<void>("push", v);
    return out;
}

val axis(const GraphAxis &a) {
    val out = val::object();
    out.set("lowest", a.lowest);
    out.set("highest", a.highest);
    out.set("step", a.step);
    out.set("tickStep", a.tickStep);
    out.set("tickCount", a.tickCount());
    val captions = val::array();
    for (int i = 0; i <= graphSteps; ++i)
        captions.call<void>("push", graphCaption(a.value(i)));
    out.set("captions", captions);
    return out;
}

// The analysis graph of a finished run of a set: its rows in increasing face
// angle (angle, gap, inserted length, head point; flat), the markers'
// angles and the face's diameter, the shift of the gap's curve and the two
// axes with their captions; null for a set the panel refuses.
val graph(double R, double H, double h, double r) {
    const Dimensions d = dimensionsOf(R, H, h, r);
    if (!accepted(d))
        return val::null();
    const GraphData data = graphData(computeCharacteristics(d), buildRunTable(d));
    const GraphScale scale = graphScale(data);
    std::vector<double> rows;
    for (const AnalysisRow &a : data.rows)
        rows.insert(rows.end(), {a.angle, a.gap, a.insertedLength, a.headPoint});
    val out = val::object();
    out.set("rows", floatArray(rows));
    out.set("gapMarker", data.gapMarker);
    out.set("fullContactMarker", data.fullContactMarker);
    out.set("topContactMarker", data.topContactMarker);
    out.set("diameter", data.diameter);
    out.set("gapShift", graphGapShift);
    out.set("angle", axis(scale.angle));
    out.set("length", axis(scale.length));
    return out;
}

// A question as the question window shows it, with the numbers it is judged by.
val questionValue(const QuestionSetup &q, const QuizBasis &basis, const Translator &tr) {
    val out = val::object();
    out.set("index", q.index);
    out.set("lines", textArray(q.lines));
    out.set("conditionShown", q.conditionShown);
    out.set("condition", q.condition);
    out.set("answerValue", q.answerValue);
    out.set("optionLimit", numbers(q.optionLimit));
    out.set("captions", textArray(optionCaptions(q.optionLimit, tr)));
    out.set("wholeVolumeAvailable", q.index == questionCount - 1 && wholeVolumeAvailable(basis));
    return out;
}

// Question `index` (0 is Q1) after a run of a set that drew `q6Fraction`,
// set up with the uniform draws in [0, 1) of `draws` in order (two for Q1,
// one for Q2 to Q5, none for Q6); null for a set the panel refuses.
val question(double R, double H, double h, double r, double q6Fraction, int index, const val &draws,
             const std::string &language) {
    const Dimensions d = dimensionsOf(R, H, h, r);
    if (!accepted(d) || index < 0 || index >= questionCount)
        return val::null();
    const QuizBasis basis = quizBasis(computeCharacteristics(d), q6Fraction);
    const auto drawn = draws["length"].as<unsigned>();
    unsigned next = 0;
    const auto draw = [&] {
        return static_cast<float>(next < drawn ? draws[next++].as<double>() : 0.0);
    };
    const Translator &tr = translatorFor(language);
    return questionValue(setupQuestion(basis, index, drawQuestion(index, draw), tr), basis, tr);
}

// The choice of option `option` for the question with the answer
// `answerValue` and the limits `optionLimit`: whether it is right, and the
// verdict with the solution as the question window shows them.
val judge(double R, double H, double h, double r, double q6Fraction, int index, double answerValue,
          const val &optionLimit, int option, const std::string &language) {
    const Dimensions d = dimensionsOf(R, H, h, r);
    if (!accepted(d))
        return val::null();
    const QuizBasis basis = quizBasis(computeCharacteristics(d), q6Fraction);
    const std::array<double, 4> limits = fourValues(optionLimit);
    const bool right = isRightOption(option, answerValue, limits);
    val out = val::object();
    out.set("right", right);
    out.set("solution",
            solutionText(basis, index, answerValue, limits, right, translatorFor(language)));
    return out;
}

// Q6's whole inserted volume as the question window shows it on request:
// its caption and the tool tips of the black volume and of the ratio.
val wholeVolumeTexts(double R, double H, double h, double r, double q6Fraction,
                     const std::string &language) {
    const Dimensions d = dimensionsOf(R, H, h, r);
    if (!accepted(d))
        return val::null();
    const Q6Boundary q6 = q6Boundary(d, q6Fraction);
    const WholeVolume w = wholeVolume(d, q6);
    const Translator &tr = translatorFor(language);
    val out = val::object();
    out.set("caption", wholeVolumeCaption(q6, w));
    out.set("blackTip", blackVolumeTip(w, tr));
    out.set("ratioTip", wholeVolumeRatioTip(w, tr));
    return out;
}

// The variant of a worksheet's code, as its sheet has it; none for a text
// that is no variant's code.
std::optional<Variant> variantOf(const std::string &code, const std::string &language) {
    const std::optional<VariantCode> parsed = parseVariantCode(code);
    if (!parsed)
        return std::nullopt;
    return worksheetVariants(parsed->seed, parsed->number, translatorFor(language)).back();
}

// A worksheet's variant opened by its code: the code as the sheets write it,
// its four lengths and its Q6 draw; null for a text that is no code.
val variant(const std::string &code) {
    const std::optional<Variant> v = variantOf(code, "ja");
    if (!v)
        return val::null();
    val out = val::object();
    out.set("code", v->code);
    const Dimensions &d = v->params;
    out.set("params", numbers({d.coneRadius, d.coneHeight, d.cylHeight, d.cylRadius}));
    out.set("q6Fraction", v->q6Fraction);
    return out;
}

// Question `index` of the variant of `code`, as its sheet asks it.
val variantQuestion(const std::string &code, int index, const std::string &language) {
    const std::optional<Variant> v = variantOf(code, language);
    if (!v || index < 0 || index >= questionCount)
        return val::null();
    const QuizBasis basis = quizBasis(computeCharacteristics(v->params), v->q6Fraction);
    return questionValue(v->questions[static_cast<std::size_t>(index)].setup, basis,
                         translatorFor(language));
}

// The construction of a set with `planes` evenly spaced planes on the
// construction window's sheet, kept for the steps that follow.
struct KeptConstruction {
    Dimensions dimensions;
    int planes = 0;
    Construction construction;
    ConstructionSheet sheet;
};

const KeptConstruction *construction(const Dimensions &d, int planes) {
    static std::optional<KeptConstruction> kept;
    const int count = std::clamp(planes, minPlaneCount, maxPlaneCount);
    const auto same = [&d](const Dimensions &k) {
        return k.coneRadius == d.coneRadius && k.coneHeight == d.coneHeight &&
               k.cylHeight == d.cylHeight && k.cylRadius == d.cylRadius;
    };
    if (kept && same(kept->dimensions) && kept->planes == count)
        return &*kept;
    kept.reset();
    if (!accepted(d))
        return nullptr;
    Construction c = buildConstruction(d, count);
    ConstructionSheet sheet = constructionSheet(c);
    kept = KeptConstruction{d, count, std::move(c), std::move(sheet)};
    return &*kept;
}

// Step `step` of the construction (clamped to its steps) as the construction
// window shows it: the sheet up to that step as SVG, the step's explanation,
// the step and the number of the last.
val constructionStep(double R, double H, double h, double r, int planes, int step,
                     const std::string &language) {
    const KeptConstruction *k = construction(dimensionsOf(R, H, h, r), planes);
    if (!k)
        return val::null();
    const Construction &c = k->construction;
    const std::size_t last = c.steps.size() - 1;
    const auto shown = static_cast<std::size_t>(std::clamp(step, 0, static_cast<int>(last)));
    const Translator &tr = translatorFor(language);
    val out = val::object();
    out.set("step", static_cast<int>(shown));
    out.set("lastStep", static_cast<int>(last));
    out.set("text", stepText(c, shown, tr));
    out.set("svg", constructionSvg(c, k->sheet, shown, tr));
    out.set("planes", k->planes);
    out.set("minPlanes", minPlaneCount);
    out.set("maxPlanes", maxPlaneCount);
    return out;
}

// The whole construction as `tobrane --construction FILE.svg --planes N`
// writes it; empty for a set the panel refuses.
std::string constructionFile(double R, double H, double h, double r, int planes,
                             const std::string &language) {
    const KeptConstruction *k = construction(dimensionsOf(R, H, h, r), planes);
    if (!k)
        return {};
    const Construction &c = k->construction;
    return constructionSvg(c, k->sheet, shownStep(c, 0), translatorFor(language));
}

// Both solids as `tobrane --solid FILE.stl` writes them, a binary STL;
// an empty array for a set the panel refuses.
val solidStl(double R, double H, double h, double r) {
    const Dimensions d = dimensionsOf(R, H, h, r);
    const std::string bytes = accepted(d) ? binaryStl(solidBodies(d, SolidPart::Both)) : "";
    return val::global("Uint8Array")
        .new_(emscripten::typed_memory_view(bytes.size(),
                                            reinterpret_cast<const unsigned char *>(bytes.data())));
}

// The page's address's fragment for a set, and for a worksheet's variant.
std::string setFragment(double R, double H, double h, double r) {
    return pageFragment(dimensionsOf(R, H, h, r));
}

std::string codeFragment(const std::string &code) {
    return pageFragmentForCode(code);
}

} // namespace

EMSCRIPTEN_BINDINGS(tobrane_lesson) {
    using namespace emscripten;
    function("graph", &graph);
    function("question", &question);
    function("judge", &judge);
    function("wholeVolumeTexts", &wholeVolumeTexts);
    function("variant", &variant);
    function("variantQuestion", &variantQuestion);
    function("constructionStep", &constructionStep);
    function("constructionFile", &constructionFile);
    function("solidStl", &solidStl);
    function("setFragment", &setFragment);
    function("codeFragment", &codeFragment);
}
