// The construction as an SVG document.
#include "model/construction/ConstructionSvg.h"

#include "model/net/NetSvg.h"
#include "model/run/Picture.h"
#include "model/text/NumberText.h"

namespace {

// The id of the view's group in the document. Ids must be unique in an SVG, which holds because
// constructionSvg writes one group per view.
const char *viewId(DrawingView v) {
    switch (v) {
    case DrawingView::Plan:
        return "plan";
    case DrawingView::Side:
        return "side";
    case DrawingView::Front:
        return "front";
    }
    return "";
}

// The class and pen of a stroke, with a leading space because the text is appended straight after
// the element's name. Widths and dash lengths are in sheet units, so they scale with the drawing.
// A value containing a closing bracket followed by a quote would end the raw string early.
const char *strokeAttributes(SheetStroke s) {
    switch (s) {
    case SheetStroke::Outline:
        return R"( class="outline" stroke="#000080" stroke-width="1")";
    case SheetStroke::CentreLine:
        return R"( class="centre-line" stroke="#00a0a0" stroke-width="0.4" stroke-dasharray="12 3 2 3")";
    case SheetStroke::Trace:
        return R"( class="trace" stroke="#008000" stroke-width="0.35" stroke-dasharray="8 2 1 2")";
    case SheetStroke::Generator:
        return R"( class="generator" stroke="#008000" stroke-width="0.35" stroke-dasharray="8 2 1 2")";
    case SheetStroke::Cut:
        return R"( class="cut" stroke="#008000" stroke-width="0.5")";
    case SheetStroke::Projection:
        return R"( class="projection" stroke="#808080" stroke-width="0.3")";
    case SheetStroke::CurveVisible:
        return R"( class="curve-visible" stroke="#d00000" stroke-width="1.6")";
    case SheetStroke::CurveHidden:
        return R"( class="curve-hidden" stroke="#d00000" stroke-width="1" stroke-dasharray="6 4")";
    }
    return "";
}

// A move to the first point and a line to each later one: (0, 0), (10, 5) becomes "M0 0L10 5". The
// path isn't closed here, so a closed outline has to repeat its first point, as the cone's does.
// No points give an empty string.
std::string pathData(const Polyline &line) {
    std::string d;
    for (std::size_t i = 0; i < line.size(); ++i) {
        d += i == 0 ? 'M' : 'L';
        d += svgNumber(line[i].x) + ' ' + svgNumber(line[i].y);
    }
    return d;
}

// Makes text fit for element content. Quotes stay as they are, so the result isn't meant for
// attribute values. One pass over the input keeps the ampersands it writes from being escaped
// again, and the bytes of multi-byte UTF-8 characters pass through unchanged.
std::string escaped(const std::string &text) {
    std::string out;
    for (char ch : text) {
        if (ch == '&')
            out += "&amp;";
        else if (ch == '<')
            out += "&lt;";
        else if (ch == '>')
            out += "&gt;";
        else
            out += ch;
    }
    return out;
}

// Appends one view's elements up to and including step `shown`. SVG paints in document order, so
// the strokes come first, then the point marks, then the names. `c` must be the construction the
// sheet was built from, as the points index into it.
void viewGroup(std::string &svg, const Construction &c, const ConstructionSheet &sheet,
               std::size_t shown, DrawingView view) {
    svg += std::string("<g id=\"") + viewId(view) + "\" fill=\"none\">\n";
    // Layers order the strokes only within this view's group; a stroke whose layer is not below
    // strokeLayers would not be drawn.
    for (int layer = 0; layer < strokeLayers; ++layer) {
        for (const SheetCircle &o : sheet.circles)
            if (o.view == view && o.step <= shown && strokeLayer(o.stroke) == layer)
                svg += "<circle" + std::string(strokeAttributes(o.stroke)) + " cx=\"" +
                       svgNumber(o.centre.x) + "\" cy=\"" + svgNumber(o.centre.y) + "\" r=\"" +
                       svgNumber(o.radius) + "\"/>\n";
        for (const SheetLine &l : sheet.lines)
            if (l.view == view && l.step <= shown && strokeLayer(l.stroke) == layer)
                svg += "<path" + std::string(strokeAttributes(l.stroke)) + " d=\"" +
                       pathData(l.points) + "\"/>\n";
    }
    for (const SheetPoint &p : sheet.points) {
        if (p.view != view || p.step > shown)
            continue;
        // The mark stands at the sheet position, while the data attributes carry the point's
        // coordinates in space.
        const ConstructedPoint &q = c.points[p.point];
        svg += "<circle class=\"point\" cx=\"" + svgNumber(p.at.x) + "\" cy=\"" +
               svgNumber(p.at.y) + "\" r=\"" + svgNumber(sheet.pointRadius) + "\" fill=\"" +
               (p.visible ? "#000" : "#fff") + "\" stroke=\"#000\" stroke-width=\"0.5\" data-x=\"" +
               svgNumber(q.x) + "\" data-y=\"" + svgNumber(q.y) + "\" data-z=\"" + svgNumber(q.z) +
               "\" data-plane=\"" + plainText(c.planes[q.plane].number) + "\" data-visible=\"" +
               (p.visible ? "1" : "0") + "\"/>\n";
    }
    for (const SheetLabel &l : sheet.labels) {
        if (l.view != view || l.step > shown)
            continue;
        if (!l.leader.empty())
            svg += R"(<path class="leader" stroke="#808080" stroke-width="0.3" d=")" +
                   pathData(l.leader) + "\"/>\n";
        const bool name = l.kind == LabelKind::PointName;
        svg += std::string("<text class=\"") + (name ? "name" : "plane-number") + "\" x=\"" +
               svgNumber(l.at.x) + "\" y=\"" + svgNumber(l.at.y) + "\" font-size=\"" +
               svgNumber(sheet.labelSize) + "\" fill=\"" +
               (name ? (l.hidden ? "#5a5a5a" : "#000") : "#006000") + "\">" + escaped(l.text) +
               "</text>\n";
    }
    svg += "</g>\n";
}

} // namespace

