// Start-up and shut-down of the calculator.
#include "app/App.h"
#include "app/MenuBar1.h"
#include "pictures/Pictures.h"
#include "app/Start1Window.h"
#include "equations/Globals.h"
#include "framework/Application.h"

#include <memory>

int main(int argc, char** argv) {
    fw::Runtime runtime(argc, argv);
    Globals::CreateArrays();

    // Everything from here to the end of the event loop is guarded: an escaping error goes to
    // the framework's handler of unhandled errors, and shut-down follows as after Quit.
    std::unique_ptr<App> app;
    const int code = runtime.run([&] {
        app = std::make_unique<App>();
        app->setMenuBar(MenuBar1());
        fw::RegisterApp(app.get());
        Start1Window();  // visible from its design
    });

    // Shut-down, while the QApplication still exists: the pictures, the windows, the arrays,
    // then the menu bar (no window shows it any more).
    ReleasePictures();
    runtime.shutDown();
    Globals::ReleaseArrays();
    if (app) {
        fw::RegisterApp(nullptr);
        app->setMenuBar(nullptr);
    }
    ReleaseMenuBar1();
    return code;
}
