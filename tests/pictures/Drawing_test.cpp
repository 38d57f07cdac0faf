#include "pictures/draw/Catalogue.h"
#include "pictures/draw/Figure.h"
#include "pictures/draw/Models.h"
#include "pictures/draw/Plot.h"

#include "equations/Globals.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QLineF>
#include <QSize>

#include <cmath>
#include <functional>

namespace {

using namespace drawing;

// Mean difference of two images of one size, per channel (0..255).
double MeanDifference(const QImage& a, const QImage& b) {
    const QImage x = a.convertToFormat(QImage::Format_RGB32), y = b.convertToFormat(QImage::Format_RGB32);
    double sum = 0;
    for (int j = 0; j < x.height(); ++j)
        for (int i = 0; i < x.width(); ++i) {
            const QRgb p = x.pixel(i, j), q = y.pixel(i, j);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
        }
    return sum / (3.0 * x.width() * x.height());
}

const std::pair<int, QSize> kControls[] = {
    {168, {368, 87}},  {169, {202, 20}},  {170, {472, 416}}, {171, {394, 315}}, {172, {252, 226}},
    {173, {394, 336}}, {174, {350, 396}}, {175, {350, 468}}, {176, {400, 289}}, {177, {379, 468}},
    {178, {394, 400}}, {179, {400, 355}}, {180, {300, 355}}, {181, {650, 187}},
};

// Each picture at the size of its control and drawn anew at exactly twice that (not enlarged:
// the 2x drawing has detail an enlarged 1x one lacks, and halved it is the 1x picture), with no
// text touching a line, a mark or another text at either scale.
TEST(Drawing, EveryPictureAtOneAndTwiceTheSizeOfItsControl) {
    for (const auto& [number, control] : kControls) {
        SCOPED_TRACE(number);
        const Drawn one = Draw(number, 1), two = Draw(number, 2);
        ASSERT_FALSE(one.image.isNull());
        ASSERT_FALSE(two.image.isNull());
        EXPECT_EQ(one.image.size(), control);
        EXPECT_EQ(two.image.size(), control * 2);
        EXPECT_EQ(one.image.devicePixelRatio(), 1);
        EXPECT_EQ(two.image.devicePixelRatio(), 2);
        EXPECT_TRUE(one.faults.isEmpty()) << one.faults.join('\n').toStdString();
        EXPECT_TRUE(two.faults.isEmpty()) << two.faults.join('\n').toStdString();

        const double halved = MeanDifference(two.image.scaled(control, Qt::IgnoreAspectRatio, Qt::SmoothTransformation), one.image);
        const double enlarged = MeanDifference(two.image, one.image.scaled(control * 2));
        // Glyphs hinted at another size differ a little; another layout differs by far more.
        EXPECT_LT(halved, 8.0);
        EXPECT_GT(enlarged, halved);
    }
    EXPECT_TRUE(Draw(167, 1).image.isNull());
}

// The guard of every picture: a text touching anything kept, or the edge, is a fault, whatever its turn;
// grid lines are background.
TEST(Figure, TextsStandClearOfLinesMarksAndEachOther) {
    const QFont font = Sans(12);
    const QPen pen(Qt::black, 1);
    struct Case {
        const char* what;
        std::function<void(Figure&)> draw;
        bool fault;
    };
    const Case cases[] = {
        {"two texts on one spot",
         [&](Figure& f) {
             f.text("AB", font, Qt::black, {QPointF(50, 50), Qt::AlignLeft});
             f.text("CD", font, Qt::black, {QPointF(56, 52), Qt::AlignLeft});
         },
         true},
        {"two texts side by side",
         [&](Figure& f) {
             const TextBox a = f.text("AB", font, Qt::black, {QPointF(50, 50), Qt::AlignLeft | Qt::AlignVCenter});
             f.text("CD", font, Qt::black, {QPointF(a.bounds().right() + 4, 50), Qt::AlignLeft | Qt::AlignVCenter});
         },
         false},
        {"a line through a text",
         [&](Figure& f) {
             f.text("Halite", font, Qt::black, {QPointF(50, 50), Qt::AlignLeft | Qt::AlignVCenter});
             f.line(QPointF(40, 50), QPointF(140, 50), pen);
         },
         true},
        {"a line a pixel under the ink",
         [&](Figure& f) {
             const TextBox t = f.text("Halite", font, Qt::black, {QPointF(50, 50), Qt::AlignLeft | Qt::AlignVCenter});
             const qreal y = t.bounds().bottom() + 1;
             f.line(QPointF(40, y), QPointF(140, y), pen);
         },
         true},
        {"a line four pixels under the ink",
         [&](Figure& f) {
             const TextBox t = f.text("Halite", font, Qt::black, {QPointF(50, 50), Qt::AlignLeft | Qt::AlignVCenter});
             const qreal y = t.bounds().bottom() + 4;
             f.line(QPointF(40, y), QPointF(140, y), pen);
         },
         false},
        {"a mark at the end of a text",
         [&](Figure& f) {
             const TextBox t = f.text("400", font, Qt::black, {QPointF(50, 50), Qt::AlignLeft | Qt::AlignVCenter});
             f.dot(QPointF(t.bounds().right() + 3, 50), 3, pen, Qt::white);
         },
         true},
        {"a turned text crossing a line its level box would miss",
         [&](Figure& f) {
             f.text("ABCDEFGH", font, Qt::black, {QPointF(50, 60), Qt::AlignCenter, -90});
             f.line(QPointF(40, 35), QPointF(60, 35), pen);
         },
         true},
        {"a line beside a turned text, inside its level box",
         [&](Figure& f) {
             f.text("ABCDEFGH", font, Qt::black, {QPointF(50, 60), Qt::AlignCenter, -90});
             f.line(QPointF(70, 60), QPointF(95, 60), pen);
         },
         false},
        {"a grid line under a text",
         [&](Figure& f) {
             f.text("Halite", font, Qt::black, {QPointF(50, 50), Qt::AlignLeft | Qt::AlignVCenter});
             f.grid(QPointF(40, 50), QPointF(140, 50), pen);
         },
         false},
        {"a text cut off by the bottom edge",
         [&](Figure& f) { f.text("mass% NaCl", font, Qt::black, {QPointF(100, 116), Qt::AlignHCenter | Qt::AlignTop}); },
         true},
        {"a text cut off by the right edge",
         [&](Figure& f) { f.text("30", font, Qt::black, {QPointF(196, 60), Qt::AlignHCenter | Qt::AlignVCenter}); },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Figure f(QSize(200, 120), 1);
        c.draw(f);
        EXPECT_EQ(!f.faults().isEmpty(), c.fault) << f.faults().join('\n').toStdString();
    }
}

TEST(Figure, PlaceTakesTheFirstFreeSpotAndReportsWhenNoneIsFree) {
    const QFont font = Sans(12);
    Figure f(QSize(200, 120), 1);
    f.line(QPointF(0, 30), QPointF(200, 30), QPen(Qt::black, 1));
    const std::vector<Spot> spots{{QPointF(100, 30), Qt::AlignCenter}, {QPointF(100, 60), Qt::AlignCenter}};
    const TextBox placed = f.place("Ice", font, Qt::black, spots);
    EXPECT_NEAR(placed.centre().y(), 60, 3);
    EXPECT_TRUE(f.faults().isEmpty());

    f.place("Ice", font, Qt::black, {{QPointF(100, 30), Qt::AlignCenter}, {QPointF(100, 60), Qt::AlignCenter}});
    EXPECT_EQ(f.faults().size(), 1);  // at the first spot, across the line
}

// The points the pictures mark and label, computed from the equation library, agree with
// what the program's texts say about them.
TEST(Models, MarkedPointsAgreeWithTheProgramsTexts) {
    const NaClCaCl2& s = NaClCaCl2System();
    struct Invariant {
        Liquid at;
        int decimals;
        const char* shown;
    };
    const Invariant invariants[] = {
        {s.eutectic, 2, "-51.75 \u02DAC"},          {s.hydrohaliteHalite, 1, "-22.4 \u02DAC"},
        {s.antarcticiteTetrahydrate, 1, "+27.8 \u02DAC"}, {s.tetrahydrateSinjarite, 1, "+43.7 \u02DAC"},
        {s.cacl2Eutectic, 2, "-50.14 \u02DAC"},     {s.cacl2AntTetra, 2, "+30.43 \u02DAC"},
        {s.cacl2TetraSinj, 2, "+44.81 \u02DAC"},
    };
    for (const Invariant& i : invariants) EXPECT_EQ(SignedCelsius(i.at.T, i.decimals).toStdString(), i.shown);
    // The eutectic of the experimental data: -52 ˚C, w(NaCl) = 1.8%, w(CaCl2) = 29.4%.
    EXPECT_EQ(Number(s.eutectic.nacl(), 1), "1.8");
    EXPECT_EQ(Number(s.eutectic.other(), 1), "29.4");

    // H2O-NaCl-KCl: the eutectic and peritectic of the temperature window's reference list and
    // the top of the solvus.
    const Liquid eutectic = BodnarCotectic(1, kNaClKClEutecticT);
    const Liquid peritectic = BodnarCotectic(5, kNaClKClPeritecticT);
    EXPECT_NEAR(eutectic.nacl(), 20.36, 0.01);
    EXPECT_NEAR(eutectic.other(), 5.56, 0.01);
    EXPECT_NEAR(peritectic.nacl(), 22.33, 0.01);
    EXPECT_NEAR(peritectic.other(), 7.05, 0.01);
    EXPECT_EQ(Number(SolvusTop()), "490");
}

// Every point of a traced cotectic lies on both of its surfaces, and the trace never jumps to
// another root of the overfitted surfaces.
TEST(Models, CotecticsStayOnBothSurfacesWithoutJumps) {
    const NaClCaCl2& s = NaClCaCl2System();
    for (int cot = 10; cot <= 18; ++cot) {
        SCOPED_TRACE(cot);
        const auto& c = s.cotectic[cot];
        ASSERT_GT(c.size(), 5u);
        for (std::size_t i = 0; i < c.size(); ++i) {
            EXPECT_NEAR(Globals::MassDifferences_Exact(cot, Kelvin(c[i].T), c[i].r), 0, 1e-6) << i;
            if (i > 0) {
                EXPECT_LT(std::hypot(c[i].nacl() - c[i - 1].nacl(), c[i].other() - c[i - 1].other()), 0.25) << i;
            }
        }
    }
}

}  // namespace
