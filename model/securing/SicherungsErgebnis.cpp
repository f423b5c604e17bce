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

void SicherungsErgebnis::UebergibAn(CLadeeinheit& le)
{
    std::copy(std::begin(m_nZurrParam), std::end(m_nZurrParam), std::begin(le.m_nZurrParam));
    ZPPaarListe paare;
    for (auto& p : m_Paare) {
        if (!p)
            continue;
        if (!p->m_bGeliehen[0] || !p->m_bGeliehen[1]) {
            paare.push_back(std::move(p));
            continue;
        }
        // Taken over from the unit: the unit's pair, which owns or shares its points as the file read it.
        const auto eigenes =
            std::find_if(le.m_ZPPtrTupel.begin(), le.m_ZPPtrTupel.end(), [&p](const auto& q) {
                return q && q->m_pZP1 == p->m_pZP1 && q->m_pZP2 == p->m_pZP2;
            });
        if (eigenes == le.m_ZPPtrTupel.end())
            continue; // its points are gone with the unit's pair: nothing to refer to
        (*eigenes)->m_nAktiv = p->m_nAktiv;
        paare.push_back(std::move(*eigenes));
    }
    m_Paare.clear();
    le.m_ZPPtrTupel = std::move(paare); // the unit's pairs not taken delete the points they own
    le.m_Maengel = std::move(m_Maengel);
    m_Maengel.clear();
}
