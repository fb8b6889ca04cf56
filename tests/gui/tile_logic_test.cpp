// The tile's queue, decoding and display rules without a screen or a thread.

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include <random>

#include "gui/VYTileDecoder.h"
#include "gui/VYTileFrameQueue.h"
#include "gui/VYTileView.h"
#include "fragment_script.h"
#include "gui/support/gui_test_main.h"
#include "tile_fixture.h"

using Push = VYTileFrameQueue::Push;
using namespace tiletest;

// Registers Push with QMetaType so it can serve as a QTest data column in queue_data.
Q_DECLARE_METATYPE(Push)

namespace {

const char kCall[] = "call-1";
// Sixteen filler bytes: the queue and table tests need a payload, not a decodable picture.
const std::vector<char> kBytes(16, 'x');

std::vector<char> garbage(size_t n)
{
    // A fixed seed gives the same bytes on each run, so failures repeat.
    std::mt19937 gen(11);
    std::vector<char> bytes(n);
    for (char& b : bytes)
        b = static_cast<char>(gen());
    return bytes;
}

// Decodes one record, freeing its payload as the tile does.
bool feed(VYTileDecoder& dec, _CamtData f, VYTileDecoder::Picture& out)
{
    // The payload is freed whether or not a picture came out, so no path leaves an allocation
    // behind.
    const bool made = dec.process(f, 0, out);
    std::free(f.pData);
    return made;
}

bool feedAll(VYTileDecoder& dec, std::vector<_CamtData> frames, VYTileDecoder::Picture& out)
{
    // Only the last record's result counts: for a fragmented picture that is the last fragment,
    // the one that completes it.
    bool made = false;
    for (_CamtData& f : frames)
        made = feed(dec, f, out);
    return made;
}

} // namespace

class TestTileLogic : public QObject {
    Q_OBJECT

private slots:
    void queue_data();
    void queue();
    void queueRefusesOtherCalls();
    void reassembly_data();
    void reassembly();
    void fragmentSequences_data();
    void fragmentSequences();
    void reassemblyLimits();
    void heldPicturesStayWhole();
    void decoderRecreatedAfterFailure();
    void codecAndResolutionTables();
    void geometry_data();
    void geometry();
    void waitAnimation();
    void alarmBlink();
    void timeBox();
    void fileNames();
    // Removes the scratch directory used by the clip fixtures once all tests have run.
    void cleanupTestCase() { camt_test::fs::remove_all(camt_test::scratchDir()); }
};

// queued: frames queued (predicted after one key frame, or none); then
// one frame of `type` is pushed.
void TestTileLogic::queue_data()
{
    QTest::addColumn<int>("queued");
    QTest::addColumn<int>("type");
    QTest::addColumn<Push>("expected");
    QTest::addColumn<bool>("dropAfter");
    // A fresh queue starts in drop mode: a predicted frame before any key frame is refused with
    // WaitingForKey, and drop mode stays on.
    QTest::newRow("fresh tile, predicted") << 0 << int(kPredicted) << Push::WaitingForKey << true;
    QTest::newRow("fresh tile, key") << 0 << int(kKey) << Push::Queued << false;
    QTest::newRow("30 queued, predicted") << 30 << int(kPredicted) << Push::Queued << false;
    // With 31 waiting the queue is full: both kinds are refused with Full, and the queue enters
    // drop mode.
    QTest::newRow("31 queued, key") << 31 << int(kKey) << Push::Full << true;
    QTest::newRow("31 queued, predicted") << 31 << int(kPredicted) << Push::Full << true;
}

