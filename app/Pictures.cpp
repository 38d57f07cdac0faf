/*
 * Loads numbered PNG pictures from Qt resources on first request. It keeps each one in a
 * fixed-size cache of owning pointers, one slot per number from kFirst to kLast. Each named
 * accessor maps to one number in that range. ReleasePictures empties every slot, so all pixmaps
 * are destroyed when it runs.
 */
#include "app/Pictures.h"

#include <QFile>
#include <QImage>
#include <QPixmap>
#include <QString>

#include <array>
#include <memory>

namespace {

constexpr int kFirst = 168;
constexpr int kLast = 181;

// One cache per picture, by number.
std::array<std::unique_ptr<QPixmap>, kLast - kFirst + 1> cache;

const QPixmap* Picture(int number) {
    // The slot index is the number minus kFirst: Picture(170) uses slot 2 and loads
    // :/pictures/170.png.
    auto& slot = cache[static_cast<std::size_t>(number - kFirst)];
    if (!slot) {
        const QString path = QStringLiteral(":/pictures/%1.png").arg(number);
        // A missing or unreadable file returns null and leaves the slot empty, so a later call
        // tries to load it again.
        if (!QFile::exists(path)) return nullptr;
        // Read directly, not through Qt's pixmap cache: this cache alone keeps the picture.
        const QImage image(path);
        if (image.isNull()) return nullptr;  // present but unreadable: no picture
        slot = std::make_unique<QPixmap>(QPixmap::fromImage(image));
    }
    return slot.get();
}

}  // namespace

const QPixmap* Logo10() { return Picture(168); }
const QPixmap* fluid() { return Picture(169); }
const QPixmap* anhydrous0() { return Picture(170); }
const QPixmap* bestfit1() { return Picture(171); }
const QPixmap* fields2() { return Picture(172); }
const QPixmap* oaks1() { return Picture(173); }
const QPixmap* Ste1y() { return Picture(174); }
const QPixmap* Ste2y() { return Picture(175); }
const QPixmap* Fig9x() { return Picture(176); }
const QPixmap* Ste4y() { return Picture(177); }
const QPixmap* Ste3y() { return Picture(178); }
const QPixmap* Fig2LAST() { return Picture(179); }
const QPixmap* Fig4LAST() { return Picture(180); }
const QPixmap* Fig10LAST() { return Picture(181); }

// A later accessor call after this reloads its picture from the resource.
void ReleasePictures() {
    for (auto& slot : cache) slot.reset();
}
