#include "framework/Window.h"

#include "framework/Application.h"
#include "framework/Menu.h"

#include <QAbstractButton>
#include <QAction>
#include <QButtonGroup>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGroupBox>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>

namespace fw {
namespace {

constexpr int kDefaultTextPixels = 12;  // text size 0
constexpr double kSmallestScale = 0.8;  // a text is drawn down to 80 % of its size to fit

QString ToQt(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// Design texts break lines with "\r" (or "\r\n"); Qt draws "\n".
QString Displayed(std::string_view text) {
    QString s = ToQt(text);
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return s;
}

// A button caption shows "&" as itself (no mnemonics in designs).
QString Caption(std::string_view text) {
    QString s = Displayed(text);
    s.replace(QLatin1Char('&'), QStringLiteral("&&"));
    return s;
}

// The Palatino-like faces installed here, best first; empty where there is none.
const QStringList& PalatinoFaces() {
    static const QStringList faces = [] {
        QStringList installed;
        for (const char* family :
             {"Palatino", "Palatino Linotype", "P052", "URW Palladio L", "TeX Gyre Pagella"}) {
            if (QFontDatabase::hasFamily(QString::fromLatin1(family))) installed << QString::fromLatin1(family);
        }
        return installed;
    }();
    return faces;
}

QFont DesignFont(const ControlDesign& c, int pixels) {
    QFont font = QApplication::font();
    std::string name = c.font ? c.font : "";
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char ch) { return std::tolower(ch); });
    if (name == "palatino") {
        // A true Palatino-like face; without one, the system font (any other serif looks like a
        // slip beside the texts around it).
        if (!PalatinoFaces().isEmpty()) font.setFamilies(PalatinoFaces());
    } else if (!name.empty() && name != "system") {
        font.setFamilies({QString::fromUtf8(c.font), QApplication::font().family()});
    }
    font.setPixelSize(std::max(1, pixels));
    font.setBold(c.style & Bold);
    font.setItalic(c.style & Italic);
    font.setUnderline(c.style & Underline);
    font.setStrikeOut(false);
    return font;
}

int DesignPixels(const ControlDesign& c) {
    return c.size > 0 ? static_cast<int>(std::lround(c.size)) : kDefaultTextPixels;
}

QColor ColourOf(std::uint32_t rgb) { return QColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF); }

// A static text: drawn from the top of its box, wrapped at its width when multiline.
class TextLabel : public QWidget {
public:
    explicit TextLabel(QWidget* parent) : QWidget(parent) {}
    QString text;
    int flags = Qt::AlignLeft | Qt::AlignTop;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setFont(font());
        p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
        p.drawText(rect(), flags, text);
    }
};

// A framed rectangle with an optional fill.
class RectangleWidget : public QWidget {
public:
    explicit RectangleWidget(QWidget* parent) : QWidget(parent) {}
    QColor border = Qt::black;
    bool hasBorder = true;
    QColor fill;  // invalid: transparent

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        if (fill.isValid()) p.fillRect(rect(), fill);
        if (hasBorder) {
            p.setPen(QPen(border, 1));
            p.setBrush(Qt::NoBrush);
            p.drawRect(rect().adjusted(0, 0, -1, -1));
        }
    }
};

// A line between two points given in its own coordinates.
class LineWidget : public QWidget {
public:
    explicit LineWidget(QWidget* parent) : QWidget(parent) {}
    QPoint from, to;
    QColor colour = Qt::black;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setPen(QPen(colour, 1));
        p.drawLine(from, to);
    }
};

// A picture: a canvas draws it from its top-left corner, an image well centred. A picture
// larger than its control is scaled down to fit.
class PictureWidget : public QWidget {
public:
    PictureWidget(QWidget* parent, bool centred) : QWidget(parent), centred_(centred) {}
    QPixmap picture;

protected:
    void paintEvent(QPaintEvent*) override {
        if (picture.isNull()) return;
        QPainter p(this);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        QSize size = picture.deviceIndependentSize().toSize();
        if (size.width() > width() || size.height() > height())
            size = size.scaled(this->size(), Qt::KeepAspectRatio);
        QPoint at = centred_ ? QPoint((width() - size.width()) / 2, (height() - size.height()) / 2) : QPoint(0, 0);
        p.drawPixmap(QRect(at, size), picture);
    }

private:
    bool centred_;
};

