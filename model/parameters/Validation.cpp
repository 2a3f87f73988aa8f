// The test every parameter set passes before it is drawn.
#include "model/parameters/Validation.h"

#include "model/parameters/Startup.h"
#include "model/text/NumberText.h"

Validation validate(const Dimensions &d) {
    const double H = d.coneHeight;
    const double h = d.cylHeight;
    const double r = d.cylRadius;
    Validation v;
    // R / H formed as every computation of the core forms it, so that the
    // bound is the very number the rest of the program works with.
    const double radiusPerHeight = d.coneRadius / d.coneHeight;
    v.widthAtAxis = (H - h) * radiusPerHeight;
    v.noRadiusFits = v.widthAtAxis < startupRange(3).min;
    if (h - r < 0 || h + r > H)
        v.refusal = Refusal::HeightAndRadius;
    else if (r > v.widthAtAxis)
        v.refusal = Refusal::TooThick;
    return v;
}

std::string refusalMessage(const Validation &v, const Translator &tr) {
    switch (v.refusal) {
    case Refusal::None:
        return {};
    case Refusal::HeightAndRadius:
        return tr.text(
            "Validation",
            QT_TRANSLATE_NOOP("Validation", "円柱の中心の高さと円柱の太さの関係が不正です！"));
    case Refusal::TooThick: {
        std::string text = withArgs(
            tr.text("Validation",
                    QT_TRANSLATE_NOOP("Validation", "円柱の太さが不正です！\r\n（%1以下）")),
            {fixedText(v.widthAtAxis, 3)});
        if (v.noRadiusFits)
            text +=
                "\r\n" +
                withArgs(tr.text("Validation",
                                 QT_TRANSLATE_NOOP("Validation",
                                                   "この中心の高さには太さ %1 以上の"
                                                   "円柱は入りません。h か円錐を変えてください。")),
                         {plainText(startupRange(3).min)});
        return text;
    }
    }
    return {};
}
