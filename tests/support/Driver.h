// Drives windows headless as a user would: typing, clicking, Return, activation.
// type, click and pressReturn first make the window active when it is not (a user's click
// into another window does that too), which raises its Activate event. An exception that
// escapes a handler while the driver acts is reported as a test failure with its message.
#pragma once

#include "framework/Window.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace testsupport {

// Replaces the whole text of an entry the way a user would (select all, then type), so the
// entry raises TextChange for each edit. Typing "" clears it with one delete.
void type(fw::Window* w, std::string_view entry, std::string_view text);
// A user's mouse click on a push button, radio button or check box.
void click(fw::Window* w, std::string_view name);
// Return pressed in the window (the focus stays where it is).
void pressReturn(fw::Window* w);
// The text of any control, as text() gives it.
std::string read(fw::Window* w, std::string_view name, int index = -1);
bool isOn(fw::Window* w, std::string_view name);
// Makes the window the active window, raising its Activate event; when it already is the
// active one, the activation goes away and comes back, so Activate is raised in any case.
void activate(fw::Window* w);

// Fixture for window tests: module state at its start-up values and no window open, before and
// after each test.
class WindowTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
};

}  // namespace testsupport
