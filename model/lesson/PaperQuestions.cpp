// The quiz's questions in words for paper, with their figures.
#include "model/lesson/PaperQuestions.h"

#include "model/text/NumberText.h"

#include <cmath>
#include <numbers>

namespace {

constexpr const char *context = "PaperQuestions";
constexpr double pi = std::numbers::pi;

// The questions, paragraph after paragraph apart by "\n".
const char *const paperTexts[questionCount] = {
    QT_TRANSLATE_NOOP("PaperQuestions",
                      "円柱を手前から円錐に差し込むと、先端面の点は順に円錐の側面に触れる。"
                      "先端面の点 P の座標 x, y が下のとおりのとき、P が円錐の側面に触れる"
                      "ところの座標 z は何 mm か?\n"
                      "座標は正面図のもので、原点は円柱の中心 O、x は右、y は上、z は手前向き"
                      "です (図)。"),
    QT_TRANSLATE_NOOP("PaperQuestions",
                      "円柱が円錐を貫いているとき、正面図で円錐の斜辺と円柱の円との間隔 "
                      "(いちばん狭いところ、図の ?) は何 mm か?"),
    QT_TRANSLATE_NOOP("PaperQuestions",
                      "円柱の中心の位置を変えずに半径だけを大きくしていくとき、正面図で円柱の円が"
                      "円錐の斜辺からはみ出さない最大の半径 (図の破線の円) は何 mm か?\n"
                      "Q2 の間隔が 0 になる半径です。"),
    QT_TRANSLATE_NOOP("PaperQuestions",
                      "円柱を手前から差し込むと、先端面の円周は最下点から円錐の側面に触れ始め、"
                      "触れる点 C は円周を左右に上がっていく。円周の最上点 T が円錐の側面に触れた"
                      "とき、C の角 θ は何度か?\n"
                      "θ は中心 O から見て真下の向きから C まで測ります (図)。"),
    QT_TRANSLATE_NOOP("PaperQuestions",
                      "円柱を手前から差し込んでいくとき、先端面の円周で最後に円錐の側面に触れる"
                      "点 C (このとき先端面の全体が円錐に触れている) の角 θ は何度か?\n"
                      "θ は中心 O から見て真下の向きから C まで測ります (図)。"),
    QT_TRANSLATE_NOOP("PaperQuestions",
                      "円柱を手前から差し込むと、先端面が円錐の側面に触れる点は円周を最下点から"
                      "上がっていく。その高さが下の条件に達したとき、その高さより下で円錐の中に"
                      "入った円柱の部分の体積は、先端面の面積の何倍か?\n"
                      "図の斜線は、先端面のうちその高さより下の部分です。"),
};

std::vector<std::string> paragraphsOf(const std::string &text) {
    std::vector<std::string> out;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        out.push_back(text.substr(start, end - start));
    out.push_back(text.substr(start));
    return out;
}

// The figures' measures, mm.
constexpr double figureWidth = 34;
constexpr double figureHeight = 30;
const Point2 centre{17, 15};
constexpr double faceRadius = 11;

Polyline arc(Point2 c, double radius, double from, double to, int steps = 48) {
    Polyline line;
    for (int i = 0; i <= steps; ++i) {
        const double a = from + (to - from) * i / steps;
        line.push_back({c.x + radius * std::cos(a), c.y + radius * std::sin(a)});
    }
    return line;
}

// The point of the face's rim at angle `theta` from straight down, on the
// right; y downward on the figure.
Point2 onRim(double theta, double radius = faceRadius) {
    return {centre.x + radius * std::sin(theta), centre.y + radius * std::cos(theta)};
}

QuestionFigure blankFigure() {
    QuestionFigure f;
    f.width = figureWidth;
    f.height = figureHeight;
    return f;
}

// The front face: its rim and centre lines through O.
QuestionFigure faceFigure(bool axes) {
    QuestionFigure f = blankFigure();
    f.lines.push_back(arc(centre, faceRadius, 0, 2 * pi, 96));
    const double reach = faceRadius + 3.5;
    if (axes) {
        f.arrows.push_back({{centre.x - reach, centre.y}, {centre.x + reach, centre.y}});
        f.arrows.push_back({{centre.x, centre.y + reach}, {centre.x, centre.y - reach}});
        f.texts.push_back({"x", {centre.x + reach + 1.5, centre.y + 1.8}});
        f.texts.push_back({"y", {centre.x + 2, centre.y - reach + 1}});
    } else {
        f.dashed.push_back({{centre.x - reach, centre.y}, {centre.x + reach, centre.y}});
        f.dashed.push_back({{centre.x, centre.y + reach}, {centre.x, centre.y - reach}});
    }
    f.texts.push_back({"O", {centre.x - 2, centre.y + 2.6}});
    f.dots.push_back(centre);
    return f;
}

// Q1: the point P at its coordinates on the face, with its distances to
// the axes.
QuestionFigure pointFigure(const QuestionSetup &q, double cylRadius) {
    QuestionFigure f = faceFigure(true);
    const double k = faceRadius / cylRadius;
    const Point2 p{centre.x + q.q1PointX * k, centre.y + q.q1PointBelow * k};
    f.dashed.push_back({{p.x, centre.y}, p, {centre.x, p.y}});
    f.dots.push_back(p);
    f.texts.push_back({"P", {p.x + 2, p.y + 2}});
    return f;
}

// Q4 and Q5: the angle θ from straight down to the point C of the rim (at
// an angle of the sketch's own, not the answer), T at the top for Q4.
QuestionFigure angleFigure(bool top) {
    QuestionFigure f = faceFigure(false);
    const double theta = top ? 0.62 * pi : 0.7 * pi;
    const Point2 c = onRim(theta);
    f.lines.push_back({centre, c});
    f.dots.push_back(c);
    f.dots.push_back(onRim(-theta));
    f.texts.push_back({"C", {c.x + 2.2, c.y - 1}});
    // The arc from straight down (pi / 2 on the figure) round to C.
    f.arrows.push_back(arc(centre, 5, pi / 2, pi / 2 - theta, 24));
    const Point2 label = onRim(theta / 2, 7.2);
    f.texts.push_back({"θ", {label.x, label.y + 1}});
    if (top) {
        const Point2 t = onRim(pi);
        f.dots.push_back(t);
        f.texts.push_back({"T", {t.x + 2.2, t.y - 0.8}});
    }
    return f;
}

// Q6: the part of the face below the height, hatched, and the height from
// the face's lowest point.
QuestionFigure heightFigure(double fraction) {
    QuestionFigure f = faceFigure(false);
    const double below = faceRadius * (1 - fraction); // the chord below the centre
    const double half = std::sqrt(std::max(0.0, faceRadius * faceRadius - below * below));
    const double start = std::atan2(below, half); // the chord's right end on the figure
    Polyline segment = arc(centre, faceRadius, start, pi - start, 48);
    segment.push_back(segment.front());
    f.hatched.push_back(segment);
    const double y = centre.y + below;
    const double side = centre.x + faceRadius + 2.5;
    f.dashed.push_back({{centre.x + half, y}, {side + 1, y}});
    f.dashed.push_back({{centre.x, centre.y + faceRadius}, {side + 1, centre.y + faceRadius}});
    f.arrows.push_back({{side, centre.y + faceRadius}, {side, y}});
    f.texts.push_back({plainText(fraction) + " r", {side - 1, y - 2}});
    return f;
}

// Q2 and Q3: the front view, the cone's triangle and the cylinder's circle;
// the least gap to the slant side, or the circle that touches it.
QuestionFigure coneFigure(bool largest) {
    QuestionFigure f = blankFigure();
    const Point2 apex{17, 1}, left{2, 29}, right{32, 29};
    f.lines.push_back({left, right, apex, left});
    const Point2 c{17, 29 - 0.4 * 28};
    const double r = 4.2;
    f.lines.push_back(arc(c, r, 0, 2 * pi, 72));
    f.dots.push_back(c);
    // The normal of the right slant side, outward, and the circle's
    // distance to it.
    const double length = std::hypot(right.x - apex.x, right.y - apex.y);
    const Point2 n{(right.y - apex.y) / length, -(right.x - apex.x) / length};
    const double touching = (c.x - apex.x) * n.x + (c.y - apex.y) * n.y;
    const double reach = -touching;
    if (largest) {
        f.dashed.push_back(arc(c, reach, 0, 2 * pi, 96));
        f.arrows.push_back({c, {c.x + reach * n.x, c.y + reach * n.y}});
        // Beside the radius, on the side away from the apex.
        f.texts.push_back(
            {"?", {c.x + reach * n.x / 2 - 2 * n.y, c.y + reach * n.y / 2 + 2 * n.x}});
    } else {
        const Point2 near{c.x + r * n.x, c.y + r * n.y};
        const Point2 side{c.x + reach * n.x, c.y + reach * n.y};
        const Point2 middle{(near.x + side.x) / 2, (near.y + side.y) / 2};
        f.arrows.push_back({middle, side});
        f.arrows.push_back({middle, near});
        f.texts.push_back({"?", {side.x + 2.4 * n.x + 1, side.y + 2.4 * n.y}});
    }
    return f;
}

} // namespace

PaperQuestion paperQuestion(const QuestionSetup &setup, const Dimensions &d, double q6Fraction,
                            const Translator &tr) {
    PaperQuestion q;
    q.paragraphs = paragraphsOf(tr.text(context, paperTexts[setup.index]));
    switch (setup.index) {
    case 0:
        // 0 - below: the point level with the axis reads y=0, never a minus zero.
        q.condition =
            withArgs(tr.text(context, QT_TRANSLATE_NOOP("PaperQuestions", "P：x=%1, y=%2")),
                     {plainText(setup.q1PointX), plainText(0.0 - setup.q1PointBelow)});
        q.figure = pointFigure(setup, d.cylRadius);
        break;
    case 1:
    case 2:
        q.figure = coneFigure(setup.index == 2);
        break;
    case 3:
    case 4:
        q.figure = angleFigure(setup.index == 3);
        break;
    default:
        q.condition = withArgs(
            tr.text(context, QT_TRANSLATE_NOOP("PaperQuestions",
                                               "高さ：先端面の最下点から円柱の半径の %1%")),
            {plainText(q6Fraction * 100)});
        q.figure = heightFigure(q6Fraction);
        break;
    }
    return q;
}
