// The records of the loads under the moving ones, carried from paint to paint over the kept layers.
#include "views/PlanFesteAufzeichnung.h"

#include "views/PlanGrundbild.h"

#include <QString>

#include <utility>

// The clear before each swap leaves the fields of `erg` empty, so the paint starts with no records
// while the ones from the paint before wait here.
void PlanFesteAufzeichnung::Beginne(CPlanPainter::SErgebnis& erg)
{
    m_ladungen.clear();
    m_ladungen.swap(erg.ladungen);
    m_bewegte.clear();
    m_bewegte.swap(erg.bewegte);
    // The number goes back to 0 in `erg`, so until Feste sets it the paint counts as over no kept
    // picture.
    m_nFeste = std::exchange(erg.nFeste, 0u);
    m_pMaler = erg.pFesteMaler;
    erg.bFesteBehalten = false;
}

bool PlanFesteAufzeichnung::Feste(CPlanPainter::SErgebnis& erg, const PlanGrundbild& bild, const void* pMaler,
                                  QPoint scroll)
{
    const unsigned nBild = bild.Nummer();
    // Kept only for a real picture (not 0) that is the one set aside, from the same painter, and
    // only while this paint has written no record yet; after Verwirf the number is 0 and the
    // records are written anew.
    const bool bBehalten = nBild != 0 && nBild == m_nFeste && pMaler == m_pMaler && erg.ladungen.empty();
    erg.nFeste = nBild;
    erg.pFesteMaler = pMaler;
    erg.bFesteBehalten = bBehalten;
    if (bBehalten) {
        erg.ladungen.swap(m_ladungen);
        // Loads that moved in the paint before were drawn over the picture, not into it, so their
        // records must not come back.
        for (const tagLGINFO* lg : m_bewegte)
            erg.ladungen.erase(lg);
        return true;
    }
    // The picture's boxes are in content pixels; the shift by the scroll position turns them into
    // screen places for the records and tool areas.
    for (const PlanGrundbild::SLadung& s : bild.Ladungen()) {
        CPlanPainter::SGuiLg& r = erg.ladungen[s.pLg];
        r.rc = s.rc.translated(-scroll);
        r.nToolId = CPlanPainter::LadungsTool(s.k);
        erg.tools[r.nToolId] = CPlanPainter::SToolArea{r.rc, QString()};
    }
    return false;
}

void PlanFesteAufzeichnung::Ende()
{
    m_ladungen.clear();
    m_bewegte.clear();
    m_nFeste = 0;
}
