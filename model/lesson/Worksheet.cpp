// The variants of a worksheet and their answers.
#include "model/lesson/Worksheet.h"

#include "model/geometry/Characteristics.h"
#include "model/geometry/SideQuadratic.h"
#include "model/parameters/Validation.h"
#include "model/run/Run.h"
#include "model/text/NumberText.h"

#include <cmath>
#include <cstring>

namespace {

constexpr std::uint32_t seedCount = 32u * 32u * 32u * 32u;

// A small generator of our own, so that a seed gives the same numbers with
// every standard library: splitmix64.
class Draws {
public:
    explicit Draws(std::uint64_t state) : m_state(state) {}
    std::uint64_t next() {
        std::uint64_t z = (m_state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // A whole number in [lo, hi].
    int between(int lo, int hi) {
        return lo + static_cast<int>(next() % static_cast<std::uint64_t>(hi - lo + 1));
    }
    // A uniform draw in [0, 1), single precision as the program's random source.
    float unit() { return static_cast<float>(next() >> 40) / static_cast<float>(1 << 24); }

private:
    std::uint64_t m_state;
};

bool sameSet(const Dimensions &a, const Dimensions &b) {
    return a.coneRadius == b.coneRadius && a.coneHeight == b.coneHeight &&
           a.cylHeight == b.cylHeight && a.cylRadius == b.cylRadius;
}

// Whether a set makes a worksheet: the panel accepts it and the cylinder lies
// inside the cone's side without touching it, so that every question has
// its answer and V and S are shown.
bool goodForSheet(const Dimensions &d) {
    if (validate(d).refusal != Refusal::None)
        return false;
    return sideQuadratic(d.coneHeight, d.cylHeight, d.cylRadius, -d.coneHeight / d.coneRadius)
               .discriminant < 0;
}

Dimensions drawSet(Draws &draws) {
    Dimensions d;
    d.coneRadius = 5 * draws.between(12, 30);  // 60..150
    d.coneHeight = 10 * draws.between(12, 30); // 120..300
    d.cylHeight = draws.between(20, static_cast<int>(d.coneHeight * 0.7));
    d.cylRadius = draws.between(10, 60);
    return d;
}

std::vector<Dimensions> variantSets(std::uint32_t seed, int count) {
    Draws draws(0x7B0B7A9Eull * 0x100000000ull + seed);
    std::vector<Dimensions> sets;
    while (static_cast<int>(sets.size()) < count) {
        const Dimensions d = drawSet(draws);
        bool fresh = true;
        for (const Dimensions &s : sets)
            fresh = fresh && !sameSet(s, d);
        if (fresh && goodForSheet(d))
            sets.push_back(d);
    }
    return sets;
}

// The contact of the face point at face angle `theta` (radians, 0 at the
// face's bottom, as the contact table sweeps it) with the cone: x right, y up
// from the axis, z the depth at which the cone's surface passes through it.
std::array<double, 3> contactAt(const Dimensions &d, double theta) {
    const double r = d.cylRadius;
    const double x = r * std::sin(theta);
    const double below = r * std::cos(theta);
    const double rho = (d.coneHeight - d.cylHeight + below) * (d.coneRadius / d.coneHeight);
    const double radicand = rho * rho - x * x;
    return {x, 0.0 - below, radicand > 0 ? std::sqrt(radicand) : 0.0};
}

SheetQuestion sheetQuestion(const QuizBasis &basis, int index, Draws &draws, const Translator &tr) {
    const Characteristics &c = basis.characteristics;
    SheetQuestion q;
    q.setup = setupQuestion(
        basis, index, [&draws] { return draws.unit(); }, tr);
    q.paper = paperQuestion(q.setup, basis.characteristics.dimensions, basis.q6.fraction, tr);
    q.captions = optionCaptions(q.setup.optionLimit, tr);
    for (int option = 0; option < 4; ++option)
        if (isRightOption(option, q.setup.answerValue, q.setup.optionLimit)) {
            q.rightOption = option;
            break;
        }
    q.solution = solutionText(basis, index, q.setup.answerValue, q.setup.optionLimit, true, tr);
    // The verdict line is the quiz window's; the sheet keeps the solution.
    if (const std::size_t end = q.solution.find("\r\n"); end != std::string::npos)
        q.solution = q.solution.substr(end + 2);
    switch (index) {
    case 0:
        q.contact = {q.setup.q1PointX, -q.setup.q1PointBelow, q.setup.q1PointZ};
        break;
    case 3:
        q.contact = contactAt(c.dimensions, c.topContactAngle);
        break;
    case 4:
        q.contact = contactAt(c.dimensions, c.fullContactAngle);
        break;
    case 5:
        q.contact = contactAt(c.dimensions, basis.q6.angleTo);
        break;
    default:
        break;
    }
    return q;
}

Variant makeVariant(std::uint32_t seed, int number, const Dimensions &d, const Translator &tr) {
    Draws draws((static_cast<std::uint64_t>(seed) << 8) + static_cast<std::uint64_t>(number));
    const QuizBasis basis = quizBasis(computeCharacteristics(d), q6FractionOf(draws.unit()));
    Variant v;
    v.code = variantCode(seed, number);
    v.params = d;
    v.q6Fraction = basis.q6.fraction;
    for (int i = 0; i < questionCount; ++i)
        v.questions[static_cast<std::size_t>(i)] = sheetQuestion(basis, i, draws, tr);
    // The sets of a sheet never stick out: V and S are there.
    v.volume = basis.characteristics.inserted->volume;
    v.area = basis.characteristics.inserted->area;
    return v;
}

} // namespace

std::optional<std::uint32_t> seedOfCode(const std::string &code) {
    std::string text;
    for (const char c : code)
        if (c != ' ' && c != '\t')
            text += static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
    if (text.size() != seedCodeLength)
        return std::nullopt;
    std::uint32_t seed = 0;
    for (const char c : text) {
        const char *at = std::strchr(seedAlphabet, c);
        if (!at || c == '\0')
            return std::nullopt;
        seed = seed * 32 + static_cast<std::uint32_t>(at - seedAlphabet);
    }
    return seed;
}

std::string seedCode(std::uint32_t seed) {
    std::string code(seedCodeLength, ' ');
    seed %= seedCount;
    for (int i = seedCodeLength - 1; i >= 0; --i) {
        code[static_cast<std::size_t>(i)] = seedAlphabet[seed % 32];
        seed /= 32;
    }
    return code;
}

std::uint32_t seedFromBits(std::uint64_t bits) {
    return static_cast<std::uint32_t>(Draws(bits).next() % seedCount);
}

std::string variantCode(std::uint32_t seed, int number) {
    const std::string n = std::to_string(number);
    return seedCode(seed) + "-" + (n.size() < 2 ? "0" + n : n);
}

std::optional<VariantCode> parseVariantCode(const std::string &code) {
    const std::size_t dash = code.find('-');
    if (dash == std::string::npos)
        return std::nullopt;
    const auto seed = seedOfCode(code.substr(0, dash));
    const std::string digits = code.substr(dash + 1);
    if (!seed || digits.empty() || digits.size() > 2)
        return std::nullopt;
    int number = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9')
            return std::nullopt;
        number = number * 10 + (c - '0');
    }
    if (number < 1 || number > maxVariants)
        return std::nullopt;
    return VariantCode{*seed, number};
}

std::vector<Variant> worksheetVariants(std::uint32_t seed, int count, const Translator &tr) {
    std::vector<Variant> variants;
    const std::vector<Dimensions> sets = variantSets(seed, count);
    for (int i = 0; i < count; ++i)
        variants.push_back(makeVariant(seed, i + 1, sets[static_cast<std::size_t>(i)], tr));
    return variants;
}

Dimensions variantParameters(std::uint32_t seed, int number) {
    return variantSets(seed, number).back();
}

std::string parameterLine(const Dimensions &d) {
    return "R=" + plainText(d.coneRadius) + " H=" + plainText(d.coneHeight) +
           " h=" + plainText(d.cylHeight) + " r=" + plainText(d.cylRadius);
}

std::string volumeLine(const Variant &v) {
    return "V=" + fixedText(v.volume, 3);
}

std::string areaLine(const Variant &v) {
    return "S=" + fixedText(v.area, 3);
}

std::string optionLetter(int option) {
    return std::string(1, static_cast<char>('A' + option));
}

ConstructionSheet constructionToComplete(const Construction &c, const ConstructionSheet &sheet) {
    // What the student is given: the scene, drawn before any plane's step,
    // and the traces of all the planes with their numbers.
    const auto given = [&c](std::size_t step, SheetStroke stroke) {
        return step < c.steps.size() &&
               (c.steps[step].kind == StepKind::Scene ||
                (c.steps[step].kind == StepKind::Trace && stroke == SheetStroke::Trace));
    };
    ConstructionSheet blank;
    blank.layout = sheet.layout;
    blank.width = sheet.width;
    blank.height = sheet.height;
    blank.labelSize = sheet.labelSize;
    blank.pointRadius = sheet.pointRadius;
    for (SheetLine l : sheet.lines)
        if (given(l.step, l.stroke)) {
            l.step = 0;
            blank.lines.push_back(std::move(l));
        }
    for (SheetCircle o : sheet.circles)
        if (given(o.step, o.stroke)) {
            o.step = 0;
            blank.circles.push_back(o);
        }
    for (SheetLabel l : sheet.labels)
        if (l.kind != LabelKind::PointName) {
            l.step = 0;
            blank.labels.push_back(std::move(l));
        }
    return blank;
}

Box drawnExtent(const ConstructionSheet &sheet) {
    Box box;
    for (const SheetLine &l : sheet.lines)
        box.add(boundsOf(l.points));
    for (const SheetCircle &o : sheet.circles) {
        box.add(Point2{o.centre.x - o.radius, o.centre.y - o.radius});
        box.add(Point2{o.centre.x + o.radius, o.centre.y + o.radius});
    }
    for (const SheetPoint &p : sheet.points) {
        box.add(Point2{p.at.x - sheet.pointRadius, p.at.y - sheet.pointRadius});
        box.add(Point2{p.at.x + sheet.pointRadius, p.at.y + sheet.pointRadius});
    }
    for (const SheetLabel &l : sheet.labels) {
        box.add(l.box);
        box.add(boundsOf(l.leader));
    }
    return box;
}

std::string pointWithCoordinates(const Dimensions &d, const ConstructedPoint &p) {
    const Point3 at = readoutPosition(d, p);
    return p.name + " (" + fixedText(at.x, 1) + ", " + fixedText(at.y, 1) + ", " +
           fixedText(at.z, 1) + ")";
}

std::string coordinatesHeading(const Translator &tr) {
    return tr.text("Worksheet",
                   QT_TRANSLATE_NOOP("Worksheet",
                                     "座標 (x, y, z) mm：原点は円柱の軸と円錐の軸の交点 "
                                     "(正面図の円柱の中心)、x は右、y は上、z は手前 "
                                     "(読み取り値と同じ)"));
}
