// The load-securing view: creation, scale and zoom, the view protocol, commands and their enabling,
// the view-action rules, the wizard it owns and the start of load securing.
#include "loadsecuring/CQORLgSicherungView.h"

#include "loadsecuring/CLgSichgStart.h"
#include "loadsecuring/ISecuringDialogs.h"
#include "loadsecuring/LgSichgImBlick.h"
#include "loadsecuring/LgSichgViewEvent.h"
#include "loadsecuring/LgSichgZurrpunkte.h"
#include "views/Befehle.h"
#include "views/CTabbedViewView.h"
#include "views/IViewShell.h"
#include "views/ViewNotifyEvent.h"

#include "model/document/CQOR1Doc.h"
#include "model/document/DokumentBearbeitung.h"
#include "model/plan/CLadeeinheit.h"
#include "model/plan/CQOR.h"
#include "model/plan/tagLGINFO.h"
#include "model/securing/AusserhalbMangel.h"
#include "model/vehicle/CFahrzeug.h"
#include "model/vehicle/CZurrpunkt.h"
#include "model/vehicle/CZurrschiene.h"
#include "model/vehicle/FahrzeugArt.h"
#include "platform/CCmdUI.h"
#include "ui/CRibBtnContainer.h"
#include "ui/CommandEvent.h"
#include "ui/CommandUpdateEvent.h"
#include "ui/IMessageBoxService.h"
#include "ui/ProgramRun.h"

#include <QKeyEvent>

#include <algorithm>
#include <cmath>

using namespace Befehle;

namespace {

// The unit is in the plan's securing (its stored flag word).
bool Gesichert(const CLadeeinheit& le)
{
    // Any nonzero value of the stored flag word counts as secured, not only 1.
    return le.m_bVorhanden != 0;
}

// Answers a CommandUpdateEvent through the CCmdUI interface.
class UpdateEventCmdUI : public CCmdUI
{
public:
    // The command id is copied into m_nID so that code reading the CCmdUI sees which command is
    // being asked about.
    explicit UpdateEventCmdUI(CommandUpdateEvent& e) : m_e(e) { m_nID = e.Id(); }
    // Each setter writes straight into the event, so the event carries the answer as soon as
    // OnUpdateBefehl returns.
    void Enable(bool on) override { m_e.Enable(on); }
    void SetCheck(int state) override { m_e.SetCheck(state); }
    void SetText(const QString& text) override { m_e.SetText(text); }

private:
    // A reference to the event: the adapter must not outlive the event, which is why event()
    // builds it on the stack for a single update.
    CommandUpdateEvent& m_e;
};

} // namespace

// Each strip is made with the viewport as its parent. When Create fails, that strip gets no
// buttons and no window, and LegeStreifen then gives it no place.
CQORLgSicherungView::CQORLgSicherungView(CQOR1Doc* pDoc, QWidget* parent) : CGetAnsView(pDoc, parent)
{
    // The three strips above the load area; their commands and enabling reach the view as events.
    m_pStreifenZoom = new CRibBtnContainer(true, true, true);
    // The initial title matches zoom index 1 (100 %), which SetZoomIndex(1) sets below;
    // SetZoomTitel rewrites the title on every later zoom change.
    if (m_pStreifenZoom->Create(kStreifenZoom, viewport(), 0, 0, 0, QStringLiteral("Zoom ( 100 % )")))
        for (int id : {kCmdZoom100, kCmdZoomKleiner, kCmdZoomGroesser})
            m_pStreifenZoom->AddButton(id, this);
    m_pStreifenSichg = new CRibBtnContainer(true, true, true);
    if (m_pStreifenSichg->Create(kStreifenSichg, viewport(), 0, 0, 0)) {
        m_pStreifenSichg->AddButton(kCmdSichern, this);
        // With check mode, the button can show the check mark that OnUpdateBefehl sets while a
        // wizard exists.
        m_pStreifenSichg->SetButtonCheckMode(kCmdSichern, 1);
        m_pStreifenSichg->AddSeparator();
        for (int id : {kCmdZurrpunkte, kCmdZurrschienen, kCmdZurrmittel})
            m_pStreifenSichg->AddButton(id, this);
    }
    m_pStreifenHilfe = new CRibBtnContainer(true, true, true);
    if (m_pStreifenHilfe->Create(kStreifenHilfe, viewport(), 0, 0, 0))
        m_pStreifenHilfe->AddButton(kCmdAnsichtHilfe, this);
    // The strips live on the viewport, but their buttons' enabling and check marks are the view's to give.
    for (CRibBtnContainer* pStreifen : {m_pStreifenZoom, m_pStreifenSichg, m_pStreifenHilfe})
        pStreifen->SetNotifyWindow(this);
    // This must come after the strips exist so that SetZoomTitel finds the zoom strip. Index 1 is
    // step 100, so m_dZoom = 100 * 0.5 / 100 = 0.5, the base zoom.
    SetZoomIndex(1);
    // The first placement assumes no insets; a kRaender notice places the strips again with the
    // real ones.
    LegeStreifen(QPoint(0, 0));
    // Tracking is on for both the view and its viewport so that mouse moves arrive without a
    // pressed button.
    setMouseTracking(true);
    viewport()->setMouseTracking(true);
}

