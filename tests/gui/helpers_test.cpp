// The message box, the address and file-name tests, and the seams: modal
// runner, opener, audio factory.
#include <QAction>
#include <QBuffer>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QSignalSpy>
#include <QTranslator>
#include <QtTest/QtTest>

#include "gui/VYAnswerWait.h"
#include "gui/VYAudioFactory.h"
#include "gui/VYGuiHelpers.h"
#include "gui/VYModalRunner.h"
#include "gui/VYOpener.h"
#include "gui/support/fake_audio.h"
#include "gui/support/gui_test_main.h"
#include "gui/support/recording_opener.h"
#include "gui/support/scripted_modal_runner.h"

class HelpersTest : public QObject {
    Q_OBJECT
private slots:
    // Waits for cameras' answers: a busy pointer and the newest wait's text on
    // the status line while any runs; an answer ends its wait quietly, and the
    // waits whose time runs out end in one message per silent camera.
    void answerWaitsEndQuietlyOrInOneMessage()
    {
        int64_t now = 1000;
        setMonotonicClock([&now] { return now; });
        // While this object lives, it stands in for the modal runner and records every box instead
        // of showing it.
        ScriptedModalRunner runner;
        QLabel status;
        VYAnswerWait::setStatusLabel(&status);
        {
            VYAnswerWait wait;
            QSignalSpy timedOut(&wait, &VYAnswerWait::timedOut);
            wait.await(200, "A", true, "alarm of A");
            QVERIFY(QApplication::overrideCursor());
            QCOMPARE(QApplication::overrideCursor()->shape(), Qt::BusyCursor);
            QCOMPARE(status.text(), QString("alarm of A"));
            QVERIFY(VYAnswerWait::anyWaiting());
            // A second wait for the same camera adds to A's waits, and the status line takes the
            // newest text.
            wait.await(201, "A", true, "FTP of A");
            wait.await(703, "B", true, "scan of B", 5000);
            QCOMPARE(status.text(), QString("scan of B"));

            // An answer of another side ends nothing; the right one ends its
            // wait, and the status line shows what is still awaited.
            QVERIFY(!wait.answered(703, "B", false));
            QVERIFY(wait.answered(703, "B", true));
            // Once B's wait ends, the status line falls back to the newest wait still running, and
            // the busy pointer stays.
            QCOMPARE(status.text(), QString("FTP of A"));
            QCOMPARE(QApplication::overrideCursor()->shape(), Qt::BusyCursor);

            // The deadline itself is in time; past it, camera A's two waits
            // end in one message. A newer text on the status line stays.
            now += 30000;
            wait.checkExpired();
            QCOMPARE(runner.records.size(), 0);
            status.setText("newer");
            now += 1;
            wait.checkExpired();
            // The two expired waits each emit timedOut, but because both belong to camera A only
            // one message box is recorded.
            QCOMPARE(timedOut.count(), 2);
            QCOMPARE(runner.records.size(), 1);
            QCOMPARE(runner.records[0].icon, QMessageBox::Warning);
            QCOMPARE(runner.records[0].informativeText, QString("The camera A did not answer."));
            // With no wait left, the override cursor is gone.
            QVERIFY(!QApplication::overrideCursor());
            QCOMPARE(status.text(), QString("newer"));
            QVERIFY(!VYAnswerWait::anyWaiting());

            // Its own timer tells; an answer that comes too late opens
            // nothing and is told as unanswered, once.
            wait.await(124, "C", false, "list of C");
            now += 30001;
            QVERIFY(!wait.answered(124, "C", false));
            QTRY_COMPARE(runner.records.size(), 2);
            QCOMPARE(runner.records[1].informativeText, QString("The camera C did not answer."));
            QCOMPARE(timedOut.last(), QVariantList({124, QString("C"), false}));
            // The extra wait proves the late answer and the timer together raise a single message,
            // not two.
            QTest::qWait(400);
            QCOMPARE(runner.records.size(), 2);

            // What waited goes away: the pointer and the text go, no message.
            wait.await(200, "D", true, "alarm of D");
        }
        // The destructor clears the cursor and the status text, and the record count is unchanged,
        // so no message was raised.
        QVERIFY(!QApplication::overrideCursor());
        QCOMPARE(status.text(), QString());
        QCOMPARE(runner.records.size(), 2);
        // "status" is a local label that is about to be destroyed, so the static pointer is
        // cleared before it goes.
        VYAnswerWait::setStatusLabel(nullptr);
        setMonotonicClock(VYMonotonicClock());
    }

