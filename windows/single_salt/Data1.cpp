#include "windows/single_salt/Data1.h"

using fw::Kind;

namespace {

const fw::WindowDesign kWindow{"Experimental Data", 740, 520};

// Texts drawn at one size: where one of them must be drawn smaller to fit its box, all are.
const std::vector<fw::TextGroup> kTextGroups = {
    // the table: captions and columns
    {"StaticText4", "StaticText5", "StaticText8", "StaticText11", "StaticText1", "StaticText3",
     "StaticText6", "StaticText7", "StaticText9", "StaticText10"},
};

// Each phase field is a pair of columns: the temperatures (˚C) and the salt contents (mass %),
// one value per line in the same order, under a header and an empty line.
constexpr const char* kIceTemperatures =
    "Temperature (˚C)\r\r"
    "-3.48\r-5.17\r-6.32\r-8.52\r-9.41\r-11.04\r-14.33\r-14.77\r"
    "-16.21\r-18.73\r-20.56\r-21.2";
constexpr const char* kIceSalt =
    "Mass% NaCl\r\r"
    "5.76\r8.19\r9.73\r12.42\r13.39\r15.15\r18.20\r18.70\r"
    "19.85\r21.7\r22.9\r23.3";
constexpr const char* kHydrohaliteTemperatures =
    "Temperature (˚C)\r\r"
    "+0.1\r0\r-5\r-10\r-15\r-21.2";
constexpr const char* kHydrohaliteSalt =
    "Mass% NaCl\r\r"
    "26.3\r26.3\r25.65\r25.00\r24.30\r23.3";
constexpr const char* kHaliteTemperatures =
    "Temperature (˚C)\r\r"
    "0\r10\r15\r20\r25\r30\r40\r50\r"
    "60\r70\r80\r90\r100\r118\r140\r150\r"
    "160\r180\r200\r250\r300\r350\r374\r400\r"
    "450";
constexpr const char* kHaliteSalt =
    "Mass% NaCl\r\r"
    "26.28\r26.31\r26.34\r26.38\r26.43\r26.50\r26.65\r26.83\r"
    "27.05\r27.27\r27.54\r27.80\r28.2\r28.5\r29.6\r29.7\r"
    "30.4\r31.0\r31.6\r34.1\r37.3\r41.9\r44.3\r46.4\r"
    "50.8";

}  // namespace

Data1::Data1()
    : fw::Window("Data1.Data1", kWindow,
                 {
                     {Kind::StaticText, "StaticText1", "", 30, 90, 110, 220, kIceTemperatures, 12, fw::Multiline},
                     {Kind::StaticText, "StaticText2", "", 20, 20, 180, 20, "System H2O - NaCl", 14, fw::Multiline},
                     {Kind::StaticText, "StaticText3", "", 150, 90, 110, 220, kIceSalt, 12, fw::Multiline},
                     {Kind::StaticText, "StaticText4", "", 20, 50, 89, 20, "Linke (1965)", 12, fw::Multiline},
                     {Kind::StaticText, "StaticText5", "", 30, 70, 89, 20, "ice field", 12, fw::Multiline},
                     {Kind::StaticText, "StaticText6", "", 260, 90, 110, 220, kHydrohaliteTemperatures, 12, fw::Multiline},
                     {Kind::StaticText, "StaticText7", "", 380, 90, 110, 220, kHydrohaliteSalt, 12, fw::Multiline},
                     {Kind::StaticText, "StaticText8", "", 260, 70, 108, 20, "hydrohalite field", 12, fw::Multiline},
                     {Kind::StaticText, "StaticText9", "", 490, 90, 110, 410, kHaliteTemperatures, 12, fw::Multiline},
                     {Kind::StaticText, "StaticText10", "", 610, 90, 110, 410, kHaliteSalt, 12, fw::Multiline},
                     {Kind::StaticText, "StaticText11", "", 490, 70, 108, 20, "halite field", 12, fw::Multiline},
                 }, kTextGroups) {}

class Data1* Data1() {
    return fw::ImplicitInstance<class Data1>("Data1.Data1");
}
