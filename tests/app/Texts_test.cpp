// Every text of every window, as a user sees it after typical calculations: drawn in the
// program's font at its design size (result grids) or at least at 90 % of it (everything else),
// and free of the slips that once stood in the citations and notes.
#include "app/Start1Window.h"
#include "app/Start2Window.h"
#include "windows/nacl_cacl2_salinity/Corrections.h"
#include "windows/nacl_cacl2_salinity/Details3.h"
#include "windows/nacl_cacl2_salinity/Details4.h"
#include "windows/nacl_cacl2_salinity/SalH2ONaClCaCl2.h"
#include "windows/nacl_cacl2_temperature/Details5.h"
#include "windows/nacl_cacl2_temperature/TempH2ONaClCaCl2.h"
#include "windows/nacl_kcl/Cor1.h"
#include "windows/nacl_kcl/Cor2.h"
#include "windows/nacl_kcl/Cor3.h"
#include "windows/nacl_kcl/Cor4.h"
#include "windows/nacl_kcl/Details1.h"
#include "windows/nacl_kcl/SalH2ONaClKCl.h"
#include "windows/nacl_kcl/TempH2ONaClKCl.h"
#include "windows/single_salt/Baumgartner.h"
#include "windows/single_salt/Baumgartner1.h"
#include "windows/single_salt/Data1.h"
#include "windows/single_salt/Data2.h"
#include "windows/single_salt/Data3.h"
#include "windows/single_salt/SalH2OCaCl2.h"
#include "windows/single_salt/SalH2OKCl.h"
#include "windows/single_salt/SalH2ONaCl.h"
#include "windows/single_salt/TempH2OCaCl2.h"
#include "windows/single_salt/TempH2OKCl.h"
#include "windows/single_salt/TempH2ONaCl.h"

#include "equations/Globals.h"
#include "tests/support/Driver.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace {

using testsupport::click;
using testsupport::type;

class TextsTest : public testsupport::WindowTest {};

// One step of a user: a click on `name`, or `typed` typed into the entry `name`.
struct Step {
    // For a typed step this is the entry; for a click it is the control to press.
    const char* name;
    // Null marks a click. A non-null empty string is still a typing step, used in the uses below
    // to leave an entry blank before calculate.
    const char* typed = nullptr;
};
// Type sets typed, so EveryTextShown types the text into the entry.
Step Type(const char* entry, const char* text) { return {entry, text}; }
// Click leaves typed null, so EveryTextShown clicks instead of typing.
Step Click(const char* name) { return {name}; }

// A window as a user opens it (after what must come first), and what the user does there.
struct Use {
    // Called after every window has been closed; it must return the window the steps act on.
    std::function<fw::Window*()> open;
    // Performed in order on the window that open returned, and the texts are collected after each
    // step.
    std::vector<Step> steps;
};

// Wraps an accessor such as Start1Window into a function that returns the base fw::Window*, so
// windows of different classes fit in one list of uses.
template <class W>
std::function<fw::Window*()> Open(W* (*accessor)()) {
    return [accessor] { return accessor(); };
}

// A calculation in one window, then the comparison window that recomputes it.
template <class W, class C>
std::function<fw::Window*()> After(W* (*calculator)(), const char* entry, const char* typed, C* (*comparison)()) {
    // Captures by copy, so the function pointers and string literals still hold when the function
    // runs after After has returned.
    return [=] {
        fw::Window* w = calculator();
        type(w, entry, typed);
        // The calculation comes first, so the comparison window opened next has something to
        // recompute. For example, After(SalH2OCaCl2, "dataEntry1", "-30", Baumgartner) calculates
        // at -30 and then opens Baumgartner, and the steps of that use act on Baumgartner.
        click(w, "calculate");
        return comparison();
    };
}