struct Control {
    ControlDesign design;
    std::string name;
    std::string text;  // as set, "\r" included (not for entries)
    QWidget* widget = nullptr;
    QPoint origin;     // top-left in window coordinates
    int group = -1;    // its text group, or -1

    // The last fit: the text and full-size font it was made for, the largest size at which the
    // text fits the box on its own, and the box it needs at that size. Setting the same text
    // again measures nothing.
    bool fitted = false;
    QString fitText;
    QFont fitFont;
    int ownPixels = 0;
    QSize ownBox;
};

bool ShowsText(Kind kind) {
    switch (kind) {
    case Kind::StaticText:
    case Kind::EditField:
    case Kind::PushButton:
    case Kind::RadioButton:
    case Kind::CheckBox:
    case Kind::GroupBox:
        return true;
    default:
        return false;
    }
}

// The text as it takes room: labels are drawn from the top of their box, so line breaks at the
// end of a label add nothing to see.
QString Measured(const Control& c, const QString& text) {
    if (c.design.kind != Kind::StaticText) return text;
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1) == QLatin1Char('\n')) --end;
    return text.left(end);
}

// Whether `text` drawn in `font` fits the box of `c`; `needed` gets the size it takes.
bool Fits(const Control& c, const QFont& font, const QString& text, QSize* needed) {
    QFontMetrics fm(font, c.widget);
    const int w = c.design.width, h = c.design.height;
    QStyle* style = c.widget->style();
    switch (c.design.kind) {
    case Kind::StaticText: {
        // A single-line label may be lower than its text: only its width matters.
        QRect r = fm.boundingRect(QRect(0, 0, w, 1 << 20), Qt::AlignLeft | Qt::AlignTop, text);
        *needed = r.size();
        return r.width() <= w;
    }
    case Kind::PushButton: {
        const int margin = 2 * (style->pixelMetric(QStyle::PM_ButtonMargin) / 2 + 2);
        *needed = QSize(fm.horizontalAdvance(text) + margin, fm.height());
        return needed->width() <= w;
    }
    case Kind::RadioButton:
    case Kind::CheckBox: {
        const bool radio = c.design.kind == Kind::RadioButton;
        const int indicator =
            style->pixelMetric(radio ? QStyle::PM_ExclusiveIndicatorWidth : QStyle::PM_IndicatorWidth) +
            style->pixelMetric(radio ? QStyle::PM_RadioButtonLabelSpacing : QStyle::PM_CheckBoxLabelSpacing);
        *needed = QSize(indicator + fm.horizontalAdvance(text) + 2, fm.height());
        return needed->width() <= w;
    }
    case Kind::GroupBox: {
        *needed = QSize(fm.horizontalAdvance(text) + 16, fm.height());
        return text.isEmpty() || needed->width() <= w;
    }
    default:
        *needed = QSize(w, h);
        return true;
    }
}

int SmallestPixels(const Control& c) {
    return std::max(1, static_cast<int>(std::ceil(DesignPixels(c.design) * kSmallestScale)));
}

// The box a multiline label's text takes at `px`, its written lines kept or wrapped at the
// box's width.
QSize MultilineSize(const Control& c, const QString& text, int px, bool wrap) {
    QFontMetrics fm(DesignFont(c.design, px), c.widget);
    return fm.boundingRect(QRect(0, 0, c.design.width, 1 << 20),
                           Qt::AlignLeft | Qt::AlignTop | (wrap ? Qt::TextWordWrap : 0), text)
        .size();
}

// The box of `c` with its text drawn at `px`: a label whose text does not fit grows rather
// than clip it; other controls keep their box.
QSize BoxAt(const Control& c, const QString& text, int px) {
    const QSize box(c.design.width, c.design.height);
    if (c.design.kind != Kind::StaticText) return box;
    if (c.design.style & Multiline) return box.expandedTo(MultilineSize(c, text, px, true));
    QSize needed;
    Fits(c, DesignFont(c.design, px), text, &needed);
    return box.expandedTo(needed);
}

