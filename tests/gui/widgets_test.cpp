// The small widgets and the IP address editor, offscreen.
#include <QApplication>
#include <QDragEnterEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QtTest>

#include "gui/support/gui_test_main.h"
#include "gui/support/scripted_modal_runner.h"

#include "gui/MyIPLineEdit.h"
#include "gui/MyIPPartLineEdit.h"
#include "gui/MyTreeView.h"
#include "gui/QLabelClicked.h"
#include "gui/QtColorButton.h"
#include "gui/QtColorButton_p.h"

namespace {

// Delivers the event synchronously, so the label sees exactly the press, move and release sequence
// given. `button` is the button that changed and `held` the buttons down after the event: a press
// holds `b`, a release holds none.
void sendMouse(QWidget* w, QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons held, QPoint pos) {
    QMouseEvent event(type, pos, w->mapToGlobal(pos), button, held, Qt::NoModifier);
    QApplication::sendEvent(w, &event);
}

// Also keeps what each colour dialog was started with.
struct ColorRunner : ScriptedModalRunner {
    // One entry per dialog, in call order, so a test can index by dialog number.
    QList<QColor> initials;
    QList<QColorDialog::ColorDialogOptions> options;
    // Records the call, then defers to the base runner so the scripted answers still apply.
    QColor colorDialog(const QColor& initial, QWidget* parent, const QString& title,
                       QColorDialog::ColorDialogOptions opts) override {
        initials << initial;
        options << opts;
        return ScriptedModalRunner::colorDialog(initial, parent, title, opts);
    }
};

// Reads the widget's own rendering, not the screen, so it works offscreen.
QColor pixel(QWidget* w, int x, int y) { return w->grab().toImage().pixelColor(x, y); }

// Within a few levels of the expected colour (blending rounds).
bool near(const QColor& a, const QColor& b) {
    // Alpha is not compared; each of red, green and blue may differ by at most 2.
    return qAbs(a.red() - b.red()) <= 2 && qAbs(a.green() - b.green()) <= 2 && qAbs(a.blue() - b.blue()) <= 2;
}

}  // namespace

// Each slot builds its own widgets on the stack, so no state carries from one test to the next.
class WidgetsTest : public QObject {
    Q_OBJECT

private:
    // A shown, active editor whose fields can take the focus.
    struct Editor {
        // Shown and made active in the constructor; focus only settles in an active window.
        MyIPLineEdit widget;
        // Filled by object name, lineEdit_0 to lineEdit_3; ipEditorForm checks that each of these
        // exists.
        MyIPPartLineEdit* field[4];
        Editor() {
            for (int i = 0; i < 4; ++i)
                field[i] = widget.findChild<MyIPPartLineEdit*>(QStringLiteral("lineEdit_%1").arg(i));
            widget.show();
            // Without an active window, setFocus would not change QApplication::focusWidget, and
            // the focus checks would fail.
            QApplication::setActiveWindow(&widget);
        }
        void typeInto(int i, const QString& keys) {
            // Clears the field first, so the keys are typed into an empty octet.
            field[i]->clear();
            field[i]->setFocus();
            // Each key to whichever field holds the focus by then.
            for (const QChar c : keys) QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
        }
    };

