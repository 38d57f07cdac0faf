// Diagram frames shared by the pictures: x-y axes and the ternary triangle, mapping
// compositions to figure points, with their frames, ticks, grids and axis titles.
#pragma once

#include "pictures/draw/Figure.h"
#include "pictures/draw/Models.h"

#include <QColor>
#include <QPolygonF>
#include <QRectF>
#include <QString>

#include <functional>
#include <vector>

namespace drawing {

namespace colour {
inline const QColor kInk(0x1a, 0x1a, 0x1a);        // texts and frames
inline const QColor kGrid(0xe2, 0xe2, 0xe2);       // grid lines
inline const QColor kCurve(0x0b, 0x4f, 0xa8);      // phase boundaries of H2O-NaCl-KCl
inline const QColor kRed(0xe0, 0x10, 0x10);        // temperatures from the fits
inline const QColor kBlue(0x1f, 0x55, 0xd0);       // sylvite, isotherms
inline const QColor kDarkRed(0xcc, 0x22, 0x22);    // halite
inline const QColor kGreen(0x10, 0x80, 0x30);      // the worked example, tielines
inline const QColor kYellow(0xf5, 0xc8, 0x00);     // solvus points, mass % labels
inline const QColor kIsotherm(0x5a, 0x82, 0xd8);   // thin isotherms of H2O-NaCl-CaCl2
}  // namespace colour

QPen Pen(const QColor& colour, qreal width, Qt::PenStyle style = Qt::SolidLine);

// x-y axes: data ranges mapped onto a box of the figure (y grows upwards). A box with
// half-pixel edges keeps its 1-pixel frame sharp at 1x.
struct Axes {
    QRectF box;
    double x0, x1, y0, y1;

    QPointF at(double x, double y) const;
    QPolygonF outline() const { return QPolygonF(box); }
    // Draws the grid (every `gridX` / `gridY`, 0 for none), the frame, the ticks with their
    // labels and the axis titles.
    void draw(Figure& f, double gridX, double gridY, const std::vector<double>& ticksX,
              const std::vector<double>& ticksY, const QString& titleX, const QString& titleY,
              const QColor& labelColour = colour::kInk, const QColor& labelOutline = QColor(),
              const QFont& labelFont = Sans(10)) const;
    // The parts of a curve inside the box, drawn and kept.
    void curve(Figure& f, const QPolygonF& points, const QPen& pen) const;
};

// The ternary triangle: water at the top, the first salt at the lower left, the second at the
// lower right; compositions in mass %.
struct Ternary {
    QPointF water, left, right;

    QPointF at(double wWater, double wLeft, double wRight) const;
    QPointF at(const Liquid& l) const { return at(100 - l.W, l.nacl(), l.other()); }
    QPolygonF outline() const { return QPolygonF{water, right, left}; }
    // Grid every 10 %, the outline and the corner names.
    void draw(Figure& f, const QString& waterName, const QString& leftName, const QString& rightName) const;
    void curve(Figure& f, const QPolygonF& points, const QPen& pen) const;
};

// Samples f at n + 1 even steps from a to b.
template <class F>
std::vector<Liquid> Sample(F&& f, double a, double b, int n) {
    std::vector<Liquid> out;
    for (int i = 0; i <= n; ++i) out.push_back(f(a + (b - a) * i / n));
    return out;
}

// A number as the pictures write it: no trailing zeros, "-" for minus.
QString Number(double value, int decimals = 0);
// A temperature in ˚C with its sign, as the program's texts give invariant points ("+27.8 ˚C").
QString SignedCelsius(double celsius, int decimals);

// Spots around a point: right, left, above, below and the four diagonals, `gap` away, then
// half as far again and twice as far.
std::vector<Spot> Around(QPointF p, qreal gap);

// Spots on rings around a point, from `nearest` to `farthest` away in 1-pixel steps, every
// 15 degrees from the right and the left, each aligned so that the text stands clear of the
// point.
std::vector<Spot> Ring(QPointF p, qreal nearest, qreal farthest);

// Spots along a line for its label, from fraction `from` to `to` of its length in `steps`
// steps, `gap` pixels to either side of it: turned along the line (kept upright) when `turn`,
// else level beside it. `side` 1 keeps to the side below the upright text, -1 to the side
// above it, 0 takes both.
std::vector<Spot> Along(const QPolygonF& line, qreal from, qreal to, int steps, qreal gap, bool turn, int side = 0);

// Centred spots over a region, every `step` pixels, the middle of the region first.
std::vector<Spot> Area(const QRectF& region, qreal step = 4);

}  // namespace drawing
