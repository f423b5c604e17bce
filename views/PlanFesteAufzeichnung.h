// The screen records and tool areas of the loads that stay under the moving ones, carried from one paint
// over the kept layers to the next: while the kept picture stays, a paint writes those of the moving
// loads alone.
#pragma once

#include "views/CPlanPainter.h"

#include <QPoint>

#include <map>
#include <vector>

class PlanGrundbild;
struct tagLGINFO;

class PlanFesteAufzeichnung
{
public:
    // At the start of a paint into `erg`: its records go aside (the paint starts with none), with the
    // number of the kept picture whose loads they hold.
    void Beginne(CPlanPainter::SErgebnis& erg);
    // For a paint over the kept picture `bild` of the painter `pMaler`, before the moving loads are
    // drawn: the records of the picture's loads as the paint before into `erg` left them when it was
    // over the same picture (those of the loads it drew over it dropped); otherwise they and their tool
    // areas are written from the picture's list, at the scroll position `scroll`. True when kept.
    bool Feste(CPlanPainter::SErgebnis& erg, const PlanGrundbild& bild, const void* pMaler, QPoint scroll);
    // At the end of the paint: what went aside and was not taken back goes.
    void Ende();

private:
    std::map<const tagLGINFO*, CPlanPainter::SGuiLg> m_ladungen;
    std::vector<const tagLGINFO*> m_bewegte;
    unsigned m_nFeste = 0;
    const void* m_pMaler = nullptr;
};