    // An editor behind another line edit, so that Tab can bring the focus in.
    struct Form {
        QWidget window;
        // Members initialise in declaration order, so `window` exists before its children, and
        // `editor` exists before `first` looks inside it. The window deletes both children.
        QLineEdit* before = new QLineEdit(&window);
        MyIPLineEdit* editor = new MyIPLineEdit(&window);
        MyIPPartLineEdit* first = editor->findChild<MyIPPartLineEdit*>(QStringLiteral("lineEdit_0"));
        Form() {
            // Placed below the line edit, so a click on the first field's centre lands on that
            // field.
            editor->move(0, 40);
            window.resize(200, 80);
            window.show();
            QApplication::setActiveWindow(&window);
        }
        // Into the first field, as a user or the program brings it there.
        void focusFirst(const QString& way) {
            // "click" and "tab" go through events as a user would; any other value calls setFocus
            // directly.
            if (way == QLatin1String("click")) {
                QTest::mouseClick(first, Qt::LeftButton, Qt::NoModifier, first->rect().center());
            } else if (way == QLatin1String("tab")) {
                before->setFocus();
                QTest::keyClick(before, Qt::Key_Tab);
            } else {
                first->setFocus();
            }
        }
        void type(const QString& keys) {
            for (const QChar c : keys) QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
        }
    };

private slots:
    // Only membership of the names is checked, so the order of the list does not matter. The
    // fields sit 40 px apart and are chained through prevPart and nextPart.
    void ipEditorForm() {
        MyIPLineEdit e;
        QCOMPARE(e.text(), QStringLiteral("0.0.0.0"));
        QCOMPARE(e.objectName(), QStringLiteral("MyIPLineEdit"));
        QCOMPARE(e.size(), QSize(164, 24));
        const char* const order[] = {"lineEdit_0", "label_0", "lineEdit_1", "label_1",
                                     "lineEdit_3", "label_2", "lineEdit_2"};
        const QObjectList children = e.children();
        QStringList names;
        for (QObject* c : children)
            if (!c->objectName().isEmpty()) names << c->objectName();
        for (const char* name : order) QVERIFY2(names.contains(QLatin1String(name)), name);
        // Each field is 40 wide and starts 40 px after the one before it, from x = 2.
        const int xs[] = {2, 42, 82, 122};
        for (int i = 0; i < 4; ++i) {
            auto* f = e.findChild<MyIPPartLineEdit*>(QStringLiteral("lineEdit_%1").arg(i));
            QVERIFY(f);
            QCOMPARE(f->geometry(), QRect(xs[i], 2, 40, 20));
            // Only the first field lacks a previous part, and only the last lacks a next part.
            QCOMPARE(f->prevPart != nullptr, i > 0);
            QCOMPARE(f->nextPart != nullptr, i < 3);
        }
    }

    void ipSetText_data() {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("shown");
        QTest::newRow("address") << "10.20.30.40" << "10.20.30.40";
        QTest::newRow("edges") << "255.0.249.199" << "255.0.249.199";
        QTest::newRow("octet above 255") << "256.1.1.1" << "...";
        QTest::newRow("three octets") << "1.2.3" << "...";
        QTest::newRow("empty") << "" << "...";
        QTest::newRow("trailing text") << "1.2.3.4 " << "...";
    }
    void ipSetText() {
        QFETCH(QString, address);
        QFETCH(QString, shown);
        MyIPLineEdit e;
        e.setText(address);
        QCOMPARE(e.text(), shown);
    }

    void ipSetTextSignalsPerChangedField() {
        MyIPLineEdit e;
        QSignalSpy changed(&e, &MyIPLineEdit::textChanged);
        QSignalSpy edited(&e, &MyIPLineEdit::textEdited);
        e.setText(QStringLiteral("10.0.0.1"));
        QCOMPARE(changed.count(), 2);
        QCOMPARE(changed.last().at(0).toString(), QStringLiteral("10.0.0.1"));
        QCOMPARE(edited.count(), 0);
    }

    // "30" moves on because no third digit can keep it at or below 255 (300 and up). "25" might
    // still take 0 to 5, so it stays. A "." moves on and is not kept, and the "6" of "256" is
    // refused.
    void ipTypingMovesOn_data() {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<int>("focused");
        QTest::newRow("three digits") << "192" << "192" << 1;
        QTest::newRow("two above 25") << "30" << "30" << 1;
        QTest::newRow("25 stays") << "25" << "25" << 0;
        QTest::newRow("one digit stays") << "7" << "7" << 0;
        QTest::newRow("dot") << "12." << "12" << 1;
        QTest::newRow("256 refused") << "256" << "25" << 0;
    }
    void ipTypingMovesOn() {
        QFETCH(QString, keys);
        QFETCH(QString, kept);
        QFETCH(int, focused);
        Editor e;
        QSignalSpy edited(&e.widget, &MyIPLineEdit::textEdited);
        e.typeInto(0, keys);
        QCOMPARE(e.field[0]->text(), kept);
        QCOMPARE(QApplication::focusWidget(), e.field[focused]);
        // After moving on, the next field's "0" is selected, so the next key replaces it.
        if (focused == 1) QCOMPARE(e.field[1]->selectedText(), QStringLiteral("0"));
        QVERIFY(edited.count() >= 1);
        // textEdited carries the whole address; the untouched fields read 0.
        QCOMPARE(edited.last().at(0).toString(), kept + QStringLiteral(".0.0.0"));
    }

    void ipValueAbove255CannotBeTyped() {
        Editor e;
        e.typeInto(0, QStringLiteral("300"));  // "30" moves on, "0" lands in the next field
        QCOMPARE(e.widget.text(), QStringLiteral("30.0.0.0"));
        e.field[0]->setFocus();
        // Puts the cursor after "30", so the key would append and make 300.
        e.field[0]->end(false);
        QTest::keyClick(e.field[0], Qt::Key_0);
        QCOMPARE(e.field[0]->text(), QStringLiteral("30"));
    }

