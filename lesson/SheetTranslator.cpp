/*
 * Looks up the sheets' texts in a translation chosen once at construction, the source text
 * standing in where there is none.
 */
#include "lesson/SheetTranslator.h"

SheetTranslator::SheetTranslator(const QString &language) {
    if (language == QStringLiteral("ja"))
        return;
    m_translator = std::make_unique<QTranslator>();
    // Without its translation file the object behaves as for "ja": text() returns the source.
    if (!m_translator->load(QStringLiteral(":/i18n/tobrane_%1.qm").arg(language)))
        m_translator.reset();
}

std::string SheetTranslator::text(const char *context, const char *source) const {
    if (!m_translator)
        return source;
    const QString translated = m_translator->translate(context, source);
    return translated.isEmpty() ? std::string(source) : translated.toStdString();
}

QString SheetTranslator::sheetText(const char *source) const {
    return QString::fromStdString(text("Worksheet", source));
}
