// The game's own look, the same on every desktop: its style, its light colours, and the frames its
// pictures wear, drawn in the screen's own pixels. Included by the toolkit's own sources only.
#pragma once

#include <QtGlobal>

class QColor;
class QPainter;
class QRect;

namespace tk::detail {

// The game draws in its own style (Fusion) and light colours, as it writes in its own fonts, so
// the desktop's theme, dark or light, changes nothing a player sees. Called before the first
// window is built; once is enough.
void useGameLook();

// The programs have Qt make the style, Fusion unless the player named another (-style,
// QT_STYLE_OVERRIDE), and useGameLook keeps it and sets only the colours. Called before the
// application is made.
void leaveStyleToQt();

// A picture's border and focus frame: a frame `thickness` device pixels wide along the inside of
// a rectangle of device pixels, on a painter whose coordinates are the device's.
void fillFrame(QPainter& painter, const QRect& box, int thickness, const QColor& colour);

// A width in pixels as whole device pixels, never less than the pixels asked for.
int devicePixels(int pixels, qreal ratio);

} // namespace tk::detail
