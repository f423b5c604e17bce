// The load-securing view's editing of the vehicle's lashing equipment: lashing points kept sorted and
// numbered, near points, rows, deleting points with every reference to them, and the lashing rails.
#include "loadsecuring/CQORLgSicherungView.h"

#include "loadsecuring/ISecuringDialogs.h"
#include "loadsecuring/LgSichgZurrpunkte.h"

#include "model/document/CQOR1Doc.h"
#include "model/document/DokumentBearbeitung.h"
#include "model/plan/CLadeeinheit.h"
#include "model/plan/CQOR.h"
#include "model/vehicle/CFahrzeug.h"
#include "model/vehicle/CZurrpunkt.h"
#include "model/vehicle/CZurrschiene.h"
#include "model/vehicle/FahrzeugArt.h"
#include "model/vehicle/ZurrpunktRegeln.h"

#include <algorithm>
#include <utility>

namespace {

bool HatLadeflaeche(const CFahrzeug* f)
{
    return f && f->GetFahrzeugTyp() != FahrzeugArt::kSattelzugmaschine;
}

} // namespace

// Hands the point to the free InsertZurrpunktSorted together with the load area's length and
// width. Without a load area, or with a null point, the function returns early, so the unique_ptr
// is destroyed and the point is dropped.
void CQORLgSicherungView::InsertZurrpunktSorted(std::unique_ptr<CZurrpunkt> p)
{
    CFahrzeug* f = GetFahrzeug();
    if (!HatLadeflaeche(f) || !p)
        return;
    ::InsertZurrpunktSorted(f->m_Zurrpunkte, std::move(p), f->GetLFLaenge(), f->GetLFBreite());
}

// A null p goes straight to LgSichgZurrpunkte::LoeseVerweise, which LoescheAllePunkte uses to
// release the references of every unit. Nothing happens unless both a vehicle and a plan exist.
void CQORLgSicherungView::LoeseZurrpunktVerweise(const CZurrpunkt* p)
{
    CFahrzeug* f = GetFahrzeug();
    CQOR* q = GetPlan();
    if (f && q)
        LgSichgZurrpunkte::LoeseVerweise(*f, *q, p);
}

// Detaches p from the vehicle's list. With bLoeschen false, ownership goes back to the caller for
// reinsertion; WendeZurrpunktAn does this to re-sort a moved point. With true, the point is
// destroyed and null is returned. A point not in the list also gives null and changes nothing.
std::unique_ptr<CZurrpunkt> CQORLgSicherungView::RemoveZurrpunkt(CZurrpunkt* p, bool bLoeschen)
{
    CFahrzeug* f = GetFahrzeug();
    if (!HatLadeflaeche(f) || !p)
        return nullptr;
    std::unique_ptr<CZurrpunkt> pRaus = f->RemoveZurrpunkt(p);
    if (!pRaus)
        return nullptr;
    if (bLoeschen) {
        // No load unit may keep pointing at a deleted point.
        LoeseZurrpunktVerweise(p);
        // Selection, hover and hit region are cleared before the reset, so the view keeps no
        // dangling pointer to the deleted point.
        if (m_pAuswahlPunkt == p)
            m_pAuswahlPunkt = nullptr;
        if (m_hover.pPunkt == p)
            m_hover.pPunkt = nullptr;
        m_regionen.punkte.erase(p);
        pRaus.reset();
    }
    // Runs after a removal with or without deletion, so the remaining points are numbered again
    // from the current list.
    RenumberZurrpunkte(f->m_Zurrpunkte);
    return pRaus;
}

