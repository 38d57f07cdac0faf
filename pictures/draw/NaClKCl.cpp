// The H2O-NaCl-KCl pictures: the phase diagram of the worked example (170), the best-fit
// cotectic against the crossings of the isotherms (171), the field diagram of the temperature
// window (172), the isotherms (179), the solvus (180) and the tielines (181).
#include "pictures/draw/Catalogue.h"
#include "pictures/draw/Models.h"
#include "pictures/draw/Plot.h"

#include "equations/Globals.h"

#include <QPolygonF>

#include <cmath>

namespace drawing {

namespace {

// The points of the system as the temperature window lists them: the eutectic on the
// ice + hydrohalite cotectic and the peritectic on the halite + sylvite cotectic at their
// temperatures, and the binary ends of the ratio fits.
struct NaClKClPoints {
    Liquid eutectic, peritectic;
    Liquid naclEutectic, kclEutectic, naclPeritectic;
};

NaClKClPoints Points() {
    NaClKClPoints p;
    p.eutectic = BodnarCotectic(1, kNaClKClEutecticT);
    p.peritectic = BodnarCotectic(5, kNaClKClPeritecticT);
    p.naclEutectic = {NAN, 1.0, BodnarBinarySalinity(1, p.eutectic.W, 15)};
    p.kclEutectic = {NAN, 0.0, BodnarBinarySalinity(2, BodnarCotectic(2, kNaClKClEutecticT).W, 15)};
    p.naclPeritectic = {NAN, 1.0, BodnarBinarySalinity(4, BodnarCotectic(4, kNaClKClPeritecticT).W, 20)};
    return p;
}

// The five cotectics of the Bodnar fits, each from its invariant point to its binary side (the
// halite + sylvite one up to `hotEnd` ˚C), joined at the shared points.
struct NaClKClCotectics {
    std::vector<Liquid> iceHydrohalite, iceSylvite, hydrohaliteSylvite, hydrohaliteHalite, haliteSylvite;
};

NaClKClCotectics Cotectics(const NaClKClPoints& p, double hotEnd) {
    NaClKClCotectics c;
    auto byW = [](int cot) { return [cot](double W) { return BodnarCotecticAt(cot, W); }; };
    auto byT = [](int cot) { return [cot](double T) { return BodnarCotectic(cot, T); }; };
    c.iceHydrohalite = Sample(byW(1), p.eutectic.W, p.naclEutectic.W, 100);
    c.iceSylvite = Sample(byW(2), BodnarCotectic(2, kNaClKClEutecticT).W, p.kclEutectic.W, 200);
    c.hydrohaliteSylvite = Sample(byT(3), kNaClKClEutecticT, kNaClKClPeritecticT, 100);
    c.hydrohaliteHalite = Sample(byW(4), BodnarCotectic(4, kNaClKClPeritecticT).W, p.naclPeritectic.W, 100);
    c.haliteSylvite = Sample(byT(5), kNaClKClPeritecticT, hotEnd, 400);
    // Each fit ends a little off the others; join them where the program's texts place the
    // invariant points.
    c.iceSylvite.front() = p.eutectic;
    c.hydrohaliteSylvite.front() = p.eutectic;
    c.hydrohaliteSylvite.back() = p.peritectic;
    c.hydrohaliteHalite.front() = p.peritectic;
    c.iceHydrohalite.back() = p.naclEutectic;
    c.iceSylvite.back() = p.kclEutectic;
    c.hydrohaliteHalite.back() = p.naclPeritectic;
    return c;
}

// x = mass % NaCl, y = mass % KCl.
QPolygonF OnAxes(const Axes& a, const std::vector<Liquid>& c) {
    QPolygonF out;
    for (const Liquid& l : c) out << a.at(l.nacl(), l.other());
    return out;
}

QPolygonF OnTernary(const Ternary& t, const std::vector<Liquid>& c) {
    QPolygonF out;
    for (const Liquid& l : c) out << t.at(l);
    return out;
}

const QPen kPointPen = Pen(colour::kInk, 1);

// Spots for a label: the preferred ones first, then all around the point.
std::vector<Spot> Prefer(std::vector<Spot> first, QPointF at, qreal gap) {
    for (const Spot& s : Around(at, gap)) first.push_back(s);
    return first;
}

}  // namespace

// 172: the fields of the H2O-NaCl-KCl temperature window with its numbered reference points.
void DrawNaClKClFields(Figure& f) {
    const Axes axes{QRectF(38.5, 10.5, 201, 177), 0, 30, 0, 25};
    axes.draw(f, 5, 5, {0, 10, 20, 30}, {0, 10, 20}, QStringLiteral("mass% NaCl"), QStringLiteral("mass% KCl"));

    const NaClKClPoints p = Points();
    const NaClKClCotectics c = Cotectics(p, 400);
    const QPen curve = Pen(colour::kCurve, 1.6);
    for (const auto* line : {&c.iceHydrohalite, &c.iceSylvite, &c.hydrohaliteSylvite, &c.hydrohaliteHalite,
                             &c.haliteSylvite})
        axes.curve(f, OnAxes(axes, *line), curve);

    auto at = [&](const Liquid& l) { return axes.at(l.nacl(), l.other()); };
    for (const Liquid* l : {&p.eutectic, &p.peritectic, &p.naclEutectic, &p.kclEutectic, &p.naclPeritectic})
        f.dot(at(*l), 3.5, kPointPen, Qt::white);
    // The numbers of the temperature window's list; the points on the NaCl axis take theirs
    // above it, inside the diagram.
    const QFont number = Sans(12, true);
    auto label = [&](const char* text, const Liquid& l, std::vector<Spot> first) {
        f.place(QString::fromLatin1(text), number, colour::kRed, Prefer(std::move(first), at(l), 7));
    };
    const qreal d = 6;
    label("1", p.eutectic, {});
    label("2", p.peritectic, {});
    label("3", p.naclEutectic, {{at(p.naclEutectic) + QPointF(-d, -d), Qt::AlignRight | Qt::AlignBottom},
                                {at(p.naclEutectic) + QPointF(-9, -3), Qt::AlignRight | Qt::AlignBottom},
                                {at(p.naclEutectic) + QPointF(-11, -3), Qt::AlignRight | Qt::AlignBottom}});
    label("3", p.kclEutectic, {{at(p.kclEutectic) + QPointF(d, -d), Qt::AlignLeft | Qt::AlignBottom}});
    label("4", p.naclPeritectic, {{at(p.naclPeritectic) + QPointF(d, -d), Qt::AlignLeft | Qt::AlignBottom}});

    const QFont field = Sans(16, false, true);
    f.place(QStringLiteral("Sylvite"), field, colour::kInk, {{axes.at(9, 22), Qt::AlignCenter}});
    f.place(QStringLiteral("Ice"), field, colour::kInk, {{axes.at(6, 8), Qt::AlignCenter}, {axes.at(8, 7), Qt::AlignCenter}});
    f.place(QStringLiteral("Halite"), Sans(14, false, true), colour::kInk,
            {{axes.at(30, 15), Qt::AlignRight | Qt::AlignVCenter},
             {axes.at(29.5, 12), Qt::AlignRight | Qt::AlignVCenter}});

    // The hydrohalite field is a sliver between the ice and the halite fields: its name stands
    // in the ice field with a short line into it.
    QPolygonF sliver = OnAxes(axes, c.hydrohaliteSylvite);
    for (const Liquid& l : c.hydrohaliteHalite) sliver << at(l);
    for (auto it = c.iceHydrohalite.rbegin(); it != c.iceHydrohalite.rend(); ++it) sliver << at(*it);
    const QPointF inside = Centroid(sliver);
    std::vector<Spot> spots;
    for (double dx : {60.0, 75.0, 90.0})
        for (double dy : {0.0, -12.0, 12.0, -24.0}) spots.push_back({inside + QPointF(-dx, dy), Qt::AlignRight | Qt::AlignVCenter});
    f.placeWithLeader(inside, QStringLiteral("Hydrohalite"), Sans(12, false, true), colour::kInk, spots, Pen(colour::kInk, 0.8));
    f.dot(inside, 1.3, Qt::NoPen, colour::kInk);
}

// 170: the phase diagram of H2O-NaCl-KCl from the fits, with the solvus of the solids on the
// anhydrous side and the worked example of the phase-diagram note: at T1 the last halite
// dissolves, leaving a sylvite of the solvus ratio at T1; the bulk lies where the line from
// the T1 cotectic liquid to that sylvite meets the sylvite isotherm of the final temperature T2.
void DrawNaClKClPhases(Figure& f) {
    const Ternary t{QPointF(236, 44), QPointF(46, 372), QPointF(426, 372)};
    t.draw(f, QStringLiteral("H2O"), QStringLiteral("NaCl"), QStringLiteral("KCl"));
    f.text(QStringLiteral("mass %"), Sans(11), colour::kInk, {QPointF(466, 10), Qt::AlignRight | Qt::AlignTop});

    const NaClKClPoints p = Points();
    const NaClKClCotectics c = Cotectics(p, 650);
    const QPen curve = Pen(colour::kCurve, 1.6);
    for (const auto* line : {&c.iceHydrohalite, &c.iceSylvite, &c.hydrohaliteSylvite, &c.hydrohaliteHalite,
                             &c.haliteSylvite})
        t.curve(f, OnTernary(t, *line), curve);

    // The worked example.
    const double T1 = 360, T2 = 420;
    const Liquid cotecticT1 = BodnarCotectic(5, T1);
    const Liquid solidT1{T1, SolvusRatio(4, T1), 100};
    const double bulkRatio = Globals::FinalRatio_Bodnar89(4, Kelvin(T2), cotecticT1.r, cotecticT1.W, solidT1.r, solidT1.W);
    const Liquid bulk{T2, bulkRatio, Globals::Mass_Sterner88(4, Kelvin(T2), bulkRatio)};
    const double cotecticT2 = BodnarCotectic(5, T2).r;
    const auto isotherm = Sample([&](double r) { return Liquid{T2, r, Globals::Mass_Sterner88(4, Kelvin(T2), r)}; },
                                 0.0, cotecticT2, 60);
    const QColor green = colour::kGreen;
    f.line(t.at(cotecticT1), t.at(solidT1), Pen(green, 1, Qt::DashLine));
    t.curve(f, OnTernary(t, isotherm), Pen(green, 1.2));

    // The solvus on the anhydrous side: yellow points with their temperatures below the side.
    const QPen outline = Pen(QColor(0x55, 0x44, 0x00), 0.8);
    const double top = SolvusTop();
    std::vector<std::pair<double, QString>> solvus;
    for (double T : {300.0, 400.0, 450.0}) {
        solvus.push_back({SolvusRatio(3, T), Number(T)});
        solvus.push_back({SolvusRatio(4, T), Number(T)});
    }
    // Just below the top the two limbs meet.
    const double below = top - 1e-3;
    solvus.push_back({(SolvusRatio(3, below) + SolvusRatio(4, below)) / 2, Number(top)});
    for (const auto& [r, label] : solvus) f.dot(t.at(0, 100 * r, 100 * (1 - r)), 3.5, outline, colour::kYellow);
    f.mark(QRectF(t.at(solidT1) - QPointF(3.5, 3.5), QSizeF(7, 7)), Pen(green, 0.8), green);

    // White points at round temperatures of the halite + sylvite cotectic.
    for (int T = 100; T <= 600; T += 100) f.dot(t.at(BodnarCotectic(5, T)), 3.5, kPointPen, Qt::white);
    f.dot(t.at(cotecticT1), 4, Pen(green, 0.8), green);
    f.dot(t.at(bulk), 4.5, Pen(green, 0.8), green);

    const QFont red = Sans(10, true);
    for (const auto& [r, label] : solvus) {
        const QPointF at = t.at(0, 100 * r, 100 * (1 - r));
        f.place(label, Sans(9, true), colour::kRed,
                {{at + QPointF(0, 7), Qt::AlignHCenter | Qt::AlignTop}, {at + QPointF(0, 18), Qt::AlignHCenter | Qt::AlignTop}});
    }
    for (int T = 100; T <= 600; T += 100) {
        const QPointF at = t.at(BodnarCotectic(5, T));
        f.place(Number(T), red, colour::kRed,
                Prefer({{at - QPointF(7, 0), Qt::AlignRight | Qt::AlignVCenter},
                        {at - QPointF(7, -3), Qt::AlignRight | Qt::AlignVCenter},
                        {at - QPointF(7, 3), Qt::AlignRight | Qt::AlignVCenter}},
                       at, 7));
    }
    const QFont example = Sans(11, true);
    f.place(QStringLiteral("T1"), example, green, Prefer({{t.at(cotecticT1) + QPointF(8, -2), Qt::AlignLeft | Qt::AlignVCenter}}, t.at(cotecticT1), 8));
    f.place(QStringLiteral("bulk"), example, green, Ring(t.at(bulk), 8, 20));
    f.place(QStringLiteral("T1"), example, green, Prefer({{t.at(solidT1) + QPointF(2, -8), Qt::AlignLeft | Qt::AlignBottom}}, t.at(solidT1), 8));
    const QPointF isothermEnd = t.at(isotherm.front());
    f.place(QStringLiteral("T2"), example, green, Prefer({{isothermEnd + QPointF(6, -4), Qt::AlignLeft | Qt::AlignBottom}}, isothermEnd, 6));

    // The fields.
    const QFont big = Sans(16, false, true);
    f.place(QStringLiteral("halite"), big, colour::kInk, {{t.at(45, 40, 15), Qt::AlignCenter}, {t.at(45, 45, 10), Qt::AlignCenter}});
    f.place(QStringLiteral("sylvite"), big, colour::kInk, Area(QRectF(t.at(45, 10, 45) - QPointF(15, 15), QSizeF(30, 30))));
    f.place(QStringLiteral("ice"), Sans(11, false, true), colour::kInk,
            {{t.at(88, 8, 4), Qt::AlignCenter}, {t.at(86, 8, 6), Qt::AlignCenter}});
    QPolygonF field = OnTernary(t, c.hydrohaliteSylvite);
    for (const Liquid& l : c.hydrohaliteHalite) field << t.at(l);
    for (auto it = c.iceHydrohalite.rbegin(); it != c.iceHydrohalite.rend(); ++it) field << t.at(*it);
    const QPointF inside = Centroid(field);
    std::vector<Spot> spots;
    for (qreal dy : {60.0, 50.0, 70.0, 40.0})
        for (qreal dx : {-20.0, -10.0, -30.0}) spots.push_back({inside + QPointF(dx, dy), Qt::AlignLeft | Qt::AlignTop});
    f.placeWithLeader(inside, QStringLiteral("hydrohalite"), Sans(11, false, true), colour::kInk, spots, Pen(colour::kInk, 0.7));
}

// 171: the best-fit halite + sylvite cotectic of the Bodnar fits against the points where the
// halite and sylvite isotherms of Sterner et al. cross, every 50 ˚C.
void DrawBestFitCotectic(Figure& f) {
    const Ternary t{QPointF(197, 36), QPointF(69, 258), QPointF(325, 258)};
    t.draw(f, QStringLiteral("H2O"), QStringLiteral("NaCl"), QStringLiteral("KCl"));

    const QPen red = Pen(colour::kRed, 1.6);
    const auto bestFit = Sample([](double T) { return BodnarCotectic(5, T); }, kNaClKClPeritecticT, 650, 400);
    t.curve(f, OnTernary(t, bestFit), red);

    // At each temperature the crossing that the best fit stands for: the one nearest its ratio
    // (the overfitted isotherms of the hotter ones cross more than once), with a short piece of
    // both isotherms.
    const QPen piece = Pen(QColor(0x99, 0x99, 0x99), 0.8);
    const QPen dotPen = Pen(Qt::black, 0.5);
    std::vector<std::pair<QPointF, int>> crossings;
    for (int T = 0; T <= 700; T += 50) {
        const double fitRatio = BodnarCotectic(5, T).r;
        const Liquid* nearest = nullptr;
        const auto all = IsothermCrossings(T);
        for (const Liquid& x : all)
            if (!nearest || std::abs(x.r - fitRatio) < std::abs(nearest->r - fitRatio)) nearest = &x;
        if (!nearest) continue;
        for (int phase : {3, 4}) {
            const auto iso = Sample([&](double r) { return Liquid{double(T), r, Globals::Mass_Sterner88(phase, Kelvin(T), r)}; },
                                    nearest->r - 0.04, nearest->r + 0.04, 8);
            t.curve(f, OnTernary(t, iso), piece);
        }
        crossings.push_back({t.at(*nearest), T});
    }
    for (const auto& [at, T] : crossings) f.dot(at, 3, dotPen, Qt::black);
    const QFont font = Sans(10);
    for (const auto& [at, T] : crossings) {
        if (T % 100 != 0) continue;
        f.place(Number(T), font, QColor(0x33, 0x33, 0x33),
                Prefer({{at - QPointF(9, 0), Qt::AlignRight | Qt::AlignVCenter},
                        {at - QPointF(9, -4), Qt::AlignRight | Qt::AlignVCenter},
                        {at - QPointF(9, 4), Qt::AlignRight | Qt::AlignVCenter},
                        {at + QPointF(9, 0), Qt::AlignLeft | Qt::AlignVCenter}},
                       at, 9));
    }

    // The legend.
    const QFont legend = Sans(11);
    f.line(QPointF(10, 284), QPointF(34, 284), red);
    f.text(QStringLiteral("\"best-fit\" cotectic lines (polynomial fits)"), legend, colour::kInk,
           {QPointF(40, 284), Qt::AlignLeft | Qt::AlignVCenter});
    f.line(QPointF(10, 308), QPointF(34, 296), piece);
    f.dot(QPointF(22, 302), 3, dotPen, Qt::black);
    f.text(QStringLiteral("intersection of halite and sylvite isotherms (\u02DAC)"), legend, colour::kInk,
           {QPointF(40, 302), Qt::AlignLeft | Qt::AlignVCenter});
}

// 179: the halite and sylvite isotherms of Sterner et al. every 100 ˚C, over the whole triangle.
void DrawIsotherms(Figure& f) {
    const Ternary t{QPointF(200, 48), QPointF(44, 318), QPointF(356, 318)};
    t.draw(f, QStringLiteral("H2O"), QStringLiteral("NaCl"), QStringLiteral("KCl"));
    const QColor halite = colour::kDarkRed, sylvite = colour::kBlue;
    const QFont head = Sans(11, true);
    f.text(QStringLiteral("halite isotherms"), head, halite, {QPointF(8, 14), Qt::AlignLeft | Qt::AlignVCenter});
    f.text(QStringLiteral("(\u02DAC, mass %)"), Sans(10), colour::kInk, {QPointF(8, 30), Qt::AlignLeft | Qt::AlignVCenter});
    f.text(QStringLiteral("sylvite isotherms"), head, sylvite, {QPointF(392, 14), Qt::AlignRight | Qt::AlignVCenter});

    struct End {
        QPointF at;
        QString label;
        bool left;
    };
    std::vector<End> ends;
    for (int T = 100; T <= 700; T += 100) {
        for (int phase : {3, 4}) {
            const auto iso = Sample([&](double r) { return Liquid{double(T), r, Globals::Mass_Sterner88(phase, Kelvin(T), r)}; },
                                    0.0, 1.0, 400);
            // Below 20 mass % salt the liquid lies in the ice field (the lowest cotectic with ice
            // ends at 19.6 mass % KCl): no salt isotherm goes there.
            for (const QPolygonF& piece : ClipToConvex(OnTernary(t, iso), OnTernary(t, {{0, 0, 20}, {0, 1, 20}, {0, 1, 100}, {0, 0, 100}})))
                t.curve(f, piece, Pen(phase == 3 ? halite : sylvite, 1.2));
            // Labelled where the isotherm meets its binary side: halite on the NaCl side,
            // sylvite on the KCl side.
            const Liquid& end = phase == 3 ? iso.back() : iso.front();
            if (end.W > 0 && end.W < 100) ends.push_back({t.at(end), Number(T), phase == 3});
        }
    }
    const QFont label = Sans(10, true);
    for (const End& e : ends) {
        const QPointF out = e.left ? QPointF(-7, 0) : QPointF(7, 0);
        const Qt::Alignment align = (e.left ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
        f.place(e.label, label, e.left ? halite : sylvite,
                {{e.at + out, align}, {e.at + out * 1.6, align}, {e.at + out + QPointF(0, -5), align},
                 {e.at + out + QPointF(0, 5), align}});
    }
}

// 180: the NaCl-KCl solvus of Bodnar et al.: the sylvite and halite limbs up to their top.
void DrawSolvus(Figure& f) {
    const Axes axes{QRectF(46.5, 24.5, 238, 286), 0, 100, 0, 550};
    axes.draw(f, 20, 100, {0, 20, 40, 60, 80, 100}, {0, 100, 200, 300, 400, 500},
              QStringLiteral("mass% NaCl in NaCl + KCl"), QStringLiteral("T (\u02DAC)"));
    const double top = SolvusTop();
    const double below = top - 1e-3;
    for (int phase : {4, 3}) {
        auto limb = Sample([&](double T) { return Liquid{T, SolvusRatio(phase, T), 0}; }, 0.0, below, 400);
        QPolygonF line;
        for (const Liquid& l : limb) line << axes.at(100 * l.r, l.T);
        axes.curve(f, line, Pen(phase == 4 ? colour::kBlue : colour::kDarkRed, 1.8));
    }
    const QPointF apex = axes.at(100 * (SolvusRatio(3, below) + SolvusRatio(4, below)) / 2, top);
    f.line(axes.at(0, top), axes.at(100, top), Pen(colour::kInk, 0.8, Qt::DashLine));
    f.place(Number(top) + QStringLiteral(" \u02DAC"), Sans(10), colour::kInk,
            {{apex - QPointF(0, 5), Qt::AlignHCenter | Qt::AlignBottom}, {apex - QPointF(0, 9), Qt::AlignHCenter | Qt::AlignBottom}});
    const QFont italic = Sans(11, false, true);
    // Inside the limbs the two solids coexist; outside them (above the top, or beyond a limb)
    // there is one solid.
    std::vector<Spot> outside;
    for (const Spot& s : Area(QRectF(axes.at(4, 520), axes.at(30, 440)), 3)) {
        Spot left = s;
        left.align = Qt::AlignLeft | Qt::AlignVCenter;
        outside.push_back(left);
    }
    f.place(QStringLiteral("one solid"), italic, colour::kInk, outside);
    f.place(QStringLiteral("two solids"), italic, colour::kInk, {{axes.at(50, 150), Qt::AlignCenter}});
    f.place(QStringLiteral("sylvite limb"), Sans(11, true), colour::kBlue,
            {{axes.at(15, 215), Qt::AlignLeft | Qt::AlignVCenter}, {axes.at(18, 200), Qt::AlignLeft | Qt::AlignVCenter}});
    f.place(QStringLiteral("halite limb"), Sans(11, true), colour::kDarkRed,
            {{axes.at(95, 245), Qt::AlignRight | Qt::AlignVCenter}, {axes.at(93, 225), Qt::AlignRight | Qt::AlignVCenter}});
}

// 181: tielines of Bodnar et al. from the halite + sylvite cotectic liquid to the two solids of
// the solvus at the same temperature, every 50 ˚C from 100 to 450 ˚C.
void DrawTielines(Figure& f) {
    const Axes axes{QRectF(52.5, 19.5, 580, 130), 0, 100, 30, 100};
    axes.draw(f, 10, 10, {0, 20, 40, 60, 80, 100}, {40, 60, 80, 100},
              QStringLiteral("mass% NaCl in NaCl + KCl"), QStringLiteral("mass% salts"));
    const double top = SolvusTop();
    const auto cotectic = Sample([](double T) { return BodnarCotectic(5, T); }, kNaClKClPeritecticT, top, 400);
    QPolygonF line;
    for (const Liquid& l : cotectic) line << axes.at(100 * l.r, l.W);

    const QPen tieline = Pen(colour::kGreen, 0.8);
    struct Tieline {
        QPointF liquid, halite, sylvite;
        int T;
    };
    std::vector<Tieline> ties;
    for (int T = 100; T <= 450; T += 50) {
        const Liquid l = BodnarCotectic(5, T);
        ties.push_back({axes.at(100 * l.r, l.W), axes.at(100 * SolvusRatio(3, T), 100),
                        axes.at(100 * SolvusRatio(4, T), 100), T});
    }
    for (const Tieline& t : ties) {
        f.line(t.liquid, t.halite, tieline);
        f.line(t.liquid, t.sylvite, tieline);
    }
    axes.curve(f, line, Pen(colour::kCurve, 2));
    for (const Tieline& t : ties) {
        f.dot(t.halite, 3.5, Pen(QColor(0x55, 0x44, 0x00), 0.8), colour::kYellow);
        f.dot(t.sylvite, 3.5, Pen(QColor(0x55, 0x44, 0x00), 0.8), colour::kYellow);
    }
    for (const Tieline& t : ties) f.dot(t.liquid, 3.5, kPointPen, Qt::white);
    // The fan of tielines leaves no room beside a liquid point but the narrow wedges under its
    // tielines: the temperature stands in one of them, along the tieline; under the tieline
    // to halite at the lower points, where the cotectic leans left, under the one to sylvite
    // higher up, where it leans right.
    const QFont red = Sans(8, true);
    for (const Tieline& t : ties) {
        std::vector<Spot> spots;
        const bool leansRight = t.T > 300;
        for (QPointF solid : {leansRight ? t.sylvite : t.halite}) {
            const QLineF tie(t.liquid, solid);
            const QPointF along = tie.unitVector().p2() - tie.p1();
            const QPointF down = along.x() > 0 ? QPointF(-along.y(), along.x()) : QPointF(along.y(), -along.x());
            const qreal angle = along.x() > 0 ? -tie.angle() : -tie.angle() + 180;
            const Qt::Alignment align = (along.x() > 0 ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter;
            for (qreal a = 6; a <= 14; a += 1)
                for (qreal p = 2; p <= 9; p += 0.25) spots.push_back({t.liquid + along * a + down * p, align, angle});
        }
        for (const Spot& s : Ring(t.liquid, 5, 14)) spots.push_back(s);
        f.place(Number(t.T), red, colour::kRed, spots);
    }
    f.text(QStringLiteral("NaCl-KCl solvus (solids)"), Sans(10), colour::kInk,
           {QPointF(axes.box.center().x(), axes.box.top() - 6), Qt::AlignHCenter | Qt::AlignBottom});
    f.place(QStringLiteral("halite + sylvite cotectic (liquid)"), Sans(10, true), colour::kCurve,
            {{axes.at(2, 36), Qt::AlignLeft | Qt::AlignVCenter}, {axes.at(2, 34), Qt::AlignLeft | Qt::AlignVCenter}});
    f.place(QStringLiteral("tielines (\u02DAC)"), Sans(11, true), colour::kGreen,
            {{axes.at(98, 58), Qt::AlignRight | Qt::AlignVCenter}, {axes.at(98, 50), Qt::AlignRight | Qt::AlignVCenter}});
}

}  // namespace drawing
