// The window layer: designs, user events only, Return, group coordinates, radios, lookup by
// name, Activate, control sets, implicit instances, text fitting, unhandled errors, menus.
#include "framework/Application.h"
#include "framework/Menu.h"
#include "framework/Text.h"
#include "framework/Window.h"
#include "tests/support/Driver.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QFontMetrics>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTimer>

#include <stdexcept>
#include <string>
#include <vector>

using fw::Kind;
using testsupport::activate;
using testsupport::click;
using testsupport::isOn;
using testsupport::pressReturn;
using testsupport::read;
using testsupport::type;

namespace {

// What the probe's handlers saw, in order.
std::vector<std::string> g_log;

const fw::WindowDesign kProbe{"Probe", 420, 300};

class Probe : public fw::Window {
public:
    Probe()
        : fw::Window("Probe.Probe", kProbe, {
              {Kind::GroupBox, "Group", "", 20, 20, 180, 100, "Choice", 16, fw::Italic},
              {Kind::RadioButton, "A", "Group", 30, 45, 120, 20, "alpha", 14, fw::On},
              {Kind::RadioButton, "B", "Group", 30, 75, 120, 20, "beta", 14},
              {Kind::RadioButton, "C", "", 230, 20, 80, 20, "gamma", 12},
              {Kind::RadioButton, "D", "", 230, 45, 80, 20, "delta", 12},
              {Kind::CheckBox, "Check", "", 230, 70, 120, 20, "check", 12, fw::On},
              {Kind::EditField, "entry", "", 20, 140, 100, 22, "5", 14},
              {Kind::PushButton, "plain", "", 140, 140, 60, 25, "plain", 12},
              {Kind::PushButton, "first", "", 210, 140, 80, 25, "first", 12, fw::Default},
              {Kind::PushButton, "second", "", 300, 140, 80, 25, "second", 12, fw::Default},
              {Kind::StaticText, "result", "", 20, 180, 200, 20, "", 14},
              {Kind::StaticText, "Head", "", 20, 210, 60, 20, "mass %", 16, fw::Plain, fw::Red, "system", 0},
              {Kind::StaticText, "Head", "", 100, 210, 60, 20, "as %", 16, fw::Underline, fw::Black, "system", 1},
              {Kind::StaticText, "fits", "", 180, 210, 200, 20, "short", 16},
              {Kind::StaticText, "wrapped", "", 200, 240, 100, 50, "one\rtwo", 12, fw::Multiline},
              {Kind::Line, "Vertical", "", 400, 10, 400, 290},
              {Kind::Rectangle, "Frame", "", 300, 240, 90, 24, "", 0, fw::Plain, fw::Black, "system", -1, fw::White},
              {Kind::StaticText, "framed", "", 305, 242, 80, 20, "12.5", 16},
          }) {
        for (const char* name : {"A", "B", "C", "D", "Check", "plain", "first", "second"})
            onAction(name, [name] { g_log.push_back(std::string(name) + "_Action"); });
        onTextChange("entry", [this] { g_log.push_back("entry_TextChange:" + text("entry")); });
        onActivate([] { g_log.push_back("Activate"); });
    }
};

class Probe* Probe() { return fw::ImplicitInstance<class Probe>("Probe.Probe"); }

// Only the control events (Activate depends on the platform's timing of the first show).
std::vector<std::string> ControlEvents() {
    std::vector<std::string> out;
    for (const auto& e : g_log)
        if (e != "Activate") out.push_back(e);
    return out;
}

class WindowLayer : public testsupport::WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        g_log.clear();
    }
};

using Events = std::vector<std::string>;

TEST_F(WindowLayer, BuildingAndCodeSetValuesRaiseNoEvent) {
    auto* w = Probe();
    QApplication::processEvents();
    EXPECT_EQ(ControlEvents(), Events{});
    EXPECT_TRUE(isOn(w, "A"));
    EXPECT_TRUE(isOn(w, "Check"));
    EXPECT_EQ(read(w, "entry"), "5");

    w->setText("entry", "12");
    w->setValue("B", true);
    w->setValue("Check", false);
    w->setText("result", "x");
    QApplication::processEvents();
    EXPECT_EQ(ControlEvents(), Events{});
    EXPECT_FALSE(isOn(w, "A"));
    EXPECT_TRUE(isOn(w, "B"));
    EXPECT_FALSE(isOn(w, "Check"));
}