// Counts the points near p, leaving out pAusser, so that a moved point is not near itself. With
// bEntfernen false it only counts. With true it answers the count it removed, or -1 when it
// refused.
int CQORLgSicherungView::RemoveNearZurrpunkte(CZurrpunkt& p, const CZurrpunkt* pAusser, bool bEntfernen)
{
    CFahrzeug* f = GetFahrzeug();
    if (!HatLadeflaeche(f))
        return 0;
    const std::vector<CZurrpunkt*> nah =
        FindNearZurrpunkte(f->m_Zurrpunkte, p, pAusser, f->GetLFLaenge(), f->GetLFBreite());
    if (!bEntfernen || nah.empty())
        return static_cast<int>(nah.size());
    // A near point that a secured unit uses is not replaced: the change is refused as an edit would be.
    int nOut = -1;
    // Every near point is checked before any is removed, so a refusal leaves all of them in place.
    // For example, with two near points and one of them refused, the result is -1 and nothing is
    // deleted.
    for (CZurrpunkt* z : nah)
        if (!QueryAction(LgSichgAktion::kZurrpunktBearbeiten, z, &nOut, nullptr, true, nullptr)) {
            FrageBox(549, 273, {{668, 668}}, false, nullptr, 816);
            return -1;
        }
    for (CZurrpunkt* z : nah) {
        // The wizard hears of the deletion while the pointer is still valid.
        NotifyWizard(LgSichgMeldung::kZurrpunktGeloescht, z);
        RemoveZurrpunkt(z, true);
    }
    return static_cast<int>(nah.size());
}

void CQORLgSicherungView::SetNeuenZurrpunkt(const ISecuringDialogs::ZurrpunktWerte& w)
{
    auto p = std::make_unique<CZurrpunkt>(w.nFlags);
    p->m_dAbstandLaengs = w.dX;
    p->m_dAbstandQuer = w.dY;
    p->m_dHoehe = w.dDritte;
    p->m_dZulKraft = w.dKraft;
    // The first call only counts. The removing call runs only when bErsetzen is set, because of
    // short-circuiting. If replacement is refused, p goes out of scope and the new point is
    // dropped.
    const int nNah = RemoveNearZurrpunkte(*p, nullptr, false);
    if (nNah == 0 || (w.bErsetzen && RemoveNearZurrpunkte(*p, nullptr, true) >= 0))
        InsertZurrpunktSorted(std::move(p));
}

// w is taken by value because the callback overwrites nFlags, dX and dY with each point that the
// entry generates (a single point, a row, or both sides).
void CQORLgSicherungView::WendeZurrpunktAn(ISecuringDialogs::ZurrpunktWerte w)
{
    CFahrzeug* f = GetFahrzeug();
    CQOR1Doc* pDoc = GetDocument();
    if (!HatLadeflaeche(f) || !pDoc)
        return;
    // One edit for every point the form places, moves or replaces, whoever opened the form.
    DokumentBearbeitung bearbeitung(*pDoc);
    const double W = f->GetLFBreite();
    const SZurrpunktEintrag e{w.nFlags,   w.dX,      w.dY,          w.pPunkt != nullptr, w.nReihe == 1,
                              w.dAbstand, w.nAnzahl, w.bOhneGrenze, w.bBeideSeiten};
    // For a new point, the callback goes through SetNeuenZurrpunkt. For an edited point, it tests
    // the target spot with a probe first, and only then moves p.
    FuerJedenZurrpunktDesEintrags(e, f->GetLFLaenge(), W, [&](const SNeuerZurrpunkt& neu, double y) {
        w.nFlags = neu.nFlags;
        w.dX = neu.dLaengs;
        w.dY = y;
        CZurrpunkt* p = w.pPunkt;
        if (!p) {
            SetNeuenZurrpunkt(w);
            return true;
        }
        // The probe is never inserted; it exists only so the near-point search can look at the
        // target position.
        CZurrpunkt probe(w.nFlags);
        probe.m_dAbstandLaengs = w.dX;
        probe.m_dAbstandQuer = w.dY;
        const int nNah = RemoveNearZurrpunkte(probe, p, false);
        if (nNah == 0 || (w.bErsetzen && RemoveNearZurrpunkte(probe, p, true) >= 0)) {
            p->m_nFlags = w.nFlags;
            p->m_dAbstandLaengs = w.dX;
            p->m_dAbstandQuer = w.dY;
            p->m_dHoehe = w.dDritte;
            p->m_dZulKraft = w.dKraft;
            // The position has changed, so p is taken out without deletion and inserted again at
            // its sorted place. The raw p still refers to the same object for the notice that
            // follows.
            InsertZurrpunktSorted(RemoveZurrpunkt(p, false));
            NotifyWizard(LgSichgMeldung::kZurrpunktVerschoben, p);
        }
        return true;
    });
    // Points that were added produce a single notice after the whole entry has been applied.
    if (!w.pPunkt)
        NotifyWizard(LgSichgMeldung::kZurrpunkteHinzugefuegt);
    viewport()->update();
    bearbeitung.Geaendert(*f, Nachrechnung::kKeine);
}

