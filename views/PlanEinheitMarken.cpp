// The layout of the marks of a plan's load units.
#include "views/PlanEinheitMarken.h"

#include "draw2d/BeschriftungsPlatz.h"
#include "draw2d/SicherungsMarke.h"

#include <algorithm>

namespace {

// The corner marks' distance from the unit's edge, and the least size of a verdict mark moved between them.
constexpr int kEckRand = 3;
constexpr int kKleinsteUrteilsMarke = 12;

} // namespace

PlanEinheitMarken::SMarken PlanEinheitMarken::Lege(const QRect& rc, SicherungsStand stand, const QSize& voll,
                                                   const QSize& mangel, const QRect& ziel)
{
    SMarken m = LegeInBox(rc, stand, voll, mangel);
    m.stand = stand;
    if (ziel.isEmpty() || !ziel.intersects(rc))
        return m;
    // The centre of gravity's target over the unit: the corners it reaches are left out, and the verdict
    // mark moves beside it, to the place in the box nearest its middle that holds it (smaller, down to a
    // size that still reads, where it must); where the box has none it stays, drawn over the target.
    m.ecken.erase(std::remove_if(m.ecken.begin(), m.ecken.end(),
                                 [&ziel](const QRect& e) { return e.intersects(ziel); }),
                  m.ecken.end());
    if (m.urteil.isEmpty() || !m.urteil.intersects(ziel))
        return m;
    std::vector<QRect> belegt = m.ecken;
    belegt.push_back(ziel);
    const QRect innen = rc.adjusted(kEckRand, kEckRand, -kEckRand, -kEckRand);
    const QRect platz = BeschriftungsPlatz::MarkenPlatz(innen, rc.center(), m.urteil.size(),
                                                        m.urteil.height(), kKleinsteUrteilsMarke, belegt);
    if (!platz.isNull())
        m.urteil = platz;
    return m;
}

PlanEinheitMarken::SMarken PlanEinheitMarken::LegeInBox(const QRect& rc, SicherungsStand stand,
                                                        const QSize& voll, const QSize& mangel)
{
    SMarken m;
    m.urteil = SicherungsMarke::Ziel(rc, voll);
    if (stand != SicherungsStand::kMaengel || mangel.isEmpty())
        return m;
    const int cx = mangel.width(), cy = mangel.height();
    const int r = rc.right() + 1 - kEckRand - cx, u = rc.bottom() + 1 - kEckRand - cy;
    for (const QPoint& ecke : {QPoint(rc.left() + kEckRand, rc.top() + kEckRand),
                               QPoint(r, rc.top() + kEckRand), QPoint(rc.left() + kEckRand, u), QPoint(r, u)})
        m.ecken.emplace_back(ecke, mangel);
    const auto frei = [&m](const QRect& z) {
        return !z.isEmpty() &&
               std::none_of(m.ecken.begin(), m.ecken.end(), [&z](const QRect& e) { return e.intersects(z); });
    };
    if (frei(m.urteil))
        return m;
    // A small box: the verdict mark between the corners' columns or rows, the larger of the two; where
    // that leaves it too small to read, the corners make way for it.
    const QRect zwischenSpalten =
        SicherungsMarke::Ziel(rc.adjusted(kEckRand + cx, 0, -kEckRand - cx, 0), voll);
    const QRect zwischenZeilen =
        SicherungsMarke::Ziel(rc.adjusted(0, kEckRand + cy, 0, -kEckRand - cy), voll);
    const QRect besser =
        zwischenSpalten.height() >= zwischenZeilen.height() ? zwischenSpalten : zwischenZeilen;
    if (frei(besser) && besser.height() >= kKleinsteUrteilsMarke)
        m.urteil = besser;
    else
        m.ecken.clear();
    return m;
}

std::vector<QRect> PlanEinheitMarken::Ueber(const Karte& karte, const QRect& rc)
{
    std::vector<QRect> marken;
    for (const auto& [le, m] : karte) {
        if (m.stand != SicherungsStand::kKeine && m.urteil.intersects(rc))
            marken.push_back(m.urteil);
        for (const QRect& ecke : m.ecken)
            if (ecke.intersects(rc))
                marken.push_back(ecke);
    }
    return marken;
}

QRect PlanEinheitMarken::LegeMitte(const QRect& rc, const QSize& text, const std::vector<QRect>& marken)
{
    const int x0 = static_cast<int>((rc.left() + rc.left() + rc.width()) * 0.5);
    const QRect mitte(x0 - text.width() / 2, (rc.top() + rc.top() + rc.height()) / 2 - text.height() / 2,
                      text.width(), text.height());
    if (std::none_of(marken.begin(), marken.end(), [&mitte](const QRect& m) { return m.intersects(mitte); }))
        return mitte;
    // Beside the marks in its row, or in the row under or over one of them: the place nearest the middle.
    std::vector<QRect> zeilen;
    const auto Zeile = [&](int y) {
        const QRect zeile(rc.left() + 1, y, rc.width() - 2, text.height());
        if (rc.contains(zeile))
            zeilen.push_back(zeile);
    };
    Zeile(mitte.top());
    for (const QRect& m : marken) {
        Zeile(m.bottom() + 1);
        Zeile(m.top() - text.height());
    }
    const QRect best = BeschriftungsPlatz::Naechste(zeilen, mitte, marken);
    return best.isNull() ? mitte : best;
}
