// The program's pictures: one table row per file under :/images/, drawn
// from the Material Design icon font (Apache-2.0, Debian package
// fonts-material-design-icons-iconfont) and a few plain shapes. The files
// are checked in; gui_draw_images redraws them and a test compares.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QPainterPath>
#include <QRawFont>
#include <QString>

#include <map>
#include <vector>

namespace vypictures {

// Where the drawing takes its glyphs (Debian 12 paths).
inline const char* const kIconFont =
    "/usr/share/fonts/truetype/material-design-icons-iconfont/MaterialIcons-Regular.ttf";
inline const char* const kIconCodepoints = "/usr/share/fonts-material-design-icons-iconfont/scss/_variables.scss";
inline const char* const kTextFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

// The kind of place a picture fills, which fixes its size and backdrop.
enum class Frame {
    Button,    // 40 x 40 button of the tool bar and the PTZ panel
    TreeBar,   // 62 x 18 button under the device trees
    Tile,      // 23 x 23 tool button over the video
    Overlay,   // 40 x 40 arrow over the video while the camera moves
    Spinner,   // 48 x 48 frame of the waiting animation
    RecMark,   // recording mark over the video
    Logo,      // window icon
    TreeIcon,  // 48 x 36 camera in the trees before it has a thumbnail
};

// Pressed also stands for checked: the style sheet gives both one picture.
enum class State { Normal, Pressed, Disabled };

// Colour of the glyph's meaning: neutral, or the red of recording.
enum class Tint { Plain, Record };

struct Picture {
    const char* name;     // path under :/images/
    const char* meaning;  // what the user reads from it
    Frame frame;
    State state;
    const char* glyph;    // icon name in the set; "" for a drawn shape
    const char* badge;    // smaller second glyph at the lower right, or ""
    int turn;             // glyph rotation in degrees; cells of a layout; spinner frame
    Tint tint;
};

const std::vector<Picture>& table();
const Picture* find(const QString& name);

// The icon font with its name-to-codepoint map, and the text font.
class Glyphs {
public:
    bool load(const QString& iconFont, const QString& codepoints, const QString& textFont, QString* error);
    // The outline of a named icon filling a square of `size` pixels whose
    // top-left corner is the origin; empty when the name is unknown.
    QPainterPath icon(const QString& name, qreal size) const;
    // A line of text with its baseline at y = 0, starting at x = 0.
    QPainterPath text(const QString& line, qreal pixelSize) const;

private:
    QByteArray m_iconData;
    QByteArray m_textData;
    std::map<QString, uint> m_codepoints;
};

// Draws one picture. A null image when a glyph of its row is missing.
QImage draw(const Picture& picture, const Glyphs& glyphs);

// The bytes of the file: PNG, or JPEG flattened onto the window's grey.
QByteArray encode(const QImage& image, const QString& name);

}  // namespace vypictures
