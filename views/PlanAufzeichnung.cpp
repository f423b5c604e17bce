// The screen records of the loads a plan view drew, kept for the plan and the loads it held when drawn.
#include "views/PlanAufzeichnung.h"

#include "model/plan/CQOR.h"
#include "model/plan/tagLGINFO.h"

// The records are valid only for the same plan object whose loads match m_stand pointer by
// pointer, in order. A reordered, added or removed load fails the check.
bool PlanAufzeichnung::Gilt(const CQOR& plan) const
{
    if (&plan != m_pPlan)
        return false;
    auto it = m_stand.begin();
    for (const tagLGINFO* lg : plan.GetLgInfos()) {
        if (it == m_stand.end() || *it != lg)
            return false;
        ++it;
    }
    return it == m_stand.end();
}

void PlanAufzeichnung::Uebernimm(const CQOR& plan, const CPlanPainter::SErgebnis& erg)
{
    // Another plan or a changed load list drops every old record and snapshots the current load
    // order.
    if (!Gilt(plan)) {
        Verwirf();
        m_pPlan = &plan;
        for (const tagLGINFO* lg : plan.GetLgInfos())
            m_stand.push_back(lg);
    }
    // When the paint kept the same fixed picture as last taken (the same nonzero number and
    // painter), only the moved loads' records are refreshed. The records of all other loads keep
    // what they held.
    if (erg.bFesteBehalten && erg.nFeste != 0 && erg.nFeste == m_nFeste && erg.pFesteMaler == m_pFesteMaler) {
        for (const tagLGINFO* lg : erg.bewegte)
            if (const auto it = erg.ladungen.find(lg); it != erg.ladungen.end())
                m_ladungen[lg] = it->second;
        return;
    }
    // Otherwise each drawn load's record is overwritten, records of undrawn loads stay, and the
    // picture's identity is stored for the next paint.
    for (const auto& [lg, gui] : erg.ladungen)
        m_ladungen[lg] = gui;
    m_nFeste = erg.nFeste;
    m_pFesteMaler = erg.pFesteMaler;
}

const PlanAufzeichnung::Ladungen& PlanAufzeichnung::Fuer(const CQOR* pPlan) const
{
    // The always-empty m_keine is returned when there are no records or the plan no longer
    // matches.
    return !m_ladungen.empty() && pPlan && Gilt(*pPlan) ? m_ladungen : m_keine;
}

void PlanAufzeichnung::Verwirf()
{
    m_pPlan = nullptr;
    m_stand.clear();
    m_ladungen.clear();
    m_nFeste = 0;
    m_pFesteMaler = nullptr;
}
