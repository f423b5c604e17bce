// The usable-area edit of a document: change, mark and tell in one place.
#include "model/document/NutzflaechenBearbeitung.h"

#include "model/document/CQOR1Doc.h"
#include "model/document/DocumentHost.h"
#include "model/document/FormularBearbeitung.h"
#include "model/plan/NutzbareFlaeche.h"
#include "model/text/TextFormat.h"
#include "model/vehicle/CFahrzeug.h"

namespace {

// "Loads standing outside the usable load area: %d. ..."
constexpr unsigned kTextLadungenAusserhalb = 61977u;
// The program's name as the caption.
constexpr unsigned kTextTitel = 273u;

// Marks `doc` and `f`, tells the views of the edit of `f` (the load area's own message after the
// shared step) and names the loads then standing outside. False, telling nobody, when the file's record
// of `f` stayed as it was.
bool MeldeNutzflaeche(CQOR1Doc& doc, CFahrzeug& f, bool bLadeflaeche)
{
    // Every view, the plan view among them: its ramp and its usable range follow the new margins.
    if (!MeldeBearbeitet(doc, f, Nachrechnung::kFahrzeug))
        return false;
    if (bLadeflaeche)
        doc.NotifyViews(DokumentMeldung::kLadeflaecheGeaendert, 0);
    DocumentHost* pHost = doc.GetHost();
    const int nAusserhalb = ZaehleLadungenAusserhalb(f);
    if (nAusserhalb > 0 && pHost)
        pHost->ShowMessage(FormatS("$S", 1, kTextTitel),
                           FormatSPre("$S", 1, kTextLadungenAusserhalb, nAusserhalb),
                           DocumentHost::kButtonOk);
    return true;
}

} // namespace

bool BearbeiteNutzbareLF(CQOR1Doc& doc, CFahrzeug& f, const SNutzbareLF& neu)
{
    if (!AenderNutzbareLF(f, neu))
        return false;
    return MeldeNutzflaeche(doc, f, true);
}

bool BearbeiteUeberstaende(CQOR1Doc& doc, CFahrzeug& f, const double (&werte)[4], bool bMit)
{
    if (!AenderUeberstaende(f, werte, bMit))
        return false;
    return MeldeNutzflaeche(doc, f, false);
}
