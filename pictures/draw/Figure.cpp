/*
 * Paints a picture at a whole scale onto a transparent image, and lays out its texts so they do
 * not overlap. Every line, mark, dot and text is drawn at once and also recorded as an obstacle:
 * segments, discs and text boxes. place, placeLines and placeWithLeader test candidate spots
 * against these obstacles and take the first free one. Grid and backdrop lines are only stored;
 * finish paints them over the background with holes cut around every text, lays the drawing on top
 * and ends the painter, so it comes after all drawing. The free functions are polyline geometry
 * that the drawing functions use.
 */
#include "pictures/draw/Figure.h"

#include <QFontMetricsF>
#include <QPainterPath>
#include <QTransform>

#include <algorithm>
#include <cmath>

namespace drawing {

namespace {

QFont Face(const QString& family, int pixels, bool bold, bool italic) {
    QFont font(family);
    font.setPixelSize(pixels);
    font.setBold(bold);
    font.setItalic(italic);
    // Unhinted glyphs are not snapped to the pixel grid, so a text measured in logical pixels
    // keeps its shape and extent at both 1x and 2x.
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setKerning(true);
    return font;
}

QTransform Turn(qreal angle) {
    QTransform t;
    t.rotate(angle);
    return t;
}

// A point of the figure in the frame of a text (origin at its baseline start, unturned).
QPointF IntoText(const TextBox& box, QPointF p) {
    // Subtracts the text's origin, then turns by minus its angle, so that box.ink can be compared
    // with the point as an unturned rectangle.
    return Turn(-box.angle).map(p - box.origin);
}

qreal Cross(QPointF a, QPointF b) { return a.x() * b.y() - a.y() * b.x(); }
qreal Dot(QPointF a, QPointF b) { return a.x() * b.x() + a.y() * b.y(); }

}  // namespace

QFont Sans(int pixels, bool bold, bool italic) {
    return Face(QStringLiteral("DejaVu Sans"), pixels, bold, italic);
}

QFont Serif(int pixels, bool bold) { return Face(QStringLiteral("DejaVu Serif"), pixels, bold, false); }

// Returns the ink rectangle turned by the angle and moved to the origin, in the order top-left,
// top-right, bottom-right, bottom-left: a closed quadrilateral in figure coordinates.
QPolygonF TextBox::corners() const {
    const QTransform t = Turn(angle);
    QPolygonF out;
    for (QPointF c : {ink.topLeft(), ink.topRight(), ink.bottomRight(), ink.bottomLeft()})
        out << origin + t.map(c);
    return out;
}

QPointF TextBox::centre() const { return origin + Turn(angle).map(ink.center()); }

// For a turned text this axis-aligned box is larger than the ink, so the edge test in touches is
// stricter for turned texts.
QRectF TextBox::bounds() const { return corners().boundingRect(); }

// The image has size × scale physical pixels and device pixel ratio scale, so all drawing uses
// logical coordinates; picture 176 at scale 2 is 800 × 578 pixels. It starts transparent so that
// finish can lay it over the background and the grid.
Figure::Figure(QSize size, int scale, QColor background)
    : size_(size), scale_(scale), background_(background),
      image_(size * scale, QImage::Format_ARGB32_Premultiplied) {
    image_.setDevicePixelRatio(scale);
    image_.fill(Qt::transparent);
    painter_ = std::make_unique<QPainter>(&image_);
    painter_->setRenderHint(QPainter::Antialiasing);
    painter_->setRenderHint(QPainter::TextAntialiasing);
}

Figure::~Figure() = default;

// Call this once all drawing is done. After it the painter has ended, and the recorded obstacles
// are still there for faults.
QImage Figure::finish() {
    if (painter_->isActive()) {
        // Setting this variable outlines every text's ink box in the drawing itself: magenta where
        // the text touches something, cyan where it is free.
        if (qEnvironmentVariableIsSet("DRAW_PICTURES_BOXES")) {
            painter_->setBrush(Qt::NoBrush);
            for (const TextBox& box : texts_) {
                painter_->setPen(QPen(touches(box, &box) ? Qt::magenta : Qt::cyan, 0.5));
                painter_->drawPolygon(box.corners());
            }
        }
        painter_->end();
    }
    // The background, the grid with a gap around every text, then the drawing.
    QImage out(size_ * scale_, QImage::Format_RGB32);
    out.setDevicePixelRatio(scale_);
    out.fill(background_);
    QPainter p(&out);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath open;
    // The clip is the whole picture minus each text's ink grown by one pixel, so grid lines stop
    // just short of every text but may run anywhere else.
    open.addRect(QRectF(QPointF(0, 0), QSizeF(size_)));
    for (const TextBox& box : texts_) {
        TextBox padded = box;
        padded.ink.adjust(-1, -1, 1, 1);
        QPainterPath hole;
        hole.addPolygon(padded.corners());
        hole.closeSubpath();
        open = open.subtracted(hole);
    }
    p.setClipPath(open);
    for (const GridLine& g : grid_) {
        p.setPen(g.pen);
        p.drawLine(g.a, g.b);
    }
    p.setClipping(false);
    // image_ has the same device pixel ratio as out, so drawing it at the logical origin covers
    // the picture exactly and is not clipped.
    p.drawImage(QPointF(0, 0), image_);
    p.end();
    return out;
}

void Figure::line(QPointF a, QPointF b, const QPen& pen) {
    painter_->setPen(pen);
    painter_->drawLine(a, b);
    // Half the pen width is recorded, so the clearance in touches is measured from the edge of the
    // stroke, not from its axis.
    segments_.push_back({a, b, pen.widthF() / 2});
}

void Figure::polyline(const QPolygonF& points, const QPen& pen) {
    // With fewer than two points nothing is drawn or recorded.
    if (points.size() < 2) return;
    painter_->setPen(pen);
    painter_->setBrush(Qt::NoBrush);
    painter_->drawPolyline(points);
    for (int i = 1; i < points.size(); ++i) segments_.push_back({points[i - 1], points[i], pen.widthF() / 2});
}

void Figure::dot(QPointF centre, qreal radius, const QPen& pen, const QBrush& brush) {
    painter_->setPen(pen);
    painter_->setBrush(brush);
    painter_->drawEllipse(centre, radius, radius);
    // The disc grows by half the pen width only when the dot has an outline; a dot with no pen
    // counts with its bare radius.
    discs_.push_back({centre, radius + (pen.style() == Qt::NoPen ? 0 : pen.widthF() / 2)});
}

// Unlike fill, a mark becomes an obstacle for texts through keepClear.
void Figure::mark(const QRectF& box, const QPen& pen, const QBrush& brush) {
    painter_->setPen(pen);
    painter_->setBrush(brush);
    painter_->drawRect(box);
    keepClear(QPolygonF(box));
}

// Only the four edges become obstacles, so a text may sit inside a frame as long as it keeps clear
// of the edges.
void Figure::frame(const QRectF& box, const QPen& pen) {
    line(box.topLeft(), box.topRight(), pen);
    line(box.topRight(), box.bottomRight(), pen);
    line(box.bottomRight(), box.bottomLeft(), pen);
    line(box.bottomLeft(), box.topLeft(), pen);
}

// Each edge, including the closing one from the last point back to the first, is recorded with
// half-width 0.5.
void Figure::keepClear(const QPolygonF& outline) {
    for (int i = 0; i < outline.size(); ++i)
        segments_.push_back({outline[i], outline[(i + 1) % outline.size()], 0.5});
    // Its inside as well: a disc over the middle covers what the edges do not.
    const QRectF b = outline.boundingRect();
    // The disc's radius is half the shorter side of the bounding box; a 10 × 4 box gets a disc of
    // radius 2 at its centre, so the ends of a long, thin outline are guarded by its edges alone.
    discs_.push_back({b.center(), std::min(b.width(), b.height()) / 2});
}

// Grid lines are stored and painted only in finish, beneath the drawing and clipped around texts.
// They are never obstacles, so texts may cross them freely.
void Figure::grid(QPointF a, QPointF b, const QPen& pen) { grid_.push_back({a, b, pen}); }

// Stored like grid lines, one per segment, and not closed; a backdrop is never an obstacle for
// texts.
void Figure::backdrop(const QPolygonF& points, const QPen& pen) {
    for (int i = 1; i < points.size(); ++i) grid_.push_back({points[i - 1], points[i], pen});
}

// A fill is not recorded, so texts may be placed on coloured areas.
void Figure::fill(const QPolygonF& area, const QColor& colour) {
    painter_->setPen(Qt::NoPen);
    painter_->setBrush(colour);
    painter_->drawPolygon(area);
}

// Only computes where the text would go; nothing is drawn or recorded. ink is the tight glyph
// rectangle relative to the baseline start, with y negative above the baseline.
TextBox Figure::measure(const QString& text, const QFont& font, const Spot& spot) const {
    const QFontMetricsF fm(font);
    TextBox box;
    box.text = text;
    box.font = font;
    box.ink = fm.tightBoundingRect(text);
    box.angle = spot.angle;
    // Vertical alignment by the capitals, so that a row of texts shares one line whatever
    // signs and marks stick out; the ink still counts in full for overlaps.
    const qreal cap = fm.capHeight();
    QPointF ref;
    if (spot.align & Qt::AlignLeft)
        ref.setX(box.ink.left());
    else if (spot.align & Qt::AlignRight)
        ref.setX(box.ink.right());
    else
        ref.setX(box.ink.center().x());
    if (spot.align & Qt::AlignTop)
        ref.setY(-cap);
    else if (spot.align & Qt::AlignBottom)
        ref.setY(std::max<qreal>(0, box.ink.bottom()));
    else if (spot.align & Qt::AlignBaseline)
        ref.setY(0);
    else
        ref.setY(-cap / 2);
    // The origin is chosen so that the reference point lands on spot.at after turning. For
    // AlignLeft|AlignVCenter, with an ink left of 0.5 and a cap height of 8, ref is (0.5, −4), and
    // the unturned origin is at + (−0.5, 4).
    box.origin = spot.at - Turn(spot.angle).map(ref);
    return box;
}

// Tests run in the text's own frame, so a turned text is checked against its exact ink and not its
// bounding box. self excludes a recorded box from the test against itself.
bool Figure::touches(const TextBox& box, const TextBox* self) const {
    const qreal clear = kClearance;
    // The edge of the picture counts as a line: a text cut off by it is as unreadable.
    if (!QRectF(QPointF(0, 0), QSizeF(size_)).adjusted(clear, clear, -clear, -clear).contains(box.bounds()))
        return true;
    for (const Segment& s : segments_)
        if (SegmentNear(IntoText(box, s.a), IntoText(box, s.b), box.ink, clear + s.halfWidth)) return true;
    for (const Disc& d : discs_) {
        const QPointF c = IntoText(box, d.centre);
        // dx and dy are the distances from the disc's centre to the nearest point of the ink
        // rectangle, and both are zero when the centre lies inside it.
        const qreal dx = std::max({box.ink.left() - c.x(), 0.0, c.x() - box.ink.right()});
        const qreal dy = std::max({box.ink.top() - c.y(), 0.0, c.y() - box.ink.bottom()});
        if (std::hypot(dx, dy) < clear + d.radius) return true;
    }
    for (const TextBox& other : texts_) {
        if (&other == self) continue;
        const QPolygonF c = other.corners();
        for (int i = 0; i < 4; ++i)
            if (SegmentNear(IntoText(box, c[i]), IntoText(box, c[(i + 1) % 4]), box.ink, clear)) return true;
        // The edge test misses a small text lying wholly inside another's ink, far from its edges;
        // this test of the centre catches it.
        if (other.ink.contains(IntoText(other, box.centre()))) return true;
    }
    return false;
}

bool Figure::isFree(const TextBox& box) const { return !touches(box, nullptr); }

// With a valid outline the glyph path is stroked 1.6 pixels wide and then filled over it, giving a
// halo; an invalid colour draws plain text.
void Figure::drawText(const TextBox& box, const QColor& colour, const QColor& outline) {
    QPainter& p = *painter_;
    p.save();
    p.translate(box.origin);
    p.rotate(box.angle);
    if (outline.isValid()) {
        QPainterPath path;
        path.addText(QPointF(0, 0), box.font, box.text);
        p.strokePath(path, QPen(outline, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.fillPath(path, colour);
    } else {
        p.setFont(box.font);
        p.setPen(colour);
        p.drawText(QPointF(0, 0), box.text);
    }
    p.restore();
}

// Draws at the spot without testing it, but records the box, so later placements keep clear of
// this text.
TextBox Figure::text(const QString& text, const QFont& font, const QColor& colour, const Spot& spot,
                     const QColor& outline) {
    TextBox box = measure(text, font, spot);
    // The 1.6-pixel ring reaches 0.8 beyond the glyphs, so the recorded ink grows by that much on
    // every side.
    if (outline.isValid()) box.ink.adjust(-0.8, -0.8, 0.8, 0.8);  // the ring is ink too
    drawText(box, colour, outline);
    texts_.push_back(box);
    return box;
}

// The first free spot wins. If none is free, the text goes to the first spot anyway, drawn and
// recorded, and faults will report it.
TextBox Figure::place(const QString& text, const QFont& font, const QColor& colour,
                      const std::vector<Spot>& spots) {
    for (const Spot& spot : spots) {
        const TextBox box = measure(text, font, spot);
        if (isFree(box)) {
            drawText(box, colour);
            texts_.push_back(box);
            return box;
        }
    }
    return this->text(text, font, colour, spots.front());
}

std::vector<TextBox> Figure::placeLines(const QStringList& lines, const QFont& font, const QColor& colour,
                                        const std::vector<Spot>& spots) {
    const QFontMetricsF fm(font);
    const qreal step = fm.lineSpacing();
    // Each line is centred on spot.x and the block is centred vertically on spot.y; the spot's
    // alignment and angle are ignored. Three lines with a line spacing of 15 at y 100 go to 85,
    // 100 and 115.
    auto layout = [&](const Spot& spot) {
        std::vector<TextBox> boxes;
        const qreal first = spot.at.y() - step * (lines.size() - 1) / 2;
        for (int i = 0; i < lines.size(); ++i)
            boxes.push_back(measure(lines[i], font, {QPointF(spot.at.x(), first + step * i), Qt::AlignCenter}));
        return boxes;
    };
    std::vector<TextBox> chosen = layout(spots.front());
    // A spot is taken only when every line of the block is free; otherwise the layout at the first
    // spot is kept.
    for (const Spot& spot : spots) {
        std::vector<TextBox> boxes = layout(spot);
        bool free = true;
        for (const TextBox& b : boxes) free = free && isFree(b);
        if (free) {
            chosen = boxes;
            break;
        }
    }
    for (const TextBox& b : chosen) {
        drawText(b, colour);
        texts_.push_back(b);
    }
    return chosen;
}

// The line is assumed to start outside the ink. If from lies inside it, lo stays 0 and the leader
// has zero length.
QPointF Figure::leaderEnd(QPointF from, const TextBox& to, const QPen& pen) const {
    // From the feature towards the middle of the text, stopping a little before its ink.
    const QPointF d = to.centre() - from;
    const qreal length = std::hypot(d.x(), d.y());
    if (length <= 0) return from;
    qreal lo = 0, hi = 1;  // the fraction where the line meets the ink, by halving
    // Forty halvings narrow the fraction to about 1e-12, which is far below a pixel for any
    // picture size.
    for (int i = 0; i < 40; ++i) {
        const qreal mid = (lo + hi) / 2;
        if (to.ink.contains(IntoText(to, from + d * mid)))
            hi = mid;
        else
            lo = mid;
    }
    const qreal gap = kClearance + pen.widthF() / 2 + 2;
    // The line backs off by the clearance, half the pen width and two more pixels, and never past
    // its start.
    return from + d * std::max<qreal>(0, lo - gap / length);
}

void Figure::leader(QPointF from, const TextBox& to, const QPen& pen) { line(from, leaderEnd(from, to, pen), pen); }

TextBox Figure::placeWithLeader(QPointF from, const QString& text, const QFont& font, const QColor& colour,
                                const std::vector<Spot>& spots, const QPen& pen) {
    const TextBox* chosen = nullptr;
    std::vector<TextBox> boxes;
    // Reserving keeps the vector from reallocating during the loop, so the chosen pointer into
    // boxes stays valid.
    boxes.reserve(spots.size());
    for (const Spot& spot : spots) {
        boxes.push_back(measure(text, font, spot));
        const TextBox& box = boxes.back();
        if (!isFree(box)) continue;
        const QPointF end = leaderEnd(from, box, pen);
        bool clear = true;
        // A spot also fails when its leader would pass within the clearance of any text already
        // recorded. The new text is not yet in texts_, so its own leader, which ends short of it,
        // is not tested against it.
        for (const TextBox& other : texts_)
            if (SegmentNear(IntoText(other, from), IntoText(other, end), other.ink, kClearance + pen.widthF() / 2)) clear = false;
        if (clear) {
            chosen = &box;
            break;
        }
    }
    const TextBox box = chosen ? *chosen : measure(text, font, spots.front());
    drawText(box, colour);
    texts_.push_back(box);
    // The leader is drawn through line, so it becomes an obstacle for later texts.
    leader(from, box, pen);
    return box;
}

// Each text is tested again against everything recorded, including lines and texts added after it,
// so an early text that was crossed later is reported.
QStringList Figure::faults() const {
    QStringList out;
    for (const TextBox& box : texts_)
        if (touches(box, &box)) out << QStringLiteral("\"%1\" touches a line, a mark, a text or the edge").arg(box.text);
    return out;
}

std::vector<QPolygonF> ClipToConvex(const QPolygonF& polyline, const QPolygonF& convex) {
    std::vector<QPolygonF> pieces;
    const int n = convex.size();
    qreal area = 0;
    // The sign of the shoelace sum gives the polygon's winding, and turn flips the edge normals so
    // they point inward either way; a zero area counts as negative.
    for (int i = 0; i < n; ++i) area += Cross(convex[i], convex[(i + 1) % n]);
    const qreal turn = area > 0 ? 1 : -1;
    bool open = false;  // the last piece ends where the next segment starts
    for (int k = 1; k < polyline.size(); ++k) {
        const QPointF p0 = polyline[k - 1], p1 = polyline[k];
        const QPointF d = p1 - p0;
        qreal tIn = 0, tOut = 1;
        bool outside = false;
        for (int i = 0; i < n && !outside; ++i) {
            const QPointF v = convex[i], w = convex[(i + 1) % n];
            const QPointF edge = w - v;
            const QPointF inward(-edge.y() * turn, edge.x() * turn);
            const qreal start = Dot(inward, p0 - v);
            const qreal rate = Dot(inward, d);
            // A segment parallel to this edge is wholly outside when its start lies on the outer
            // side, and is not limited by this edge otherwise.
            if (rate == 0) {
                if (start < 0) outside = true;
                continue;
            }
            const qreal t = -start / rate;
            if (rate > 0)
                tIn = std::max(tIn, t);
            else
                tOut = std::min(tOut, t);
            if (tIn > tOut) outside = true;
        }
        if (outside) {
            open = false;
            continue;
        }
        const QPointF a = p0 + d * tIn, b = p0 + d * tOut;
        // The previous piece reached the end of its segment and this one starts at its beginning,
        // so a run of segments that stays inside grows a single polyline.
        if (open && tIn == 0) {
            pieces.back() << b;
        } else {
            pieces.push_back(QPolygonF{a, b});
        }
        open = tOut == 1;
    }
    return pieces;
}

// Growing the rectangle by distance measures distance per axis, so near a corner a segment up to
// distance × √2 away still counts as near.
bool SegmentNear(QPointF a, QPointF b, const QRectF& box, qreal distance) {
    const QRectF r = box.adjusted(-distance, -distance, distance, distance);
    // Liang-Barsky: whether any part of the segment lies inside r.
    const QPointF d = b - a;
    qreal t0 = 0, t1 = 1;
    const qreal p[4] = {-d.x(), d.x(), -d.y(), d.y()};
    const qreal q[4] = {a.x() - r.left(), r.right() - a.x(), a.y() - r.top(), r.bottom() - a.y()};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            // Parallel to this pair of sides and outside the slab between them, so the segment
            // misses.
            if (q[i] < 0) return false;
            continue;
        }
        const qreal t = q[i] / p[i];
        if (p[i] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1) return false;
    }
    return true;
}

// Walks first in order and, within each segment, takes the crossing with the smallest t among all
// segments of second. The first crossing along first is returned. Parallel or collinear segments
// are skipped; best starts at 2, meaning none.
bool FirstCrossing(const QPolygonF& first, const QPolygonF& second, QPointF* at, int* segment) {
    for (int i = 1; i < first.size(); ++i) {
        const QPointF p = first[i - 1], r = first[i] - first[i - 1];
        qreal best = 2;
        for (int j = 1; j < second.size(); ++j) {
            const QPointF q = second[j - 1], s = second[j] - second[j - 1];
            const qreal denom = Cross(r, s);
            if (denom == 0) continue;
            const qreal t = Cross(q - p, s) / denom;
            const qreal u = Cross(q - p, r) / denom;
            if (t >= 0 && t <= 1 && u >= 0 && u <= 1) best = std::min(best, t);
        }
        if (best <= 1) {
            if (at) *at = p + r * best;
            if (segment) *segment = i - 1;
            return true;
        }
    }
    return false;
}

QPointF PointAlong(const QPolygonF& polyline, qreal fraction, qreal* angle) {
    qreal total = 0;
    for (int i = 1; i < polyline.size(); ++i) total += QLineF(polyline[i - 1], polyline[i]).length();
    // The fraction is clamped to 0..1 and turned into a distance along the whole polyline.
    qreal want = std::clamp<qreal>(fraction, 0, 1) * total;
    for (int i = 1; i < polyline.size(); ++i) {
        const QLineF seg(polyline[i - 1], polyline[i]);
        // The last segment takes any rounding overshoot. A zero-length segment gives its start
        // point.
        if (want <= seg.length() || i == polyline.size() - 1) {
            // Negating the angle turns it into the clockwise angle that QPainter::rotate uses with
            // y pointing down, so a text can follow the line.
            if (angle) *angle = -seg.angle();  // QLineF counts counter-clockwise with y up
            return seg.length() > 0 ? seg.pointAt(std::min<qreal>(1, want / seg.length())) : seg.p1();
        }
        want -= seg.length();
    }
    // Only reached with fewer than two points: the first point, or (0, 0) for an empty polygon, at
    // angle 0.
    if (angle) *angle = 0;
    return polyline.isEmpty() ? QPointF() : polyline.front();
}

// Area-weighted centroid by the shoelace sums, valid for either winding. The square (0,0), (2,0),
// (2,2), (0,2) gives a = 8 and cx = 24, so x = 24 / 24 = 1.
QPointF Centroid(const QPolygonF& polygon) {
    qreal a = 0, cx = 0, cy = 0;
    const int n = polygon.size();
    for (int i = 0; i < n; ++i) {
        const QPointF p = polygon[i], q = polygon[(i + 1) % n];
        const qreal c = Cross(p, q);
        a += c;
        cx += (p.x() + q.x()) * c;
        cy += (p.y() + q.y()) * c;
    }
    // A polygon with zero area, collinear or empty, falls back to the centre of its bounding box.
    if (a == 0) return polygon.boundingRect().center();
    return QPointF(cx / (3 * a), cy / (3 * a));
}

}  // namespace drawing