std::string constructionSvg(const Construction &c, const ConstructionSheet &sheet,
                            std::size_t shown, const Translator &tr) {
    // The caption's strip is added to both the size in millimetres and the viewBox, which keeps
    // one unit at one millimetre.
    const double height = sheet.height + sheetCaptionHeight;
    const std::string w = svgNumber(sheet.width), h = svgNumber(height);
    std::string svg;
    svg += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    svg += "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"" + w +
           "mm\" height=\"" + h + "mm\" viewBox=\"0 0 " + w + " " + h + "\">\n";
    svg += "<rect width=\"" + w + "\" height=\"" + h + "\" fill=\"#fff\"/>\n";
    svg += "<g font-family=\"Noto Sans CJK JP, IPAPGothic, sans-serif\" stroke-linecap=\"round\" "
           "stroke-linejoin=\"round\">\n";
    for (DrawingView v : {DrawingView::Plan, DrawingView::Side, DrawingView::Front})
        viewGroup(svg, c, sheet, shown, v);
    const std::vector<std::string> caption =
        pictureCaption(constructionTitle(tr), c.dimensions, tr);
    // Baselines start 14 below the sheet and step by 16: under a sheet 842 high they lie at 856,
    // 872, 888. The strip must be high enough for every caption line.
    double y = sheet.height + 14;
    for (std::size_t i = 0; i < caption.size(); ++i, y += 16)
        svg += "<text x=\"20\" y=\"" + svgNumber(y) + "\" font-size=\"" + (i == 0 ? "14" : "11") +
               "\" fill=\"#000\">" + escaped(caption[i]) + "</text>\n";
    svg += "</g>\n</svg>\n";
    return svg;
}
