// The note windows of the H2O-NaCl-CaCl2 salinity window: opened by its note buttons, their
// texts and their pictures.
#include "windows/nacl_cacl2_salinity/Corrections.h"
#include "windows/nacl_cacl2_salinity/Details3.h"
#include "windows/nacl_cacl2_salinity/Details4.h"
#include "windows/nacl_cacl2_salinity/SalH2ONaClCaCl2.h"

#include "equations/Globals.h"
#include "tests/support/Driver.h"
#include "tests/windows/nacl_cacl2_salinity/NaClCaCl2SalinityDriving.h"

#include <QColor>
#include <QImage>

#include <map>
#include <string>

using namespace testsupport;
using namespace nacl_cacl2_test;

namespace {

// Each test starts and ends with no window open and the module state at its start-up values,
// through WindowTest's SetUp and TearDown; the fixture adds nothing of its own.
class NaClCaCl2SalinityNotesTest : public WindowTest {};

// Counts the open windows whose full class name matches; each comparison adds 1 or 0, so two
// instances of one note window give 2, not 1.
int Count(const std::string& fullClassName) {
    int n = 0;
    for (fw::Window* w : fw::OpenWindows()) n += w->fullClassName() == fullClassName;
    return n;
}

// One note button of the salinity window: the full class name of the window it opens (as Count and
// ImplicitWindow take it), and that window's title and size.
struct NoteButton {
    const char* button;
    const char* window;
    const char* title;
    int width, height;
};
// Both Details windows carry the same title, so the class name, not the title, tells them apart in
// the checks below.
const NoteButton kNotes[] = {
    {"clarification1", "Details3.Details3", "H2O - NaCl - CaCl2", 770, 615},
    {"clarification2", "Details4.Details4", "H2O - NaCl - CaCl2", 510, 490},
    {"clarification21", "Corrections.Corrections", "Corrections", 635, 580},
};

// Each button opens its own window once, however often it is pressed, and the salinity window
// keeps its declaration, entries, results and case.
TEST_F(NaClCaCl2SalinityNotesTest, EachButtonOpensItsWindowOnceAndChangesNothing) {
    // A full run comes first, so the snapshot holds calculated results and not blanks; a note
    // window that cleared or recalculated the salinity window would then show as a changed text.
    auto* w = SalH2ONaClCaCl2();
    declare(w, "IHH", "1");
    type(w, "dataEntry1", "-30");
    type(w, "dataEntry2", "-5");
    click(w, "calculate");
    // Keyed by control name, so each mismatch in the comparisons below is reported with the
    // control it concerns.
    std::map<std::string, std::string> before;
    for (const char* name : {"dataEntry1", "dataEntry2", "dataEntry3", "phase1", "phase2",
                             "cottext", "Maximum", "Result1", "Result1c", "Result2b"})
        before[name] = read(w, name);

    for (const NoteButton& n : kNotes) {
        SCOPED_TRACE(n.button);
        // Pressed twice: a second instance would make Count give 2.
        click(w, n.button);
        click(w, n.button);
        EXPECT_EQ(Count(n.window), 1);
        fw::Window* note = fw::ImplicitWindow(n.window);
        // ASSERT_NE returns from the test body when the window is missing, so the lines below
        // never dereference a null pointer.
        ASSERT_NE(note, nullptr);
        EXPECT_EQ(note->windowTitle().toStdString(), n.title);
        EXPECT_EQ(note->width(), n.width);
        EXPECT_EQ(note->height(), n.height);
    }
    // Compared only after all three note windows are open, so any of them changing a text shows
    // here.
    for (const auto& [name, text] : before) EXPECT_EQ(read(w, name), text) << name;
    EXPECT_TRUE(isOn(w, "IHH"));
    EXPECT_TRUE(isOn(w, "CheckBox1"));
    // IHH with CheckBox1 leaves case 1 in Globals::Systeem; opening the note windows must not move
    // it.
    EXPECT_EQ(Globals::Systeem, 1);
    // Calculating again with the notes open must reproduce every text, so the notes changed no
    // input the calculation reads.
    click(w, "calculate");
    for (const auto& [name, text] : before) EXPECT_EQ(read(w, name), text) << name;

    // Closed with its close box, a note window comes back anew on the next press.
    fw::Window* details3 = fw::ImplicitWindow("Details3.Details3");
    // close() stands in for the close box; a count of 0 after it shows the window left the open
    // windows, and the next press must build a new one.
    details3->close();
    EXPECT_EQ(Count("Details3.Details3"), 0);
    click(w, "clarification1");
    EXPECT_EQ(Count("Details3.Details3"), 1);
    // The new window is checked by its text, so it is a working Details3 and not an empty shell.
    EXPECT_EQ(read(fw::ImplicitWindow("Details3.Details3"), "StaticText3"),
              "Phase diagram according to Steele-MacInnis et al. (2011)\r");
}

// Details3() opens the note window directly, without the salinity window; each paragraph of the
// texts ends in "\r", as read gives them.
TEST_F(NaClCaCl2SalinityNotesTest, Details3Texts) {
    auto* w = Details3();
    EXPECT_EQ(read(w, "StaticText3"), "Phase diagram according to Steele-MacInnis et al. (2011)\r");
    EXPECT_EQ(read(w, "StaticText2"),
              "Note: Equations cannot be applied at w(H2O) < 25 mass%. Peritectic and Eutectic "
              "points are calculated at intersection of fields.\r\r");
    EXPECT_EQ(read(w, "StaticText4"),
              "Experimental data (Linke, 1958):\r\r"
              "-49.8 ˚C, w(NaCl) = 0, w(CaCl2) = 30.22%\r"
              "+30.1 ˚C, w(NaCl) = 0, w(CaCl2) = 50%\r"
              "+45.1 ˚C, w(NaCl) = 0, w(CaCl2) = 56.6%\r"
              "+175.5 ˚C, w(NaCl) = 0, w(CaCl2) = 74.8%\r"
              "+772 ˚C, w(NaCl) = 0, w(CaCl2) = 100.0%\r\r"
              "-21.2 ˚C, w(NaCl) = 23.3%, w(CaCl2) = 0\r"
              "+0.1 ˚C, w(NaCl) = 26.3%, w(CaCl2) = 0\r\r"
              "-52 ˚C, w(NaCl) = 1.8%, w(CaCl2) = 29.4%\r");
}

TEST_F(NaClCaCl2SalinityNotesTest, Details4Texts) {
    auto* w = Details4();
    EXPECT_EQ(read(w, "StaticText2"),
              "This example illustrates a fluid inclusion that nucleate ice and hydrohalite at low "
              "temperatures, in the presence of a brine and vapour. The brine composition changes "
              "during heating according to the metastable extension of the ice-hydrohalite "
              "cotectic. At -52 ˚C, the system moves into a stable phase assemblage. The final ice "
              "melting temperature is -42.2 ˚C. Hydrohalite transforms to halite in a temperature "
              "interval between -15.4 and -13.4 ˚C (= the peritectic phase change). Finally, "
              "halite dissolves completely at 160 ˚C\r");
    // Only the credit's opening and its final "\r" are fixed; rfind with position 0 gives 0 only
    // when the string starts with "After ".
    const std::string credit = read(w, "StaticText3");
    EXPECT_EQ(credit.rfind("After ", 0), 0u);
    EXPECT_EQ(credit.back(), '\r');
}

TEST_F(NaClCaCl2SalinityNotesTest, CorrectionsTexts) {
    auto* w = Corrections();
    // Unlike the other texts, this heading has no trailing "\r".
    EXPECT_EQ(read(w, "StaticText2"), "H2O - NaCl - CaCl2 system");
    EXPECT_EQ(read(w, "StaticText3"), "Oakes et al. (1990):\r");
    EXPECT_EQ(read(w, "StaticText1"),
              "Steele-MacInnis et al. (2011):\r\r"
              "Table 2 (page 26) contains a wrong value for \"a4\" in the antarcticite field (Eq. "
              "4). Its value should be -1.7740e-8. The isotherms of 300 and 400 ˚C illustrated in "
              "Figure 1 (page 22) at w(H2O) < 40 mass% do not correspond to calculated values "
              "with Eq. 3. The liquidii of individual fields cannot be extrapolated beyond "
              "cotectic lines into metastable conditions. The software supplied with this paper "
              "is not able to reproduce the predicted eutectic point, and it results in highly "
              "erroneous numbers on hydrohalite melting in the presence of halite. Salinity "
              "calculations within the antarcticite, tetrahydrate and sinjarite field differ "
              "significantly from this program.");
    EXPECT_EQ(read(w, "StaticText4"),
              "The numbers in black indicate the temperature of isotherms, the numbers in yellow "
              "are mass%. The red dashed lines are the extensions of the -35˚, -30˚ and -25˚ "
              "isotherms beyond the cotectic line.\r\r"
              "The cotectic line is not defined in Oakes et al. (1990), and it can, therefore, not "
              "be used in this procedure to calculate salinities. In addition, the curvature or "
              "the red dashed lines illustrates that the ice-field cannot be extrapolated to "
              "metastable conditions.\r");
}

// Every canvas shows its picture: its size is the canvas's, and it is drawn.
TEST_F(NaClCaCl2SalinityNotesTest, PicturesAreShown) {
    // One picture control: the window that holds it, its name there and its expected size in
    // pixels.
    struct Canvas {
        fw::Window* window;
        const char* name;
        int width, height;
    };
    const Canvas canvases[] = {
        {Details3(), "Canvas1", 350, 396},
        {Details3(), "Canvas2", 350, 468},
        {Details4(), "Canvas1", 400, 289},
        {Corrections(), "Canvas1", 394, 336},
    };
    for (const Canvas& c : canvases) {
        SCOPED_TRACE(c.window->fullClassName() + " " + c.name);
        QWidget* canvas = c.window->control(c.name);
        EXPECT_EQ(canvas->width(), c.width);
        EXPECT_EQ(canvas->height(), c.height);
        // grab() renders the canvas offscreen into an image; a pixel counts as ink when its
        // lightness (0 to 255) is below 160. More than 500 such pixels means a picture was drawn,
        // not a blank background; a 350 x 396 canvas has 138600 pixels, so 500 is a small share.
        const QImage shot = canvas->grab().toImage();
        int inked = 0;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x) inked += QColor(shot.pixel(x, y)).lightness() < 160;
        EXPECT_GT(inked, 500);
    }
}

}  // namespace
