// Windows built from designs held as data, controls looked up by name, user events.
#pragma once

#include <QWidget>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

class QPixmap;

namespace fw {

enum class Kind {
    StaticText,
    EditField,
    PushButton,
    RadioButton,
    CheckBox,
    GroupBox,
    Rectangle,  // framed rectangle; may be the parent of radios like a group box
    Canvas,     // shows a backdrop picture
    ImageWell,
    Line,       // left, top = (X1, Y1); width, height = (X2, Y2): the end points
};

// Style flags of a control design.
enum Style : std::uint32_t {
    Plain = 0,
    Bold = 1u << 0,
    Italic = 1u << 1,
    Underline = 1u << 2,
    Centre = 1u << 3,     // TextAlign 1
    Multiline = 1u << 4,
    On = 1u << 5,         // radio button or check box initially on
    Default = 1u << 6,    // push button pressed by Return
    Disabled = 1u << 7,
    Hidden = 1u << 8,
    NoBorder = 1u << 9,   // edit field or rectangle without border
    ReadOnly = 1u << 10,  // edit field not editable
};
inline constexpr std::uint32_t operator|(Style a, Style b) {
    return static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b);
}

// Colours as 0xRRGGBB.
inline constexpr std::uint32_t Black = 0x000000;
inline constexpr std::uint32_t Red = 0xFF0000;
inline constexpr std::uint32_t White = 0xFFFFFF;
inline constexpr std::uint32_t NoColour = 0xFFFFFFFF;  // transparent fill of a rectangle

// One row of a window's design table. Coordinates are window (content-area) coordinates, also
// for controls inside a group box or rectangle. `text` uses "\r" for line breaks. `size` is the
// text size in points (0: the framework's default). `font` "system"/"System" is the system font.
// `index` >= 0 makes the control a member of a control set: several controls under one name.
struct ControlDesign {
    Kind kind;
    const char* name;
    const char* parent;  // "" or the name of a group box / rectangle
    int left, top, width, height;
    const char* text = "";
    double size = 0;
    std::uint32_t style = Plain;
    std::uint32_t colour = Black;  // text colour; for a rectangle or line, its border colour
    const char* font = "system";
    int index = -1;
    std::uint32_t fill = NoColour;  // rectangle fill
};

// Every window is a document window with a white background, a close box, no minimise or
// maximise box, fixed size, the menu bar, visible from creation, default placement.
struct WindowDesign {
    const char* title;
    int width, height;
};

// A control name that the window does not have.
class ControlNotFound : public std::runtime_error {
public:
    explicit ControlNotFound(const std::string& window, const std::string& name);
    const std::string& name() const { return name_; }

private:
    std::string name_;
};

// Names of controls whose texts are drawn at one size, like the labels of a result grid or a
// column of radios: where one of them must be drawn smaller to fit its box, all of them are,
// and they follow the texts shown now. A name stands for every member of a control set.
using TextGroup = std::vector<std::string_view>;

class Window : public QWidget {
public:
    // Builds the window and its controls from the design, in table order, and shows it. No
    // handler runs while a window is built: bind handlers afterwards with onAction & co.
    // `fullClassName` ("SalH2ONaCl.SalH2ONaCl") registers the window as its class's implicit
    // instance until it is closed. `textGroups` lists the texts drawn at one size.
    Window(std::string fullClassName, const WindowDesign& design,
           std::initializer_list<ControlDesign> controls, const std::vector<TextGroup>& textGroups = {});
    ~Window() override;

    const std::string& fullClassName() const;

    // Visible, un-minimised, raised and activated; contents unchanged.
    void Show();

    // Control lookup; throws ControlNotFound. `index` selects a member of a control set.
    QWidget* control(std::string_view name, int index = -1) const;
    bool hasControl(std::string_view name, int index = -1) const;

    // Every control that shows a text, in design order, with the text size of its design and
    // the size it is drawn at now (pixels), and the index of its text group (-1: none).
    struct TextSize {
        std::string name;  // "Name", or "Name(index)" for a member of a control set
        std::string text;
        int designPixels;
        int pixels;
        int group;
    };
    std::vector<TextSize> textSizes() const;

    // Text of a static text, edit field, button, radio, check box or group box (UTF-8, "\r"
    // for line breaks as set). Setting raises no event.
    std::string text(std::string_view name, int index = -1) const;
    void setText(std::string_view name, std::string_view text);
    void setText(std::string_view name, int index, std::string_view text);

    // On/off of a radio button or check box. Setting raises no event.
    bool value(std::string_view name) const;
    void setValue(std::string_view name, bool on);

    void setEnabled(std::string_view name, bool enabled);
    void setVisible(std::string_view name, bool visible);

    // Picture of a canvas (backdrop) or image well. A null picture leaves it empty.
    void setPicture(std::string_view name, const QPixmap* picture);

    // Event bindings. Action: push button pressed, radio or check box clicked by the user
    // (clicking a radio that is already on raises it too). TextChange: every edit of an entry
    // by the user. Activate: the window became the active window.
    void onAction(std::string_view name, std::function<void()> handler);
    void onTextChange(std::string_view name, std::function<void()> handler);
    void onActivate(std::function<void()> handler);

    struct Impl;

protected:
    bool event(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    Impl* d_;
};

// The open window registered under the full class name, or nullptr.
Window* ImplicitWindow(std::string_view fullClassName);

// The implicit instance of window class W: the open one, or a fresh one built from its design
// (W's default constructor builds it). Use in each window's accessor function.
template <class W>
W* ImplicitInstance(std::string_view fullClassName) {
    if (auto* open = dynamic_cast<W*>(ImplicitWindow(fullClassName))) return open;
    return new W();
}

// Every open implicit window (tests close them between cases).
std::vector<Window*> OpenWindows();
void CloseAllWindows();

}  // namespace fw
