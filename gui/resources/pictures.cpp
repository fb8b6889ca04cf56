/*
 * Holds the list of every picture the program loads and draws each one from scratch. A row's frame
 * sets the canvas size and backdrop, its state and tint pick the colours, and its glyph and badge
 * come as outlines from an icon font whose name-to-codepoint map is read as text. Glyphs must be
 * loaded before draw is called, and draw returns a null image when a named glyph cannot be found.
 * encode turns a drawn image into PNG or JPEG bytes chosen by the file name's extension, while
 * table and find expose the list in its written order.
 */
#include "gui/resources/pictures.h"

#include <QBuffer>
#include <QFile>
#include <QLinearGradient>
#include <QPainter>
#include <QRegularExpression>
#include <QTransform>

#include <cmath>

namespace vypictures {

namespace {

using F = Frame;
using S = State;
// Short aliases keep each table row on one line; Record switches buttonLook and drawTileButton to
// their red colour sets.
constexpr Tint P = Tint::Plain;
constexpr Tint R = Tint::Record;

// Every picture the forms, the style sheet and the code load. Names, states
// and sizes are the program's; glyph names are the icon set's.
const Picture kTable[] = {
    // PTZ panel, pan and tilt and lens: "b" resting, plain pressed, "a" disabled.
    {"01b.png", "pan right", F::Button, S::Normal, "keyboard_arrow_right", "", 0, P},
    {"01.png", "pan right", F::Button, S::Pressed, "keyboard_arrow_right", "", 0, P},
    {"01a.png", "pan right", F::Button, S::Disabled, "keyboard_arrow_right", "", 0, P},
    {"02b.png", "tilt down", F::Button, S::Normal, "keyboard_arrow_down", "", 0, P},
    {"02.png", "tilt down", F::Button, S::Pressed, "keyboard_arrow_down", "", 0, P},
    {"02a.png", "tilt down", F::Button, S::Disabled, "keyboard_arrow_down", "", 0, P},
    {"03b.png", "pan left", F::Button, S::Normal, "keyboard_arrow_left", "", 0, P},
    {"03.png", "pan left", F::Button, S::Pressed, "keyboard_arrow_left", "", 0, P},
    {"03a.png", "pan left", F::Button, S::Disabled, "keyboard_arrow_left", "", 0, P},
    {"04b.png", "tilt up", F::Button, S::Normal, "keyboard_arrow_up", "", 0, P},
    {"04.png", "tilt up", F::Button, S::Pressed, "keyboard_arrow_up", "", 0, P},
    {"04a.png", "tilt up", F::Button, S::Disabled, "keyboard_arrow_up", "", 0, P},
    {"05b.png", "round cruise on/off", F::Button, S::Normal, "360", "", 0, P},
    {"05.png", "round cruise on/off", F::Button, S::Pressed, "360", "", 0, P},
    {"05a.png", "round cruise on/off", F::Button, S::Disabled, "360", "", 0, P},
    {"06b.png", "optical zoom in", F::Button, S::Normal, "zoom_in", "", 0, P},
    {"06.png", "optical zoom in", F::Button, S::Pressed, "zoom_in", "", 0, P},
    {"06a.png", "optical zoom in", F::Button, S::Disabled, "zoom_in", "", 0, P},
    {"07b.png", "optical zoom out", F::Button, S::Normal, "zoom_out", "", 0, P},
    {"07.png", "optical zoom out", F::Button, S::Pressed, "zoom_out", "", 0, P},
    {"07a.png", "optical zoom out", F::Button, S::Disabled, "zoom_out", "", 0, P},
    {"08b.png", "digital zoom in (enlarge the tile's picture)", F::Button, S::Normal, "zoom_out_map", "", 0, P},
    {"08.png", "digital zoom in (enlarge the tile's picture)", F::Button, S::Pressed, "zoom_out_map", "", 0, P},
    {"08a.png", "digital zoom in (enlarge the tile's picture)", F::Button, S::Disabled, "zoom_out_map", "", 0, P},
    {"09b.png", "digital zoom out", F::Button, S::Normal, "zoom_in_map", "", 0, P},
    {"09.png", "digital zoom out", F::Button, S::Pressed, "zoom_in_map", "", 0, P},
    {"09a.png", "digital zoom out", F::Button, S::Disabled, "zoom_in_map", "", 0, P},
    {"10b.png", "iris open (aperture up)", F::Button, S::Normal, "camera", "add", 0, P},
    {"10.png", "iris open (aperture up)", F::Button, S::Pressed, "camera", "add", 0, P},
    {"10a.png", "iris open (aperture up)", F::Button, S::Disabled, "camera", "add", 0, P},
    {"11b.png", "iris close (aperture down)", F::Button, S::Normal, "camera", "remove", 0, P},
    {"11.png", "iris close (aperture down)", F::Button, S::Pressed, "camera", "remove", 0, P},
    {"11a.png", "iris close (aperture down)", F::Button, S::Disabled, "camera", "remove", 0, P},
    // PTZ panel, commands: plain resting, "b" pressed (and checked), "a" disabled.
    {"12.png", "snapshot", F::Button, S::Normal, "photo_camera", "", 0, P},
    {"12b.png", "snapshot", F::Button, S::Pressed, "photo_camera", "", 0, P},
    {"12a.png", "snapshot", F::Button, S::Disabled, "photo_camera", "", 0, P},
    {"13.png", "record", F::Button, S::Normal, "fiber_manual_record", "", 0, R},
    {"13b.png", "record (recording)", F::Button, S::Pressed, "fiber_manual_record", "", 0, R},
    {"13a.png", "record", F::Button, S::Disabled, "fiber_manual_record", "", 0, R},
    {"14.png", "listen", F::Button, S::Normal, "headphones", "", 0, P},
    {"14b.png", "listen (listening)", F::Button, S::Pressed, "headphones", "", 0, P},
    {"14a.png", "listen", F::Button, S::Disabled, "headphones", "", 0, P},
    {"15.png", "talk", F::Button, S::Normal, "mic", "", 0, P},
    {"15b.png", "talk (talking)", F::Button, S::Pressed, "mic", "", 0, P},
    {"15a.png", "talk", F::Button, S::Disabled, "mic", "", 0, P},
    {"16.png", "motion detection area", F::Button, S::Normal, "highlight_alt", "", 0, P},
    {"16b.png", "motion detection area", F::Button, S::Pressed, "highlight_alt", "", 0, P},
    {"16a.png", "motion detection area", F::Button, S::Disabled, "highlight_alt", "", 0, P},
    {"17.png", "vertical cruise", F::Button, S::Normal, "swap_vert", "", 0, P},
    {"17b.png", "vertical cruise", F::Button, S::Pressed, "swap_vert", "", 0, P},
    {"17a.png", "vertical cruise", F::Button, S::Disabled, "swap_vert", "", 0, P},
    {"18.png", "level cruise on/off", F::Button, S::Normal, "swap_horiz", "", 0, P},
    {"18b.png", "level cruise on/off", F::Button, S::Pressed, "swap_horiz", "", 0, P},
    {"18a.png", "level cruise on/off", F::Button, S::Disabled, "swap_horiz", "", 0, P},
    {"19.png", "vertical flip", F::Button, S::Normal, "flip", "", 90, P},
    {"19b.png", "vertical flip", F::Button, S::Pressed, "flip", "", 90, P},
    {"19a.png", "vertical flip", F::Button, S::Disabled, "flip", "", 90, P},
    {"20.png", "mirror", F::Button, S::Normal, "flip", "", 0, P},
    {"20b.png", "mirror", F::Button, S::Pressed, "flip", "", 0, P},
    {"20a.png", "mirror", F::Button, S::Disabled, "flip", "", 0, P},
    {"21.png", "go to preset", F::Button, S::Normal, "location_on", "", 0, P},
    {"21b.png", "go to preset", F::Button, S::Pressed, "location_on", "", 0, P},
    {"21a.png", "go to preset", F::Button, S::Disabled, "location_on", "", 0, P},
    {"22.png", "set preset", F::Button, S::Normal, "add_location", "", 0, P},
    {"22b.png", "set preset", F::Button, S::Pressed, "add_location", "", 0, P},
    {"22a.png", "set preset", F::Button, S::Disabled, "add_location", "", 0, P},
    {"23.png", "video parameters", F::Button, S::Normal, "tune", "", 0, P},
    {"23b.png", "video parameters", F::Button, S::Pressed, "tune", "", 0, P},
    {"23a.png", "video parameters", F::Button, S::Disabled, "tune", "", 0, P},
    {"24.png", "WiFi connection", F::Button, S::Normal, "wifi", "", 0, P},
    {"24b.png", "WiFi connection", F::Button, S::Pressed, "wifi", "", 0, P},
    {"24a.png", "WiFi connection", F::Button, S::Disabled, "wifi", "", 0, P},
    {"25.png", "alarm log", F::Button, S::Normal, "notifications_active", "", 0, P},
    {"25b.png", "alarm log", F::Button, S::Pressed, "notifications_active", "", 0, P},
    {"25a.png", "alarm log", F::Button, S::Disabled, "notifications_active", "", 0, P},
    {"26.png", "PTZ speed", F::Button, S::Normal, "speed", "", 0, P},
    {"26b.png", "PTZ speed", F::Button, S::Pressed, "speed", "", 0, P},
    {"26a.png", "PTZ speed", F::Button, S::Disabled, "speed", "", 0, P},
    // Tool bar: plain resting, "a" pressed, "_d" disabled.
    {"top01.jpg", "full screen", F::Button, S::Normal, "fullscreen", "", 0, P},
    {"top01a.jpg", "full screen", F::Button, S::Pressed, "fullscreen", "", 0, P},
    {"top02.jpg", "camera management", F::Button, S::Normal, "videocam", "settings", 0, P},
    {"top02a.jpg", "camera management", F::Button, S::Pressed, "videocam", "settings", 0, P},
    {"top02_d.jpg", "camera management", F::Button, S::Disabled, "videocam", "settings", 0, P},
    {"top03.jpg", "preferences", F::Button, S::Normal, "settings", "", 0, P},
    {"top03a.jpg", "preferences", F::Button, S::Pressed, "settings", "", 0, P},
    {"top04.jpg", "change password", F::Button, S::Normal, "lock_reset", "", 0, P},
    {"top04a.jpg", "change password", F::Button, S::Pressed, "lock_reset", "", 0, P},
    {"top04_d.jpg", "change password", F::Button, S::Disabled, "lock_reset", "", 0, P},
    {"top05.jpg", "video search", F::Button, S::Normal, "video_library", "search", 0, P},
    {"top05a.jpg", "video search", F::Button, S::Pressed, "video_library", "search", 0, P},
    {"top06.jpg", "help", F::Button, S::Normal, "help_outline", "", 0, P},
    {"top06a.jpg", "help", F::Button, S::Pressed, "help_outline", "", 0, P},
    {"top06_d.jpg", "help", F::Button, S::Disabled, "help_outline", "", 0, P},
    // Layouts, grids of their tiles: plain resting, "a" pressed and checked.
    {"split_1.jpg", "one tile", F::Button, S::Normal, "", "", 1, P},
    {"split_1a.jpg", "one tile", F::Button, S::Pressed, "", "", 1, P},
    {"split_4.jpg", "four tiles", F::Button, S::Normal, "", "", 4, P},
    {"split_4a.jpg", "four tiles", F::Button, S::Pressed, "", "", 4, P},
    {"split_6.jpg", "six tiles", F::Button, S::Normal, "", "", 6, P},
    {"split_6a.jpg", "six tiles", F::Button, S::Pressed, "", "", 6, P},
    {"split_9.jpg", "nine tiles", F::Button, S::Normal, "", "", 9, P},
    {"split_9a.jpg", "nine tiles", F::Button, S::Pressed, "", "", 9, P},
    {"split_16.jpg", "sixteen tiles", F::Button, S::Normal, "", "", 16, P},
    {"split_16a.jpg", "sixteen tiles", F::Button, S::Pressed, "", "", 16, P},
    // Under the trees: plain resting, "_a" pressed, "_d" disabled; expand is
    // the checked (panel hidden) look of the hide button.
    {"close.jpg", "close video", F::TreeBar, S::Normal, "cancel_presentation", "", 0, P},
    {"close_a.jpg", "close video", F::TreeBar, S::Pressed, "cancel_presentation", "", 0, P},
    {"conceal.jpg", "hide the PTZ panel", F::TreeBar, S::Normal, "expand_more", "", 0, P},
    {"conceal_a.jpg", "hide the PTZ panel", F::TreeBar, S::Pressed, "expand_more", "", 0, P},
    {"expand.jpg", "show the PTZ panel", F::TreeBar, S::Normal, "expand_less", "", 0, P},
    {"expand_a.jpg", "show the PTZ panel", F::TreeBar, S::Pressed, "expand_less", "", 0, P},
    {"lantool2.jpg", "refresh the LAN list", F::TreeBar, S::Normal, "refresh", "", 0, P},
    {"lantool2_a.jpg", "refresh the LAN list", F::TreeBar, S::Pressed, "refresh", "", 0, P},
    {"tool2.jpg", "add camera", F::TreeBar, S::Normal, "video_call", "", 0, P},
    {"tool2_a.jpg", "add camera", F::TreeBar, S::Pressed, "video_call", "", 0, P},
    {"tool2_d.jpg", "add camera", F::TreeBar, S::Disabled, "video_call", "", 0, P},
    {"set.jpg", "camera settings (network, management)", F::TreeBar, S::Normal, "settings", "", 0, P},
    {"set_a.jpg", "camera settings (network, management)", F::TreeBar, S::Pressed, "settings", "", 0, P},
    {"set_d.jpg", "camera settings (network, management)", F::TreeBar, S::Disabled, "settings", "", 0, P},
    // The tile's hover buttons: "2" resting, plain pressed and checked, "_d" disabled.
    {"snap2.png", "snapshot", F::Tile, S::Normal, "photo_camera", "", 0, P},
    {"snap.png", "snapshot", F::Tile, S::Pressed, "photo_camera", "", 0, P},
    {"record2.png", "record", F::Tile, S::Normal, "fiber_manual_record", "", 0, R},
    {"record.png", "record (recording)", F::Tile, S::Pressed, "fiber_manual_record", "", 0, R},
    {"listen2.png", "listen", F::Tile, S::Normal, "headphones", "", 0, P},
    {"listen.png", "listen (listening)", F::Tile, S::Pressed, "headphones", "", 0, P},
    {"listen_d.png", "listen (another tile listens)", F::Tile, S::Disabled, "headphones", "", 0, P},
    {"speak2.png", "talk", F::Tile, S::Normal, "mic", "", 0, P},
    {"speak.png", "talk (talking)", F::Tile, S::Pressed, "mic", "", 0, P},
    {"speak_d.png", "talk (another tile talks)", F::Tile, S::Disabled, "mic", "", 0, P},
    // Drawn over the video.
    {"ptz_1.png", "camera moving up", F::Overlay, S::Normal, "keyboard_arrow_up", "", 0, P},
    {"ptz_2.png", "camera moving down", F::Overlay, S::Normal, "keyboard_arrow_down", "", 0, P},
    {"ptz_3.png", "camera moving left", F::Overlay, S::Normal, "keyboard_arrow_left", "", 0, P},
    {"ptz_4.png", "camera moving right", F::Overlay, S::Normal, "keyboard_arrow_right", "", 0, P},
    {"REC.png", "the tile records", F::RecMark, S::Normal, "fiber_manual_record", "", 0, R},
    // The waiting animation: a ring of dots whose bright head goes round in
    // eleven steps (the animation shows 1 to 11; 12 completes the turn).
    {"waitState/1.png", "waiting for the camera, step 1", F::Spinner, S::Normal, "", "", 1, P},
    {"waitState/2.png", "waiting for the camera, step 2", F::Spinner, S::Normal, "", "", 2, P},
    {"waitState/3.png", "waiting for the camera, step 3", F::Spinner, S::Normal, "", "", 3, P},
    {"waitState/4.png", "waiting for the camera, step 4", F::Spinner, S::Normal, "", "", 4, P},
    {"waitState/5.png", "waiting for the camera, step 5", F::Spinner, S::Normal, "", "", 5, P},
    {"waitState/6.png", "waiting for the camera, step 6", F::Spinner, S::Normal, "", "", 6, P},
    {"waitState/7.png", "waiting for the camera, step 7", F::Spinner, S::Normal, "", "", 7, P},
    {"waitState/8.png", "waiting for the camera, step 8", F::Spinner, S::Normal, "", "", 8, P},
    {"waitState/9.png", "waiting for the camera, step 9", F::Spinner, S::Normal, "", "", 9, P},
    {"waitState/10.png", "waiting for the camera, step 10", F::Spinner, S::Normal, "", "", 10, P},
    {"waitState/11.png", "waiting for the camera, step 11", F::Spinner, S::Normal, "", "", 11, P},
    {"waitState/12.png", "waiting for the camera, step 12 (not shown)", F::Spinner, S::Normal, "", "", 12, P},
    // Window icon and the trees' camera.
    {"camtLogo.png", "program logo", F::Logo, S::Normal, "videocam", "", 0, P},
    {"default.png", "camera (no thumbnail yet)", F::TreeIcon, S::Normal, "videocam", "", 0, P},
};

// Background for the transparent corners of JPEG pictures in encode, the same grey the sheet in
// draw_images uses.
const QColor kWindowGrey(239, 239, 239);
// Dots in the spinner's ring and the length of its cycle: step 12 wraps to the same head position
// as step 1.
constexpr int kSpinnerSteps = 11;

// Colours for one button state: the two ends of the vertical body gradient, the 1-pixel outline,
// and the glyph and badge ink.
struct Look {
    QColor top;
    QColor bottom;
    QColor border;
    QColor ink;
};

// Resting: light and raised, dark ink. Pressed or checked: filled with the
// accent, white ink. Disabled: flat pale grey, faint ink.
Look buttonLook(State state, Tint tint)
{
    // The tint changes only the pressed fill and the resting ink; a disabled button looks the same
    // whatever its tint.
    const bool red = tint == Tint::Record;
    switch (state) {
    case State::Pressed:
        return red ? Look{QColor(0xef, 0x53, 0x50), QColor(0xc6, 0x28, 0x28), QColor(0x8e, 0x00, 0x00), Qt::white}
                   : Look{QColor(0x42, 0x9b, 0xf0), QColor(0x15, 0x65, 0xc0), QColor(0x0d, 0x47, 0xa1), Qt::white};
    case State::Disabled:
        return {QColor(0xf3, 0xf3, 0xf3), QColor(0xe8, 0xe8, 0xe8), QColor(0xd2, 0xd2, 0xd2), QColor(0xbc, 0xbc, 0xbc)};
    case State::Normal:
        break;
    }
    return {Qt::white, QColor(0xdc, 0xe1, 0xe7), QColor(0x93, 0x9e, 0xab),
            red ? QColor(0xd3, 0x2f, 0x2f) : QColor(0x26, 0x32, 0x38)};
}

// Canvas size per frame in pixels; Button and Overlay share 40 by 40, and the glyph sizes and
// centres used in draw and its helpers are set to fit these.
QSize sizeOf(Frame frame)
{
    switch (frame) {
    case Frame::Button:
    case Frame::Overlay:
        return {40, 40};
    case Frame::TreeBar:
        return {62, 18};
    case Frame::Tile:
        return {23, 23};
    case Frame::Spinner:
        return {48, 48};
    case Frame::RecMark:
        return {44, 18};
    case Frame::Logo:
        return {64, 64};
    case Frame::TreeIcon:
        return {48, 36};
    }
    return {};
}

// The icon centred on `centre`, turned by `degrees` about it.
QPainterPath placed(const QPainterPath& icon, qreal size, QPointF centre, int degrees)
{
    // Qt applies these to each point in reverse order. The icon's square, spanning 0 to size, is
    // first shifted so its middle is at the origin, then turned, then moved to centre. With size
    // 28, centre (20, 20) and 0 degrees, the square's corner (0, 0) lands at (6, 6).
    QTransform t;
    t.translate(centre.x(), centre.y());
    t.rotate(degrees);
    t.translate(-size / 2, -size / 2);
    return t.map(icon);
}

// A glyph and, when the row has one, its badge at the lower right on a disc
// of the backdrop so that the two stay apart.
bool drawGlyphs(QPainter& p, const Picture& pic, const Glyphs& glyphs, qreal size, QPointF centre,
                const QColor& ink, const QColor& backdrop)
{
    const bool badge = *pic.badge != '\0';
    // With a badge, the main glyph moves up and left by 8% of its size (2.24 pixels for a 28-pixel
    // glyph) to leave room at the lower right.
    const QPointF main = badge ? centre - QPointF(size * 0.08, size * 0.08) : centre;
    const QPainterPath icon = glyphs.icon(QLatin1String(pic.glyph), size);
    // A name missing from the map or the font returns false before anything is painted.
    if (icon.isEmpty())
        return false;
    p.fillPath(placed(icon, size, main, pic.turn), ink);
    if (badge) {
        // The badge is 60% of the glyph: 16.8 pixels at size 28, centred 8.4 pixels right of and
        // below the centre. It sits on a disc of radius about 7.06 in the backdrop colour, which
        // covers the main glyph under it.
        const qreal small = size * 0.6;
        const QPainterPath b = glyphs.icon(QLatin1String(pic.badge), small);
        // A missing badge returns false after the main glyph is already painted; draw then
        // discards the whole image.
        if (b.isEmpty())
            return false;
        const QPointF at = centre + QPointF(size * 0.3, size * 0.3);
        // Leaves the painter with no pen and the backdrop brush; every caller in this file paints
        // nothing after drawGlyphs returns.
        p.setPen(Qt::NoPen);
        p.setBrush(backdrop);
        p.drawEllipse(at, small * 0.42, small * 0.42);
        p.fillPath(placed(b, small, at, 0), ink);
    }
    return true;
}

// Cells of a tile layout in a landscape area, as the video wall is: 6 is
// three by three with the top-left four joined, as the program lays it out.
void drawGrid(QPainter& p, int cells, QRectF area, const QColor& ink)
{
    // Tiles per side: 1, 4, 9 and 16 cells give 1, 2, 3 and 4, and 6 uses the three-by-three grid.
    const int per = cells == 6 ? 3 : int(std::lround(std::sqrt(double(cells))));
    // Sixteen cells get thinner gaps so their boxes keep some width.
    const qreal gap = per >= 4 ? 1.5 : 2.0;
    // In the 28 by 21 area drawButton passes, 4 cells give gap 2, w = (28 - 2) / 2 = 13 and h =
    // (21 - 2) / 2 = 9.5.
    const qreal w = (area.width() - gap * (per - 1)) / per;
    const qreal h = (area.height() - gap * (per - 1)) / per;
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    // Draws the box whose top-left cell is (row, col) and which covers span cells each way, the
    // gaps between them included.
    const auto at = [&](int row, int col, int span) {
        const QPointF corner(area.left() + col * (w + gap), area.top() + row * (h + gap));
        p.drawRoundedRect(QRectF(corner, QSizeF(w * span + gap * (span - 1), h * span + gap * (span - 1))), 1, 1);
    };
    for (int row = 0; row < per; ++row)
        for (int col = 0; col < per; ++col) {
            // For 6, the four top-left cells become one box drawn at (0, 0) with span 2, 2w + gap
            // wide (with w = 8 that is 18). The other five cells stay single, six boxes in all.
            if (cells == 6 && row < 2 && col < 2) {
                if (row == 0 && col == 0)
                    at(0, 0, 2);
                continue;
            }
            at(row, col, 1);
        }
}

void drawSpinner(QPainter& p, int frame, QSize size)
{
    const QPointF centre(size.width() / 2.0, size.height() / 2.0);
    // A radius of 16 plus the 4.2 head reaches 20.2 pixels from the centre, inside the 24-pixel
    // half of the 48-pixel canvas.
    const qreal radius = 16;
    // Step 1 puts the head on the top dot and step 11 on the last; step 12 wraps to 0 like step 1.
    const int head = (frame - 1) % kSpinnerSteps;
    p.setPen(Qt::NoPen);
    for (int i = 0; i < kSpinnerSteps; ++i) {
        // Dots behind the head fade; the head runs clockwise from the top.
        const int behind = (head - i + kSpinnerSteps) % kSpinnerSteps;
        const qreal angle = 2 * M_PI * i / kSpinnerSteps;
        const QPointF at = centre + QPointF(radius * std::sin(angle), -radius * std::cos(angle));
        QColor c(0xe3, 0xf2, 0xfd);
        // Each position behind the head loses 20 alpha: with the head at dot 3, dot 1 is 2 behind
        // and gets 215, and the farthest, 10 behind, gets 55.
        c.setAlpha(255 - behind * 20);
        p.setBrush(c);
        p.drawEllipse(at, behind == 0 ? 4.2 : 3.4, behind == 0 ? 4.2 : 3.4);
    }
}

bool drawButton(QPainter& p, const Picture& pic, const Glyphs& glyphs, QSize size)
{
    const Look look = buttonLook(pic.state, pic.tint);
    // Tree-bar buttons are 62 by 18, so they get 3-pixel corners and a 16-pixel glyph instead of 6
    // and 28.
    const bool small = pic.frame == Frame::TreeBar;
    // Inset by half a pixel so the 1-pixel outline runs along pixel centres and stays whole inside
    // the canvas.
    const QRectF body = QRectF(QPointF(0, 0), QSizeF(size)).adjusted(0.5, 0.5, -0.5, -0.5);
    QLinearGradient fill(body.topLeft(), body.bottomLeft());
    fill.setColorAt(0, look.top);
    fill.setColorAt(1, look.bottom);
    p.setPen(QPen(look.border, 1));
    p.setBrush(fill);
    p.drawRoundedRect(body, small ? 3 : 6, small ? 3 : 6);
    const QPointF centre = body.center();
    // An empty glyph marks a layout button; its turn field holds the cell count passed to
    // drawGrid.
    if (*pic.glyph == '\0') {
        const QSizeF area(28, 21);
        drawGrid(p, pic.turn, QRectF(centre - QPointF(area.width() / 2, area.height() / 2), area), look.ink);
        return true;
    }
    // The badge disc takes the gradient's bottom colour, the one behind the lower-right corner
    // where the badge sits.
    const QColor backdrop = look.bottom;
    return drawGlyphs(p, pic, glyphs, small ? 16 : 28, centre, look.ink, backdrop);
}

bool drawTileButton(QPainter& p, const Picture& pic, const Glyphs& glyphs, QSize size)
{
    const QPointF centre(size.width() / 2.0, size.height() / 2.0);
    // Resting shows a translucent black disc with white ink, or red ink for the record tint.
    // Pressed fills the disc with the tint's solid colour and white ink, and disabled fades both.
    QColor disc(0, 0, 0, 150);
    QColor ink = pic.tint == Tint::Record ? QColor(0xff, 0x52, 0x52) : QColor(Qt::white);
    if (pic.state == State::Pressed) {
        disc = pic.tint == Tint::Record ? QColor(0xe5, 0x39, 0x35) : QColor(0x1e, 0x88, 0xe5);
        ink = Qt::white;
    } else if (pic.state == State::Disabled) {
        disc = QColor(0, 0, 0, 90);
        ink = QColor(0x80, 0x80, 0x80);
    }
    // The light ring around the disc is fainter when disabled.
    p.setPen(QPen(QColor(255, 255, 255, pic.state == State::Disabled ? 40 : 110), 1));
    p.setBrush(disc);
    // Centre 11.5 and radius 11 put the disc's 1-pixel outline exactly at the edges of the
    // 23-pixel canvas.
    p.drawEllipse(centre, 11, 11);
    return drawGlyphs(p, pic, glyphs, 15, centre, ink, disc);
}

bool drawRecMark(QPainter& p, const Picture& pic, const Glyphs& glyphs, QSize size)
{
    const QRectF body(0.5, 0.5, size.width() - 1, size.height() - 1);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 150));
    // Corners of half the height make both ends fully round.
    p.drawRoundedRect(body, body.height() / 2, body.height() / 2);
    // Only the dot glyph can make this return false; the REC text is painted with whatever its
    // path holds.
    const QPainterPath dot = glyphs.icon(QLatin1String(pic.glyph), 16);
    if (dot.isEmpty())
        return false;
    p.fillPath(placed(dot, 16, QPointF(10, size.height() / 2.0), 0), QColor(0xff, 0x17, 0x44));
    const QPainterPath text = glyphs.text(QStringLiteral("REC"), 11);
    // Text paths have their baseline at y = 0, so this puts the letters right of the dot at x 10,
    // with the baseline at y 13 of the 18-pixel height.
    p.fillPath(text.translated(18, 13), Qt::white);
    return true;
}

}  // namespace

