/*
 * Describes menus as plain data: each MenuItem owns its children and each MenuBar owns its
 * top-level menus through unique_ptr, so deleting the bar frees the whole tree. Standard Edit
 * items get their role from their name. PortableShortcut turns the "Cmd+" notation into Qt's
 * "Ctrl+".
 */
#include "framework/Menu.h"

#include <utility>

namespace fw {
namespace {

MenuRole RoleOfName(std::string_view name) {
    if (name == "EditUndo") return MenuRole::Undo;
    if (name == "EditCut") return MenuRole::Cut;
    if (name == "EditCopy") return MenuRole::Copy;
    if (name == "EditPaste") return MenuRole::Paste;
    if (name == "EditClear") return MenuRole::Clear;
    if (name == "EditSelectAll") return MenuRole::SelectAll;
    return MenuRole::None;
}

}  // namespace

MenuItem::MenuItem() = default;
MenuItem::MenuItem(MenuRole role) : role_(role) {}
MenuItem::~MenuItem() = default;

void MenuItem::setName(std::string name) {
    name_ = std::move(name);
    // Only an item without a role takes one from its name, so a QuitMenuItem keeps Quit whatever
    // it is named.
    if (role_ == MenuRole::None) role_ = RoleOfName(name_);
}

void MenuItem::setText(std::string text) { text_ = std::move(text); }
void MenuItem::setKeyboardShortcut(std::string shortcut) { shortcut_ = std::move(shortcut); }

void MenuItem::Append(MenuItem* item) { children_.emplace_back(item); }

// Searches direct children only, not deeper levels; with duplicate names the first appended wins.
MenuItem* MenuItem::Child(std::string_view name) const {
    for (const auto& child : children_)
        if (child->name() == name) return child.get();
    return nullptr;
}

MenuBar::MenuBar() = default;
MenuBar::~MenuBar() = default;

void MenuBar::Append(MenuItem* menu) { menus_.emplace_back(menu); }

MenuItem* MenuBar::Child(std::string_view name) const {
    for (const auto& menu : menus_)
        if (menu->name() == name) return menu.get();
    return nullptr;
}

// Replaces each case-sensitive "Cmd+" and copies every other character unchanged, e.g.
// "Cmd+Shift+S" gives "Ctrl+Shift+S" while "cmd+S" stays as written.
std::string PortableShortcut(std::string_view shortcut) {
    std::string out;
    std::size_t i = 0;
    while (i < shortcut.size()) {
        if (shortcut.substr(i, 4) == "Cmd+") {
            out += "Ctrl+";
            i += 4;
        } else {
            out += shortcut[i++];
        }
    }
    return out;
}

}  // namespace fw
