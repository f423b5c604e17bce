// The loading-plan view's commands, keys and private messages.
#include "views/CQOR2View.h"

#include "views/Befehle.h"
#include "views/CPlanDialoge.h"
#include "views/CPlanToolTip.h"
#include "views/IPlanDialogs.h"
#include "views/IViewShell.h"
#include "views/PlanAnzeigeBefehl.h"
#include "views/PlanAusrichtEvent.h"
#include "views/PlanDialogWerte.h"
#include "views/PlanMeldungen.h"
#include "views/PlanTasten.h"
#include "views/SliderValueEvent.h"

#include "model/document/CQOR1Doc.h"
#include "model/document/DokumentBearbeitung.h"
#include "model/document/FormularBearbeitung.h"
#include "model/plan/CPlanAnzeige.h"
#include "model/plan/LoadUnitTypes.h"
#include "model/plan/PlanEingabe.h"
#include "model/plan/tagLGINFO.h"
#include "model/text/TextFormat.h"
#include "model/text/TextProvider.h"
#include "model/vehicle/CFahrzeug.h"
#include "model/vehicle/FahrzeugArt.h"
#include "ui/CommandEvent.h"
#include "ui/CommandUpdateEvent.h"
#include "ui/ProgramRun.h"

#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QToolTip>

#include <cmath>
#include <iterator>
#include <vector>

using namespace Befehle;

// Passes the view as the dialog's parent; the answer to "don't ask again" comes back through
// bNichtMehr.
bool CQOR2View::FrageLoeschen(const std::string& caption, const std::string& text, bool& bNichtMehr)
{
    return PlanMeldungen::FrageLoeschen(this, caption, text, bNichtMehr);
}

void CQOR2View::MeldeLadeeinheit(const std::string& caption, const std::string& text)
{
    PlanMeldungen::MeldeLadeeinheit(this, caption, text);
}

void CQOR2View::MeldeStopp(const std::string& caption, const std::string& text)
{
    PlanMeldungen::Melde(this, QMessageBox::Critical, caption, text);
}

// More than one copy picks the plural wording; the same second part follows either way.
void CQOR2View::MeldeKopieOhnePlatz(int nAnzahl)
{
    // Worded as a refused rotation is.
    MeldeStopp(FormatS(" $S", 1, 33076u), FormatS("$S $S", 2, nAnzahl > 1 ? 61574u : 61573u, 300u));
}

// bFsm picks both the wording and the second part of the message.
void CQOR2View::RampenOhnePlatz(bool bFsm)
{
    MeldeStopp(FormatS(" $S", 1, 61576u), FormatS("$S $S", 2, bFsm ? 61577u : 61575u, bFsm ? 61578u : 300u));
}

// Moves the selection so that its distance to border nSeite (0 to 3) becomes dWert. Returns false
// without plan or vehicle, for a side outside 0 to 3, for a negative measured distance, or when no
// offset can be worked out; otherwise it returns what VerschiebeAuswahl returns.
bool CQOR2View::AusrichtenAuf(int nSeite, double dWert)
{
    CQOR* q = GetPlan();
    CFahrzeug* f = GetFahrzeug();
    if (!q || !f)
        return false;
    if (nSeite < 0 || nSeite > 3)
        return false;
    // The distance modes are numbered as the borders.
    const double dAbstand = GetAbstand(*q, *f, nSeite);
    if (dAbstand < 0.0)
        return false;
    // Receives the x and y offset from PlanAusrichtVersatz.
    int d[2] = {0, 0};
    if (!PlanAusrichtVersatz(nSeite, dWert, dAbstand, d))
        return false;
    // Already there: nothing moves (a move of none would still put the loads on the centimetre).
    if (d[0] == 0 && d[1] == 0)
        return true;
    return VerschiebeAuswahl(d[0], d[1], true, false);
}

// Returns 0 without plan or vehicle or for a side outside 0 to 3; otherwise it returns
// PlanAusrichtAntwort's reading of the current distance.
int CQOR2View::AntwortAusrichten(int nSeite) const
{
    const CQOR* q = GetPlan();
    const CFahrzeug* f = GetFahrzeug();
    if (!q || !f || nSeite < 0 || nSeite > 3)
        return 0;
    return PlanAusrichtAntwort(GetAbstand(*q, *f, nSeite));
}

