// The desktop core's values and texts for a table of parameter sets, as JSON
// on standard output: what the web page's core must give for the same sets.
// Each set is computed as the program computes a scene before a run, its
// texts in Japanese and in English through the program's own translation.
#include "model/ModelState.h"
#include "model/analysis/GraphScale.h"
#include "model/analysis/Questions.h"
#include "model/analysis/WholeVolume.h"
#include "model/construction/Construction.h"
#include "model/construction/ConstructionSheet.h"
#include "model/construction/ConstructionSvg.h"
#include "model/geometry/Characteristics.h"
#include "model/geometry/Crossings.h"
#include "model/lesson/PageLink.h"
#include "model/lesson/Worksheet.h"
#include "model/net/Net.h"
#include "model/net/NetSvg.h"
#include "model/parameters/ParameterEntry.h"
#include "model/parameters/Startup.h"
#include "model/parameters/Validation.h"
#include "model/run/Run.h"
#include "model/run/RunTable.h"
#include "model/run/SceneFrame.h"
#include "model/text/NumberText.h"
#include "panel/ParameterPanel.h"
#include "tests/support/TestPlatform.h"
#include "ui/Language.h"
#include "ui/QtTranslator.h"

#include <QApplication>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

struct NamedSet {
    const char *name;
    Dimensions dimensions;
};

// Start-up, thin, thick, low, high, touching, sticking out, each kind of
// refusal, and values typed to the tenth.
const NamedSet sets[] = {
    {"start-up", {130, 260, 115, 55}},       {"thin", {130, 260, 115, 10}},
    {"thick", {130, 260, 115, 64}},          {"low", {130, 260, 55, 55}},
    {"high", {130, 260, 200, 20}},           {"touching", {50, 120, 55, 25}},
    {"sticking out", {130, 260, 115, 70}},   {"below the base", {130, 260, 40, 55}},
    {"above the apex", {130, 150, 115, 40}}, {"too thick", {130, 260, 115, 80}},
    {"no radius fits", {130, 260, 245, 10}}, {"tenths", {87.5, 200.5, 100.3, 33.3}},
    {"largest", {150, 300, 250, 10}},        {"smallest", {50, 100, 10, 10}},
};

// Texts typed into a parameter's editor (the cone's radius).
const char *const entries[] = {"87.46", "abc", "400", "", "1e2", " 120 "};

// Texts read as decimals.
const char *const decimals[] = {"130", "0.1", "-.5", "3.", "100.05", "1.5.2", "+5", "-0"};

// A double as JSON: the shortest text that reads back as it (the C++
// library's), the values JSON has no number for as strings.
std::string number(double v) {
    if (std::isnan(v))
        return "\"NaN\"";
    if (std::isinf(v))
        return v < 0 ? "\"-Infinity\"" : "\"Infinity\"";
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, v);
    return std::string(buffer, result.ptr);
}