void TestTileLogic::queue()
{
    QFETCH(int, queued);
    QFETCH(int, type);
    QFETCH(Push, expected);
    QFETCH(bool, dropAfter);
    VYTileFrameQueue q;
    q.bind(kCall);
    for (int i = 0; i < queued; ++i) {
        // The first queued frame is a key frame, which ends the fresh queue's drop mode so the
        // predicted ones after it get in.
        _CamtData f = frame(kCall, kBytes, i == 0 ? kKey : kPredicted);
        QCOMPARE(q.push(f), Push::Queued);
        // push takes the payload by nulling the record's pointer, so the loop frees nothing
        // itself.
        QCOMPARE(f.pData, nullptr);
    }
    _CamtData f = frame(kCall, kBytes, static_cast<short>(type));
    QCOMPARE(q.push(f), expected);
    QCOMPARE(f.pData, nullptr); // taken or freed either way
    QCOMPARE(q.waitingForKeyFrame(), dropAfter);
    // Only an accepted frame grows the queue.
    QCOMPARE(q.size(), queued + (expected == Push::Queued ? 1 : 0));

    if (queued == 31) {
        // Drop mode outlasts the full queue: predicted frames stay refused
        // until a key frame comes once fewer than 31 wait.
        VYTileFrameQueue::Entry e;
        // pop hands over one entry whose payload the test then owns and frees; with 31 queued it
        // returns 31.
        QCOMPARE(q.pop(e), 31);
        std::free(e.frame.pData);
        _CamtData p = frame(kCall, kBytes, kPredicted);
        // Now 30 wait, yet drop mode still refuses the predicted frame.
        QCOMPARE(q.push(p), Push::WaitingForKey);
        _CamtData k = frame(kCall, kBytes, kKey);
        // A key frame ends drop mode and is queued, bringing the count back to 31.
        QCOMPARE(q.push(k), Push::Queued);
        _CamtData after = frame(kCall, kBytes, kPredicted);
        // At 31 again, the next frame is refused as Full.
        QCOMPARE(q.push(after), Push::Full);
    }
}

void TestTileLogic::queueRefusesOtherCalls()
{
    VYTileFrameQueue q;
    _CamtData unbound = frame(kCall, kBytes);
    // An unbound queue matches no call id, and the refused payload is still freed.
    QCOMPARE(q.push(unbound), Push::OtherCall);
    QCOMPARE(unbound.pData, nullptr);

    q.bind(kCall);
    // A different id, a prefix, an empty id and a trailing space: a match needs the whole string,
    // not a prefix.
    for (const char* other : {"call-2", "call-", "", "call-1 "}) {
        _CamtData f = frame(other, kBytes);
        QCOMPARE(q.push(f), Push::OtherCall);
    }
    // A 103-character id without its terminator in reach is never this call.
    _CamtData longId = frame(kCall, kBytes);
    // Filling every byte of callid, terminator slot included, leaves an unterminated id.
    std::memset(longId.callid, 'c', sizeof longId.callid);
    QCOMPARE(q.push(longId), Push::OtherCall);
    QCOMPARE(q.size(), 0);
    QVERIFY(q.waitingForKeyFrame()); // refusals of other calls leave drop mode alone

    _CamtData mine = frame(kCall, kBytes);
    QCOMPARE(q.push(mine), Push::Queued);
    // reset unbinds the call, so a frame with the previously bound id becomes OtherCall.
    q.reset();
    QCOMPARE(q.size(), 0);
    _CamtData late = frame(kCall, kBytes);
    QCOMPARE(q.push(late), Push::OtherCall);
}

void TestTileLogic::reassembly_data()
{
    QTest::addColumn<QString>("clip");
    QTest::addRow("h264") << QString(kH264.name);
    QTest::addRow("mjpeg") << QString(kMJPEG.name);
}

// Whole frames and frames in three fragments give ffmpeg's pictures.
void TestTileLogic::reassembly()
{
    QFETCH(QString, clip);
    // Any name other than the H.264 clip's selects Motion-JPEG.
    const TileClip& c = clip == kH264.name ? kH264 : kMJPEG;
    const camt_test::Clip& made = clipFor(c);
    QVERIFY2(made.ok(), "ffmpeg could not make the clip");
    VYTileDecoder dec;
    for (size_t i = 0; i < made.frames.size(); ++i) {
        VYTileDecoder::Picture pic;
        // Odd frames go in three fragments and even frames whole, so both paths run within one
        // stream, each following the other.
        const bool fragmented = i % 2 == 1;
        // Only frame 0 is marked key; every later frame comes as predicted.
        QVERIFY(feedAll(dec, framesOf(kCall, made.frames[i], i == 0 ? kKey : kPredicted, c.codec,
                                      fragmented),
                        pic));
        // differenceFrom returns -1 on a size mismatch, so the range check also catches a picture
        // of the wrong size.
        const int diff = differenceFrom(pic.image, made, i);
        QVERIFY2(diff >= 0 && diff <= c.maxDiff, qPrintable(QString("frame %1 differs by %2").arg(i).arg(diff)));
        QCOMPARE(pic.image.format(), QImage::Format_RGB888);
    }
}

