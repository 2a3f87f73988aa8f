#pragma once

#include "model/Dimensions.h"
#include "model/analysis/Questions.h"
#include "model/geometry/Polyline.h"
#include "model/text/Text.h"

#include <string>
#include <vector>

// The quiz's questions as they stand on paper: each names in words what it
// asks about, where the quiz window points at what the program's views show,
// and has a small figure of its own.

// A small figure beside a question, in mm from its top left, y downward: a
// sketch, not to scale.
struct FigureText {
    std::string text;
    Point2 at;         // the text's centre
    double size = 2.8; // mm
};

struct QuestionFigure {
    double width = 0;
    double height = 0;
    std::vector<Polyline> lines;   // thin, solid
    std::vector<Polyline> dashed;  // thin, dashed
    std::vector<Polyline> arrows;  // thin, an arrow head at the last point
    std::vector<Polyline> hatched; // closed, filled light grey
    std::vector<Point2> dots;      // marked points
    std::vector<FigureText> texts;
};

struct PaperQuestion {
    std::vector<std::string> paragraphs; // the question, to be set in lines as wide as the page
    std::string condition;               // what is given, empty where nothing is
    QuestionFigure figure;
};

// Question `setup`, asked of the set `d`, on paper in `tr`'s language;
// `q6Fraction` is the height of Q6, a fraction of the cylinder's radius above
// the face's lowest point.
PaperQuestion paperQuestion(const QuestionSetup &setup, const Dimensions &d, double q6Fraction,
                            const Translator &tr = untranslated());