// The largest size, from the design size down to 80 % of it, at which the text fits the box of
// `c`; the smallest size where none does.
int OwnPixels(const Control& c, const QString& text) {
    const int full = DesignPixels(c.design);
    if (c.design.kind == Kind::EditField || text.isEmpty()) return full;
    const int smallest = SmallestPixels(c);
    const int w = c.design.width, h = c.design.height;
    auto pick = [&](auto fits) {
        for (int px = full; px >= smallest; --px)
            if (fits(px)) return px;
        return 0;
    };
    if (c.design.kind == Kind::StaticText && (c.design.style & Multiline)) {
        // Lines as written are kept whole where a slightly smaller size allows it (columns of a
        // table stay aligned line by line); otherwise the text wraps at the box's width.
        auto within = [&](int px, bool wrap) {
            const QSize s = MultilineSize(c, text, px, wrap);
            return s.width() <= w && s.height() <= h;
        };
        int px = pick([&](int p) { return within(p, false); });
        if (!px) px = pick([&](int p) { return within(p, true); });
        if (!px) px = pick([&](int p) { return MultilineSize(c, text, p, false).width() <= w; });
        return px ? px : smallest;
    }
    QSize needed;
    const int px = pick([&](int p) { return Fits(c, DesignFont(c.design, p), text, &needed); });
    return px ? px : smallest;
}

// Draws the text of `c` at `px` in the box it needs there.
void ApplyPixels(Control& c, int px, const QSize& box) {
    const QFont font = DesignFont(c.design, px);
    // Set explicitly, so nothing is inherited from a parent's font.
    if (!c.widget->testAttribute(Qt::WA_SetFont) || c.widget->font() != font) c.widget->setFont(font);
    if (c.design.kind == Kind::StaticText && c.widget->size() != box) c.widget->resize(box);
}

// Measures the text of `c` on its own, unless text and font are those of its last fit.
// Returns whether anything changed.
bool Measure(Control& c, const QString& displayed) {
    const QString text = Measured(c, displayed);
    const QFont font = DesignFont(c.design, DesignPixels(c.design));
    if (c.fitted && c.fitText == text && c.fitFont == font) return false;
    c.fitted = true;
    c.fitText = text;
    c.fitFont = font;
    c.ownPixels = OwnPixels(c, text);
    c.ownBox = BoxAt(c, text, c.ownPixels);
    return true;
}

// Applies the control's font at its design size, or a little smaller where the text would not
// fit its box; a text that does not fit even at the smallest size widens or heightens the box
// rather than being clipped.
void FitAlone(Control& c) { ApplyPixels(c, c.ownPixels, c.ownBox); }

// The texts of a group are drawn at one scale: the smallest any member needs on its own.
void FitGroup(const std::vector<Control*>& members) {
    double scale = 1.0;
    for (const Control* m : members)
        scale = std::min(scale, static_cast<double>(m->ownPixels) / DesignPixels(m->design));
    for (Control* m : members) {
        const int px = std::min(m->ownPixels, static_cast<int>(std::lround(DesignPixels(m->design) * scale)));
        ApplyPixels(*m, px, px == m->ownPixels ? m->ownBox : BoxAt(*m, m->fitText, px));
    }
}

bool IsBackdrop(QObject* o) { return o->property("fwBackdrop").toBool(); }

// ----- menu bars --------------------------------------------------------------------------------

QLineEdit* FocusedEntry() { return qobject_cast<QLineEdit*>(QApplication::focusWidget()); }

bool CanAct(MenuRole role, QLineEdit* e) {
    if (!e) return false;
    const bool writable = !e->isReadOnly() && e->isEnabled();
    switch (role) {
    case MenuRole::Undo: return writable && e->isUndoAvailable();
    case MenuRole::Cut:
    case MenuRole::Clear: return writable && e->hasSelectedText();
    case MenuRole::Copy: return e->hasSelectedText() && e->echoMode() == QLineEdit::Normal;
    case MenuRole::Paste: return writable && QApplication::clipboard() && !QApplication::clipboard()->text().isEmpty();
    case MenuRole::SelectAll: return !e->text().isEmpty();
    default: return false;
    }
}

void Act(MenuRole role) {
    QLineEdit* e = FocusedEntry();
    if (!CanAct(role, e)) return;
    switch (role) {
    case MenuRole::Undo: e->undo(); break;
    case MenuRole::Cut: e->cut(); break;
    case MenuRole::Copy: e->copy(); break;
    case MenuRole::Paste: e->paste(); break;
    case MenuRole::Clear: e->del(); break;
    case MenuRole::SelectAll: e->selectAll(); break;
    default: break;
    }
}

