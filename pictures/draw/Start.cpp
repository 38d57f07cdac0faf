// The start window's pictures: the logo (168) and the fluid systems the program covers (169).
#include "pictures/draw/Catalogue.h"
#include "pictures/draw/Plot.h"

#include <QFontMetricsF>
#include <QPolygonF>

#include <cmath>

namespace drawing {

namespace {

const QColor kNavy(0x1d, 0x35, 0x57);
const QColor kSteel(0x3f, 0x7c, 0xb8);
const QColor kPale(0xdd, 0xe9, 0xf6);
const QColor kSlate(0x3b, 0x4a, 0x5a);

// The component colours of the fluid-system marks.
const QColor kWater(0x2e, 0x86, 0xde);
const QColor kNaCl(0xd8, 0x3a, 0x2e);
const QColor kKCl(0x27, 0xae, 0x60);
const QColor kCaCl2(0xef, 0x9a, 0x12);

// The largest font of a family, from `start` pixels down, whose text is at most `width` wide.
QFont Fitting(QFont (*face)(int, bool), int start, bool bold, const QString& text, qreal width) {
    for (int px = start; px > 6; --px) {
        const QFont font = face(px, bold);
        if (QFontMetricsF(font).tightBoundingRect(text).width() <= width) return font;
    }
    return face(6, bold);
}

}  // namespace

// 168: a fluid inclusion (a hexagonal cavity with a vapour bubble and a salt cube) beside the
// program's name.
void DrawLogo(Figure& f) {
    const QPointF centre(42, 43.5);
    const qreal radius = 36;
    QPolygonF hexagon;
    for (int i = 0; i < 6; ++i) {
        const qreal a = (60.0 * i - 90 + 15) * M_PI / 180;
        hexagon << centre + QPointF(std::cos(a), std::sin(a)) * radius;
    }
    f.fill(hexagon, kPale);
    f.polyline(hexagon << hexagon.front(), Pen(kNavy, 2.2));
    f.dot(centre + QPointF(11, -11), 10, Pen(kNavy, 2), Qt::white);  // the vapour bubble
    // The salt cube, drawn in outline.
    const QPointF c = centre + QPointF(-14, 9);
    const qreal s = 13, d = 5;
    const QPen cube = Pen(kNavy, 1.4);
    f.mark(QRectF(c, QSizeF(s, s)), cube, QColor(0xc9, 0xdb, 0xef));
    f.polyline(QPolygonF{c, c + QPointF(d, -d), c + QPointF(s + d, -d), c + QPointF(s, 0)}, cube);
    f.line(c + QPointF(s + d, -d), c + QPointF(s + d, s - d), cube);
    f.line(c + QPointF(s + d, s - d), c + QPointF(s, s), cube);

    const QString name = QStringLiteral("Pellox Keldrun");
    const QFont title = Fitting(Serif, 32, true, name, 246);
    f.text(name, title, kNavy, {QPointF(224, 38), Qt::AlignHCenter | Qt::AlignBottom});
    f.line(QPointF(100, 50), QPointF(348, 50), Pen(kSteel, 2));
    f.text(QStringLiteral("fluid inclusion microthermometry"), Sans(12), QColor(0x55, 0x55, 0x55),
           {QPointF(224, 58), Qt::AlignHCenter | Qt::AlignTop});
}

// 169: the five fluid systems, each with a mark of its components: water (blue) joined to one
// salt, or water and two salts at the corners of a triangle.
void DrawFluidSystems(Figure& f) {
    struct System {
        QString name;
        QColor salt, second;  // `second` is invalid for a single salt
    };
    const QString sub2 = QStringLiteral("\u2082");
    const System systems[] = {
        {QStringLiteral("NaCl"), kNaCl, QColor()},
        {QStringLiteral("KCl"), kKCl, QColor()},
        {QStringLiteral("CaCl") + sub2, kCaCl2, QColor()},
        {QStringLiteral("NaCl-KCl"), kNaCl, kKCl},
        {QStringLiteral("NaCl-CaCl") + sub2, kNaCl, kCaCl2},
    };
    const qreal mark = 7.5, afterMark = 2.2, between = 3.5;
    // The largest font at which the whole row fits, a little narrower than the others.
    QFont font;
    for (int px = 11; px > 6; --px) {
        font = Sans(px);
        font.setStretch(QFont::SemiCondensed);
        const QFontMetricsF fm(font);
        qreal width = 0;
        for (const System& s : systems) width += mark + afterMark + fm.tightBoundingRect(s.name).width();
        width += between * 4;
        if (width <= f.size().width() - 2) break;
    }

    const QFontMetricsF fm(font);
    qreal total = between * 4;
    for (const System& s : systems) total += mark + afterMark + fm.tightBoundingRect(s.name).width();
    qreal x = (f.size().width() - total) / 2;
    const qreal mid = f.size().height() / 2.0;
    const QPen stroke = Pen(kSlate, 1);
    for (const System& s : systems) {
        const qreal top = mid - 5, bottom = mid + 5;
        if (!s.second.isValid()) {
            f.line(QPointF(x + 1.5, top + 1), QPointF(x + mark - 1.5, bottom - 1), stroke);
            f.dot(QPointF(x + 1.5, top + 1), 1.8, Qt::NoPen, kWater);
            f.dot(QPointF(x + mark - 1.5, bottom - 1), 1.8, Qt::NoPen, s.salt);
        } else {
            const QPointF apex(x + mark / 2, top + 1), left(x + 1.5, bottom - 1), right(x + mark - 1.5, bottom - 1);
            f.polyline(QPolygonF{apex, left, right, apex}, stroke);
            f.dot(apex, 1.8, Qt::NoPen, kWater);
            f.dot(left, 1.8, Qt::NoPen, s.salt);
            f.dot(right, 1.8, Qt::NoPen, s.second);
        }
        x += mark + afterMark;
        const TextBox t = f.text(s.name, font, kSlate, {QPointF(x, mid), Qt::AlignLeft | Qt::AlignVCenter});
        x += t.ink.width() + between;
    }
}

}  // namespace drawing
