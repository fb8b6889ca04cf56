// A test program the warning guard must fail: each function is run on its
// own by gui_guard_test, which reads the exit code and the log.
#include <QPushButton>
#include <QThread>
#include <QtTest/QtTest>

#include "gui/support/gui_test_main.h"

class Spelt : public QWidget {
    Q_OBJECT
public:
    Spelt()
    {
        auto* button = new QPushButton(this);
        button->setObjectName(QStringLiteral("pB_ok"));
        QMetaObject::connectSlotsByName(this);
    }
private slots:
    void on_pB_ok_clicked() {}
};

class Misspelt : public QWidget {
    Q_OBJECT
public:
    Misspelt()
    {
        auto* button = new QPushButton(this);
        button->setObjectName(QStringLiteral("pB_ok"));
        QMetaObject::connectSlotsByName(this);
    }
private slots:
    void on_pB_ok_clickd() {}
};

class GuardProbe : public QObject {
    Q_OBJECT
private slots:
    void correctSlot() { Spelt w; }
    void misspeltSlot() { Misspelt w; }
    void plainWarning() { qWarning("an ordinary warning passes"); }
    void offThreadWarning()
    {
        QThread* t = QThread::create([] { qWarning("QObject::connect: Cannot queue arguments of type 'Foo'"); });
        t->start();
        t->wait();
        delete t;
    }
};

VY_GUI_TEST_MAIN(GuardProbe)
#include "guard_probe.moc"
