/*
 * Checks the menu bar built from the design. The accessor returns one shared bar whose File and
 * Edit menus and items match kItems in order, by name, text, shortcut, role, auto-enable and
 * having no sub-items. Once that bar is installed on a registered App, the start window and the
 * chooser each carry a QMenuBar with those menus. There, Cmd shortcuts appear as Ctrl and an empty
 * shortcut stays empty.
 */
#include "app/App.h"
#include "app/MenuBar1.h"
#include "app/Start1Window.h"
#include "app/Start2Window.h"

#include "framework/Application.h"
#include "tests/support/Driver.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

#include <optional>
#include <string>
#include <vector>

namespace {

using testsupport::click;

// Two calls return the same pointer, so the bar is built once and reused.
TEST(MenuBar1Test, TheAccessorBuildsOneBar) {
    class MenuBar1* bar = MenuBar1();
    EXPECT_EQ(MenuBar1(), bar);
}

// One expected item; a nullopt shortcut means never set, which differs from "" (set to empty), as
// EditClear shows.
struct ItemCase {
    const char* menu;
    const char* name;
    const char* text;
    std::optional<std::string> shortcut;  // nullopt: never set
    fw::MenuRole role;
};

// The whole bar in order: File with Quit, Edit with the standard items.
const ItemCase kItems[] = {
    {"FileMenu", "FileQuit", "&Quit", "Cmd+Q", fw::MenuRole::Quit},
    {"EditMenu", "EditUndo", "&Undo", "Cmd+Z", fw::MenuRole::Undo},
    {"EditMenu", "UntitledMenu1", "-", std::nullopt, fw::MenuRole::None},
    {"EditMenu", "EditCut", "Cu&t", "Cmd+X", fw::MenuRole::Cut},
    {"EditMenu", "EditCopy", "&Copy", "Cmd+C", fw::MenuRole::Copy},
    {"EditMenu", "EditPaste", "&Paste", "Cmd+V", fw::MenuRole::Paste},
    {"EditMenu", "EditClear", "&Delete", "", fw::MenuRole::Clear},
    {"EditMenu", "UntitledMenu0", "-", std::nullopt, fw::MenuRole::None},
    {"EditMenu", "EditSelectAll", "Select &All", "Cmd+A", fw::MenuRole::SelectAll},
};

TEST(MenuBar1Test, MenusAndItemsAsDesigned) {
    const class MenuBar1* bar = MenuBar1();
    // Exactly two top-level menus; the later indexing by 0 and 1 depends on this assert.
    ASSERT_EQ(bar->menus().size(), 2u);
    const fw::MenuItem& file = *bar->menus()[0];
    const fw::MenuItem& edit = *bar->menus()[1];
    EXPECT_EQ(file.name(), "FileMenu");
    EXPECT_EQ(file.text(), "&File");
    EXPECT_EQ(edit.name(), "EditMenu");
    EXPECT_EQ(edit.text(), "&Edit");
    for (const fw::MenuItem* menu : {&file, &edit}) {
        // Top-level menus carry a shortcut set to "", not an unset one.
        EXPECT_EQ(menu->keyboardShortcut(), std::optional<std::string>(""));
        EXPECT_TRUE(menu->autoEnable());
    }

    // Flattens File's children and then Edit's, so the kItems rows must follow that order,
    // separators included.
    std::vector<const fw::MenuItem*> items;
    for (const fw::MenuItem* menu : {&file, &edit})
        for (const auto& item : menu->children()) items.push_back(item.get());
    ASSERT_EQ(items.size(), std::size(kItems));
    for (std::size_t i = 0; i < items.size(); ++i) {
        const ItemCase& c = kItems[i];
        SCOPED_TRACE(c.name);
        // Looking an item up by menu and name must reach the same object as its position in the
        // list.
        EXPECT_EQ(bar->Child(c.menu)->Child(c.name), items[i]);
        EXPECT_EQ(items[i]->name(), c.name);
        EXPECT_EQ(items[i]->text(), c.text);
        EXPECT_EQ(items[i]->keyboardShortcut(), c.shortcut);
        EXPECT_EQ(items[i]->role(), c.role);
        EXPECT_TRUE(items[i]->autoEnable());
        EXPECT_TRUE(items[i]->children().empty());
    }
    // The Quit item must be the QuitMenuItem subclass, not just an item with the Quit role.
    EXPECT_NE(dynamic_cast<const fw::QuitMenuItem*>(items[0]), nullptr);
}

// The application carries MenuBar1, as start-up installs it.
class MenuBar1WindowsTest : public testsupport::WindowTest {
protected:
    // The bar is installed on app_ before app_ is registered, so windows made in the test find
    // both.
    void SetUp() override {
        WindowTest::SetUp();
        app_.setMenuBar(MenuBar1());
        fw::RegisterApp(&app_);
    }
    void TearDown() override {
        // Unregisters only after the base teardown, so app_ stays registered while the base cleans
        // up.
        WindowTest::TearDown();
        fw::RegisterApp(nullptr);
    }
    App app_;
};

// The start window and the chooser both show the one bar's menus; Quit is Ctrl+Q everywhere.
TEST_F(MenuBar1WindowsTest, EveryWindowShowsTheMenus) {
    EXPECT_EQ(fw::InstalledMenuBar(), MenuBar1());
    auto* start = Start1Window();
    click(start, "continue1");
    auto* chooser = Start2Window();
    for (fw::Window* w : std::vector<fw::Window*>{start, chooser}) {
        SCOPED_TRACE(w->fullClassName());
        // Each window owns its own QMenuBar, so both are checked separately.
        auto* qbar = w->findChild<QMenuBar*>();
        ASSERT_NE(qbar, nullptr);
        const auto menus = qbar->actions();
        ASSERT_EQ(menus.size(), 2);
        EXPECT_EQ(menus[0]->text(), "&File");
        EXPECT_EQ(menus[1]->text(), "&Edit");
        ASSERT_NE(menus[0]->menu(), nullptr);
        auto* quit = qbar->findChild<QAction*>("FileQuit");
        ASSERT_NE(quit, nullptr);
        EXPECT_EQ(quit->text(), "&Quit");
        // The design's "Cmd+Q" is expected as Qt::CTRL | Qt::Key_Q on the QAction.
        EXPECT_EQ(quit->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Q));
        auto* selectAll = qbar->findChild<QAction*>("EditSelectAll");
        ASSERT_NE(selectAll, nullptr);
        EXPECT_EQ(selectAll->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_A));
        const auto* clear = qbar->findChild<QAction*>("EditClear");
        ASSERT_NE(clear, nullptr);
        // EditClear's "" shortcut gives an empty key sequence, not a default one.
        EXPECT_TRUE(clear->shortcut().isEmpty());
    }
}

}  // namespace
