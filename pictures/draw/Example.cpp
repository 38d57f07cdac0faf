// 176: the worked example of the H2O-NaCl-CaCl2 salinity window's note: the phase assemblages
// of the inclusion on heating, from the metastable cotectic at the bottom to the homogeneous
// brine at the top, with the temperatures of the changes between them. A scheme, not to scale;
// its temperatures are those of the note's text.
#include "pictures/draw/Catalogue.h"
#include "pictures/draw/Plot.h"

namespace drawing {

void DrawHeatingExample(Figure& f) {
    f.text(QStringLiteral("Heating of the example inclusion (not to scale)"), Sans(13, true), colour::kInk,
           {QPointF(200, 12), Qt::AlignHCenter | Qt::AlignVCenter});

    struct Stage {
        const char* assemblage;
        const char* what;
        QColor fill;
        const char* below;  // the temperature of the change under it (none for the lowest)
    };
    const Stage stages[] = {
        {"L + V", "homogeneous brine", QColor(0xdf, 0xee, 0xff), "160"},
        {"H + L + V", "halite dissolves at 160 \u02DAC", QColor(0xfd, 0xeb, 0xd3), "-13.4"},
        {"HH + H + L + V", "hydrohalite to halite (peritectic)", QColor(0xfd, 0xe0, 0xe0), "-15.4"},
        {"HH + L + V", "hydrohalite dissolves gradually", QColor(0xeb, 0xe3, 0xf9), "-42.2"},
        {"I + HH + L + V", "brine on the stable ice + hydrohalite cotectic", QColor(0xdd, 0xf3, 0xe0), "-52"},
        {"I + HH + L + V", "metastable cotectic extension", QColor(0xee, 0xee, 0xee), nullptr},
    };
    // Half-pixel edges keep the 1-pixel frames sharp at 1x.
    const qreal left = 92.5, right = 392.5, top = 30.5, height = 36;
    const QPen frame = Pen(QColor(0x55, 0x55, 0x55), 1);
    const QFont bold = Sans(12, true), plain = Sans(11), small = Sans(11);
    qreal y = top;
    qreal labelsLeft = left;
    for (const Stage& s : stages) {
        const QRectF box(left, y, right - left, height);
        f.fill(QPolygonF(box), s.fill);
        f.frame(box, frame);
        f.text(QString::fromUtf8(s.assemblage), bold, colour::kInk, {QPointF(left + 9, y + 10), Qt::AlignLeft | Qt::AlignVCenter});
        f.text(QString::fromUtf8(s.what), plain, colour::kInk, {QPointF(left + 9, y + 26), Qt::AlignLeft | Qt::AlignVCenter});
        y += height;
        if (s.below) {
            // The change between this stage and the one under it, on the boundary.
            f.line(QPointF(left - 4, y), QPointF(left, y), frame);
            const TextBox t = f.text(QString::fromUtf8(s.below) + QStringLiteral(" \u02DAC"), small, colour::kInk,
                                     {QPointF(left - 7, y), Qt::AlignRight | Qt::AlignVCenter});
            labelsLeft = std::min(labelsLeft, t.bounds().left());
        }
    }
    const qreal bottom = y;

    // The heating arrow, clear of the temperatures, with its name beside it.
    const qreal arrowX = labelsLeft - 9;
    const QPen arrow = Pen(colour::kInk, 1.4);
    f.line(QPointF(arrowX, bottom - 4), QPointF(arrowX, top + 2), arrow);
    const QPolygonF head{QPointF(arrowX - 4, top + 9), QPointF(arrowX, top), QPointF(arrowX + 4, top + 9)};
    f.polyline(head, arrow);
    f.text(QStringLiteral("heating"), small, colour::kInk,
           {QPointF(arrowX - 5, (top + bottom) / 2), Qt::AlignHCenter | Qt::AlignBottom, -90});

    f.text(QStringLiteral("I ice, HH hydrohalite, H halite, L brine, V vapour"), small, colour::kInk,
           {QPointF(12, bottom + 13), Qt::AlignLeft | Qt::AlignVCenter});
    f.text(QStringLiteral("final ice melting at -42.2 \u02DAC; halite dissolves last"), small, colour::kInk,
           {QPointF(12, bottom + 30), Qt::AlignLeft | Qt::AlignVCenter});
}

}  // namespace drawing