// Each calculator window in each of its phases, fields, units and assemblages, with messages
// where a user leaves something out; every other window as it opens.
const std::vector<Use>& Uses() {
    // Built once, on the first call, and shared by both tests that run the uses. Several
    // calculators appear twice: first with typical entries, then with entries they refuse or the
    // model cannot answer.
    static const std::vector<Use> uses = {
        {Open(Start1Window), {}},
        {Open(Start2Window), {Click("system5"), Click("Tm")}},
        {Open(Data1), {}},
        {Open(Data2), {}},
        {Open(Data3), {}},
        {Open(Details1), {}},
        {Open(Details3), {}},
        {Open(Details4), {}},
        {Open(Details5), {}},
        {Open(Cor1), {}},
        {Open(Cor2), {}},
        {Open(Cor3), {}},
        {Open(Cor4), {}},
        {Open(Corrections), {}},
        {Open(SalH2ONaCl),
         {Type("dataEntry1", "-5"), Click("calculate"), Type("dataEntry1", ""), Click("calculate"),
          Click("Hydrohalite"), Type("dataEntry1", "-10"), Click("calculate"), Click("Halite"),
          Type("dataEntry1", "200"), Click("calculate"), Click("Ice"), Click("Kelvin"),
          Type("dataEntry1", "263.15"), Click("calculate")}},
        {Open(SalH2OKCl),
         {Type("dataEntry1", "-3"), Click("calculate"), Click("Sylvite"), Type("dataEntry1", "25"),
          Click("calculate"), Click("Kelvin"), Type("dataEntry1", "300"), Click("calculate")}},
        {Open(SalH2OCaCl2),
         {Type("dataEntry1", "-30"), Click("calculate"), Click("Antarcticite"), Type("dataEntry1", "10"),
          Click("calculate"), Click("Tetrahydrate"), Type("dataEntry1", "35"), Click("calculate"),
          Click("Sinjarite"), Type("dataEntry1", "100"), Click("calculate"), Click("Kelvin")}},
        {After(SalH2OCaCl2, "dataEntry1", "-30", Baumgartner), {Click("PushButton1")}},
        {Open(TempH2ONaCl),
         {Type("dataEntry1", "10"), Click("calculate"), Type("dataEntry1", "24"), Click("calculate"),
          Type("dataEntry1", "30"), Click("calculate"), Click("Mole"), Type("dataEntry1", "5"),
          Click("calculate"), Click("Molality"), Type("dataEntry1", "3"), Click("calculate")}},
        {Open(TempH2OKCl),
         {Type("dataEntry1", "10"), Click("calculate"), Type("dataEntry1", "25"), Click("calculate"),
          Click("Mole"), Type("dataEntry1", "3"), Click("calculate"), Click("Molality"),
          Type("dataEntry1", "2"), Click("calculate")}},
        {Open(TempH2OCaCl2),
         {Type("dataEntry1", "10"), Click("calculate"), Type("dataEntry1", "40"), Click("calculate"),
          Type("dataEntry1", "53"), Click("calculate"), Type("dataEntry1", "60"), Click("calculate"),
          Type("dataEntry1", "80"), Click("calculate"), Click("Mole"), Type("dataEntry1", "5"),
          Click("calculate"), Click("Molality"), Type("dataEntry1", "3"), Click("calculate")}},
        {After(TempH2OCaCl2, "dataEntry1", "53", Baumgartner1), {Click("PushButton1")}},
        {Open(SalH2ONaClKCl),
         {Click("calculate"), Click("IHH"), Click("calculate"), Click("none"), Type("dataEntry1", "-10"),
          Type("dataEntry2", "-21.5"), Click("calculate"), Type("dataEntry2", "-22"), Click("calculate"),
          Click("SI"), Type("dataEntry1", "-12"), Type("dataEntry2", "-5"), Click("calculate"),
          Click("HHS"), Type("dataEntry1", "-5"), Type("dataEntry2", "-20"), Click("calculate"),
          Click("HHH"), Type("dataEntry2", "300"), Type("dataEntry3", "300"), Click("calculate"),
          Type("dataEntry2", "450"), Type("dataEntry3", "200"), Click("calculate"), Click("IHH"),
          Type("dataEntry1", "-22"), Type("dataEntry3", "100"), Click("calculate"), Click("SI"),
          Click("calculate")}},
        {Open(TempH2ONaClKCl),
         {Type("dataEntry1", "12"), Type("dataEntry2", "3"), Click("calculate"), Click("field2"),
          Click("calculate"), Click("field3"), Type("dataEntry1", "30"), Click("calculate"),
          Click("field4"), Type("dataEntry2", "20"), Click("calculate"), Click("Mole"),
          Type("dataEntry1", "3"), Type("dataEntry2", "1"), Click("calculate"), Click("Molality"),
          Type("dataEntry1", "2"), Type("dataEntry2", "0.5"), Click("calculate")}},
        {Open(SalH2ONaClCaCl2),
         {Click("calculate"), Click("IHH"), Click("CheckBox1"), Type("dataEntry1", "-30"),
          Type("dataEntry2", "-5"), Click("calculate"), Click("CheckBox1"), Click("CheckBox2"),
          Type("dataEntry3", "100"), Click("calculate"), Click("CheckBox2"), Click("IA"),
          Click("CheckBox1"), Type("dataEntry1", "-51"), Type("dataEntry2", "0"), Click("calculate"),
          Click("CheckBox1"), Click("CheckBox3"), Type("dataEntry3", "33"), Click("calculate"),
          Click("CheckBox3"), Click("CheckBox4"), Type("dataEntry3", "60"), Click("calculate"),
          Click("CheckBox4"), Click("HHA"), Click("CheckBox1"), Type("dataEntry1", "-30"),
          Type("dataEntry2", "-10"), Click("calculate"), Click("CheckBox1"), Click("CheckBox2"),
          Type("dataEntry3", "-35"), Click("calculate"), Click("CheckBox3"), Type("dataEntry2", "35"),
          Type("dataEntry3", "40"), Click("calculate"), Click("CheckBox4"), Click("calculate")}},
        {Open(TempH2ONaClCaCl2),
         {Type("dataEntry1", "10"), Type("dataEntry2", "5"), Click("calculate"), Click("field2"),
          Type("dataEntry1", "20"), Type("dataEntry2", "3"), Click("calculate"), Click("field3"),
          Type("dataEntry1", "25"), Click("calculate"), Click("field5"), Type("dataEntry1", "2"),
          Type("dataEntry2", "45"), Click("calculate"), Click("field6"), Type("dataEntry2", "55"),
          Click("calculate"), Click("field7"), Type("dataEntry2", "65"), Click("calculate"),
          Click("Mole"), Type("dataEntry1", "3"), Type("dataEntry2", "1"), Click("field1"),
          Click("calculate"), Click("Molality"), Type("dataEntry1", "2"), Type("dataEntry2", "0.5"),
          Click("calculate")}},
        // What the calculators say where an entry is refused or the model has no answer.
        {Open(SalH2ONaCl),
         {Type("dataEntry1", "1e400"), Click("calculate"), Click("Kelvin"), Type("dataEntry1", "220"),
          Click("calculate")}},
        {Open(SalH2OKCl), {Type("dataEntry1", "-300"), Click("calculate")}},
        {Open(SalH2OCaCl2), {Type("dataEntry1", "1e400"), Click("calculate"), Type("dataEntry1", "10"),
                             Click("calculate")}},
        {After(SalH2OCaCl2, "dataEntry1", "10", Baumgartner), {Click("PushButton1")}},
        {After(TempH2OCaCl2, "dataEntry1", "30.38", Baumgartner1), {Click("PushButton1")}},
        {Open(TempH2ONaCl),
         {Type("dataEntry1", "-5"), Click("calculate"), Type("dataEntry1", "abc"), Click("calculate")}},
        {Open(TempH2OKCl), {Type("dataEntry1", "150"), Click("calculate")}},
        {Open(TempH2OCaCl2), {Type("dataEntry1", "-5"), Click("calculate")}},
        {Open(SalH2ONaClKCl),
         {Click("HHS"), Click("none"), Click("calculate"), Type("dataEntry1", "1e400"),
          Type("dataEntry2", "-300"), Click("calculate"), Click("IHH"), Type("dataEntry1", "-60"),
          Type("dataEntry2", "-100"), Click("calculate")}},
        {Open(TempH2ONaClKCl),
         {Type("dataEntry1", "10"), Type("dataEntry2", "-5"), Click("calculate"), Click("field2"),
          Type("dataEntry1", "0"), Type("dataEntry2", "5"), Click("calculate"), Click("field4"),
          Type("dataEntry1", "5"), Type("dataEntry2", "0"), Click("calculate"), Type("dataEntry1", ""),
          Click("calculate")}},
        {Open(SalH2ONaClCaCl2),
         {Click("HHA"), Click("CheckBox3"), Click("calculate"), Type("dataEntry1", "1e400"),
          Type("dataEntry3", "-300"), Click("calculate"), Type("dataEntry1", "100"), Type("dataEntry3", "-30"),
          Click("calculate"), Click("IHH"), Click("CheckBox1"), Type("dataEntry1", "0"),
          Type("dataEntry2", "-25"), Click("calculate")}},
        {Open(TempH2ONaClCaCl2),
         {Click("field2"), Type("dataEntry1", "0"), Type("dataEntry2", "5"), Click("calculate"),
          Click("field5"), Type("dataEntry1", "5"), Type("dataEntry2", "0"), Click("calculate"),
          Type("dataEntry1", "60"), Type("dataEntry2", "50"), Click("calculate"), Type("dataEntry1", ""),
          Type("dataEntry2", ""), Click("calculate")}},
    };
    return uses;
}

