// The start window: title, logo, literature, the fluid systems, and "continue" to the chooser.
#pragma once

#include "framework/Window.h"

class Start1Window : public fw::Window {
public:
    Start1Window();
    void continue1_Action();
};

// The open start window, or a fresh one from its design.
class Start1Window* Start1Window();
