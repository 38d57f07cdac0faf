// Quit (Ctrl+Q) from the start window's menu bar ends the event loop with exit code 0.
#include "app/App.h"
#include "app/MenuBar1.h"
#include "app/Start1Window.h"

#include "framework/Application.h"
#include "tests/support/Driver.h"

#include <QApplication>
#include <QTest>
#include <QTimer>

#include <stdexcept>

namespace {

TEST(QuitTest, CtrlQEndsTheProgramWithZero) {
    App app;
    app.setMenuBar(MenuBar1());
    fw::RegisterApp(&app);
    fw::ClearUnhandledErrors();

    // Should Quit not end the loop, this ends it as an error instead of hanging the test.
    QTimer safety;
    safety.setSingleShot(true);
    QObject::connect(&safety, &QTimer::timeout, [] {
        fw::HandleUnhandledError(std::make_exception_ptr(std::runtime_error("Ctrl+Q did not quit")));
    });
    safety.start(5000);

    const int code = fw::Runtime::instance()->run([] {
        auto* start = Start1Window();
        QTimer::singleShot(0, start, [start] {
            start->activateWindow();
            if (!QTest::qWaitForWindowActive(start, 2000)) ADD_FAILURE() << "start window not active";
            QTest::keyClick(start, Qt::Key_Q, Qt::ControlModifier);
        });
    });
    safety.stop();

    EXPECT_EQ(code, 0);
    EXPECT_EQ(fw::UnhandledErrorCount(), 0) << fw::LastUnhandledError();
    EXPECT_NE(fw::ImplicitWindow("Start1Window.Start1Window"), nullptr);  // Quit closes nothing
    fw::CloseAllWindows();
    fw::RegisterApp(nullptr);
}

}  // namespace
