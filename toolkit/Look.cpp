// The game's own look: Fusion and the light colours, and frames drawn in the screen's own pixels.
#include "Look.h"

#include <QApplication>
#include <QPainter>
#include <QPalette>
#include <QStyleFactory>

#include <algorithm>
#include <cmath>

namespace tk::detail {

// A frame `thickness` device pixels wide along the inside of a rectangle of device pixels.
void fillFrame(QPainter& painter, const QRect& box, int thickness, const QColor& colour) {
    painter.fillRect(QRect(box.left(), box.top(), box.width(), thickness), colour);
    painter.fillRect(QRect(box.left(), box.bottom() - thickness + 1, box.width(), thickness), colour);
    painter.fillRect(QRect(box.left(), box.top(), thickness, box.height()), colour);
    painter.fillRect(QRect(box.right() - thickness + 1, box.top(), thickness, box.height()), colour);
}

// A width in pixels as whole device pixels, never less than the pixels asked for.
int devicePixels(int pixels, qreal ratio) { return std::max(pixels, static_cast<int>(std::lround(pixels * ratio))); }

namespace {

// The game's light colours: those of the Fusion style's own light palette, written out, so that
// neither a dark desktop nor another version of Qt changes them.
QPalette gamePalette() {
    const QColor black(0, 0, 0), white(255, 255, 255), face(239, 239, 239);
    QPalette p(black, face, white, QColor(159, 159, 159), QColor(184, 184, 184), black, white, white, face);
    p.setColor(QPalette::Midlight, QColor(202, 202, 202));
    p.setColor(QPalette::Shadow, QColor(118, 118, 118));
    p.setColor(QPalette::Highlight, QColor(48, 140, 198));
    p.setColor(QPalette::HighlightedText, white);
    p.setColor(QPalette::Link, QColor(0, 0, 255));
    p.setColor(QPalette::LinkVisited, QColor(255, 0, 255));
    p.setColor(QPalette::AlternateBase, QColor(247, 247, 247));
    p.setColor(QPalette::ToolTipBase, QColor(255, 255, 220));
    p.setColor(QPalette::ToolTipText, black);
    p.setColor(QPalette::PlaceholderText, QColor(0, 0, 0, 128));
    const QColor greyed(190, 190, 190);
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::Dark})
        p.setColor(QPalette::Disabled, role, greyed);
    p.setColor(QPalette::Disabled, QPalette::Base, face);
    p.setColor(QPalette::Disabled, QPalette::Shadow, QColor(177, 177, 177));
    p.setColor(QPalette::Disabled, QPalette::Highlight, QColor(145, 145, 145));
    return p;
}

// Whether the programs had Qt make the style (leaveStyleToQt), which useGameLook then keeps.
bool styleLeftToQt = false;

} // namespace

void leaveStyleToQt() { styleLeftToQt = true; }

void useGameLook() {
    static const bool set = [] {
        if (!styleLeftToQt)
            QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        QApplication::setPalette(gamePalette());
        return true;
    }();
    (void)set;
}

} // namespace tk::detail
