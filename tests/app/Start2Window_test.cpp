#include "app/Start2Window.h"

#include "tests/support/Driver.h"

#include <set>
#include <string>

namespace {

using testsupport::click;
using testsupport::isOn;
using testsupport::pressReturn;
using testsupport::read;

// The ten routes of the chooser: the pair of radios and the full class name of the window it
// opens.
struct Route {
    const char* system;
    const char* method;
    std::string window;
};

const Route kRoutes[] = {
    {"system1", "Salinity", "SalH2ONaCl.SalH2ONaCl"},
    {"system1", "Tm", "TempH2ONaCl.TempH2ONaCl"},
    {"system2", "Salinity", "SalH2OKCl.SalH2OKCl"},
    {"system2", "Tm", "TempH2OKCl.TempH2OKCl"},
    {"system3", "Salinity", "SalH2OCaCl2.SalH2OCaCl2"},
    {"system3", "Tm", "TempH2OCaCl2.TempH2OCaCl2"},
    {"system4", "Salinity", "SalH2ONaClKCl.SalH2ONaClKCl"},
    {"system4", "Tm", "TempH2ONaClKCl.TempH2ONaClKCl"},
    {"system5", "Salinity", "SalH2ONaClCaCl2.SalH2ONaClCaCl2"},
    {"system5", "Tm", "TempH2ONaClCaCl2.TempH2ONaClCaCl2"},
};

const char* const kSystems[] = {"system1", "system2", "system3", "system4", "system5"};
const char* const kMethods[] = {"Salinity", "Tm"};

class Start2WindowTest : public testsupport::WindowTest {};

// The full class names of the open windows other than the chooser, one entry per window.
std::multiset<std::string> Others() {
    std::multiset<std::string> names;
    for (fw::Window* w : fw::OpenWindows())
        if (w->fullClassName() != "Start2Window.Start2Window") names.insert(w->fullClassName());
    return names;
}

std::multiset<std::string> Expected(const Route& route) { return {route.window}; }

TEST_F(Start2WindowTest, ShowsItsDesign) {
    auto* w = Start2Window();
    EXPECT_EQ(w->windowTitle().toStdString(), "Fluid");
    EXPECT_EQ(read(w, "FluidSystem"), "Fluid System");
    EXPECT_EQ(read(w, "system1"), "H2O - NaCl");
    EXPECT_EQ(read(w, "system2"), "H2O - KCl");
    EXPECT_EQ(read(w, "system3"), "H2O - CaCl2 (partly)");
    EXPECT_EQ(read(w, "system4"), "H2O - NaCl - KCl");
    EXPECT_EQ(read(w, "system5"), "H2O - NaCl - CaCl2 (partly)");
    EXPECT_EQ(read(w, "Calculation"), "Calculation Method");
    EXPECT_EQ(read(w, "Salinity"), "Salinity");
    EXPECT_EQ(read(w, "Tm"), "Melting Temperatures");
    EXPECT_EQ(read(w, "PushButton1"), "continue");
}

// The two groups are independent, and in each exactly one radio is on.
TEST_F(Start2WindowTest, OneSystemAndOneMethodAreOn) {
    auto* w = Start2Window();
    auto expectOnly = [&](const char* system, const char* method) {
        for (const char* s : kSystems) EXPECT_EQ(isOn(w, s), std::string(s) == system) << s;
        for (const char* m : kMethods) EXPECT_EQ(isOn(w, m), std::string(m) == method) << m;
    };
    expectOnly("system1", "Salinity");
    click(w, "system5");
    expectOnly("system5", "Salinity");
    click(w, "Tm");
    expectOnly("system5", "Tm");
    click(w, "system2");
    click(w, "system2");  // clicking the radio that is on keeps it on
    expectOnly("system2", "Tm");
}

// Each pair of radios opens its own window and no other.
TEST_F(Start2WindowTest, EachPairOpensItsWindow) {
    for (const Route& route : kRoutes) {
        SCOPED_TRACE(std::string(route.system) + " + " + route.method);
        fw::CloseAllWindows();
        auto* w = Start2Window();
        click(w, route.system);
        click(w, route.method);
        click(w, "PushButton1");
        EXPECT_EQ(Others(), Expected(route));
        EXPECT_EQ(Start2Window(), w);  // the chooser stays open
    }
}

// Return presses "continue": at first opening that is H2O - NaCl with Salinity.
TEST_F(Start2WindowTest, ReturnPressesContinue) {
    auto* w = Start2Window();
    pressReturn(w);
    EXPECT_EQ(Others(), Expected(kRoutes[0]));
}

// One window per class however often "continue" is pressed; a fresh one after the user
// closed it. The chooser keeps its choices all along.
TEST_F(Start2WindowTest, OneWindowPerClassFreshAfterClose) {
    for (const Route& route : kRoutes) {
        SCOPED_TRACE(route.window);
        fw::CloseAllWindows();
        auto* w = Start2Window();
        click(w, route.system);
        click(w, route.method);
        click(w, "PushButton1");
        click(w, "PushButton1");
        pressReturn(w);
        ASSERT_EQ(Others(), Expected(route));
        fw::Window* opened = fw::ImplicitWindow(route.window);
        ASSERT_NE(opened, nullptr);

        opened->close();
        EXPECT_EQ(Others(), std::multiset<std::string>{});
        click(w, "PushButton1");
        EXPECT_EQ(Others(), Expected(route));
        EXPECT_NE(fw::ImplicitWindow(route.window), nullptr);
        EXPECT_TRUE(isOn(w, route.system));
        EXPECT_TRUE(isOn(w, route.method));
    }
}

}  // namespace
