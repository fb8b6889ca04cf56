// A colour drag out of a QtColorButton, under a real X server (Xvfb).
#include <QApplication>
#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>
#include <QTimer>
#include <QtTest>

#include "gui/support/gui_test_main.h"
#include "gui/support/scripted_modal_runner.h"

#include "gui/QtColorButton.h"

class ColorDragTest : public QObject {
    Q_OBJECT

private:
    struct Seen {
        bool dragging = false;
        Qt::DropActions actions;
        QColor color;
    };

    // Moves with the left button held from the press point; a drag that
    // starts is looked at from inside its own event loop and cancelled.
    static Seen moveBy(QtColorButton* b, int dx, int dy) {
        const QPoint start(10, 10);
        QMouseEvent press(QEvent::MouseButtonPress, start, b->mapToGlobal(start), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(b, &press);
        Seen seen;
        QTimer inside;
        QObject::connect(&inside, &QTimer::timeout, [&] {
            if (QDrag* drag = b->findChild<QDrag*>()) {
                seen.dragging = true;
                seen.actions = drag->supportedActions();
                seen.color = qvariant_cast<QColor>(drag->mimeData()->colorData());
                QDrag::cancel();
            }
        });
        inside.start(10);
        const QPoint to = start + QPoint(dx, dy);
        QMouseEvent move(QEvent::MouseMove, to, b->mapToGlobal(to), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(b, &move);  // returns when a drag ends
        inside.stop();
        const QPoint outside(-100, -100);  // a release there is no click
        QMouseEvent release(QEvent::MouseButtonRelease, outside, b->mapToGlobal(outside), Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(b, &release);
        for (QDrag* old : b->findChildren<QDrag*>()) delete old;
        return seen;
    }

private slots:
    void dragStartsOnlyBeyondTheDistance() {
        ScriptedModalRunner runner;  // a click would open the colour dialog
        QtColorButton b;
        b.resize(60, 60);
        b.setColor(QColor(10, 20, 30, 40));
        b.show();
        QVERIFY(QTest::qWaitForWindowExposed(&b, 60000));
        const int distance = QApplication::startDragDistance();
        QVERIFY(distance >= 1);

        const Seen within = moveBy(&b, distance / 2, distance - distance / 2);  // Manhattan length == distance
        QVERIFY(!within.dragging);
        const Seen beyond = moveBy(&b, distance / 2, distance - distance / 2 + 1);
        QVERIFY(beyond.dragging);
        QCOMPARE(beyond.actions, Qt::DropActions(Qt::CopyAction));
        QCOMPARE(beyond.color, QColor(10, 20, 30, 40));
        QVERIFY(!b.isDown());
        QCOMPARE(runner.records.size(), 0);
    }
};

VY_GUI_TEST_MAIN(ColorDragTest)
#include "colordrag_test.moc"
