/*
 * Tests the start window: the texts it shows, that its logo and fluid-system picture are drawn,
 * and how its "continue" control opens the fluid chooser. The tests drive the window through the
 * testsupport helpers, which click controls, press Return, read a control's text and ask whether a
 * radio is on. Count tallies the open windows of one class, so the tests can check how many
 * choosers exist. The chooser tests check that "continue" reuses a chooser that is still open, and
 * builds a new one only after it was closed.
 */
#include "app/Start1Window.h"
#include "app/Start2Window.h"

#include "tests/support/Driver.h"

#include <QColor>
#include <QImage>
#include <QPixmap>

#include <string>

namespace {

using testsupport::click;
using testsupport::isOn;
using testsupport::pressReturn;
using testsupport::read;

class Start1WindowTest : public testsupport::WindowTest {};

// A window adds 1 when its full class name matches exactly and 0 otherwise, so two open choosers
// give 2.
int Count(std::string_view fullClassName) {
    int n = 0;
    for (fw::Window* w : fw::OpenWindows()) n += w->fullClassName() == fullClassName;
    return n;
}

TEST_F(Start1WindowTest, ShowsItsDesign) {
    auto* w = Start1Window();
    EXPECT_EQ(w->windowTitle().toStdString(), "Start");
    EXPECT_EQ(read(w, "StaticText1"), "Pellox Keldrun");
    // The read text keeps a carriage return between its two lines.
    EXPECT_EQ(read(w, "StaticText2"), "\u00A9 2012 the authors\rmodification 09/2012");
    EXPECT_EQ(read(w, "StaticText3"), "www.example.org");
    EXPECT_EQ(read(w, "StaticText4"), "Software Package Zundrel, v.2");
    EXPECT_EQ(read(w, "StaticText6"),
              "The equations are purely empirical best-fits, developed by university research "
              "groups from 1988 to 2011.");
    EXPECT_EQ(read(w, "StaticText7"), "Fluid system:");
    EXPECT_EQ(read(w, "continue1"), "continue");

    // Six references, each closed by an empty line.
    const std::string literature = read(w, "StaticText5");
    // rfind with start position 0 matches only at the very beginning, so this checks that the text
    // opens with the first reference.
    EXPECT_EQ(literature.rfind("Hall DL, Sterner SM, Bodnar RJ (1988) Freezing point depression", 0), 0u);
    EXPECT_NE(literature.find("Economic Geology, v.83, 197-202.\r\rSterner SM"), std::string::npos);
    EXPECT_NE(literature.find("Computer & Geosciences, v.15, 19-41.\r\rOakes CS"), std::string::npos);
    EXPECT_NE(literature.find("v.57, 683-684.\r\rSteele-MacInnis M, Bodnar RJ, Naden J (2011)"), std::string::npos);
    // Size minus the last position equals the suffix length only when that last occurrence ends
    // the text, so the final reference is closed by its empty line.
    EXPECT_EQ(literature.size() - literature.rfind("Geochimica et Cosmochimica Acta, v.75, 21-40.\r\r"),
              std::string("Geochimica et Cosmochimica Acta, v.75, 21-40.\r\r").size());
    int references = 0;
    // Counts non-overlapping "\r\r" pairs by stepping past each match; any extra blank line
    // between references would push the count above 6.
    for (std::size_t at = 0; (at = literature.find("\r\r", at)) != std::string::npos; at += 2) ++references;
    EXPECT_EQ(references, 6);
}

// The logo and the fluid systems are drawn: their controls are not blank.
TEST_F(Start1WindowTest, ShowsBothPictures) {
    auto* w = Start1Window();
    for (const char* name : {"ImageWell1", "Canvas1"}) {
        SCOPED_TRACE(name);
        const QImage shot = w->control(name)->grab().toImage();
        int inked = 0;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x) inked += QColor(shot.pixel(x, y)).lightness() < 160;
        EXPECT_GT(inked, 50);
    }
}

// "continue" shows one chooser however often it is pressed, with the choices the user left.
TEST_F(Start1WindowTest, ContinueShowsOneChooser) {
    auto* w = Start1Window();
    EXPECT_EQ(Count("Start2Window.Start2Window"), 0);
    click(w, "continue1");
    // ASSERT ends the test here, so the chooser steps below never run against a missing chooser.
    ASSERT_EQ(Count("Start2Window.Start2Window"), 1);
    auto* chooser = Start2Window();
    click(chooser, "system4");
    click(chooser, "Tm");

    click(w, "continue1");
    pressReturn(w);  // Return presses "continue" too
    EXPECT_EQ(Count("Start2Window.Start2Window"), 1);
    // Start2Window() returning the same pointer shows that both later presses reused the open
    // chooser.
    EXPECT_EQ(Start2Window(), chooser);
    EXPECT_TRUE(isOn(chooser, "system4"));
    EXPECT_TRUE(isOn(chooser, "Tm"));
    EXPECT_EQ(Count("Start1Window.Start1Window"), 1);  // the start window stays open
}

// After the user closed the chooser, "continue" makes a fresh one from its design.
TEST_F(Start1WindowTest, ContinueAfterCloseMakesAFreshChooser) {
    auto* w = Start1Window();
    click(w, "continue1");
    auto* chooser = Start2Window();
    click(chooser, "system3");
    chooser->close();
    EXPECT_EQ(Count("Start2Window.Start2Window"), 0);

    click(w, "continue1");
    ASSERT_EQ(Count("Start2Window.Start2Window"), 1);
    chooser = Start2Window();
    // The fresh chooser shows its design defaults, system1 and Salinity, and not the choices made
    // before closing.
    EXPECT_TRUE(isOn(chooser, "system1"));
    EXPECT_FALSE(isOn(chooser, "system3"));
    EXPECT_TRUE(isOn(chooser, "Salinity"));
    EXPECT_FALSE(isOn(chooser, "Tm"));
}

}  // namespace
