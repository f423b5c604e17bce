// A vehicle's lashing points as the securing tests set them.
#pragma once

#include "model/vehicle/CFahrzeug.h"
#include "model/vehicle/CZurrpunkt.h"

#include <initializer_list>

// A lashing point on each side of the load area at each distance from its front (metres, counted from
// the front), `dQuer` in from the side, each carrying `dZulKraft` daN: the right side's first.
inline void SetzeZurrpunktPaare(CFahrzeug& f, std::initializer_list<double> xs, double dQuer = 0.05,
                                double dZulKraft = 2000.0)
{
    for (bool bLinks : {false, true})
        for (double x : xs) {
            auto* p = new CZurrpunkt(0);
            p->m_nFlags = CZurrpunkt::kVonVorn | (bLinks ? CZurrpunkt::kLinks : 0);
            p->m_dAbstandLaengs = x;
            p->m_dAbstandQuer = dQuer;
            p->m_dZulKraft = dZulKraft;
            f.m_Zurrpunkte.emplace_back(p);
        }
}