void TestTileLogic::fragmentSequences_data()
{
    QTest::addColumn<QString>("script"); // see fragment_script.h; Z is 204801 bytes
    QTest::addColumn<QString>("shown");  // the frames whose pictures came out, in order
    // Fragment codes: 3 first, 2 middle, 1 last, 0 whole; each row lists the frames whose pictures
    // must come out.
    QTest::newRow("first, last") << "A3 A1" << "A";
    QTest::newRow("first, middle, last") << "A3 A2 A1" << "A";
    QTest::newRow("first, three middles, last") << "A3 A2 A2 A2 A1" << "A";
    QTest::newRow("two frames in pieces") << "A3 A1 B3 B2 B1" << "AB";
    // A whole frame after an unfinished first fragment drops the partial A and decodes B.
    QTest::newRow("first, then a whole frame") << "A3 B0" << "B";
    // Middles and a last with no first are discarded until the whole frame B.
    QTest::newRow("missing first") << "A2 A2 A1 B0" << "B";
    QTest::newRow("last alone") << "A1 B3 B1" << "B";
    // A new first fragment abandons A's run; B then completes normally.
    QTest::newRow("new first before last") << "A3 A2 B3 B2 B1" << "B";
    // Z is one byte over kFrameBufSize, so its run is dropped before decoding and asks for no
    // reset; A then decodes.
    QTest::newRow("over 204800, then a frame") << "Z3 Z2 Z2 Z1 A3 A1" << "A";
}

// Any in-order run of first, middles and last makes one picture; a run that
// breaks loses only its own frame and never reaches the decoder.
void TestTileLogic::fragmentSequences()
{
    QFETCH(QString, script);
    QFETCH(QString, shown);
    const camt_test::Clip& mj = clipFor(kMJPEG);
    QVERIFY(mj.ok());
    // One byte past the reassembly buffer, for the Z frame.
    const std::vector<char> junk = garbage(VYTileDecoder::kFrameBufSize + 1);
    const std::map<char, std::string> frames = {{'A', std::string(mj.frames[1].begin(), mj.frames[1].end())},
                                                {'B', std::string(mj.frames[2].begin(), mj.frames[2].end())},
                                                {'Z', std::string(junk.begin(), junk.end())}};
    VYTileDecoder dec;
    QString got;
    for (const fragtest::Piece& p : fragtest::pieces(script.toStdString(), frames)) {
        VYTileDecoder::Picture pic;
        // Every piece is marked key, so only fragment order decides what comes out.
        if (!feed(dec, frame(kCall, p.bytes.data(), int(p.bytes.size()), kKey, p.fragment), pic))
            continue;
        // Exact matches against clip frames 1 and 2 identify A and B; anything else records '?',
        // which fails the comparison.
        got += differenceFrom(pic.image, mj, 1) == 0 ? 'A' : differenceFrom(pic.image, mj, 2) == 0 ? 'B' : '?';
    }
    QCOMPARE(got, shown);
    // No garbage reached the decoder, so no failure asked for a new decoder, and no fragment run
    // is left open.
    QVERIFY(!dec.resetPending());
    QCOMPARE(dec.fragState(), 0);
}

// The decoder writes its pictures again: never one the viewer still holds.
void TestTileLogic::heldPicturesStayWhole()
{
    const camt_test::Clip& made = clipFor(kH264);
    QVERIFY2(made.ok(), "ffmpeg could not make the clip");
    // With five frames or more, at least three pictures are held while others are released.
    QVERIFY(made.frames.size() >= 5);
    VYTileDecoder dec;
    std::vector<QImage> held;
    for (size_t i = 0; i < made.frames.size(); ++i) {
        VYTileDecoder::Picture pic;
        QVERIFY(feed(dec, frame(kCall, made.frames[i], i == 0 ? kKey : kPredicted, 0, kH264.codec), pic));
        if (i % 2 == 0)
            held.push_back(pic.image);  // odd ones are let go and their buffers come back
    }
    // Held picture k is frame 2k; a reused buffer would show a later frame's content and exceed
    // maxDiff.
    for (size_t k = 0; k < held.size(); ++k) {
        const int diff = differenceFrom(held[k], made, 2 * k);
        QVERIFY2(diff >= 0 && diff <= kH264.maxDiff, qPrintable(QString("held frame %1 differs by %2").arg(2 * k).arg(diff)));
    }
}