bool IsEditRole(MenuRole r) { return r != MenuRole::None && r != MenuRole::Quit; }

void AddItems(QMenu* menu, const MenuItem& parent) {
    for (const auto& item : parent.children()) {
        if (item->isSeparator()) {
            menu->addSeparator();
            continue;
        }
        if (!item->children().empty()) {
            AddItems(menu->addMenu(ToQt(item->text())), *item);
            continue;
        }
        QAction* action = menu->addAction(ToQt(item->text()));
        action->setObjectName(ToQt(item->name()));
        if (item->keyboardShortcut() && !item->keyboardShortcut()->empty())
            action->setShortcut(QKeySequence(ToQt(PortableShortcut(*item->keyboardShortcut())), QKeySequence::PortableText));
        const MenuRole role = item->role();
        const bool autoEnable = item->autoEnable();
        if (role == MenuRole::Quit) {
            action->setMenuRole(QAction::QuitRole);
            QObject::connect(action, &QAction::triggered, [] { Quit(); });
        } else if (IsEditRole(role)) {
            action->setEnabled(!autoEnable);
            QObject::connect(action, &QAction::triggered, [role] { Act(role); });
            if (autoEnable)
                QObject::connect(menu, &QMenu::aboutToShow, action, [action, role] { action->setEnabled(CanAct(role, FocusedEntry())); });
        }
    }
}

QMenuBar* BuildMenuBar(QWidget* window, const MenuBar& bar) {
    auto* qbar = new QMenuBar(window);
    qbar->setNativeMenuBar(false);
    for (const auto& menu : bar.menus()) AddItems(qbar->addMenu(ToQt(menu->text())), *menu);
    return qbar;
}

// ----- registry -----------------------------------------------------------------------------------

std::map<std::string, Window*, std::less<>>& Registry() {
    static std::map<std::string, Window*, std::less<>> registry;
    return registry;
}
std::vector<Window*>& LiveWindows() {
    static std::vector<Window*> windows;
    return windows;
}

void Unregister(Window* w) {
    auto& reg = Registry();
    for (auto it = reg.begin(); it != reg.end();)
        it = it->second == w ? reg.erase(it) : std::next(it);
}

void Invoke(const std::function<void()>& handler) {
    try {
        handler();
    } catch (...) {
        HandleUnhandledError(std::current_exception());
    }
}

}  // namespace

ControlNotFound::ControlNotFound(const std::string& window, const std::string& name)
    : std::runtime_error("window " + window + " has no control named " + name), name_(name) {}

struct Window::Impl {
    std::string fullClassName;
    WindowDesign design;
    QWidget* content = nullptr;
    QMenuBar* menuBar = nullptr;
    std::vector<std::unique_ptr<Control>> controls;
    std::function<void()> activate;
    // The radios of each parent exclude each other. (Qt's auto-exclusion looks at nested
    // radios too, so radios in a group box would block those beside it.)
    std::map<QWidget*, QButtonGroup*> radioGroups;
    // The members of each text group, in the order the design names them.
    std::vector<std::vector<Control*>> groups;

    Control* find(std::string_view name, int index) const {
        for (const auto& c : controls)
            if (c->name == name && c->design.index == index) return c.get();
        return nullptr;
    }
};

namespace {

std::string Described(std::string_view name, int index) {
    std::string s(name);
    if (index >= 0) s += "(" + std::to_string(index) + ")";
    return s;
}

}  // namespace