std::string string(const std::string &s) {
    std::string out = "\"";
    for (const char c : s) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", byte);
            out += escape;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

std::string boolean(bool b) {
    return b ? "true" : "false";
}

// The bits of a double as 16 hex digits, so that JSON carries it exactly.
std::string bits(double v) {
    std::uint64_t b = 0;
    std::memcpy(&b, &v, sizeof b);
    char text[24];
    std::snprintf(text, sizeof text, "\"%016llx\"", static_cast<unsigned long long>(b));
    return text;
}

std::string array(const std::vector<std::string> &items) {
    std::string out = "[";
    for (std::size_t i = 0; i < items.size(); ++i)
        out += (i ? "," : "") + items[i];
    return out + "]";
}

// JSON object from name and value pairs, the values already JSON.
std::string object(const std::vector<std::pair<std::string, std::string>> &fields) {
    std::string out = "{";
    for (std::size_t i = 0; i < fields.size(); ++i)
        out += (i ? "," : "") + string(fields[i].first) + ":" + fields[i].second;
    return out + "}";
}

std::string label(const LabelText &l) {
    return object({{"caption", string(l.caption)},
                   {"tooltip", string(l.tooltip)},
                   {"visible", boolean(l.visible)}});
}

// What a screen reader hears of the desktop's panel: its own name, then each
// parameter's (the value label, a slider, and the editor that takes a typed
// value share it; a typed value's refusal names it so too).
std::vector<std::string> panelNames() {
    ModelState m;
    setStartupValues(m.parameters);
    TestPlatform platform;
    ParameterPanel panel(m.parameters, platform.platform);
    std::vector<std::string> names{panel.accessibleName().toStdString()};
    for (int k = 0; k < Parameters::count; ++k)
        names.push_back(panel.findChild<QWidget *>(QStringLiteral("parameterLabels%1").arg(k + 4))
                            ->accessibleName()
                            .toStdString());
    return names;
}

std::string namesObject(const std::vector<std::string> &names) {
    std::vector<std::string> parameters;
    for (std::size_t i = 1; i < names.size(); ++i)
        parameters.push_back(string(names[i]));
    return object({{"panel", string(names[0])}, {"parameters", array(parameters)}});
}

// The scene of a set as the program draws it before a run.
std::string scene(const Dimensions &d, const Translator &tr) {
    const Validation validation = validate(d);
    if (validation.refusal != Refusal::None)
        return object({{"refusal", std::to_string(static_cast<int>(validation.refusal))},
                       {"refusalText", string(refusalMessage(validation, tr))}});
    const Characteristics c = computeCharacteristics(d);
    const VolumeAndArea inserted = c.inserted.value_or(VolumeAndArea{});
    const std::string characteristics = object({
        {"minGap", number(c.minGap)},
        {"halfApexAngle", number(c.halfApexAngle)},
        {"fullContactAngle", number(c.fullContactAngle)},
        {"maxRadius", number(c.maxRadius)},
        {"topContactAngle", number(c.topContactAngle)},
        {"hasTopContact", boolean(c.hasTopContact)},
        {"sticksOut", boolean(c.sticksOut)},
        {"insertedVolume", number(inserted.volume)},
        {"enclosedArea", number(inserted.area)},
        {"volumeParts", array({number(inserted.v1), number(inserted.v2), number(inserted.v3),
                               number(inserted.v4), number(inserted.v5)})},
        {"areaParts", array({number(inserted.s1), number(inserted.s2)})},
    });
    return object({{"refusal", "0"},
                   {"refusalText", string("")},
                   {"characteristics", characteristics},
                   {"volume", label(volumeLabel(c, tr))},
                   {"area", label(areaLabel(c, tr))},
                   {"warning", string(c.crossings.count == 2 ? protrusionWarning(c, tr) : "")}});
}

// A set's scene and net in one language.
std::string inLanguage(const Dimensions &d, const Translator &tr) {
    const bool accepted = validate(d).refusal == Refusal::None;
    return object({{"scene", scene(d, tr)},
                   {"netSvg", string(accepted ? netSvg(buildNet(d, paperModelOptions(), tr))
                                              : std::string())}});
}

// The cone's radius typed, named `name`.
std::string entryTexts(const std::string &name, const Translator &tr) {
    std::vector<std::string> out;
    const Range range = startupRange(0);
    for (const char *text : entries) {
        const auto entry = readParameterEntry(text, '.', range);
        const auto *problem = std::get_if<EntryProblem>(&entry);
        out.push_back(object(
            {{"text", string(text)},
             {"accepted", boolean(!problem)},
             {"value", number(problem ? 0 : std::get<double>(entry))},
             {"problem", string(problem ? entryProblemText(*problem, name, range, tr) : "")}}));
    }
    return array(out);
}

// Doubles of every kind: the awkward ones, the values of the sets' texts,
// and random bit patterns from a fixed seed.
std::vector<double> numberValues() {
    std::vector<double> values = {0.0,
                                  -0.0,
                                  std::numeric_limits<double>::denorm_min(),
                                  std::numeric_limits<double>::min(),
                                  std::numeric_limits<double>::max(),
                                  0.1 + 0.2,
                                  1.0 / 3,
                                  0.57 * 100,
                                  106.25,
                                  -106.25,
                                  2.675,
                                  0.0005,
                                  1e15,
                                  1e-5,
                                  6.123233995736766e-15,
                                  12345678901234567890.0,
                                  306546.62552108744};
    std::mt19937_64 random(7);
    while (values.size() < 400) {
        std::uint64_t b = random();
        double v = 0;
        std::memcpy(&v, &b, sizeof v);
        if (std::isfinite(v))
            values.push_back(v);
        std::uniform_int_distribution<int> digits(1, 999999), scale(-8, 8);
        values.push_back(digits(random) * std::pow(10.0, scale(random)));
    }
    return values;
}

std::string numberTexts() {
    std::vector<std::string> out;
    for (const double v : numberValues())
        out.push_back(object({{"bits", bits(v)},
                              {"plain", string(plainText(v))},
                              {"export", string(exportText(v))},
                              {"fixed1", string(fixedText(v, 1))},
                              {"fixed3", string(fixedText(v, 3))},
                              {"shortest", string(shortestText(v))}}));
    return array(out);
}

std::string readings() {
    std::vector<std::string> out;
    for (const char *text : decimals) {
        const std::optional<double> v = readDecimal(text);
        out.push_back(object({{"text", string(text)},
                              {"ok", boolean(v.has_value())},
                              {"bits", bits(v.value_or(0))}}));
    }
    return array(out);
}

// The sets whose runs, graphs, quizzes and constructions are compared: the
// start-up set, a thin, a touching and a sticking out cylinder and the
// largest scene.
const char *const playedSets[] = {"start-up", "thin", "touching", "sticking out", "largest"};

// The run's draw of Q6's region in the runs compared.
const float runDraw = 0.5f;

const Dimensions &setNamed(const std::string &name) {
    for (const NamedSet &s : sets)
        if (name == s.name)
            return s.dimensions;
    std::fprintf(stderr, "no set named %s\n", name.c_str());
    std::exit(1);
}

// Primitives as the page's core hands them over: eight numbers each.
std::string primitives(const std::vector<ScenePrimitive> &parts) {
    std::vector<std::string> flat;
    for (const ScenePrimitive &p : parts)
        for (const double v : {static_cast<double>(p.shape), p.x1, p.y1, p.x2, p.y2, p.radius,
                               static_cast<double>(p.ink), static_cast<double>(p.dash)})
            flat.push_back(number(v));
    return array(flat);
}

std::string drawing(const FrameDrawing &d) {
    std::vector<std::string> captions;
    for (const FrameCaption &c : d.captions)
        captions.push_back(object({{"left", number(c.left)},
                                   {"top", number(c.top)},
                                   {"width", number(c.width)},
                                   {"height", number(c.height)},
                                   {"text", string(c.text)},
                                   {"ink", std::to_string(static_cast<int>(c.ink))},
                                   {"framed", boolean(c.framed)}}));
    return object({{"width", number(d.width)},
                   {"height", number(d.height)},
                   {"base", primitives(d.base)},
                   {"trace", primitives(d.trace)},
                   {"top", primitives(d.top)},
                   {"guides", primitives(d.guides)},
                   {"markers", primitives(d.markers)},
                   {"captions", array(captions)}});
}

std::string frame(const SceneFrame &f) {
    std::vector<std::string> readouts;
    for (const std::string &r : f.readouts)
        readouts.push_back(string(r));
    return object({{"planSide", drawing(f.planSide)},
                   {"front", drawing(f.front)},
                   {"readouts", array(readouts)},
                   {"stepping",
                    array({f.stepping.phase == RunPhase::Extraction ? "1" : "0",
                           std::to_string(f.stepping.shown), std::to_string(f.stepping.count)})}});
}

// A set's run at the draw runDraw: its number of contacts and analysis rows,
// the static frame and the frames at the start, the middle and the end of the
// insertion and at a third and the end of the extraction.
std::string run(const Dimensions &d) {
    const Characteristics c = computeCharacteristics(d);
    RunTable table = buildRunTable(d);
    const std::size_t count = table.contacts.size();
    table.q6AngleTo = q6AngleTo(q6FractionOf(runDraw));
    const RunCursor cursors[] = {{RunPhase::Insertion, 0},
                                 {RunPhase::Insertion, count / 2},
                                 {RunPhase::Insertion, count},
                                 {RunPhase::Extraction, count / 3},
                                 {RunPhase::Extraction, count}};
    std::vector<std::string> frames;
    for (const RunCursor &at : cursors)
        frames.push_back(object({{"phase", at.phase == RunPhase::Extraction ? "1" : "0"},
                                 {"shown", std::to_string(at.shown)},
                                 {"frame", frame(sceneFrame(c, table, at))}}));
    return object({{"q6Fraction", number(q6FractionOf(runDraw))},
                   {"count", std::to_string(count)},
                   {"analysisRows", std::to_string(table.analysis.size())},
                   {"staticFrame", frame(sceneFrame(c, {}, {}))},
                   {"frames", array(frames)}});
}

std::string axis(const GraphAxis &a) {
    std::vector<std::string> captions;
    for (int i = 0; i <= graphSteps; ++i)
        captions.push_back(string(graphCaption(a.value(i))));
    return object({{"lowest", number(a.lowest)},
                   {"highest", number(a.highest)},
                   {"step", number(a.step)},
                   {"tickStep", number(a.tickStep)},
                   {"tickCount", std::to_string(a.tickCount())},
                   {"captions", array(captions)}});
}

std::string graph(const Dimensions &d) {
    const GraphData data = graphData(computeCharacteristics(d), buildRunTable(d));
    const GraphScale scale = graphScale(data);
    std::vector<std::string> rows;
    for (const AnalysisRow &a : data.rows)
        for (const double v : {a.angle, a.gap, a.insertedLength, a.headPoint})
            rows.push_back(number(v));
    return object({{"rows", array(rows)},
                   {"gapMarker", number(data.gapMarker)},
                   {"fullContactMarker", number(data.fullContactMarker)},
                   {"topContactMarker", number(data.topContactMarker)},
                   {"diameter", number(data.diameter)},
                   {"angle", axis(scale.angle)},
                   {"length", axis(scale.length)}});
}

std::string texts(const std::vector<std::string> &all) {
    std::vector<std::string> out;
    for (const std::string &t : all)
        out.push_back(string(t));
    return array(out);
}

std::string limits(const std::array<double, 4> &l) {
    return array({number(l[0]), number(l[1]), number(l[2]), number(l[3])});
}

// A question as the question window shows it, and the solution of each
// option chosen.
std::string question(const QuestionSetup &q, const QuizBasis &basis, const Translator &tr) {
    const std::array<std::string, 4> captions = optionCaptions(q.optionLimit, tr);
    std::vector<std::string> solutions;
    for (int option = 0; option < 4; ++option)
        solutions.push_back(
            string(solutionText(basis, q.index, q.answerValue, q.optionLimit,
                                isRightOption(option, q.answerValue, q.optionLimit), tr)));
    return object({{"lines", texts(q.lines)},
                   {"conditionShown", boolean(q.conditionShown)},
                   {"condition", string(q.condition)},
                   {"answerValue", number(q.answerValue)},
                   {"optionLimit", limits(q.optionLimit)},
                   {"captions", texts({captions.begin(), captions.end()})},
                   {"solutions", array(solutions)}});
}

// The uniform draws the questions compared are set up with.
const double questionDraws[] = {0.25, 0.75};

// The six questions after a run of `d` drawn at runDraw, set up with
// questionDraws, and Q6's whole volume where it can be asked for.
std::string quiz(const Dimensions &d, const Translator &tr) {
    const QuizBasis basis = quizBasis(computeCharacteristics(d), q6FractionOf(runDraw));
    std::vector<std::string> questions;
    for (int i = 0; i < questionCount; ++i) {
        std::size_t next = 0;
        const auto draw = [&next] { return static_cast<float>(questionDraws[next++ % 2]); };
        questions.push_back(
            question(setupQuestion(basis, i, drawQuestion(i, draw), tr), basis, tr));
    }
    std::string whole = "null";
    if (wholeVolumeAvailable(basis)) {
        const WholeVolume w = wholeVolume(d, basis.q6);
        whole = object({{"caption", string(wholeVolumeCaption(basis.q6, w))},
                        {"blackTip", string(blackVolumeTip(w, tr))},
                        {"ratioTip", string(wholeVolumeRatioTip(w, tr))}});
    }
    return object({{"questions", array(questions)}, {"wholeVolume", whole}});
}

// The worksheet's variants compared, opened by their codes.
const char *const variantCodes[] = {"K7Q2-01", "K7Q2-05"};

std::string variants(const Translator &tr) {
    std::vector<std::string> out;
    for (const char *code : variantCodes) {
        const VariantCode parsed = *parseVariantCode(code);
        const Variant v = worksheetVariants(parsed.seed, parsed.number, tr).back();
        const QuizBasis basis = quizBasis(computeCharacteristics(v.params), v.q6Fraction);
        std::vector<std::string> questions;
        for (const SheetQuestion &q : v.questions)
            questions.push_back(object({{"question", question(q.setup, basis, tr)},
                                        {"rightOption", std::to_string(q.rightOption)}}));
        const Dimensions &d = v.params;
        out.push_back(object({{"code", string(v.code)},
                              {"params", array({number(d.coneRadius), number(d.coneHeight),
                                                number(d.cylHeight), number(d.cylRadius)})},
                              {"q6Fraction", number(v.q6Fraction)},
                              {"fragment", string(pageFragmentForCode(v.code))},
                              {"questions", array(questions)}}));
    }
    return array(out);
}

// The construction of `d` with the default planes: each step's explanation,
// the sheet's SVG at the first, a middle and the last step.
std::string construction(const Dimensions &d, const Translator &tr) {
    const Construction c = buildConstruction(d);
    const ConstructionSheet sheet = constructionSheet(c);
    std::vector<std::string> steps;
    for (std::size_t i = 0; i < c.steps.size(); ++i)
        steps.push_back(string(stepText(c, i, tr)));
    const std::size_t last = c.steps.size() - 1;
    std::vector<std::string> svgs;
    for (const std::size_t step : {std::size_t{0}, last / 2, last})
        svgs.push_back(object({{"step", std::to_string(step)},
                               {"svg", string(constructionSvg(c, sheet, step, tr))}}));
    return object({{"steps", array(steps)}, {"sheets", array(svgs)}});
}

// What the played sets give in one language.
std::string playedInLanguage(const Translator &tr) {
    std::vector<std::pair<std::string, std::string>> out;
    for (const char *name : playedSets) {
        const Dimensions &d = setNamed(name);
        out.emplace_back(name,
                         object({{"quiz", quiz(d, tr)}, {"construction", construction(d, tr)}}));
    }
    out.emplace_back("variants", variants(tr));
    return object(out);
}

// What the played sets give in every language.
std::string played() {
    std::vector<std::pair<std::string, std::string>> out;
    for (const char *name : playedSets) {
        const Dimensions &d = setNamed(name);
        out.emplace_back(name,
                         object({{"params", array({number(d.coneRadius), number(d.coneHeight),
                                                   number(d.cylHeight), number(d.cylRadius)})},
                                 {"fragment", string(pageFragment(d))},
                                 {"run", run(d)},
                                 {"graph", graph(d)}}));
    }
    return object(out);
}

} // namespace

