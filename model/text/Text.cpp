// The untranslated texts and the placeholders of translated ones.
#include "model/text/Text.h"

#include <vector>

namespace {

class Untranslated : public Translator {
public:
    // The context plays no part here. `source` must not be null, since a std::string is built from
    // it.
    std::string text(const char *, const char *source) const override { return source; }
};

// The code point of the UTF-8 character of `n` bytes at `at`.
char32_t codePoint(const std::string &bytes, std::size_t at, std::size_t n) {
    static constexpr unsigned char leadBits[] = {0, 0x7F, 0x1F, 0x0F, 0x07};
    // The mask strips the length marker from the lead byte, and each later byte adds six bits: for
    // C3 A9, 0xC3 & 0x1F is 3, and 3 << 6 | 0x29 is 0xE9.
    char32_t c = static_cast<unsigned char>(bytes[at]) & leadBits[n];
    for (std::size_t i = 1; i < n; ++i)
        c = c << 6 | (static_cast<unsigned char>(bytes[at + i]) & 0x3F);
    return c;
}

// `c` written as its escape: "\x1b" below U+0100, "\u2028" above.
std::string escaped(char32_t c) {
    constexpr const char *hex = "0123456789abcdef";
    std::string text = c < 0x100 ? "\\x" : "\\u";
    // The shift starts at the highest digit, so leading zeros are kept: two digits from shift 4,
    // four from shift 12.
    for (int shift = c < 0x100 ? 4 : 12; shift >= 0; shift -= 4)
        text += hex[(c >> shift) & 15];
    return text;
}

} // namespace

const Translator &untranslated() {
    static const Untranslated translator;
    return translator;
}

std::string withArgs(const std::string &pattern, std::initializer_list<std::string> args) {
    const std::vector<std::string> values(args);
    std::string out;
    out.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        // At the end of the pattern '\0' stands in, so a final "%" fails the digit test and is
        // copied.
        const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
        if (pattern[i] == '%' && next >= '1' && next <= '9') {
            // One digit is read, so "%12" is the first argument followed by "2". A number without
            // an argument stays as written. Inserted values are not scanned again, so a "%1"
            // inside one survives.
            const std::size_t n = static_cast<std::size_t>(next - '1');
            if (n < values.size()) {
                out += values[n];
                ++i;
                continue;
            }
        }
        out += pattern[i];
    }
    return out;
}

std::size_t utf8CharacterAt(const std::string &bytes, std::size_t at) {
    if (at >= bytes.size())
        return 0;
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(bytes[at + i]); };
    const unsigned char lead = byte(0);
    // C0 and C1 could begin only overlong forms, and F5 and above lie beyond U+10FFFF, so they
    // count as no lead, like the continuation bytes 80 to BF.
    const std::size_t n = lead < 0x80                    ? 1
                          : lead >= 0xC2 && lead <= 0xDF ? 2
                          : lead >= 0xE0 && lead <= 0xEF ? 3
                          : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                         : 0;
    if (n == 0 || at + n > bytes.size())
        return 0;
    for (std::size_t i = 1; i < n; ++i)
        if ((byte(i) & 0xC0) != 0x80)
            return 0;
    // The second byte's range rules out the overlong forms, the surrogates
    // (U+D800 to U+DFFF) and what lies beyond U+10FFFF.
    if ((lead == 0xE0 && byte(1) < 0xA0) || (lead == 0xED && byte(1) >= 0xA0) ||
        (lead == 0xF0 && byte(1) < 0x90) || (lead == 0xF4 && byte(1) >= 0x90))
        return 0;
    return n;
}

std::string readableText(const std::string &bytes, std::size_t limit) {
    std::string shown;
    std::size_t characters = 0;
    for (std::size_t i = 0; i < bytes.size(); ++characters) {
        // Tested while bytes remain, so a text of exactly `limit` characters gets no "…".
        if (characters == limit)
            return shown + "…";
        const std::size_t n = utf8CharacterAt(bytes, i);
        if (n == 0) {
            shown += escaped(static_cast<unsigned char>(bytes[i]));
            // Moves on by one byte, so that a valid character right after a broken one is still
            // found: E3 41 gives "\xe3A".
            ++i;
            continue;
        }
        const char32_t c = codePoint(bytes, i, n);
        if (c == '\n')
            shown += "\\n";
        else if (c == '\r')
            shown += "\\r";
        else if (c == '\t')
            shown += "\\t";
        else if (c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029)
            shown += escaped(c);
        else
            shown.append(bytes, i, n);
        i += n;
    }
    return shown;
}
