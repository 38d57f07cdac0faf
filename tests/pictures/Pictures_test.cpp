#include "pictures/Pictures.h"
#include "app/Start1Window.h"

#include "tests/support/Driver.h"

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QString>

// The compiled-in pictures taken away and given back (outside any namespace, as Qt's resource
// macros need).
static void RemovePictureResources() { Q_CLEANUP_RESOURCE(pictures); }
static void RestorePictureResources() { Q_INIT_RESOURCE(pictures); }

namespace {

struct PictureCase {
    const QPixmap* (*accessor)();
    int number;
    QSize control;  // the size of the control that shows it
};

const PictureCase kPictures[] = {
    {Logo10, 168, {368, 87}},     {fluid, 169, {202, 20}},      {anhydrous0, 170, {472, 416}},
    {bestfit1, 171, {394, 315}},  {fields2, 172, {252, 226}},   {oaks1, 173, {394, 336}},
    {Ste1y, 174, {350, 396}},     {Ste2y, 175, {350, 468}},     {Fig9x, 176, {400, 289}},
    {Ste4y, 177, {379, 468}},     {Ste3y, 178, {394, 400}},     {Fig2LAST, 179, {400, 355}},
    {Fig4LAST, 180, {300, 355}},  {Fig10LAST, 181, {650, 187}},
};

// The drawing a screen of this device pixel ratio needs. This suite also runs with
// QT_SCALE_FACTOR=2.
int NeededScale() { return qGuiApp->devicePixelRatio() > 1 ? 2 : 1; }

QString Resource(int number, int scale) {
    return scale == 1 ? QStringLiteral(":/pictures/%1.png").arg(number)
                      : QStringLiteral(":/pictures/%1@2x.png").arg(number);
}

class PicturesTest : public testsupport::WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        ReleasePictures();
    }
    void TearDown() override {
        ReleasePictures();
        WindowTest::TearDown();
    }
};

// The build drew every picture at the size of its control and at exactly twice that.
TEST(PictureResources, EveryPictureAtOneAndTwiceItsSize) {
    for (const auto& c : kPictures) {
        SCOPED_TRACE(c.number);
        const QImage one(Resource(c.number, 1));
        const QImage two(Resource(c.number, 2));
        ASSERT_FALSE(one.isNull());
        ASSERT_FALSE(two.isNull());
        EXPECT_EQ(one.size(), c.control);
        EXPECT_EQ(two.size(), c.control * 2);
    }
}

// Each accessor gives the picture of its own number, loaded once: the second call returns the
// same object. It holds only the drawing the screen needs, shown at the size of its control.
TEST_F(PicturesTest, EachPictureIsItsNumberLoadedOnceAtTheScreensScale) {
    const int scale = NeededScale();
    for (const auto& c : kPictures) {
        SCOPED_TRACE(c.number);
        const QPixmap* first = c.accessor();
        ASSERT_NE(first, nullptr);
        const qint64 key = first->cacheKey();
        EXPECT_EQ(c.accessor(), first);
        EXPECT_EQ(c.accessor()->cacheKey(), key);
        // The picture of that number, and no other accessor's, in the drawing for this screen.
        const QImage direct(Resource(c.number, scale));
        EXPECT_EQ(first->toImage().convertToFormat(QImage::Format_RGB32), direct.convertToFormat(QImage::Format_RGB32));
        EXPECT_EQ(first->devicePixelRatio(), scale);
        EXPECT_EQ(first->size(), c.control * scale);
        EXPECT_EQ(first->deviceIndependentSize().toSize(), c.control);
    }
}

TEST_F(PicturesTest, StartWindowPicturesAreCompiledIn) {
    EXPECT_NE(Logo10(), nullptr);
    EXPECT_NE(fluid(), nullptr);
    EXPECT_NE(Logo10(), fluid());
}

// A picture missing from the resources is no picture (the control stays empty), and the next
// call looks for it again.
TEST_F(PicturesTest, AMissingPictureIsNoneAndIsLookedForAgain) {
    RemovePictureResources();
    EXPECT_EQ(Fig9x(), nullptr);
    EXPECT_EQ(Fig9x(), nullptr);
    RestorePictureResources();
    ASSERT_NE(Fig9x(), nullptr);
    EXPECT_EQ(Fig9x()->deviceIndependentSize().toSize(), QSize(400, 289));
}

// The cache outlives the windows that show a picture and is emptied only by the release.
TEST_F(PicturesTest, ReopeningAWindowKeepsItsPictureReleaseLoadsAfresh) {
    auto* start = Start1Window();
    const QPixmap* logo = Logo10();
    const qint64 key = logo->cacheKey();
    start->close();
    Start1Window();
    EXPECT_EQ(Logo10(), logo);
    EXPECT_EQ(Logo10()->cacheKey(), key);

    ReleasePictures();
    ASSERT_NE(Logo10(), nullptr);
    EXPECT_NE(Logo10()->cacheKey(), key);
}

}  // namespace