    // Type 2 shows Yes and No, and type 1 shows Ok. Escape returns 1 on a Yes/No box, the same as
    // No. On an Ok-only box, Escape returns 0, the same as Ok.
    void popMessageBoxAnswers_data()
    {
        QTest::addColumn<unsigned>("type");
        QTest::addColumn<QString>("action");  // button text or "Escape"
        QTest::addColumn<int>("result");
        QTest::addColumn<QStringList>("buttons");
        const QStringList yesNo{"Yes", "No"};
        QTest::newRow("yes") << 2u << "Yes" << 0 << yesNo;
        QTest::newRow("no") << 2u << "No" << 1 << yesNo;
        QTest::newRow("escape on yes/no") << 2u << "Escape" << 1 << yesNo;
        QTest::newRow("ok") << 1u << "Ok" << 0 << QStringList{"Ok"};
        QTest::newRow("escape on ok") << 1u << "Escape" << 0 << QStringList{"Ok"};
    }
    void popMessageBoxAnswers()
    {
        QFETCH(unsigned, type);
        QFETCH(QString, action);
        QFETCH(int, result);
        QFETCH(QStringList, buttons);
        ScriptedModalRunner runner;
        // The runner's answer is scripted before the call, because popMessageBox returns only
        // after the box is answered.
        if (action == QLatin1String("Escape"))
            runner.pressEscape();
        else
            runner.clickButton(action);
        // No title is passed, yet the recorded title is "OrbitLensApp".
        QCOMPARE(popMessageBox(QMessageBox::Warning, QString(), QStringLiteral("Confirm exit?"), type), result);
        QCOMPARE(runner.records.size(), 1);
        const ModalRecord& r = runner.records.first();
        QCOMPARE(r.kind, ModalRecord::MessageBox);
        QCOMPARE(r.icon, QMessageBox::Warning);
        QCOMPARE(r.informativeText, QStringLiteral("Confirm exit?"));
        QCOMPARE(r.title, QStringLiteral("OrbitLensApp"));
        // Both lists are sorted, so only the set of buttons is compared, not their order.
        QStringList shown = r.buttons;
        shown.sort();
        buttons.sort();
        QCOMPARE(shown, buttons);
        // Zero unanswered means the scripted answer was consumed by this box.
        QCOMPARE(runner.unanswered, 0);
    }

    void popMessageBoxShowsPlainText()
    {
        ScriptedModalRunner runner;
        runner.clickButton(QStringLiteral("Ok"));
        // Markup in both texts must come through as literal characters, so both text formats are
        // expected to be plain.
        popMessageBox(QMessageBox::Information, QStringLiteral("<b>x</b>"), QStringLiteral("<i>ABC123</i>"), 1);
        const ModalRecord& r = runner.records.first();
        QCOMPARE(r.text, QStringLiteral("<b>x</b>"));
        QCOMPARE(r.textFormat, Qt::PlainText);
        QCOMPARE(r.informativeFormat, Qt::PlainText);
    }

