#include "tests/support/Driver.h"

#include "equations/Globals.h"
#include "framework/Application.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>

namespace testsupport {
namespace {

// Reports an exception that escaped a handler while the driver acted, as a test failure.
class ErrorWatch {
public:
    ErrorWatch() : before_(fw::UnhandledErrorCount()) {}
    ~ErrorWatch() {
        if (fw::UnhandledErrorCount() != before_)
            ADD_FAILURE() << "unhandled error in a handler: " << fw::LastUnhandledError();
    }

private:
    int before_;
};

// A window that only takes the activation away from the windows under test.
QWidget* Elsewhere() {
    static QWidget* other = nullptr;
    if (!other) {
        other = new QWidget(nullptr, Qt::Tool);
        other->setObjectName(QStringLiteral("elsewhere"));
        other->setGeometry(0, 0, 1, 1);
        other->setAttribute(Qt::WA_QuitOnClose, false);
    }
    return other;
}

bool MakeActive(QWidget* w) {
    w->show();
    w->activateWindow();
    if (QApplication::activeWindow() == w) return true;
    return QTest::qWaitForWindowActive(w, 2000);
}

// A user clicking into a window that is not active makes it active first.
void Focus(fw::Window* w) {
    if (QApplication::activeWindow() != w) MakeActive(w);
}

}  // namespace

void type(fw::Window* w, std::string_view entry, std::string_view text) {
    ErrorWatch watch;
    auto* edit = qobject_cast<QLineEdit*>(w->control(entry));
    if (!edit) {
        ADD_FAILURE() << "control " << entry << " is no entry field";
        return;
    }
    Focus(w);
    edit->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);  // select all
    if (text.empty()) {
        if (!edit->text().isEmpty()) QTest::keyClick(edit, Qt::Key_Delete);
        return;
    }
    // QTest's own keyClicks takes ASCII only; a user also types or pastes "˚" and the like, so
    // every other character goes in as a key event that carries its text.
    const QString typed = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    for (qsizetype i = 0; i < typed.size(); ++i) {
        const QChar c = typed.at(i);
        if (c.unicode() >= 0x20 && c.unicode() < 0x7f) {
            QTest::keyClick(edit, c.toLatin1());
            continue;
        }
        QString character(c);
        if (c.isHighSurrogate() && i + 1 < typed.size()) character += typed.at(++i);
        QTest::sendKeyEvent(QTest::Press, edit, Qt::Key_unknown, character, Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, edit, Qt::Key_unknown, character, Qt::NoModifier);
    }
}

void click(fw::Window* w, std::string_view name) {
    ErrorWatch watch;
    auto* button = qobject_cast<QAbstractButton*>(w->control(name));
    if (!button) {
        ADD_FAILURE() << "control " << name << " is no button, radio button or check box";
        return;
    }
    Focus(w);
    // Click where a user would: on the indicator of a radio or check box, else in the middle.
    QPoint at = button->rect().center();
    QStyleOptionButton option;
    option.initFrom(button);
    if (qobject_cast<QRadioButton*>(button))
        at = button->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, button).center();
    else if (qobject_cast<QCheckBox*>(button))
        at = button->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, button).center();
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, at);
}

void pressReturn(fw::Window* w) {
    ErrorWatch watch;
    Focus(w);
    QWidget* target = w->focusWidget() ? w->focusWidget() : static_cast<QWidget*>(w);
    QTest::keyClick(target, Qt::Key_Return);
}

std::string read(fw::Window* w, std::string_view name, int index) { return w->text(name, index); }

bool isOn(fw::Window* w, std::string_view name) { return w->value(name); }

void activate(fw::Window* w) {
    ErrorWatch watch;
    // Away and back, so the window raises Activate even when it was the active one.
    if (QApplication::activeWindow() == w) MakeActive(Elsewhere());
    if (!MakeActive(w)) ADD_FAILURE() << "the window did not become active";
    Elsewhere()->hide();
}

void WindowTest::SetUp() {
    fw::CloseAllWindows();
    Globals::ResetState();
    fw::ClearUnhandledErrors();
}

void WindowTest::TearDown() {
    fw::CloseAllWindows();
    Globals::ResetState();
    fw::ClearUnhandledErrors();
}

}  // namespace testsupport
