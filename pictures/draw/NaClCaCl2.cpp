// The H2O-NaCl-CaCl2 pictures: the ice field after Oakes et al. (173), the CaCl2-rich side
// (174) and the water-rich corner (175) of the Steele-MacInnis surfaces, and the liquidus
// fields (177) with their CaCl2-rich side enlarged (178).
#include "pictures/draw/Catalogue.h"
#include "pictures/draw/Models.h"
#include "pictures/draw/Plot.h"

#include "equations/Globals.h"

#include <QPolygonF>

#include <algorithm>
#include <cmath>

namespace drawing {

namespace {

// Axes with CaCl2 across and NaCl up (173-175), or NaCl across and CaCl2 up (177, 178).
enum class Across { CaCl2, NaCl };

QPointF Point(const Axes& a, Across across, const Liquid& l) {
    return across == Across::CaCl2 ? a.at(l.other(), l.nacl()) : a.at(l.nacl(), l.other());
}

QPolygonF Map(const Axes& a, Across across, const std::vector<Liquid>& c) {
    QPolygonF out;
    for (const Liquid& l : c) out << Point(a, across, l);
    return out;
}

// The height of a curve at a place across the axes (its first crossing there), in data units.
double HeightAt(const std::vector<Liquid>& c, Across across, double x) {
    auto across_ = [&](const Liquid& l) { return across == Across::CaCl2 ? l.other() : l.nacl(); };
    auto up = [&](const Liquid& l) { return across == Across::CaCl2 ? l.nacl() : l.other(); };
    for (std::size_t i = 1; i < c.size(); ++i) {
        const double a = across_(c[i - 1]), b = across_(c[i]);
        if ((a - x) * (b - x) <= 0 && a != b) return up(c[i - 1]) + (up(c[i]) - up(c[i - 1])) * (x - a) / (b - a);
    }
    return 0.0;
}

std::vector<Liquid> Reversed(std::vector<Liquid> c) {
    std::reverse(c.begin(), c.end());
    return c;
}

// The polygon of a field, from the curves that bound it in turn.
QPolygonF Field(const Axes& a, Across across, std::initializer_list<std::vector<Liquid>> parts) {
    QPolygonF out;
    for (const auto& part : parts) out << Map(a, across, part);
    return out;
}

const QPen kCotectic = Pen(colour::kInk, 2);

// The labels of fields too narrow for their names: a dot in the field and a line to the name.
void Pointer(Figure& f, QPointF inside, const QString& name, const QFont& font, const std::vector<Spot>& spots) {
    f.placeWithLeader(inside, name, font, colour::kInk, spots, Pen(colour::kInk, 0.8));
    f.dot(inside, 1.5, Qt::NoPen, colour::kInk);
}

// The titles over a diagram, centred at the top.
void Title(Figure& f, const QStringList& lines) {
    const QFont font = Sans(13, true);
    const qreal x = f.size().width() / 2.0;
    qreal y = 12;
    for (const QString& line : lines) {
        f.text(line, font, colour::kInk, {QPointF(x, y), Qt::AlignHCenter | Qt::AlignVCenter});
        y += 17;
    }
}

// The five liquidus fields as polygons (the halite field is everything else).
struct Fields {
    QPolygonF ice, hydrohalite, antarcticite, tetrahydrate, sinjarite;
};

Fields LiquidusFields(const Axes& a, Across across) {
    const NaClCaCl2& s = NaClCaCl2System();
    const auto& c = s.cotectic;
    const Liquid origin{0, 0, 0};
    const Liquid sinjariteTop{0, 0, c[18].back().W};
    Fields f;
    f.ice = Field(a, across, {{origin, s.naclEutectic}, Reversed(c[10]), c[11]});
    f.hydrohalite = Field(a, across, {{s.naclEutectic, s.naclPeritectic}, Reversed(c[12]), Reversed(c[13]), c[10]});
    f.antarcticite = Field(a, across, {Reversed(c[11]), c[13], c[14], c[15]});
    f.tetrahydrate = Field(a, across, {Reversed(c[15]), c[16], c[17]});
    f.sinjarite = Field(a, across, {Reversed(c[17]), c[18], {sinjariteTop}});
    return f;
}

namespace fill {
const QColor kIce(0xd6, 0xe6, 0xf7);
const QColor kHydrohalite(0xdc, 0xef, 0xd2);
const QColor kHalite(0xfb, 0xe1, 0xd4);
const QColor kAntarcticite(0xff, 0xf0, 0xc4);
const QColor kTetrahydrate(0xe6, 0xdf, 0xf4);
const QColor kSinjarite(0xf6, 0xda, 0xe6);
}  // namespace fill

// Fills the fields inside the axes and draws their boundaries.
Fields DrawFields(Figure& f, const Axes& a) {
    const Fields fields = LiquidusFields(a, Across::NaCl);
    f.painter().save();
    f.painter().setClipRect(a.box);
    f.fill(QPolygonF(a.box), fill::kHalite);
    f.fill(fields.ice, fill::kIce);
    f.fill(fields.hydrohalite, fill::kHydrohalite);
    f.fill(fields.antarcticite, fill::kAntarcticite);
    f.fill(fields.tetrahydrate, fill::kTetrahydrate);
    f.fill(fields.sinjarite, fill::kSinjarite);
    f.painter().restore();
    const NaClCaCl2& s = NaClCaCl2System();
    for (int cot = 10; cot <= 18; ++cot) a.curve(f, Map(a, Across::NaCl, s.cotectic[cot]), Pen(QColor(0x33, 0x33, 0x33), 1.1));
    return fields;
}

}  // namespace

// 173: the ice field after Oakes et al. (1990): its isotherms, continued beyond the cotectic
// line where they cross it.
void DrawOakesIceField(Figure& f) {
    Title(f, {QStringLiteral("Ice field of H2O-NaCl-CaCl2 (Oakes et al., 1990)")});
    const Axes axes{QRectF(50.5, 30.5, 328, 262), 0, 32, 0, 25};
    const QColor yellow = colour::kYellow;
    const QColor brown(0x5a, 0x45, 0x00);
    axes.draw(f, 0, 0, {0, 5, 10, 15, 20, 25, 30}, {0, 5, 10, 15, 20, 25}, QStringLiteral("mass% CaCl2"),
              QStringLiteral("mass% NaCl"), yellow, brown, Sans(12, true));

    const NaClCaCl2& s = NaClCaCl2System();
    // The cotectic line that bounds the ice field, from the NaCl side to the CaCl2 side.
    std::vector<Liquid> boundary = Reversed(s.cotectic[10]);
    boundary.insert(boundary.end(), s.cotectic[11].begin(), s.cotectic[11].end());
    const QPolygonF cotectic = Map(axes, Across::CaCl2, boundary);

    const QPen stable = Pen(colour::kInk, 0.9);
    const QPen beyond = Pen(QColor(0xee, 0x11, 0x11), 1.1, Qt::DashLine);
    std::vector<std::pair<QPolygonF, int>> isotherms;
    for (int T = -5; T >= -35; T -= 5) {
        // From the CaCl2 side (in the ice field) towards the NaCl side.
        const auto line = Sample([&](double r) { return Liquid{double(T), r, Globals::Mass_Oakes90(Kelvin(T), r)}; },
                                 0.0, 1.0, 400);
        const QPolygonF points = Map(axes, Across::CaCl2, line);
        QPointF cross;
        int segment = 0;
        if (FirstCrossing(points, cotectic, &cross, &segment)) {
            QPolygonF inside = points.mid(0, segment + 1);
            inside << cross;
            QPolygonF outside{cross};
            outside << points.mid(segment + 1);
            axes.curve(f, inside, stable);
            axes.curve(f, outside, beyond);
            isotherms.push_back({inside, T});
        } else {
            axes.curve(f, points, stable);
            isotherms.push_back({points, T});
        }
    }
    axes.curve(f, cotectic, Pen(colour::kInk, 2.2));
    axes.curve(f, Map(axes, Across::CaCl2, s.cotectic[13]), Pen(colour::kInk, 2.2));

    // The temperatures in black along their isotherms, low down towards the CaCl2 side; the
    // colder isotherms lie close together, so each label takes the first gap where it fits.
    const QFont label = Sans(10, true);
    for (const auto& [line, T] : isotherms) f.place(Number(T), label, colour::kInk, Along(line, 0.04, 0.7, 40, 2.5, true));
    f.place(QStringLiteral("hydrohalite"), Sans(13, true), colour::kInk, Area(QRectF(axes.at(8, 23), axes.at(16, 20))));
    f.place(QStringLiteral("ice"), Sans(15, true), colour::kInk, Area(QRectF(axes.at(3, 12), axes.at(12, 4))));
    // The cotectic line, named from the hydrohalite side.
    qreal angle = 0;
    const QPointF on = PointAlong(cotectic, 0.72, &angle);
    std::vector<Spot> spots;
    for (const Spot& spot : Area(QRectF(on + QPointF(10, -95), on + QPointF(70, -40)), 3)) spots.push_back({spot.at, Qt::AlignLeft | Qt::AlignBottom});
    const TextBox name = f.place(QStringLiteral("cotectic line"), Sans(11, false, true), colour::kInk, spots);
    f.leader(on, name, Pen(colour::kInk, 0.7));
}

// 174: the CaCl2-rich side of the Steele-MacInnis surfaces: the cotectics between the
// antarcticite, tetrahydrate, sinjarite and halite fields and isotherms in each field.
void DrawCaCl2RichSide(Figure& f) {
    Title(f, {QStringLiteral("CaCl2-rich side: antarcticite,"), QStringLiteral("tetrahydrate, sinjarite and halite")});
    const Axes axes{QRectF(50.5, 47.5, 285, 290), 30, 75, 0, 2.5};
    axes.draw(f, 0, 0, {30, 40, 50, 60, 70}, {0, 0.5, 1, 1.5, 2, 2.5}, QStringLiteral("mass% CaCl2"), QStringLiteral("mass% NaCl"));
    f.text(QStringLiteral("thick: cotectic lines;  blue: isotherms"), Sans(10), colour::kInk,
           {QPointF(50, 386), Qt::AlignLeft | Qt::AlignVCenter});

    const NaClCaCl2& s = NaClCaCl2System();
    // The isotherms are many and close: thin lines behind the field names.
    const QPen thin = Pen(colour::kIsotherm, 0.8);
    auto isotherms = [&](int phase, std::initializer_list<double> temperatures) {
        for (double T : temperatures)
            for (const auto& run : s.isotherm(phase, T))
                for (const QPolygonF& piece : ClipToConvex(Map(axes, Across::CaCl2, run), axes.outline())) f.backdrop(piece, thin);
    };
    isotherms(3, {0, 20, 40, 60, 100, 140});
    isotherms(5, {-40, -30, -20, -10, 0, 10, 20});
    isotherms(6, {32, 36, 40, 44});
    isotherms(7, {60, 90, 120, 150, 180});
    for (int cot : {13, 14, 15, 16, 17, 18}) axes.curve(f, Map(axes, Across::CaCl2, s.cotectic[cot]), kCotectic);

    const QFont name = Sans(13, true);
    f.place(QStringLiteral("halite"), name, colour::kInk, Area(QRectF(axes.at(52, 2.3), axes.at(70, 1.6))));
    f.place(QStringLiteral("antarcticite"), name, colour::kInk, Area(QRectF(axes.at(36, 0.55), axes.at(42, 0.2))));
    // The tetrahydrate field is too narrow for its name: named from above.
    const QPointF inTetra = axes.at(52.6, 0.12);
    std::vector<Spot> above;
    for (const Spot& spot : Area(QRectF(axes.at(44, 1.2), axes.at(54, 0.8)), 3)) above.push_back(spot);
    Pointer(f, inTetra, QStringLiteral("tetrahydrate"), name, above);
    f.place(QStringLiteral("sinjarite"), name, colour::kInk, Area(QRectF(axes.at(60, 0.35), axes.at(68, 0.15))));
}

// 175: the water-rich corner of the Steele-MacInnis surfaces: the cotectics between the ice,
// hydrohalite, antarcticite and halite fields, ice isotherms every 10 ˚C and the antarcticite
// isotherms.
void DrawWaterRichCorner(Figure& f) {
    Title(f, {QStringLiteral("H2O-rich corner: ice, hydrohalite,"), QStringLiteral("antarcticite and halite fields")});
    const Axes axes{QRectF(50.5, 47.5, 285, 370), 0, 40, 0, 30};
    axes.draw(f, 0, 0, {0, 10, 20, 30, 40}, {0, 5, 10, 15, 20, 25, 30}, QStringLiteral("mass% CaCl2"), QStringLiteral("mass% NaCl"));
    f.text(QStringLiteral("thick: cotectic lines;  blue: isotherms (\u02DAC)"), Sans(10), colour::kInk,
           {QPointF(50, 459), Qt::AlignLeft | Qt::AlignVCenter});

    const NaClCaCl2& s = NaClCaCl2System();
    const QPen thin = Pen(colour::kIsotherm, 0.9);
    // Every 10 ˚C down to -40 ˚C; the -50 ˚C isotherm is a stub beside the eutectic.
    std::vector<std::pair<QPolygonF, int>> ice;
    for (int T = -10; T >= -40; T -= 10)
        for (const auto& run : s.isotherm(1, T)) {
            const QPolygonF line = Map(axes, Across::CaCl2, run);
            axes.curve(f, line, thin);
            ice.push_back({line, T});
        }
    for (int T : {-40, -30, -20, -10, 0})
        for (const auto& run : s.isotherm(5, T)) axes.curve(f, Map(axes, Across::CaCl2, run), thin);
    for (int cot : {10, 11, 12, 13, 14}) axes.curve(f, Map(axes, Across::CaCl2, s.cotectic[cot]), kCotectic);

    // Each ice isotherm named along itself on its warmer side, low down where there is room.
    const QFont label = Sans(10, false, true);
    for (const auto& [line, T] : ice) {
        std::vector<Spot> spots;
        for (qreal gap : {3.0, 5.0, 8.0})
            for (const Spot& spot : Along(line, 0.05, 0.95, 45, gap, true, 1)) spots.push_back(spot);
        for (const Spot& spot : Along(line, 0.05, 0.95, 45, 3, true, -1)) spots.push_back(spot);
        f.place(Number(T) + QStringLiteral("\u02DA"), label, colour::kIsotherm.darker(130), spots);
    }

    const QFont name = Sans(13, true);
    f.place(QStringLiteral("halite"), name, colour::kInk, Area(QRectF(axes.at(22, 20), axes.at(30, 14))));
    f.place(QStringLiteral("ice"), name, colour::kInk, Area(QRectF(axes.at(5, 9), axes.at(12, 4))));
    // The hydrohalite band and the antarcticite corner are narrow: named from beside them.
    const double bandX = 4;
    const QPointF inBand = axes.at(bandX, (HeightAt(s.cotectic[10], Across::CaCl2, bandX) + HeightAt(s.cotectic[12], Across::CaCl2, bandX)) / 2);
    std::vector<Spot> spots;
    for (const Spot& spot : Area(QRectF(axes.at(7, 29), axes.at(13, 27)), 3)) spots.push_back(spot);
    for (const Spot& spot : Area(QRectF(inBand + QPointF(20, -70), inBand + QPointF(90, -25)), 3))
        spots.push_back({spot.at, Qt::AlignLeft | Qt::AlignBottom});
    Pointer(f, inBand, QStringLiteral("hydrohalite"), name, spots);
    // Inside the antarcticite field, on an isotherm between two of those drawn.
    const auto between = s.isotherm(5, -35);
    const QPointF inAnt = between.empty() ? axes.at(33, 0.5) : PointAlong(Map(axes, Across::CaCl2, between.front()), 0.4);
    std::vector<Spot> antSpots;
    for (const Spot& spot : Area(QRectF(axes.at(26, 7), axes.at(38, 3.5)), 3)) antSpots.push_back({spot.at, Qt::AlignHCenter | Qt::AlignBottom});
    Pointer(f, inAnt, QStringLiteral("antarcticite"), name, antSpots);
}

// 177: the liquidus fields of H2O-NaCl-CaCl2, with the part enlarged in 178 marked.
void DrawLiquidusFields(Figure& f) {
    Title(f, {QStringLiteral("H2O - NaCl - CaCl2: liquidus fields")});
    const Axes axes{QRectF(50.5, 30.5, 315, 391), 0, 30, 0, 65};
    const Fields fields = DrawFields(f, axes);
    axes.draw(f, 0, 0, {0, 5, 10, 15, 20, 25, 30}, {0, 10, 20, 30, 40, 50, 60}, QStringLiteral("mass % NaCl"),
              QStringLiteral("mass % CaCl2"));

    // The part that 178 enlarges.
    const QRectF enlarged(axes.at(0, 62), axes.at(2.5, 26));
    f.frame(enlarged, Pen(QColor(0x66, 0x66, 0x66), 0.9, Qt::DashLine));
    std::vector<Spot> note;
    for (qreal dx : {8.0, 12.0, 16.0}) note.push_back({enlarged.topRight() + QPointF(dx, -3), Qt::AlignLeft | Qt::AlignBottom});
    f.place(QStringLiteral("enlarged on the right"), Sans(10, false, true), colour::kInk, note);

    const QFont big = Sans(17, true);
    f.place(QStringLiteral("Halite"), big, colour::kInk, Area(QRectF(axes.at(14, 47), axes.at(20, 40))));
    f.place(QStringLiteral("Ice"), big, colour::kInk, Area(QRectF(axes.at(6, 12), axes.at(11, 6))));
    const QFont name = Sans(12);
    // The narrow fields, named to the right of the enlarged part.
    auto pointer = [&](const QPolygonF& field, const QString& text, double y) {
        std::vector<Spot> spots;
        for (qreal dy : {0.0, -4.0, 4.0, -8.0, 8.0})
            for (qreal x : {5.0, 6.0, 7.0}) spots.push_back({QPointF(axes.at(x, y).x(), axes.at(x, y).y() + dy), Qt::AlignLeft | Qt::AlignVCenter});
        Pointer(f, Centroid(field), text, name, spots);
    };
    pointer(fields.sinjarite.intersected(QPolygonF(enlarged)), QStringLiteral("Sinjarite"), 59);
    pointer(fields.tetrahydrate, QStringLiteral("Tetrahydrate"), 51);
    pointer(fields.antarcticite, QStringLiteral("Antarcticite"), 39);
    // The hydrohalite band, named from the halite side.
    const NaClCaCl2& s = NaClCaCl2System();
    const Liquid low = s.cotectic[10][s.cotectic[10].size() / 2];
    const QPointF onBand = (Point(axes, Across::NaCl, low) + axes.at(low.nacl() + 1.3, low.other())) / 2;
    std::vector<Spot> spots;
    for (const Spot& spot : Area(QRectF(onBand + QPointF(15, -55), onBand + QPointF(60, -20)), 3))
        spots.push_back({spot.at, Qt::AlignLeft | Qt::AlignBottom});
    Pointer(f, onBand, QStringLiteral("Hydrohalite"), name, spots);
}

// 178: the CaCl2-rich side of the liquidus fields enlarged, with the invariant points and
// their temperatures.
void DrawLiquidusEnlarged(Figure& f) {
    Title(f, {QStringLiteral("CaCl2-rich side, enlarged")});
    const Axes axes{QRectF(50.5, 30.5, 330, 324), 0, 2.5, 26, 62};
    DrawFields(f, axes);
    axes.draw(f, 0, 0, {0, 0.5, 1, 1.5, 2, 2.5}, {30, 35, 40, 45, 50, 55, 60}, QStringLiteral("mass % NaCl"),
              QStringLiteral("mass % CaCl2"));

    const NaClCaCl2& s = NaClCaCl2System();
    struct Invariant {
        const Liquid& at;
        int decimals;
    };
    const Invariant points[] = {
        {s.tetrahydrateSinjarite, 1}, {s.antarcticiteTetrahydrate, 1}, {s.hydrohaliteHalite, 1}, {s.eutectic, 2},
    };
    for (const Invariant& p : points) f.dot(Point(axes, Across::NaCl, p.at), 2.5, Qt::NoPen, colour::kInk);
    const QFont font = Sans(11);
    for (const Invariant& p : points) {
        const QPointF at = Point(axes, Across::NaCl, p.at);
        std::vector<Spot> spots{{at + QPointF(14, 0), Qt::AlignLeft | Qt::AlignVCenter},
                                {at + QPointF(20, 0), Qt::AlignLeft | Qt::AlignVCenter},
                                {at + QPointF(10, 12), Qt::AlignLeft | Qt::AlignTop},
                                {at + QPointF(-10, 12), Qt::AlignRight | Qt::AlignTop},
                                {at + QPointF(10, -10), Qt::AlignLeft | Qt::AlignBottom}};
        for (const Spot& spot : Ring(at, 8, 24)) spots.push_back(spot);
        f.place(SignedCelsius(p.at.T, p.decimals), font, colour::kInk, spots);
    }

    const QFont name = Sans(13, true);
    f.place(QStringLiteral("Halite"), Sans(16, true), colour::kInk, Area(QRectF(axes.at(1.6, 48), axes.at(2.1, 44))));
    f.place(QStringLiteral("Ice"), name, colour::kInk, Area(QRectF(axes.at(0.4, 28.5), axes.at(1.0, 27))));
    f.place(QStringLiteral("Antarcticite"), name, colour::kInk, Area(QRectF(axes.at(0.3, 42), axes.at(0.8, 37))));
    f.placeLines({QStringLiteral("Tetra-"), QStringLiteral("hydrate")}, name, colour::kInk,
                 Area(QRectF(axes.at(0.15, 53), axes.at(0.35, 50)), 2));
    f.place(QStringLiteral("Sinjarite"), name, colour::kInk, Area(QRectF(axes.at(0.15, 61), axes.at(0.3, 58)), 2));
    // Along the middle of the hydrohalite band, between its two cotectics.
    QPolygonF middle;
    for (double x = 1.9; x <= 2.5; x += 0.02)
        middle << axes.at(x, (HeightAt(s.cotectic[10], Across::NaCl, x) + HeightAt(s.cotectic[12], Across::NaCl, x)) / 2);
    std::vector<Spot> band;
    for (int i = 0; i <= 20; ++i) {
        qreal angle = 0;
        const QPointF p = PointAlong(middle, 0.3 + 0.4 * i / 20, &angle);
        const QPointF down(-std::sin(angle * M_PI / 180), std::cos(angle * M_PI / 180));
        for (qreal o : {0.0, -1.0, 1.0, -2.0, 2.0, -3.0}) band.push_back({p + down * o, Qt::AlignCenter, angle});
    }
    f.place(QStringLiteral("Hydrohalite"), Sans(11, true), colour::kInk, band);
}

}  // namespace drawing
