// A picture being drawn: a QPainter on an image of a given size in logical pixels, drawn at a
// whole scale (1 or 2) so that the 2x picture is drawn at twice the resolution, not enlarged.
//
// The figure keeps what it drew that a text must keep clear of (lines, curves, marks and the
// texts themselves) and can place a text at the first of several spots where it touches
// nothing. faults() lists every text that still overlaps or touches something, so that a
// picture that reads badly fails its test instead of reaching a window.
//
// Filled areas are background: a text may lie on them. Grid lines are drawn under everything
// else and stop short of every text.
#pragma once

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QImage>
#include <QLineF>
#include <QPainter>
#include <QPen>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QSize>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

namespace drawing {

// The sans-serif face of every picture text, at a size in logical pixels. Hinting is off, so a
// text measures the same in logical pixels at 1x and at 2x.
QFont Sans(int pixels, bool bold = false, bool italic = false);
QFont Serif(int pixels, bool bold = false);

// The ink of a text: its tight box in the text's own frame (origin at the baseline start),
// placed at `origin` and turned by `angle` degrees (clockwise on screen, as QPainter::rotate).
struct TextBox {
    QString text;
    QFont font;
    QRectF ink;
    QPointF origin;
    qreal angle = 0;

    QPolygonF corners() const;  // in figure coordinates
    QPointF centre() const;
    QRectF bounds() const;      // the axis-parallel box around the corners
};

// Where a text goes: the point of its ink box named by `align` (left/right/centre, top/bottom/
// centre) sits at `at`, turned by `angle` degrees about that point.
struct Spot {
    QPointF at;
    Qt::Alignment align = Qt::AlignCenter;
    qreal angle = 0;
};

class Figure {
public:
    Figure(QSize size, int scale, QColor background = Qt::white);
    ~Figure();
    Figure(const Figure&) = delete;
    Figure& operator=(const Figure&) = delete;

    QSize size() const { return size_; }
    int scale() const { return scale_; }
    QPainter& painter() { return *painter_; }

    // Ends the painting and gives the image (size x scale, device pixel ratio = scale).
    QImage finish();

    // Drawn and kept: texts must stay clear of them.
    void line(QPointF a, QPointF b, const QPen& pen);
    void polyline(const QPolygonF& points, const QPen& pen);
    void dot(QPointF centre, qreal radius, const QPen& pen, const QBrush& brush);
    void mark(const QRectF& box, const QPen& pen, const QBrush& brush);  // a filled square
    void frame(const QRectF& box, const QPen& pen);
    // Kept without being drawn (e.g. an arrow head drawn by hand).
    void keepClear(const QPolygonF& outline);

    // Background: a grid line or a thin backdrop curve (under everything, with a gap around
    // every text) and a filled area.
    void grid(QPointF a, QPointF b, const QPen& pen);
    void backdrop(const QPolygonF& points, const QPen& pen);
    void fill(const QPolygonF& area, const QColor& colour);

    // Texts. measure() gives the box a text would take at a spot; isFree() says whether it
    // would touch nothing kept so far.
    TextBox measure(const QString& text, const QFont& font, const Spot& spot) const;
    bool isFree(const TextBox& box) const;
    // Draws a text at the spot and keeps it; with an outline colour, the letters are ringed
    // in it (for light letters on white).
    TextBox text(const QString& text, const QFont& font, const QColor& colour, const Spot& spot,
                 const QColor& outline = QColor());
    // Draws a text at the first free spot of the list (or at the first spot when none is free,
    // which faults() then reports).
    TextBox place(const QString& text, const QFont& font, const QColor& colour,
                  const std::vector<Spot>& spots);
    // Lines of text stacked and centred on each other, `spots` naming where the middle of the
    // whole block goes (alignment and angle are not used); the first spot where every line is
    // free, else the first.
    std::vector<TextBox> placeLines(const QStringList& lines, const QFont& font, const QColor& colour,
                                    const std::vector<Spot>& spots);
    // A line from a feature to a text, ending short of the text's ink.
    void leader(QPointF from, const TextBox& to, const QPen& pen);
    // A text named by a line from a feature: at the first spot where the text is free and its
    // line passes clear of every other text (else at the first spot).
    TextBox placeWithLeader(QPointF from, const QString& text, const QFont& font, const QColor& colour,
                            const std::vector<Spot>& spots, const QPen& pen);

    // Every text that overlaps or touches a kept line, mark or another text.
    QStringList faults() const;

    // How close a text may come to anything kept (logical pixels).
    static constexpr qreal kClearance = 1.5;

private:
    struct Segment {
        QPointF a, b;
        qreal halfWidth;
    };
    struct Disc {
        QPointF centre;
        qreal radius;
    };
    struct GridLine {
        QPointF a, b;
        QPen pen;
    };
    bool touches(const TextBox& box, const TextBox* self) const;
    QPointF leaderEnd(QPointF from, const TextBox& to, const QPen& pen) const;
    void drawText(const TextBox& box, const QColor& colour, const QColor& outline = QColor());

    QSize size_;
    int scale_;
    QColor background_;
    QImage image_;  // everything but the background and the grid
    std::unique_ptr<QPainter> painter_;
    std::vector<GridLine> grid_;
    std::vector<Segment> segments_;
    std::vector<Disc> discs_;
    std::vector<TextBox> texts_;
};

// Geometry shared with the drawings.

// The parts of a polyline inside a convex polygon (its corners in either turning direction).
std::vector<QPolygonF> ClipToConvex(const QPolygonF& polyline, const QPolygonF& convex);
// Whether a segment comes closer than `distance` to an axis-parallel box.
bool SegmentNear(QPointF a, QPointF b, const QRectF& box, qreal distance);
// The first point where a polyline crosses another one, and the index of the segment of
// `first` in which it lies; false when they do not cross.
bool FirstCrossing(const QPolygonF& first, const QPolygonF& second, QPointF* at, int* segment);
// The point at a fraction (0..1) of a polyline's length, and the direction there in degrees.
QPointF PointAlong(const QPolygonF& polyline, qreal fraction, qreal* angle = nullptr);
// The area centroid of a simple polygon.
QPointF Centroid(const QPolygonF& polygon);

}  // namespace drawing
