// The note window of the H2O-NaCl-CaCl2 temperature window: its heading and its two pictures.
#include "windows/nacl_cacl2_temperature/Details5.h"

#include "pictures/Pictures.h"
#include "tests/support/Driver.h"

#include <QCoreApplication>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QWidget>

using namespace testsupport;

namespace {

// Empty fixture: every test here gets WindowTest's setup and teardown unchanged.
class Details5Test : public WindowTest {};

// What a canvas shows, as an image (null when it shows nothing).
QImage Shown(fw::Window* w, const char* canvas) {
    // grab() renders the widget as it is drawn now, so the image is what the canvas shows.
    QWidget* c = w->control(canvas);
    const QImage drawn = c->grab().toImage();
    return drawn;
}

TEST_F(Details5Test, HeadingAndBothPicturesInPlace) {
    auto* w = Details5();
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowTitle().toStdString(), "H2O - NaCl - CaCl2");
    EXPECT_EQ(w->width(), 815);
    EXPECT_EQ(w->height(), 530);
    EXPECT_EQ(read(w, "StaticText3"), "Fields\r");

    struct Canvas {
        const char* name;
        QRect geometry;
        // Function that returns the picture the canvas is expected to draw.
        const QPixmap* (*picture)();
    };
    const Canvas canvases[] = {
        {"Canvas1", QRect(20, 40, 379, 468), Ste4y},
        {"Canvas2", QRect(401, 40, 394, 400), Ste3y},
    };
    for (const Canvas& c : canvases) {
        SCOPED_TRACE(c.name);
        QWidget* canvas = w->control(c.name);
        EXPECT_EQ(canvas->geometry(), c.geometry);
        const QPixmap* picture = c.picture();
        ASSERT_NE(picture, nullptr);
        // The picture matches the canvas size, so comparing pixels needs no scaling.
        EXPECT_EQ(picture->deviceIndependentSize().toSize(), c.geometry.size());
        // The canvas draws its own picture, the left one 177 and the right one 178.
        const QImage drawn = Shown(w, c.name).convertToFormat(QImage::Format_RGB32);
        // Both images are converted to RGB32, so a difference in pixel format alone cannot fail
        // the comparison.
        const QImage expected = picture->toImage().convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(drawn.size(), expected.size());
        EXPECT_EQ(drawn, expected);
    }
    // The two pictures differ, so a swap of the canvases would fail the checks above.
    EXPECT_NE(Ste4y()->toImage(), Ste3y()->toImage());
}

TEST_F(Details5Test, OneWindowUntilClosedThenTheSameDesignAgain) {
    auto* first = Details5();
    EXPECT_EQ(Details5(), first);
    first->close();
    // Pending events run first, so the close has taken effect before the lookup.
    QCoreApplication::processEvents();
    EXPECT_EQ(fw::ImplicitWindow("Details5.Details5"), nullptr);
    // A new instance that is built again from its design.
    auto* again = Details5();
    EXPECT_TRUE(again->isVisible());
    EXPECT_EQ(read(again, "StaticText3"), "Fields\r");
    EXPECT_EQ(again->control("Canvas2")->geometry(), QRect(401, 40, 394, 400));
}

}  // namespace
