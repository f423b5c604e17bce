// A report's calculation over a load unit, which leaves the unit as its file keeps it.
#include "model/securing/BerichtsRechnung.h"

#include "model/plan/CLadeeinheit.h"
#include "model/plan/sZPPtrTupel.h"
#include "model/securing/CLgsMangel.h"

#include <algorithm>
#include <iterator>

BerichtsRechnung::BerichtsRechnung(CLadeeinheit& le) : m_le(le)
{
    std::copy(std::begin(le.m_nZurrParam), std::end(le.m_nZurrParam), std::begin(m_nZurrParam));
    m_Paare = std::move(le.m_ZPPtrTupel);
    m_Maengel = std::move(le.m_Maengel);
    le.m_ZPPtrTupel.clear();
    le.m_Maengel.clear();
    // The report starts from what the unit holds: its pairs as pairs that own nothing, its defects copied.
    for (const auto& p : m_Paare) {
        if (!p)
            continue;
        auto paar = std::make_unique<sZPPtrTupel>(p->m_pZP1, p->m_pZP2, 0);
        paar->m_nAktiv = p->m_nAktiv;
        paar->m_bGeliehen[0] = paar->m_bGeliehen[1] = true;
        le.m_ZPPtrTupel.push_back(std::move(paar));
    }
    for (const auto& m : m_Maengel)
        if (m)
            le.m_Maengel.push_back(std::make_unique<CLgsMangel>(*m));
}

BerichtsRechnung::~BerichtsRechnung()
{
    m_le.ClearZPPtrTupel();
    m_le.m_ZPPtrTupel = std::move(m_Paare);
    m_le.m_Maengel = std::move(m_Maengel);
    std::copy(std::begin(m_nZurrParam), std::end(m_nZurrParam), std::begin(m_le.m_nZurrParam));
}
