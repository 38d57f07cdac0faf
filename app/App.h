// The application object: one instance, made at start-up, carrying the menu bar MenuBar1.
#pragma once

#include "framework/Application.h"

class App : public fw::Application {
public:
    App();
    ~App() override;
};