TEST_F(WindowLayer, UserEditsAndClicksRaiseTheirEvents) {
    auto* w = Probe();
    type(w, "entry", "-1");
    EXPECT_EQ(ControlEvents(), (Events{"entry_TextChange:-", "entry_TextChange:-1"}));
    g_log.clear();
    type(w, "entry", "");
    EXPECT_EQ(ControlEvents(), (Events{"entry_TextChange:"}));

    // Any UTF-8 text can be typed, as a user can type or paste it.
    g_log.clear();
    type(w, "entry", "-3 ˚C µ");
    EXPECT_EQ(read(w, "entry"), "-3 ˚C µ");
    EXPECT_EQ(ControlEvents().size(), 7u);
    EXPECT_EQ(ControlEvents().back(), "entry_TextChange:-3 ˚C µ");

    g_log.clear();
    click(w, "A");  // already on: still an Action
    click(w, "Check");
    click(w, "plain");
    EXPECT_EQ(ControlEvents(), (Events{"A_Action", "Check_Action", "plain_Action"}));
    EXPECT_TRUE(isOn(w, "A"));
    EXPECT_FALSE(isOn(w, "Check"));

    // A disabled button cannot be clicked.
    g_log.clear();
    w->setEnabled("plain", false);
    click(w, "plain");
    EXPECT_EQ(ControlEvents(), Events{});
}

TEST_F(WindowLayer, ReturnPressesTheFirstDefaultButton) {
    auto* w = Probe();
    type(w, "entry", "3");
    g_log.clear();
    pressReturn(w);
    EXPECT_EQ(ControlEvents(), (Events{"first_Action"}));
    EXPECT_EQ(read(w, "entry"), "3");

    // Also with the focus on another button.
    g_log.clear();
    w->control("plain")->setFocus();
    pressReturn(w);
    EXPECT_EQ(ControlEvents(), (Events{"first_Action"}));
}

TEST_F(WindowLayer, ControlsInAGroupBoxStandAtTheirWindowCoordinates) {
    auto* w = Probe();
    const QPoint a = w->control("A")->mapTo(w, QPoint(0, 0));
    const QPoint c = w->control("C")->mapTo(w, QPoint(0, 0));
    const QPoint group = w->control("Group")->mapTo(w, QPoint(0, 0));
    EXPECT_EQ(a - c, QPoint(30 - 230, 45 - 20));
    EXPECT_EQ(group - c, QPoint(20 - 230, 20 - 20));
    EXPECT_EQ(w->control("A")->size(), QSize(120, 20));
    // Radios in the group box are its children, with their own full font (not italic).
    EXPECT_EQ(w->control("A")->parentWidget(), w->control("Group"));
    EXPECT_FALSE(w->control("A")->font().italic());
    EXPECT_TRUE(w->control("Group")->font().italic());
    EXPECT_EQ(w->control("A")->font().pixelSize(), 14);
}

TEST_F(WindowLayer, RadiosOfOneParentExcludeEachOther) {
    auto* w = Probe();
    EXPECT_FALSE(isOn(w, "C"));
    EXPECT_FALSE(isOn(w, "D"));  // a design may leave every radio of a parent off
    click(w, "B");
    EXPECT_FALSE(isOn(w, "A"));
    EXPECT_TRUE(isOn(w, "B"));
    EXPECT_FALSE(isOn(w, "C"));
    click(w, "C");
    EXPECT_TRUE(isOn(w, "B"));  // another parent
    EXPECT_TRUE(isOn(w, "C"));
    click(w, "D");
    EXPECT_FALSE(isOn(w, "C"));
    EXPECT_TRUE(isOn(w, "D"));
    // Code may turn every radio of a parent off.
    w->setValue("D", false);
    EXPECT_FALSE(isOn(w, "C"));
    EXPECT_FALSE(isOn(w, "D"));
}