int main(int argc, char **argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QtTranslator tr;
    std::vector<std::string> setTexts;
    std::vector<std::pair<std::string, std::string>> languages;
    for (const char *language : {"ja", "en"}) {
        if (!setProgramLanguage(QString::fromLatin1(language))) {
            std::fprintf(stderr, "no translation for %s\n", language);
            return 1;
        }
        std::vector<std::string> perSet;
        for (const NamedSet &s : sets)
            perSet.push_back(inLanguage(s.dimensions, tr));
        languages.emplace_back(language, array(perSet));
        const std::vector<std::string> names = panelNames();
        languages.emplace_back(std::string(language) + "Entries", entryTexts(names[1], tr));
        languages.emplace_back(std::string(language) + "Names", namesObject(names));
        languages.emplace_back(std::string(language) + "Played", playedInLanguage(tr));
    }
    for (const NamedSet &s : sets) {
        const Dimensions &d = s.dimensions;
        const double values[] = {d.coneRadius, d.coneHeight, d.cylHeight, d.cylRadius};
        std::vector<std::string> numbers, valueTexts;
        for (const double v : values) {
            numbers.push_back(number(v));
            valueTexts.push_back(string(fixedText(v, 1)));
        }
        // The values as the panel shows them.
        setTexts.push_back(object({{"name", string(s.name)},
                                   {"params", array(numbers)},
                                   {"valueTexts", array(valueTexts)}}));
    }
    languages.insert(languages.begin(), {"sets", array(setTexts)});
    languages.emplace_back("played", played());
    languages.emplace_back("numbers", numberTexts());
    languages.emplace_back("readings", readings());
    std::fputs(object(languages).c_str(), stdout);
    std::fputs("\n", stdout);
    return 0;
}
