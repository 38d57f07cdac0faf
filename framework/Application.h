// Start-up and shut-down: the Qt application, the one menu bar, the event loop, the one
// handler of unhandled errors, and the release of caches while Qt still exists.
//
// A program's main() looks like this:
//
//     int main(int argc, char** argv) {
//         fw::Runtime runtime(argc, argv);          // the framework initialises itself
//         Globals::...                              // module state
//         std::unique_ptr<App> app;
//         int code = runtime.run([&] {              // the guarded sequence
//             app = std::make_unique<App>();        // App derives from fw::Application
//             app->setMenuBar(MenuBar1());          // installs the one bar
//             fw::RegisterApp(app.get());
//             Start1Window();                       // the first window, visible at once
//         });                                       // event loop until Quit (or an error)
//         runtime.shutDown();                       // AtShutDown hooks, then every window
//         ... release the menu bar etc.
//         return code;                              // 0 after Quit, 1 after an unhandled error
//     }
//
// ~Runtime runs shutDown() too if it was not called; the QApplication is destroyed last.
#pragma once

#include <exception>
#include <functional>
#include <string>

class QApplication;

namespace fw {

class MenuBar;

struct RuntimeOptions {
    // Show an error box for an unhandled error (tests turn it off; the message still goes to
    // stderr).
    bool errorBoxes = true;
};

// Owns the QApplication (one per process) with the program's look: a light palette with white
// backgrounds whatever the desktop theme, the Fusion style, the system font (Liberation Sans
// where installed, else DejaVu Sans). The last window closed by the user quits as Quit does.
class Runtime {
public:
    Runtime(int& argc, char** argv, RuntimeOptions options = {});
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    // Runs startUp, then the event loop until Quit. An exception escaping startUp or any event
    // handler goes to HandleUnhandledError and ends the loop. Returns the exit code: 0 after
    // Quit (or closing the last window), 1 after an unhandled error.
    int run(const std::function<void()>& startUp);

    // Runs the AtShutDown hooks in registration order, then closes and deletes every window.
    // Idempotent; the QApplication still exists while it runs.
    void shutDown();

    static Runtime* instance();
    QApplication* qApplication() const;

private:
    struct Impl;
    Impl* d_;
};

// Registers a release step (e.g. emptying the picture caches) for Runtime::shutDown().
void AtShutDown(std::function<void()> release);

// The application object: the base of the program's App class. It holds the menu bar that every
// window shows; it does not own it.
class Application {
public:
    Application();
    virtual ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // Installs the one menu bar: every window built afterwards shows it. Not owned.
    void setMenuBar(MenuBar* bar);
    MenuBar* menuBar() const;

private:
    MenuBar* bar_ = nullptr;
};

// Makes `app` the application object (nullptr unregisters). Not owned.
void RegisterApp(Application* app);
Application* App();

// The menu bar every window shows: the registered application's, or nullptr (no bar).
MenuBar* InstalledMenuBar();

// Ends the event loop as the Quit item does (exit code 0).
void Quit();

// The one handler of unhandled errors: writes the message to stderr, shows an error box (unless
// turned off), then ends the event loop with exit code 1. Handler wrappers and Runtime::run
// call it; so may other code that catches what it cannot handle.
void HandleUnhandledError(std::exception_ptr error);

// Unhandled errors so far and the message of the last one ("" if none). Tests use it to notice
// an exception that escaped a handler while they drove a window; ClearUnhandledErrors resets.
int UnhandledErrorCount();
std::string LastUnhandledError();
void ClearUnhandledErrors();

}  // namespace fw