// The load is the current one, or else the single selected load when exactly one is selected. An
// invalid mass is replaced by the load's present mass and false is returned, so the mass slider
// can show it again. A valid mass returns true even when GibLadungenMasse reports no change;
// NachBearbeitung runs only when it does.
bool CQOR2View::SetMasse(double& dTonnen)
{
    tagLGINFO* p = GetAuswahl();
    if (!p)
        if (CQOR* q = GetPlan(); q && q->CountSelectedLgInfo(true) == 1)
            p = q->GetFirstSelectedLgInfo();
    CFahrzeug* f = GetFahrzeug();
    CQOR1Doc* pDoc = GetDocument();
    if (!p || !f || !pDoc)
        return false;
    if (!PlanMasseGueltig(dTonnen)) {
        dTonnen = p->m_dMasse;
        return false;
    }
    if (GibLadungenMasse(*pDoc, *f, {p}, dTonnen))
        NachBearbeitung();
    return true;
}

// Every id other than the centre-of-gravity toggle goes to PlanAnzeigeBefehl::Fuehre, whose result
// decides whether OnBefehl stops there.
bool CQOR2View::OnAnzeigeBefehl(CQOR& q, int nId)
{
    CPlanAnzeige anz(q);
    if (nId != kCmdSchwerpunktZeigen)
        return PlanAnzeigeBefehl::Fuehre(anz, nId);
    // A display option, kept in no file; the centre of gravity itself is worked out with every edit.
    // The template view shows the marker too: the views are drawn anew, nothing is marked.
    anz.SetSchwerpunktZeigen(!anz.GetSchwerpunktZeigen());
    if (CQOR1Doc* pDoc = GetDocument())
        DokumentBearbeitung(*pDoc).AnsichtGeaendert();
    return true;
}

// Display commands are tried first, then the grid-step range, then the switch. Handled ids return
// true even when nothing could be done (no plan, no hover). Only unknown ids return false, so the
// caller can pass them on.
bool CQOR2View::OnBefehl(int nId)
{
    CQOR* q = GetPlan();
    if (q && OnAnzeigeBefehl(*q, nId)) {
        viewport()->update();
        return true;
    }
    // The ids form a block, one per entry of kRasterSchritte; for example kCmdRasterSchritt + 2
    // sets the third entry.
    if (nId >= kCmdRasterSchritt && nId < kCmdRasterSchritt + int(std::size(kRasterSchritte))) {
        SetRasterSchritt(kRasterSchritte[nId - kCmdRasterSchritt]);
        return true;
    }
    switch (nId) {
    case Befehle::kCmdDrucken:
    case Befehle::kCmdDruckenDirekt:
    case Befehle::kCmdDruckvorschau:
        m_druck.Drucken(nId);
        return true;
    case kCmdAnsichtHilfe:
        ZeigeHilfe();
        return true;
    case kCmdRampe:
    case kCmdRampenModus:
        // Both ids toggle the mode, and the room check follows the new state.
        m_bRampenModus = !m_bRampenModus;
        m_bRampenRaumPruefen = m_bRampenModus;
        if (m_pLaderampe)
            m_pLaderampe->Show(m_bRampenModus);
        viewport()->update();
        return true;
    case kCmdBeschriftungZeigen:
        m_bBeschriftungZeigen = !m_bBeschriftungZeigen;
        viewport()->update();
        return true;
    case kCmdLoeschen:
    case kCmdLoeschenOhneMenue:
        // Shift held at the moment of the command is passed on to the delete dialog.
        CPlanDialoge::LoeschenMitFrage(*this,
                                       QGuiApplication::keyboardModifiers().testFlag(Qt::ShiftModifier));
        return true;
    case kCmdLinksDrehen:
    case kCmdRechtsDrehen:
    case kCmdHalbDrehen: {
        if (!q)
            return true;
        // Left is -90, right 90, and the half turn 180 degrees.
        const int nGrad = nId == kCmdLinksDrehen ? -90 : (nId == kCmdRechtsDrehen ? 90 : 180);
        const int nAnzahl = q->CountSelectedLgInfo(true);
        // The message comes only when something was selected and the turn was refused; more than
        // one selected load picks the plural wording.
        if ((nAnzahl > 0 || GetAuswahl()) && !DreheAuswahl(nGrad))
            MeldeStopp(FormatS(" $S", 1, 33077u), FormatS("$S $S", 2, nAnzahl > 1 ? 39u : 38u, 300u));
        return true;
    }
    case kCmdMasse:
        EditMasse();
        return true;
    case kCmdKopieren:
        KopiereAuswahl();
        return true;
    case kCmdUmbenennen:
        CPlanDialoge::Umbenennen(*this);
        return true;
    case kCmdAusrichten: {
        // The popup shows the selection's distance to the front; -1 without a selection.
        const CFahrzeug* f = GetFahrzeug();
        const double d = q && f && q->CountSelectedLgInfo(true) > 0 ? GetAbstand(*q, *f, 0) : -1.0;
        IPlanDialogs::Of(&GetProgramRun()).ShowAlignPopup(this, QCursor::pos(), d);
        return true;
    }
    case kCmdUmnummerieren:
        Umnummerieren();
        return true;
    case kCmdFsmBearbeiten: {
        // Only the hovered item is edited. An item with a nonzero load-unit id is refused with a
        // message naming that id.
        tagLGINFO* h = GetHover();
        if (!h)
            return true;
        if (h->GetLeId() != 0) {
            MeldeLadeeinheit(LoadResString(273), FormatResChecked(621, {h->GetLeId()}));
            return true;
        }
        // The form edits the item as the planner confirms it: one edit from its opening.
        std::optional<DokumentBearbeitung> bearbeitung = OeffneBearbeitung();
        // Only a result of kFsmOk hands the edit to SchliesseBearbeitung.
        if (EditFsm(h) == CPlanGesten::kFsmOk)
            SchliesseBearbeitung(bearbeitung);
        return true;
    }
    case kCmdLadeflaechenBreite:
        ShowBreitenSlider();
        return true;
    case kCmdNutzbareLFPlan:
        EditNutzbareLF();
        return true;
    case kCmdUeberstand:
        CPlanDialoge::EditUeberstand(*this);
        return true;
    case kCmdMitteQuer: {
        CFahrzeug* f = GetFahrzeug();
        int dy = 0;
        // Moves only across, by the dy that PlanMitteQuerVersatz worked out, and only when it
        // succeeded.
        if (q && f && PlanMitteQuerVersatz(*q, *f, &dy))
            VerschiebeAuswahl(0, dy, true, false);
        return true;
    }
    default:
        return false;
    }
}