// The messages of refused entries and of models without an answer, each where the uses above
// make its window show it.
const std::set<std::tuple<std::string, std::string, std::string>>& Messages() {
    // Each key is the window class name up to its first dot, then the control name, then the exact
    // text. This is the same key Look builds, so each message can be looked up in Seen directly.
    static const std::set<std::tuple<std::string, std::string, std::string>> messages = {
        {"SalH2ONaCl", "Result1b", "entry out of range"},
        {"SalH2OKCl", "Result1b", "entry out of range"},
        {"SalH2OCaCl2", "Result1b", "entry out of range"},
        {"Baumgartner", "Message", "outside the range of the model"},
        {"Baumgartner1", "Message", "outside the range of the model"},
        {"TempH2ONaCl", "Result1b", "entry out of range"},
        {"TempH2OKCl", "Result1b", "entry out of range"},
        {"TempH2OCaCl2", "Result1b", "entry out of range"},
        {"SalH2ONaClKCl", "Maximum", "entry out of range: temperatures of hydrohalite and sylvite"},
        {"SalH2ONaClKCl", "Maximum",
         "warning: cotectic temperature out of range; outside the range of the model"},
        {"TempH2ONaClKCl", "Result1", "out of range"},
        {"TempH2ONaClKCl", "Result1", "no NaCl"},
        {"TempH2ONaClKCl", "Result1", "no KCl"},
        {"SalH2ONaClCaCl2", "Maximum", "Enter a number for Tm (Hydrohalite) and Tm (Tetrahydrate)"},
        {"SalH2ONaClCaCl2", "Maximum", "Tm (Hydrohalite) and Tm (Tetrahydrate): entry out of range"},
        {"SalH2ONaClCaCl2", "Maximum",
         "Warning: cotectic temperature out of range; outside the range of the model"},
        {"SalH2ONaClCaCl2", "Maximum", "outside the range of the model"},
        {"TempH2ONaClCaCl2", "Result11", "no NaCl in this composition"},
        {"TempH2ONaClCaCl2", "Result11", "no CaCl2 in this composition"},
        {"TempH2ONaClCaCl2", "Result11", "composition out of range"},
    };
    return messages;
}

