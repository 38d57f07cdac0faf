#include "pictures/Pictures.h"

#include <QFile>
#include <QGuiApplication>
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

// The drawing the screens need: 2 when any screen scales by more than 1 (a 2x drawing shown
// smaller stays sharp at 1.25 or 1.5), else 1, so a 1x desktop never holds a 2x picture.
int NeededScale() {
    const qreal ratio = qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
    return ratio > 1.0 ? 2 : 1;
}

QString Path(int number, int scale) {
    return scale == 1 ? QStringLiteral(":/pictures/%1.png").arg(number)
                      : QStringLiteral(":/pictures/%1@%2x.png").arg(number).arg(scale);
}

const QPixmap* Picture(int number) {
    auto& slot = cache[static_cast<std::size_t>(number - kFirst)];
    if (!slot) {
        int scale = NeededScale();
        if (scale != 1 && !QFile::exists(Path(number, scale))) scale = 1;  // blurred, but shown
        const QString path = Path(number, scale);
        if (!QFile::exists(path)) return nullptr;
        // Read directly, not through Qt's pixmap cache: this cache alone keeps the picture.
        QImage image(path);
        if (image.isNull()) return nullptr;  // present but unreadable: no picture
        image.setDevicePixelRatio(scale);
        slot = std::make_unique<QPixmap>(QPixmap::fromImage(std::move(image)));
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

void ReleasePictures() {
    for (auto& slot : cache) slot.reset();
}