// The destructor undoes what ShowWizard did to the frame, but only when a wizard still exists; the
// hit regions are cleared last.
CQORLgSicherungView::~CQORLgSicherungView()
{
    // The wizard's window goes with the view; the frame gets its close box back.
    if (m_pWizard) {
        m_pWizard.reset();
        RahmenFreigeben(true);
    }
    ClearHitMaps();
}

// The report picture's vehicle is used only while a snapshot is being made and one was given;
// otherwise the document's active vehicle is used, or null without a document.
CFahrzeug* CQORLgSicherungView::GetFahrzeug() const
{
    if (m_bSnapshot && m_pSnapshotFahrzeug)
        return m_pSnapshotFahrzeug;
    CQOR1Doc* pDoc = GetDocument();
    return pDoc ? pDoc->GetAktivFahrzeug(true) : nullptr;
}

// Null propagates along the chain: no vehicle means no plan, and GetAktiveEinheit then answers
// null too.
CQOR* CQORLgSicherungView::GetPlan() const
{
    CFahrzeug* f = GetFahrzeug();
    return f ? f->GetQor() : nullptr;
}

CLadeeinheit* CQORLgSicherungView::GetAktiveEinheit() const
{
    CQOR* q = GetPlan();
    return q ? q->GetAktiveLadeeinheit() : nullptr;
}

// Only the three strip ids are known; any other id answers null.
CRibBtnContainer* CQORLgSicherungView::GetStreifen(int nId) const
{
    switch (nId) {
    case kStreifenZoom:
        return m_pStreifenZoom;
    case kStreifenSichg:
        return m_pStreifenSichg;
    case kStreifenHilfe:
        return m_pStreifenHilfe;
    default:
        return nullptr;
    }
}

// --- scale and zoom --------------------------------------------------------------------------------

int CQORLgSicherungView::MetresToPixels(double dMetres)
{
    // Both conversions use the scale and origin built by Massstab(), so they follow the current
    // zoom.
    return Massstab().Pixel(dMetres);
}

double CQORLgSicherungView::PixelsToMetres(int nPixels)
{
    return Massstab().Meter(nPixels);
}

// The index is clamped to the table. For example, 12 becomes 9, giving 400 * 0.5 / 100 = 2.0, and
// -3 becomes 0, giving 75 * 0.5 / 100 = 0.375.
void CQORLgSicherungView::SetZoomIndex(int nIndex)
{
    m_nZoomIndex = std::clamp(nIndex, 0, static_cast<int>(kZoomStufen.size()) - 1);
    m_dZoom = kZoomStufen[static_cast<std::size_t>(m_nZoomIndex)] * kBasisZoom / 100.0;
    SetZoomTitel();
    viewport()->update();
}

void CQORLgSicherungView::SetZoomTitel()
{
    // The title is set only when the zoom strip exists and has a window, since Create may have
    // failed in the constructor.
    if (m_pStreifenZoom && m_pStreifenZoom->HasWindow())
        m_pStreifenZoom->SetTitle(
            QStringLiteral("Zoom ( %1 % )").arg(kZoomStufen[static_cast<std::size_t>(m_nZoomIndex)]));
}

// --- view protocol ---------------------------------------------------------------------------------

void CQORLgSicherungView::OnInitialUpdate()
{
    // The scroll sizes scale with the zoom at this point. At zoom 0.5 the total is 500x250, a page
    // is 250x125, and a line step is 50x20.
    const int w = static_cast<int>(1000 * m_dZoom), h = static_cast<int>(500 * m_dZoom);
    SetScrollSizes(QSize(w, h), QSize(static_cast<int>(500 * m_dZoom), static_cast<int>(250 * m_dZoom)),
                   QSize(50, 20));
    // Units are linked before the base runs, so the paint it may trigger only reads units that are
    // already linked.
    VerbindeEinheiten();
    CGetAnsView::OnInitialUpdate();
}

void CQORLgSicherungView::OnUpdate(CGetAnsView* pSender, UpdateHinweis eHinweis)
{
    // Every document update links units again, because an edit may have brought in units that know
    // none of their loads.
    VerbindeEinheiten();
    CGetAnsView::OnUpdate(pSender, eHinweis);
}

void CQORLgSicherungView::OnActivateView(bool bActivate, CGetAnsView* pActivated, CGetAnsView* pDeactivated)
{
    // Units are linked only on activation; deactivation goes straight to the base.
    if (bActivate)
        VerbindeEinheiten();
    CGetAnsView::OnActivateView(bActivate, pActivated, pDeactivated);
}