// A text as it was drawn: the smallest size it was seen at.
struct Drawn {
    // The design size from the first sighting of this text; later sightings do not change it.
    int designPixels;
    // The smallest pixel size seen for this text so far, lowered by Look on each repeat sighting.
    int pixels;
};
// window class, control, text
using Seen = std::map<std::tuple<std::string, std::string, std::string>, Drawn>;

// Walks every open window, not just the one being driven, so windows opened by a click are
// recorded too. The same text in the same control only updates its smallest size.
void Look(Seen& seen) {
    for (fw::Window* w : fw::OpenWindows()) {
        // Keeps what comes before the first dot, so "SalH2ONaCl.SalH2ONaCl" gives "SalH2ONaCl". A
        // name without a dot stays whole, because find returns npos and substr then takes
        // everything.
        const std::string window = w->fullClassName().substr(0, w->fullClassName().find('.'));
        for (const fw::Window::TextSize& t : w->textSizes()) {
            // find_first_not_of gives npos for the empty text and for texts made only of spaces
            // and carriage returns, so none of these is recorded.
            if (t.text.find_first_not_of(" \r") == std::string::npos) continue;  // nothing to see
            // try_emplace inserts only when the key is new, and fresh tells which happened.
            auto [it, fresh] = seen.try_emplace({window, t.name, t.text}, Drawn{t.designPixels, t.pixels});
            // On a repeat sighting the smaller size wins: 13 px and then 11 px keeps 11.
            if (!fresh) it->second.pixels = std::min(it->second.pixels, t.pixels);
        }
    }
}

