#pragma once
// The nine interface languages. The 1-based index is what the setting
// "PAGE0_sysLanguage" holds; the names also name the help documents.

#include <QString>

constexpr int VY_LANGUAGE_COUNT = 9;
extern const char* const arrLanguage[VY_LANGUAGE_COUNT];

// ":/translate/CAMT_<lang>" of the index; indexes outside 1..9 name a
// catalogue that does not exist, so the interface stays untranslated.
QString languageCatalogue(int index);
// Index of the default locale's language, 3 (English) when none of the nine.
int findLanguageIndex();
// Loads the index's catalogue into myappTranslator (neither installs nor
// removes it) and returns index.
int changeLanguage(int index);
// The account server host for this system's language: the setting
// "accountServerHostChina" for Chinese, "accountServerHost" otherwise; an
// empty text when unset. The text stays valid until the calling thread
// calls again.
const char* getHostAddress();
// The setting getHostAddress reads on this system.
const char* accountServerKey();
// A sentence to follow "No account server is configured.": the setting and
// the settings file that name the server.
QString accountServerHint();
