/*
 * Paints the program's artwork with QPainter into fresh QImages, built from a few shared helpers:
 * a sky gradient, a sun, blocks of flats, a street and a shadowed title. Each public picture makes
 * its own image and painter, so calls share no state. The wallpaper is drawn on a fixed 1023 x 769
 * grid and scaled to the size asked for, while the splash, portrait, about picture and icon have
 * fixed pixel sizes. paintTown places three buildings and a street by fractions of any rectangle,
 * and each building's lit windows follow from a fixed seed, so every call paints the same picture.
 */
#include "shell/builtinpictures.h"
#include "shell/programtitle.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace kelvarino {

namespace {

// Fills the whole area with a vertical gradient from top to bottom, so it must be painted first
// and everything else drawn over it.
void paintSky(QPainter &p, const QRectF &area, QColor top, QColor bottom)
{
    QLinearGradient sky(area.topLeft(), area.bottomLeft());
    sky.setColorAt(0, top);
    sky.setColorAt(1, bottom);
    p.fillRect(area, sky);
}

void paintSun(QPainter &p, QPointF centre, qreal radius)
{
    // The halo reaches 2.2 times the disc's radius and fades to fully transparent; it is drawn
    // before the disc, which then covers its bright centre. With radius 34 the glow spans 74.8
    // units.
    QRadialGradient glow(centre, radius * 2.2);
    glow.setColorAt(0, QColor(255, 236, 170, 200));
    glow.setColorAt(1, QColor(255, 236, 170, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(centre, radius * 2.2, radius * 2.2);
    p.setBrush(QColor(255, 214, 120));
    p.drawEllipse(centre, radius, radius);
}

// A block of flats standing on the bottom edge of its rectangle: floors of
// windows with balconies, a flat roof with a water tank, an entrance.
void paintBuilding(QPainter &p, const QRectF &body, int floors, int columns, QColor wall, quint32 seed)
{
    p.setPen(Qt::NoPen);
    p.setBrush(wall.darker(115));
    // Roof slab: it starts 2% of the width left of the body and is 104% wide, so it overhangs both
    // sides equally, and it overlaps the body's top by 0.5% of its height.
    p.drawRect(QRectF(body.left() - body.width() * 0.02, body.top() - body.height() * 0.02, body.width() * 1.04,
                      body.height() * 0.025));
    p.setBrush(wall);
    p.drawRect(body);
    // Shade on the right side gives the block some depth.
    p.setBrush(QColor(0, 0, 0, 40));
    p.drawRect(QRectF(body.right() - body.width() * 0.12, body.top(), body.width() * 0.12, body.height()));

    // The height holds the floors plus 0.6 of a floor to spare, which leaves room for the
    // entrance; for example 9 floors in a height of 500 gives 500 / 9.6 ≈ 52.1 per floor.
    const qreal floorHeight = body.height() / (floors + 0.6);
    const qreal cell = body.width() / columns;
    for (int f = 0; f < floors; ++f) {
        const qreal top = body.top() + floorHeight * (f + 0.35);
        for (int c = 0; c < columns; ++c) {
            // Linear congruential step on the local copy of seed, wrapping modulo 2^32 as unsigned
            // arithmetic does, so the same seed always lights the same windows; a window is lit
            // when (seed >> 16) % 5 is 0 or 1, about two in five.
            seed = seed * 1103515245u + 12345u;
            const bool lit = (seed >> 16) % 5 < 2;
            // The window takes the middle 60% of its column, leaving 20% on each side.
            const QRectF window(body.left() + cell * c + cell * 0.2, top, cell * 0.6, floorHeight * 0.55);
            p.setBrush(lit ? QColor(255, 222, 140) : QColor(70, 96, 130));
            p.drawRect(window);
            // Translucent white over the left half of the pane gives a reflection.
            p.setBrush(QColor(255, 255, 255, 70));
            p.drawRect(QRectF(window.left(), window.top(), window.width() * 0.5, window.height()));
        }
        // A balcony rail along the floor.
        p.setBrush(wall.darker(135));
        // The rail sits 0.6 of a floor below the window tops, just under the windows (which are
        // 0.55 tall), and overhangs the walls by 5% of a column on each side.
        p.drawRect(QRectF(body.left() - cell * 0.05, top + floorHeight * 0.6, body.width() + cell * 0.1,
                          floorHeight * 0.07));
    }
    // Entrance.
    p.setBrush(QColor(90, 60, 40));
    const qreal doorWidth = cell * 0.8;
    // The door is centred and stands on the bottom edge, 0.55 of a floor high, in the spare space
    // below the last row of windows.
    p.drawRect(QRectF(body.center().x() - doorWidth / 2, body.bottom() - floorHeight * 0.55, doorWidth,
                      floorHeight * 0.55));
    // Water tank and solar panel on the roof.
    p.setBrush(QColor(220, 220, 225));
    p.drawEllipse(QRectF(body.left() + body.width() * 0.15, body.top() - floorHeight * 0.45, cell * 0.9,
                         floorHeight * 0.4));
    p.setBrush(QColor(40, 60, 110));
    QPainterPath panel;
    // A trapezoid whose base lies on the roof slab from 55% to 85% of the width and whose top,
    // half a floor higher, runs from 60% to 80%.
    panel.moveTo(body.left() + body.width() * 0.55, body.top() - body.height() * 0.02);
    panel.lineTo(body.left() + body.width() * 0.85, body.top() - body.height() * 0.02);
    panel.lineTo(body.left() + body.width() * 0.8, body.top() - floorHeight * 0.5);
    panel.lineTo(body.left() + body.width() * 0.6, body.top() - floorHeight * 0.5);
    panel.closeSubpath();
    p.drawPath(panel);
}

void paintStreet(QPainter &p, const QRectF &area)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 62, 66));
    p.drawRect(area);
    p.setBrush(QColor(200, 200, 190));
    // Dashes start 10 units in, repeat every twelfth of the width, are a twenty-fourth long and 4
    // high, centred on the street's middle line.
    for (qreal x = area.left() + 10; x < area.right(); x += area.width() / 12)
        p.drawRect(QRectF(x, area.center().y() - 2, area.width() / 24, 4));
}

