#include "app/Pictures.h"
#include "app/Start1Window.h"

#include "tests/support/Driver.h"

#include <QFile>
#include <QPixmap>
#include <QSize>
#include <QString>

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

bool Compiled(int number) { return QFile::exists(QStringLiteral(":/pictures/%1.png").arg(number)); }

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

// Each accessor gives the picture of its own number, loaded once: the second call returns the
// same object. A picture that is not among the resources gives no picture, every time.
TEST_F(PicturesTest, EachPictureIsItsNumberLoadedOnce) {
    for (const auto& c : kPictures) {
        SCOPED_TRACE(c.number);
        const QPixmap* first = c.accessor();
        if (!Compiled(c.number)) {
            EXPECT_EQ(first, nullptr);
            EXPECT_EQ(c.accessor(), nullptr);
            continue;
        }
        ASSERT_NE(first, nullptr);
        const qint64 key = first->cacheKey();
        EXPECT_EQ(c.accessor(), first);
        EXPECT_EQ(c.accessor()->cacheKey(), key);
        // The picture of that number, and no other accessor's.
        const QPixmap direct(QStringLiteral(":/pictures/%1.png").arg(c.number));
        EXPECT_EQ(first->toImage(), direct.toImage());
        EXPECT_EQ(first->deviceIndependentSize().toSize(), c.control);
    }
}

TEST_F(PicturesTest, StartWindowPicturesAreCompiledIn) {
    EXPECT_NE(Logo10(), nullptr);
    EXPECT_NE(fluid(), nullptr);
    EXPECT_NE(Logo10(), fluid());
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
