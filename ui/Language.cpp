#include "ui/Language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>

namespace {

QString current = QStringLiteral("ja");
// Whether a language was put in force yet: until then Japanese stands
// without Qt's own Japanese texts.
bool inForce = false;
std::unique_ptr<QTranslator> installed;   // the program's texts
std::unique_ptr<QTranslator> installedQt; // Qt's own: its dialogs and standard buttons

// Qt's own texts in `language`, from the translations installed with Qt;
// null where none is installed (and for English, Qt's own language).
std::unique_ptr<QTranslator> qtTranslation(const QString &language) {
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(QStringLiteral("qtbase_") + language,
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return nullptr;
    return translator;
}

// `next` installed in the application in place of what `slot` held.
void replace(std::unique_ptr<QTranslator> &slot, std::unique_ptr<QTranslator> next) {
    if (slot)
        QCoreApplication::removeTranslator(slot.get());
    slot = std::move(next);
    if (slot)
        QCoreApplication::installTranslator(slot.get());
}

} // namespace

QString programLanguage() {
    return current;
}

bool setProgramLanguage(const QString &language) {
    if (inForce && language == current)
        return true;
    std::unique_ptr<QTranslator> translator;
    if (language != QStringLiteral("ja")) {
        translator = std::make_unique<QTranslator>();
        if (!translator->load(QStringLiteral(":/i18n/tobrane_%1.qm").arg(language)))
            return false;
    }
    replace(installed, std::move(translator));
    replace(installedQt, language == QStringLiteral("en") ? nullptr : qtTranslation(language));
    current = language;
    inForce = true;
    return true;
}

LanguageTranslator::LanguageTranslator(const QString &language) {
    if (language == QStringLiteral("ja"))
        return;
    m_translator = std::make_unique<QTranslator>();
    if (!m_translator->load(QStringLiteral(":/i18n/tobrane_%1.qm").arg(language)))
        m_translator.reset();
}

std::string LanguageTranslator::text(const char *context, const char *source) const {
    if (!m_translator)
        return source;
    const QString translated = m_translator->translate(context, source);
    return translated.isEmpty() ? std::string(source) : translated.toStdString();
}