// Runs every use once and keeps every text shown on the way.
Seen EveryTextShown() {
    Seen seen;
    for (const Use& use : Uses()) {
        // Every use starts from no open windows and a call to Globals::ResetState, so it does not
        // begin among the windows of the use before it.
        fw::CloseAllWindows();
        Globals::ResetState();
        fw::Window* w = use.open();
        // Looks once right after opening, so uses without steps are still recorded.
        Look(seen);
        for (const Step& step : use.steps) {
            // Steps always act on the window open returned, even when a click has opened another
            // window.
            if (step.typed)
                type(w, step.name, step.typed);
            else
                click(w, step.name);
            Look(seen);
        }
    }
    // Leaves no window open after the last use.
    fw::CloseAllWindows();
    return seen;
}

// The family QApplication's font must resolve to for the size checks to mean anything.
constexpr const char* kProgramFont = "Liberation Sans";

TEST_F(TextsTest, EveryTextIsDrawnAtItsDesignSizeOrNearly) {
    // Skipped rather than failed when the family is missing; otherwise the application font could
    // not resolve to it and the sizes would be measured in another face.
    if (!QFontDatabase::hasFamily(kProgramFont))
        GTEST_SKIP() << kProgramFont << " is not installed (scripts/setup.sh installs fonts-liberation2)";
    EXPECT_EQ(QFontInfo(QApplication::font()).family().toStdString(), kProgramFont);

    const Seen seen = EveryTextShown();
    std::set<std::string> withResults;
    // rfind with position 0 tests the "Result" prefix, so this collects every window that showed
    // at least one result-grid text.
    for (const auto& [where, drawn] : seen)
        if (std::get<1>(where).rfind("Result", 0) == 0) withResults.insert(std::get<0>(where));
    // The uses must reach a result grid in each of these twelve windows; otherwise the stricter
    // grid rule below would go untested there.
    EXPECT_EQ(withResults, (std::set<std::string>{"Baumgartner", "Baumgartner1", "SalH2OCaCl2", "SalH2OKCl",
                                                  "SalH2ONaCl", "SalH2ONaClCaCl2", "SalH2ONaClKCl", "TempH2OCaCl2",
                                                  "TempH2OKCl", "TempH2ONaCl", "TempH2ONaClCaCl2",
                                                  "TempH2ONaClKCl"}));
    // Each listed message must have been seen in exactly that window and control with exactly that
    // text.
    for (const auto& message : Messages())
        EXPECT_TRUE(seen.count(message)) << "not shown: " << std::get<0>(message) << " "
                                         << std::get<1>(message) << " \"" << std::get<2>(message) << "\"";
    for (const auto& [where, drawn] : seen) {
        const auto& [window, control, text] = where;
        // The labels of a result grid keep their size; any other text may give up to a tenth.
        const bool result = control.rfind("Result", 0) == 0;
        // (d * 9 + 9) / 10 is 90 % rounded up. For a design size of 13 px that is 126 / 10 = 12,
        // so 11 px fails; for 10 px it is 9.
        const int least = result ? drawn.designPixels : (drawn.designPixels * 9 + 9) / 10;
        EXPECT_GE(drawn.pixels, least) << window << " " << control << " \"" << text << "\" at "
                                       << drawn.pixels << " of " << drawn.designPixels << " px";
    }
}

