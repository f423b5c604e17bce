// The main window's placement: read from the user's settings and written back, and fitted to the
// screens.
#include "app/FramePlacement.h"

#include "model/text/TextProvider.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSettings>

#include <algorithm>

FramePlacement::Params FramePlacement::Read(QSettings& settings)
{
    settings.beginGroup(QStringLiteral("Hauptfenster"));
    Params params;
    params.geometry = QRect(settings.value(QStringLiteral("x"), 40).toInt(),
                            settings.value(QStringLiteral("y"), 30).toInt(),
                            settings.value(QStringLiteral("cx"), 1200).toInt(),
                            settings.value(QStringLiteral("cy"), 800).toInt());
    params.maximized = settings.value(QStringLiteral("maximize"), 0).toInt() != 0;
    settings.endGroup();
    params.caption = QString::fromStdString(LoadResString(128));
    return params;
}

QRect FramePlacement::Reachable(const QRect& saved, const QList<QRect>& screens, const QMargins& frame)
{
    // A window too small to be found again gets the default size; one that lies on no screen (a
    // screen was removed since) goes back to the default place. The fitting is done on the outer
    // rectangle, so that the title bar stays on the screen and the window can be moved.
    QRect inner = saved;
    if (inner.width() < 200 || inner.height() < 150)
        inner.setSize(QSize(1200, 800));
    QRect geometry = inner.marginsAdded(frame);
    if (screens.isEmpty())
        return inner;
    const auto shown = [&](const QRect& screen) {
        const QRect common = screen.intersected(geometry);
        return common.isEmpty() ? 0LL : qint64(common.width()) * common.height();
    };
    const auto best = std::max_element(screens.begin(), screens.end(),
                                       [&](const QRect& a, const QRect& b) { return shown(a) < shown(b); });
    const QRect common = best->intersected(geometry);
    QRect screen = *best;
    if (common.width() < 50 || common.height() < 50) {
        geometry.moveTopLeft(QPoint(40 - frame.left(), 30 - frame.top()));
        screen = screens.first();
    }
    // Wholly on that screen: no larger than it, its edges inside.
    geometry.setSize(geometry.size().boundedTo(screen.size()));
    geometry.moveLeft(std::clamp(geometry.left(), screen.left(), screen.right() + 1 - geometry.width()));
    geometry.moveTop(std::clamp(geometry.top(), screen.top(), screen.bottom() + 1 - geometry.height()));
    return geometry.marginsRemoved(frame);
}

QRect FramePlacement::Reachable(const QRect& saved, const QMargins& frame)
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
