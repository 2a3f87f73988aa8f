/*
 * Looks a text up under its context and source taken together and hands back the source itself
 * when there is no entry, so an untranslated text still shows.
 */
#include "TableTranslator.h"

void TableTranslator::add(const std::string &context, const std::string &source,
                          const std::string &translation) {
    // Adding the same context and source again replaces the earlier translation.
    m_entries[key(context, source)] = translation;
}

std::string TableTranslator::text(const char *context, const char *source) const {
    const auto found = m_entries.find(key(context, source));
    return found == m_entries.end() ? std::string(source) : found->second;
}

// Context and source joined by a byte that neither holds.
std::string TableTranslator::key(const std::string &context, const std::string &source) {
    return context + '\x04' + source;
}
