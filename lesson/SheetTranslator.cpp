/*
 * Looks a source text up in the "Worksheet" context, as a QString.
 */
#include "lesson/SheetTranslator.h"

QString SheetTranslator::sheetText(const char *source) const {
    return QString::fromStdString(text("Worksheet", source));
}
