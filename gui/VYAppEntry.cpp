/*
 * Starts the program in a fixed order: a single-instance guard, resource registration, the
 * settings store's names and data folder, the saved or detected language, then the style sheet and
 * the factory's main window. Each step feeds a later one. The style sheet is read from the
 * registered resources, the translator is installed before the factory builds its forms, and the
 * client starts only once the window is shown. A small event filter logs the window's first paint,
 * then removes and deletes itself.
 */
#include "gui/VYAppEntry.h"

#include <QDebug>
#include <QEvent>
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

// The function-local static runs initResources on the first call only, so later calls register
// nothing again; C++ initialises such a static exactly once, even when threads race.
void vyInitGuiResources()
{
    static const bool done = (initResources(), true);
    (void)done;
}

// The names are set before AppDataLocation is asked for, because Qt builds that path from the
// organization and application names; asked earlier, userInfoDir would not contain them.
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
        // The inner block ends the QSettings object, which writes any stored index, before the
        // language is changed.
        QSettings settings(vyOrgnizationName, vyApplicationName);
        index = settings.value(vykeys::kSysLanguage, 0).toInt();
        // A missing key reads as 0, so any index below 1 counts as unset: the detected index is
        // stored, and later starts read it back instead of detecting again.
        if (index < 1) {
            index = findLanguageIndex();
            settings.setValue(vykeys::kSysLanguage, index);
        }
    }
    changeLanguage(index);
    // Installed after changeLanguage has loaded the catalogue, so the first translation lookups
    // already find it.
    app.installTranslator(&myappTranslator);
    return index;
}

namespace {

// Notes the window's first paint, the moment a user sees it: start-up is
// timed to it (with QT_MESSAGE_PATTERN="%{time boot} %{message}").
class FirstPaintNote : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Returns false for every event, so the paint still reaches the window; after the first
        // paint the filter detaches itself, and deleteLater defers deletion because this call is
        // still running inside it.
        if (event->type() == QEvent::Paint) {
            qDebug("start-up: first paint");
            watched->removeEventFilter(this);
            deleteLater();
        }
        return false;
    }
};

}  // namespace

int camtroveMain(int argc, char** argv, VYMainWindowFactory& factory)
{
    qDebug("start-up: main");
    QApplication app(argc, argv);
    qDebug("start-up: application");
    VYSingleInstance instance(VYSingleInstance::defaultFolder());
    // When another instance holds the guard, the function returns 0 before anything is named,
    // loaded or shown.
    if (!instance.acquire())
        return 0;
    vyInitGuiResources();
    vyNameSettingsStore(app);
    applyStartLanguage(app);
    qDebug("start-up: language");

    // The forms ask for "Lucida Grande", which Linux does not have.
    QFont::insertSubstitutions(QStringLiteral("Lucida Grande"),
                               {QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")});
    // The resources were registered above, so this path resolves; if the file cannot be opened,
    // the style sheet is empty.
    app.setStyleSheet(loadStyleSheet(QStringLiteral(":/files/camt.css")));

    qDebug("start-up: style sheet");
    QWidget* window = factory.create();
    qDebug("start-up: window built");
    // The window is deleted when the user closes it; the filter, parented to the window, goes with
    // it if no paint ever came.
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->installEventFilter(new FirstPaintNote(window));
    centreWindow(window);
    window->show();
    qDebug("start-up: shown");
    // Called only after show, as the factory's start expects a visible window.
    factory.start(window);
    qDebug("start-up: client started");
    return app.exec();
}
