// The whole accepted parameter space through computeCharacteristics and
// buildRunTable: every number stays finite and the tables keep their shape.
#include "model/analysis/WholeVolume.h"
#include "model/geometry/Characteristics.h"
#include "model/geometry/Kernels.h"
#include "model/parameters/Parameters.h"
#include "model/parameters/Validation.h"
#include "model/run/RunTable.h"
#include "tests/model/ModelTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <mutex>
#include <numbers>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

struct Set {
    double R, H, h, r;
};

std::string describe(const Set &s) {
    std::ostringstream o;
    o.precision(17);
    o << "R " << s.R << " H " << s.H << " h " << s.h << " r " << s.r;
    return o.str();
}

// Checks one accepted set; returns the problems found. `fits` tells whether
// the cylinder fits inside the cone (the integrals of computeCharacteristics ran).
std::vector<std::string> checkSet(const Set &s, bool withQuiz, bool &fits) {
    std::vector<std::string> problems;
    auto fail = [&](const std::string &what) { problems.push_back(describe(s) + ": " + what); };
    const Dimensions d{s.R, s.H, s.h, s.r};
    const Characteristics c = computeCharacteristics(d);
    const RunTable run = buildRunTable(d);
    fits = !c.sticksOut;

    for (const auto &[name, value] : model_test::numberFields(c))
        if (!std::isfinite(value))
            fail(name + " is not finite");
    for (const auto &[name, table] : model_test::tables(run))
        for (std::size_t i = 0; i < table.size(); ++i)
            if (!std::isfinite(table[i]))
                fail(name + "(" + std::to_string(i) + ") is not finite");
    const std::vector<Contact> &contacts = run.contacts;
    if (contacts.empty() || contacts.size() > 181) {
        fail("contact count " + std::to_string(contacts.size()));
        return problems;
    }
    const double H = s.H, h = s.h, r = s.r, k = s.R / s.H;
    if (contacts[0].x != 0 || contacts[0].y != r || contacts[0].z != (H - h + r) * k)
        fail("the first contact is not the lowest face point");
    const double bottomHalfWidth = (H - (h - r)) * k; // the cone's, where the views draw it
    if (std::fabs(contacts[0].z - bottomHalfWidth) > 1e-12 * contacts[0].z)
        fail("the first contact is not at the cone's half width at the cylinder's bottom");
    for (std::size_t i = 0; i < contacts.size(); ++i) {
        if (!(contacts[i].z >= 0) || !(contacts[i].mirrored().z >= 0))
            fail("negative depth at " + std::to_string(i));
        if (i > 0 && contacts[i].z > contacts[i - 1].z)
            fail("the contacts' depth rises at " + std::to_string(i));
    }
    const LabelText volume = volumeLabel(c);
    if (const auto &j = c.inserted) {
        const double cone = std::numbers::pi * s.R * s.R * s.H / 3;
        if (!(j->volume > 0 && j->volume < cone))
            fail("V out of (0, cone volume)");
        if (!(j->area > 0))
            fail("S not positive");
        if (!volume.visible || volume.caption.size() != 13)
            fail("V label " + volume.caption);
    } else if (volume.visible) {
        fail("V label shown while sticking out");
    }
    if (withQuiz) {
        // The Q6 integrals of the run start and the answer evaluation at two
        // values of q6Fraction; at 1 the kind-1 range ends at pi/2.
        for (double f : {0.3, 1.0}) {
            const Q6Boundary q6 = q6Boundary(d, f);
            const WholeVolume w = wholeVolume(d, q6);
            if (!std::isfinite(q6.volume) || !std::isfinite(w.part1) || !std::isfinite(w.part2))
                fail("a Q6 integral is not finite at q6Fraction " + std::to_string(f));
        }
    }
    return problems;
}

