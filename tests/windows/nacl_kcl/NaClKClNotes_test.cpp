// The note windows of the H2O-NaCl-KCl calculators: the phase diagram and the four correction
// notes, each opened by its button in the salinity window, with fixed texts and a picture.
#include "pictures/Pictures.h"
#include "tests/support/Driver.h"
#include "windows/nacl_kcl/Cor1.h"
#include "windows/nacl_kcl/Cor2.h"
#include "windows/nacl_kcl/Cor3.h"
#include "windows/nacl_kcl/Cor4.h"
#include "windows/nacl_kcl/Details1.h"
#include "windows/nacl_kcl/SalH2ONaClKCl.h"

#include <QImage>
#include <QPixmap>

#include <string>
#include <vector>

using namespace testsupport;

namespace {

// Where one control of a note must sit. The name is looked up with control(). The position is the
// control's top-left corner in the note window's coordinates, and the width and height are its
// size in pixels.
struct Label {
    const char* name;
    int left, top, width, height;
};

// One row per note window. It holds what every check in this file needs: how to find the window by
// class name, how to open it directly, which button in the salinity window opens it, and the
// design values it must match.
struct Note {
    const char* fullClassName;
    // Each row's lambda wraps that note's own accessor, so all rows share one pointer type
    // whatever class the accessor returns.
    fw::Window* (*open)();
    const char* button;  // in the salinity window
    const char* title;
    int width, height;
    // Called only while a test runs. The pixmap it returns must not be null and must be exactly
    // the canvas size.
    const QPixmap* (*picture)();
    // The canvas is kept apart from the text labels because it alone is compared pixel by pixel
    // with the picture and has no text to read.
    Label canvas;
    // Every label listed here must show non-empty text. The correction notes have two labels, the
    // phase diagram note only one.
    std::vector<Label> labels;
};

// A function-local static, built on the first call and shared by every test in this file. Its
// order, the four corrections and then the phase diagram, is the order in which
// ButtonsOpenOneWindowEach presses the buttons.
const std::vector<Note>& Notes() {
    static const std::vector<Note> notes = {
        {"Cor1.Cor1", []() -> fw::Window* { return Cor1(); }, "correction1", "Isotherm Corrections",
         435, 520, Fig2LAST, {"Canvas1", 20, 20, 400, 355},
         {{"StaticText1", 20, 390, 390, 70}, {"StaticText2", 20, 470, 405, 30}}},
        {"Cor2.Cor2", []() -> fw::Window* { return Cor2(); }, "correction2",
         "Cotectic Lines Corrections", 435, 490, bestfit1, {"Canvas1", 20, 20, 394, 315},
         {{"StaticText1", 22, 350, 390, 85}, {"StaticText2", 20, 440, 405, 30}}},
        {"Cor3.Cor3", []() -> fw::Window* { return Cor3(); }, "correction3",
         "NaCl - KCl Solvus Corrections", 340, 500, Fig4LAST, {"Canvas1", 20, 20, 300, 355},
         {{"StaticText1", 20, 389, 300, 62}, {"StaticText2", 20, 450, 300, 29}}},
        {"Cor4.Cor4", []() -> fw::Window* { return Cor4(); }, "correction4", "Tieline Corrections",
         690, 300, Fig10LAST, {"Canvas1", 20, 20, 650, 187},
         {{"StaticText1", 20, 220, 650, 44}, {"StaticText2", 20, 265, 560, 18}}},
        {"Details1.Details1", []() -> fw::Window* { return Details1(); }, "clarification1",
         "Phase Diagram", 517, 735, anhydrous0, {"Canvas1", 25, 20, 472, 416},
         {{"StaticText1", 20, 450, 475, 265}}},
    };
    return notes;
}

// Both images are brought into one format before == compares them, so a grabbed widget and a
// loaded pixmap can match even when they were stored in different formats.
QImage Rgb(const QImage& image) { return image.convertToFormat(QImage::Format_RGB32); }

// compare limits its count to the length of s. A prefix longer than s therefore compares unequal
// lengths and gives false rather than reading past the end.
bool StartsWith(const std::string& s, const std::string& prefix) {
    return s.compare(0, prefix.size(), prefix) == 0;
}
// The size check must come first: without it, s.size() - suffix.size() would wrap around as an
// unsigned value for a short s.
bool EndsWith(const std::string& s, const std::string& suffix) {
    return s.size() >= suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// Splits only at '\r', the separator the window texts use. It starts with one empty line, so an
// empty text gives one line, and each '\r' starts a new line. For example "a\r\rb" gives {"a", "",
// "b"}, and a trailing '\r' gives a trailing empty line.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines(1);
    for (char c : text) {
        if (c == '\r') lines.emplace_back();
        else lines.back() += c;
    }
    return lines;
}

// Adds nothing to the shared window fixture; it exists only to give these tests their own name.
class NaClKClNotesTest : public WindowTest {};

// Calls each note's accessor directly, not through its button, and checks its title, size, control
// layout, texts and picture.
TEST_F(NaClKClNotesTest, DesignAndPicture) {
    for (const Note& note : Notes()) {
        SCOPED_TRACE(note.fullClassName);
        fw::Window* w = note.open();
        EXPECT_EQ(w->windowTitle().toStdString(), note.title);
        EXPECT_EQ(w->width(), note.width);
        EXPECT_EQ(w->height(), note.height);
        // The canvas is appended to a copy of the labels so that one loop checks the place and
        // size of every control.
        std::vector<Label> all = note.labels;
        all.push_back(note.canvas);
        for (const Label& l : all) {
            QWidget* c = w->control(l.name);
            // mapTo gives the corner in the window's own coordinates, so the check holds even if a
            // control sits inside another widget.
            EXPECT_EQ(c->mapTo(w, QPoint(0, 0)), QPoint(l.left, l.top)) << l.name;
            EXPECT_EQ(c->size(), QSize(l.width, l.height)) << l.name;
        }
        // Only the text labels are read here, because the canvas has no text.
        for (const Label& l : note.labels) EXPECT_FALSE(read(w, l.name).empty()) << l.name;
        // The picture of the note, drawn as it is and exactly the size of its canvas.
        const QPixmap* picture = note.picture();
        // ASSERT ends the whole test at the first null picture, because the lines below
        // dereference it; notes later in the table are then not checked.
        ASSERT_NE(picture, nullptr);
        // deviceIndependentSize divides out the device pixel ratio, so a high-resolution pixmap
        // still has to match the canvas in logical pixels.
        EXPECT_EQ(picture->deviceIndependentSize().toSize(),
                  QSize(note.canvas.width, note.canvas.height));
        // grab renders the canvas as it is shown. Equality with the picture means the picture is
        // drawn unscaled and uncropped and fills the whole canvas.
        EXPECT_EQ(Rgb(w->control("Canvas1")->grab().toImage()), Rgb(picture->toImage()));
    }
}

// Three remarks are compared in full. The fourth is checked only by its fixed start and end, with
// a non-empty middle and no line break.
TEST_F(NaClKClNotesTest, CorrectionTexts) {
    EXPECT_EQ(read(Cor1(), "StaticText1"),
              "Isotherms in the halite and sylvite field, calculated according to Sterner et al. "
              "(1988). This figure is significant different from the image presented in the paper "
              "(Fig. 3, page 992). Isotherms of adjacent fields do not intersect at temperatures "
              "above 500 ˚C. Individual isotherms are overfitted as illustrated by multiple "
              "inflexion points.");
    EXPECT_EQ(read(Cor2(), "StaticText1"),
              "The use of \"best-fit\" cotectic line calculations (polynomial fits) can result in "
              "a significant deviation from the true cotectic line, which is based on the "
              "intersection of isotherms in a triangular compositional diagram.\r\r"
              "The definitions of the \"best-fit\" lines are only given in the FORTRAN code of "
              "the software \"SALTY (Bodnar et al., 1989).");
    EXPECT_EQ(read(Cor3(), "StaticText1"),
              "The definition of the solvus can only be found in the FORTRAN code of the program "
              "\"SALTY\" (Bodnar et al., 1989). It is split in two discontinueous parts, with a "
              "poor fit to experimental data.");

    const std::string tieline = read(Cor4(), "StaticText1");
    const std::string head =
        "Tielines between a brine and a NaCl-rich salt or KCl-rich salt cannot be calculated "
        "above the maximum temperature of the halite-sylvite cotectic line (490 ˚C). The "
        "tielines in this image (";
    const std::string tail =
        ") are significant different from Figure 11 in Sterner et al. (1988). Note the occurence "
        "of a peritectic point around 490 ˚C, in addition to the minimum point.";
    EXPECT_TRUE(StartsWith(tieline, head)) << tieline;
    EXPECT_TRUE(EndsWith(tieline, tail)) << tieline;
    // Strictly greater, so at least one character must stand between the head and the tail.
    EXPECT_GT(tieline.size(), head.size() + tail.size());
    // One line means the text holds no '\r'.
    EXPECT_EQ(Lines(tieline).size(), 1u);

    // The same closing remark in all four notes.
    const std::string pointer = read(Cor1(), "StaticText2");
    // Non-empty first, so the three equality checks below cannot pass just because all four labels
    // are blank.
    EXPECT_FALSE(pointer.empty());
    EXPECT_EQ(Lines(pointer).size(), 1u);
    EXPECT_EQ(read(Cor2(), "StaticText2"), pointer);
    EXPECT_EQ(read(Cor3(), "StaticText2"), pointer);
    EXPECT_EQ(read(Cor4(), "StaticText2"), pointer);
}

TEST_F(NaClKClNotesTest, PhaseDiagramNote) {
    // The single label of the phase diagram note, split at '\r' into its paragraphs and blank
    // separator lines.
    const std::vector<std::string> lines = Lines(read(Details1(), "StaticText1"));
    // ASSERT so that the indexing from 0 to 7 below stays in range.
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_EQ(lines[0],
              "Note: yellow dots indicate temperatures on the NaCl-KCl solvus (maximum at 490 ˚C). "
              "White dots are specific temperatures on cotectic lines. Temperatures are given in "
              "˚C.");
    EXPECT_EQ(lines[1], "");
    const std::string tail =
        "): the numbers in red are based on the polynomes given in Sterner et al. (1988) and "
        "Bodnar et al. (1989). The azeotropic point in the NaCl-KCl binary (minimum melting "
        "point at 658 ˚C and 43.9 mass% NaCl) cannot be obtained according to these polynomes. "
        "The \"exact intersection\" calculation results in a maximum temperature of the cotectic "
        "at 655.68 ˚C for 43.09 mass% NaCl and 56.44 mass% KCl.";
    EXPECT_TRUE(StartsWith(lines[2], "Note (")) << lines[2];
    EXPECT_TRUE(EndsWith(lines[2], tail)) << lines[2];
    // "Note (" is six characters, so the line must hold something between that opening and the
    // tail's closing parenthesis.
    EXPECT_GT(lines[2].size(), tail.size() + 6);
    EXPECT_EQ(lines[3], "");
    EXPECT_EQ(lines[4], "Example:");
    EXPECT_EQ(lines[5], "");
    EXPECT_EQ(lines[6],
              "Fluid inclusion with two daughter crystals (halite and sylvite) at room temperature "
              "and a vapour bubble. At T1 the \"halite\" crystal (with 5% KCl) is completely "
              "dissolved, whereas the remaining \"sylvite\" crystal contains about 15 % NaCl "
              "(anhydrous solvus-ratio at T1, this point is revealed in the calculation-window). "
              "During further heating both liquid and remaining crystal change their "
              "compositions. The intersection of the T2 isotherm and the line between the "
              "T1-cotectic and T1-anhydrous solvus-ratio defines the bulk salinity of this "
              "inclusion.");
    EXPECT_EQ(lines[7], "(see Sterner et al., 1988; and Bodnar et al., 1989).");
}

// Each note button opens its own note window, once however often it is pressed; a note closed
// by the user comes back with the same texts and the same picture.
TEST_F(NaClKClNotesTest, ButtonsOpenOneWindowEach) {
    // The salinity window stays open for the whole test, and the window count starts with it
    // included.
    auto* sal = SalH2ONaClKCl();
    std::size_t open = fw::OpenWindows().size();
    for (const Note& note : Notes()) {
        SCOPED_TRACE(note.button);
        // No note of this class may exist before its button is pressed, so the press itself must
        // create it. Each row has its own class, so an earlier row cannot have opened it.
        ASSERT_EQ(fw::ImplicitWindow(note.fullClassName), nullptr);
        click(sal, note.button);
        fw::Window* w = fw::ImplicitWindow(note.fullClassName);
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(w->isVisible());
        EXPECT_EQ(w->windowTitle().toStdString(), note.title);
        // Every note stays open, so the count grows by exactly one for each new button.
        EXPECT_EQ(fw::OpenWindows().size(), ++open);
        // A second press must bring back the same window and must not add another.
        click(sal, note.button);
        EXPECT_EQ(fw::ImplicitWindow(note.fullClassName), w);
        EXPECT_EQ(fw::OpenWindows().size(), open);
    }

    // Cor2 is still open from the loop above, so this finds the window its button created.
    fw::Window* cor2 = fw::ImplicitWindow("Cor2.Cor2");
    const std::string remark = read(cor2, "StaticText1");
    const std::string pointer = read(cor2, "StaticText2");
    const QImage shown = Rgb(cor2->control("Canvas1")->grab().toImage());
    // The cache key identifies the pixmap's data. An unchanged key after reopening means the
    // shared picture was neither replaced nor modified.
    const qint64 picture = bestfit1()->cacheKey();
    // After close, ImplicitWindow must no longer find the window, so the next press has to build a
    // new one.
    cor2->close();
    EXPECT_EQ(fw::ImplicitWindow("Cor2.Cor2"), nullptr);
    click(sal, "correction2");
    fw::Window* again = fw::ImplicitWindow("Cor2.Cor2");
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(read(again, "StaticText1"), remark);
    EXPECT_EQ(read(again, "StaticText2"), pointer);
    EXPECT_EQ(Rgb(again->control("Canvas1")->grab().toImage()), shown);
    EXPECT_EQ(bestfit1()->cacheKey(), picture);
}

}  // namespace
