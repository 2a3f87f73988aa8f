// Number texts, independent of the process's locale.
#include "model/text/NumberText.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace {

// A non-negative value m * 2^e as its exact decimal value: value = 0.d1 d2 d3 ...
// * 10^(exponent + 1), that is digit i (from 0) has the place value
// 10^(exponent - i). No trailing zeros; zero has no digits. Whole-number
// arithmetic only, so that every build and every C library writes the same
// digits.
struct ExactDecimal {
    std::string digits;
    int exponent = 0;
};

// A whole number in base 10^9, least significant limb first.
using Limbs = std::vector<std::uint32_t>;
constexpr std::uint32_t limbBase = 1000000000;

void multiply(Limbs &n, std::uint32_t factor) {
    std::uint64_t carry = 0;
    for (std::uint32_t &limb : n) {
        const std::uint64_t product = std::uint64_t{limb} * factor + carry;
        limb = static_cast<std::uint32_t>(product % limbBase);
        carry = product / limbBase;
    }
    while (carry != 0) {
        n.push_back(static_cast<std::uint32_t>(carry % limbBase));
        carry /= limbBase;
    }
}

std::string decimalDigits(const Limbs &n) {
    std::string text = std::to_string(n.back());
    for (std::size_t i = n.size() - 1; i-- > 0;) {
        const std::string limb = std::to_string(n[i]);
        text += std::string(9 - limb.size(), '0') + limb;
    }
    return text;
}

ExactDecimal exactDecimal(std::uint64_t m, int e) {
    ExactDecimal d;
    if (m == 0)
        return d;
    while ((m & 1) == 0) {
        m >>= 1;
        ++e;
    }
    Limbs n{static_cast<std::uint32_t>(m % limbBase)};
    for (std::uint64_t rest = m / limbBase; rest != 0; rest /= limbBase)
        n.push_back(static_cast<std::uint32_t>(rest % limbBase));
    // m 2^e is m 2^e whole for e >= 0, and m 5^-e / 10^-e below.
    const int steps = e >= 0 ? e : -e;
    const std::uint32_t bigFactor = e >= 0 ? 1u << 29 : 1220703125u; // 2^29 or 5^13
    const int bigStep = e >= 0 ? 29 : 13;
    for (int i = 0; i < steps / bigStep; ++i)
        multiply(n, bigFactor);
    std::uint32_t smallFactor = 1;
    for (int i = 0; i < steps % bigStep; ++i)
        smallFactor *= e >= 0 ? 2 : 5;
    multiply(n, smallFactor);
    d.digits = decimalDigits(n);
    d.exponent = static_cast<int>(d.digits.size()) - 1 + (e >= 0 ? 0 : e);
    while (d.digits.back() == '0')
        d.digits.pop_back();
    return d;
}

// The bits of a double and back (std::bit_cast, which not every library has yet).
std::uint64_t bitsOf(double v) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &v, sizeof bits);
    return bits;
}

double doubleOf(std::uint64_t bits) {
    double v = 0;
    std::memcpy(&v, &bits, sizeof v);
    return v;
}

// A finite double's magnitude as m * 2^e with m < 2^53.
struct BinaryValue {
    std::uint64_t mantissa = 0;
    int exponent = 0;
    bool lowerGapHalved = false; // a power of two: the double below is nearer
};

BinaryValue binaryValue(double v) {
    const std::uint64_t bits = bitsOf(v);
    const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
    const int biased = static_cast<int>((bits >> 52) & 0x7FF);
    if (biased == 0)
        return {fraction, -1074, false};
    return {fraction | (std::uint64_t{1} << 52), biased - 1075, fraction == 0 && biased > 1};
}

ExactDecimal exactDecimal(double v) {
    const BinaryValue b = binaryValue(v);
    return exactDecimal(b.mantissa, b.exponent);
}

// -1, 0 or 1 as a is below, equal to or above b.
int compare(const ExactDecimal &a, const ExactDecimal &b) {
    if (a.digits.empty() || b.digits.empty())
        return a.digits.empty() ? (b.digits.empty() ? 0 : -1) : 1;
    if (a.exponent != b.exponent)
        return a.exponent < b.exponent ? -1 : 1;
    const int c = a.digits.compare(b.digits);
    return c < 0 ? -1 : c > 0 ? 1 : 0;
}

