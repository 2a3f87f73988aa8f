#pragma once

#include "model/construction/ConstructionSheet.h"
#include "model/text/Text.h"

#include <cstddef>
#include <string>

// The sheet up to step `shown` as an SVG document at true scale (width and
// height in mm, one user unit to the millimetre), with the title and the
// parameters under it. Each view is a group (id "plan", "side", "front");
// each constructed point a circle of class "point" carrying its place in
// space (data-x, data-y, data-z, mm), its plane's number (data-plane) and
// whether the view shows it (data-visible "1" or "0"); the joined curve's
// pieces are paths of class "curve-visible" and "curve-hidden", the points'
// names texts of class "name", the planes' numbers of class "plane-number"
// and the lines to labels set apart paths of class "leader".
std::string constructionSvg(const Construction &c, const ConstructionSheet &sheet,
                            std::size_t shown, const Translator &tr = untranslated());

// The height of the lines of text under the sheet, mm.
constexpr double sheetCaptionHeight = 60;