int CQORLgSicherungView::OnViewNotify(AnsichtMeldung eMeldung, const AnsichtWert& wert)
{
    // The base answers first. A nonzero answer is returned as it is, and the view's own cases run
    // only when the base answered 0.
    if (const int n = CGetAnsView::OnViewNotify(eMeldung, wert))
        return n;
    switch (eMeldung) {
    case AnsichtMeldung::kFahrzeugGewechselt:
        // Regions drawn for the old vehicle are cleared before the new one's units are linked and
        // repainted.
        ClearHitMaps();
        VerbindeEinheiten();
        viewport()->update();
        return 0;
    case AnsichtMeldung::kRaender:
        LegeStreifen(ResolveInsets(wert.raender));
        return 0;
    case AnsichtMeldung::kDateiWirdGeschrieben:
        // The file and usable-area notices only pass through; the answer is the wizard's, or 0
        // without a wizard.
        return NotifyWizard(LgSichgMeldung::kDateiWirdGeschrieben, std::intptr_t(wert.nZahl));
    case AnsichtMeldung::kDateiGeschrieben:
        return NotifyWizard(LgSichgMeldung::kDateiGeschrieben, std::intptr_t(wert.nZahl));
    case AnsichtMeldung::kNutzflaecheBearbeitet:
        return NotifyWizard(LgSichgMeldung::kNutzflaecheBearbeitet, std::intptr_t(wert.nZahl));
    }
    // Notices the view does not handle answer 0.
    return 0;
}

void CQORLgSicherungView::LegeStreifen(QPoint insets)
{
    // Left to right at the top, each 10 pixels right of the previous one, scrolled with the view.
    const QPoint scroll = GetScrollPosition();
    // Worked example with no insets, no scroll and a zoom strip 120 pixels wide: the zoom strip is
    // placed at x = 15 and the securing strip at 145. A strip without a window is skipped and
    // takes no room.
    int x = 15 - insets.x() - scroll.x();
    for (CRibBtnContainer* s : {m_pStreifenZoom, m_pStreifenSichg, m_pStreifenHilfe})
        if (s && s->HasWindow()) {
            s->SetWindowPosAndShape(x, 10 - insets.y() - scroll.y());
            x += s->width() + 10;
        }
}

// Each leave reason maps to the action of the same name. Any value outside these cases answers
// nullopt, so QueryVeto never refuses it.
std::optional<LgSichgAktion> CQORLgSicherungView::VetoAktion(VerlassenGrund eGrund)
{
    using A = LgSichgAktion;
    using G = VerlassenGrund;
    switch (eGrund) {
    case G::kFahrzeugWechseln:
        return A::kFahrzeugWechseln;
    case G::kTabWechseln:
        return A::kTabWechseln;
    case G::kDokumentOeffnen:
        return A::kDokumentOeffnen;
    case G::kNeuesDokument:
        return A::kNeuesDokument;
    case G::kFensterSchliessen:
        return A::kFensterSchliessen;
    case G::kAbkoppeln:
        return A::kAbkoppeln;
    case G::kNutzflaecheBearbeiten:
        return A::kNutzflaecheBearbeiten;
    case G::kProgrammBeenden:
        return A::kProgrammBeenden;
    }
    return std::nullopt;
}

// QueryAction answers true for allowed, so its result is negated here. Without a wizard these
// actions fall to wizard(true) and are allowed, unless LgSichgWertPasst rejects the value.
bool CQORLgSicherungView::QueryVeto(VerlassenGrund eGrund, int nValue, QString* pMessage)
{
    const std::optional<LgSichgAktion> eAktion = VetoAktion(eGrund);
    if (!eAktion)
        return false;
    // nOut is filled by QueryAction but not used afterwards.
    int nOut = -1;
    return !QueryAction(*eAktion, std::intptr_t(nValue), &nOut, pMessage, true, nullptr);
}

// The message is appended, not assigned, and only when leaving is refused, so a caller can gather
// the texts of several views in one string.
bool CQORLgSicherungView::CanLeave(VerlassenGrund eGrund, int nArg, std::string* pMessage)
{
    QString text;
    if (!QueryVeto(eGrund, nArg, &text))
        return false;
    if (pMessage)
        *pMessage += text.toStdString();
    return true;
}

