// The three experimental-data note windows: fixed tables, one instance each, readable labels.
#include "windows/single_salt/Data1.h"
#include "windows/single_salt/Data2.h"
#include "windows/single_salt/Data3.h"

#include "tests/support/Driver.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFontMetrics>

#include <functional>
#include <string>
#include <utility>
#include <vector>

using testsupport::read;

namespace {

// Adds nothing of its own; every test here runs with the setup and teardown of
// testsupport::WindowTest.
class DataTest : public testsupport::WindowTest {};

using Pairs = std::vector<std::pair<const char*, const char*>>;  // (temperature, salt content)

// A phase field as its two columns show it: header, an empty line, one value per line.
struct Field {
    // These are control names: nameLabel shows `name`, while temperatureLabel and saltLabel hold
    // the two columns built from `rows`.
    const char* nameLabel;
    const char* name;
    const char* temperatureLabel;
    const char* saltLabel;
    Pairs rows;
};

// Builds the text a column label must hold. It is the header, a "\r" after it, then "\r" before
// each value. For the hydrohalite temperatures this gives "Temperature (˚C)\r\r+0.1\r0…". With no
// rows the result is the header followed by a single "\r".
std::string column(const char* header, const Pairs& rows, bool temperature) {
    // The header's own "\r" plus the first row's leading "\r" make the empty line under the
    // header.
    std::string text = std::string(header) + "\r";
    for (const auto& [t, s] : rows) text += std::string("\r") + (temperature ? t : s);
    return text;
}

// Holds everything expected of one window. fullClassName is the key for fw::ImplicitWindow, width
// and height are exact pixel sizes, and system and source are the texts of StaticText2 and
// StaticText4. saltHeader heads every salt column of that window.
struct DataWindow {
    const char* fullClassName;
    // Wraps Data1(), Data2() and Data3() in lambdas so that all three fit one table type.
    std::function<fw::Window*()> open;
    int width, height;
    const char* system;
    const char* source;
    const char* saltHeader;
    std::vector<Field> fields;
};

// Builds a fresh table on each call. Adjoining fields repeat their shared point, e.g. -21.2 ˚C /
// 23.3 % closes both the NaCl ice and hydrohalite fields. The starred KCl temperatures go with the
// "* metastable" note checked below.
std::vector<DataWindow> dataWindows() {
    return {
        {"Data1.Data1", [] { return Data1(); }, 740, 520, "System H2O - NaCl", "Linke (1965)",
         "Mass% NaCl",
         {{"StaticText5", "ice field", "StaticText1", "StaticText3",
           {{"-3.48", "5.76"}, {"-5.17", "8.19"}, {"-6.32", "9.73"}, {"-8.52", "12.42"},
            {"-9.41", "13.39"}, {"-11.04", "15.15"}, {"-14.33", "18.20"}, {"-14.77", "18.70"},
            {"-16.21", "19.85"}, {"-18.73", "21.7"}, {"-20.56", "22.9"}, {"-21.2", "23.3"}}},
          {"StaticText8", "hydrohalite field", "StaticText6", "StaticText7",
           {{"+0.1", "26.3"}, {"0", "26.3"}, {"-5", "25.65"}, {"-10", "25.00"}, {"-15", "24.30"},
            {"-21.2", "23.3"}}},
          {"StaticText11", "halite field", "StaticText9", "StaticText10",
           {{"0", "26.28"},   {"10", "26.31"},  {"15", "26.34"},  {"20", "26.38"},
            {"25", "26.43"},  {"30", "26.50"},  {"40", "26.65"},  {"50", "26.83"},
            {"60", "27.05"},  {"70", "27.27"},  {"80", "27.54"},  {"90", "27.80"},
            {"100", "28.2"},  {"118", "28.5"},  {"140", "29.6"},  {"150", "29.7"},
            {"160", "30.4"},  {"180", "31.0"},  {"200", "31.6"},  {"250", "34.1"},
            {"300", "37.3"},  {"350", "41.9"},  {"374", "44.3"},  {"400", "46.4"},
            {"450", "50.8"}}}}},
        {"Data2.Data2", [] { return Data2(); }, 710, 470, "System H2O - CaCl2", "Linke (1958)",
         "Mass% CaCl2",
         {{"StaticText5", "ice field", "StaticText1", "StaticText3",
           {{"-49.8", "30.22"}, {"-40", "28.3"}, {"-30", "25.7"}, {"-20", "21.3"},
            {"-10", "14.4"}}},
          {"StaticText8", "antarcticite field", "StaticText6", "StaticText7",
           {{"-49.8", "30.22"}, {"-40", "32.1"}, {"-30", "33.4"}, {"-20", "34.7"},
            {"-10", "36.0"}, {"0", "37.3"}, {"10", "39.3"}, {"15", "41.2"}, {"20", "42.7"},
            {"25", "45.3"}, {"27.5", "47.2"}, {"29.0", "48.5"}, {"29.5", "49.1"},
            {"30.1", "50.0"}}},
          {"StaticText11", "tetrahydrate field", "StaticText9", "StaticText10",
           {{"30.1", "50.0"}, {"32.5", "50.7"}, {"35.0", "51.5"}, {"37.5", "52.4"},
            {"38.5", "52.7"}, {"40.0", "53.4"}, {"41.0", "53.8"}, {"45.1", "56.6"}}},
          {"StaticText12", "sinjarite field", "StaticText13", "StaticText14",
           {{"45.1", "56.6"}, {"60", "57.8"}, {"70", "58.6"}, {"80", "59.5"}, {"90", "60.6"},
            {"100", "61.4"}, {"120", "63.4"}, {"140", "65.6"}, {"160", "69.0"},
            {"170", "71.8"}, {"175.5", "74.8"}}},
          {"StaticText15", "monohydrate field", "StaticText16", "StaticText17",
           {{"175.5", "74.8"}, {"180", "75.0"}, {"200", "75.7"}, {"235", "76.8"},
            {"260", "77.8"}}}}},
        {"Data3.Data3", [] { return Data3(); }, 497, 655, "System H2O - KCl", "Linke (1965)",
         "Mass% KCl",
         {{"StaticText5", "ice field", "StaticText1", "StaticText3",
           {{"-1.00", "2.31"}, {"-2.00", "4.48"}, {"-3.00", "6.49"}, {"-4.00", "8.50"},
            {"-5.00", "10.36"}, {"-6.00", "12.28"}, {"-7.00", "13.98"}, {"-8.00", "15.64"},
            {"-9.00", "17.19"}, {"-10.00*", "18.62"}, {"-10.8*", "19.87"}}},
          {"StaticText8", "monohydrate field", "StaticText6", "StaticText7",
           {{"-10.6", "19.70"}, {"-9.5", "19.99"}, {"-9.0", "20.05"}, {"-8.2", "20.10"},
            {"-8.0", "20.20"}, {"-7.6", "20.29"}, {"-7.2", "20.44"}, {"-7.0", "20.50"},
            {"-6.9", "20.60"}, {"-6.6", "20.68"}}},
          {"StaticText11", "sylvite field", "StaticText9", "StaticText10",
           {{"-6.6", "20.68"}, {"-6.0", "20.80"}, {"-5.4", "20.98"}, {"-2.8", "21.30"},
            {"-1.0", "21.70"}, {"0", "21.92"},    {"5", "22.9"},     {"10", "23.8"},
            {"15", "24.7"},    {"20", "25.5"},    {"25", "26.4"},    {"30", "27.1"},
            {"40", "28.6"},    {"50", "30.0"},    {"60", "31.4"},    {"70", "32.7"},
            {"80", "33.9"},    {"90", "35.0"},    {"100", "36.0"},   {"120", "37.5"},
            {"130", "38.4"},   {"140", "39.3"},   {"150", "40.2"},   {"160", "41.1"},
            {"170", "42.0"},   {"180", "43.0"},   {"200", "44.6"},   {"225", "46.8"},
            {"250", "49.0"},   {"275", "51.4"},   {"300", "53.8"},   {"350", "58.4"},
            {"400", "63.4"},   {"454", "69.0"}}}}},
    };
}

// Opens each window in turn and checks that it is the registered instance, visible, titled and
// sized as listed, and that its header labels and every field's three labels match.
TEST_F(DataTest, EachWindowShowsItsTables) {
    for (const DataWindow& d : dataWindows()) {
        SCOPED_TRACE(d.fullClassName);
        // No window is closed in this loop, so Data1 and Data3 are still open when the checks
        // after the loop look them up.
        fw::Window* w = d.open();
        // ASSERT_EQ returns from the whole test body, so a mismatch here skips the windows that
        // follow.
        ASSERT_EQ(fw::ImplicitWindow(d.fullClassName), w);
        EXPECT_TRUE(w->isVisible());
        EXPECT_EQ(w->windowTitle().toStdString(), "Experimental Data");
        EXPECT_EQ(w->width(), d.width);
        EXPECT_EQ(w->height(), d.height);
        EXPECT_EQ(read(w, "StaticText2"), d.system);
        EXPECT_EQ(read(w, "StaticText4"), d.source);
        for (const Field& f : d.fields) {
            SCOPED_TRACE(f.name);
            EXPECT_EQ(read(w, f.nameLabel), f.name);
            // The temperature header is the same in every window; only the salt header differs.
            EXPECT_EQ(read(w, f.temperatureLabel), column("Temperature (˚C)", f.rows, true));
            EXPECT_EQ(read(w, f.saltLabel), column(d.saltHeader, f.rows, false));
        }
    }
    // In Data3, StaticText12 is the footnote for the starred temperatures, whereas in Data2 the
    // same name labels the sinjarite field.
    EXPECT_EQ(read(fw::ImplicitWindow("Data3.Data3"), "StaticText12"), "* metastable");
    // The example the hydrohalite columns are read by.
    EXPECT_EQ(read(fw::ImplicitWindow("Data1.Data1"), "StaticText6"),
              "Temperature (˚C)\r\r+0.1\r0\r-5\r-10\r-15\r-21.2");
}

// Every label's text, as drawn with the fonts at hand, stays inside the window and clear of
// every other label's text, so each table reads line by line.
TEST_F(DataTest, TextsStayInsideTheWindowAndApart) {
    // Each window is left open; the next iteration opens a different window.
    for (const DataWindow& d : dataWindows()) {
        SCOPED_TRACE(d.fullClassName);
        fw::Window* w = d.open();
        std::vector<std::pair<std::string, QRect>> drawn;
        // Walks StaticText1, StaticText2, … and stops at the first number that has no control.
        for (int i = 1; w->hasControl("StaticText" + std::to_string(i)); ++i) {
            const std::string name = "StaticText" + std::to_string(i);
            QWidget* label = w->control(name);
            // The text is measured with '\n' in place of the stored '\r' line separators.
            const QString text = QString::fromStdString(read(w, name)).replace('\r', '\n');
            // The label's own width with a height of 1 << 20 (1048576 px) measures the whole
            // wrapped text, not a clipped part of it.
            QRect r = QFontMetrics(label->font())
                          .boundingRect(QRect(0, 0, label->width(), 1 << 20),
                                        Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text);
            // The rectangle is measured at the origin and then moved to where the label sits in
            // window coordinates.
            r.moveTopLeft(label->mapTo(w, QPoint(0, 0)));
            EXPECT_TRUE(w->rect().contains(r)) << name;
            // Each new rectangle is checked against every one measured before it, so every pair is
            // checked once.
            for (const auto& [other, rect] : drawn)
                EXPECT_FALSE(rect.intersects(r)) << name << " / " << other;
            drawn.emplace_back(name, r);
        }
        // Data1 labels StaticText1 to StaticText11 with no gap, so fewer than 11 means the walk
        // stopped early.
        EXPECT_GE(drawn.size(), 11u);
    }
}

// A temperature and its salt content stand on one line across the two columns: the columns
// wrap no line and draw their lines at the same pitch, so both take the same height.
TEST_F(DataTest, ColumnPairsStandLineByLine) {
    // Returns the drawn height of a label's text, measured at the label's width with or without
    // word wrap.
    auto drawn = [](fw::Window* w, const char* name, bool wrap) {
        QWidget* label = w->control(name);
        const QString text = QString::fromStdString(read(w, name)).replace('\r', '\n');
        // Without Qt::TextWordWrap, lines break only at the '\n' characters.
        const int flags = Qt::AlignLeft | Qt::AlignTop | (wrap ? Qt::TextWordWrap : 0);
        return QFontMetrics(label->font())
            .boundingRect(QRect(0, 0, label->width(), 1 << 20), flags, text)
            .height();
    };
    for (const DataWindow& d : dataWindows()) {
        fw::Window* w = d.open();
        for (const Field& f : d.fields) {
            SCOPED_TRACE(std::string(d.fullClassName) + " " + f.name);
            const int temperatures = drawn(w, f.temperatureLabel, true);
            // If the wrapped and unwrapped heights agree, no temperature line is wider than its
            // label.
            EXPECT_EQ(temperatures, drawn(w, f.temperatureLabel, false));
            // Both columns have the same number of lines, so equal heights mean equal line pitch.
            EXPECT_EQ(drawn(w, f.saltLabel, true), temperatures);
        }
    }
}

// Checks that a window opens once, opens fresh after it is closed, and does not share an instance
// with another system's window.
TEST_F(DataTest, OneInstanceUntilClosedThenAFreshOne) {
    fw::Window* first = Data3();
    // A second call while the window is open returns the same pointer.
    EXPECT_EQ(Data3(), first);
    // The sylvite salt column is kept so the reopened window can be compared with it.
    const std::string sylvite = read(first, "StaticText10");
    first->close();
    // Runs pending events so that the close has finished before the registry is queried.
    QCoreApplication::processEvents();
    EXPECT_EQ(fw::ImplicitWindow("Data3.Data3"), nullptr);
    fw::Window* again = Data3();
    EXPECT_TRUE(again->isVisible());
    EXPECT_EQ(read(again, "StaticText10"), sylvite);
    // Windows of different systems stand side by side.
    EXPECT_NE(static_cast<fw::Window*>(Data1()), again);
    EXPECT_NE(fw::ImplicitWindow("Data1.Data1"), nullptr);
    // Opening Data1 left the Data3 instance registered as it was.
    EXPECT_EQ(fw::ImplicitWindow("Data3.Data3"), again);
}

}  // namespace
