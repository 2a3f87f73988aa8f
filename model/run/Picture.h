#pragma once

#include "model/Dimensions.h"
#include "model/text/Text.h"

#include <string>
#include <vector>

// Pictures of the views: the file formats they are written in and the lines
// written under them.

enum class PictureFormat { None, Png, Svg };

// The format a file name asks for by its extension, in any case: .png or
// .svg; None for any other extension or none.
PictureFormat pictureFormat(const std::string &fileName);

// The title under the picture of all views together.
std::string allViewsTitle(const Translator &tr = untranslated());

// The lines under a picture: `title`, then the cone's and the cylinder's two
// parameters each, named as on the panel, with one decimal as the panel shows
// them.
std::vector<std::string> pictureCaption(const std::string &title, const Dimensions &d,
                                        const Translator &tr = untranslated());