void TestTileLogic::reassemblyLimits()
{
    const camt_test::Clip& mj = clipFor(kMJPEG);
    QVERIFY(mj.ok());
    VYTileDecoder dec;
    VYTileDecoder::Picture pic;
    // A good first frame creates the decoder, so the later garbage can fail inside it and set
    // resetPending.
    QVERIFY(feed(dec, frame(kCall, mj.frames[0]), pic)); // decoder made

    // Exactly 204800 bytes reach the decoder (garbage, so it fails and asks
    // for a new decoder); one byte more never does.
    const std::vector<char> junk = garbage(VYTileDecoder::kFrameBufSize);
    // With 204800: the two thirds are 68266 bytes each and the last part is 68268 + extra, adding
    // up to exactly kFrameBufSize + extra.
    const int third = VYTileDecoder::kFrameBufSize / 3;
    const auto threeParts = [&](int extra) {
        std::vector<_CamtData> f;
        f.push_back(frame(kCall, junk.data(), third, kKey, 3));
        f.push_back(frame(kCall, junk.data(), third, kKey, 2));
        const int rest = VYTileDecoder::kFrameBufSize - 2 * third + extra;
        std::vector<char> last(static_cast<size_t>(rest), 7);
        f.push_back(frame(kCall, last.data(), rest, kKey, 1));
        return f;
    };
    // One byte over: the run is dropped before decoding, so no reset is asked for.
    QVERIFY(!feedAll(dec, threeParts(1), pic));
    QVERIFY(!dec.resetPending());
    // Exactly at the limit: the garbage reaches the decoder, which fails and sets resetPending.
    QVERIFY(!feedAll(dec, threeParts(0), pic));
    QVERIFY(dec.resetPending());
    // A first fragment alone over the limit, and a negative length.
    QVERIFY(!feed(dec, frame(kCall, junk.data(), 0, kKey, 3), pic));
    _CamtData big = frame(kCall, junk.data(), 8, kKey, 3);
    big.nLen = VYTileDecoder::kFrameBufSize + 1; // the record lies about its payload
    QVERIFY(!dec.process(big, 0, pic));
    std::free(big.pData);
    _CamtData negative = frame(kCall, junk.data(), 8, kKey, 0);
    negative.nLen = -5;
    // A whole frame with a negative length makes no picture.
    QVERIFY(!feed(dec, negative, pic));
    // None of these left a fragment run open.
    QCOMPARE(dec.fragState(), 0);
}

void TestTileLogic::decoderRecreatedAfterFailure()
{
    const camt_test::Clip& mj = clipFor(kMJPEG);
    QVERIFY(mj.ok());
    VYTileDecoder dec;
    VYTileDecoder::Picture pic;
    // 3000 random bytes as a whole key frame make the first decoder fail, which marks a reset
    // pending.
    QVERIFY(!feed(dec, frame(kCall, garbage(3000)), pic));
    QVERIFY(dec.resetPending());
    // The next good frame is decoded by a newly created decoder and clears the flag.
    QVERIFY(feed(dec, frame(kCall, mj.frames[3]), pic));
    QVERIFY(!dec.resetPending());
    QCOMPARE(differenceFrom(pic.image, mj, 3), 0);
}

void TestTileLogic::codecAndResolutionTables()
{
    VYTileDecoder dec;
    // Before any frame the decoder reports resolution index 11, the same value the tile reports
    // when nothing was shown.
    QCOMPARE(dec.resolutionIndex(), 11u);
    // On a decoder that has seen no frame, codec 4 with resolution 9 gives -1.
    QCOMPARE(dec.initCreateParam(4, 9), -1);
    VYTileDecoder::Picture pic;
    _CamtData f = frame(kCall, kBytes, kKey, 0, kCodecH264);
    f.nResolution = 9;
    // Sixteen filler bytes cannot decode; the record only has to carry codec 4 and resolution 9 so
    // the sizes get set.
    feed(dec, f, pic);
    // Either a decoder exists or its failure on the filler asked for a reset.
    QVERIFY(dec.hasDecoder() || dec.resetPending());
    // Resolution 9 gives a 1280x720 frame size.
    QCOMPARE(dec.frameWidth(), 1280u);
    QCOMPARE(dec.frameHeight(), 720u);
    QCOMPARE(dec.resolutionIndex(), 9u);

    VYTileDecoder fresh;
    _CamtData g = frame(kCall, kBytes, kKey, 0, kCodecH264);
    g.nResolution = 11;
    // Resolution 11 sets no frame size and leaves both at zero.
    feed(fresh, g, pic);
    QCOMPARE(fresh.frameWidth(), 0u);
    QCOMPARE(fresh.frameHeight(), 0u);
    // Called directly, codec 2 with resolution 3 returns 1 and sets width 320 and index 3.
    QCOMPARE(fresh.initCreateParam(2, 3), 1);
    QCOMPARE(fresh.frameWidth(), 320u);
    QCOMPARE(fresh.resolutionIndex(), 3u);

    // A codec the table does not know makes no decoder; its frames go.
    VYTileDecoder unknown;
    // Codec 3 gets no decoder.
    feed(unknown, frame(kCall, kBytes, kKey, 0, 3), pic);
    QVERIFY(!unknown.hasDecoder());

    // Each codec value paired with what codecType must return when 7 is its second argument.
    const std::pair<short, int> codecs[] = {{1, 11}, {2, 12}, {4, 10}, {5, 10}, {6, 10}, {0, 7}, {3, 7}, {7, 7}};
    for (auto [codec, type] : codecs)
        QCOMPARE(VYTileDecoder::codecType(codec, 7), type);
    unsigned w = 0;
    unsigned h = 0;
    // Index 2 maps to 352x228.
    QVERIFY(VYTileDecoder::resolutionSize(2, w, h));
    QCOMPARE(QSize(int(w), int(h)), QSize(352, 228));
    QVERIFY(!VYTileDecoder::resolutionSize(-1, w, h)); // 65535 as an unsigned index
}

