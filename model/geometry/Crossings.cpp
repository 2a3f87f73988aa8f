// The cylinder against the cone's side line in the front view.
#include "model/geometry/Crossings.h"

#include "model/text/NumberText.h"

#include <cmath>

SideCrossings sideCrossings(const Parameters &p, const Results &r) {
    const double H = p.coneHeight;
    const double h = p.cylHeight;
    const double s = r.sideSlope;
    SideCrossings c;
    if (r.sideDiscriminant > 0) {
        const double root = std::sqrt(r.sideDiscriminant);
        c.count = 2;
        c.x1 = (root - r.sideQuadB) / (2 * r.sideQuadA);
        c.x2 = (-r.sideQuadB - root) / (2 * r.sideQuadA);
        // Both heights lie on the side line y = H + s x, formed in two orders.
        c.y1 = s * c.x1 + (H - h) + h;
        c.y2 = (H - h) + s * c.x2 + h;
    } else if (r.sideDiscriminant == 0) {
        c.count = 1;
        c.x1 = -r.sideQuadB / (2 * r.sideQuadA);
        c.y1 = s * c.x1 + (H - h) + h;
    }
    return c;
}

std::string crossingCaption(const std::string &axis, int n, double x, double y) {
    const std::string index = plainText(n);
    return axis + index + "=" + fixedText(x, 3) + " y" + index + "=" + fixedText(y, 3);
}

std::string protrusionWarning(const Results &r, const Translator &tr) {
    return withArgs(
        tr.text("Crossings",
                QT_TRANSLATE_NOOP("Crossings", "円柱が円錐からはみ出します！\r\n"
                                               "円柱の太さの補正を推奨します。\r\n"
                                               "（%1以下）\r\n"
                                               "併せて、はみ出す部分の座標を表示します。")),
        {fixedText(r.maxRadius, 3)});
}
