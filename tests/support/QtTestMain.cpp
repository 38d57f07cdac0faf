// main() of every Qt test: the QApplication set up as the program sets it up, on the offscreen
// platform, with error boxes suppressed (errors still go to stderr and are counted).
#include "framework/Application.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QtGlobal>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
    fw::Runtime runtime(argc, argv, fw::RuntimeOptions{.errorBoxes = false});
    ::testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    runtime.shutDown();
    return result;
}