const std::vector<Picture>& table()
{
    // Built once, on the first call, from kTable in its written order. The same vector is returned
    // each time, so pointers from find stay valid, and draw_images pairs table()[i] with the i-th
    // drawn image.
    static const std::vector<Picture> all(std::begin(kTable), std::end(kTable));
    return all;
}

const Picture* find(const QString& name)
{
    // Linear search by exact name; the first matching row wins, and an unknown name gives nullptr.
    for (const Picture& p : table())
        if (name == QLatin1String(p.name))
            return &p;
    return nullptr;
}

bool Glyphs::load(const QString& iconFont, const QString& codepoints, const QString& textFont, QString* error)
{
    const auto read = [error](const QString& path, QByteArray* out) {
        QFile f(path);
        // A file that cannot be opened and an empty file both fail, with the path in the error
        // text.
        if (!f.open(QIODevice::ReadOnly) || (*out = f.readAll()).isEmpty()) {
            *error = QStringLiteral("cannot read %1 (Debian packages fonts-material-design-icons-iconfont, "
                                    "fonts-dejavu-core)")
                         .arg(path);
            return false;
        }
        return true;
    };
    QByteArray map;
    // Files are read in this order and the first failure stops the load; buffers already filled
    // are kept.
    if (!read(iconFont, &m_iconData) || !read(codepoints, &map) || !read(textFont, &m_textData))
        return false;
    // Lines of the map read:  "name": e8b8,
    static const QRegularExpression entry(QStringLiteral("^\\s*\"([a-z0-9_]+)\"\\s*:\\s*([0-9a-f]{4,5})\\s*,?\\s*$"),
                                          QRegularExpression::MultilineOption);
    // A second load replaces the earlier map rather than adding to it.
    m_codepoints.clear();
    // Any line that does not match the pattern is skipped; each match pairs a lowercase name with
    // its hex codepoint.
    for (auto it = entry.globalMatch(QString::fromUtf8(map)); it.hasNext();) {
        const auto m = it.next();
        m_codepoints.emplace(m.captured(1), m.captured(2).toUInt(nullptr, 16));
    }
    // A map with no matching line fails the load even though all three files were read.
    if (m_codepoints.empty()) {
        *error = QStringLiteral("no icon names in %1").arg(codepoints);
        return false;
    }
    return true;
}

