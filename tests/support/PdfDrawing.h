/*
 * Finds its way through the PDF by plain text search, without the cross-reference table:
 * pdfDrawing goes from the catalogue to the page tree, and for each entry of /Kids takes the page
 * size and then the inflated content stream. An Interpreter walks that stream once, gathers
 * numbers as operands and hands each operator to op, which updates the graphics state, extends the
 * current path or appends the finished path to the Page. Points are turned into mm as they are
 * read, so the page height has to be set before the Interpreter runs.
 */
#pragma once

// The drawing of a PDF read back from its pages' content streams: every
// path it strokes or fills, in mm on its page (origin at the top left, y
// downward), with its stroke colour, so that a test measures what the paper
// shows. Reads what Qt's PDF writer writes: page objects listed by /Kids,
// content streams deflated; the operators of paths, of the transformation
// and of the colours. Text is skipped.

#include <zlib.h>

#include <array>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace pdf_drawing {

struct Point {
    double x = 0, y = 0; // mm
};

struct Path {
    std::vector<std::vector<Point>> subpaths; // on-curve points, in order
    // The stroke colour in force when the path was painted; a path that is only filled carries it
    // too, and the fill colour is not kept.
    std::array<double, 3> stroke{};           // RGB 0..1
    bool stroked = false;
    bool filled = false;
};

struct Page {
    double width = 0, height = 0; // mm
    std::vector<Path> paths;
};

namespace detail {

// The bytes of object `n` ("n 0 obj" … "endobj"); empty when there is none.
inline std::string object(const std::string &pdf, int n) {
    // The leading newline keeps a longer number from matching: looking for object 2 must not stop
    // at "12 0 obj".
    const std::string key = "\n" + std::to_string(n) + " 0 obj";
    const std::size_t at = pdf.find(key);
    if (at == std::string::npos)
        return {};
    const std::size_t end = pdf.find("endobj", at);
    return pdf.substr(at + key.size(), end - at - key.size());
}

// The number after `key` in `text` (an object number where "n 0 R" follows).
inline int numberAfter(const std::string &text, const std::string &key) {
    const std::size_t at = text.find(key);
    // -1 stands for a missing key. No object has that number, so object() then gives an empty
    // string, and a page without /Contents ends up with no paths.
    return at == std::string::npos ? -1 : std::atoi(text.c_str() + at + key.size());
}

// Inflates in pieces of up to 64 KiB until zlib reports anything but Z_OK, be it the end of the
// stream or an error. Each piece is appended before the status is looked at, so the last one is
// kept, and so is whatever came out ahead of an error.
inline std::string inflated(const std::string &data) {
    z_stream z{};
    if (inflateInit(&z) != Z_OK)
        return {};
    z.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(data.data()));
    z.avail_in = static_cast<uInt>(data.size());
    std::string out;
    char buffer[65536];
    int status = Z_OK;
    while (status == Z_OK) {
        z.next_out = reinterpret_cast<Bytef *>(buffer);
        z.avail_out = sizeof buffer;
        status = inflate(&z, Z_NO_FLUSH);
        out.append(buffer, sizeof buffer - z.avail_out);
    }
    inflateEnd(&z);
    return out;
}

// The stream of an object, deflated where its filter says so.
inline std::string streamOf(const std::string &obj) {
    const std::size_t start = obj.find("stream");
    if (start == std::string::npos)
        return {};
    std::size_t data = start + 6;
    if (obj[data] == '\r')
        ++data;
    // The line end after the keyword, CR LF or LF alone, is not part of the data.
    if (obj[data] == '\n')
        ++data;
    // Searched from the back, since compressed bytes could hold the word by chance. The line end
    // before it stays in `bytes`; inflating stops at the stream's own end and ignores it.
    const std::string bytes = obj.substr(data, obj.rfind("endstream") - data);
    // The filter counts only when it stands in the dictionary, ahead of the data; a missing one is
    // npos, which is never less than `start`.
    return obj.find("/FlateDecode") < start ? inflated(bytes) : bytes;
}

struct Matrix {
    double a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;
    // This matrix applied after `m`: the PDF's "m cm" on the current one.
    Matrix after(const Matrix &m) const {
        // Points are row vectors, so `m` acts first. With a current scale of 2, a "cm" that moves
        // by 10 gives e = 10 * 2 + 0 = 20: the move is itself scaled.
        return {m.a * a + m.b * c, m.a * b + m.b * d,     m.c * a + m.d * c,
                m.c * b + m.d * d, m.e * a + m.f * c + e, m.e * b + m.f * d + f};
    }
};

