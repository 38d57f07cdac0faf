/*
 * Builds the menu bar from two constant tables, one per menu, turning each row into a menu item
 * with Build. The constructor runs the File table, then the Edit table. Within a table the
 * top-level row comes first, because each later row fetches its parent from the bar with Child. A
 * file-local unique_ptr holds the single bar, made on the first MenuBar1() call and destroyed by
 * ReleaseMenuBar1.
 */
#include "app/MenuBar1.h"

#include <memory>
#include <stdexcept>
#include <string>

namespace {

// One menu item: a top-level menu when `in` is empty. A null shortcut leaves the shortcut
// unset; "" sets it to none.
struct ItemDesign {
    const char* name;
    bool quit;
    const char* in;
    const char* text;
    const char* shortcut;
};

// Row order matters: FileMenu must already be on the bar when FileQuit asks Child for it.
constexpr ItemDesign kFileMenu[] = {
    {"FileMenu", false, "", "&File", ""},
    {"FileQuit", true, "FileMenu", "&Quit", "Cmd+Q"},
};

constexpr ItemDesign kEditMenu[] = {
    {"EditMenu", false, "", "&Edit", ""},
    {"EditUndo", false, "EditMenu", "&Undo", "Cmd+Z"},
    {"UntitledMenu1", false, "EditMenu", "-", nullptr},
    {"EditCut", false, "EditMenu", "Cu&t", "Cmd+X"},
    {"EditCopy", false, "EditMenu", "&Copy", "Cmd+C"},
    {"EditPaste", false, "EditMenu", "&Paste", "Cmd+V"},
    {"EditClear", false, "EditMenu", "&Delete", ""},
    {"UntitledMenu0", false, "EditMenu", "-", nullptr},
    {"EditSelectAll", false, "EditMenu", "Select &All", "Cmd+A"},
};

void Build(fw::MenuBar& bar, const ItemDesign& design) {
    std::unique_ptr<fw::MenuItem> item;
    if (design.quit)
        item = std::make_unique<fw::QuitMenuItem>();
    else
        item = std::make_unique<fw::MenuItem>();
    item->setName(design.name);
    item->setAutoEnable(true);
    item->setText(design.text);
    if (design.shortcut) item->setKeyboardShortcut(design.shortcut);
    // An empty `in` makes a top-level menu; no table row has a null `in`.
    if (*design.in == '\0') {
        bar.Append(item.release());
        return;
    }
    fw::MenuItem* menu = bar.Child(design.in);
    // Throwing here leaves the item still owned by the unique_ptr, so it is freed.
    if (!menu)
        throw std::runtime_error(std::string("menu bar has no menu ") + design.in + " for " +
                                 design.name);
    menu->Append(item.release());
}

std::unique_ptr<class MenuBar1> instance;

}  // namespace

MenuBar1::MenuBar1() {
    Untitled0();
    Untitled1();
}

void MenuBar1::Untitled0() {
    for (const auto& design : kFileMenu) Build(*this, design);
}

void MenuBar1::Untitled1() {
    for (const auto& design : kEditMenu) Build(*this, design);
}

// The class keyword is needed because this function's name hides the class name.
class MenuBar1* MenuBar1() {
    if (!instance) instance = std::make_unique<class MenuBar1>();
    return instance.get();
}

void ReleaseMenuBar1() { instance.reset(); }