// The decimals that read as the double b: those strictly between the
// midpoints to its neighbours, and the midpoints themselves when its
// mantissa is even (ties go to the even mantissa).
struct ReadingInterval {
    ExactDecimal low;
    ExactDecimal high;
    bool boundsIncluded = false;

    bool holds(const ExactDecimal &d) const {
        const int below = compare(low, d);
        const int above = compare(d, high);
        return (below < 0 || (boundsIncluded && below == 0)) &&
               (above < 0 || (boundsIncluded && above == 0));
    }
};

ReadingInterval readingInterval(const BinaryValue &b) {
    ReadingInterval r;
    r.high = exactDecimal(2 * b.mantissa + 1, b.exponent - 1);
    r.low = b.lowerGapHalved  ? exactDecimal(4 * b.mantissa - 1, b.exponent - 2)
            : b.mantissa == 0 ? ExactDecimal{}
                              : exactDecimal(2 * b.mantissa - 1, b.exponent - 1);
    r.boundsIncluded = (b.mantissa & 1) == 0;
    return r;
}

// d with one added at its digit `count` - 1 (counted from 0), that digit
// and those before it kept, trailing zeros removed.
ExactDecimal nextUp(const ExactDecimal &d, std::size_t count) {
    ExactDecimal up{d.digits.substr(0, count), d.exponent};
    up.digits.resize(count, '0');
    std::size_t i = count;
    while (i > 0 && up.digits[i - 1] == '9')
        up.digits[--i] = '0';
    if (i == 0) {
        up.digits.insert(up.digits.begin(), '1');
        ++up.exponent;
    } else {
        ++up.digits[i - 1];
    }
    while (!up.digits.empty() && up.digits.back() == '0')
        up.digits.pop_back();
    return up;
}

ExactDecimal truncated(const ExactDecimal &d, std::size_t count) {
    ExactDecimal down{d.digits.substr(0, count), d.exponent};
    while (!down.digits.empty() && down.digits.back() == '0')
        down.digits.pop_back();
    return down;
}

// The fewest significant digits that read back as |v|, the nearest to |v| of
// them, a tie going to the even last digit.
ExactDecimal shortestDecimal(double v) {
    const BinaryValue b = binaryValue(v);
    const ExactDecimal exact = exactDecimal(b.mantissa, b.exponent);
    const ReadingInterval interval = readingInterval(b);
    for (std::size_t count = 1; count < exact.digits.size(); ++count) {
        const ExactDecimal down = truncated(exact, count);
        const ExactDecimal up = nextUp(exact, count);
        const bool downReads = interval.holds(down);
        const bool upReads = interval.holds(up);
        if (!downReads && !upReads)
            continue;
        if (downReads != upReads)
            return downReads ? down : up;
        // Both read back: the nearer, judged by the digits cut off.
        const std::string cut = exact.digits.substr(count);
        if (cut != "5")
            return cut < "5" ? down : up;
        return (exact.digits[count - 1] - '0') % 2 == 0 ? down : up;
    }
    return exact;
}

// round(|v| / 10^place), halves away from zero, as a string of digits without
// leading zeros ("0" for zero).
std::string roundedAt(const ExactDecimal &d, int place) {
    const int keep = d.exponent - place + 1; // digits with a place value >= 10^place
    if (d.digits.empty() || keep < 0)
        return "0";
    if (keep == 0)
        return d.digits[0] >= '5' ? "1" : "0";
    std::string n = d.digits.substr(0, static_cast<std::size_t>(keep));
    n.resize(static_cast<std::size_t>(keep), '0');
    if (static_cast<std::size_t>(keep) < d.digits.size() && d.digits[keep] >= '5') {
        int i = keep - 1;
        while (i >= 0 && n[i] == '9')
            n[i--] = '0';
        if (i >= 0)
            ++n[i];
        else
            n.insert(n.begin(), '1');
    }
    return n;
}

bool isZeroText(const std::string &n) {
    return n.find_first_not_of('0') == std::string::npos;
}

std::string nonFiniteText(double v) {
    if (std::isnan(v))
        return "NaN";
    return v < 0 ? "-Infinity" : "Infinity";
}

