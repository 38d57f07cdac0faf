/*
 * Builds the start window from a fixed list of control designs. After the base constructor has
 * made the controls, it puts two pictures into their controls and wires the continue button.
 * Pressing continue shows the chooser window through its implicit-instance accessor. The accessor
 * at the end returns the framework's implicit instance of this window under the window's name.
 */
#include "app/Start1Window.h"

#include "pictures/Pictures.h"
#include "app/Start2Window.h"

using fw::Kind;

namespace {

// The one design every start window is built from, titled Start.
const fw::WindowDesign kWindow{"Start", 540, 670};

// The literature of the models, each reference followed by an empty line.
constexpr const char* kLiterature =
    "Hall DL, Sterner SM, Bodnar RJ (1988) Freezing point depression of NaCl-KCl-H2O solutions. "
    "Economic Geology, v.83, 197-202.\r\r"
    "Sterner SM, Hall DL, Bodnar RJ (1988) Synthetic fluid inclusions V: Solubility relations in "
    "the system NaCl-KCl-H2O under vapor-saturated conditions. Geochimica et Cosmochimica Acta, "
    "v.52, 989-1005.\r\r"
    "Bodnar RJ, Sterner SM, Hall DL (1989) SALTY: a FORTRAN program to calculate compositions of "
    "fluid inclusions in the system NaCl-KCl-H2O. Computer & Geosciences, v.15, 19-41.\r\r"
    "Oakes CS, Bodnar RJ, Simonson JM (1990) The system NaCl-CaCl2-H2O: 1. The ice liquidus at 1 "
    "atm total pressure. Geochimica et Cosmochimica Acta, v.54, 603-610.\r\r"
    "Bodnar RJ (1993) Revised equation and table for determining the freezing point depression of "
    "H2O-NaCl solutions. Geochimica et Cosmochimica Acta, v.57, 683-684.\r\r"
    "Steele-MacInnis M, Bodnar RJ, Naden J (2011) Numerical model to determine the composition of "
    "H2O-NaCl-CaCl2 fluid inclusions based on microthermometric and microanalytical data. "
    "Geochimica et Cosmochimica Acta, v.75, 21-40.\r\r";

}  // namespace

// Each control row gives its kind, its name, an empty parent name (every control here sits
// directly on the window) and four geometry numbers. Text controls then add the text, its size
// and, for some, an option such as Centre, Multiline or Default.
Start1Window::Start1Window()
    : fw::Window("Start1Window.Start1Window", kWindow, {
          // The title box is wider than the name needs at 24 px and centred where the design
          // centres it, so the name is never clipped.
          {Kind::StaticText, "StaticText1", "", 130, 120, 285, 30, "Pellox Keldrun", 24, fw::Centre},
          {Kind::StaticText, "StaticText2", "", 401, 6, 135, 30,
           "\u00A9 2012 the authors\rmodification 09/2012", 12, fw::Multiline},
          {Kind::ImageWell, "ImageWell1", "", 1, 2, 368, 87},
          {Kind::StaticText, "StaticText3", "", 380, 74, 160, 15, "www.example.org", 11},
          {Kind::Line, "Line1", "", 0, 91, 540, 91},
          {Kind::StaticText, "StaticText4", "", 155, 155, 255, 25, "Software Package Zundrel, v.2",
           18, fw::Centre},
          {Kind::PushButton, "continue1", "", 445, 625, 75, 25, "continue", 12, fw::Default},
          {Kind::StaticText, "StaticText5", "", 20, 295, 500, 324, kLiterature, 12, fw::Multiline},
          {Kind::StaticText, "StaticText6", "", 20, 200, 455, 35,
           "The equations are purely empirical best-fits, developed by university research "
           "groups from 1988 to 2011.",
           12, fw::Multiline},
          {Kind::StaticText, "StaticText7", "", 115, 250, 80, 20, "Fluid system:", 12},
          {Kind::Canvas, "Canvas1", "", 215, 250, 202, 20},
      }) {
    // Pictures are set only after the base constructor has made the controls, since setPicture
    // addresses them by the names in the list.
    setPicture("ImageWell1", Logo10());
    setPicture("Canvas1", fluid());
    // The lambda captures this, so the handler acts on this very window object.
    onAction("continue1", [this] { continue1_Action(); });
}

// Opens the chooser, or brings the open one to the front as the user left it.
void Start1Window::continue1_Action() { Start2Window()->Show(); }

// The name given here is the same string the constructor passes to fw::Window.
class Start1Window* Start1Window() {
    return fw::ImplicitInstance<class Start1Window>("Start1Window.Start1Window");
}
