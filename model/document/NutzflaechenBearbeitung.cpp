// The usable-area edit of a document: change, mark and tell in one place.
#include "model/document/NutzflaechenBearbeitung.h"

#include "model/document/CQOR1Doc.h"
#include "model/document/DocumentHost.h"
#include "model/plan/NutzbareFlaeche.h"
#include "model/text/TextFormat.h"
#include "model/vehicle/CFahrzeug.h"

namespace {

// "Loads standing outside the usable load area: %d. ..."
constexpr unsigned kTextLadungenAusserhalb = 61977u;
// The program's name as the caption.
constexpr unsigned kTextTitel = 273u;

// Marks `doc`, tells its views of the edit of `f` and names the loads then standing outside.
void MeldeBearbeitet(CQOR1Doc& doc, const CFahrzeug& f, bool bLadeflaeche)
{
    doc.SetModifiedFlag(true);
    DocumentHost* pHost = doc.GetHost();
    // Every view, the plan view among them: its ramp and its usable range follow the new margins.
    if (pHost)
        pHost->UpdateAllViews(UpdateHinweis::kBearbeitet, false);
    doc.OnFahrzeugChanged(true);
    if (bLadeflaeche)
        doc.NotifyViews(DokumentMeldung::kLadeflaecheGeaendert, 0);
    doc.RedrawViews();
    doc.UpdateFrameTitle();
    const int nAusserhalb = ZaehleLadungenAusserhalb(f);
    if (nAusserhalb > 0 && pHost)
        pHost->ShowMessage(FormatS("$S", 1, kTextTitel),
                           FormatSPre("$S", 1, kTextLadungenAusserhalb, nAusserhalb),
                           DocumentHost::kButtonOk);
}

} // namespace

bool BearbeiteNutzbareLF(CQOR1Doc& doc, CFahrzeug& f, const SNutzbareLF& neu)
{
    if (!AenderNutzbareLF(f, neu))
        return false;
    MeldeBearbeitet(doc, f, true);
    return true;
}

bool BearbeiteUeberstaende(CQOR1Doc& doc, CFahrzeug& f, const double (&werte)[4], bool bMit)
{
    if (!AenderUeberstaende(f, werte, bMit))
        return false;
    MeldeBearbeitet(doc, f, false);
    return true;
}
