// What a variant's code decides: its parameters and its quiz's draw.
#include "model/lesson/VariantCode.h"

#include "model/geometry/SideQuadratic.h"
#include "model/parameters/Validation.h"
#include "model/run/Run.h"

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
            fresh = fresh && s != d;
        if (fresh && goodForSheet(d))
            sets.push_back(d);
    }
    return sets;
}

// The quiz's draw of a variant, in the order a run and its questions take
// them from the program's random source: Q6's boundary at the run's start,
// then each question's draws from Q1 to Q6.
QuizDraws variantQuizDraws(std::uint32_t seed, int number) {
    Draws draws((static_cast<std::uint64_t>(seed) << 8) + static_cast<std::uint64_t>(number));
    const auto next = [&draws] { return draws.unit(); };
    QuizDraws quiz;
    quiz.q6Fraction = q6FractionOf(next());
    for (int i = 0; i < questionCount; ++i)
        quiz.questions[static_cast<std::size_t>(i)] = drawQuestion(i, next);
    return quiz;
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

Dimensions variantParameters(std::uint32_t seed, int number) {
    return variantSets(seed, number).back();
}

CodedVariant codedVariant(const VariantCode &code) {
    return {variantCode(code.seed, code.number), variantParameters(code.seed, code.number),
            variantQuizDraws(code.seed, code.number)};
}

std::string variantName(const std::string &code, const Translator &tr) {
    return withArgs(tr.text("VariantCode", QT_TRANSLATE_NOOP("VariantCode", "問題用紙 %1")),
                    {code});
}
