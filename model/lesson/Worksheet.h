#pragma once

#include "model/Dimensions.h"
#include "model/analysis/Questions.h"
#include "model/construction/Construction.h"
#include "model/construction/ConstructionSheet.h"
#include "model/geometry/Polyline.h"
#include "model/lesson/PaperQuestions.h"
#include "model/lesson/VariantCode.h"
#include "model/lesson/WorksheetConstruction.h"
#include "model/text/Text.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// Worksheets for a class: variants with "nice" parameters drawn from a seed,
// each with the six questions of the quiz as the program asks them after a
// run of the variant opened by its code, their judged answers and the key
// numbers.

// One question as the quiz asks it and as it is printed: its set-up with the
// quiz window's text and condition, its words and figure on paper, in the
// sheet's language, the four option captions, the option that holds the
// answer, the solution line, and where it exists the contact point the
// question is about (model units, as the readouts measure: x right, y up
// from the cylinder's axis, z towards the viewer).
struct SheetQuestion {
    QuestionSetup setup;
    PaperQuestion paper; // its own words and figure on paper
    std::array<std::string, 4> captions;
    int rightOption = 0;
    std::string solution;
    std::optional<std::array<double, 3>> contact;
};

// What each student's sheet holds.
struct SheetContents {
    bool questions = true;     // the six questions of the quiz, as multiple choice
    bool quantities = true;    // V and S to compute
    bool net = false;          // the net to cut out, on a page of its own
    bool construction = false; // the construction by cutting planes to complete
    PaperSize constructionPaper = PaperSize::A4; // the construction's pages
};

struct Variant {
    std::string code;
    Dimensions params;
    std::array<SheetQuestion, questionCount> questions;
    // Q6's boundary, a fraction of the cylinder's radius: the region a run of
    // the variant fills and its Q6 asks about.
    double q6Fraction = 0;
    double volume = 0; // V, cubic model units
    double area = 0;   // S, square model units
};

// The first `count` variants of `seed`, each as its code decides it
// (codedVariant), with its questions in `tr`'s language. The same seed gives
// the same variants.
std::vector<Variant> worksheetVariants(std::uint32_t seed, int count,
                                       const Translator &tr = untranslated());

// "R=130 H=260 h=115 r=55" (mm).
std::string parameterLine(const Dimensions &d);
// "V=306546.626" and "S=…", the readouts' three decimals.
std::string volumeLine(const Variant &v);
std::string areaLine(const Variant &v);
// The option letter of option 0..3: "A" to "D".
std::string optionLetter(int option);

// The construction to complete: of the whole sheet `sheet` of `c`, the three
// views and the traces of every cutting plane with its number at both ends,
// all shown from the first step; the circles, the generators, the points,
// their names and the curve are left out.
ConstructionSheet constructionToComplete(const Construction &c, const ConstructionSheet &sheet);

// The box round everything the sheet draws, its labels and leaders too.
Box drawnExtent(const ConstructionSheet &sheet);

// A point of the construction with its coordinates in mm to the tenth, as the
// readouts measure them (readoutPosition) and the construction's
// explanations give lengths: "3′ (-41.2, 17.5, 20.3)".
std::string pointWithCoordinates(const Dimensions &d, const ConstructedPoint &p);

// The heading of a table of coordinates: where they are measured from, which
// way and in what unit, as the readouts measure them.
std::string coordinatesHeading(const Translator &tr = untranslated());
