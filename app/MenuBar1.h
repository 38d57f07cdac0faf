// The program's only menu bar: File (Quit) and Edit. Built once, on the first request, and
// shared by the application and every window until ReleaseMenuBar1.
#pragma once

#include "framework/Menu.h"

class MenuBar1 : public fw::MenuBar {
public:
    MenuBar1();      // builds the File menu, then the Edit menu
    void Untitled0();  // File menu
    void Untitled1();  // Edit menu
};

// The one MenuBar1, built on the first call.
class MenuBar1* MenuBar1();
// Destroys it (shut-down); a later call of MenuBar1() would build a new one.
void ReleaseMenuBar1();
