/*
 * Implements the drawing helpers declared in Plot.h: pen making, number and temperature
 * formatting, and two diagram frames (x-y axes and the ternary triangle) that map data to figure
 * points and draw their grids, edges, ticks, titles and clipped curves on a Figure. Every position
 * in Axes::draw and Ternary::draw goes through the frame's own at(), so the mapping is the only
 * place where data units meet pixels. Axes::draw first paints the grid, then ticks and labels,
 * then the frame and titles, tracking the label extents so the titles sit clear of them. The
 * Around, Ring, Along and Area functions return candidate label Spots in a fixed order, with
 * nearer or earlier candidates first.
 */
#include "pictures/draw/Plot.h"

#include <algorithm>
#include <cmath>

namespace drawing {

// Solid lines get round caps and joins; any other style gets flat caps, because Qt's round caps
// stretch each dash by half the width at both ends and would close the gaps.
QPen Pen(const QColor& colour, qreal width, Qt::PenStyle style) {
    QPen pen(colour, width, style, Qt::RoundCap, Qt::RoundJoin);
    if (style != Qt::SolidLine) pen.setCapStyle(Qt::FlatCap);
    return pen;
}

// Linear map from x0..x1 onto the box's left..right and from y0..y1 onto bottom..top, flipped
// because figure y grows downwards. Example: box left 10, width 200, x0 0, x1 100, x 25 gives 10 +
// 0.25 * 200 = 60.
QPointF Axes::at(double x, double y) const {
    return {box.left() + (x - x0) / (x1 - x0) * box.width(), box.bottom() - (y - y0) / (y1 - y0) * box.height()};
}

void Axes::draw(Figure& f, double gridX, double gridY, const std::vector<double>& ticksX,
                const std::vector<double>& ticksY, const QString& titleX, const QString& titleY,
                const QColor& labelColour, const QColor& labelOutline, const QFont& labelFont) const {
    const QPen grid = Pen(colour::kGrid, 1);
    // Lines start one step past x0 and stop 1e-9 short of x1, so no grid line falls on the frame,
    // even when summed steps land a hair below x1. Example: x0 0, x1 1, gridX 0.25 draws 0.25, 0.5
    // and 0.75.
    if (gridX > 0)
        for (double x = x0 + gridX; x < x1 - 1e-9; x += gridX) f.grid(at(x, y0), at(x, y1), grid);
    if (gridY > 0)
        for (double y = y0 + gridY; y < y1 - 1e-9; y += gridY) f.grid(at(x0, y), at(x1, y), grid);

    const QPen ink = Pen(colour::kInk, 1);
    const QFont& font = labelFont;
    // Start at the box edges and grow to the farthest tick label, so the titles clear the labels;
    // with no ticks the titles sit 5 px off the box.
    qreal lowest = box.bottom(), leftmost = box.left();
    for (double x : ticksX) {
        const QPointF p = at(x, y0);
        f.line(p, p + QPointF(0, 4), ink);
        // Labels sit 8 px below the 4 px tick, top-centred, with at most one decimal after Number
        // trims it.
        const TextBox t = f.text(Number(x, 1), font, labelColour, {p + QPointF(0, 8), Qt::AlignHCenter | Qt::AlignTop},
                                 labelOutline);
        lowest = std::max(lowest, t.bounds().bottom());
    }
    for (double y : ticksY) {
        const QPointF p = at(x0, y);
        f.line(p, p - QPointF(4, 0), ink);
        const TextBox t = f.text(Number(y, 1), font, labelColour, {p - QPointF(8, 0), Qt::AlignRight | Qt::AlignVCenter},
                                 labelOutline);
        leftmost = std::min(leftmost, t.bounds().left());
    }
    f.frame(box, Pen(QColor(0x55, 0x55, 0x55), 1));
    const QFont title = Sans(11);
    if (!titleX.isEmpty())
        f.text(titleX, title, colour::kInk, {QPointF(box.center().x(), lowest + 5), Qt::AlignHCenter | Qt::AlignTop});
    // The y title is turned by -90 degrees and anchored 5 px left of the widest y label, at the
    // box's vertical middle.
    if (!titleY.isEmpty())
        f.text(titleY, title, colour::kInk,
               {QPointF(leftmost - 5, box.center().y()), Qt::AlignHCenter | Qt::AlignBottom, -90});
}

// Clipping against the box can split one curve into several pieces, each drawn as its own
// polyline.
void Axes::curve(Figure& f, const QPolygonF& points, const QPen& pen) const {
    for (const QPolygonF& piece : ClipToConvex(points, outline())) f.polyline(piece, pen);
}

// Weighted average of the corners, divided by the weight sum, so weights need not add to 100.
// Example: at(50, 50, 0) is the midpoint of the water-left edge.
QPointF Ternary::at(double wWater, double wLeft, double wRight) const {
    return (water * wWater + left * wLeft + right * wRight) / (wWater + wLeft + wRight);
}

void Ternary::draw(Figure& f, const QString& waterName, const QString& leftName, const QString& rightName) const {
    const QPen grid = Pen(colour::kGrid, 1);
    // Nine lines per family, w = 10 to 90; 0 and 100 are skipped because they are the edges.
    // Example i = 3: water 30 from at(30, 70, 0) on the water-left edge to at(30, 0, 70) on the
    // water-right edge.
    for (int i = 1; i < 10; ++i) {
        const double w = 10.0 * i;
        f.grid(at(w, 100 - w, 0), at(w, 0, 100 - w), grid);  // equal water
        f.grid(at(100 - w, w, 0), at(0, w, 100 - w), grid);  // equal left salt
        f.grid(at(100 - w, 0, w), at(0, 100 - w, w), grid);  // equal right salt
    }
    // Edges are drawn after the grid so they lie over its line ends.
    const QPen edge = Pen(colour::kInk, 1.3);
    f.line(water, left, edge);
    f.line(left, right, edge);
    f.line(right, water, edge);
    const QFont font = Sans(12, true);
    // Each name sits 7 px outside its corner, aligned away from the triangle.
    f.text(waterName, font, colour::kInk, {water - QPointF(0, 7), Qt::AlignHCenter | Qt::AlignBottom});
    f.text(leftName, font, colour::kInk, {left - QPointF(7, 0), Qt::AlignRight | Qt::AlignVCenter});
    f.text(rightName, font, colour::kInk, {right + QPointF(7, 0), Qt::AlignLeft | Qt::AlignVCenter});
}

void Ternary::curve(Figure& f, const QPolygonF& points, const QPen& pen) const {
    for (const QPolygonF& piece : ClipToConvex(points, outline())) f.polyline(piece, pen);
}

// Formats with fixed decimals, then strips trailing zeros and a bare point, but only when a point
// exists, so "100" stays whole. Examples: 2.50 with 1 decimal gives "2.5"; -0.04 gives "-0.0",
// then "-0", then "0".
QString Number(double value, int decimals) {
    QString s = QString::number(value, 'f', decimals);
    if (s.contains('.')) {
        while (s.endsWith('0')) s.chop(1);
        if (s.endsWith('.')) s.chop(1);
    }
    if (s == "-0") s = "0";
    return s;
}

// The plus sign depends on the unrounded value: zero gets no sign, negatives keep the minus from
// QString::number, and 0.01 at 1 decimal gives "+0.0".
QString SignedCelsius(double celsius, int decimals) {
    QString s = QString::number(celsius, 'f', decimals);
    if (celsius > 0) s.prepend('+');
    return s + QStringLiteral(" \u02DAC");
}

std::vector<Spot> Around(QPointF p, qreal gap) {
    std::vector<Spot> spots;
    // Three distances, nearest first, with eight spots each (24 in all); each is aligned so the
    // text grows away from p. The diagonals use 0.75 g per axis, which puts them about 1.06 g
    // away.
    for (qreal g : {gap, gap * 1.5, gap * 2}) {
        const qreal d = g * 0.75;
        spots.insert(spots.end(), {
            {p + QPointF(g, 0), Qt::AlignLeft | Qt::AlignVCenter},
            {p - QPointF(g, 0), Qt::AlignRight | Qt::AlignVCenter},
            {p - QPointF(0, g), Qt::AlignHCenter | Qt::AlignBottom},
            {p + QPointF(0, g), Qt::AlignHCenter | Qt::AlignTop},
            {p + QPointF(d, -d), Qt::AlignLeft | Qt::AlignBottom},
            {p + QPointF(-d, -d), Qt::AlignRight | Qt::AlignBottom},
            {p + QPointF(d, d), Qt::AlignLeft | Qt::AlignTop},
            {p + QPointF(-d, d), Qt::AlignRight | Qt::AlignTop},
        });
    }
    return spots;
}

std::vector<Spot> Ring(QPointF p, qreal nearest, qreal farthest) {
    std::vector<Spot> spots;
    // Each radius gives 13 angles times 2 sides, 26 spots; (step + 1) / 2 is integer division, so
    // step 12 reaches 90 degrees. Example: -30 degrees on side 1 gives c 0.866 and s -0.5, so
    // AlignLeft | AlignBottom, up and to the right. Since y grows downwards, a positive sin lies
    // below p and gets AlignTop. If farthest is less than nearest, the result is empty.
    for (qreal r = nearest; r <= farthest; r += 1) {
        for (int step = 0; step <= 12; ++step) {
            const qreal a = (step % 2 ? -1 : 1) * ((step + 1) / 2) * 15.0 * M_PI / 180;  // 0, -15, 15, -30, ...
            for (qreal side : {1.0, -1.0}) {
                const qreal c = side * std::cos(a), s = std::sin(a);
                Qt::Alignment align = c > 0.3 ? Qt::AlignLeft : c < -0.3 ? Qt::AlignRight : Qt::AlignHCenter;
                align |= s > 0.3 ? Qt::AlignTop : s < -0.3 ? Qt::AlignBottom : Qt::AlignVCenter;
                spots.push_back({p + QPointF(c * r, s * r), align});
            }
        }
    }
    return spots;
}

std::vector<Spot> Along(const QPolygonF& line, qreal from, qreal to, int steps, qreal gap, bool turn, int side) {
    std::vector<Spot> spots;
    // steps + 1 samples; std::max(1, steps) keeps steps 0 from dividing by zero and gives the
    // single spot at from.
    for (int i = 0; i <= steps; ++i) {
        qreal angle = 0;
        const QPointF p = PointAlong(line, from + (to - from) * i / std::max(1, steps), &angle);
        if (!turn) {
            spots.push_back({p + QPointF(gap, 0), Qt::AlignLeft | Qt::AlignVCenter});
            spots.push_back({p - QPointF(gap, 0), Qt::AlignRight | Qt::AlignVCenter});
            continue;
        }
        while (angle > 90) angle -= 180;
        while (angle < -90) angle += 180;
        const qreal a = angle * M_PI / 180;
        // Unit normal toward the bottom of the upright text: (0, 1) at angle 0. Side 1 keeps only
        // the spot below, -1 only the one above, and 0 both.
        const QPointF down(-std::sin(a), std::cos(a));
        if (side >= 0) spots.push_back({p + down * gap, Qt::AlignHCenter | Qt::AlignTop, angle});
        if (side <= 0) spots.push_back({p - down * gap, Qt::AlignHCenter | Qt::AlignBottom, angle});
    }
    return spots;
}

// Rows from top to bottom, edges included within 1e-9; the stable sort puts the centre first and
// keeps row order among equal distances. Example: an 8x8 region with step 4 gives 9 spots.
std::vector<Spot> Area(const QRectF& region, qreal step) {
    std::vector<Spot> spots;
    const QPointF mid = region.center();
    for (qreal y = region.top(); y <= region.bottom() + 1e-9; y += step)
        for (qreal x = region.left(); x <= region.right() + 1e-9; x += step) spots.push_back({QPointF(x, y), Qt::AlignCenter});
    std::stable_sort(spots.begin(), spots.end(), [&](const Spot& a, const Spot& b) {
        return QLineF(a.at, mid).length() < QLineF(b.at, mid).length();
    });
    return spots;
}

}  // namespace drawing
