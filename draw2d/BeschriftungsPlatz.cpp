// The places of labels beside the marks of a picture.
#include "draw2d/BeschriftungsPlatz.h"

#include <QFontMetrics>

#include <algorithm>

namespace {

// The place of the length n at the start of the stretch s of the row `zeile` (at its bottom in a column).
QRect AmAnfang(const QRect& zeile, const BeschriftungsPlatz::Strecke& s, int n, bool bSenkrecht)
{
    // In a column the place ends at the stretch's last pixel: with nBis 99 and n 20 it covers
    // pixels 80 to 99.
    return bSenkrecht ? QRect(zeile.left(), s.nBis + 1 - n, zeile.width(), n)
                      : QRect(s.nVon, zeile.top(), n, zeile.height());
}

} // namespace

std::vector<BeschriftungsPlatz::Strecke>
BeschriftungsPlatz::FreieStrecken(const QRect& zeile, const std::vector<QRect>& belegt, bool bSenkrecht)
{
    // Each overlapping box becomes an inclusive pixel interval along the row, because QRect's
    // right() and bottom() are inclusive.
    std::vector<std::pair<int, int>> besetzt;
    for (const QRect& b : belegt)
        if (b.intersects(zeile))
            besetzt.emplace_back(bSenkrecht ? b.top() : b.left(), bSenkrecht ? b.bottom() : b.right());
    std::sort(besetzt.begin(), besetzt.end());
    std::vector<Strecke> frei;
    int a = bSenkrecht ? zeile.top() : zeile.left();
    const int ende = bSenkrecht ? zeile.bottom() : zeile.right();
    for (const auto& [von, bis] : besetzt) {
        if (von > a)
            frei.push_back({a, von - 1});
        // Taking the maximum keeps a box nested in an earlier one from moving the sweep back: on
        // row 0..99, boxes 10..30, 20..25 and 50..60 leave 0..9, 31..49 and 61..99.
        a = std::max(a, bis + 1);
    }
    if (a <= ende)
        frei.push_back({a, ende});
    return frei;
}

QRect BeschriftungsPlatz::Hinten(const QRect& zeile, int nLaenge, const std::vector<QRect>& belegt)
{
    QRect platz;
    for (const Strecke& s : FreieStrecken(zeile, belegt))
        if (s.Laenge() >= nLaenge)
            platz = QRect(s.nBis + 1 - nLaenge, zeile.top(), nLaenge, zeile.height());
    return platz;
}

QRect BeschriftungsPlatz::Naechste(const std::vector<QRect>& zeilen, const QRect& wunsch,
                                   const std::vector<QRect>& belegt)
{
    QRect best;
    long long nBest = 0;
    for (const QRect& zeile : zeilen)
        for (const Strecke& s : FreieStrecken(zeile, belegt)) {
            if (s.Laenge() < wunsch.width())
                continue;
            // The length check above keeps the clamp's bounds in order: in stretch 31..49 with
            // width 10, a wished left edge of 45 becomes 40.
            const int x = std::clamp(wunsch.left(), s.nVon, s.nBis + 1 - wunsch.width());
            const QRect z(QPoint(x, zeile.top()), wunsch.size());
            const QPoint d = z.center() - wunsch.center();
            // Squared distances are compared so no square root is needed; long long keeps large
            // offsets from overflowing int.
            const long long n = 1LL * d.x() * d.x() + 1LL * d.y() * d.y();
            if (best.isNull() || n < nBest) {
                best = z;
                nBest = n;
            }
        }
    return best;
}