int CQORLgSicherungView::OnFrameNotify(DokumentMeldung eMeldung, int nValue)
{
    switch (eMeldung) {
    case DokumentMeldung::kFahrzeugGewechselt:
        VerbindeEinheiten();
        // Units are linked before the wizard hears of the change, so it finds the new vehicle's
        // units ready.
        return NotifyWizard(LgSichgMeldung::kFahrzeugGewechselt, std::intptr_t(nValue));
    case DokumentMeldung::kTabGewechselt:
        return NotifyWizard(LgSichgMeldung::kTabGewechselt, std::intptr_t(nValue));
    case DokumentMeldung::kAnsichtAktiviert:
        return NotifyWizard(LgSichgMeldung::kAnsichtAktiviert, std::intptr_t(nValue));
    case DokumentMeldung::kLadeflaecheGeaendert:
        // The document says so after each edit of the usable area, whichever way led to its form: the
        // wizard hears both that the load area changed and that its usable area was edited.
        NotifyWizard(LgSichgMeldung::kLadeflaecheGeaendert, std::intptr_t(nValue));
        return NotifyWizard(LgSichgMeldung::kNutzflaecheBearbeitet, std::intptr_t(nValue));
    case DokumentMeldung::kAbgekoppelt:
        // After an uncoupling, regions that point into the old combination are cleared and the
        // units are linked again.
        ClearHitMaps();
        VerbindeEinheiten();
        // Only a semi-trailer uncoupling ends the wizard. It is destroyed here, then the same
        // cleanup as on closing follows: not shown, offset back to zero and the frame freed.
        if (nValue == FahrzeugArt::kAuflieger && m_pWizard) {
            m_pWizard.reset();
            WizardGeschlossen();
        }
        return 0;
    }
    return 0;
}

// False without a wizard or while it is hidden, so the frame keeps its normal enabling; otherwise
// the wizard's own answer decides.
bool CQORLgSicherungView::OnUpdateFrameCmdUI(int nCommand, CCmdUI* pCmdUI)
{
    // Only a wizard on the screen holds the frame's commands: a hidden one could not be ended.
    return m_pWizard && m_bWizardGezeigt && m_pWizard->OnUpdateFrameCmdUI(nCommand, pCmdUI);
}

// --- commands ------------------------------------------------------------------------------------

bool CQORLgSicherungView::OnBefehl(int nId)
{
    switch (nId) {
    case kCmdZoom100:
        // Index 1 is the 100 % step, the one the constructor starts at.
        SetZoomIndex(1);
        return true;
    case kCmdZoomGroesser:
        // At the largest step nothing changes, but the command still counts as handled.
        if (m_nZoomIndex < static_cast<int>(kZoomStufen.size()) - 1)
            SetZoomIndex(m_nZoomIndex + 1);
        return true;
    case kCmdZoomKleiner:
        if (m_nZoomIndex > 0)
            SetZoomIndex(m_nZoomIndex - 1);
        return true;
    case kCmdSichern:
        // The start of load securing runs with this view as its source, through the privately
        // inherited ILgSichgStartQuelle.
        CLgSichgStart::Starte(*this);
        return true;
    case kCmdAnsichtHilfe:
        ISecuringDialogs::Of(&GetProgramRun()).ShowHelp(this, kHilfeThema);
        return true;
    case kCmdSicherungsErgebnis:
        // Mode 3 matters only when a wizard has to be made; an existing wizard is shown as it is.
        ShowWizard(true, false, 3);
        return true;
    case kCmdEinheitAufloesen:
        LoescheAktiveEinheit();
        return true;
    case kCmdMaengel:
        ShowMaengel(nullptr);
        return true;
    case kCmdZurrpunkte:
        EditZurrpunkte(true);
        return true;
    case kCmdZurrpunktBearbeiten:
        // Without a selected point the command does nothing but is still reported as handled.
        if (m_pAuswahlPunkt)
            EditZurrpunkte(true);
        return true;
    case kCmdZurrschienen:
        EditZurrschienen();
        return true;
    case kCmdZurrmittel:
        EditZurrmittel();
        return true;
    case kCmdNeuerZurrpunkt:
        NeuerZurrpunktHier();
        return true;
    case kCmdZurrpunktLoeschen:
        LoescheAuswahlPunkt();
        return true;
    case kCmdAlleZurrpunkteLoeschen:
        LoescheAllePunkte();
        return true;
    default:
        return false;
    }
}