// With bAuswahl and a selected point, the form is filled from that point, and nReihe -1 marks it
// as an edit. Otherwise the form starts as a new point, with a default force taken from the
// vehicle's permissible total weight.
void CQORLgSicherungView::EditZurrpunkte(bool bAuswahl)
{
    CFahrzeug* f = GetFahrzeug();
    if (!HatLadeflaeche(f))
        return;
    ISecuringDialogs::ZurrpunktWerte w;
    w.pFahrzeug = f;
    w.dKraft = StandardZurrkraft(f->m_dZulGesamtgewicht);
    if (bAuswahl && m_pAuswahlPunkt) {
        CZurrpunkt* p = m_pAuswahlPunkt;
        int nOut = -1;
        // If the wizard refuses the edit, a message box appears and the form does not open.
        if (!QueryAction(LgSichgAktion::kZurrpunktBearbeiten, p, &nOut, nullptr, true, nullptr)) {
            FrageBox(549, 273, {{668, 668}}, false, nullptr, 816);
            return;
        }
        w.pPunkt = p;
        w.nFlags = p->m_nFlags;
        w.dX = p->m_dAbstandLaengs;
        w.dY = p->m_dAbstandQuer;
        w.dDritte = p->m_dHoehe;
        w.dKraft = p->m_dZulKraft;
        w.nReihe = -1;
    }
    if (ISecuringDialogs::Of(&GetProgramRun()).EditZurrpunkt(this, w))
        WendeZurrpunktAn(w);
}

void CQORLgSicherungView::NeuerZurrpunktHier()
{
    CFahrzeug* f = GetFahrzeug();
    if (!HatLadeflaeche(f))
        return;
    // The right-click position relative to the drawing origin, converted to metres, supplies the
    // default values of the new point.
    const double x = PixelsToMetres(m_ptRechts.x() - m_ptUrsprung.x());
    const double y = PixelsToMetres(m_ptRechts.y() - m_ptUrsprung.y());
    const SZurrpunktVorgabe v =
        ZurrpunktVorgabe(x, y, f->GetLFLaenge(), f->GetLFBreite(), f->m_dZulGesamtgewicht);
    ISecuringDialogs::ZurrpunktWerte w;
    w.pFahrzeug = f;
    w.nFlags = v.nFlags;
    w.dX = v.dLaengs;
    w.dY = v.dQuer;
    w.dDritte = v.dDritte;
    w.dKraft = v.dKraft;
    if (ISecuringDialogs::Of(&GetProgramRun()).EditZurrpunkt(this, w))
        WendeZurrpunktAn(w);
}

void CQORLgSicherungView::LoescheAuswahlPunkt()
{
    CZurrpunkt* p = m_pAuswahlPunkt;
    int nOut = -1;
    CQOR1Doc* pDoc = GetDocument();
    CFahrzeug* f = GetFahrzeug();
    // A point is deleted only if it is selected, is on this vehicle and the wizard allows the
    // deletion.
    if (!p || !pDoc || !f || !IstAmFahrzeug(p) ||
        !QueryAction(LgSichgAktion::kZurrpunktLoeschen, p, &nOut, nullptr, true, nullptr))
        return;
    DokumentBearbeitung bearbeitung(*pDoc);
    NotifyWizard(LgSichgMeldung::kZurrpunktGeloescht, p);
    RemoveZurrpunkt(p, true);
    m_pAuswahlPunkt = nullptr;
    bearbeitung.Geaendert(*f, Nachrechnung::kKeine);
    bearbeitung.Schliesse();
    viewport()->update();
}

