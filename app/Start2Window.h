// The chooser of fluid system and calculation method; "continue" opens the calculator window
// of the chosen pair.
#pragma once

#include "framework/Window.h"

class Start2Window : public fw::Window {
public:
    Start2Window();
    void PushButton1_Action();
};

// The open chooser, or a fresh one from its design.
class Start2Window* Start2Window();
