/*
 * Builds the one guarded QApplication with a fixed look and keeps process-wide state for the rest
 * of the framework: the current Runtime, the registered Application, the shut-down hooks and the
 * count of unhandled errors. The error state and the hook list are function-local statics, so they
 * exist before any Runtime does. Runtime::run compares the error count before and after its work
 * to choose the exit code. Runtime::shutDown runs the hooks once, then closes the windows; the
 * destructor runs it before the QApplication is deleted, so the hooks still find Qt alive.
 */
#include "framework/Application.h"

#include "framework/Menu.h"
#include "framework/Window.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QMessageBox>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>

#include <iostream>
#include <vector>

namespace fw {
namespace {

// Exceptions must not cross Qt's event dispatch: whatever escapes an event goes to the one
// handler of unhandled errors.
class GuardedApplication : public QApplication {
public:
    GuardedApplication(int& argc, char** argv) : QApplication(argc, argv) {}
    bool notify(QObject* receiver, QEvent* event) override {
        try {
            return QApplication::notify(receiver, event);
        } catch (...) {
            HandleUnhandledError(std::current_exception());
            // Returning false reports the event as not handled; the loop is already asked to end
            // with code 1.
            return false;
        }
    }
};

// `boxes` is copied from RuntimeOptions by the Runtime constructor; `last` keeps only the newest
// message while `count` adds up all of them.
struct ErrorState {
    int count = 0;
    std::string last;
    bool boxes = true;
};
ErrorState& Errors() {
    static ErrorState state;
    return state;
}

std::vector<std::function<void()>>& ShutDownHooks() {
    static std::vector<std::function<void()>> hooks;
    return hooks;
}

Application* g_app = nullptr;
Runtime* g_runtime = nullptr;

void ApplyLook(QApplication& app) {
    if (QStyle* fusion = QStyleFactory::create("Fusion")) app.setStyle(fusion);
    // A light palette whatever the desktop theme; windows and entries are white.
    QPalette pal = app.style()->standardPalette();
    const QColor white(Qt::white), black(Qt::black);
    for (auto group : {QPalette::Active, QPalette::Inactive}) {
        pal.setColor(group, QPalette::Window, white);
        pal.setColor(group, QPalette::Base, white);
        pal.setColor(group, QPalette::WindowText, black);
        pal.setColor(group, QPalette::Text, black);
        pal.setColor(group, QPalette::ButtonText, black);
        pal.setColor(group, QPalette::Button, QColor(0xf0, 0xf0, 0xf0));
    }
    pal.setColor(QPalette::Disabled, QPalette::Window, white);
    pal.setColor(QPalette::Disabled, QPalette::Base, white);
    app.setPalette(pal);

    // The system font: named, never left to the desktop's idea of sans-serif. The designs were
    // laid out for a narrower face than DejaVu Sans; with Liberation Sans nearly every text keeps
    // its design size, where DejaVu Sans must draw many smaller and the other narrow sans-serif
    // faces of the distribution are taller and crowd the multiline texts.
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    // The first installed family in this list wins; if neither is installed, the system font
    // stays, and the 12-pixel size below applies either way.
    for (const char* family : {"Liberation Sans", "DejaVu Sans"}) {
        if (QFontDatabase::hasFamily(QString::fromLatin1(family))) {
            font = QFont(QString::fromLatin1(family));
            break;
        }
    }
    font.setPixelSize(12);
    app.setFont(font);
    app.setQuitOnLastWindowClosed(true);
}

std::string Describe(std::exception_ptr error) {
    try {
        // A null pointer has nothing to rethrow, so it gets the same text as a non-standard
        // exception.
        if (error) std::rethrow_exception(error);
        return "unknown error";
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown error";
    }
}

}  // namespace

struct Runtime::Impl {
    RuntimeOptions options;
    GuardedApplication* app = nullptr;
    bool shutDown = false;
};

Runtime::Runtime(int& argc, char** argv, RuntimeOptions options) : d_(new Impl) {
    d_->options = options;
    Errors().boxes = options.errorBoxes;
    d_->app = new GuardedApplication(argc, argv);
    ApplyLook(*d_->app);
    g_runtime = this;
}

// Order matters: the hooks run while the QApplication still exists, and only then is it deleted
// and the global pointer cleared.
Runtime::~Runtime() {
    shutDown();
    delete d_->app;
    g_runtime = nullptr;
    delete d_;
}

int Runtime::run(const std::function<void()>& startUp) {
    const int before = Errors().count;
    try {
        startUp();
    } catch (...) {
        HandleUnhandledError(std::current_exception());
    }
    // A failed start-up never enters the event loop; for example, before = 0 and one error in
    // startUp gives count 1, so the result is 1.
    if (Errors().count != before) return 1;
    const int code = QApplication::exec();
    // An error inside any event handler also raises the count, so the result is 1 even if the
    // loop's own code differs.
    return Errors().count != before ? 1 : code;
}

void Runtime::shutDown() {
    if (d_->shutDown) return;
    d_->shutDown = true;
    // The list is taken out before the hooks run, so a hook registered during this call lands in
    // the emptied list and is not run by this call.
    auto hooks = std::move(ShutDownHooks());
    ShutDownHooks().clear();
    for (auto& hook : hooks) hook();
    CloseAllWindows();
}

Runtime* Runtime::instance() { return g_runtime; }
QApplication* Runtime::qApplication() const { return d_->app; }

void AtShutDown(std::function<void()> release) { ShutDownHooks().push_back(std::move(release)); }

Application::Application() = default;
// Clears the global only if it still points here, so destroying an older object leaves a newer
// registration in place.
Application::~Application() {
    if (g_app == this) g_app = nullptr;
}
void Application::setMenuBar(MenuBar* bar) { bar_ = bar; }
MenuBar* Application::menuBar() const { return bar_; }

void RegisterApp(Application* app) { g_app = app; }
Application* App() { return g_app; }
MenuBar* InstalledMenuBar() { return g_app ? g_app->menuBar() : nullptr; }

void Quit() { QCoreApplication::exit(0); }

void HandleUnhandledError(std::exception_ptr error) {
    ErrorState& state = Errors();
    ++state.count;
    state.last = Describe(error);
    std::cerr << "Unhandled error: " << state.last << std::endl;
    // Without a QApplication no box is shown; the message has already gone to stderr.
    if (state.boxes && qApp) {
        QMessageBox box(QMessageBox::Critical, QStringLiteral("Error"),
                        QStringLiteral("An unexpected error occurred; the program ends.\n\n") +
                            QString::fromStdString(state.last));
        box.exec();
    }
    QCoreApplication::exit(1);
}

int UnhandledErrorCount() { return Errors().count; }
std::string LastUnhandledError() { return Errors().last; }
void ClearUnhandledErrors() {
    Errors().count = 0;
    Errors().last.clear();
}

}  // namespace fw
