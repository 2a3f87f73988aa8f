/*
 * Builds the quiz about the cone and cylinder, from the drawn random numbers to the text of the
 * solution. drawQuestion fetches the numbers, setupQuestion turns them into an answer and its
 * option limits, and translateQuestion fills in the wording. The captions, the check of a chosen
 * option and the solution line all read the same four limits, so they must keep the same rule for
 * values on a limit. Question indices run from 0, and the last question differs from the rest: its
 * limits are fixed and its figures come from the basis.
 */
#include "model/analysis/Questions.h"

#include "model/text/NumberText.h"

#include <cmath>
#include <numbers>

namespace {

constexpr const char *context = "Questions";

// The question texts, lines separated by "\n".
const char *const questionTexts[questionCount] = {
    QT_TRANSLATE_NOOP("Questions", " 円柱の接点座標が下記の場合、座標zは?\n"
                                   " 接点座標とは正面図の座標を指し、横軸=x(→),\n"
                                   " 縦軸=y(↑), 奥行軸=z(手前がﾍﾞｸﾄﾙ方向),\n"
                                   " 原点=円柱の中心です。\n"
                                   " 円柱は手前から奥へ移動・挿入されます。"),
    QT_TRANSLATE_NOOP("Questions", " 円柱が円錐を貫通したとき、相互の最小間隔は?\n"
                                   " 相互の間隔とは正面図での円錐斜辺と円柱間\n"
                                   " の巾を指します。"),
    QT_TRANSLATE_NOOP("Questions", " 円柱が円錐に挿入されるとき、円錐の斜辺から\n"
                                   " はみ出さない最大半径は?\n"
                                   " 最大半径は Q2相互間隔=0となる半径を\n"
                                   " 指します。"),
    QT_TRANSLATE_NOOP("Questions", " 円柱先端面の円錐接触点が円周最上端に\n"
                                   " 達したときの円柱接点座標x-y角(θ)の角度は?\n"
                                   " 円錐接触点とは正面図他で表示される小赤○の\n"
                                   " 位置を指します。"),
    QT_TRANSLATE_NOOP("Questions", " 円柱先端面の全領域が円錐に接触したときの\n"
                                   " 円柱接点座標x-y角(θ)の角度は?"),
    QT_TRANSLATE_NOOP("Questions", " 現在側面図に表示されている接点より下の円柱\n"
                                   " 領域(淡紫塗りつぶし部分)＝円錐に挿入された\n"
                                   " 接点以下の円柱体積は、円柱の先端表面積の\n"
                                   " 何倍か? 条件は正面図で塗りつぶされる\n"
                                   " 淡紫部分の上端が次の場合です。"),
};

// Steps between the option limits of Q1 to Q5.
constexpr double optionStep[questionCount - 1] = {3, 1, 2, 3, 3};

// The solution line of Q1 to Q5, the answer for %1.
const char *const solutionLine[questionCount - 1] = {
    QT_TRANSLATE_NOOP("Questions", "座標z：%1"), QT_TRANSLATE_NOOP("Questions", "最小間隔：%1"),
    QT_TRANSLATE_NOOP("Questions", "最大半径：%1"), QT_TRANSLATE_NOOP("Questions", "x-y角(θ)：%1"),
    QT_TRANSLATE_NOOP("Questions", "x-y角(θ)：%1")};

// There is one more line than there are line breaks, so an empty text gives a single empty line
// and a break at the end gives an empty last line.
std::vector<std::string> splitLines(const std::string &text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(text.substr(start, end - start));
    lines.push_back(text.substr(start));
    return lines;
}

double toDegrees(double radians) {
    return radians / std::numbers::pi * 180;
}

// A whole face angle of 1 to 90 degrees picks a point of the lower right
// quarter of the face with whole-number coordinates; the answer is the depth
// at which the cone surface passes through it.
void setUpQ1Point(const Dimensions &d, QuestionSetup &q, float u) {
    // With u from 0 up to but not including 1 this gives 1 to 90; u = 0.5 gives 46.
    const double deg = std::floor(90 * static_cast<double>(u) + 1);
    const double theta = deg / 180 * std::numbers::pi;
    const double r = d.cylRadius;
    q.q1PointX = std::floor(r * std::sin(theta));
    q.q1PointBelow = std::floor(r * std::cos(theta));
    // The cone's radius at the height of the point, which lies q1PointBelow under the cylinder
    // axis. For the start-up lengths and 46 degrees the point is 39 across and 38 below, so the
    // radius is (260 - 115 + 38) * 0.5 = 91.5.
    const double sectionRadius =
        (d.coneHeight - d.cylHeight + q.q1PointBelow) * (d.coneRadius / d.coneHeight);
    // The horizontal section is a circle, so x and z satisfy x² + z² = radius²; 91.5 and 39 give
    // about 82.77.
    q.q1PointZ = std::pow(sectionRadius * sectionRadius - q.q1PointX * q.q1PointX, 0.5);
    q.conditionShown = true;
    q.answerValue = q.q1PointZ;
}

// Limits stepping by s from the least whole number above v, placed so that
// option k (drawn) holds the answer.
std::array<double, 4> limitsAround(double v, double s, float u) {
    // u from 0 up to but not including 1 picks one of the four options. For v = 47.3, s = 3 and u
    // = 0.5, k is 2 and B is 48, so the limits are 42, 45, 48 and 48, and v falls into the third
    // option, above 45 and up to 48.
    const double k = std::floor(4 * static_cast<double>(u));
    const double B = std::floor(v + 1);
    std::array<double, 4> L{};
    for (int i = 0; i < 3; ++i)
        L[i] = (i - k) * s + B;
    // The last option starts where the third ends, which leaves no gap between them.
    L[3] = L[2];
    return L;
}

} // namespace

