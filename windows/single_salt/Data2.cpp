#include "windows/single_salt/Data2.h"

using fw::Kind;

namespace {

const fw::WindowDesign kWindow{"Experimental Data", 710, 470};

// Texts drawn at one size: where one of them must be drawn smaller to fit its box, all are.
const std::vector<fw::TextGroup> kTextGroups = {
    // the table: captions and columns
    {"StaticText4", "StaticText5", "StaticText8", "StaticText11", "StaticText12", "StaticText15",
     "StaticText1", "StaticText3", "StaticText6", "StaticText7", "StaticText9", "StaticText10",
     "StaticText13", "StaticText14", "StaticText16", "StaticText17"},
};

// Each phase field is a pair of columns: the temperatures (˚C) and the salt contents (mass %),
// one value per line in the same order, under a header and an empty line.
constexpr const char* kIceTemperatures =
    "Temperature (˚C)\r\r"
    "-49.8\r-40\r-30\r-20\r-10";
constexpr const char* kIceSalt =
    "Mass% CaCl2\r\r"
    "30.22\r28.3\r25.7\r21.3\r14.4";
constexpr const char* kAntarcticiteTemperatures =
    "Temperature (˚C)\r\r"
    "-49.8\r-40\r-30\r-20\r-10\r0\r10\r15\r"
    "20\r25\r27.5\r29.0\r29.5\r30.1";
constexpr const char* kAntarcticiteSalt =
    "Mass% CaCl2\r\r"
    "30.22\r32.1\r33.4\r34.7\r36.0\r37.3\r39.3\r41.2\r"
    "42.7\r45.3\r47.2\r48.5\r49.1\r50.0";
constexpr const char* kTetrahydrateTemperatures =
    "Temperature (˚C)\r\r"
    "30.1\r32.5\r35.0\r37.5\r38.5\r40.0\r41.0\r45.1";
constexpr const char* kTetrahydrateSalt =
    "Mass% CaCl2\r\r"
    "50.0\r50.7\r51.5\r52.4\r52.7\r53.4\r53.8\r56.6";
constexpr const char* kSinjariteTemperatures =
    "Temperature (˚C)\r\r"
    "45.1\r60\r70\r80\r90\r100\r120\r140\r"
    "160\r170\r175.5";
constexpr const char* kSinjariteSalt =
    "Mass% CaCl2\r\r"
    "56.6\r57.8\r58.6\r59.5\r60.6\r61.4\r63.4\r65.6\r"
    "69.0\r71.8\r74.8";
constexpr const char* kMonohydrateTemperatures =
    "Temperature (˚C)\r\r"
    "175.5\r180\r200\r235\r260";
constexpr const char* kMonohydrateSalt =
    "Mass% CaCl2\r\r"
    "74.8\r75.0\r75.7\r76.8\r77.8";

}  // namespace

Data2::Data2()
    : fw::Window("Data2.Data2", kWindow,
                 {
                     {Kind::StaticText, "StaticText1", "", 30, 90, 110, 114, kIceTemperatures, 12, fw::Multiline},
                     {Kind::StaticText, "StaticText2", "", 20, 20, 180, 20, "System H2O - CaCl2", 14, fw::Multiline},
                     {Kind::StaticText, "StaticText3", "", 150, 90, 110, 114, kIceSalt, 12, fw::Multiline},
                     {Kind::StaticText, "StaticText4", "", 20, 50, 89, 20, "Linke (1958)", 12, fw::Multiline},
                     {Kind::StaticText, "StaticText5", "", 30, 70, 89, 20, "ice field", 12, fw::Multiline},
                     {Kind::StaticText, "StaticText6", "", 260, 90, 110, 245, kAntarcticiteTemperatures, 12, fw::Multiline},
                     {Kind::StaticText, "StaticText7", "", 380, 90, 110, 245, kAntarcticiteSalt, 12, fw::Multiline},
                     {Kind::StaticText, "StaticText8", "", 260, 70, 108, 20, "antarcticite field", 12, fw::Multiline},
                     {Kind::StaticText, "StaticText9", "", 490, 90, 110, 163, kTetrahydrateTemperatures, 12, fw::Multiline},
                     // The two right-hand salt columns are a little wider than drawn, so "Mass% CaCl2" keeps its
                     // full size (and its line pitch) beside its temperature column in any font.
                     {Kind::StaticText, "StaticText10", "", 610, 90, 90, 154, kTetrahydrateSalt, 12, fw::Multiline},
                     {Kind::StaticText, "StaticText11", "", 490, 70, 108, 20, "tetrahydrate field", 12, fw::Multiline},
                     {Kind::StaticText, "StaticText12", "", 20, 230, 108, 20, "sinjarite field", 12, fw::Multiline},
                     {Kind::StaticText, "StaticText13", "", 20, 250, 110, 200, kSinjariteTemperatures, 12, fw::Multiline},
                     {Kind::StaticText, "StaticText14", "", 140, 250, 110, 200, kSinjariteSalt, 12, fw::Multiline},
                     {Kind::StaticText, "StaticText15", "", 490, 271, 108, 20, "monohydrate field", 12, fw::Multiline},
                     {Kind::StaticText, "StaticText16", "", 490, 291, 110, 119, kMonohydrateTemperatures, 12, fw::Multiline},
                     {Kind::StaticText, "StaticText17", "", 610, 291, 90, 113, kMonohydrateSalt, 12, fw::Multiline},
                 }, kTextGroups) {}

class Data2* Data2() {
    return fw::ImplicitInstance<class Data2>("Data2.Data2");
}
