// Worksheet variants: codes, sets and judged answers.
#include "model/lesson/Worksheet.h"
#include "model/geometry/SideQuadratic.h"
#include "model/lesson/WorksheetConstruction.h"
#include "model/parameters/Validation.h"
#include "model/text/NumberText.h"

#include <cmath>
#include <gtest/gtest.h>
#include <map>

namespace {

TEST(Worksheet, SeedAndVariantCodesReadBack) {
    // 31 is the last value that one digit in base 32 can hold, and 32^4 - 1 = 1048575 the last
    // that four can, so the seeds lie at the ends of what a four-character code can tell apart.
    for (const std::uint32_t seed : {0u, 1u, 31u, 32u * 32u * 32u * 32u - 1})
        EXPECT_EQ(seedOfCode(seedCode(seed)), seed);
    // Spaces around a code and small letters make no difference.
    EXPECT_EQ(seedOfCode(" k7q2 "), seedOfCode("K7Q2"));
    // The number runs from 01 to 60, and its neighbours 00 and 61 are refused. A seed has exactly
    // four characters and no "1" among them, a seed alone names no variant, and a letter in the
    // number's place is refused.
    const struct {
        const char *code;
        bool ok;
    } cases[] = {{"K7Q2-05", true}, {"k7q2-60", true},  {"K7Q2-61", false}, {"K7Q2-00", false},
                 {"K7Q2", false},   {"K1Q2-05", false}, {"K7Q2-5x", false}, {"K7Q2X-05", false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(parseVariantCode(c.code).has_value(), c.ok);
    }
    const VariantCode v = *parseVariantCode("K7Q2-05");
    EXPECT_EQ(variantCode(v.seed, v.number), "K7Q2-05");
}

TEST(Worksheet, VariantsAreDistinctValidSetsInsideTheConeAndRepeatWithTheirSeed) {
    const std::uint32_t seed = *seedOfCode("K7Q2");
    const std::vector<Variant> variants = worksheetVariants(seed, maxVariants);
    ASSERT_EQ(variants.size(), static_cast<std::size_t>(maxVariants));
    for (std::size_t i = 0; i < variants.size(); ++i) {
        const Variant &v = variants[i];
        SCOPED_TRACE(v.code);
        // Codes count from 1 and the vector from 0, so variants[0] carries the number 01.
        EXPECT_EQ(v.code, variantCode(seed, static_cast<int>(i) + 1));
        EXPECT_EQ(validate(v.params).refusal, Refusal::None);
        EXPECT_FALSE(sticksOut(v.params));
        // The sets are compared as the text that is printed, each with all those before it, so two
        // sets that would read alike on paper count as the same.
        for (std::size_t j = 0; j < i; ++j)
            EXPECT_NE(parameterLine(variants[j].params), parameterLine(v.params));
        // The lengths are multiples of 0.5: 55.5 doubled is 111 and passes, 55.25 doubled is 110.5
        // and would not. Doubling is exact in binary, so no tolerance is needed.
        for (const double x :
             {v.params.coneRadius, v.params.coneHeight, v.params.cylHeight, v.params.cylRadius})
            EXPECT_EQ(x * 2, std::floor(x * 2));
        // Exactly one option holds each answer, and it is the one marked.
        for (const SheetQuestion &q : v.questions) {
            int holding = 0;
            for (int option = 0; option < 4; ++option)
                holding += isRightOption(option, q.setup.answerValue, q.setup.optionLimit);
            EXPECT_EQ(holding, 1);
            EXPECT_TRUE(isRightOption(q.rightOption, q.setup.answerValue, q.setup.optionLimit));
        }
    }
    // Asking for 5 has to give the first 5 of the full run, so the number of variants asked for
    // must not influence how any of them is drawn.
    const std::vector<Variant> again = worksheetVariants(seed, 5);
    for (std::size_t i = 0; i < again.size(); ++i) {
        EXPECT_EQ(parameterLine(again[i].params), parameterLine(variants[i].params));
        EXPECT_EQ(again[i].questions[0].captions, variants[i].questions[0].captions);
    }
    // variantParameters() takes the number as the code has it, from 1, so number 17 is the
    // vector's entry 16.
    EXPECT_EQ(parameterLine(variantParameters(seed, 17)), parameterLine(variants[16].params));
    EXPECT_NE(parameterLine(worksheetVariants(seed + 1, 1)[0].params),
              parameterLine(variants[0].params));
}

// A code stands for the same sheet for good: the sheets printed with it
// keep agreeing with the program that opens it. Its set, Q6's boundary, Q1's
// point and every question's right option as the keys printed them.
TEST(Worksheet, ACodeDecidesTheSheetsAlreadyPrinted) {
    // The last column has one letter for each question in order: "BBDDAA" means B for Q1 and Q2, D
    // for Q3 and Q4, A for Q5 and Q6.
    const struct {
        const char *code;
        const char *params;
        double q6Fraction;
        double q1X, q1Below;
        const char *rightOptions;
    } printed[] = {{"K7Q2-01", "R=110 H=200 h=39 r=35", 0.66, 32, 12, "BBDDAA"},
                   {"K7Q2-02", "R=65 H=140 h=20 r=14", 0.65, 13, 2, "CDDCAA"}};
    for (const auto &p : printed) {
        SCOPED_TRACE(p.code);
        const CodedVariant coded = codedVariant(*parseVariantCode(p.code));
        EXPECT_EQ(coded.code, p.code);
        EXPECT_EQ(parameterLine(coded.params), p.params);
        // This comparison allows a few units in the last place, so a fraction reached by
        // arithmetic still matches the literal 0.66.
        EXPECT_DOUBLE_EQ(coded.quiz.q6Fraction, p.q6Fraction);
        // The basis is built from the fraction in the table, and Q1's point and all the right
        // options below are derived from it.
        const QuizBasis basis = quizBasis(computeCharacteristics(coded.params), p.q6Fraction);
        const QuestionSetup q1 = setupQuestion(basis, 0, coded.quiz.questions[0]);
        EXPECT_EQ(q1.q1PointX, p.q1X);
        EXPECT_EQ(q1.q1PointBelow, p.q1Below);
        std::string rightOptions;
        // Each option that holds adds its letter. A question with two right options would make the
        // text longer than the printed one and a question with none shorter, so the comparison
        // also proves that there is one for each.
        for (int i = 0; i < questionCount; ++i) {
            const QuestionSetup q =
                setupQuestion(basis, i, coded.quiz.questions[static_cast<std::size_t>(i)]);
            for (int option = 0; option < 4; ++option)
                if (isRightOption(option, q.answerValue, q.optionLimit))
                    rightOptions += optionLetter(option);
        }
        EXPECT_EQ(rightOptions, p.rightOptions);
    }
}

TEST(Worksheet, KeyNumbersAreTheReadoutsOfTheVariant) {
    const Variant v = worksheetVariants(*seedOfCode("K7Q2"), 1)[0];
    const Characteristics c = computeCharacteristics(v.params);
    // The expected figures are computed anew from the variant's lengths, so the key is held to the
    // same values as the readouts, to three decimals.
    EXPECT_EQ(volumeLine(v), "V=" + fixedText(c.inserted->volume, 3));
    EXPECT_EQ(areaLine(v), "S=" + fixedText(c.inserted->area, 3));
    EXPECT_EQ(parameterLine({130, 260, 115, 55.5}), "R=130 H=260 h=115 r=55.5");
}

TEST(Worksheet, AVariantsQ6IsAskedAtTheBoundaryItsRunFills) {
    for (const Variant &v : worksheetVariants(*seedOfCode("K7Q2"), 5)) {
        SCOPED_TRACE(v.code);
        EXPECT_GE(v.q6Fraction, 0.3);
        EXPECT_LE(v.q6Fraction, 1.0);
        // The basis is rebuilt from just the lengths and the fraction kept in the variant. The
        // same input gives the same ratio to the last bit, so the answer is compared exactly;
        // another fraction would ask about another boundary.
        const QuizBasis basis = quizBasis(computeCharacteristics(v.params), v.q6Fraction);
        EXPECT_EQ(v.questions[5].setup.answerValue, basis.q6.ratio);
        // translateQuestion() writes into the question it is given, so it gets a copy, and the
        // variant's own wording stays as the thing to compare with.
        QuestionSetup asked = v.questions[5].setup;
        translateQuestion(asked, basis, untranslated());
        EXPECT_EQ(asked.condition, v.questions[5].setup.condition);
    }
}

TEST(Worksheet, TheConstructionToCompleteIsTheViewsAndEveryPlanesTrace) {
    const Construction c = buildConstruction(worksheetVariants(*seedOfCode("K7Q2"), 1)[0].params);
    const ConstructionSheet whole = constructionSheet(c);
    const ConstructionSheet blank = constructionToComplete(c, whole);
    EXPECT_TRUE(blank.points.empty());
    // Each trace numbered at both ends.
    EXPECT_EQ(blank.labels.size(), 4 * c.planes.size());
    for (const SheetLabel &l : blank.labels)
        EXPECT_NE(l.kind, LabelKind::PointName);
    // A comparison adds 0 or 1. Lines count as scene by their step and as traces by their stroke,
    // and the sum below needs the two groups to be disjoint: in the whole sheet a trace must
    // belong to a later step, or it would be counted twice.
    std::size_t scene = 0, traces = 0;
    for (const SheetLine &l : whole.lines) {
        scene += l.step == 0;
        traces += l.stroke == SheetStroke::Trace;
    }
    for (const SheetCircle &o : whole.circles)
        scene += o.step == 0;
    // Two traces a plane, in the side and the front view.
    EXPECT_EQ(traces, 2 * c.planes.size());
    EXPECT_EQ(blank.lines.size() + blank.circles.size(), scene + traces);
    // On the sheet to complete the traces have step 0 like everything else, and no cut or curve
    // may be left, since those are what is to be constructed.
    for (const SheetLine &l : blank.lines) {
        EXPECT_EQ(l.step, 0u);
        EXPECT_TRUE(l.stroke != SheetStroke::Cut && l.stroke != SheetStroke::CurveVisible &&
                    l.stroke != SheetStroke::CurveHidden);
    }
    for (const SheetCircle &o : blank.circles)
        EXPECT_EQ(o.step, 0u);

    const Box extent = drawnExtent(whole);
    for (const SheetPoint &p : whole.points)
        EXPECT_TRUE(p.at.x >= extent.left && p.at.x <= extent.right && p.at.y >= extent.top &&
                    p.at.y <= extent.bottom);
    EXPECT_LT(extent.width(), whole.width);
}

// As the readouts measure them: y from the cylinder's axis.
TEST(Worksheet, APointIsWrittenWithItsNameAndCoordinatesToTheTenth) {
    ConstructedPoint p;
    p.name = "3b\u2032";
    p.x = -41.2499;
    p.y = 132.5;
    p.z = -20.96;
    // y is measured from the axis at height 115: 132.5 - 115 = 17.5. The others are rounded to the
    // tenth, -41.2499 to -41.2 and -20.96 to -21.0.
    EXPECT_EQ(pointWithCoordinates({130, 260, 115, 55}, p), "3b\u2032 (-41.2, 17.5, -21.0)");
    p.y = 114.96;
    // 114.96 - 115 = -0.04 rounds to zero, which has to be written without a minus sign.
    EXPECT_EQ(pointWithCoordinates({130, 260, 115, 55}, p), "3b\u2032 (-41.2, 0.0, -21.0)");
}

} // namespace

// The construction of every variant on its page, A4 and A3: one whole scale,
// its planes at least 4 mm apart on paper, the whole drawing within the
// page's room, every trace numbered at both ends beside them, the names clear
// of each other and each telling one point.
TEST(Worksheet, TheConstructionOnPaperKeepsItsPlanesApartAndNumberedAtBothEnds) {
    const struct {
        const char *seed;
        int variants;
        PaperSize paper;
    } cases[] = {
        {"K7Q2", 30, PaperSize::A4}, {"P3X9", 30, PaperSize::A4}, {"K7Q2", 10, PaperSize::A3}};
    for (const auto &c : cases)
        for (const Variant &v : worksheetVariants(*seedOfCode(c.seed), c.variants)) {
            SCOPED_TRACE(v.code + (c.paper == PaperSize::A3 ? " A3" : " A4"));
            const PaperConstruction pc = worksheetConstruction(v.params, c.paper);
            // The scale is 1:n, so a length of the drawing divided by n is its length on paper: at
            // 1:2, planes 8 mm apart are 4 mm apart on the page.
            const double n = pc.denominator;
            const std::vector<CuttingPlane> &planes = pc.construction.planes;
            // With fewer than two planes the loop below would compare nothing and pass.
            ASSERT_GE(planes.size(), 2u);
            // The difference is taken without its sign being dropped, so the planes must also come
            // in order from the highest level down.
            for (std::size_t i = 1; i < planes.size(); ++i)
                EXPECT_GE((planes[i - 1].level - planes[i].level) / n, leastPlaneGap - 1e-9);
            const PaperMeasure m = paperMeasure(c.paper);
            // A landscape page swaps the paper's sides, and the margins below are measured on the
            // page as it lies.
            const double width = pc.landscape ? m.height : m.width;
            const double height = pc.landscape ? m.width : m.height;
            EXPECT_EQ(pc.pageWidth, width);
            const Point2 topLeft = onPage(pc, {pc.extent.left, pc.extent.top});
            const Point2 bottomRight = onPage(pc, {pc.extent.right, pc.extent.bottom});
            EXPECT_GE(topLeft.x, constructionPageMargin - 1e-9);
            EXPECT_GE(topLeft.y, constructionTop - 1e-9);
            EXPECT_LE(bottomRight.x, width - constructionPageMargin + 1e-9);
            EXPECT_LE(bottomRight.y, height - constructionPageMargin + 1e-9);
            // The sheet's letters are sized in the drawing's units, so they have to grow with n to
            // come out equally large on paper at every scale.
            EXPECT_NEAR(pc.sheet.labelSize / n, paperLabelSize, 1e-12);

            std::map<std::string, std::size_t> numbers;
            // The view is part of the key because the same name may stand at a different place in
            // each view.
            std::map<std::pair<DrawingView, std::string>, Point2> names;
            const std::vector<SheetLabel> &labels = pc.sheet.labels;
            for (std::size_t i = 0; i < labels.size(); ++i) {
                const SheetLabel &l = labels[i];
                // Two boxes overlap only if they do so both across and down. The comparisons are
                // strict, so boxes that merely share an edge pass.
                for (std::size_t j = 0; j < i; ++j)
                    EXPECT_FALSE(
                        l.box.left < labels[j].box.right && labels[j].box.left < l.box.right &&
                        l.box.top < labels[j].box.bottom && labels[j].box.top < l.box.bottom)
                        << l.text << " over " << labels[j].text;
                if (l.kind == LabelKind::PointName) {
                    // insert() leaves an existing entry alone, so for a repeated name "at" is the
                    // place of its first label, and the repeat is allowed only at exactly that
                    // point.
                    const auto [at, fresh] = names.insert({{l.view, l.text}, l.anchor});
                    EXPECT_TRUE(fresh || (at->second.x == l.anchor.x && at->second.y == l.anchor.y))
                        << l.text << " names two points";
                    continue;
                }
                // Beside the trace's end, level with it.
                ++numbers[l.text];
                EXPECT_TRUE(l.leader.empty()) << l.text;
                EXPECT_NEAR((l.box.top + l.box.bottom) / 2, l.anchor.y, 1e-9) << l.text;
            }
            // Every label that is not a point's name was counted as a plane's number, so a stray
            // text would show up here as one number too many.
            ASSERT_EQ(numbers.size(), planes.size());
            for (const CuttingPlane &p : planes)
                EXPECT_EQ(numbers[plainText(p.number)], 4u) << "plane " << p.number;
        }
}
