// A box load put on a plan the way the tests build their plans: a pallet or a crate of a given footprint
// and mass; and a form-fit item as the plan places one.
#pragma once

#include "model/plan/CPlanPlatzierung.h"
#include "model/plan/CQOR.h"
#include "model/plan/SLadungVorlage.h"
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

// Adds a form-fit item of type nTyp to `plan`, its front at x and its side at y: a wedge "Air bag 400" of
// 0.2 x 0.8 x 0.85 m and 4 kg, blocking forwards (side code 3) against the load-area edge over 2 cells, as
// the plan places one. The plan owns it; answers it.
inline tagLGINFO* SetzeFuellmittel(CQOR& plan, double x, double y, int nTyp = 5)
{
    SLadungVorlage keil;
    keil.nArt = nTyp;
    keil.strName = "Wedge";
    keil.dLaenge = 0.2;
    keil.dBreite = 0.8;
    keil.dHoehe = 0.85;
    keil.dMasse = 0.004;
    keil.strText = "Air bag 400";
    std::unique_ptr<tagLGINFO> fsm = CPlanPlatzierung::NeueLadung(keil, 0, keil.dMasse);
    fsm->m_dPosX = x;
    fsm->m_dPosY = y;
    fsm->m_nZusatzInt = 2;
    fsm->m_nState = (3 << 9) | (1 << 12);
    tagLGINFO* p = fsm.get();
    plan.AddLgInfo(std::move(fsm), false);
    return p;
}