// Runs the checks on all sets over a few threads (the model has no shared
// state) and reports every problem; returns how many sets fit.
int checkAll(const std::vector<Set> &sets, bool withQuiz) {
    std::vector<std::string> problems;
    int fitting = 0;
    std::mutex lock;
    const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
    std::vector<std::thread> pool;
    for (unsigned t = 0; t < threads; ++t) {
        pool.emplace_back([&, t] {
            for (std::size_t i = t; i < sets.size(); i += threads) {
                bool fits = false;
                auto found = checkSet(sets[i], withQuiz, fits);
                std::lock_guard<std::mutex> guard(lock);
                problems.insert(problems.end(), found.begin(), found.end());
                fitting += fits ? 1 : 0;
            }
        });
    }
    for (auto &thread : pool)
        thread.join();
    for (std::size_t i = 0; i < problems.size() && i < 50; ++i)
        ADD_FAILURE() << problems[i];
    EXPECT_TRUE(problems.empty()) << problems.size() << " problems";
    return fitting;
}

const Range startupRanges[4] = {{50, 150}, {100, 300}, {10, 250}, {10, 100}};

bool acceptedSet(const Set &s) {
    return validate({s.R, s.H, s.h, s.r}).refusal == Refusal::None;
}

} // namespace

TEST(Sweep, GridOverTheFourRanges) {
    // Steps that are not round numbers, ends of every range included.
    const int nR = 7, nH = 8, nh = 13, nr = 14;
    std::vector<Set> sets;
    for (int a = 0; a < nR; ++a)
        for (int b = 0; b < nH; ++b)
            for (int c = 0; c < nh; ++c)
                for (int d = 0; d < nr; ++d) {
                    const Set s{50 + 100.0 * a / (nR - 1), 100 + 200.0 * b / (nH - 1),
                                10 + 240.0 * c / (nh - 1), 10 + 90.0 * d / (nr - 1)};
                    if (acceptedSet(s))
                        sets.push_back(s);
                }
    ASSERT_GE(sets.size(), 2000u);
    // Spread over all four: nearly every grid value of each parameter occurs,
    // from the range's minimum to close to its maximum (r = 100 fits only
    // with R 150, H 300, h 100, off this grid).
    const int counts[4] = {nR, nH, nh, nr};
    for (int p = 0; p < 4; ++p) {
        std::vector<double> seen;
        for (const Set &s : sets)
            seen.push_back(p == 0 ? s.R : p == 1 ? s.H : p == 2 ? s.h : s.r);
        std::sort(seen.begin(), seen.end());
        seen.erase(std::unique(seen.begin(), seen.end()), seen.end());
        const Range range = startupRanges[p];
        EXPECT_GE(int(seen.size()), counts[p] - 1) << p;
        EXPECT_EQ(seen.front(), range.min) << p;
        EXPECT_GE(seen.back(), range.min + 0.85 * (range.max - range.min)) << p;
    }
    const int fits = checkAll(sets, false);
    // Both kinds of accepted set in numbers: fitting and sticking out.
    EXPECT_GE(fits, 500);
    EXPECT_GE(int(sets.size()) - fits, 150);
}

TEST(Sweep, BoundarySets) {
    std::vector<Set> sets;
    const double Rs[] = {50, 87.3, 130, 150};
    const double Hs[] = {100, 150, 211.7, 260, 300};
    for (double R : Rs)
        for (double H : Hs) {
            const double k = R / H;
            for (double r : {10.0, 23.9, 40.0, 55.0, 77.7, 100.0}) {
                // The cylinder on the cone base: h = r.
                sets.push_back({R, H, r, r});
                // Its top at the apex: h + r = H.
                sets.push_back({R, H, H - r, r});
            }
            for (double h : {10.0, 47.5, 115.0, 180.25, 250.0}) {
                // As thick as the cone at the axis height: r = (H - h) k.
                sets.push_back({R, H, h, (H - h) * k});
                // Just touching the cone side: r = maxRadius.
                sets.push_back({R, H, h, computeCharacteristics({R, H, h, 10}).maxRadius});
            }
        }
    // The defaults touching: the side's discriminant is zero within rounding.
    sets.push_back({130, 260, 115, computeCharacteristics({130, 260, 115, 55}).maxRadius});
    std::vector<Set> kept;
    for (const Set &s : sets)
        if (acceptedSet(s) && s.r >= 10 && s.r <= 100 && s.h >= 10 && s.h <= 250)
            kept.push_back(s);
    ASSERT_GE(kept.size(), 100u);
    checkAll(kept, true);
}