BeschriftungsPlatz::Text BeschriftungsPlatz::Lege(const std::vector<QRect>& zeilen,
                                                  const std::vector<QRect>& belegt, const QString& voll,
                                                  int nVoll, const Kuerzung& kuerzen, bool bSenkrecht)
{
    const QRect* pGroessteZeile = nullptr;
    Strecke groesste;
    for (const QRect& zeile : zeilen) {
        std::vector<Strecke> frei = FreieStrecken(zeile, belegt, bSenkrecht);
        // Reversing makes a column's bottom stretch come first, since labels there run upwards.
        if (bSenkrecht)
            std::reverse(frei.begin(), frei.end());
        for (const Strecke& s : frei) {
            if (s.Laenge() >= nVoll)
                return {AmAnfang(zeile, s, nVoll, bSenkrecht), voll};
            // A strict comparison keeps the first of equally long stretches; the pointer stays
            // valid because zeilen is not changed.
            if (!pGroessteZeile || s.Laenge() > groesste.Laenge()) {
                pGroessteZeile = &zeile;
                groesste = s;
            }
        }
    }
    if (!pGroessteZeile || !kuerzen)
        return {};
    // The shortener gets the largest stretch's length and answers the text with its own length,
    // which sets the place's size.
    const auto [kurz, n] = kuerzen(groesste.Laenge());
    if (kurz.isEmpty())
        return {};
    return {AmAnfang(*pGroessteZeile, groesste, n, bSenkrecht), kurz};
}

QString BeschriftungsPlatz::FitLabelToWidth(const QFontMetrics& fm, const std::string& name, int nNummer,
                                            int nMax)
{
    QString n = QString::fromStdString(name);
    auto Form = [nNummer](const QString& t, bool bGekuerzt) {
        if (nNummer > 0)
            return t + (bGekuerzt ? QStringLiteral("..") : QString()) +
                   QStringLiteral("%1").arg(nNummer, 2, 10, QChar('0'));
        return t + (bGekuerzt ? QStringLiteral(".") : QString());
    };
    // The full form is tried first: "Euro pallet" with number 3 gives "Euro pallet03".
    QString t = Form(n, false);
    if (fm.horizontalAdvance(t) <= nMax)
        return t;
    // A name shortened below its first few letters ("E.") says nothing: the number alone stands then.
    while (n.size() > kMindestZeichen) {
        n.chop(1);
        t = Form(n, true);
        if (fm.horizontalAdvance(t) <= nMax)
            return t;
    }
    if (nNummer > 0) {
        t = QStringLiteral("%1").arg(nNummer, 2, 10, QChar('0'));
        if (fm.horizontalAdvance(t) <= nMax)
            return t;
    }
    return QString();
}

QRect BeschriftungsPlatz::MarkenPlatz(const QRect& innen, const QPoint& mitte, const QSize& form, int nHoehe,
                                      int nKleinste, const std::vector<QRect>& belegt, int nRand)
{
    const auto frei = [&belegt, nRand](const QRect& z) {
        return std::none_of(belegt.begin(), belegt.end(), [&z, nRand](const QRect& b) {
            return b.adjusted(-nRand, -nRand, nRand, nRand).intersects(z);
        });
    };
    for (int h = nHoehe; h >= nKleinste; h -= 2) {
        // The width follows the form's proportions at this height (form 40x20 at height 30 gives
        // 60), and both max(1, ...) guards keep a zero size from dividing by zero.
        const int w = std::max(1, form.width() * h / std::max(1, form.height()));
        const int schritt = std::max(1, h / 8);
        QRect best;
        long long nBest = 0;
        // Only places lying wholly inside innen are tried, with its bottom and right edges counted
        // as inside.
        for (int y = innen.top(); y + h - 1 <= innen.bottom(); y += schritt)
            for (int x = innen.left(); x + w - 1 <= innen.right(); x += schritt) {
                const QRect z(x, y, w, h);
                if (!frei(z))
                    continue;
                const QPoint d = z.center() - mitte;
                const long long n = 1LL * d.x() * d.x() + 1LL * d.y() * d.y();
                if (best.isNull() || n < nBest) {
                    best = z;
                    nBest = n;
                }
            }
        // The first height with any free place wins, so a larger mark is preferred to a nearer,
        // smaller one.
        if (!best.isNull())
            return best;
    }
    return QRect();
}
