/*
 * Holds a fixed table of quiz set-ups, each pairing an input with the texts and limits it should
 * lead to. A row's input is a QuizBasis, such as quizAfterRun() computes from the startup
 * dimensions, changed by the row's adjust step, plus the draws for one question. The remaining
 * fields are the expected results, written out as literals rather than computed, so they depend on
 * the startup dimensions staying as they are.
 */
#pragma once

#include "model/analysis/Questions.h"
#include "model/parameters/Startup.h"

#include <array>
#include <functional>
#include <ostream>
#include <vector>

// What the quiz asks from after a run of `d` with the Q6 draw `q6Fraction`.
inline QuizBasis quizAfterRun(const Dimensions &d = startupDimensions(), double q6Fraction = 0.5) {
    // The fraction is a share of the cylinder radius: 0.57 gives the condition line that reads
    // 57%.
    return quizBasis(computeCharacteristics(d), q6Fraction);
}

// Questions set up with chosen draws: the option limits and captions, the
// condition line, the right option, the solution line and the interval that
// holds the answer. The model's tests
// check the set-up against them; the window's tests that it shows them.
struct OptionCase {
    const char *name;
    int index;
    // Changes one value or replaces the whole basis. Overwriting one value leaves the others
    // alone: with q6.ratio set to 7.5 the solution line still shows the volume 21105.866.
    std::function<void(QuizBasis &)> adjust;
    // The last draw places the answer among the options. With a minimum gap of 3, a draw of 0
    // gives limits from 4, 0.25 from 3 and 0.75 from 1. Q1 takes another draw before it, for the
    // angle; Q6 takes none.
    std::vector<float> draws;
    int drawsTaken;
    // The last option has no upper end, so the fourth limit repeats the third.
    std::array<double, 4> limits;
    std::array<const char *, 4> captions;
    const char *condition; // null: hidden
    // Counted from 0. An upper limit belongs to its option: 3.000 with limits 3, 4, 5 is option 0,
    // not 1.
    int rightOption;
    const char *solutionLine; // null: not checked
    const char *interval;     // after the verdict, null: not checked
};

// GoogleTest finds this overload by argument type, so it must stay in the namespace of OptionCase.
inline void PrintTo(const OptionCase &c, std::ostream *out) {
    *out << c.name;
}

// Fills adjust where the basis stays unchanged, since calling an empty std::function throws.
inline void atStartup(QuizBasis &) {}

inline const std::vector<OptionCase> &optionCases() {
    // Built on the first call and kept until the program ends, so references to rows stay valid.
    static const std::vector<OptionCase> cases = {
        {"Q1_at_46_degrees",
         0,
         atStartup,
         {0.5f, 0.25f},
         2,
         {80, 83, 86, 86},
         {"<=80", "80～83", "83～86", "> 86"},
         "座標x=39, 座標y=-38",
         1,
         "座標z：82.772",
         "80 < 82.772 ≤ 83"},
        {"Q1_at_90_degrees_reads_y_0",
         0,
         atStartup,
         {0.995f, 0.9f},
         2,
         {39, 42, 45, 45},
         {"<=39", "39～42", "42～45", "> 45"},
         "座標x=55, 座標y=0",
         3,
         "座標z：47.236",
         "47.236 > 45"},
        {"Q2_defaults",
         1,
         atStartup,
         {0.0f},
         1,
         {10, 11, 12, 12},
         {"<=10", "10～11", "11～12", "> 12"},
         nullptr,
         0,
         "最小間隔：9.846",
         "9.846 ≤ 10"},
        {"Q2_negative_limits",
         1,
         [](QuizBasis &b) { b.characteristics.minGap = 0.4; },
         {0.5f},
         1,
         {-1, 0, 1, 1},
         {"<=-1", "-1～0", "0～1", "> 1"},
         nullptr,
         2,
         "最小間隔：0.400",
         "0 < 0.400 ≤ 1"},
        {"Q2_whole_answer_k0",
         1,
         [](QuizBasis &b) { b.characteristics.minGap = 3; },
         {0.0f},
         1,
         {4, 5, 6, 6},
         {"<=4", "4～5", "5～6", "> 6"},
         nullptr,
         0,
         "最小間隔：3.000",
         "3.000 ≤ 4"},
        {"Q2_whole_answer_on_L0",
         1,
         [](QuizBasis &b) { b.characteristics.minGap = 3; },
         {0.25f},
         1,
         {3, 4, 5, 5},
         {"<=3", "3～4", "4～5", "> 5"},
         nullptr,
         0,
         "最小間隔：3.000",
         "3.000 ≤ 3"},
        {"Q2_whole_answer_on_L3",
         1,
         [](QuizBasis &b) { b.characteristics.minGap = 3; },
         {0.75f},
         1,
         {1, 2, 3, 3},
         {"<=1", "1～2", "2～3", "> 3"},
         nullptr,
         2,
         "最小間隔：3.000",
         "2 < 3.000 ≤ 3"},
        {"Q3_defaults",
         2,
         atStartup,
         {0.75f},
         1,
         {59, 61, 63, 63},
         {"<=59", "59～61", "61～63", "> 63"},
         nullptr,
         3,
         "最大半径：64.846",
         "64.846 > 63"},
        {"Q4_defaults",
         3,
         atStartup,
         {0.25f},
         1,
         {91, 94, 97, 97},
         {"<=91", "91～94", "94～97", "> 97"},
         nullptr,
         1,
         "x-y角(θ)：93.127",
         "91 < 93.127 ≤ 94"},
        {"Q5_defaults",
         4,
         atStartup,
         {0.5f},
         1,
         {116, 119, 122, 122},
         {"<=116", "116～119", "119～122", "> 122"},
         nullptr,
         2,
         "x-y角(θ)：121.821",
         "119 < 121.821 ≤ 122"},
        {"Q6_half_the_radius",
         5,
         atStartup,
         {},
         0,
         {5, 10, 15, 15},
         {"<=5", "5～10", "10～15", "> 15"},
         "上端が円柱半径の50%に達したとき",
         0,
         "(体積=21105.866 / 面積比=2.221)",
         "2.221 ≤ 5"},
        {"Q6_ratio_between_5_and_10",
         5,
         [](QuizBasis &b) { b.q6.ratio = 7.5; },
         {},
         0,
         {5, 10, 15, 15},
         {"<=5", "5～10", "10～15", "> 15"},
         "上端が円柱半径の50%に達したとき",
         1,
         "(体積=21105.866 / 面積比=7.500)",
         "5 < 7.500 ≤ 10"},
        {"Q6_fraction_057",
         5,
         [](QuizBasis &b) { b = quizAfterRun(startupDimensions(), 0.57); },
         {},
         0,
         {5, 10, 15, 15},
         {"<=5", "5～10", "10～15", "> 15"},
         "上端が円柱半径の57%に達したとき",
         0,
         nullptr,
         nullptr},
    };
    return cases;
}
