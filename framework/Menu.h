// Menu bars described as data: built once, shown by every window.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fw {

// What an item does when chosen. Items named like the standard Edit items ("EditUndo",
// "EditCut", "EditCopy", "EditPaste", "EditClear", "EditSelectAll") get their role from the
// name; a QuitMenuItem quits. Every other item does nothing when chosen (no handlers).
enum class MenuRole { None, Quit, Undo, Cut, Copy, Paste, Clear, SelectAll };

// One menu or menu item. A top-level menu is an item with children. The text marks the
// mnemonic with "&"; the text "-" makes a separator. Shortcuts are written "Cmd+Q" ("Cmd" is
// the platform's command key: Ctrl on Linux and Windows); the empty shortcut means none.
// The Edit items act on the focused entry field of the active window and are enabled only
// when they can act (auto-enable); other items are always enabled.
class MenuItem {
public:
    MenuItem();
    explicit MenuItem(MenuRole role);
    virtual ~MenuItem();
    MenuItem(const MenuItem&) = delete;
    MenuItem& operator=(const MenuItem&) = delete;

    void setName(std::string name);  // also sets the role of a standard Edit item name
    const std::string& name() const { return name_; }
    void setText(std::string text);
    const std::string& text() const { return text_; }
    bool isSeparator() const { return text_ == "-"; }
    // Not calling it leaves the shortcut unset (nullopt); "" sets "no shortcut".
    void setKeyboardShortcut(std::string shortcut);
    const std::optional<std::string>& keyboardShortcut() const { return shortcut_; }
    void setAutoEnable(bool on) { autoEnable_ = on; }
    bool autoEnable() const { return autoEnable_; }
    void setRole(MenuRole role) { role_ = role; }
    MenuRole role() const { return role_; }

    // Children in order; the item takes ownership.
    void Append(MenuItem* item);
    // The child of that name, or nullptr.
    MenuItem* Child(std::string_view name) const;
    const std::vector<std::unique_ptr<MenuItem>>& children() const { return children_; }

private:
    std::string name_;
    std::string text_;
    std::optional<std::string> shortcut_;
    bool autoEnable_ = false;
    MenuRole role_ = MenuRole::None;
    std::vector<std::unique_ptr<MenuItem>> children_;
};

// The item that ends the event loop (exit code 0).
class QuitMenuItem : public MenuItem {
public:
    QuitMenuItem() : MenuItem(MenuRole::Quit) {}
};

// A menu bar: its top-level menus in order. It is only a description: every window builds its
// own Qt menu bar from it (a top-level window on Linux carries its own bar), so the one object
// serves every window. Changes after windows were built show only in windows built later.
class MenuBar {
public:
    MenuBar();
    virtual ~MenuBar();
    MenuBar(const MenuBar&) = delete;
    MenuBar& operator=(const MenuBar&) = delete;

    // Appends a top-level menu; the bar takes ownership.
    void Append(MenuItem* menu);
    // The top-level menu of that name, or nullptr.
    MenuItem* Child(std::string_view name) const;
    const std::vector<std::unique_ptr<MenuItem>>& menus() const { return menus_; }

private:
    std::vector<std::unique_ptr<MenuItem>> menus_;
};

// "Cmd+Q" -> the portable key sequence text "Ctrl+Q" (Qt maps Ctrl to Command on macOS).
std::string PortableShortcut(std::string_view shortcut);

}  // namespace fw