bool CQORLgSicherungView::OnUpdateBefehl(int nId, CCmdUI* pCmdUI)
{
    switch (nId) {
    case kCmdZoom100:
        // A tolerance is used instead of ==, so 100 % is disabled only when the zoom is the base
        // zoom up to rounding.
        pCmdUI->Enable(std::abs(m_dZoom - kBasisZoom) > 1e-9);
        return true;
    case kCmdZoomGroesser:
        pCmdUI->Enable(m_nZoomIndex < static_cast<int>(kZoomStufen.size()) - 1);
        return true;
    case kCmdZoomKleiner:
        pCmdUI->Enable(m_nZoomIndex > 0);
        return true;
    case kCmdAnsichtHilfe:
        pCmdUI->Enable(true);
        return true;
    case kCmdSichern:
    case kCmdEinheitBilden:
    case kCmdNeuBeginnen:
    case kCmdZurrpunkte:
    case kCmdZurrschienen:
    case kCmdZurrmittel:
    case kCmdNeuerZurrpunkt:
    case kCmdZurrpunktBearbeiten:
    case kCmdZurrpunktLoeschen:
    case kCmdAlleZurrpunkteLoeschen:
    case kCmdSicherungsErgebnis:
    case kCmdEinheitAufloesen:
    case kCmdMaengel:
        // These commands all go through the plan check below; any id not listed is left to others.
        break;
    default:
        return false;
    }
    // The base answers first: no plan, nothing to do.
    if (UpdateCmdUIHasPlan(pCmdUI))
        return true;
    CQOR* q = GetPlan();
    CFahrzeug* f = GetFahrzeug();
    // The dialogs service decides which editors exist; the remaining editor commands are enabled
    // only when it has one for the id.
    const ISecuringDialogs& dlg = ISecuringDialogs::Of(&GetProgramRun());
    switch (nId) {
    case kCmdSichern:
        // This command is never disabled here; it is checked while any wizard exists, hidden or
        // shown.
        pCmdUI->SetCheck(m_pWizard ? 1 : 0);
        break;
    case kCmdEinheitBilden:
        // Forming a unit needs at least one marked load in the plan.
        pCmdUI->Enable(q && q->CountMarkedLgInfo() != 0);
        break;
    case kCmdNeuBeginnen:
    case kCmdSicherungsErgebnis:
    case kCmdEinheitAufloesen:
        pCmdUI->Enable(q && q->GetAktiveLadeeinheit() != nullptr);
        break;
    case kCmdMaengel: {
        CLadeeinheit* le = q ? q->GetAktiveLadeeinheit() : nullptr;
        // The count uses the active unit against the vehicle worked on; a count of zero disables
        // the defect list.
        pCmdUI->Enable(le && GetFahrzeug() && ZaehleAktuelleMaengel(*le, *GetFahrzeug(), 1) > 0);
        break;
    }
    case kCmdZurrpunktLoeschen: {
        int nOut = -1;
        // The enabling asks the same rules as the action itself, with bDefault true, so a point in
        // use disables deletion.
        pCmdUI->Enable(m_pAuswahlPunkt && QueryAction(LgSichgAktion::kZurrpunktLoeschen, m_pAuswahlPunkt,
                                                      &nOut, nullptr, true, nullptr));
        break;
    }
    case kCmdAlleZurrpunkteLoeschen: {
        int nOut = -1;
        // An empty point list disables the command before the rules are asked.
        pCmdUI->Enable(f && !f->GetZurrpunktListe().empty() &&
                       QueryAction(LgSichgAktion::kAlleZurrpunkteLoeschen, std::intptr_t(0), &nOut, nullptr,
                                   true, nullptr));
        break;
    }
    case kCmdZurrpunktBearbeiten:
        pCmdUI->Enable(m_pAuswahlPunkt && dlg.HasEditor(nId));
        break;
    default:
        pCmdUI->Enable(dlg.HasEditor(nId));
        break;
    }
    // Every command of the first list is reported as handled, whatever its enabling.
    return true;
}

// --- view actions --------------------------------------------------------------------------------