// The boundary is computed from the dimensions held in the same characteristics, so both halves
// describe one pair of bodies. Build a new basis when the lengths or the fraction change.
QuizBasis quizBasis(const Characteristics &c, double q6Fraction) {
    return {c, q6Boundary(c.dimensions, q6Fraction)};
}

// The calls to next come in a fixed order, the point before the options, so a given random
// sequence yields the same question again. The first question takes two numbers, the last none,
// the others one.
QuestionDraw drawQuestion(int index, const std::function<float()> &next) {
    QuestionDraw draw;
    if (index == 0)
        draw.point = next();
    if (index < questionCount - 1)
        draw.options = next();
    return draw;
}

// index must lie within 0 to questionCount - 1, because it selects entries of the text and step
// tables without a check.
QuestionSetup setupQuestion(const QuizBasis &basis, int index, const QuestionDraw &draw,
                            const Translator &tr) {
    const Characteristics &c = basis.characteristics;
    QuestionSetup q;
    q.index = index;
    switch (index) {
    case 0:
        setUpQ1Point(c.dimensions, q, draw.point);
        break;
    case 1:
        q.answerValue = c.minGap;
        break;
    case 2:
        q.answerValue = c.maxRadius;
        break;
    case 3:
        q.answerValue = toDegrees(c.topContactAngle);
        break;
    case 4:
        q.answerValue = toDegrees(c.fullContactAngle);
        break;
    default:
        q.conditionShown = true;
        q.answerValue = basis.q6.ratio;
        // Fixed limits, with the last one repeated as limitsAround does.
        q.optionLimit = {5, 10, 15, 15};
        break;
    }
    // Has to follow the switch, since the limits are laid around the answer found there.
    if (index < questionCount - 1)
        q.optionLimit = limitsAround(q.answerValue, optionStep[index], draw.options);
    translateQuestion(q, basis, tr);
    return q;
}

