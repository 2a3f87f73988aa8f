// The untranslated texts and the placeholders of translated ones.
#include "model/text/Text.h"

#include <vector>

namespace {

class Untranslated : public Translator {
public:
    std::string text(const char *, const char *source) const override { return source; }
};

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
        const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
        if (pattern[i] == '%' && next >= '1' && next <= '9') {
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
