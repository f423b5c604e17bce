// A box load put on a plan the way the tests build their plans: a pallet or a crate of a given footprint
// and mass.
#pragma once

#include "model/plan/CQOR.h"
#include "model/plan/tagLGINFO.h"

#include <memory>
#include <string>

// Adds a load named `name` to `plan` at x along and y across (metres from the plan's origin), `dLaenge` x
// `dBreite` metres, 1 m high, of `dMasse` tonnes with its centre of gravity in the middle of its footprint,
// turned by nDrehung degrees and of type nTyp. The plan numbers it as it numbers every load it takes, and
// owns it; answers it.
inline tagLGINFO* SetzeLadung(CQOR& plan, const std::string& name, double x, double y, double dLaenge,
                              double dBreite, double dMasse, int nDrehung = 0, int nTyp = 0)
{
    auto lg = std::make_unique<tagLGINFO>();
    lg->m_strName = name;
    lg->m_nTyp = nTyp;
    lg->m_dLaenge = dLaenge;
    lg->m_dBreite = dBreite;
    lg->m_dHoehe = 1.0;
    lg->m_dSPLaenge = dLaenge / 2;
    lg->m_dSPBreite = dBreite / 2;
    lg->m_dMasse = lg->m_dSPMasse = dMasse;
    lg->m_dPosX = x;
    lg->m_dPosY = y;
    lg->m_nDrehung = nDrehung;
    tagLGINFO* p = lg.get();
    plan.AddLgInfo(std::move(lg), false);
    return p;
}