void TestTileLogic::geometry_data()
{
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<QSize>("tile");
    QTest::addColumn<int>("zoom");
    QTest::addColumn<QSize>("scaled");
    QTest::addColumn<QRect>("visible"); // x0, y0, width, height
    // A narrower picture keeps its size and is centred: (704 - 640) / 2 = 32.
    QTest::newRow("narrower than the tile") << QSize(640, 480) << QSize(704, 480) << 0
                                            << QSize(640, 480) << QRect(32, 0, 640, 480);
    // Zoom 4 scales 640x480 by 1.5 to 960x720; the visible area is clipped to the 704x480 tile.
    QTest::newRow("zoom 4") << QSize(640, 480) << QSize(704, 480) << 4 << QSize(960, 720)
                            << QRect(0, 0, 704, 480);
    // Zoom 1 scales by 1.125: 640 becomes 720 and 480 becomes 540.
    QTest::newRow("zoom 1") << QSize(640, 480) << QSize(704, 480) << 1 << QSize(720, 540)
                            << QRect(0, 0, 704, 480);
    // A 16:9 picture in a shorter tile is fitted to the height: 600 x 16/9 is about 1067 wide,
    // centred at (1280 - 1067) / 2 = 106.
    QTest::newRow("720p in 1280x600") << QSize(1280, 720) << QSize(1280, 600) << 0
                                      << QSize(1067, 600) << QRect(106, 0, 1067, 600);
    // Fitted to the width: 1280 wide and 719 high as fitToTile computes it, centred at (800 - 719)
    // / 2 = 40.
    QTest::newRow("720p in 1280x800") << QSize(1280, 720) << QSize(1280, 800) << 0
                                      << QSize(1280, 719) << QRect(0, 40, 1280, 719);
    // At zoom 2 the picture becomes 1280x719, wider than the 1024 tile, so the visible width is
    // clipped to 1024 while the height is centred at 40.
    QTest::newRow("wide tile width 1280 at zoom") << QSize(1920, 1080) << QSize(1024, 800) << 2
                                                  << QSize(1280, 719) << QRect(0, 40, 1024, 719);
}

void TestTileLogic::geometry()
{
    QFETCH(QSize, picture);
    QFETCH(QSize, tile);
    QFETCH(int, zoom);
    QFETCH(QSize, scaled);
    QFETCH(QRect, visible);
    QImage pic(picture, QImage::Format_RGB888);
    pic.fill(Qt::gray);
    const QImage out = vytile::fitToTile(pic, picture.width(), picture.height(), tile, zoom);
    QCOMPARE(out.size(), scaled);
    // The tile uses the same centring; the offset goes negative when the scaled picture exceeds
    // the tile.
    const QPoint offset((tile.width() - out.width()) / 2, (tile.height() - out.height()) / 2);
    const vytile::VisibleArea a = vytile::visibleArea(out.size(), offset, tile);
    QCOMPARE(QRect(a.x0, a.y0, a.width, a.height), visible);
    // size is the larger side of the visible area.
    QCOMPARE(a.size, std::max(visible.width(), visible.height()));
    if (zoom == 4 && picture == QSize(640, 480))
        QCOMPARE(offset, QPoint(-128, -120));
}