Window::Window(std::string fullClassName, const WindowDesign& design,
               std::initializer_list<ControlDesign> controls, const std::vector<TextGroup>& textGroups)
    : QWidget(nullptr), d_(new Impl) {
    d_->fullClassName = std::move(fullClassName);
    d_->design = design;

    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowTitle(QString::fromUtf8(design.title));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);

    int top = 0;
    if (MenuBar* bar = InstalledMenuBar()) {
        d_->menuBar = BuildMenuBar(this, *bar);
        top = d_->menuBar->sizeHint().height();
        d_->menuBar->setGeometry(0, 0, design.width, top);
    }
    d_->content = new QWidget(this);
    d_->content->setObjectName(QStringLiteral("content"));
    d_->content->setGeometry(0, top, design.width, design.height);
    setFixedSize(design.width, design.height + top);

    for (const ControlDesign& cd : controls) {
        auto c = std::make_unique<Control>();
        c->design = cd;
        c->name = cd.name ? cd.name : "";
        c->text = cd.text ? cd.text : "";
        if (d_->find(c->name, cd.index))
            throw std::logic_error("window " + d_->fullClassName + " has two controls named " +
                                   Described(c->name, cd.index));

        // The parent: the content area, or a group box or rectangle by name.
        QWidget* parent = d_->content;
        QPoint parentOrigin(0, 0);
        if (cd.parent && *cd.parent) {
            Control* p = d_->find(cd.parent, -1);
            if (!p || (p->design.kind != Kind::GroupBox && p->design.kind != Kind::Rectangle))
                throw ControlNotFound(d_->fullClassName, cd.parent);
            parent = p->widget;
            parentOrigin = p->origin;
            parent->setAttribute(Qt::WA_TransparentForMouseEvents, false);
        }

        QWidget* w = nullptr;
        QPalette cpal;
        const QColor colour = ColourOf(cd.colour);
        switch (cd.kind) {
        case Kind::StaticText: {
            auto* label = new TextLabel(parent);
            label->text = Displayed(c->text);
            label->flags = ((cd.style & Centre) ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop |
                           ((cd.style & Multiline) ? Qt::TextWordWrap : 0);
            label->setAttribute(Qt::WA_TransparentForMouseEvents);
            w = label;
            break;
        }
        case Kind::EditField: {
            auto* edit = new QLineEdit(parent);
            edit->setText(ToQt(c->text));
            edit->setFrame(!(cd.style & NoBorder));
            edit->setReadOnly(cd.style & ReadOnly);
            if (cd.style & Centre) edit->setAlignment(Qt::AlignCenter);
            w = edit;
            break;
        }
        case Kind::PushButton: {
            auto* button = new QPushButton(Caption(c->text), parent);
            button->setAutoDefault(false);
            w = button;
            break;
        }
        case Kind::RadioButton: {
            auto* radio = new QRadioButton(Caption(c->text), parent);
            QButtonGroup*& group = d_->radioGroups[parent];
            if (!group) group = new QButtonGroup(this);
            group->addButton(radio);
            radio->setChecked(cd.style & On);
            w = radio;
            break;
        }
        case Kind::CheckBox: {
            auto* box = new QCheckBox(Caption(c->text), parent);
            box->setChecked(cd.style & On);
            w = box;
            break;
        }
        case Kind::GroupBox: {
            w = new QGroupBox(Caption(c->text), parent);
            break;
        }
        case Kind::Rectangle: {
            auto* rect = new RectangleWidget(parent);
            rect->border = colour;
            rect->hasBorder = !(cd.style & NoBorder);
            if (cd.fill != NoColour) rect->fill = ColourOf(cd.fill);
            rect->setProperty("fwBackdrop", true);
            rect->setAttribute(Qt::WA_TransparentForMouseEvents);
            w = rect;
            break;
        }
        case Kind::Canvas:
        case Kind::ImageWell: {
            auto* picture = new PictureWidget(parent, cd.kind == Kind::ImageWell);
            picture->setProperty("fwBackdrop", cd.kind == Kind::Canvas);
            picture->setAttribute(Qt::WA_TransparentForMouseEvents);
            w = picture;
            break;
        }
        case Kind::Line: {
            auto* line = new LineWidget(parent);
            const int x1 = cd.left, y1 = cd.top, x2 = cd.width, y2 = cd.height;
            const QPoint topLeft(std::min(x1, x2), std::min(y1, y2));
            line->from = QPoint(x1, y1) - topLeft;
            line->to = QPoint(x2, y2) - topLeft;
            line->colour = colour;
            line->setAttribute(Qt::WA_TransparentForMouseEvents);
            c->origin = topLeft;
            line->setGeometry(QRect(topLeft - parentOrigin, QSize(std::abs(x2 - x1) + 1, std::abs(y2 - y1) + 1)));
            w = line;
            break;
        }
        }
        w->setObjectName(ToQt(Described(c->name, cd.index)));
        c->widget = w;
        if (cd.kind != Kind::Line) {
            c->origin = QPoint(cd.left, cd.top);
            w->setGeometry(QRect(c->origin - parentOrigin, QSize(cd.width, cd.height)));
        }

        // Text colour, whole font (nothing inherited from a group box), fitted to the box.
        if (cd.kind != Kind::Line && cd.kind != Kind::Rectangle) {
            cpal = w->palette();
            for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
                for (auto group : {QPalette::Active, QPalette::Inactive})
                    cpal.setColor(group, role, colour);
            w->setPalette(cpal);
            if (ShowsText(cd.kind)) {
                Measure(*c, Displayed(c->text));
                FitAlone(*c);
            }
        }
        if (IsBackdrop(w)) {
            // Backdrops (framed rectangles, canvases) lie under the controls made before them.
            for (QObject* sibling : parent->children()) {
                auto* sw = qobject_cast<QWidget*>(sibling);
                if (sw && sw != w && !IsBackdrop(sw) && !sw->isWindow() && sw != d_->menuBar) {
                    w->stackUnder(sw);
                    break;
                }
            }
        }
        if (cd.style & Disabled) w->setEnabled(false);
        if (cd.style & Hidden) w->setHidden(true);
        d_->controls.push_back(std::move(c));
    }

    // Texts drawn at one size.
    for (const TextGroup& names : textGroups) {
        const int group = static_cast<int>(d_->groups.size());
        std::vector<Control*>& members = d_->groups.emplace_back();
        for (std::string_view name : names) {
            const std::size_t before = members.size();
            for (const auto& c : d_->controls) {
                if (c->name != name || !ShowsText(c->design.kind)) continue;
                if (c->group >= 0)
                    throw std::logic_error("control " + Described(c->name, c->design.index) + " of window " +
                                           d_->fullClassName + " is in two text groups");
                c->group = group;
                members.push_back(c.get());
            }
            if (members.size() == before) throw ControlNotFound(d_->fullClassName, std::string(name));
        }
        FitGroup(members);
    }

    // The first Default button in creation order looks like the default button.
    for (const auto& c : d_->controls)
        if (c->design.kind == Kind::PushButton && (c->design.style & Default)) {
            static_cast<QPushButton*>(c->widget)->setDefault(true);
            break;
        }

    // Only a window built whole is live (a design error above throws before it is).
    LiveWindows().push_back(this);
    Registry()[d_->fullClassName] = this;
    show();
}

