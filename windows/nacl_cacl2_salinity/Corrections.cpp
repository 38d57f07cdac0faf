/*
 * Builds a fixed note window with a heading, two long text blocks and one canvas picture. It has
 * no handlers, so the constructor only lays out the controls and sets the picture. The free
 * function Corrections() passes the same name as the constructor's base call to obtain the open
 * instance or a new one.
 */
#include "windows/nacl_cacl2_salinity/Corrections.h"

#include "pictures/Pictures.h"

using fw::Kind;

namespace {

// Title, then width 635 and height 580.
const fw::WindowDesign kWindow{"Corrections", 635, 580};

constexpr const char* kSteele =
    "Steele-MacInnis et al. (2011):\r\r"
    "Table 2 (page 26) contains a wrong value for \"a4\" in the antarcticite field (Eq. 4). Its "
    "value should be -1.7740e-8. The isotherms of 300 and 400 ˚C illustrated in Figure 1 (page 22) "
    "at w(H2O) < 40 mass% do not correspond to calculated values with Eq. 3. The liquidii of "
    "individual fields cannot be extrapolated beyond cotectic lines into metastable conditions. "
    "The software supplied with this paper is not able to reproduce the predicted eutectic point, "
    "and it results in highly erroneous numbers on hydrohalite melting in the presence of halite. "
    "Salinity calculations within the antarcticite, tetrahydrate and sinjarite field differ "
    "significantly from this program.";
constexpr const char* kLegend =
    "The numbers in black indicate the temperature of isotherms, the numbers in yellow are mass%. "
    "The red dashed lines are the extensions of the -35˚, -30˚ and -25˚ isotherms beyond the "
    "cotectic line.\r\r"
    "The cotectic line is not defined in Oakes et al. (1990), and it can, therefore, not be used "
    "in this procedure to calculate salinities. In addition, the curvature or the red dashed lines "
    "illustrates that the ice-field cannot be extrapolated to metastable conditions.\r";

}  // namespace

Corrections::Corrections()
    : fw::Window("Corrections.Corrections", kWindow,
                 {
                     {Kind::StaticText, "StaticText1", "", 20, 56, 590, 120, kSteele, 11, fw::Multiline},
                     {Kind::StaticText, "StaticText2", "", 20, 20, 200, 20, "H2O - NaCl - CaCl2 system", 14, fw::Multiline, fw::Black, "System"},
                     {Kind::StaticText, "StaticText3", "", 20, 205, 390, 20, "Oakes et al. (1990):\r", 11, fw::Multiline},
                     {Kind::Canvas, "Canvas1", "", 20, 225, 394, 336},
                     {Kind::StaticText, "StaticText4", "", 425, 230, 190, 220, kLegend, 11, fw::Multiline},
                 }) {
    // The picture is set in the body, after the base constructor has created the controls, so
    // Canvas1 exists by that name.
    setPicture("Canvas1", oaks1());
}

// The function shares the class's name and hides it, so the elaborated specifier `class
// Corrections` is needed to name the type in the return and template argument.
class Corrections* Corrections() {
    return fw::ImplicitInstance<class Corrections>("Corrections.Corrections");
}