void CQORLgSicherungView::LoescheAllePunkte()
{
    CFahrzeug* f = GetFahrzeug();
    CQOR1Doc* pDoc = GetDocument();
    int nOut = -1;
    if (!HatLadeflaeche(f) || !pDoc ||
        !QueryAction(LgSichgAktion::kAlleZurrpunkteLoeschen, std::intptr_t(0), &nOut, nullptr, true, nullptr))
        return;
    DokumentBearbeitung bearbeitung(*pDoc);
    // Every unit lets go of the points first, secured or not.
    LoeseZurrpunktVerweise(nullptr);
    f->m_Zurrpunkte.clear();
    m_regionen.punkte.clear();
    m_pAuswahlPunkt = nullptr;
    m_hover.pPunkt = nullptr;
    NotifyWizard(LgSichgMeldung::kAlleZurrpunkteGeloescht);
    bearbeitung.Geaendert(*f, Nachrechnung::kKeine);
    bearbeitung.Schliesse();
    viewport()->update();
}

void CQORLgSicherungView::EditZurrschienen()
{
    CFahrzeug* f = GetFahrzeug();
    if (!HatLadeflaeche(f))
        return;
    auto& schienen = f->m_Zurrschienen;
    ISecuringDialogs::ZurrschieneWerte w;
    w.pFahrzeug = f;
    int nOut = -1;
    // Existing rails need the wizard's permission. The form is then prefilled from the first rail
    // alone.
    if (!schienen.empty()) {
        if (!QueryAction(LgSichgAktion::kSchienenAendern, std::intptr_t(0), &nOut, nullptr, true, nullptr)) {
            FrageBox(586, 273, {{668, 668}});
            return;
        }
        const CZurrschiene* s = schienen.front().get();
        w.bEdit = true;
        w.dAbstand = s->m_dPosition;
        w.dRaster = s->m_dWeitereWerte[2];
        w.nAnzahl = s->m_nReserve;
    }
    const int r = ISecuringDialogs::Of(&GetProgramRun()).EditZurrschiene(this, w);
    CQOR1Doc* pDoc = GetDocument();
    // Only 668 (accept) and 755 (delete rails) change anything. Any other answer, such as 705,
    // leaves the vehicle untouched.
    if ((r != 668 && r != 755) || !pDoc)
        return;
    DokumentBearbeitung bearbeitung(*pDoc);
    if (r == 668) {
        // A true result from SetSchienen reports rails added; a false one reports changed rails.
        if (LgSichgZurrpunkte::SetSchienen(*f, w.dAbstand, w.dRaster, w.nAnzahl))
            NotifyWizard(LgSichgMeldung::kSchienenHinzugefuegt);
        else
            NotifyWizard(LgSichgMeldung::kSchienenGeaendert, &std::as_const(schienen));
    } else if (r == 755) {
        // The points on the rails and the units let go of them first.
        LgSichgZurrpunkte::LoescheSchienen(*f, GetPlan());
        m_regionen.schienen.clear();
        m_hover.pSchiene = nullptr;
        m_pAuswahlPunkt = nullptr;
        NotifyWizard(LgSichgMeldung::kSchienenGeloescht);
    }
    viewport()->update();
    bearbeitung.Geaendert(*f, Nachrechnung::kKeine);
}

void CQORLgSicherungView::EditZurrmittel()
{
    CFahrzeug* f = GetFahrzeug();
    CQOR1Doc* pDoc = GetDocument();
    if (!HatLadeflaeche(f) || !pDoc)
        return;
    // The form edits the vehicle's devices as the planner works in it.
    DokumentBearbeitung bearbeitung(*pDoc);
    // The change is recorded only when the editor reports that it changed something.
    if (ISecuringDialogs::Of(&GetProgramRun()).EditZurrmittel(this, *f))
        bearbeitung.Geaendert(*f, Nachrechnung::kKeine);
}