bool CQORLgSicherungView::QueryAction(LgSichgAktion eAktion, const LgSichgWert& wert, int* pOut,
                                      QString* pMessage, bool bDefault, int* pExtra)
{
    // The outputs are reset first, so every return, including a refused value, leaves -1 and an
    // empty message.
    if (pOut)
        *pOut = -1;
    if (pMessage)
        pMessage->clear();
    // A value the action does not take is refused; nobody is asked.
    if (!LgSichgWertPasst(eAktion, wert))
        return false;
    // The number form of the value; the unit cases use it as a unit id.
    const std::intptr_t nValue = LgSichgZahl(wert);
    CQOR* q = GetPlan();
    // The unit with that id in the plan shown, or null without a plan or with no such unit.
    auto einheit = [&]() -> CLadeeinheit* {
        return q ? q->FindLadeeinheit(static_cast<int>(nValue)) : nullptr;
    };
    // A report picture shows its own unit as the active one; the plan's active unit stays as it is.
    const int nAktiv = m_bSnapshot && m_snapshotStand.pEinheit ? m_snapshotStand.pEinheit->GetId()
                       : q                                     ? q->m_nAktiveLadeeinheit
                                                               : 0;
    // The wizard's answer: nonzero refuses.
    auto wizard = [&](bool bOhne) {
        // Without a wizard the case decides, through bOhne.
        if (!m_pWizard)
            return bOhne;
        int nOut = -1;
        // bDefault true is passed as 0 and false as 1. The wizard's extra output reaches pOut even
        // when the wizard refuses.
        const int r = m_pWizard->QueryViewAction(eAktion, wert, pMessage, bDefault ? 0 : 1, &nOut);
        if (pOut)
            *pOut = nOut;
        // A wizard answer of 0 allows; any other value refuses.
        return r == 0;
    };
    using A = LgSichgAktion;
    switch (eAktion) {
    case A::kSchienenAendern:
        // Any secured unit lashed to a rail blocks changes to the rails. While the wizard has a
        // nonzero start mode, UsesZurrschiene is true for every unit, so then any secured unit
        // blocks.
        if (q)
            for (const CLadeeinheit* le : q->GetLadeeinheiten())
                if (Gesichert(*le) && UsesZurrschiene(*le))
                    return false;
        return wizard(true);
    case A::kZurrpunktBearbeiten:
    case A::kZurrpunktLoeschen:
    case A::kAlleZurrpunkteLoeschen:
        // A point in use refuses before the wizard is asked; while the wizard has a nonzero start
        // mode this always refuses.
        if (IsZurrpunktInUse(wert, nullptr, -1))
            return false;
        return wizard(bDefault);
    case A::kZurrungZaehler: {
        CLadeeinheit* le = einheit();
        // Unknown or unsecured units always pass. Otherwise pExtra (0 when null) must stay below
        // the count from ZurrParameter: 2 against 4 answers true, 4 against 4 answers false.
        if (!le || !Gesichert(*le))
            return true;
        return (pExtra ? *pExtra : 0) < m_snapshotStand.ZurrParameter(*le, nullptr);
    }
    case A::kEinheitPunkteZeigen:
    case A::kZurrungenZeigen: {
        // With a wizard, the wizard decides. Without one, a secured unit qualifies when its method
        // is 1 for points or 0 for lashings.
        if (m_pWizard)
            return wizard(bDefault);
        CLadeeinheit* le = einheit();
        return le && Gesichert(*le) &&
               le->m_Wizard.m_nVerfahren == (eAktion == A::kEinheitPunkteZeigen ? 1 : 0);
    }
    case A::kEinheitMenue:
        if (m_pWizard)
            return false;
        // The menu shows only with no wizard and for a nonzero id that equals the active unit,
        // which in a report picture is the picture's own unit.
        return q && nValue != 0 && nAktiv == static_cast<int>(nValue);
    case A::kEinheitKennzeichen:
    case A::kGesichertKennzeichen: {
        CLadeeinheit* le = einheit();
        if (!le || !Gesichert(*le))
            return false;
        // Secured units other than the active one are always marked. The active one loses its mark
        // only while the wizard has start mode 2.
        if (nAktiv != le->GetId())
            return true;
        return !(m_pWizard && m_pWizard->GetStartMode() == 2);
    }
    case A::kEinheitBearbeitbar:
    case A::kEinheitAnklickbar:
        // Editing and clicking on units are possible exactly when there is no wizard.
        return !m_pWizard;
    case A::kVerlassenAufStartseiten:
        return wizard(true);
    default:
        return wizard(bDefault);
    }
}

bool CQORLgSicherungView::UsesZurrschiene(const CLadeeinheit& le) const
{
    // While the wizard has a nonzero start mode, every unit counts as lashed to rails, whatever
    // the vehicle says.
    if (m_pWizard && m_pWizard->GetStartMode() != 0)
        return true;
    CFahrzeug* f = GetFahrzeug();
    return f && LgSichgZurrpunkte::NutztZurrschiene(*f, le);
}

bool CQORLgSicherungView::IsZurrpunktInUse(const LgSichgWert& wert, CLadeeinheit* pEinheit, int nMethode)
{
    // While the wizard works on a secured unit everything counts as in use.
    if (m_pWizard && m_pWizard->GetStartMode() != 0)
        return true;
    CFahrzeug* f = GetFahrzeug();
    CQOR* q = GetPlan();
    // Without a vehicle or plan, or on a semi-trailer tractor, no point counts as in use.
    if (!f || !q || f->GetFahrzeugTyp() == FahrzeugArt::kSattelzugmaschine)
        return false;
    // Without a unit: the secured units with their own method; with one: that unit with the method given.
    return LgSichgZurrpunkte::IstInBenutzung(*f, *q, LgSichgZeiger<CZurrpunkt*>(wert), pEinheit, nMethode);
}

void CQORLgSicherungView::ClearLoadMarks()
{
    // Only loads that had a region in the last paint and still exist in the plan lose their mark;
    // other marked loads keep it.
    for (const auto& [pLg, rc] : m_regionen.ladungen)
        if (tagLGINFO* lg = ImPlan(pLg))
            lg->m_nState &= ~tagLGINFO::kStateMarked;
    viewport()->update();
}

void CQORLgSicherungView::RepaintView()
{
    // Paints at once instead of scheduling an update, so the picture is current when the call
    // returns.
    viewport()->repaint();
}

QRect CQORLgSicherungView::GetClientRectOnScreen() const
{
    return QRect(viewport()->mapToGlobal(QPoint(0, 0)), viewport()->size());
}

QRect CQORLgSicherungView::GetLadeflaecheOnScreen()
{
    // Empty until a paint has stored the load area.
    if (m_regionen.rcLadeflaeche.isEmpty())
        return {};
    // Worked example with the viewport at screen (200,100), an offset of (30,0) and no scroll: a
    // stored rectangle at (100,50) lands at (270,150).
    return m_regionen.rcLadeflaeche.translated(viewport()->mapToGlobal(-m_ptWizardVersatz) -
                                               GetScrollPosition());
}

