#pragma once
// Painting of recorded drawings and the conversions between the model's values
// (colour codes, UTF-8 texts, font settings) and Qt's. One painter routine serves
// the screen, images and printer pages, so all three show the same picture.
#include <QColor>
#include <QFont>
#include <QString>
#include <string>
#include <vector>

#include "platform/draw/color.h"
#include "platform/draw/display_list.h"

class QPainter;

namespace morvik::qtui {

// A stored colour code (system colours included) as the colour it stands for.
QColor toQColor(platform::Color c);
QColor toQColor(const platform::Rgb& rgb);

// Texts cross the boundary as code points, the way the model counts characters
// (a stray byte of a legacy text reads as its Latin-1 character).
QString toQString(const std::string& utf8);
std::string fromQString(const QString& s);

// The font the model measures with: the family the metrics table maps the name to,
// at a whole pixel size, without kerning (the model places texts by summed
// advances).
QFont makeFont(const std::string& family, int pixelSize, bool bold, bool italic);
// The same for a control's font given in points.
QFont controlFont(const std::string& name, double sizePt, bool bold, bool italic);

// Paints operations that are already in device pixels of the target (the client
// area of a window or picture box, or a page at 96 dpi under the painter's
// transform). The caller clips to the area and paints the background first.
void paintDeviceOps(QPainter& painter, const std::vector<platform::DeviceOp>& ops);

}  // namespace morvik::qtui