class Interpreter {
public:
    explicit Interpreter(Page &page) : m_page(page) {}

    // Numbers pile up until an operator uses them, and are dropped after it whether or not op
    // knows it. Brackets are stepped over, so the numbers of a dash array become operands too and
    // go with their operator. Names, strings and dictionaries leave nothing behind.
    void run(const std::string &s) {
        std::size_t i = 0;
        while (i < s.size()) {
            const char ch = s[i];
            if (std::isspace(static_cast<unsigned char>(ch))) {
                ++i;
            } else if (ch == '%') {
                i = s.find('\n', i);
            } else if (ch == '(') {
                i = skipString(s, i);
            } else if (ch == '<' && i + 1 < s.size() && s[i + 1] == '<') {
                i = s.find(">>", i) + 2;
            } else if (ch == '<') {
                i = s.find('>', i) + 1;
            } else if (ch == '[' || ch == ']') {
                ++i;
            } else if (ch == '/') {
                ++i;
                while (i < s.size() && !delimiter(s[i]))
                    ++i;
            } else if (std::isdigit(static_cast<unsigned char>(ch)) || ch == '-' || ch == '+' ||
                       ch == '.') {
                char *end = nullptr;
                m_operands.push_back(std::strtod(s.c_str() + i, &end));
                i = static_cast<std::size_t>(end - s.c_str());
            } else {
                std::size_t j = i;
                while (j < s.size() && !delimiter(s[j]))
                    ++j;
                op(s.substr(i, j - i));
                m_operands.clear();
                i = j;
            }
            if (i == std::string::npos)
                break;
        }
    }

private:
    // What q saves and Q restores. The path under construction is not part of it.
    struct State {
        Matrix ctm;
        std::array<double, 3> stroke{};
    };

    static bool delimiter(char c) {
        return std::isspace(static_cast<unsigned char>(c)) || c == '(' || c == ')' || c == '<' ||
               c == '>' || c == '[' || c == ']' || c == '/' || c == '%';
    }

    // Returns the index just past the string that opens at `i`. Inner parentheses are counted and
    // escaped characters passed over: "(a(b)c)" from 0 gives 7, and in "(a\)b)" the escaped one
    // does not close it.
    static std::size_t skipString(const std::string &s, std::size_t i) {
        int depth = 0;
        for (; i < s.size(); ++i) {
            if (s[i] == '\\')
                ++i;
            else if (s[i] == '(')
                ++depth;
            else if (s[i] == ')' && --depth == 0)
                return i + 1;
        }
        return i;
    }

    // Operands count from the last one back: after "10 20 m", arg(1) is 10 and arg(0) is 20. One
    // that is absent reads as 0.
    double arg(std::size_t k) const {
        return k < m_operands.size() ? m_operands[m_operands.size() - 1 - k] : 0;
    }

    // A point of user space on the page, mm from its top left.
    Point onPage(double x, double y) const {
        const Matrix &m = m_state.ctm;
        // PDF units are 1/72 inch with y upward, hence the factor 25.4 / 72 and the flip. On a
        // page 297 mm high, (72, 72) lands at (25.4, 271.6).
        const double px = m.a * x + m.c * y + m.e, py = m.b * x + m.d * y + m.f;
        return {px * 25.4 / 72, m_page.height - py * 25.4 / 72};
    }

    void to(double x, double y, bool start) {
        if (start || m_path.subpaths.empty())
            m_path.subpaths.emplace_back();
        m_path.subpaths.back().push_back(onPage(x, y));
    }

    void paint(bool stroke, bool fill) {
        // The path is cleared even when nothing is painted, so that one ended by "n", as for
        // clipping, does not run into the next.
        if (!m_path.subpaths.empty() && (stroke || fill)) {
            m_path.stroke = m_state.stroke;
            m_path.stroked = stroke;
            m_path.filled = fill;
            m_page.paths.push_back(m_path);
        }
        m_path = Path{};
    }