QRect CQORLgSicherungView::GetEinheitOnScreen()
{
    if (m_regionen.rcLadeflaeche.isEmpty())
        return {};
    LgSichgMassstab m = Massstab();
    // The scale's origin is moved back by the wizard offset before the unit's rectangle is worked
    // out.
    m.ptUrsprung -= m_ptWizardVersatz;
    return LgSichgImBlick::Rechteck(m, GetFahrzeug())
        .translated(viewport()->mapToGlobal(QPoint(0, 0)) - GetScrollPosition());
}

void CQORLgSicherungView::SetWizardVersatz(const QPoint& versatz)
{
    // An unchanged offset returns early, with no repaint.
    if (versatz == m_ptWizardVersatz)
        return;
    // Moved at once: the wizard may ask before the next paint.
    m_ptUrsprung += versatz - m_ptWizardVersatz;
    m_regionen.rcLadeflaeche.translate(versatz - m_ptWizardVersatz);
    m_ptWizardVersatz = versatz;
    viewport()->update();
}

// --- the wizard ----------------------------------------------------------------------------------

int CQORLgSicherungView::NotifyWizard(LgSichgMeldung eMeldung, const LgSichgWert& wert)
{
    return m_pWizard ? m_pWizard->OnViewNotify(eMeldung, wert) : 0;
}

int CQORLgSicherungView::ShowWizard(bool bZeigen, bool bNurFragen, int nModus)
{
    if (!bZeigen) {
        // Hiding keeps the wizard alive; only its window is hidden and the frame freed.
        m_bWizardGezeigt = false;
        if (m_pWizard && m_pWizard->Window())
            m_pWizard->Window()->hide();
        RahmenFreigeben(true);
        return 0;
    }
    if (bNurFragen)
        return m_pWizard ? -1 : 1;
    if (!m_pWizard) {
        // nModus is used only here, when the wizard is created. If the factory gives nothing, the
        // answer is 0 and the frame is left as it was.
        m_pWizard = ISecuringWizard::CurrentFactory()(*this, nModus);
        if (!m_pWizard)
            return 0;
    }
    m_bWizardGezeigt = true;
    // The frame first, so that the wizard shows above it and takes the focus.
    RahmenFreigeben(false);
    if (QWidget* w = m_pWizard->Window()) {
        w->show();
        w->raise();
        w->activateWindow();
    }
    return 1;
}

void CQORLgSicherungView::RahmenFreigeben(bool bFrei)
{
    // Both the close box and control 802 follow the same flag.
    IViewShell::Of(&GetProgramRun()).EnableFrameCloseBox(bFrei);
    IViewShell::Of(&GetProgramRun()).EnableFrameControl(802, bFrei);
}

void CQORLgSicherungView::WizardGeschlossen()
{
    m_bWizardGezeigt = false;
    // Setting the offset back to zero moves the origin and the load area back to where they were
    // before the wizard.
    SetWizardVersatz(QPoint(0, 0));
    RahmenFreigeben(true);
    // The plan was drawn for the wizard: drawn anew, also when the unit kept nothing new and no edit
    // tells the views.
    viewport()->update();
}

bool CQORLgSicherungView::event(QEvent* e)
{
    const QEvent::Type t = e->type();
    if (t == CommandEvent::kType) {
        // Command events are always consumed, even for ids that OnBefehl does not run.
        OnBefehl(static_cast<int>(static_cast<CommandEvent*>(e)->Id()));
        return true;
    }
    if (t == CommandUpdateEvent::EventType()) {
        auto* u = static_cast<CommandUpdateEvent*>(e);
        // The adapter exists only for this call and answers through the event.
        UpdateEventCmdUI ui(*u);
        OnUpdateBefehl(static_cast<int>(u->Id()), &ui);
        return true;
    }
    if (t == LgSichgViewEvent::kClosedType) {
        // The wizard closed itself and destroys its own window.
        if (m_pWizard)
            m_pWizard->Release();
        m_pWizard.reset();
        WizardGeschlossen();
        return true;
    }
    if (t == LgSichgViewEvent::kHiddenType) {
        // Out of sight the wizard holds nothing of the frame; "Secure loads" shows it again.
        m_bWizardGezeigt = false;
        RahmenFreigeben(true);
        return true;
    }
    if (t == LgSichgViewEvent::kPageNoticeType) {
        auto* n = static_cast<LgSichgViewEvent*>(e);
        switch (static_cast<LgSichgSeitenHinweis>(n->WParam())) {
        case LgSichgSeitenHinweis::kQuerQuelleGewaehlt:
            // LParam 1 drops the hovered point and the selected point before the repaint.
            if (n->LParam() == 1) {
                m_hover.pPunkt = nullptr;
                m_pAuswahlPunkt = nullptr;
            }
            [[fallthrough]];
        case LgSichgSeitenHinweis::kWahlGeaendert:
        case LgSichgSeitenHinweis::kSeiteAktiviert:
            viewport()->repaint();
            // Known page notices answer 0; any other answers -1.
            n->SetResult(0);
            break;
        default:
            n->SetResult(-1);
            break;
        }
        return true;
    }
    if (t == QEvent::Type(0x80BE)) {
        // The notice number is taken from WParam and the value from LParam. Events of this type
        // that are no LgSichgViewEvent are consumed without action.
        if (auto* n = dynamic_cast<LgSichgViewEvent*>(e))
            NotifyWizard(LgSichgMeldung(static_cast<int>(n->WParam())), n->LParam());
        return true;
    }
    if (t == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Tab) {
        // The Tab key is always consumed, whether or not the vehicle changes.
        WechsleFahrzeug();
        return true;
    }
    return CGetAnsView::event(e);
}

