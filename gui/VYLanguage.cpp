#include "gui/VYLanguage.h"

#include <QByteArray>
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
    const char* name = (index >= 1 && index <= VY_LANGUAGE_COUNT) ? kCatalogues[index - 1] : kNoCatalogue;
    return QStringLiteral(":/translate/") + QLatin1String(name);
}

int findLanguageIndex()
{
    const QString name = QLocale::languageToString(QLocale().language());
    for (int i = 0; i < VY_LANGUAGE_COUNT; ++i) {
        if (name == QLatin1String(arrLanguage[i]))
            return i + 1;
    }
    return 3;
}

int changeLanguage(int index)
{
    myappTranslator.load(languageCatalogue(index));
    qDebug() << "changeLanguage" << getHostAddress();
    return index;
}

const char* getHostAddress()
{
    thread_local QByteArray host;
    const bool chinese = QLocale().language() == QLocale::Chinese;
    QSettings settings(vyOrgnizationName, vyApplicationName);
    host = settings.value(chinese ? vykeys::kAccountServerHostChina : vykeys::kAccountServerHost)
               .toString()
               .toLatin1();
    return host.constData();
}
