// What a paint of the loading plan draws from, gathered from the plan view and the model.
#include "views/PlanZeichenEingabe.h"

#include "views/CQOR2View.h"
#include "views/ILoadingRamp.h"

#include "model/document/CQOR1Doc.h"
#include "model/plan/CQOR.h"
#include "model/vehicle/CFahrzeug.h"
#include "model/vehicle/SchwerpunktLage.h"
#include "ui/CRibBtnContainer.h"

// Gathers the view's state for one paint; the model is asked only where the document or the
// vehicle's plan exists.
CPlanPainter::SEingabe PlanZeichenEingabe::Aus(CQOR2View& ansicht, CFahrzeug& v, bool bExport)
{
    CPlanPainter::SEingabe ein;
    CQOR1Doc* pDoc = ansicht.GetDocument();
    ein.pFahrzeug = &v;
    ein.pPlan = v.GetQor();
    // Without a document the front vehicle is `v` itself, with no first vehicle and no trailer.
    ein.pVorn = pDoc ? pDoc->GetAktivFahrzeug(false) : &v;
    ein.pErstes = pDoc ? pDoc->GetFirstFahrzeug() : nullptr;
    ein.bAnhaenger = pDoc && pDoc->GetAnhaenger();
    // The centre-of-gravity judgement and the cross distance are set only when `v` has a plan;
    // otherwise they keep the record's defaults.
    if (const CQOR* q = v.GetQor()) {
        ein.eSchwerpunkt = BeurteileSchwerpunkt(v);
        ein.fQuerAbstand = QuerAbstand(v, static_cast<float>(q->GetMasse()));
    }
    ein.bExport = bExport;
    ein.nExportBreite = ansicht.m_nExportBreite;
    ein.nExportHoehe = ansicht.m_nExportHoehe;
    ein.scroll = ansicht.GetScrollPosition();
    ein.fenster = ansicht.viewport()->size();
    ein.rand = ansicht.ResolveInsets();
    ein.nPlanUrsprungX = ansicht.GetPlanOriginX();
    const CRibBtnContainer* pStreifen = ansicht.GetStreifenAnsicht();
    // -1 marks a strip that has no window, so the painter reserves no band for it.
    ein.nStreifenHoehe = pStreifen && pStreifen->HasWindow() ? pStreifen->height() : -1;
    ein.massstab = ansicht.GetMassstab();
    ein.ursprungGemeldet = ansicht.GetUrsprungGemeldet();
    // The view's scale is read first and then set to zoom 1, so the export keeps the view's scale
    // apart from its zoom.
    if (bExport)
        ein.massstab = ein.massstab.MitZoom(1.0);
    ein.nMaxPixelProMeter = ansicht.m_nMaxPixelProMeter;
    ein.bFensterAnpassung = ansicht.GetFensterAnpassung();
    ILoadingRamp* pRampe = ansicht.GetLaderampe();
    // Ramp mode needs both the view's flag and a ramp object; only then are the ramp's height and
    // bar read.
    ein.bRampenModus = ansicht.m_bRampenModus && pRampe;
    if (ein.bRampenModus) {
        ein.dRampenHoehe = pRampe->GetHoeheMeter();
        ein.nRampenLeiste = pRampe->GetLeistenHoehe();
    }
    ein.bRampe = ansicht.IsLaderampeSichtbar();
    ein.pHover = ansicht.GetHover();
    ein.pAuswahl = ansicht.GetAuswahl();
    // Without a selection its cross position is 0.
    ein.dAuswahlY = ein.pAuswahl ? ansicht.GetAuswahlY() : 0.0;
    ein.bGestenAktiv = ansicht.GetGesten().IsAktiv();
    ein.gesten = ansicht.GetGestenZustand();
    ein.bBeschriftung = ansicht.m_bBeschriftungZeigen;
    ein.nNutzbarerBereich = v.GetNutzlastKurve().GetBereichStatus();
    return ein;
}