// Sets only the wording and leaves the answer and limits alone, so a question already set up can
// be put into another language without being drawn anew. Questions without a condition keep the
// condition text they had.
void translateQuestion(QuestionSetup &q, const QuizBasis &basis, const Translator &tr) {
    q.lines = splitLines(tr.text(context, questionTexts[q.index]));
    if (q.index == 0)
        // 0 - below rather than -below: the point level with the axis reads
        // y=0, never a minus zero.
        q.condition =
            withArgs(tr.text(context, QT_TRANSLATE_NOOP("Questions", "座標x=%1, 座標y=%2")),
                     {plainText(q.q1PointX), plainText(0.0 - q.q1PointBelow)});
    else if (q.index == questionCount - 1)
        q.condition = withArgs(
            tr.text(context, QT_TRANSLATE_NOOP("Questions", "上端が円柱半径の%1%に達したとき")),
            {plainText(basis.q6.fraction * 100)});
}

std::string questionText(const QuestionSetup &setup) {
    std::string text;
    for (std::size_t i = 0; i < setup.lines.size(); ++i) {
        if (i > 0)
            text += "\r\n";
        text += setup.lines[i];
    }
    return text;
}

std::array<std::string, 4> optionCaptions(const std::array<double, 4> &limits,
                                          const Translator &tr) {
    const std::string between = tr.text(context, QT_TRANSLATE_NOOP("Questions", "%1～%2"));
    return {"<=" + plainText(limits[0]),
            withArgs(between, {plainText(limits[0]), plainText(limits[1])}),
            withArgs(between, {plainText(limits[1]), plainText(limits[2])}),
            "> " + plainText(limits[3])};
}

// A value equal to a limit belongs to the option below it: with limits 5, 10, 15 and 15, a value
// of 10 is right for option 1 and not for option 2. The strict lower bound keeps two options from
// both being right.
bool isRightOption(int option, double v, const std::array<double, 4> &limits) {
    switch (option) {
    case 0:
        return v <= limits[0];
    case 1:
    case 2:
        return limits[option - 1] < v && v <= limits[option];
    default:
        return v > limits[3];
    }
}

// The interval is chosen by v itself and not by the rounded text in value, so it agrees with
// isRightOption even when rounding moves the printed number onto a limit.
std::string intervalText(const std::string &value, double v, const std::array<double, 4> &limits) {
    if (isRightOption(0, v, limits))
        return value + " ≤ " + plainText(limits[0]);
    for (int option = 1; option < 3; ++option)
        if (isRightOption(option, v, limits))
            return plainText(limits[option - 1]) + " < " + value + " ≤ " +
                   plainText(limits[option]);
    return value + " > " + plainText(limits[3]);
}

// right only selects the opening words; the caller has to have judged the option already. For the
// last question v appears in the interval, while the volume and ratio are read from the basis.
std::string solutionText(const QuizBasis &basis, int index, double v,
                         const std::array<double, 4> &limits, bool right, const Translator &tr) {
    std::string text = tr.text(context, right ? QT_TRANSLATE_NOOP("Questions", "正解です！")
                                              : QT_TRANSLATE_NOOP("Questions", "不正解です！"));
    text += " " + intervalText(fixedText(v, 3), v, limits) + "\r\n";
    if (index >= 0 && index < questionCount - 1)
        return text + withArgs(tr.text(context, solutionLine[index]), {fixedText(v, 3)});
    return text +
           withArgs(tr.text(context, QT_TRANSLATE_NOOP("Questions", "(体積=%1 / 面積比=%2)")),
                    {fixedText(basis.q6.volume, 3), fixedText(basis.q6.ratio, 3)});
}

bool wholeVolumeAvailable(const QuizBasis &basis) {
    const Characteristics &c = basis.characteristics;
    // The flag comes first, so the angle is compared only when there is a top contact. The contact
    // must come no earlier than the end angle of the boundary.
    return c.hasTopContact && c.topContactAngle >= basis.q6.angleTo;
}
