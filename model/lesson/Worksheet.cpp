// The variants of a worksheet and their answers.
#include "model/lesson/Worksheet.h"

#include "model/geometry/Characteristics.h"
#include "model/text/NumberText.h"

#include <cmath>

namespace {

// The contact of the face point at face angle `theta` (radians, 0 at the
// face's bottom, as the contact table sweeps it) with the cone: x right, y up
// from the axis, z the depth at which the cone's surface passes through it.
std::array<double, 3> contactAt(const Dimensions &d, double theta) {
    const double r = d.cylRadius;
    const double x = r * std::sin(theta);
    const double below = r * std::cos(theta);
    // The cone's radius at the point's height: its depth below the apex times R / H. With R=130,
    // H=260, h=115, r=55 and theta 0, (260 - 115 + 55) * 0.5 = 100, and as x is 0 there, z is 100
    // too.
    const double rho = (d.coneHeight - d.cylHeight + below) * (d.coneRadius / d.coneHeight);
    const double radicand = rho * rho - x * x;
    // A point on or beyond the slant side has no positive radicand; it gets z = 0, which also
    // keeps a rounding just below zero from becoming NaN.
    return {x, 0.0 - below, radicand > 0 ? std::sqrt(radicand) : 0.0};
}

SheetQuestion sheetQuestion(const QuizBasis &basis, int index, const QuestionDraw &draw,
                            const Translator &tr) {
    const Characteristics &c = basis.characteristics;
    SheetQuestion q;
    // The setup comes first: the paper question, the captions, the right option and the solution
    // are all taken from it, so they agree on the sheet.
    q.setup = setupQuestion(basis, index, draw, tr);
    q.paper = paperQuestion(q.setup, basis.characteristics.dimensions, basis.q6.fraction, tr);
    q.captions = optionCaptions(q.setup.optionLimit, tr);
    // The first option that passes wins; if none does, rightOption keeps its initial value.
    for (int option = 0; option < 4; ++option)
        if (isRightOption(option, q.setup.answerValue, q.setup.optionLimit)) {
            q.rightOption = option;
            break;
        }
    // The text is cut after its first CR LF, both characters skipped; a text without one stays
    // whole.
    q.solution = solutionText(basis, index, q.setup.answerValue, q.setup.optionLimit, true, tr);
    // The verdict line is the quiz window's; the sheet keeps the solution.
    if (const std::size_t end = q.solution.find("\r\n"); end != std::string::npos)
        q.solution = q.solution.substr(end + 2);
    // The index counts from 0, so case 3 is Q4. Q2 and Q3 ask for lengths in the front view and
    // leave contact as it was initialised.
    switch (index) {
    case 0:
        // q1PointBelow is measured downward and the contact's y upward, hence the sign.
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

Variant makeVariant(const CodedVariant &coded, const Translator &tr) {
    // One basis serves all the questions and the V and S lines, with Q6's fraction taken from the
    // code so that sheet and screen ask the same.
    const QuizBasis basis = quizBasis(computeCharacteristics(coded.params), coded.quiz.q6Fraction);
    Variant v;
    v.code = coded.code;
    v.params = coded.params;
    v.q6Fraction = coded.quiz.q6Fraction;
    for (std::size_t i = 0; i < questionCount; ++i)
        v.questions[i] = sheetQuestion(basis, static_cast<int>(i), coded.quiz.questions[i], tr);
    // The sets of a sheet never stick out: V and S are there.
    v.volume = basis.characteristics.inserted->volume;
    v.area = basis.characteristics.inserted->area;
    return v;
}

} // namespace

// Numbers start at 1, and a count of 0 gives an empty list. Each variant is drawn anew from the
// seed, so number 5 repeats the draws of 1 to 4 and is the same whatever the count. Above
// maxVariants the codes would no longer be accepted by parseVariantCode.
std::vector<Variant> worksheetVariants(std::uint32_t seed, int count, const Translator &tr) {
    std::vector<Variant> variants;
    for (int number = 1; number <= count; ++number)
        variants.push_back(makeVariant(codedVariant({seed, number}), tr));
    return variants;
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

// Option 0 gives "A" and option 3 gives "D".
std::string optionLetter(int option) {
    return std::string(1, static_cast<char>('A' + option));
}

ConstructionSheet constructionToComplete(const Construction &c, const ConstructionSheet &sheet) {
    // What the student is given: the scene, drawn before any plane's step,
    // and the traces of all the planes with their numbers.
    const auto given = [&c](std::size_t step, SheetStroke stroke) {
        // The bound is tested before the step is looked up, so a stroke with a step past the end
        // is left out. In a trace step only the trace strokes themselves pass.
        return step < c.steps.size() &&
               (c.steps[step].kind == StepKind::Scene ||
                (c.steps[step].kind == StepKind::Trace && stroke == SheetStroke::Trace));
    };
    ConstructionSheet blank;
    // Layout and sizes are copied so that the blank sheet matches the full one in scale; the
    // constructed points are not carried over.
    blank.layout = sheet.layout;
    blank.width = sheet.width;
    blank.height = sheet.height;
    blank.labelSize = sheet.labelSize;
    blank.pointRadius = sheet.pointRadius;
    for (SheetLine l : sheet.lines)
        if (given(l.step, l.stroke)) {
            // Everything kept moves to step 0, but only after given has read the original step.
            l.step = 0;
            blank.lines.push_back(std::move(l));
        }
    for (SheetCircle o : sheet.circles)
        if (given(o.step, o.stroke)) {
            o.step = 0;
            blank.circles.push_back(o);
        }
    // Labels are chosen by kind and not by step: those of later planes stay too, and only the
    // point names, which belong to the solution, go.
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
        // Two opposite corners of the square around the circle are enough to take in the whole of
        // it.
        box.add(Point2{o.centre.x - o.radius, o.centre.y - o.radius});
        box.add(Point2{o.centre.x + o.radius, o.centre.y + o.radius});
    }
    for (const SheetPoint &p : sheet.points) {
        box.add(Point2{p.at.x - sheet.pointRadius, p.at.y - sheet.pointRadius});
        box.add(Point2{p.at.x + sheet.pointRadius, p.at.y + sheet.pointRadius});
    }
    for (const SheetLabel &l : sheet.labels) {
        // The leader can reach beyond the label's own box, so both are added.
        box.add(l.box);
        box.add(boundsOf(l.leader));
    }
    return box;
}

std::string pointWithCoordinates(const Dimensions &d, const ConstructedPoint &p) {
    // The coordinates must keep the axes and the order that coordinatesHeading tells the reader.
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