// Renumbers the loads sharing the context load's name. The flag passed is 0 when GetMaxNummer
// counts exactly 1, and 1 otherwise.
void CQOR2View::Umnummerieren()
{
    CQOR* q = GetPlan();
    CFahrzeug* f = GetFahrzeug();
    const tagLGINFO* p = GetKontext();
    if (!q || !p || !f)
        return;
    // The names are the file's: marked, the views told and the caption's "*" like any load edit.
    std::optional<DokumentBearbeitung> bearbeitung = OeffneBearbeitung();
    // The copy keeps the c_str() given to both calls fixed, even if renumbering changes the load's
    // own name.
    const std::string name = p->m_strName;
    int nAnzahl = 0;
    q->GetMaxNummer(name.c_str(), &nAnzahl);
    q->RenumberLgInfo(name.c_str(), nAnzahl != 1 ? 1 : 0);
    SchliesseBearbeitung(bearbeitung);
}

// Keys that PlanTasten does not take go to the base view.
void CQOR2View::keyPressEvent(QKeyEvent* e)
{
    if (!PlanTasten::Taste(*this, *this, *e))
        CGetAnsView::keyPressEvent(e);
}

// QWidget::event turns Tab into focus navigation before keyPressEvent runs, so Tab is caught here
// and given to PlanTasten::Tab instead.
bool CQOR2View::event(QEvent* e)
{
    if (e->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(e)->key() != Qt::Key_Tab)
        return CGetAnsView::event(e);
    PlanTasten::Tab(*this);
    return true;
}

void CQOR2View::ZeigeHilfe()
{
    PlanMeldungen::ZeigeHilfe(this);
}

// Unites the drawn rectangles of all selected loads. If none are drawn, it uses the current load's
// rectangle, and it returns (-1, -1) when nothing is drawn. For example, (0,0,10,10) and
// (20,0,10,10) unite to (0,0,30,10), whose QRect centre is (14,4).
QPoint CQOR2View::GetAuswahlMittelpunkt() const
{
    const CQOR* q = GetPlan();
    if (!q)
        return QPoint(-1, -1);
    QRect rc;
    for (const auto& [p, gui] : GetGuiLg())
        if (p->m_bSelected)
            rc = rc.united(gui.rc);
    // A default QRect is null, and uniting with it yields the other rectangle, so a null result
    // means no selected load was drawn.
    if (rc.isNull())
        if (tagLGINFO* p = GetAuswahl())
            if (const auto it = GetGuiLg().find(p); it != GetGuiLg().end())
                rc = it->second.rc;
    return rc.isNull() ? QPoint(-1, -1) : rc.center();
}

void CQOR2View::KopiereAuswahl()
{
    const QPoint mitte = GetAuswahlMittelpunkt();
    // A negative x means nothing to copy is drawn; KopierenStarten may also refuse.
    if (mitte.x() < 0 || !m_pGesten->KopierenStarten(mitte))
        return;
    QToolTip::hideText();
    // The drag follows the mouse without a button held.
    viewport()->setMouseTracking(true);
    // The cursor is placed just off the centre, and a move event is posted to the viewport. The
    // gesture then gets a first position without the user moving the mouse; the posted event
    // arrives only after this call returns.
    const QPoint ziel = mitte + QPoint(11, 11);
    QCursor::setPos(viewport()->mapToGlobal(ziel));
    SetCursor();
    QCoreApplication::postEvent(viewport(), new QMouseEvent(QEvent::MouseMove, QPointF(ziel),
                                                            viewport()->mapToGlobal(QPointF(ziel)),
                                                            Qt::NoButton, Qt::NoButton, Qt::NoModifier));
}

