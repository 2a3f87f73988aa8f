// Number texts, independent of the process's locale.
#include "model/text/NumberText.h"

#include <charconv>
#include <cmath>
#include <string>

namespace {

// |v| as its exact decimal value: v = 0.d1 d2 d3 ... * 10^(exponent + 1), that
// is digit i (from 0) has the place value 10^(exponent - i). No trailing zeros;
// zero has no digits.
struct ExactDecimal {
    std::string digits;
    int exponent = 0;
};

ExactDecimal exactDecimal(double v) {
    ExactDecimal d;
    v = std::fabs(v);
    if (v == 0)
        return d;
    // A double has at most 767 significant decimal digits; 800 after the point
    // of the scientific form give its exact value (padded with zeros).
    char buffer[900];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::scientific, 800);
    const std::string text(buffer, result.ptr);
    const std::size_t e = text.find('e');
    d.digits.reserve(801);
    for (std::size_t i = 0; i < e; ++i)
        if (text[i] != '.')
            d.digits.push_back(text[i]);
    // The exponent: "e", a sign, digits.
    int exponent = 0;
    for (std::size_t i = e + 2; i < text.size(); ++i)
        exponent = exponent * 10 + (text[i] - '0');
    d.exponent = text[e + 1] == '-' ? -exponent : exponent;
    while (!d.digits.empty() && d.digits.back() == '0')
        d.digits.pop_back();
    return d;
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
