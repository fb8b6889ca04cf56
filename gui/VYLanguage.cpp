/*
 * Maps the 1-based interface language index to a translation catalogue and to the system locale's
 * language, and reads the account server host from the settings key that the system language
 * selects.
 */
#include "gui/VYLanguage.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QLocale>
#include <QSettings>
#include <QtDebug>

#include "gui/VYAppGlobals.h"
#include "gui/VYSettingsKeys.h"

const char* const arrLanguage[VY_LANGUAGE_COUNT] = {
    "Chinese", "Taiwan", "English", "French", "German", "Korean", "Turkish", "Italian", "Spanish",
};

namespace {
const char* const kCatalogues[VY_LANGUAGE_COUNT] = {
    "CAMT_zh_CN", "CAMT_zh_TW", "CAMT_en_US", "CAMT_fr_FR", "CAMT_de_DE",
    "CAMT_ko_KR", "CAMT_tr_TR", "CAMT_it_IT", "CAMT_es_ES",
};
const char kNoCatalogue[] = "CAMT_em_US";
}  // namespace

QString languageCatalogue(int index)
{
    // Index 3 gives kCatalogues[2], so the result is ":/translate/CAMT_en_US"; 0, 10 or a negative
    // index fall to kNoCatalogue.
    const char* name = (index >= 1 && index <= VY_LANGUAGE_COUNT) ? kCatalogues[index - 1] : kNoCatalogue;
    return QStringLiteral(":/translate/") + QLatin1String(name);
}

int findLanguageIndex()
{
    const QString name = QLocale::languageToString(QLocale().language());
    // The match is against QLocale's English language name, and the result is i + 1 so that it
    // lines up with the 1-based setting index.
    for (int i = 0; i < VY_LANGUAGE_COUNT; ++i) {
        if (name == QLatin1String(arrLanguage[i]))
            return i + 1;
    }
    return 3;
}

int changeLanguage(int index)
{
    // The load result is ignored, so the index comes back whether or not the catalogue was found;
    // the host lookup only feeds the debug line.
    myappTranslator.load(languageCatalogue(index));
    qDebug() << "changeLanguage" << getHostAddress();
    return index;
}

const char* accountServerKey()
{
    return QLocale().language() == QLocale::Chinese ? vykeys::kAccountServerHostChina : vykeys::kAccountServerHost;
}

const char* getHostAddress()
{
    // The buffer is thread_local, so the returned pointer outlives this call; each later call on
    // the same thread overwrites it, and the setting is converted to Latin-1.
    thread_local QByteArray host;
    QSettings settings(vyOrgnizationName, vyApplicationName);
    host = settings.value(QLatin1String(accountServerKey())).toString().toLatin1();
    return host.constData();
}

QString accountServerHint()
{
    const QString file = QSettings(vyOrgnizationName, vyApplicationName).fileName();
    return QCoreApplication::translate("AccountServer", "Its address is read from the setting %1 in the file %2.")
        .arg(QLatin1String(accountServerKey()), file);
}
