// The program's degree mark is U+02DA everywhere; the look-alikes U+00B0 (degree sign) and
// U+00BA (masculine ordinal) never appear in a text the program shows.
#include "app/Start1Window.h"
#include "app/Start2Window.h"

#include "tests/support/Driver.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLineEdit>
#include <QString>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const std::string kLookAlikes[] = {"\xC2\xB0", "\xC2\xBA"};

bool HasLookAlike(const std::string& text) {
    for (const auto& bad : kLookAlikes)
        if (text.find(bad) != std::string::npos) return true;
    return false;
}

// The source tree: this file lies in <root>/tests/app/.
fs::path SourceRoot() { return fs::path(__FILE__).parent_path().parent_path().parent_path(); }

// Every design text, handler text and message is written in the sources of these folders.
TEST(DegreeMarkTest, NoSourceFileUsesALookAlike) {
    int scanned = 0;
    for (const char* folder : {"app", "windows", "framework", "equations"}) {
        const fs::path dir = SourceRoot() / folder;
        if (!fs::exists(dir)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(dir)) {
            const auto ext = entry.path().extension();
            if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
            std::ifstream in(entry.path(), std::ios::binary);
            std::string line;
            for (int number = 1; std::getline(in, line); ++number)
                EXPECT_FALSE(HasLookAlike(line)) << entry.path().string() << ":" << number << ": " << line;
            ++scanned;
        }
    }
    EXPECT_GT(scanned, 5) << "sources not found under " << SourceRoot().string();
}

class DegreeMarkWindowsTest : public testsupport::WindowTest {};

void ExpectNoLookAlike(fw::Window* w) {
    SCOPED_TRACE(w->fullClassName());
    EXPECT_FALSE(HasLookAlike(w->windowTitle().toStdString()));
    for (QWidget* child : w->findChildren<QWidget*>()) {
        QString text;
        if (auto* b = qobject_cast<QAbstractButton*>(child)) text = b->text();
        else if (auto* e = qobject_cast<QLineEdit*>(child)) text = e->text();
        else if (auto* g = qobject_cast<QGroupBox*>(child)) text = g->title();
        else if (!child->objectName().isEmpty() && w->hasControl(child->objectName().toStdString()))
            text = QString::fromStdString(w->text(child->objectName().toStdString()));
        EXPECT_FALSE(HasLookAlike(text.toStdString())) << child->objectName().toStdString();
    }
}

// The windows as built: the start window, the chooser and every window the chooser opens.
TEST_F(DegreeMarkWindowsTest, NoWindowShowsALookAlike) {
    auto* start = Start1Window();
    testsupport::click(start, "continue1");
    auto* chooser = Start2Window();
    for (const char* system : {"system1", "system2", "system3", "system4", "system5"})
        for (const char* method : {"Salinity", "Tm"}) {
            testsupport::click(chooser, system);
            testsupport::click(chooser, method);
            testsupport::click(chooser, "PushButton1");
        }
    for (fw::Window* w : fw::OpenWindows()) ExpectNoLookAlike(w);
}

}  // namespace
