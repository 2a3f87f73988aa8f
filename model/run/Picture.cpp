/*
 * Chooses a picture's file format from its name and builds the text that goes with it. Texts are
 * looked up through the given Translator under one shared context, and the caption's numbers are
 * put in after translation, so a translation has to keep the %1 and %2 markers.
 */
#include "model/run/Picture.h"

#include "model/text/FileName.h"
#include "model/text/NumberText.h"

namespace {

constexpr const char *context = "Picture";

} // namespace

PictureFormat pictureFormat(const std::string &fileName) {
    // The comparisons are exact, so matching in any case rests on fileExtension returning lower
    // case without the dot.
    const std::string ext = fileExtension(fileName);
    if (ext == "png")
        return PictureFormat::Png;
    if (ext == "svg")
        return PictureFormat::Svg;
    return PictureFormat::None;
}

std::string allViewsTitle(const Translator &tr) {
    return tr.text(context, QT_TRANSLATE_NOOP("Picture", "円錐を貫く円柱 (Tobrane)"));
}

std::vector<std::string> pictureCaption(const std::string &title, const Dimensions &d,
                                        const Translator &tr) {
    return {title,
            withArgs(tr.text(context, QT_TRANSLATE_NOOP(
                                          "Picture", "円錐の底辺(半径) R = %1　円錐の高さ H = %2")),
                     {fixedText(d.coneRadius, 1), fixedText(d.coneHeight, 1)}),
            withArgs(tr.text(context, QT_TRANSLATE_NOOP("Picture", "円柱の中心の高さ h = %1　"
                                                                   "円柱の太さ(半径) r = %2")),
                     {fixedText(d.cylHeight, 1), fixedText(d.cylRadius, 1)})};
}