    void op(const std::string &name) {
        // Between BT and ET only ET is heeded, so colours or matrices set in there have no effect
        // on the paths.
        if (m_text) {
            m_text = name != "ET";
            return;
        }
        if (name == "BT") {
            m_text = true;
        } else if (name == "q") {
            m_stack.push_back(m_state);
        } else if (name == "Q") {
            if (!m_stack.empty()) {
                m_state = m_stack.back();
                m_stack.pop_back();
            }
        } else if (name == "cm") {
            // Points already in the path stay put, as they were converted with the matrix of their
            // time.
            m_state.ctm = m_state.ctm.after({arg(5), arg(4), arg(3), arg(2), arg(1), arg(0)});
        } else if (name == "m") {
            to(arg(1), arg(0), true);
        } else if (name == "l") {
            to(arg(1), arg(0), false);
        } else if (name == "c") {
            // A curve adds just its end point, the last pair of operands; the control points are
            // left out. Lengths and areas taken from the points are therefore those of the chords.
            to(arg(1), arg(0), false);
        } else if (name == "v" || name == "y") {
            to(arg(1), arg(0), false);
        } else if (name == "h") {
            // Closing repeats the first point at the end, as "re" does with its fifth point, so a
            // closed subpath can be told by its equal ends.
            if (!m_path.subpaths.empty() && !m_path.subpaths.back().empty())
                m_path.subpaths.back().push_back(m_path.subpaths.back().front());
        } else if (name == "re") {
            const double x = arg(3), y = arg(2), w = arg(1), h = arg(0);
            to(x, y, true);
            to(x + w, y, false);
            to(x + w, y + h, false);
            to(x, y + h, false);
            to(x, y, false);
        } else if (name == "S" || name == "s") {
            paint(true, false);
        } else if (name == "f" || name == "F" || name == "f*") {
            paint(false, true);
        } else if (name == "B" || name == "B*" || name == "b" || name == "b*") {
            paint(true, true);
        } else if (name == "n") {
            paint(false, false);
        } else if (name == "SCN" || name == "SC" || name == "RG") {
            // Three operands are red, green and blue, a single one is a grey. A pattern given by
            // name alone leaves no operands, and the colour stays as it was.
            if (m_operands.size() >= 3)
                m_state.stroke = {arg(2), arg(1), arg(0)};
            else if (!m_operands.empty())
                m_state.stroke = {arg(0), arg(0), arg(0)};
        } else if (name == "G") {
            m_state.stroke = {arg(0), arg(0), arg(0)};
        }
    }

    Page &m_page;
    State m_state;
    std::vector<State> m_stack;
    std::vector<double> m_operands;
    Path m_path;
    bool m_text = false;
};

} // namespace detail

// The pages of `pdf` in order with what they draw.
inline std::vector<Page> pdfDrawing(const std::string &pdf) {
    std::vector<Page> pages;
    // The page tree's root, from the catalogue.
    const std::size_t catalogue = pdf.find("/Type /Catalog");
    if (catalogue == std::string::npos)
        return pages;
    // Back to the start of the catalogue's object, because /Pages may stand before /Type in it.
    const std::size_t objStart = pdf.rfind(" obj", catalogue);
    const std::string root = pdf.substr(objStart, pdf.find("endobj", catalogue) - objStart);
    const std::string tree = detail::object(pdf, detail::numberAfter(root, "/Pages "));
    const std::size_t kids = tree.find("/Kids");
    if (kids == std::string::npos)
        return pages;
    const char *p = tree.c_str() + tree.find('[', kids) + 1;
    for (;;) {
        char *end = nullptr;
        // For "[4 0 R 7 0 R]" this reads 4, the lines below pass over "0 R ", and the next round
        // starts at 7. At "]" no number is found, `end` stays at `p` and the loop ends.
        const long n = std::strtol(p, &end, 10);
        if (end == p)
            break;
        std::strtol(end, &end, 10); // the generation
        while (*end == ' ' || *end == 'R' || *end == '\n')
            ++end;
        p = end;
        const std::string page = detail::object(pdf, static_cast<int>(n));
        Page out;
        const std::size_t box = page.find("/MediaBox");
        if (box != std::string::npos) {
            const char *b = page.c_str() + page.find('[', box) + 1;
            double v[4];
            for (double &x : v)
                x = std::strtod(b, const_cast<char **>(&b));
            // The box is left, bottom, right, top in points: 0 0 595 842 gives about 209.9 x 297.0
            // mm.
            out.width = (v[2] - v[0]) * 25.4 / 72;
            out.height = (v[3] - v[1]) * 25.4 / 72;
        }
        const std::string content = detail::object(pdf, detail::numberAfter(page, "/Contents "));
        detail::Interpreter(out).run(detail::streamOf(content));
        pages.push_back(std::move(out));
    }
    return pages;
}

// Whether colour `c` is `r`, `g`, `b` (0..255).
inline bool colourIs(const std::array<double, 3> &c, int r, int g, int b) {
    // Less than one step of 255 apart, since the PDF holds colours as rounded decimals: 0.502 *
    // 255 = 128.01 still counts as 128.
    return std::fabs(c[0] * 255 - r) < 1 && std::fabs(c[1] * 255 - g) < 1 &&
           std::fabs(c[2] * 255 - b) < 1;
}

} // namespace pdf_drawing
