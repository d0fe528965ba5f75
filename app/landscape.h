#pragma once

class QByteArray;
class QImage;
class QPainter;
class QRect;

namespace kestrum::art {

// The main window's background: mountains under a sunny sky, a lake and
// meadows with pines, ui::main_window::kBackgroundWidth x kBackgroundHeight
// pixels with its top-left corner at (0, 0). Paints the part of it within
// `exposed`, from the runs of pixels built into the program.
void paintLandscape(QPainter& painter, const QRect& exposed);

// The landscape worked out from its shapes (landscape_worked_out.cpp), as
// the program is built: the whole picture, or the part within `exposed`.
QImage workOutLandscape();
void paintWorkedOutLandscape(QPainter& painter, const QRect& exposed);

// The built-in form of a picture of the landscape's size, in chunks of
// kChunkRows rows, each compressed on its own (qCompress) so that a strip
// repainted reads only its own rows, and together taking little more of the
// program file than the PNG file of the picture would. A table comes first:
// where each chunk starts (4 bytes, little-endian, counted from the end of
// the table), and where the last one ends. A chunk is in the same form: a
// table of where each of its rows starts, then each row from left to right
// as pieces, each a byte `b` and colours of 3 bytes (red, green, blue): with
// kRunFlag set, (b & ~kRunFlag) + 1 pixels of the one colour that follows;
// otherwise the b + 1 pixels' own colours, one after the other.
QByteArray landscapeRuns(const QImage& picture);
// The picture back from its runs; a null image if they are broken.
QImage decodeLandscapeRuns(const QByteArray& runs);
inline constexpr int kChunkRows = 24;
inline constexpr unsigned char kRunFlag = 0x80;
inline constexpr int kLongestRun = 128;

}  // namespace kestrum::art
