#include "app/Start2Window.h"

#include "windows/nacl_cacl2_salinity/SalH2ONaClCaCl2.h"
#include "windows/nacl_cacl2_temperature/TempH2ONaClCaCl2.h"
#include "windows/nacl_kcl/SalH2ONaClKCl.h"
#include "windows/nacl_kcl/TempH2ONaClKCl.h"
#include "windows/single_salt/SalH2OCaCl2.h"
#include "windows/single_salt/SalH2OKCl.h"
#include "windows/single_salt/SalH2ONaCl.h"
#include "windows/single_salt/TempH2OCaCl2.h"
#include "windows/single_salt/TempH2OKCl.h"
#include "windows/single_salt/TempH2ONaCl.h"

#include <functional>

using fw::Kind;

namespace {

const fw::WindowDesign kWindow{"Fluid", 300, 430};

// Texts drawn at one size: where one of them must be drawn smaller to fit its box, all are.
const std::vector<fw::TextGroup> kTextGroups = {
    {"system1", "system2", "system3", "system4", "system5"},  // fluid systems
    {"Salinity", "Tm"},  // methods
};

// One calculator window per pair of a fluid-system radio and a method radio. `open` is the
// window's implicit-instance accessor.
struct Route {
    const char* system;
    const char* method;
    std::function<fw::Window*()> open;
};

const Route kRoutes[] = {
    {"system1", "Salinity", SalH2ONaCl},
    {"system1", "Tm", TempH2ONaCl},
    {"system2", "Salinity", SalH2OKCl},
    {"system2", "Tm", TempH2OKCl},
    {"system3", "Salinity", SalH2OCaCl2},
    {"system3", "Tm", TempH2OCaCl2},
    {"system4", "Salinity", SalH2ONaClKCl},
    {"system4", "Tm", TempH2ONaClKCl},
    {"system5", "Salinity", SalH2ONaClCaCl2},
    {"system5", "Tm", TempH2ONaClCaCl2},
};

}  // namespace

Start2Window::Start2Window()
    : fw::Window("Start2Window.Start2Window", kWindow, {
          {Kind::GroupBox, "FluidSystem", "", 20, 20, 260, 190, "Fluid System", 16, fw::Italic},
          {Kind::RadioButton, "system1", "FluidSystem", 40, 55, 220, 20, "H2O - NaCl", 14, fw::On},
          {Kind::RadioButton, "system2", "FluidSystem", 40, 85, 220, 20, "H2O - KCl", 14},
          {Kind::RadioButton, "system3", "FluidSystem", 40, 115, 220, 20, "H2O - CaCl2 (partly)", 14},
          {Kind::RadioButton, "system4", "FluidSystem", 40, 145, 220, 20, "H2O - NaCl - KCl", 14},
          {Kind::RadioButton, "system5", "FluidSystem", 40, 175, 220, 20,
           "H2O - NaCl - CaCl2 (partly)", 14},
          {Kind::PushButton, "PushButton1", "", 200, 385, 75, 25, "continue", 12, fw::Default},
          {Kind::GroupBox, "Calculation", "", 20, 240, 260, 120, "Calculation Method", 16, fw::Italic},
          {Kind::RadioButton, "Salinity", "Calculation", 40, 280, 180, 20, "Salinity", 14, fw::On},
          {Kind::RadioButton, "Tm", "Calculation", 40, 320, 188, 20, "Melting Temperatures", 14},
      }, kTextGroups) {
    onAction("PushButton1", [this] { PushButton1_Action(); });
}

// Every pair is tested, also after one has matched; the radio groups let exactly one match.
void Start2Window::PushButton1_Action() {
    for (const Route& route : kRoutes) {
        if (value(route.system) && value(route.method)) route.open()->Show();
    }
}

class Start2Window* Start2Window() {
    return fw::ImplicitInstance<class Start2Window>("Start2Window.Start2Window");
}