void paintTitle(QPainter &p, const QRectF &area, const QString &text, int pixelSize, QColor colour)
{
    // The text is drawn twice: first in translucent black shifted by 2,2 as a shadow, then in the
    // colour on top.
    QFont font(QStringLiteral("DejaVu Serif"));
    font.setPixelSize(pixelSize);
    font.setBold(true);
    p.setFont(font);
    p.setPen(QColor(0, 0, 0, 110));
    p.drawText(area.translated(2, 2), Qt::AlignCenter, text);
    p.setPen(colour);
    p.drawText(area, Qt::AlignCenter, text);
}

void paintTown(QPainter &p, const QRectF &area)
{
    // Everything is placed by fractions of the area. Ground lies at 86% of the height and each
    // building runs from its own top fraction down to it; in a 769-high area the ground is at
    // 661.34 and the first block, starting at 322.98, is 338.36 tall.
    const qreal w = area.width();
    const qreal h = area.height();
    const qreal ground = area.top() + h * 0.86;
    paintBuilding(p, QRectF(area.left() + w * 0.05, area.top() + h * 0.42, w * 0.2, ground - area.top() - h * 0.42),
                  6, 4, QColor(214, 196, 170), 7);
    paintBuilding(p, QRectF(area.left() + w * 0.38, area.top() + h * 0.22, w * 0.26, ground - area.top() - h * 0.22),
                  9, 5, QColor(236, 226, 206), 11);
    paintBuilding(p, QRectF(area.left() + w * 0.74, area.top() + h * 0.5, w * 0.2, ground - area.top() - h * 0.5),
                  5, 4, QColor(196, 210, 214), 23);
    // The street fills the strip between the ground line and the bottom of the area.
    paintStreet(p, QRectF(area.left(), ground, w, area.bottom() - ground));
}

} // namespace

QImage BuiltInPictures::wallpaper() { return wallpaper(wallpaperSize()); }

