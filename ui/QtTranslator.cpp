#include "ui/QtTranslator.h"

#include <QCoreApplication>

std::string QtTranslator::text(const char *context, const char *source) const {
    return QCoreApplication::translate(context, source).toStdString();
}