// Has no font check, because spelling does not depend on the installed face.
TEST_F(TextsTest, NamesAndTemperaturesAreSpeltRight) {
    const Seen seen = EveryTextShown();
    for (const auto& [where, drawn] : seen) {
        const auto& [window, control, text] = where;
        // None of these substrings may appear in any text seen during the uses.
        for (const char* slip : {"MacInnes", "Steele_", "At 52 ˚C"})
            EXPECT_EQ(text.find(slip), std::string::npos) << window << " " << control << ": " << text;
    }
}

// A text too wide for its box in a result grid or column: the whole grid or column is drawn at
// its smaller size, and at its design size again once the text is gone.
TEST_F(TextsTest, AGridOrColumnIsDrawnAtOneSize) {
    struct Case {
        std::function<fw::Window*()> open;
        const char* control;
        const char* text;
    };
    // Each case puts a text too wide for its box into one member of a grid or column, and expects
    // the whole group to shrink.
    const Case cases[] = {
        {Open(SalH2ONaClKCl), "Result2c", "-1.234567e-05"},
        {Open(SalH2ONaClCaCl2), "Result2b", "-1.234567e-05"},
        {Open(SalH2ONaCl), "Result4b", "(Steele-MacInnis et al., 2011)*"},
        {Open(TempH2ONaCl), "Result2a", "-1234.56 ˚C (model)"},
        {Open(Baumgartner), "Temperature11111", "as% (= \"mole%\") of the solution"},
        {Open(TempH2ONaClCaCl2), "field6", "Tetrahydrate (a), (b) and (c)"},
    };
    // Returns every text of the window that shares the control's group number. It is empty when
    // the control is not listed or its group is negative, which the code treats as no group.
    auto members = [](fw::Window* w, const char* control) {
        const auto sizes = w->textSizes();
        const auto it = std::find_if(sizes.begin(), sizes.end(), [&](const auto& t) { return t.name == control; });
        std::vector<fw::Window::TextSize> group;
        if (it == sizes.end() || it->group < 0) return group;
        for (const auto& t : sizes)
            if (t.group == it->group) group.push_back(t);
        return group;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control);
        fw::Window* w = c.open();
        // Kept so it can be put back, to check that the group grows again.
        const std::string before = w->text(c.control);
        w->setText(c.control, c.text);
        const auto shrunk = members(w, c.control);
        // Fewer than two members means nothing would show the group shrinking as one; ASSERT ends
        // the whole test.
        ASSERT_GT(shrunk.size(), 1u) << "no group";
        for (const auto& t : shrunk) {
            EXPECT_LT(t.pixels, t.designPixels) << t.name;
            // All members must share the first member's size, not just each fall below its own
            // design size.
            EXPECT_EQ(t.pixels, shrunk.front().pixels) << t.name;
        }
        w->setText(c.control, before);
        // With the old text back, every member must return exactly to its design size.
        for (const auto& t : members(w, c.control)) EXPECT_EQ(t.pixels, t.designPixels) << t.name;
        // Each case opens its window with none of the previous case's windows still open.
        fw::CloseAllWindows();
    }
}

// The one text designed in Palatino is drawn in a true Palatino-like face where one is installed.
TEST_F(TextsTest, ThePalatinoTextHasAPalatinoLikeFace) {
    // Skipped when the P052 face is not installed.
    if (!QFontDatabase::hasFamily("P052")) GTEST_SKIP() << "no Palatino-like face installed (fonts-urw-base35)";
    const QFontInfo kelvin(SalH2OCaCl2()->control("Kelvin")->font());
    // Only the first four characters are compared, so a family name carrying a suffix after "P052"
    // still matches.
    EXPECT_EQ(kelvin.family().left(4).toStdString(), "P052");
    // The Kelvin control is expected to be drawn at 12 px.
    EXPECT_EQ(kelvin.pixelSize(), 12);
}

}  // namespace
