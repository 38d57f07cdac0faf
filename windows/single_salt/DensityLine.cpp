/*
 * Fills the three-part density line. When no density can be given, the value shows
 * display::kNoResult and the unit is blanked.
 */
#include "windows/single_salt/DensityLine.h"

#include "framework/Text.h"
#include "framework/Window.h"
#include "windows/common/Display.h"

void ShowDensity(fw::Window& window, const Globals::Checked& rho) {
    window.setText("Density1", "* extra: density of aqueous solution (25 ˚C) =");
    window.setText("ResultDens", rho.ok ? fw::Str(rho.value) : display::kNoResult);
    window.setText("Density2", rho.ok ? "g/cc" : "");
}
