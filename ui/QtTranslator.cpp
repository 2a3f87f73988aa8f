/*
 * Looks texts up through QCoreApplication and shares one translator, built on the first call.
 */
#include "ui/QtTranslator.h"

#include <QCoreApplication>

std::string QtTranslator::text(const char *context, const char *source) const {
    return QCoreApplication::translate(context, source).toStdString();
}

const Translator &programTranslator() {
    static const QtTranslator translator;
    return translator;
}
