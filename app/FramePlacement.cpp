// The main window's placement: read from the user's settings and written back, and fitted to the
// screens.
#include "app/FramePlacement.h"

#include "model/text/TextProvider.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSettings>

#include <algorithm>

namespace {

// A whole number of the settings within the bound of a coordinate, `fallback` when the entry is
// missing or holds no whole number.
qint64 GespeicherterWert(const QSettings& settings, const QString& key, qint64 fallback)
{
    bool ok = false;
    const qint64 value = settings.value(key).toLongLong(&ok);
    if (!ok)
        return fallback;
    return std::clamp(value, -FramePlacement::kGroessterWert, FramePlacement::kGroessterWert);
}

// The part of the screen that the rectangle at `x`, `y` of `width` x `height` covers, in square pixels.
qint64 Gezeigt(const QRect& screen, qint64 x, qint64 y, qint64 width, qint64 height)
{
    const qint64 breite =
        std::min<qint64>(x + width, qint64(screen.x()) + screen.width()) - std::max<qint64>(x, screen.x());
    const qint64 hoehe =
        std::min<qint64>(y + height, qint64(screen.y()) + screen.height()) - std::max<qint64>(y, screen.y());
    return breite <= 0 || hoehe <= 0 ? 0 : breite * hoehe;
}

} // namespace

FramePlacement::Params FramePlacement::Read(QSettings& settings)
{
    settings.beginGroup(QStringLiteral("Hauptfenster"));
    Params params;
    params.geometry = SavedRect(GespeicherterWert(settings, QStringLiteral("x"), 40),
                                GespeicherterWert(settings, QStringLiteral("y"), 30),
                                GespeicherterWert(settings, QStringLiteral("cx"), 1200),
                                GespeicherterWert(settings, QStringLiteral("cy"), 800));
    params.maximized = settings.value(QStringLiteral("maximize"), 0).toInt() != 0;
    settings.endGroup();
    params.caption = QString::fromStdString(LoadResString(128));
    return params;
}

QRect FramePlacement::Reachable(const SavedRect& saved, const QList<QRect>& screens, const QMargins& frame)
{
    // Worked out in 64 bits: the saved numbers may be far beyond what a QRect holds.
    SavedRect inner = saved;
    // A window too small to be found again gets the default size; one that lies on no screen (a
    // screen was removed since) goes back to the default place. The fitting is done on the outer
    // rectangle, so that the title bar stays on the screen and the window can be moved.
    if (inner.width < 200 || inner.height < 150) {
        inner.width = 1200;
        inner.height = 800;
    }
    const QList<QRect> bildschirme =
        screens.isEmpty() ? QList<QRect>{QRect(-16384, -16384, 32768, 32768)} : screens;
    qint64 x = inner.x - frame.left();
    qint64 y = inner.y - frame.top();
    qint64 breite = inner.width + frame.left() + frame.right();
    qint64 hoehe = inner.height + frame.top() + frame.bottom();
    const auto best =
        std::max_element(bildschirme.begin(), bildschirme.end(), [&](const QRect& a, const QRect& b) {
            return Gezeigt(a, x, y, breite, hoehe) < Gezeigt(b, x, y, breite, hoehe);
        });
    QRect screen = *best;
    const qint64 gemeinsamBreite =
        std::min<qint64>(x + breite, qint64(screen.x()) + screen.width()) - std::max<qint64>(x, screen.x());
    const qint64 gemeinsamHoehe =
        std::min<qint64>(y + hoehe, qint64(screen.y()) + screen.height()) - std::max<qint64>(y, screen.y());
    if (gemeinsamBreite < 50 || gemeinsamHoehe < 50) {
        x = 40 - frame.left();
        y = 30 - frame.top();
        screen = bildschirme.first();
    }
    // Wholly on that screen: no larger than it, its edges inside.
    breite = std::min<qint64>(breite, screen.width());
    hoehe = std::min<qint64>(hoehe, screen.height());
    x = std::clamp<qint64>(x, screen.x(), qint64(screen.x()) + screen.width() - breite);
    y = std::clamp<qint64>(y, screen.y(), qint64(screen.y()) + screen.height() - hoehe);
    return QRect(int(x), int(y), int(breite), int(hoehe)).marginsRemoved(frame);
}

QRect FramePlacement::Reachable(const SavedRect& saved, const QMargins& frame)
{
    QList<QRect> screens;
    if (QScreen* primary = QGuiApplication::primaryScreen())
        screens.append(primary->availableGeometry());
    for (const QScreen* screen : QGuiApplication::screens())
        if (screen != QGuiApplication::primaryScreen())
            screens.append(screen->availableGeometry());
    return Reachable(saved, screens, frame);
}

void FramePlacement::Write(QSettings& settings, const QRect& rect, bool maximized, bool minimized)
{
    settings.beginGroup(QStringLiteral("Hauptfenster"));
    settings.setValue(QStringLiteral("x"), rect.x());
    settings.setValue(QStringLiteral("y"), rect.y());
    settings.setValue(QStringLiteral("cx"), rect.width());
    settings.setValue(QStringLiteral("cy"), rect.height());
    settings.setValue(QStringLiteral("maximize"), maximized ? 1 : 0);
    settings.setValue(QStringLiteral("minimize"), minimized ? 1 : 0);
    settings.endGroup();
    settings.sync();
}