TEST_F(WindowLayer, AMissingControlIsANamedError) {
    auto* w = Probe();
    try {
        w->text("Result9");
        FAIL() << "no error";
    } catch (const fw::ControlNotFound& e) {
        EXPECT_EQ(e.name(), "Result9");
        EXPECT_NE(std::string(e.what()).find("Probe.Probe"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("Result9"), std::string::npos) << e.what();
    }
    EXPECT_THROW(w->setText("Result9", "x"), fw::ControlNotFound);
    EXPECT_THROW(w->value("Nothing"), fw::ControlNotFound);
    EXPECT_THROW(w->onAction("Nothing", [] {}), fw::ControlNotFound);
    EXPECT_THROW(w->text("Head"), fw::ControlNotFound);  // a control set needs its index
    EXPECT_THROW(w->text("Head", 2), fw::ControlNotFound);
    EXPECT_FALSE(w->hasControl("Head"));
    EXPECT_TRUE(w->hasControl("Head", 1));
}

TEST_F(WindowLayer, ControlSetsAreToldApartByIndex) {
    auto* w = Probe();
    EXPECT_EQ(read(w, "Head", 0), "mass %");
    EXPECT_EQ(read(w, "Head", 1), "as %");
    w->setText("Head", 1, "mol/kg");
    EXPECT_EQ(read(w, "Head", 0), "mass %");
    EXPECT_EQ(read(w, "Head", 1), "mol/kg");
    EXPECT_EQ(w->control("Head", 0)->palette().color(QPalette::WindowText), QColor(Qt::red));
    EXPECT_TRUE(w->control("Head", 1)->font().underline());
    EXPECT_FALSE(w->control("Head", 0)->font().underline());
}

TEST_F(WindowLayer, ActivateIsRaisedEachTimeTheWindowBecomesActive) {
    auto* w = Probe();
    activate(w);
    g_log.clear();
    activate(w);
    EXPECT_EQ(g_log, Events{"Activate"});
    EXPECT_EQ(QApplication::activeWindow(), w);
    g_log.clear();
    w->Show();  // already active: nothing new
    QApplication::processEvents();
    EXPECT_EQ(g_log, Events{});
}

TEST_F(WindowLayer, OneImplicitInstancePerClassAndAFreshOneAfterClosing) {
    auto* w = Probe();
    EXPECT_EQ(Probe(), w);
    EXPECT_EQ(fw::ImplicitWindow("Probe.Probe"), w);
    EXPECT_EQ(fw::OpenWindows().size(), 1u);
    EXPECT_TRUE(w->isVisible());
    type(w, "entry", "7");

    w->close();  // as the close box does
    EXPECT_EQ(fw::ImplicitWindow("Probe.Probe"), nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    auto* fresh = Probe();
    EXPECT_EQ(read(fresh, "entry"), "5");  // the design's state
    EXPECT_TRUE(fresh->isVisible());
    EXPECT_EQ(fw::OpenWindows().size(), 1u);

    fw::CloseAllWindows();
    EXPECT_EQ(fw::ImplicitWindow("Probe.Probe"), nullptr);
    EXPECT_TRUE(fw::OpenWindows().empty());
}

TEST_F(WindowLayer, TextThatWouldNotFitIsDrawnSmallerNeverClipped) {
    auto* w = Probe();
    QWidget* fits = w->control("fits");
    EXPECT_EQ(fits->font().pixelSize(), 16);

    // Far too long even at 80 %: the box grows instead of clipping the text.
    w->setText("fits", "a text far too long to fit into two hundred pixels at all");
    EXPECT_EQ(fits->font().pixelSize(), 13);
    QFontMetrics big(fits->font());
    EXPECT_LE(big.horizontalAdvance(QStringLiteral("a text far too long to fit into two hundred pixels at all")),
              fits->width());
    // A short text again: full size.
    w->setText("fits", "ok");
    EXPECT_EQ(fits->font().pixelSize(), 16);

    // Line breaks as written.
    EXPECT_EQ(read(w, "wrapped"), "one\rtwo");
}

// Boxes cut to the system font's own measure, so each case sits on the edge between two sizes
// whatever font the desktop has.
QFont SystemFontAt(int px) {
    QFont font = QApplication::font();
    font.setPixelSize(px);
    return font;
}
const QRect kAnyBox(0, 0, 2000, 1 << 20);
int WidthAt(const char* text, int px) {
    return QFontMetrics(SystemFontAt(px)).boundingRect(kAnyBox, 0, QString::fromUtf8(text)).width();
}
int WrappedHeightAt(const char* text, int width, int px) {
    return QFontMetrics(SystemFontAt(px))
        .boundingRect(QRect(0, 0, width, 1 << 20), Qt::TextWordWrap, QString::fromUtf8(text))
        .height();
}

constexpr const char* kLong = "a rather long label";
constexpr const char* kColumn = "a rather long label\rsecond";
constexpr const char* kParagraph = "alpha beta gamma delta epsilon zeta eta theta iota kappa";
constexpr const char* kWide = "0.5219224";
constexpr const char* kNarrow = "2.38";

// Labels whose boxes hold their texts exactly: "long" at 13 px, not at 14; "column" keeps its
// lines whole at 13 px; "paragraph"'s box holds the paragraph wrapped at 14 px, not a line
// more. "cell1" and "cell2" are a result grid whose boxes hold kWide at 13 px only.
class Fitting : public fw::Window {
public:
    Fitting()
        : fw::Window(
              "Fitting.Fitting", {"Fitting", 600, 400},
              {
                  {Kind::StaticText, "long", "", 10, 10, WidthAt(kLong, 13), 20, kLong, 14},
                  {Kind::StaticText, "column", "", 10, 40, WidthAt(kLong, 13), 60, kColumn, 14, fw::Multiline},
                  {Kind::StaticText, "paragraph", "", 10, 110, WidthAt(kParagraph, 14) / 3,
                   WrappedHeightAt(kParagraph, WidthAt(kParagraph, 14) / 3, 14), kParagraph, 14, fw::Multiline},
                  {Kind::StaticText, "cell1", "", 300, 10, WidthAt(kWide, 13), 20, kNarrow, 14},
                  {Kind::StaticText, "cell2", "", 300, 40, WidthAt(kWide, 13), 20, kNarrow, 14},
                  {Kind::StaticText, "other", "", 300, 70, WidthAt(kWide, 13), 20, kNarrow, 14},
                  {Kind::RadioButton, "radio1", "", 300, 100, 200, 20, "Ice", 14},
                  {Kind::RadioButton, "radio2", "", 300, 130, 200, 20, "Hydrohalite", 14},
              },
              {{"cell1", "cell2"}, {"radio1", "radio2"}}) {}
};

TEST_F(WindowLayer, ATextIsDrawnAtTheLargestSizeItsBoxHolds) {
    auto* w = new Fitting();
    EXPECT_EQ(w->control("long")->font().pixelSize(), 13);
    EXPECT_EQ(w->control("long")->size(), QSize(WidthAt(kLong, 13), 20));  // the box as designed

    // A multiline label keeps its written lines whole where a smaller size allows it.
    QWidget* column = w->control("column");
    EXPECT_EQ(column->font().pixelSize(), 13);
    EXPECT_EQ(column->size(), QSize(WidthAt(kLong, 13), 60));
}

// Labels are drawn from the top of their box: line breaks at the end of a text take no room.
TEST_F(WindowLayer, TrailingLineBreaksNeedNoRoom) {
    auto* w = new Fitting();
    QWidget* paragraph = w->control("paragraph");
    const QSize box = paragraph->size();
    const std::string text = kParagraph;
    for (const std::string& shown : {text, text + "\r", text + "\r\r", text + "\r\n\r\n"}) {
        w->setText("paragraph", shown);
        EXPECT_EQ(paragraph->font().pixelSize(), 14) << shown;
        EXPECT_EQ(paragraph->size(), box) << shown;
    }
    // A break before the text does take a line.
    w->setText("paragraph", "\r" + text);
    EXPECT_LT(paragraph->font().pixelSize(), 14);
}

TEST_F(WindowLayer, TheLabelsOfAGroupShareOneSizeThatFollowsTheirTexts) {
    auto* w = new Fitting();
    auto sizes = [w] {
        return std::vector<int>{w->control("cell1")->font().pixelSize(), w->control("cell2")->font().pixelSize(),
                                w->control("other")->font().pixelSize()};
    };
    EXPECT_EQ(sizes(), (std::vector<int>{14, 14, 14}));
    // One text too wide at 14 px: its whole group is drawn at 13 px, a label outside it is not.
    w->setText("cell2", kWide);
    EXPECT_EQ(sizes(), (std::vector<int>{13, 13, 14}));
    w->setText("other", kWide);
    EXPECT_EQ(sizes(), (std::vector<int>{13, 13, 13}));
    // Shown texts change: the group follows what is shown now.
    w->setText("cell1", kWide);
    w->setText("cell2", "");
    EXPECT_EQ(sizes(), (std::vector<int>{13, 13, 13}));
    w->setText("cell1", kNarrow);
    EXPECT_EQ(sizes(), (std::vector<int>{14, 14, 13}));
    // The same text again changes nothing.
    w->setText("cell1", kNarrow);
    EXPECT_EQ(sizes(), (std::vector<int>{14, 14, 13}));

    // Every control that shows a text reports its sizes, with its group.
    std::vector<std::string> grouped;
    for (const auto& t : w->textSizes())
        if (t.group >= 0) grouped.push_back(t.name + ":" + std::to_string(t.group) + ":" + std::to_string(t.pixels));
    EXPECT_EQ(grouped, (std::vector<std::string>{"cell1:0:14", "cell2:0:14", "radio1:1:14", "radio2:1:14"}));
}

TEST_F(WindowLayer, AGroupNamingAMissingControlIsANamedError) {
    struct Broken : fw::Window {
        Broken() : fw::Window("Broken.Broken", {"Broken", 100, 100}, {{Kind::StaticText, "a", "", 0, 0, 50, 20}}, {{"a", "b"}}) {}
    };
    try {
        Broken broken;
        FAIL() << "no error";
    } catch (const fw::ControlNotFound& e) {
        EXPECT_EQ(e.name(), "b");
    }
}

TEST_F(WindowLayer, LinesAreDrawnBetweenTheirEndPoints) {
    auto* w = Probe();
    QWidget* line = w->control("Vertical");
    const QPoint c = w->control("C")->mapTo(w, QPoint(0, 0));
    EXPECT_EQ(line->mapTo(w, QPoint(0, 0)) - c, QPoint(400 - 230, 10 - 20));
    EXPECT_EQ(line->size(), QSize(1, 281));
    // The white frame lies under the label it frames.
    QImage image = w->grab().toImage();
    const QPoint framed = w->control("framed")->mapTo(w, QPoint(0, 0));
    bool dark = false;
    for (int x = 0; x < 30; ++x)
        for (int y = 2; y < 16; ++y)
            dark = dark || qGray(image.pixel(framed + QPoint(x, y))) < 128;
    EXPECT_TRUE(dark) << "the label's text is hidden";
}

TEST_F(WindowLayer, AnErrorEscapingAHandlerGoesToTheUnhandledErrorHandler) {
    auto* w = Probe();
    w->onAction("plain", [w] { w->setText("Result9", "x"); });
    const int before = fw::UnhandledErrorCount();
    static_cast<QAbstractButton*>(w->control("plain"))->click();
    EXPECT_EQ(fw::UnhandledErrorCount(), before + 1);
    EXPECT_NE(fw::LastUnhandledError().find("Result9"), std::string::npos);
    fw::ClearUnhandledErrors();
}

TEST(Runtime, ExitCodeIsZeroAfterQuitAndOneAfterAnUnhandledError) {
    fw::Runtime* runtime = fw::Runtime::instance();
    ASSERT_NE(runtime, nullptr);
    EXPECT_EQ(runtime->run([] { QTimer::singleShot(0, [] { fw::Quit(); }); }), 0);
    EXPECT_EQ(runtime->run([] { throw std::runtime_error("start-up failed"); }), 1);
    EXPECT_EQ(fw::LastUnhandledError(), "start-up failed");
    EXPECT_EQ(runtime->run([] { QTimer::singleShot(0, [] { throw std::runtime_error("in a handler"); }); }), 1);
    EXPECT_EQ(fw::LastUnhandledError(), "in a handler");
    fw::ClearUnhandledErrors();
}

// The one menu bar, shown by every window; its Edit items act on the focused entry.
class MenuBars : public WindowLayer {
protected:
    void SetUp() override {
        WindowLayer::SetUp();
        auto* file = new fw::MenuItem;
        file->setName("FileMenu");
        file->setText("&File");
        auto* quit = new fw::QuitMenuItem;
        quit->setName("FileQuit");
        quit->setText("&Quit");
        quit->setKeyboardShortcut("Cmd+Q");
        file->Append(quit);
        bar_.Append(file);
        auto* edit = new fw::MenuItem;
        edit->setName("EditMenu");
        edit->setText("&Edit");
        bar_.Append(edit);
        for (const char* name : {"EditUndo", "-", "EditSelectAll"}) {
            auto* item = new fw::MenuItem;
            item->setName(name);
            item->setAutoEnable(true);
            item->setText(name[0] == '-' ? "-" : name);
            edit->Append(item);
        }
        app_.setMenuBar(&bar_);
        fw::RegisterApp(&app_);
    }
    void TearDown() override {
        fw::RegisterApp(nullptr);
        WindowLayer::TearDown();
    }
    fw::MenuBar bar_;
    fw::Application app_;
};

TEST_F(MenuBars, EveryWindowShowsTheBarAndKeepsItsContentSize) {
    EXPECT_EQ(fw::PortableShortcut("Cmd+Q"), "Ctrl+Q");
    EXPECT_EQ(bar_.Child("EditMenu")->Child("EditUndo")->role(), fw::MenuRole::Undo);
    auto* w = Probe();
    auto* qbar = w->findChild<QMenuBar*>();
    ASSERT_NE(qbar, nullptr);
    ASSERT_EQ(qbar->actions().size(), 2);
    EXPECT_EQ(qbar->actions()[0]->text(), "&File");
    QAction* quit = qbar->actions()[0]->menu()->actions()[0];
    EXPECT_EQ(quit->shortcut(), QKeySequence(QStringLiteral("Ctrl+Q")));
    EXPECT_EQ(qbar->actions()[1]->menu()->actions()[1]->isSeparator(), true);
    EXPECT_EQ(w->height(), 300 + qbar->height());
    // Window coordinates start under the bar.
    EXPECT_EQ(w->control("Group")->mapTo(w, QPoint(0, 0)), QPoint(20, 20 + qbar->height()));
}

TEST_F(MenuBars, EditItemsActOnTheFocusedEntryAndAreEnabledOnlyWhenTheyCan) {
    auto* w = Probe();
    auto* qbar = w->findChild<QMenuBar*>();
    ASSERT_NE(qbar, nullptr);
    QMenu* edit = qbar->actions()[1]->menu();
    QAction* undo = edit->actions()[0];

    w->control("plain")->setFocus();
    activate(w);
    emit edit->aboutToShow();
    EXPECT_FALSE(undo->isEnabled());  // no entry has the focus

    type(w, "entry", "9");
    g_log.clear();
    emit edit->aboutToShow();
    EXPECT_TRUE(undo->isEnabled());
    undo->trigger();
    EXPECT_EQ(read(w, "entry"), "5");
    EXPECT_EQ(ControlEvents(), (Events{"entry_TextChange:5"}));  // an undo is a user's edit
}

}  // namespace

namespace {

class Other : public fw::Window {
public:
    Other()
        : fw::Window("Other.Other", kProbe,
                     {{Kind::PushButton, "show", "", 20, 20, 80, 25, "show", 12}}) {
        onAction("show", [] { Probe()->Show(); });
    }
};

TEST_F(WindowLayer, ShowFromAnotherWindowActivatesOnceTheEventLoopRuns) {
    auto* w = Probe();
    auto* other = new Other();
    activate(w);
    click(other, "show");
    g_log.clear();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    EXPECT_EQ(g_log, Events{"Activate"});
}

}  // namespace
