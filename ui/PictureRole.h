#pragma once

#include <QString>

// A screen reader sees every widget of the class `className` (its own
// class, as its meta-object names it) as a picture, with the name and the
// description its window gives it, rather than as a filler it skips.
void readAsPicture(const QString &className);