// n * 10^place in plain decimal notation, trailing zeros of the fraction removed.
std::string plainDigits(std::string n, int place) {
    while (place < 0 && n.size() > 1 && n.back() == '0') {
        n.pop_back();
        ++place;
    }
    if (isZeroText(n))
        return "0";
    if (place >= 0)
        return n + std::string(static_cast<std::size_t>(place), '0');
    const std::size_t fraction = static_cast<std::size_t>(-place);
    if (n.size() <= fraction)
        return "0." + std::string(fraction - n.size(), '0') + n;
    return n.substr(0, n.size() - fraction) + "." + n.substr(n.size() - fraction);
}

constexpr int significantDigits = 15;
// The exports' plain form keeps one digit less: the face angle swept by
// repeated addition carries its rounding into the 15th digit (55 degrees is
// 55.00000000000006), and the angle column must still read whole degrees.
constexpr int exportPlainDigits = 14;

std::string plainWithDigits(double v, int digits) {
    if (!std::isfinite(v))
        return nonFiniteText(v);
    const ExactDecimal d = exactDecimal(v);
    if (d.digits.empty())
        return "0";
    const int place = d.exponent - (digits - 1);
    const std::string text = plainDigits(roundedAt(d, place), place);
    return (v < 0 && text != "0") ? "-" + text : text;
}

} // namespace

std::string plainText(double v) {
    return plainWithDigits(v, significantDigits);
}

std::string exportText(double v) {
    if (!std::isfinite(v))
        return nonFiniteText(v);
    const double magnitude = std::fabs(v);
    if (magnitude == 0 || (magnitude >= 1e-4 && magnitude < 1e15))
        return plainWithDigits(v, exportPlainDigits);
    const ExactDecimal d = exactDecimal(v);
    const int place = d.exponent - (significantDigits - 1);
    std::string n = roundedAt(d, place);
    // A carry (9.99...9 up to 10.00...0) adds a digit and one to the exponent.
    const int exponent = place + static_cast<int>(n.size()) - 1;
    while (n.size() > 1 && n.back() == '0')
        n.pop_back();
    std::string text = n.substr(0, 1);
    if (n.size() > 1)
        text += "." + n.substr(1);
    std::string exponentDigits = std::to_string(exponent < 0 ? -exponent : exponent);
    if (exponentDigits.size() < 2)
        exponentDigits.insert(exponentDigits.begin(), '0');
    text += std::string("E") + (exponent < 0 ? "-" : "+") + exponentDigits;
    return v < 0 ? "-" + text : text;
}

std::string fixedText(double v, int decimals) {
    if (!std::isfinite(v))
        return nonFiniteText(v);
    if (decimals < 0)
        decimals = 0;
    std::string n = roundedAt(exactDecimal(v), -decimals);
    const bool negative = v < 0 && !isZeroText(n);
    const std::size_t fraction = static_cast<std::size_t>(decimals);
    if (n.size() < fraction + 1)
        n.insert(n.begin(), fraction + 1 - n.size(), '0');
    std::string text =
        fraction == 0 ? n : n.substr(0, n.size() - fraction) + "." + n.substr(n.size() - fraction);
    return negative ? "-" + text : text;
}

std::string shortestText(double v) {
    if (std::isnan(v))
        return std::signbit(v) ? "-nan" : "nan";
    const std::string sign = std::signbit(v) ? "-" : "";
    if (std::isinf(v))
        return sign + "inf";
    if (v == 0)
        return sign + "0";
    const ExactDecimal d = shortestDecimal(v);
    const int count = static_cast<int>(d.digits.size());
    const int place = d.exponent - (count - 1); // |v| reads as digits * 10^place
    // The plain form where it is no longer than the exponent form.
    const int lowest = count == 1 ? -(count + 2) : -(count + 3);
    const int highest = count == 1 ? 4 : 5;
    if (place < lowest || place > highest) {
        std::string text = sign + d.digits.substr(0, 1);
        if (count > 1)
            text += "." + d.digits.substr(1);
        const int exponent = d.exponent < 0 ? -d.exponent : d.exponent;
        const std::string exponentDigits = std::to_string(exponent);
        return text + (d.exponent < 0 ? "e-" : "e+") + (exponent < 10 ? "0" : "") + exponentDigits;
    }
    if (place >= 0) {
        // A whole number, written with all its digits as the double holds it.
        const ExactDecimal exact = exactDecimal(v);
        return sign + exact.digits +
               std::string(static_cast<std::size_t>(exact.exponent + 1) - exact.digits.size(), '0');
    }
    const std::size_t fraction = static_cast<std::size_t>(-place);
    if (d.digits.size() <= fraction)
        return sign + "0." + std::string(fraction - d.digits.size(), '0') + d.digits;
    return sign + d.digits.substr(0, d.digits.size() - fraction) + "." +
           d.digits.substr(d.digits.size() - fraction);
}

