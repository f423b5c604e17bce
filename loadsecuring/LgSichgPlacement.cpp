// Placing the wizard beside the load area and the unit it secures.
#include "loadsecuring/LgSichgPlacement.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace {

// `r` moved into `bereich` as far as it fits (its top-left corner wins when it is larger).
QRect InBereich(QRect r, const QRect& bereich)
{
    if (r.right() > bereich.right())
        r.moveRight(bereich.right());
    if (r.bottom() > bereich.bottom())
        r.moveBottom(bereich.bottom());
    if (r.left() < bereich.left())
        r.moveLeft(bereich.left());
    if (r.top() < bereich.top())
        r.moveTop(bereich.top());
    return r;
}

// A sheet of `groesse` beside `ziel` within `bereich`, on the right, left, below or above it, whichever
// fits first without covering `ziel` and its gap; false when none does.
bool Daneben(const QRect& ziel, const QRect& bereich, const QSize& groesse, QRect* pBlatt)
{
    const int a = LgSichgPlacement::kAbstand;
    const QRect frei = ziel.adjusted(-a, -a, a, a);
    const std::array<QPoint, 4> ecken = {
        QPoint(ziel.right() + 1 + a, ziel.top()),
        QPoint(ziel.left() - a - groesse.width(), ziel.top()),
        QPoint(ziel.left(), ziel.bottom() + 1 + a),
        QPoint(ziel.left(), ziel.top() - a - groesse.height()),
    };
    for (const QPoint& ecke : ecken) {
        const QRect r = InBereich(QRect(ecke, groesse), bereich);
        if (bereich.contains(r) && !r.intersects(frei)) {
            *pBlatt = r;
            return true;
        }
    }
    return false;
}

// The move along x that brings `einheit` into the free part of the view from `nFreiLinks` to
// `nFreiRechts`: none when it lies there, else the shorter way; a unit wider than the free part shows
// its left edge at the free part's left.
int Hinein(const QRect& einheit, int nFreiLinks, int nFreiRechts)
{
    if (einheit.left() < nFreiLinks || einheit.width() > nFreiRechts - nFreiLinks + 1)
        return nFreiLinks - einheit.left();
    if (einheit.right() > nFreiRechts)
        return nFreiRechts - einheit.right();
    return 0;
}

} // namespace

LgSichgPlacement::Ergebnis LgSichgPlacement::Platziere(const Lage& lage, const QSize& groesse)
{
    Ergebnis e;
    QRect b = lage.bereich;
    // The screen gives the room the main window lacks.
    const QSize s = lage.bildschirm.size();
    const bool bBildschirm =
        !lage.bildschirm.isEmpty() && ((groesse.width() > b.width() && s.width() > b.width()) ||
                                       (groesse.height() > b.height() && s.height() > b.height()));
    if (bBildschirm)
        b = lage.bildschirm;
    // The status bar's verdict stays in sight: within the main window the sheet stands above it, on the
    // screen where it fits there.
    const QRect& leiste = lage.statusLeiste;
    if (!b.isEmpty() && !leiste.isEmpty() && leiste.top() > b.top() && leiste.top() <= b.bottom() &&
        (!bBildschirm || leiste.top() - b.top() >= groesse.height()))
        b.setBottom(leiste.top() - 1);
    if (b.isEmpty()) {
        e.blatt = QRect(lage.ansicht.topLeft(), groesse);
        return e;
    }
    // A sheet larger than its room is made as large as the room: it stays whole on the screen.
    const QSize passend = groesse.boundedTo(b.size());
    // Beside the load area or the unit only while the unit lies within the view: a sheet beside a unit
    // scrolled out of the view would leave it out of sight.
    const QRect& einheit = lage.einheit.isEmpty() ? lage.ladeflaeche : lage.einheit;
    const bool bImBlick = lage.ansicht.isEmpty() || einheit.isEmpty() ||
                          (einheit.left() >= lage.ansicht.left() && einheit.right() <= lage.ansicht.right());
    for (const QRect& ziel : {lage.ladeflaeche, lage.einheit})
        if (bImBlick && !ziel.isEmpty() && Daneben(ziel, b, passend, &e.blatt)) {
            const QRect& jetzt = lage.blattJetzt;
            const QRect frei = ziel.adjusted(-kAbstand, -kAbstand, kAbstand, kAbstand);
            if (jetzt.size() == passend && b.contains(jetzt) && !jetzt.intersects(frei) &&
                (jetzt.topLeft() - e.blatt.topLeft()).manhattanLength() <= kAbstand)
                e.blatt = jetzt;
            return e;
        }
    // No room beside it: the sheet at the edge of the window that leaves the unit the smaller way to go,
    // level with the view's top; the drawing moves the unit into the free part of the view beside the
    // sheet.
    const QRect rechts =
        InBereich(QRect(QPoint(b.right() + 1 - passend.width(), lage.ansicht.top()), passend), b);
    const QRect links = InBereich(QRect(QPoint(b.left(), lage.ansicht.top()), passend), b);
    if (einheit.isEmpty()) {
        e.blatt = rechts;
        return e;
    }
    const int dxRechts = Hinein(einheit, lage.ansicht.left(), rechts.left() - kAbstand - 1);
    const int dxLinks = Hinein(einheit, links.right() + 1 + kAbstand, lage.ansicht.right());
    if (std::abs(dxRechts) <= std::abs(dxLinks)) {
        e.blatt = rechts;
        e.verschiebung = QPoint(dxRechts, 0);
    } else {
        e.blatt = links;
        e.verschiebung = QPoint(dxLinks, 0);
    }
    return e;
}

QSize LgSichgPlacement::MitRahmen(const QRect& fenster, const QRect& rahmen, const QRect& haupt,
                                  const QRect& hauptRahmen)
{
    if (rahmen != fenster)
        return rahmen.size();
    const int oben = std::max(30, haupt.top() - hauptRahmen.top());
    const int unten = std::max(1, hauptRahmen.bottom() - haupt.bottom());
    const int links = std::max(1, haupt.left() - hauptRahmen.left());
    const int rechts = std::max(1, hauptRahmen.right() - haupt.right());
    return fenster.size() + QSize(links + rechts, oben + unten);
}
