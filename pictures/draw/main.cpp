// Draws the program's pictures into a folder: N.png at the size of its control and N@2x.png at
// twice that, for N = 168 to 181 (or only the numbers given). The build runs it; run it by
// hand to look at a picture after a change:
//
//   draw_pictures OUTPUT_FOLDER [--strict] [NUMBER ...]
//
// A text that overlaps or touches a line, a mark or another text is reported on stderr; with
// --strict it also makes the exit code 1. With DRAW_PICTURES_BOXES set, every text is outlined
// as that check sees it (cyan, magenta where it touches something).
#include "pictures/draw/Catalogue.h"

#include <QByteArray>
#include <QDir>
#include <QGuiApplication>
#include <QString>
#include <QTextStream>

#include <cstdio>
#include <set>

int main(int argc, char** argv) {
    // Drawing needs fonts but no screen; the scale is chosen per picture, never by the desktop.
    qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
    qunsetenv("QT_SCALE_FACTOR");
    qunsetenv("QT_SCREEN_SCALE_FACTORS");
    qunsetenv("QT_ENABLE_HIGHDPI_SCALING");
    QGuiApplication app(argc, argv);

    QString folder;
    bool strict = false;
    std::set<int> only;
    for (int i = 1; i < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        bool number = false;
        const int n = arg.toInt(&number);
        if (arg == QLatin1String("--strict"))
            strict = true;
        else if (number && folder.size())
            only.insert(n);
        else if (folder.isEmpty())
            folder = arg;
    }
    if (folder.isEmpty()) {
        std::fprintf(stderr, "usage: draw_pictures OUTPUT_FOLDER [--strict] [NUMBER ...]\n");
        return 2;
    }
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "draw_pictures: cannot make %s\n", qPrintable(folder));
        return 1;
    }

    QTextStream err(stderr);
    int faults = 0;
    for (const drawing::Recipe& recipe : drawing::Catalogue()) {
        if (!only.empty() && !only.count(recipe.number)) continue;
        for (int scale : {1, 2}) {
            const drawing::Drawn drawn = drawing::Draw(recipe.number, scale);
            const QString name = scale == 1 ? QStringLiteral("%1.png").arg(recipe.number)
                                            : QStringLiteral("%1@%2x.png").arg(recipe.number).arg(scale);
            const QString path = QDir(folder).filePath(name);
            if (!drawn.image.save(path, "PNG")) {
                err << "draw_pictures: cannot write " << path << "\n";
                return 1;
            }
            for (const QString& fault : drawn.faults) {
                err << "draw_pictures: " << name << ": " << fault << "\n";
                ++faults;
            }
        }
    }
    return strict && faults ? 1 : 0;
}