// --- start of load securing ----------------------------------------------------------------------

int CQORLgSicherungView::FrageBox(int nText, int nTitel, std::initializer_list<std::pair<int, int>> knoepfe,
                                  bool bCheck, bool* pCheck, int nIcon)
{
    // The buttons are (id, caption) pairs in the given order. An icon is set, with kind 1, only
    // when nIcon is nonzero.
    IMessageBoxService::HtmlBox box;
    box.textId = nText;
    box.captionId = nTitel;
    box.checkBox = bCheck;
    if (nIcon) {
        box.iconId = nIcon;
        box.iconKind = 1;
    }
    for (const auto& [id, caption] : knoepfe)
        box.buttons.append({id, caption});
    bool bChecked = false;
    // The answer is the service's return value; the checkbox state reaches pCheck only when it is
    // given.
    const int r = MessageBoxes().ShowHtml(this, box, &bChecked);
    if (pCheck)
        *pCheck = bChecked;
    return r;
}

void CQORLgSicherungView::Meldung(int nText)
{
    // A box with one button whose id and caption are both 668.
    FrageBox(nText, 273, {{668, 668}});
}

CLadeeinheit* CQORLgSicherungView::BildeEinheit(tagLGINFO* pLg)
{
    CQOR* q = GetPlan();
    CQOR1Doc* pDoc = GetDocument();
    if (!q || !pLg || !pDoc || !q->GetFahrzeug())
        return nullptr;
    // Every id 1..63 taken: a unit 0 would belong to nobody, so none is formed.
    const int nId = q->GetFreeLadeeinheitId();
    // A missing free id is reported with text 4121, and nothing changes in the plan.
    if (nId <= 0) {
        Meldung(4121);
        return nullptr;
    }
    // The unit the file keeps: marked at once.
    DokumentBearbeitung bearbeitung(*pDoc);
    // The new unit is inserted at the end, at a position equal to the current number of units.
    CLadeeinheit* le = q->InsertLadeeinheit(std::make_unique<CLadeeinheit>(nId),
                                            static_cast<int>(q->GetLadeeinheiten().size()));
    // The load joins the unit, is deselected and is linked to it by id; the unit is flagged as
    // secured and made active.
    le->AddLadung(pLg->m_strName.c_str(), pLg->m_nNummer, pLg);
    pLg->m_bSelected = 0;
    pLg->SetLeId(nId);
    le->m_bVorhanden = 1;
    q->m_nAktiveLadeeinheit = nId;
    // All changes fall inside one edit of the document, with no recalculation, before it is
    // closed.
    bearbeitung.Geaendert(*q->GetFahrzeug(), Nachrechnung::kKeine);
    bearbeitung.Schliesse();
    viewport()->update();
    return le;
}

void CQORLgSicherungView::LoescheAktiveEinheit()
{
    CQOR* q = GetPlan();
    CLadeeinheit* le = q ? q->GetAktiveLadeeinheit() : nullptr;
    CQOR1Doc* pDoc = GetDocument();
    if (!le || !pDoc || !q->GetFahrzeug())
        return;
    // Only the answer 668 goes on; any other answer leaves the unit as it is.
    if (FrageBox(355, 425, {{708, 708}, {668, 579}}) != 668)
        return;
    DokumentBearbeitung bearbeitung(*pDoc);
    // The plan releases the unit's id before the unit is removed.
    q->ReleaseFsm(le->GetId());
    // Its loads are plain loads again: in no unit, and no longer marked for the one they formed.
    for (tagLGINFO* lg : le->GetLadungen())
        lg->m_nState &= ~tagLGINFO::kStateMarked;
    le->SetLgFlagBits(0);
    // The unit's region and any hover on it are dropped before the unit is destroyed, so the hit
    // state keeps no pointer to it.
    m_regionen.einheiten.erase(le);
    if (m_hover.pEinheit == le)
        m_hover = SHover();
    // remove_if destroys the unit, so le must not be used after this line.
    q->m_Ladeeinheiten.remove_if([le](const auto& p) { return p.get() == le; });
    // Afterwards the plan has no active unit.
    q->m_nAktiveLadeeinheit = 0;
    bearbeitung.Geaendert(*q->GetFahrzeug(), Nachrechnung::kKeine);
    bearbeitung.Schliesse();
    viewport()->update();
}