    // A sentence of the messages, in English and in German, takes at most
    // two lines in the box as it is shown; a message of two sentences has
    // each on lines of its own.
    void popMessageBoxFitsASentenceInTwoLines_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("context");
        QTest::addColumn<QString>("source");
        // Each entry pairs a translation context with its English source string.
        const char* const messages[][2] = {
            {"SDDownloadDialog", "You have a file is being downloaded , if you close the window , the file will stop "
                                 "downloading , confirm that you want to quit ?"},
            {"Widget", "%1 parameter configuration and camera password will be reset, Are you sure to restore the "
                       "factory settings?"},
            {"Widget", "Watch the password is incorrect,Please check the camera sticker \"Access Code\"!"},
            {"Widget", "User name or password error, please input correct user name and password!"},
            {"Widget", "Get username %1 password success, password has sended to Email %2."},
            {"Widget", "Confirm exit?"},
        };
        for (const char* lang : {"en_US", "de_DE"}) {
            for (const auto& m : messages)
                QTest::addRow("%s %.40s", lang, m[1]) << lang << m[0] << m[1];
        }
    }
    void popMessageBoxFitsASentenceInTwoLines()
    {
        QFETCH(QString, lang);
        QFETCH(QString, context);
        QFETCH(QString, source);
        QTranslator translator;
        QVERIFY(translator.load(QStringLiteral(":/translate/CAMT_%1.qm").arg(lang)));
        qApp->installTranslator(&translator);
        QString sentence = QCoreApplication::translate(qPrintable(context), source.toUtf8().constData());
        qApp->removeTranslator(&translator);
        // For German, the text must differ from the source, so a missing translation is not
        // measured as if it were German.
        QVERIFY(lang == QLatin1String("en_US") || sentence != source);
        // The %2 check comes first, because a message with %2 also holds %1, and the two-argument
        // arg fills both placeholders.
        if (sentence.contains(QLatin1String("%2")))
            sentence = sentence.arg(QStringLiteral("CAMT000001ABCDE"), QStringLiteral("someone@example.com"));
        else if (sentence.contains(QLatin1String("%1")))
            sentence = sentence.arg(QStringLiteral("CAMT000001ABCDE"));
        // Below it a second sentence, as the video failures have.
        const QString second = QStringLiteral("The camera CAMT000001ABCDE did not answer.");

        ScriptedModalRunner runner;
        QList<int> lines;
        // The box is shown so that the label gets its real laid-out width before measuring.
        runner.answer([&](QDialog* box) {
            box->show();
            auto* info = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_informativelabel"));
            const int width = info->contentsRect().width();
            // Each paragraph as a label of the box's font wraps it at that width.
            const int spacing = QFontMetrics(info->font()).lineSpacing();
            for (const QString& paragraph : info->text().split(QLatin1Char('\n'))) {
                QLabel probe(paragraph);
                probe.setFont(info->font());
                probe.setWordWrap(true);
                // The line count is the wrapped height divided by one line's spacing, rounded; for
                // example, a height of three spacings counts as 3 lines.
                lines << qRound(double(probe.heightForWidth(width)) / spacing);
            }
            box->hide();
            return 0;
        });
        popMessageBox(QMessageBox::Warning, QString(), sentence + QLatin1Char('\n') + second, 1);
        QCOMPARE(runner.records.size(), 1);
        QCOMPARE(runner.records.first().title, QStringLiteral("OrbitLensApp"));
        QCOMPARE(lines.size(), 2);
        // The first paragraph may take one or two lines, and the second must fit on one.
        QVERIFY2(lines.at(0) >= 1 && lines.at(0) <= 2,
                 qPrintable(QStringLiteral("%1 lines: %2").arg(lines.at(0)).arg(sentence)));
        QCOMPARE(lines.at(1), 1);
    }

    // The column is true when the text is rejected. Only four dot-separated octets of ASCII
    // decimal digits, each 0 to 255, pass. A leading space, a sign, an embedded NUL or a non-Latin
    // digit each fail.
    void checkIPAddress_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("notAnAddress");
        QTest::newRow("dotted quad") << "192.168.1.1" << false;
        QTest::newRow("zeros") << "0.0.0.0" << false;
        QTest::newRow("broadcast") << "255.255.255.255" << false;
        QTest::newRow("two dots") << "192.168.1" << true;
        QTest::newRow("four dots") << "1.2.3.4.5" << true;
        QTest::newRow("dots only") << "..." << true;
        QTest::newRow("octet above 255") << "1.2.3.256" << true;
        QTest::newRow("empty octet") << "1..2.3" << true;
        QTest::newRow("letters") << "a.b.c.d" << true;
        QTest::newRow("empty") << "" << true;
        QTest::newRow("space") << " 1.2.3.4" << true;
        QTest::newRow("sign") << "1.2.3.+4" << true;
        QTest::newRow("embedded NUL") << QString::fromLatin1("1.2.3.4\0x", 9) << true;
        QTest::newRow("non-Latin digits") << QString::fromUtf8("١.2.3.4") << true;
    }
    void checkIPAddress()
    {
        QFETCH(QString, text);
        QFETCH(bool, notAnAddress);
        // The leading "::" calls the free function, not this slot of the same name.
        QCOMPARE(::checkIPAddress(text), notAnAddress);
    }

    // Per these rows, characters outside letters, digits, "_", "-" and "." become "_". Each ".."
    // becomes one "_", so "a....b" gives "a__b". Both an empty text and "." give "_".
    void fileNamePart_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("plain id") << "ABC123" << "ABC123";
        QTest::newRow("allowed punctuation") << "a_b-c.d" << "a_b-c.d";
        QTest::newRow("parent") << "../x" << "__x";
        QTest::newRow("slash") << "a/b" << "a_b";
        QTest::newRow("empty") << "" << "_";
        QTest::newRow("markup") << "<b>" << "_b_";
        QTest::newRow("dot") << "." << "_";
        QTest::newRow("dot run") << "a....b" << "a__b";
        QTest::newRow("non-ASCII") << QString::fromUtf8("kamera\xc3\xa9") << "kamera_";
    }
    void fileNamePart()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        const QString part = ::fileNamePart(text);
        QCOMPARE(part, expected);
        // Whatever the text, the file lies directly inside its folder.
        const QString folder = QStringLiteral("/data/ItemIcons");
        // cleanPath would resolve a surviving ".." or "/". Comparing the parent folder proves the
        // part neither climbs out of the folder nor names a subfolder; for example, "../x" becomes
        // "__x" inside /data/ItemIcons.
        const QString path = QDir::cleanPath(folder + QLatin1Char('/') + part);
        QCOMPARE(QFileInfo(path).absolutePath(), folder);
    }

    void runnerRecordsDialogsMenusFilesColours()
    {
        ScriptedModalRunner runner;
        QDialog dialog;
        dialog.setWindowTitle(QStringLiteral("Alias"));
        // accept() answers only the next dialog. The second runDialog finds no answer, counts as
        // unanswered and returns Rejected.
        runner.accept();
        QCOMPARE(runDialog(&dialog), int(QDialog::Accepted));
        QCOMPARE(runDialog(&dialog), int(QDialog::Rejected));  // unanswered
        QCOMPARE(runner.unanswered, 1);
        QVERIFY(!dialog.isVisible());

        QMenu menu;
        menu.setTitle(QStringLiteral("Presets"));
        QAction* one = menu.addAction(QStringLiteral("1"));
        menu.addSeparator();
        QAction* two = menu.addAction(QStringLiteral("2"));
        QSignalSpy triggered(two, &QAction::triggered);
        // The action is chosen by its text, and runMenu returns it and also fires its triggered
        // signal.
        runner.chooseAction(QStringLiteral("2"));
        QCOMPARE(runMenu(&menu, QPoint(1, 1)), two);
        QCOMPARE(triggered.count(), 1);
        Q_UNUSED(one);

        runner.answerFile(QStringLiteral("/tmp/rec"));
        QCOMPARE(runFileDialog(VYFileDialogKind::ExistingDirectory, nullptr, QStringLiteral("Record folder"),
                               QStringLiteral("/home")),
                 QStringLiteral("/tmp/rec"));
        runner.answerColor(QColor(Qt::red));
        QCOMPARE(runColorDialog(Qt::white, nullptr, QStringLiteral("Pen")), QColor(Qt::red));
        // This second colour dialog has no scripted answer and gives an invalid colour.
        QVERIFY(!runColorDialog(Qt::white).isValid());

        // There are six records: two dialogs, the menu, the file dialog and two colour dialogs.
        QCOMPARE(runner.records.size(), 6);
        QCOMPARE(runner.records[0].className, QStringLiteral("QDialog"));
        QCOMPARE(runner.records[0].title, QStringLiteral("Alias"));
        QCOMPARE(runner.records[2].kind, ModalRecord::Menu);
        // The separator leaves no entry, so only the two action texts are listed.
        QCOMPARE(runner.records[2].buttons, QStringList({"1", "2"}));
        QCOMPARE(runner.records[3].kind, ModalRecord::FileDialog);
        QCOMPARE(runner.records[3].fileKind, VYFileDialogKind::ExistingDirectory);
        QCOMPARE(runner.records[3].dir, QStringLiteral("/home"));
        QCOMPARE(runner.records[4].title, QStringLiteral("Pen"));
    }

    // Constructing a scripted runner installs it, and destroying it restores the runner that was
    // in place before.
    void runnerIsRestored()
    {
        VYModalRunner* real = &modalRunner();
        {
            ScriptedModalRunner runner;
            QCOMPARE(&modalRunner(), static_cast<VYModalRunner*>(&runner));
        }
        QCOMPARE(&modalRunner(), real);
    }

    void openerIsReplaceable()
    {
        // The constructor argument decides openExternal's result; here it is false. The path is
        // still recorded.
        RecordingOpener opener(false);
        QVERIFY(!openExternal(QStringLiteral("/help/English.pdf")));
        QCOMPARE(opener.opened, QStringList{QStringLiteral("/help/English.pdf")});
    }

    void fakeInputWritesItsSignal()
    {
        FakeAudioFactory factory;
        // Both signals work out to 16 bytes per millisecond: 1600 bytes for 100 and 1280 bytes for
        // 80.
        factory.inputSignal = pcmSine(440, 100);  // 1600 bytes
        factory.inputChunk = 640;
        factory.intervalMs = 5;
        QAudioFormat format;
        format.setSampleRate(8000);
        std::unique_ptr<VYAudioInput> input(audioFactory().createInput(format, nullptr));
        QCOMPARE(factory.inputsCreated.load(), 1);
        QCOMPARE(input->format().sampleRate(), 8000);
        QSignalSpy states(input.get(), &VYAudioStream::stateChanged);
        QBuffer sink;
        sink.open(QIODevice::WriteOnly);
        input->start(&sink);
        QCOMPARE(input->state(), QAudio::ActiveState);
        // With 640-byte chunks, the 1600 bytes take three writes (640, 640, 320) before the input
        // turns idle.
        QTRY_COMPARE_WITH_TIMEOUT(input->state(), QAudio::IdleState, 30000);
        QCOMPARE(sink.data(), factory.inputSignal);
        // bytesWritten counts the whole signal, matching what the sink received.
        QCOMPARE(factory.lastInput->bytesWritten(), qint64(1600));
        input->stop();
        QCOMPARE(input->state(), QAudio::StoppedState);
        QCOMPARE(states.count(), 3);  // active, idle, stopped
    }

    void fakeOutputPullsAndKeeps()
    {
        FakeAudioFactory factory;
        // With 300-byte pulls, the 1280-byte source empties after four full pulls and one of 80
        // bytes.
        factory.outputChunk = 300;
        factory.intervalMs = 5;
        std::unique_ptr<VYAudioOutput> output(audioFactory().createOutput(QAudioFormat(), nullptr));
        QBuffer source;
        source.setData(pcmSine(1000, 80));  // 1280 bytes
        source.open(QIODevice::ReadOnly);
        output->start(&source);
        QTRY_COMPARE_WITH_TIMEOUT(output->state(), QAudio::IdleState, 30000);
        // played() keeps every pulled byte, so it must equal the whole source.
        QCOMPARE(factory.lastOutput->played(), source.data());
        output->suspend();
        QCOMPARE(output->state(), QAudio::SuspendedState);
        output->stop();
        QCOMPARE(output->state(), QAudio::StoppedState);
    }

    // This is the same install-and-restore rule as the modal runner, applied to the audio factory.
    void realAudioFactoryIsBack()
    {
        VYAudioFactory* real = &audioFactory();
        {
            FakeAudioFactory fake;
            QCOMPARE(&audioFactory(), static_cast<VYAudioFactory*>(&fake));
        }
        QCOMPARE(&audioFactory(), real);
    }
};

VY_GUI_TEST_MAIN(HelpersTest)
#include "helpers_test.moc"