Window::~Window() {
    Unregister(this);
    auto& live = LiveWindows();
    live.erase(std::remove(live.begin(), live.end(), this), live.end());
    delete d_;
}

const std::string& Window::fullClassName() const { return d_->fullClassName; }

void Window::Show() {
    if (isMinimized()) setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    if (QGuiApplication::platformName() != QLatin1String("offscreen")) raise();  // it has no stacking
    activateWindow();
}

QWidget* Window::control(std::string_view name, int index) const {
    if (Control* c = d_->find(name, index)) return c->widget;
    throw ControlNotFound(d_->fullClassName, Described(name, index));
}

bool Window::hasControl(std::string_view name, int index) const { return d_->find(name, index) != nullptr; }

std::vector<Window::TextSize> Window::textSizes() const {
    std::vector<TextSize> sizes;
    for (const auto& c : d_->controls) {
        if (!ShowsText(c->design.kind)) continue;
        sizes.push_back({Described(c->name, c->design.index), text(c->name, c->design.index),
                         DesignPixels(c->design), c->widget->font().pixelSize(), c->group});
    }
    return sizes;
}

std::string Window::text(std::string_view name, int index) const {
    Control* c = d_->find(name, index);
    if (!c) throw ControlNotFound(d_->fullClassName, Described(name, index));
    if (auto* edit = qobject_cast<QLineEdit*>(c->widget)) return edit->text().toStdString();
    return c->text;
}

void Window::setText(std::string_view name, std::string_view text) { setText(name, -1, text); }