    // Backspace in an empty field goes back one field, except in the first field, which has none.
    void ipBackspaceAndFocusLoss() {
        Editor e;
        e.field[0]->clear();
        e.field[0]->setFocus();
        QTest::keyClick(e.field[0], Qt::Key_Backspace);
        QCOMPARE(QApplication::focusWidget(), e.field[0]);  // no field before the first

        e.field[2]->clear();
        e.field[2]->setFocus();
        QTest::keyClick(e.field[2], Qt::Key_Backspace);
        QCOMPARE(QApplication::focusWidget(), e.field[1]);
        QCOMPARE(e.field[1]->text(), QStringLiteral("0"));  // the key is not passed on
        QCOMPARE(e.field[2]->text(), QStringLiteral("0"));  // left empty: shows "0"
        QCOMPARE(e.widget.text(), QStringLiteral("0.0.0.0"));
    }

    // However the first field gets the focus, what is typed replaces the
    // octets it reaches, and the "." typed after a completed octet moves on
    // only once.
    void ipTypingAfterFocus_data() {
        QTest::addColumn<QString>("way");
        QTest::addColumn<QString>("held");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("shown");
        struct Row {
            const char* name;
            const char* keys;
            const char* onFresh;
            const char* onHeld;
        };
        const Row rows[] = {
            {"three-digit octets", "192.168.1.20", "192.168.1.20", "192.168.1.20"},
            {"one-digit octets", "8.8.8.8", "8.8.8.8", "8.8.8.8"},
            {"full octets", "255.255.255.0", "255.255.255.0", "255.255.255.0"},
            {"two above 25", "172.30.26.9", "172.30.26.9", "172.30.26.9"},
            {"25 and a dot", "25.0.0.1", "25.0.0.1", "25.0.0.1"},
            {"two octets", "8.8", "8.8.0.0", "8.8.30.40"},
            {"300", "300", "30.0.0.0", "30.0.30.40"},
        };
        for (const char* way : {"click", "tab", "code"}) {
            for (const Row& r : rows) {
                // An empty `held` means setText is never called, so the editor starts at 0.0.0.0.
                QTest::addRow("%s, fresh, %s", way, r.name) << way << "" << r.keys << r.onFresh;
                QTest::addRow("%s, held, %s", way, r.name) << way << "10.20.30.40" << r.keys << r.onHeld;
            }
        }
    }
    void ipTypingAfterFocus() {
        QFETCH(QString, way);
        QFETCH(QString, held);
        QFETCH(QString, keys);
        Form f;
        // The value is set before focusing, so the test covers focus arriving on a field that
        // already holds a value.
        if (!held.isEmpty()) f.editor->setText(held);
        f.focusFirst(way);
        // Checked before typing, so a failure here points at focus handling rather than at typing.
        QCOMPARE(QApplication::focusWidget(), f.first);
        f.type(keys);
        QTEST(f.editor->text(), "shown");
    }

    void ipRightAndBackspaceAtTheEdges() {
        Editor e;
        e.widget.setText(QStringLiteral("10.20.30.40"));
        e.field[0]->setFocus();
        e.field[0]->end(false);
        // Right moves on only when the cursor is at the end of the field, and nothing is selected
        // in the next field.
        QTest::keyClick(e.field[0], Qt::Key_Right);  // at the end: on to the next field's start
        QCOMPARE(QApplication::focusWidget(), e.field[1]);
        QCOMPARE(e.field[1]->cursorPosition(), 0);
        QVERIFY(!e.field[1]->hasSelectedText());
        QTest::keyClick(e.field[1], Qt::Key_Right);  // inside: the cursor moves
        QCOMPARE(QApplication::focusWidget(), e.field[1]);
        QCOMPARE(e.field[1]->cursorPosition(), 1);
        QTest::keyClick(e.field[1], Qt::Key_Left);
        // At position 0, Backspace moves to the end of the previous field ("10", cursor 2) and
        // deletes nothing. The next Backspace then deletes the "0".
        QTest::keyClick(e.field[1], Qt::Key_Backspace);  // at the start: back to the previous field's end
        QCOMPARE(QApplication::focusWidget(), e.field[0]);
        QCOMPARE(e.field[0]->cursorPosition(), 2);
        QTest::keyClick(e.field[0], Qt::Key_Backspace);
        QCOMPARE(e.widget.text(), QStringLiteral("1.20.30.40"));

        e.field[3]->setFocus();
        e.field[3]->end(false);
        QTest::keyClick(e.field[3], Qt::Key_Right);  // no field after the last
        QCOMPARE(QApplication::focusWidget(), e.field[3]);
        e.field[0]->setFocus();
        e.field[0]->end(false);
        // With Shift held, Right extends a selection instead of moving to the next field.
        QTest::keyClick(e.field[0], Qt::Key_Right, Qt::ShiftModifier);  // selecting stays
        QCOMPARE(QApplication::focusWidget(), e.field[0]);
    }