QImage BuiltInPictures::wallpaper(const QSize &size)
{
    // RGB32 has no alpha and the image is not cleared; the sky covers the whole scaled grid, so no
    // pixel keeps its initial contents.
    QImage image(size, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Drawn on the design's 1023 x 769 grid, stretched to the size asked for.
    p.scale(size.width() / 1023.0, size.height() / 769.0);
    const QRectF area(0, 0, 1023, 769);
    paintSky(p, area, QColor(38, 110, 150), QColor(170, 214, 222));
    paintSun(p, QPointF(area.width() * 0.85, area.height() * 0.15), 34);
    paintTown(p, area);
    paintTitle(p, QRectF(0, area.height() * 0.04, area.width(), 70), ProgramName(), 52, QColor(255, 255, 255));
    p.end();
    return image;
}

QImage BuiltInPictures::splash()
{
    // The town fills the left part (x up to 340) and the text column starts at x 330, 260 wide.
    QImage image(600, 360, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF area(image.rect());
    paintSky(p, area, QColor(24, 70, 110), QColor(120, 180, 200));
    paintSun(p, QPointF(90, 70), 24);
    paintTown(p, QRectF(0, 60, 340, 300));
    // The town's own ground lies at 60 + 300 × 0.86 = 318, so this full-width street lines up with
    // the town's street and carries it on to the right edge.
    paintStreet(p, QRectF(0, 318, area.width(), 42));
    paintTitle(p, QRectF(330, 90, 260, 60), ProgramName(), 40, QColor(255, 255, 255));
    paintTitle(p, QRectF(330, 150, 260, 30), QStringLiteral("v2.2/2016"), 20, QColor(230, 240, 250));
    // A smaller regular font, set directly rather than through paintTitle, so these lines get no
    // shadow; the first one wraps inside its box.
    QFont small(QStringLiteral("DejaVu Sans"));
    small.setPixelSize(15);
    p.setFont(small);
    p.setPen(QColor(255, 250, 220));
    p.drawText(QRectF(330, 200, 260, 60), Qt::AlignCenter | Qt::TextWordWrap,
               QStringLiteral("Κοινόχρηστα πολυκατοικίας"));
    p.drawText(QRectF(330, 262, 260, 40), Qt::AlignCenter, QStringLiteral("κλικ για είσοδο"));
    return image;
}

QImage BuiltInPictures::portrait()
{
    QImage image(256, 256, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    paintSky(p, QRectF(image.rect()), QColor(250, 230, 180), QColor(240, 180, 120));
    // A smiling face: the program's friendly side.
    p.setPen(QPen(QColor(90, 50, 20), 6));
    p.setBrush(QColor(255, 220, 170));
    // The face is an ellipse with radii 90 and 100, centred in the 256-pixel square.
    p.drawEllipse(QPointF(128, 128), 90, 100);
    p.setBrush(QColor(60, 40, 20));
    p.drawEllipse(QPointF(96, 110), 9, 12);
    p.drawEllipse(QPointF(160, 110), 9, 12);
    p.setBrush(Qt::NoBrush);
    // Qt arc angles are in sixteenths of a degree, counted anticlockwise from three o'clock: 200°
    // to 340° is the lower part of the ellipse, a smile.
    p.drawArc(QRectF(80, 120, 96, 70), 200 * 16, 140 * 16);
    return image;
}

QImage BuiltInPictures::about()
{
    QImage image(620, 612, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF area(image.rect());
    paintSky(p, area, QColor(30, 40, 70), QColor(150, 120, 160));
    paintSun(p, QPointF(500, 130), 40);
    // The town fills the lower part from y 200, so its ground lies at 200 + 412 × 0.86 = 554.32.
    paintTown(p, QRectF(0, 200, 620, 412));
    paintTitle(p, QRectF(0, 30, 620, 80), ProgramName(), 60, QColor(255, 255, 255));
    paintTitle(p, QRectF(0, 110, 620, 40), QStringLiteral("v2.2/2016"), 28, QColor(230, 230, 250));
    return image;
}

QImage BuiltInPictures::icon()
{
    // Unlike the other pictures this one has alpha and is cleared to transparent, because the clip
    // to a rounded square leaves the corners unpainted.
    QImage image(64, 64, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath frame;
    frame.addRoundedRect(QRectF(1, 1, 62, 62), 10, 10);
    p.setClipPath(frame);
    paintSky(p, QRectF(image.rect()), QColor(38, 110, 150), QColor(170, 214, 222));
    // The same wall colour and seed 11 as the wallpaper's middle block, at 32 x 50 with 4 floors
    // of 3 windows.
    paintBuilding(p, QRectF(16, 14, 32, 50), 4, 3, QColor(236, 226, 206), 11);
    return image;
}

} // namespace kelvarino