void Window::setText(std::string_view name, int index, std::string_view text) {
    Control* c = d_->find(name, index);
    if (!c) throw ControlNotFound(d_->fullClassName, Described(name, index));
    c->text = std::string(text);
    QWidget* w = c->widget;
    if (auto* edit = qobject_cast<QLineEdit*>(w)) {
        edit->setText(ToQt(text));  // raises textChanged only, never textEdited
        return;
    }
    if (auto* label = dynamic_cast<TextLabel*>(w)) {
        label->text = Displayed(text);
    } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
        button->setText(Caption(text));
    } else if (auto* group = qobject_cast<QGroupBox*>(w)) {
        group->setTitle(Caption(text));
    } else {
        throw std::logic_error("control " + Described(name, index) + " of window " + d_->fullClassName +
                               " shows no text");
    }
    if (Measure(*c, Displayed(text))) {
        if (c->group >= 0)
            FitGroup(d_->groups[static_cast<std::size_t>(c->group)]);
        else
            FitAlone(*c);
    }
    w->update();
}

bool Window::value(std::string_view name) const {
    auto* button = qobject_cast<QAbstractButton*>(control(name));
    if (!button || !button->isCheckable())
        throw std::logic_error("control " + std::string(name) + " of window " + d_->fullClassName +
                               " is no radio button or check box");
    return button->isChecked();
}

void Window::setValue(std::string_view name, bool on) {
    auto* button = qobject_cast<QAbstractButton*>(control(name));
    if (!button || !button->isCheckable())
        throw std::logic_error("control " + std::string(name) + " of window " + d_->fullClassName +
                               " is no radio button or check box");
    if (QButtonGroup* group = button->group(); !on && group && group->exclusive()) {
        // An exclusive radio cannot be turned off on its own; all radios of a group may be off.
        group->setExclusive(false);
        button->setChecked(false);
        group->setExclusive(true);
    } else {
        button->setChecked(on);
    }
}

void Window::setEnabled(std::string_view name, bool enabled) { control(name)->setEnabled(enabled); }

void Window::setVisible(std::string_view name, bool visible) { control(name)->setVisible(visible); }

void Window::setPicture(std::string_view name, const QPixmap* picture) {
    auto* w = dynamic_cast<PictureWidget*>(control(name));
    if (!w)
        throw std::logic_error("control " + std::string(name) + " of window " + d_->fullClassName +
                               " shows no picture");
    w->picture = picture ? *picture : QPixmap();
    w->update();
}

void Window::onAction(std::string_view name, std::function<void()> handler) {
    auto* button = qobject_cast<QAbstractButton*>(control(name));
    if (!button)
        throw std::logic_error("control " + std::string(name) + " of window " + d_->fullClassName +
                               " raises no Action");
    QObject::connect(button, &QAbstractButton::clicked, this, [handler = std::move(handler)] { Invoke(handler); });
}

void Window::onTextChange(std::string_view name, std::function<void()> handler) {
    auto* edit = qobject_cast<QLineEdit*>(control(name));
    if (!edit)
        throw std::logic_error("control " + std::string(name) + " of window " + d_->fullClassName +
                               " raises no TextChange");
    QObject::connect(edit, &QLineEdit::textEdited, this, [handler = std::move(handler)] { Invoke(handler); });
}

void Window::onActivate(std::function<void()> handler) { d_->activate = std::move(handler); }

bool Window::event(QEvent* e) {
    switch (e->type()) {
    case QEvent::WindowActivate:
        if (d_->activate) Invoke(d_->activate);
        break;
    case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(e);
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
            !(key->modifiers() & ~Qt::KeypadModifier)) {
            for (const auto& c : d_->controls) {
                if (c->design.kind != Kind::PushButton || !(c->design.style & Default)) continue;
                auto* button = static_cast<QPushButton*>(c->widget);
                if (button->isEnabled() && button->isVisibleTo(this)) {
                    button->click();
                    e->accept();
                    return true;
                }
                break;  // only the first Default button counts
            }
        }
        break;
    }
    default:
        break;
    }
    return QWidget::event(e);
}

void Window::closeEvent(QCloseEvent* e) {
    Unregister(this);
    e->accept();
}

Window* ImplicitWindow(std::string_view fullClassName) {
    auto& reg = Registry();
    auto it = reg.find(fullClassName);
    return it == reg.end() ? nullptr : it->second;
}

std::vector<Window*> OpenWindows() {
    std::vector<Window*> open;
    for (const auto& [name, w] : Registry()) open.push_back(w);
    return open;
}

void CloseAllWindows() {
    // Windows the user closed are waiting for deletion; delete them now, then the others.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    std::vector<Window*> live = LiveWindows();
    for (Window* w : live) {
        Unregister(w);
        delete w;
    }
}

}  // namespace fw