void TestTileLogic::waitAnimation()
{
    int count = 0;
    // Animation images are numbered from 1.
    int frame = 1;
    QVector<int> shown;
    for (int paint = 0; paint < 78; ++paint) {
        shown << frame;
        vytile::advanceWait(count, frame);
    }
    // Seven paints per image over images 1 to 11 make 77 paints; paint 78 wraps back to image 1.
    for (int i = 0; i < 77; ++i)
        QCOMPARE(shown[i], i / 7 + 1);
    QCOMPARE(shown[77], 1);
}

// One toggle per half-second tick, 2 x "PAGE1_AVTime" ticks (one for 0),
// and the badge ends off.
void TestTileLogic::alarmBlink()
{
    for (int seconds : {0, 2, 10}) {
        // count starts at two half-second ticks per second of the setting.
        int count = seconds * 2;
        bool on = true;
        int ticks = 0;
        QString phases;
        bool more = true;
        while (more && ticks < 100) {
            more = vytile::alarmTick(count, on);
            ++ticks;
            phases += on ? '1' : '0';
        }
        // Zero seconds still takes one tick; 2 s takes 4 ticks and 10 s takes 20.
        QCOMPARE(ticks, std::max(1, seconds * 2));
        QVERIFY(!on);
        // Starting on, the badge goes off, on, off, off: the final tick leaves it off.
        if (seconds == 2)
            QCOMPARE(phases, QString("0100"));
    }
}

void TestTileLogic::timeBox()
{
    // Only the plain H264 and vydvr types hide the time box; a suffix or an empty type shows it.
    QVERIFY(!vytile::showsTimeBox("H264"));
    QVERIFY(!vytile::showsTimeBox("vydvr"));
    QVERIFY(vytile::showsTimeBox("MJPEG"));
    QVERIFY(vytile::showsTimeBox("H264_1"));
    QVERIFY(vytile::showsTimeBox(""));
    // The width 704 gives 33 points, and a very narrow width floors at 1.
    QCOMPARE(vytile::overlayPointSize(12, 704), 33);
    QCOMPARE(vytile::overlayPointSize(12, 10), 1);
}

void TestTileLogic::fileNames()
{
    QTemporaryDir dir;
    const QString folder = dir.path();
    // A fixed moment makes the snapshot name exact: date then time, zero-padded.
    const QDateTime when(QDate(2026, 3, 4), QTime(5, 6, 7));
    QCOMPARE(vytile::snapshotPath(folder, "ABC123", when), folder + "/IMGABC123_20260304_050607.jpg");
    // Local thumbnails start with lan_ and ignore the user name; index 0 adds no suffix, other
    // indexes add _n.
    QCOMPARE(vytile::thumbnailPath(folder, true, "", "ABC123", 0), folder + "/lan_ABC123.jpg");
    QCOMPARE(vytile::thumbnailPath(folder, true, "", "ABC123", 2), folder + "/lan_ABC123_2.jpg");
    // Remote thumbnails are prefixed with the user name and wan_.
    QCOMPARE(vytile::thumbnailPath(folder, false, "user1", "ABC123", 0),
             folder + "/user1_wan_ABC123.jpg");
    QCOMPARE(vytile::thumbnailPath(folder, false, "user1", "ABC123", 3),
             folder + "/user1_wan_ABC123_3.jpg");
    // Ids and a user name with path parts or empty text must still give files directly inside the
    // folder.
    for (const QString& id : {QString("../x"), QString("a/b"), QString(""), QString("..")}) {
        for (const QString& path : {vytile::snapshotPath(folder, id, when),
                                    vytile::thumbnailPath(folder, true, "", id, 0),
                                    vytile::thumbnailPath(folder, false, "../..", id, 1)}) {
            QVERIFY2(vytile::insideFolder(folder, path), qPrintable(path));
            QCOMPARE(QFileInfo(path).absolutePath(), QDir(folder).absolutePath());
        }
    }
    // A path that climbs out of the folder, and the folder itself, do not count as inside it.
    QVERIFY(!vytile::insideFolder(folder, folder + "/../y.jpg"));
    QVERIFY(!vytile::insideFolder(folder, folder));
}

// Runs the tests through the shared GUI test main.
VY_GUI_TEST_MAIN(TestTileLogic)
#include "tile_logic_test.moc"