    // Left and right buttons each count as a click; moving by even one pixel between press and
    // release cancels it.
    void labelClicks_data() {
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("move");
        QTest::addColumn<int>("clicks");
        QTest::newRow("left") << int(Qt::LeftButton) << 0 << 1;
        QTest::newRow("right") << int(Qt::RightButton) << 0 << 1;
        QTest::newRow("moved one pixel") << int(Qt::LeftButton) << 1 << 0;
    }
    void labelClicks() {
        QFETCH(int, button);
        QFETCH(int, move);
        QFETCH(int, clicks);
        QLabelClicked label;
        // The text holds a link, and openExternalLinks is false, so the press and release reach
        // the label's own handling.
        label.setText(QStringLiteral("<a href=\"d\">Create Account</a>"));
        label.resize(100, 20);
        QVERIFY(!label.openExternalLinks());
        QSignalSpy clicked(&label, &QLabelClicked::clicked);
        const auto b = Qt::MouseButton(button);
        sendMouse(&label, QEvent::MouseButtonPress, b, b, QPoint(5, 5));
        if (move) sendMouse(&label, QEvent::MouseMove, Qt::NoButton, b, QPoint(5 + move, 5));
        sendMouse(&label, QEvent::MouseButtonRelease, b, Qt::NoButton, QPoint(5 + move, 5));
        QCOMPARE(clicked.count(), clicks);
        sendMouse(&label, QEvent::MouseButtonRelease, b, Qt::NoButton, QPoint(5, 5));
        QCOMPARE(clicked.count(), clicks);  // a release alone is no click
    }

    // Return with no current index still emits doubleClicked, with an invalid index. With a
    // current item, Return and Enter each emit, giving 1 + 2 = 3. Space emits nothing.
    void treeViewReturnAndEnter() {
        QStandardItemModel model;
        model.appendRow(new QStandardItem(QStringLiteral("camera")));
        MyTreeView view;
        view.setModel(&model);
        QSignalSpy doubleClicked(&view, &QAbstractItemView::doubleClicked);

        QTest::keyClick(&view, Qt::Key_Return);
        QCOMPARE(doubleClicked.count(), 1);
        QVERIFY(!doubleClicked.last().at(0).toModelIndex().isValid());

        view.setCurrentIndex(model.index(0, 0));
        for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) QTest::keyClick(&view, key);
        QCOMPARE(doubleClicked.count(), 3);
        QCOMPARE(doubleClicked.last().at(0).toModelIndex(), model.index(0, 0));