// Ignored without vehicle, plan or document.
void CQOR2View::SetRasterSchritt(int nSchritt)
{
    CFahrzeug* f = GetFahrzeug();
    CQOR* q = GetPlan();
    CQOR1Doc* pDoc = GetDocument();
    if (!f || !q || !pDoc)
        return;
    // The grid step is kept in no file: the views are drawn anew, nothing is marked.
    DokumentBearbeitung bearbeitung(*pDoc);
    q->m_nRasterSchritt = nSchritt;
    // The usable area and the diagram's curve are worked out again only after the new step is
    // stored.
    f->CalcNutzbarerBereich();
    f->GetDiagramm().BuildCurve(0.0f);
    bearbeitung.AnsichtGeaendert();
    viewport()->update();
    // The template view shows the curve too while the frame's view mode is on.
    if (IViewShell::Of(&GetProgramRun()).IsActiveViewModeSet())
        InvalidateNachbarn(true, false);
}

// Ignored without document or vehicle, or for a semi-tractor.
void CQOR2View::EditNutzbareLF()
{
    CQOR1Doc* pDoc = GetDocument();
    CFahrzeug* f = GetFahrzeug();
    if (!pDoc || !f || f->GetArt() == FahrzeugArt::kSattelzugmaschine)
        return;
    // The views may refuse, as for the template view's and the ribbon's way to the form.
    if (!pDoc->CanLeaveViews(VerlassenGrund::kNutzflaecheBearbeiten, 0, nullptr, nullptr))
        return;
    IPlanDialogs& dialoge = IPlanDialogs::Of(&GetProgramRun());
    IPlanDialogs::NutzbareLFValues werte = PlanDialogWerte::NutzbareLF(*f);
    // The values are taken over only when the dialog is confirmed.
    if (dialoge.EditNutzbareLF(this, werte, false))
        PlanDialogWerte::UebernimmNutzbareLF(*pDoc, *f, werte, dialoge.GetLastDlg());
}

// Command events, then command updates, then alignment events are handled; anything else goes to
// the sliders and then to the base view.
void CQOR2View::customEvent(QEvent* e)
{
    if (e->type() == CommandEvent::kType) {
        // The buttons of the strips above the plan.
        OnBefehl(static_cast<int>(static_cast<CommandEvent*>(e)->Id()));
        return;
    }
    if (e->type() == CommandUpdateEvent::EventType()) {
        // The ramp button shows the ramp mode, however it was switched (button or context menu).
        auto* u = static_cast<CommandUpdateEvent*>(e);
        if (u->Id() == kCmdRampe)
            u->SetCheck(m_bRampenModus ? 1 : 0);
        return;
    }
    // Recognised by its dynamic type rather than by an event type number.
    if (auto* a = dynamic_cast<PlanAusrichtEvent*>(e)) {
        AusrichtenAuf(a->Seite(), a->Wert());
        return;
    }
    if (!ReglerEreignis(e))
        CGetAnsView::customEvent(e);
}

// Returns an empty string when Gueltig rejects the load. Types below LADUNGTYP_FSM_FIRST use the
// load template, and all others use the FSM template.
std::string CQOR2View::ToolTipHtml(const tagLGINFO* pLg) const
{
    tagLGINFO* p = Gueltig(pLg);
    if (!p)
        return std::string();
    const std::string& vorlage = p->m_nTyp < LADUNGTYP_FSM_FIRST ? m_strHtmlVorlageLg : m_strHtmlVorlageFsm;
    return CPlanToolTip::Html(vorlage, *p, GetFahrzeug());
}

// Only tool-tip events are taken here. They are consumed even while a gesture suppresses the tip,
// so the base view never shows one.
bool CQOR2View::viewportEvent(QEvent* e)
{
    if (e->type() != QEvent::ToolTip)
        return CGetAnsView::viewportEvent(e);
    const auto* h = static_cast<QHelpEvent*>(e);
    // No tip while a gesture runs.
    if (m_geste.bTasteUnten || m_geste.bZiehen)
        return true;
    CPlanToolTip::Zeige(*h, viewport(), GetGuiLg(), m_treffer.rcSchwerpunkt, m_zeichnung.tools,
                        [this](const tagLGINFO* pLg) { return ToolTipHtml(pLg); });
    return true;
}