QPainterPath Glyphs::icon(const QString& name, qreal size) const
{
    const auto it = m_codepoints.find(name);
    // Unknown names count as missing, and so do five-digit codepoints above 0xffff, which do not
    // fit in one QChar. Both return an empty path, which drawGlyphs treats as failure.
    if (it == m_codepoints.end() || it->second > 0xffff)
        return {};
    // Outlines without hinting: the raster engine alone decides the pixels.
    const QRawFont font(m_iconData, size, QFont::PreferNoHinting);
    // The font is rebuilt from the stored bytes at the requested pixel size on each call.
    const QVector<quint32> index = font.glyphIndexesForString(QString(QChar(ushort(it->second))));
    // Glyph index 0 is the font's missing-glyph slot, so a codepoint the font lacks is rejected
    // here.
    if (index.size() != 1 || index[0] == 0)
        return {};
    // The icons fill the em square, which stands on the baseline.
    return font.pathForGlyph(index[0]).translated(0, font.ascent());
}

QPainterPath Glyphs::text(const QString& line, qreal pixelSize) const
{
    // Lays the glyphs out one after another by their advances alone, starting at the origin with
    // the baseline at y = 0; no kerning or shaping is applied.
    const QRawFont font(m_textData, pixelSize, QFont::PreferNoHinting);
    const QVector<quint32> glyphs = font.glyphIndexesForString(line);
    const QVector<QPointF> advances = font.advancesForGlyphIndexes(glyphs);
    QPainterPath path;
    QPointF pen;
    for (int i = 0; i < glyphs.size(); ++i) {
        path.addPath(font.pathForGlyph(glyphs[i]).translated(pen));
        pen += advances[i];
    }
    return path;
}

