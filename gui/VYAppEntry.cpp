#include "gui/VYAppEntry.h"

#include <QFont>
#include <QSettings>
#include <QStandardPaths>
#include <QWidget>

#include "gui/VYAppGlobals.h"
#include "gui/VYGuiHelpers.h"
#include "gui/VYLanguage.h"
#include "gui/VYSettingsKeys.h"
#include "gui/VYSingleInstance.h"

// Outside any namespace, as Q_INIT_RESOURCE requires.
static void initResources()
{
    Q_INIT_RESOURCE(camt);
    Q_INIT_RESOURCE(camt_translate);
}

void vyInitGuiResources()
{
    static const bool done = (initResources(), true);
    (void)done;
}

void vyNameSettingsStore(QCoreApplication& app)
{
    vyOrgnizationName = QStringLiteral("vy");
    vyApplicationName = QStringLiteral("camtrove");
    app.setApplicationName(vyApplicationName);
    app.setOrganizationName(vyOrgnizationName);
    app.setOrganizationDomain(QStringLiteral("camtrove.invalid"));
    userInfoDir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

int applyStartLanguage(QCoreApplication& app)
{
    int index;
    {
        QSettings settings(vyOrgnizationName, vyApplicationName);
        index = settings.value(vykeys::kSysLanguage, 0).toInt();
        if (index < 1) {
            index = findLanguageIndex();
            settings.setValue(vykeys::kSysLanguage, index);
        }
    }
    changeLanguage(index);
    app.installTranslator(&myappTranslator);
    return index;
}

int camtroveMain(int argc, char** argv, VYMainWindowFactory& factory)
{
    QApplication app(argc, argv);
    VYSingleInstance instance(VYSingleInstance::defaultFolder());
    if (!instance.acquire())
        return 0;
    vyInitGuiResources();
    vyNameSettingsStore(app);
    applyStartLanguage(app);

    // The forms ask for "Lucida Grande", which Linux does not have.
    QFont::insertSubstitutions(QStringLiteral("Lucida Grande"),
                               {QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")});
    app.setStyleSheet(loadStyleSheet(QStringLiteral(":/files/camt.css")));

    QWidget* window = factory.create();
    window->setAttribute(Qt::WA_DeleteOnClose);
    centreWindow(window);
    window->show();
    factory.start(window);
    return app.exec();
}
