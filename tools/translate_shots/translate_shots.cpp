// Saves pictures of the preferences dialog (every page), of the SD-card
// download dialog and of the camera network dialog with an address typed into
// its gateway editor, shown in one language the way the program shows them.
// Usage: vy_translate_shots <lang, e.g. zh_CN> <folder>
// Settings and data go where XDG_CONFIG_HOME and XDG_DATA_HOME point.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QListWidget>
#include <QPixmap>
#include <QLineEdit>
#include <QSettings>
#include <QtTest/QtTest>

#include <cstdio>

#include "gui/VYAppEntry.h"
#include "gui/VYAppGlobals.h"
#include "gui/VYLanguage.h"
#include "gui/VYSettingsKeys.h"
#include "gui/MyIPLineEdit.h"
#include "gui/dialogs/configurenetwork.h"
#include "gui/dialogs/preferences.h"
#include "gui/dialogs/sddownloaddialog.h"

namespace {

bool save(QWidget& w, const QString& path)
{
    QApplication::processEvents();
    const bool ok = w.grab().save(path, "PNG");
    std::fprintf(stderr, "%s %s\n", ok ? "saved" : "could not save", qPrintable(path));
    return ok;
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: vy_translate_shots <lang> <folder>\n");
        return 2;
    }
    const QString lang = QString::fromLocal8Bit(argv[1]);
    const QString folder = QString::fromLocal8Bit(argv[2]);
    int index = 0;
    for (int i = 1; i <= VY_LANGUAGE_COUNT; ++i) {
        if (languageCatalogue(i).endsWith(QStringLiteral("CAMT_") + lang))
            index = i;
    }
    if (index == 0 || !QDir().mkpath(folder)) {
        std::fprintf(stderr, "unknown language or folder\n");
        return 2;
    }

    // As the program starts: resources, store names, language, fonts, style.
    vyInitGuiResources();
    vyNameSettingsStore(app);
    // Stored as the program stores it, so the language box shows it.
    QSettings(vyOrgnizationName, vyApplicationName).setValue(QLatin1String(vykeys::kSysLanguage), index);
    changeLanguage(index);
    app.installTranslator(&myappTranslator);
    QFont::insertSubstitutions(QStringLiteral("Lucida Grande"),
                               {QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")});
    QFile css(QStringLiteral(":/files/camt.css"));
    if (css.open(QIODevice::ReadOnly))
        app.setStyleSheet(QString::fromUtf8(css.readAll()));

    bool ok = true;
    {
        preferences prefs;
        prefs.show();
        auto* pages = prefs.findChild<QListWidget*>(QStringLiteral("listWidget"));
        const int count = pages ? pages->count() : 0;
        for (int i = 0; i < count; ++i) {
            pages->setCurrentRow(i);
            ok &= save(prefs, QStringLiteral("%1/preferences_%2_page%3.png").arg(folder, lang).arg(i));
        }
    }
    {
        SDDownloadDialog sd(QStringLiteral("CAM1"), 1, true);
        sd.show();
        ok &= save(sd, QStringLiteral("%1/sddownload_%2.png").arg(folder, lang));
    }
    {
        ConfigureNetwork net(QStringLiteral("CAM1"), 1);
        QByteArray wired("ip=192.168.1.20;mask=255.255.255.0;wet=192.168.1.1;dns=8.8.4.4;"
                         "mac=00:11:22:33:44:55;flag=2;ver=25;status=200;");
        net.setDevIPInfo(wired.data());
        net.show();
        QApplication::setActiveWindow(&net);
        // Typed as a user types it: a click into the gateway's first octet,
        // then the whole address with its dots.
        auto* gateway = net.findChild<MyIPLineEdit*>(QStringLiteral("lineEdit_gateway"));
        auto* first = gateway ? gateway->findChild<QLineEdit*>(QStringLiteral("lineEdit_0")) : nullptr;
        if (first) {
            QTest::mouseClick(first, Qt::LeftButton, Qt::NoModifier, first->rect().center());
            for (const char key : QByteArray("192.168.1.254"))
                QTest::keyClick(QApplication::focusWidget(), key);
        }
        ok &= first && gateway->text() == QLatin1String("192.168.1.254");
        ok &= save(net, QStringLiteral("%1/network_%2.png").arg(folder, lang));
    }
    return ok ? 0 : 1;
}