QImage draw(const Picture& pic, const Glyphs& glyphs)
{
    const QSize size = sizeOf(pic.frame);
    // Starts fully transparent, so only what the frame's branch paints shows; antialiasing smooths
    // the round shapes and outlines.
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Stays true for the spinner, which uses no glyphs and so cannot fail.
    bool ok = true;
    switch (pic.frame) {
    case Frame::Button:
    case Frame::TreeBar:
        ok = drawButton(p, pic, glyphs, size);
        break;
    case Frame::Tile:
        ok = drawTileButton(p, pic, glyphs, size);
        break;
    case Frame::Overlay:
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 110));
        // A translucent disc of radius 19 in the 40-pixel canvas, under a 36-pixel glyph in nearly
        // opaque white.
        p.drawEllipse(QPointF(20, 20), 19, 19);
        ok = drawGlyphs(p, pic, glyphs, 36, QPointF(20, 20), QColor(255, 255, 255, 235), Qt::transparent);
        break;
    case Frame::Spinner:
        drawSpinner(p, pic.turn, size);
        break;
    case Frame::RecMark:
        ok = drawRecMark(p, pic, glyphs, size);
        break;
    case Frame::Logo: {
        QLinearGradient fill(0, 0, 0, size.height());
        fill.setColorAt(0, QColor(0x42, 0xa5, 0xf5));
        fill.setColorAt(1, QColor(0x15, 0x65, 0xc0));
        p.setPen(Qt::NoPen);
        p.setBrush(fill);
        p.drawRoundedRect(QRectF(2, 2, 60, 60), 14, 14);
        // The transparent backdrop would only colour a badge disc, and no Logo, TreeIcon or
        // Overlay row in the table has a badge.
        ok = drawGlyphs(p, pic, glyphs, 44, QPointF(32, 32), Qt::white, Qt::transparent);
        break;
    }
    case Frame::TreeIcon: {
        QLinearGradient fill(0, 0, 0, size.height());
        fill.setColorAt(0, QColor(0x45, 0x5a, 0x64));
        fill.setColorAt(1, QColor(0x26, 0x32, 0x38));
        p.setPen(Qt::NoPen);
        p.setBrush(fill);
        p.drawRoundedRect(QRectF(1, 1, 46, 34), 4, 4);
        ok = drawGlyphs(p, pic, glyphs, 26, QPointF(24, 18), QColor(0xcf, 0xd8, 0xdc), Qt::transparent);
        break;
    }
    }
    // Painting ends before the image is returned; a null image tells the caller a glyph was
    // missing.
    p.end();
    return ok ? image : QImage();
}

QByteArray encode(const QImage& image, const QString& name)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // Only names ending in lower-case .jpg become JPEG; every other name is saved as PNG.
    if (name.endsWith(QLatin1String(".jpg"))) {
        // The tool bar's pictures are JPEG files: no alpha, so the corners
        // take the window's grey.
        QImage flat(image.size(), QImage::Format_RGB32);
        flat.fill(kWindowGrey);
        // The temporary painter finishes at the end of this statement, so the grey-backed copy is
        // complete before it is saved at quality 95.
        QPainter(&flat).drawImage(0, 0, image);
        flat.save(&buffer, "JPG", 95);
    } else {
        // Converting to ARGB32 hands the PNG writer straight alpha rather than the premultiplied
        // form used while drawing.
        image.convertToFormat(QImage::Format_ARGB32).save(&buffer, "PNG");
    }
    return bytes;
}

}  // namespace vypictures
