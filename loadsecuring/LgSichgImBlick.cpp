// The unit, or the marked loads, that the wizard keeps in sight.
#include "loadsecuring/LgSichgImBlick.h"

#include "model/plan/CLadeeinheit.h"
#include "model/plan/CQOR.h"
#include "model/plan/tagLGINFO.h"
#include "model/vehicle/CFahrzeug.h"

QRect LgSichgImBlick::Rechteck(const LgSichgMassstab& m, const CFahrzeug* f)
{
    const CQOR* q = f ? f->GetQor() : nullptr;
    if (!q)
        return {};
    if (const CLadeeinheit* le = q->GetAktiveLadeeinheit())
        return LgSichgSkizze::EinheitRechteck(m, f, *le);
    // Before the wizard forms the unit it asks about the loads marked for it.
    QRect markiert;
    for (const tagLGINFO* lg : q->GetLgInfos())
        if (lg->m_nState & tagLGINFO::kStateMarked)
            markiert |= LgSichgSkizze::LadungRechteck(m, f, *lg);
    return markiert;
}