        QTest::keyClick(&view, Qt::Key_Space);
        QCOMPARE(doubleClicked.count(), 3);
    }

    void colorButtonShowsCheckerboardThroughAlpha() {
        QtColorButton b;
        b.resize(40, 40);
        b.setColor(QColor(255, 0, 0, 128));
        // Area (5,5)-(34,34), brush origin (10,10): white at (12,12), black at (22,12).
        QVERIFY(near(pixel(&b, 12, 12), QColor(255, 127, 127)));
        QVERIFY(near(pixel(&b, 22, 12), QColor(128, 0, 0)));
        b.setBackgroundCheckered(false);
        // Without the checkerboard, both points show the same background.
        QCOMPARE(pixel(&b, 12, 12), pixel(&b, 22, 12));

        b.setColor(QColor(Qt::red));
        QCOMPARE(pixel(&b, 20, 20), QColor(Qt::red));
        b.setEnabled(false);  // no colour at all: the plain button
        QToolButton plain;
        plain.resize(40, 40);
        plain.setEnabled(false);
        // Disabled, the button renders pixel for pixel like a disabled plain QToolButton of the
        // same size.
        QCOMPARE(b.grab().toImage(), plain.grab().toImage());
    }

    void colorButtonDragPixmap() {
        // The colour is given with alpha 100.
        const QImage image = QtColorButtonPrivate::dragPixmap(QColor(0, 255, 0, 100)).toImage();
        QCOMPARE(image.size(), QSize(24, 24));
        for (int y = 0; y < 24; ++y) {
            for (int x = 0; x < 24; ++x) {
                const QColor c = image.pixelColor(x, y);
                // The outermost ring of pixels is the black frame.
                const bool frame = x == 0 || y == 0 || x == 23 || y == 23;
                const bool square = x >= 6 && x < 17 && y >= 6 && y < 17;
                if (frame)
                    QVERIFY2(c == QColor(Qt::black), qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
                else
                    QVERIFY2((c == QColor(0, 255, 0)) == square, qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
            }
        }
    }

    void colorButtonDialog() {
        ColorRunner runner;
        QtColorButton b;
        b.resize(40, 40);
        b.setColor(QColor(1, 2, 3, 200));
        QSignalSpy changed(&b, &QtColorButton::colorChanged);
        const QColor chosen(10, 20, 30, 40);
        // The answers are used in click order: the invalid colour (cancelled) and the unchanged
        // colour emit nothing, and only the third click changes the colour.
        runner.answerColor(QColor());  // cancelled
        runner.answerColor(QColor(1, 2, 3, 200));  // the colour it has
        runner.answerColor(chosen);
        for (int i = 0; i < 3; ++i) QTest::mouseClick(&b, Qt::LeftButton);
        QCOMPARE(runner.options.size(), 3);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0).value<QColor>(), chosen);
        QCOMPARE(b.color(), chosen);
        QCOMPARE(runner.initials.at(0), QColor(1, 2, 3, 200));
        // ShowAlphaChannel is requested while alpha is allowed.
        QVERIFY(runner.options.at(0).testFlag(QColorDialog::ShowAlphaChannel));

        b.setAlphaAllowed(false);
        runner.answerColor(QColor(Qt::yellow));
        QTest::mouseClick(&b, Qt::LeftButton);
        QVERIFY(!runner.options.last().testFlag(QColorDialog::ShowAlphaChannel));
        // The dialog opens with the button's current colour, which is the one chosen earlier.
        QCOMPARE(runner.initials.last(), chosen);
        QCOMPARE(changed.count(), 2);
        QCOMPARE(b.color(), QColor(Qt::yellow));
        // Every scripted answer was used, by the four dialogs recorded.
        QCOMPARE(runner.unanswered, 0);
        QCOMPARE(runner.records.size(), 4);
        QCOMPARE(runner.records.at(0).kind, ModalRecord::ColorDialog);
    }

    void colorButtonDrops() {
        QtColorButton b;
        b.resize(40, 40);
        b.setColor(QColor(Qt::red));
        QSignalSpy changed(&b, &QtColorButton::colorChanged);
        b.setColor(QColor(Qt::blue));
        b.setColor(QColor(Qt::red));
        QCOMPARE(changed.count(), 0);  // never from code

        QMimeData text;
        text.setText(QStringLiteral("red"));
        QDragEnterEvent refused(QPoint(20, 20), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
        // Qt creates events already accepted, so ignore() first; isAccepted then shows the
        // widget's own decision.
        refused.ignore();
        QApplication::sendEvent(&b, &refused);
        // Plain text carries no colour data, so the drag is refused.
        QVERIFY(!refused.isAccepted());

        QMimeData green;
        green.setColorData(QColor(Qt::green));
        QDragEnterEvent enter(QPoint(20, 20), Qt::CopyAction, &green, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&b, &enter);
        QVERIFY(enter.isAccepted());
        QCOMPARE(pixel(&b, 20, 20), QColor(Qt::green));  // shows what is offered
        QDragLeaveEvent leave;
        QApplication::sendEvent(&b, &leave);
        // Leaving the button restores the colour it holds.
        QCOMPARE(pixel(&b, 20, 20), QColor(Qt::red));

        QMimeData same;
        same.setColorData(QColor(Qt::red));
        for (QMimeData* data : {&same, &green}) {
            QDragEnterEvent again(QPoint(20, 20), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
            // Each drop follows its own enter, as in a real drag.
            QApplication::sendEvent(&b, &again);
            QDropEvent drop(QPointF(20, 20), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(&b, &drop);
            QVERIFY(drop.isAccepted());
        }
        // Dropping the red it already holds is accepted but emits nothing; only the green drop
        // emits.
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0).value<QColor>(), QColor(Qt::green));
        QCOMPARE(b.color(), QColor(Qt::green));
        QCOMPARE(pixel(&b, 20, 20), QColor(Qt::green));
    }
};

VY_GUI_TEST_MAIN(WidgetsTest)
#include "widgets_test.moc"
