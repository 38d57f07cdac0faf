/*
 * Builds a fixed note window of published H2O-KCl solubility data, split into three phase fields:
 * ice, monohydrate and sylvite. Each field is a caption above two multiline static texts set side
 * by side, one for temperatures and one for salt contents, whose lines pair up by position. A "*
 * metastable" footnote explains the starred ice temperatures. All table texts share one text
 * group, so they shrink together when one does not fit. The window binds no handlers, and its
 * accessor looks up the instance by the name the constructor registers.
 */
#include "windows/single_salt/Data3.h"

using fw::Kind;

namespace {

// The title and size of the window.
const fw::WindowDesign kWindow{"Experimental Data", 497, 655};

// Texts drawn at one size: where one of them must be drawn smaller to fit its box, all are.
const std::vector<fw::TextGroup> kTextGroups = {
    // the table: captions and columns
    {"StaticText4", "StaticText5", "StaticText8", "StaticText11", "StaticText12", "StaticText1",
     "StaticText3", "StaticText6", "StaticText7", "StaticText9", "StaticText10"},
};

// Each phase field is a pair of columns: the temperatures (˚C) and the salt contents (mass %),
// one value per line in the same order, under a header and an empty line.
constexpr const char* kIceTemperatures =
    "Temperature (˚C)\r\r"
    "-1.00\r-2.00\r-3.00\r-4.00\r-5.00\r-6.00\r-7.00\r-8.00\r"
    "-9.00\r-10.00*\r-10.8*";
// There are 11 values, one for each of the 11 ice temperatures above. The last two belong to the
// starred, metastable points.
constexpr const char* kIceSalt =
    "Mass% KCl\r\r"
    "2.31\r4.48\r6.49\r8.50\r10.36\r12.28\r13.98\r15.64\r"
    "17.19\r18.62\r19.87";
// The monohydrate field has 10 lines. Its last point (-6.6 ˚C, 20.68 %) is also the first line of
// the sylvite field.
constexpr const char* kMonohydrateTemperatures =
    "Temperature (˚C)\r\r"
    "-10.6\r-9.5\r-9.0\r-8.2\r-8.0\r-7.6\r-7.2\r-7.0\r"
    "-6.9\r-6.6";
constexpr const char* kMonohydrateSalt =
    "Mass% KCl\r\r"
    "19.70\r19.99\r20.05\r20.10\r20.20\r20.29\r20.44\r20.50\r"
    "20.60\r20.68";
// There are 34 temperatures here, which is why these columns are the tallest boxes of the design.
constexpr const char* kSylviteTemperatures =
    "Temperature (˚C)\r\r"
    "-6.6\r-6.0\r-5.4\r-2.8\r-1.0\r0\r5\r10\r"
    "15\r20\r25\r30\r40\r50\r60\r70\r"
    "80\r90\r100\r120\r130\r140\r150\r160\r"
    "170\r180\r200\r225\r250\r275\r300\r350\r"
    "400\r454";
// There are 34 salt contents, paired line by line with kSylviteTemperatures.
constexpr const char* kSylviteSalt =
    "Mass% KCl\r\r"
    "20.68\r20.80\r20.98\r21.30\r21.70\r21.92\r22.9\r23.8\r"
    "24.7\r25.5\r26.4\r27.1\r28.6\r30.0\r31.4\r32.7\r"
    "33.9\r35.0\r36.0\r37.5\r38.4\r39.3\r40.2\r41.1\r"
    "42.0\r43.0\r44.6\r46.8\r49.0\r51.4\r53.8\r58.4\r"
    "63.4\r69.0";

}  // namespace

// The registration name given here must match the one the accessor passes to fw::ImplicitInstance.
Data3::Data3()
    : fw::Window("Data3.Data3", kWindow,
                 {
                     {Kind::StaticText, "StaticText1", "", 30, 90, 110, 206, kIceTemperatures, 12, fw::Multiline},
                     {Kind::StaticText, "StaticText2", "", 20, 20, 180, 20, "System H2O - KCl", 14, fw::Multiline},
                     {Kind::StaticText, "StaticText3", "", 150, 90, 110, 206, kIceSalt, 12, fw::Multiline},
                     {Kind::StaticText, "StaticText4", "", 20, 50, 89, 20, "Linke (1965)", 12, fw::Multiline},
                     {Kind::StaticText, "StaticText5", "", 30, 70, 89, 20, "ice field", 12, fw::Multiline},
                     {Kind::StaticText, "StaticText6", "", 30, 360, 110, 194, kMonohydrateTemperatures, 12, fw::Multiline},
                     {Kind::StaticText, "StaticText7", "", 150, 360, 110, 194, kMonohydrateSalt, 12, fw::Multiline},
                     {Kind::StaticText, "StaticText8", "", 30, 340, 108, 20, "monohydrate field", 12, fw::Multiline},
                     {Kind::StaticText, "StaticText9", "", 275, 90, 110, 545, kSylviteTemperatures, 12, fw::Multiline},
                     {Kind::StaticText, "StaticText10", "", 395, 90, 82, 545, kSylviteSalt, 12, fw::Multiline},
                     {Kind::StaticText, "StaticText11", "", 275, 70, 108, 20, "sylvite field", 12, fw::Multiline},
                     {Kind::StaticText, "StaticText12", "", 81, 290, 89, 20, "* metastable", 12, fw::Multiline},
                 }, kTextGroups) {}

// This returns the same window on every call while it is open, so Show on the result never stacks
// duplicates.
class Data3* Data3() {
    return fw::ImplicitInstance<class Data3>("Data3.Data3");
}
