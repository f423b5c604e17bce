// What a securing calculation works out for a load unit, held apart from the unit.
#include "model/securing/SicherungsErgebnis.h"

#include "model/plan/CLadeeinheit.h"
#include "model/securing/CLgsMangel.h"

#include <algorithm>
#include <iterator>

SicherungsErgebnis::SicherungsErgebnis(const CLadeeinheit& le)
{
    std::copy(std::begin(le.m_nZurrParam), std::end(le.m_nZurrParam), std::begin(m_nZurrParam));
    for (const auto& p : le.m_ZPPtrTupel) {
        if (!p)
            continue;
        auto paar = std::make_unique<sZPPtrTupel>(p->m_pZP1, p->m_pZP2, 0);
        paar->m_nAktiv = p->m_nAktiv;
        paar->m_bGeliehen[0] = paar->m_bGeliehen[1] = true;
        m_Paare.push_back(std::move(paar));
    }
    for (const auto& m : le.m_Maengel)
        if (m)
            m_Maengel.push_back(std::make_unique<CLgsMangel>(*m));
}

SicherungsErgebnis::~SicherungsErgebnis() = default;

int SicherungsErgebnis::GetZurrParameter(int* p2, int* p3, int* pCount) const
{
    return ZurrParameter(m_nZurrParam, m_Paare, p2, p3, pCount);
}