namespace {

// The digits of a decimal number without exponent as an exact decimal;
// empty for any other text.
std::optional<ExactDecimal> decimalOf(std::string_view text) {
    ExactDecimal d;
    bool point = false;
    bool anyDigit = false;
    int wholeDigits = 0; // digits before the point, leading zeros not counted
    int leadingFractionZeros = 0;
    for (const char c : text) {
        if (c == '.') {
            if (point)
                return std::nullopt;
            point = true;
            continue;
        }
        if (c < '0' || c > '9')
            return std::nullopt;
        anyDigit = true;
        if (d.digits.empty() && c == '0') {
            if (point)
                ++leadingFractionZeros;
            continue;
        }
        d.digits.push_back(c);
        if (!point)
            ++wholeDigits;
    }
    if (!anyDigit)
        return std::nullopt;
    d.exponent = wholeDigits > 0 ? wholeDigits - 1 : -leadingFractionZeros - 1;
    while (!d.digits.empty() && d.digits.back() == '0')
        d.digits.pop_back();
    return d;
}

// The double next to the positive double or zero v, above or below it.
double neighbour(double v, bool above) {
    const std::uint64_t bits = bitsOf(v);
    return doubleOf(above ? bits + 1 : bits - 1);
}

// A double near the positive decimal d (within a few units of its last
// place): the first 17 digits scaled by powers of ten.
double nearDouble(const ExactDecimal &d) {
    const std::size_t count = std::min<std::size_t>(d.digits.size(), 17);
    std::uint64_t leading = 0;
    for (std::size_t i = 0; i < count; ++i)
        leading = leading * 10 + static_cast<std::uint64_t>(d.digits[i] - '0');
    const int place = d.exponent - static_cast<int>(count - 1);
    const int first = std::clamp(place, -300, 300);
    double v = static_cast<double>(leading) * std::pow(10.0, first) * std::pow(10.0, place - first);
    if (std::isinf(v))
        v = std::numeric_limits<double>::max();
    if (v == 0)
        v = std::numeric_limits<double>::denorm_min();
    return v;
}

} // namespace

std::optional<double> readDecimal(std::string_view text) {
    const bool negative = !text.empty() && text.front() == '-';
    if (negative)
        text.remove_prefix(1);
    const std::optional<ExactDecimal> d = decimalOf(text);
    if (!d)
        return std::nullopt;
    if (d->digits.empty())
        return negative ? -0.0 : 0.0;
    // Beyond the largest double, or below half the least one.
    if (d->exponent > 309 || d->exponent < -325)
        return std::nullopt;
    // From a near double to the one whose reading interval holds d, by
    // exact comparison with the midpoints to its neighbours.
    double v = nearDouble(*d);
    for (;;) {
        const ReadingInterval interval = readingInterval(binaryValue(v));
        if (interval.holds(*d))
            break;
        v = neighbour(v, compare(*d, interval.high) >= 0);
        if (std::isinf(v))
            return std::nullopt;
    }
    if (v == 0)
        return std::nullopt;
    return negative ? -v : v;
}

std::string padLeft(const std::string &text, int width) {
    // Width in characters: count the UTF-8 lead bytes, not continuation bytes.
    int length = 0;
    for (const unsigned char ch : text)
        if ((ch & 0xC0) != 0x80)
            ++length;
    if (length >= width)
        return text;
    return std::string(static_cast<std::size_t>(width - length), ' ') + text;
}
