// The main window's document commands and their update handlers: open, recent files, close, new
// vehicle and combination, uncouple, the vehicle worked on, the views, and the dialogs of later parts,
// each disabled while its dialog is missing. Dropped files open as from the recent files.
#include "app/CMainFrame.h"

#include "app/CChildFrame.h"
#include "app/CQOR2App.h"
#include "app/CQORRibbonBar.h"
#include "app/DokumentBefehle.h"
#include "app/MainRibbonLayout.h"
#include "catalogue/IHlbAdapterOwner.h"
#include "model/document/CQOR1Doc.h"
#include "model/plan/CQOR.h"
#include "model/text/TextProvider.h"
#include "model/vehicle/CFahrzeug.h"
#include "model/vehicle/FahrzeugArt.h"
#include "platform/CCmdUI.h"
#include "platform/ResourceModule.h"
#include "reports/CDlgMailSettings.h"
#include "ui/IMessageBoxService.h"
#include "views/Befehle.h"
#include "views/CQOR1View.h"
#include "views/CQOR2View.h"
#include "views/CTabbedViewView.h"
#include "views/CViewDruck.h"
#include "views/ILastDlg.h"
#include "views/IPlanDialogs.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>

using namespace Befehle;

namespace {

QString Text(quint32 id)
{
    return QString::fromStdString(LoadResString(id));
}

// Whether the plan view shown in the child (its tab, or a visible pane of the divided view) is blocked.
// The plan view on show in the child: its tab, or a visible splitter pane.
CQOR2View* GezeigtePlanAnsicht(const CChildFrame* child)
{
    // With no child or no tabbed host, there is no plan view on show.
    const CTabbedViewView* host = child ? child->GetTabbedView() : nullptr;
    if (!host)
        return nullptr;
    CQOR2View* view = host->GetSelectedTabWndOfClass<CQOR2View>();
    // The selected tab comes first; a plan view in the splitter counts only if its pane is
    // visible, since a hidden pane is not shown.
    if (!view) {
        view = host->GetSplitterPaneOfClass<CQOR2View>();
        if (view && !host->IsInVisibleSplitterPane(view))
            view = nullptr;
    }
    return view;
}

bool PlanViewBlockiert(const CChildFrame* child)
{
    const CQOR2View* view = GezeigtePlanAnsicht(child);
    return view && view->IsBlockiert();
}

// The file of a drop: the first local file.
QString DroppedFile(const QMimeData* data)
{
    // Non-local URLs are skipped, so a drop of web links alone gives an empty path and is refused.
    if (!data || !data->hasUrls())
        return QString();
    for (const QUrl& url : data->urls())
        if (url.isLocalFile())
            return url.toLocalFile();
    return QString();
}

} // namespace

void CMainFrame::RegisterDocumentCommands()
{
    CommandTable& t = m_commands;
    // This update handler is shared by every command that needs only an open document.
    auto hasDoc = [](CCmdUI& cmdUI) { cmdUI.Enable(GetActiveDoc() != nullptr); };

    for (unsigned id : {kCmdOeffnenOhneMenue, kCmdOeffnen}) {
        t.On(id, [this](unsigned) { OnOpen(); });
        // Opening is offered only while the open dialog service is installed; OnOpen checks the
        // same service again.
        t.OnUpdate(id, [this](CCmdUI& cmdUI) { cmdUI.Enable(bool(m_services.open)); });
    }
    t.OnRange(kCmdZuletztGeoeffnet, kCmdZuletztGeoeffnetLetzte, [](unsigned id) {
        CQOR2App* app = CQOR2App::Instance();
        const QStringList files = app ? app->RecentFiles() : QStringList();
        // The id's offset from the first recent-file command is the list index. With two recent
        // files, kCmdZuletztGeoeffnet + 3 gives index 3, which is at least the list size, so
        // nothing happens. Without an application the list is empty, so app is never used.
        const int index = int(id) - kCmdZuletztGeoeffnet;
        if (index < files.size())
            app->OpenDocumentFile(files[index]);
    });
    t.OnUpdateRange(kCmdZuletztGeoeffnet, kCmdZuletztGeoeffnetLetzte,
                    [](CCmdUI& cmdUI) { cmdUI.Enable(true); });

    t.On(kCmdSchliessen, [this](unsigned) { CloseActiveChild(); });
    t.OnUpdate(kCmdSchliessen, hasDoc);

    t.On(kCmdNeuesFahrzeug, [this](unsigned) { OnNewFahrzeug(); });
    t.OnUpdate(kCmdNeuesFahrzeug, [this](CCmdUI& cmdUI) { cmdUI.Enable(bool(m_services.newFahrzeug)); });
    t.On(kCmdNeueKombination, [this](unsigned) { OnNewKombination(); });
    t.OnUpdate(kCmdNeueKombination, [this](CCmdUI& cmdUI) { cmdUI.Enable(bool(m_services.newKombination)); });

    t.On(kCmdAbkoppeln, [this](unsigned) { OnAbkoppeln(); });
    t.OnUpdate(kCmdAbkoppeln, [](CCmdUI& cmdUI) {
        CQOR1Doc* doc = GetActiveDoc();
        // Uncoupling needs a document that has a trailer.
        cmdUI.Enable(doc && doc->GetAnhaenger());
    });

    const std::pair<unsigned, int> aktiv[] = {{kCmdZugfahrzeugAktiv, CQOR1Doc::kAktivZugfahrzeug},
                                              {kCmdAnhaengerAktiv, CQOR1Doc::kAktivAnhaenger}};
    for (const auto& [id, nIndex] : aktiv)
        t.On(id, [nIndex = nIndex](unsigned) {
            // The views are notified, without deferral, only when the active vehicle really
            // changed.
            if (DokumentBefehle::WechsleAktivIndex(GetActiveDoc(), nIndex))
                PostViewNotifyAll(false, AnsichtMeldung::kFahrzeugGewechselt);
        });
    for (unsigned id : {kCmdZugfahrzeugAktiv, kCmdAnhaengerAktiv}) {
        t.OnUpdate(id, [id](CCmdUI& cmdUI) {
            bool bEnable = false;
            int nCheck = 0;
            // The flag tells which of the two commands is being updated; if the call leaves them
            // unset, the command stays disabled and unticked.
            DokumentBefehle::AktivIndexZustand(GetActiveDoc(), id == unsigned(kCmdZugfahrzeugAktiv), &bEnable,
                                               &nCheck);
            cmdUI.Enable(bEnable);
            cmdUI.SetCheck(nCheck);
        });
    }

    // The views: kind 0 to 3 into the splitter's upper row, -1 swaps the rows.
    const std::pair<unsigned, int> views[] = {{kCmdVorlageZeigen, 0},
                                              {kCmdPlanZeigen, 1},
                                              {kCmdSicherungZeigen, 2},
                                              {kCmd3DZeigen, 3},
                                              {kCmdZeilenTauschen, -1}};
    for (const auto& [id, kind] : views) {
        t.On(id, [this, kind = kind](unsigned) { OnShowView(kind); });
        t.OnUpdate(id, [this, kind = kind](CCmdUI& cmdUI) {
            CChildFrame* child = ActiveChild();
            CTabbedViewView* host = child ? child->GetTabbedView() : nullptr;
            if (!host) {
                cmdUI.Enable(false);
                return;
            }
            // Swapping the rows needs the splitter tab to be selected. Each view command is
            // disabled while the upper row already shows its kind; for example, kCmdPlanZeigen
            // (kind 1) is off when GetRowKind(0) is 1.
            cmdUI.Enable(kind < 0 ? host->IsSplitterTabSelected() : host->GetRowKind(0) != kind);
        });
    }

    // Add an axle while the vehicle view is shown (its tab, or a pane of the split view).
    t.On(kCmdAchseHinzufuegen, [this](unsigned) {
        // The document may be null and the template view not on show; FuegeAchseHinzu receives
        // both facts as they are.
        DokumentBefehle::FuegeAchseHinzu(GetActiveDoc(), IsTemplateViewShown(), ShownTemplateView());
    });
    t.OnUpdate(kCmdAchseHinzufuegen, [this](CCmdUI& cmdUI) {
        CQOR1Doc* doc = GetActiveDoc();
        const CFahrzeug* v = doc ? doc->GetAktivFahrzeug(false) : nullptr;
        // Adding an axle needs an active vehicle, a visible template view, and the vehicle's own
        // permission.
        cmdUI.Enable(v && IsTemplateViewShown() && v->CanAddAchse());
    });

    // The side-difference percentage: the combo shows the value of the vehicle worked on.
    t.On(kCmdSeitenDifferenz, [](unsigned) {}); // the entry comes with OnCommand
    t.OnUpdate(kCmdSeitenDifferenz, [this](CCmdUI& cmdUI) {
        CQOR1Doc* doc = GetActiveDoc();
        const CFahrzeug* v = doc ? doc->GetAktivFahrzeug(false) : nullptr;
        // A semitrailer tractor, or no vehicle at all, gives -1. The command is enabled only for
        // an entry greater than 0.
        const int entry = v && v->GetFahrzeugTyp() != FahrzeugArt::kSattelzugmaschine
                              ? DokumentBefehle::ProzentEintrag(v->m_nSeitenProzent)
                              : -1;
        cmdUI.Enable(entry > 0);
        auto* combo = m_ribbon ? qobject_cast<QComboBox*>(m_ribbon->Control(kCmdSeitenDifferenz)) : nullptr;
        // The combo is not reset while its drop-down list is open, so the planner's pick is not
        // overwritten while making it. A negative entry selects index 0.
        if (combo && !combo->view()->isVisible())
            combo->setCurrentIndex(std::max(entry, 0));
    });

    // The report dialog of the open document.
    t.On(kCmdBericht, [](unsigned) {
        if (CQOR1Doc* doc = GetActiveDoc())
            doc->OnDrucken();
    });
    t.OnUpdate(kCmdBericht, [](CCmdUI& cmdUI) {
        CQOR1Doc* doc = GetActiveDoc();
        // The report needs at least one vehicle in the document.
        cmdUI.Enable(doc && doc->GetFirstFahrzeug());
    });

    // The dialogs of later parts, each enabled only when it is installed.
    t.On(kCmdNutzbareLF, [this](unsigned) {
        CQOR1Doc* doc = GetActiveDoc();
        // The views may refuse to be left, for example to keep unfinished input; the dialog then
        // does not open.
        if (doc && m_services.nutzbareLF &&
            doc->CanLeaveViews(VerlassenGrund::kNutzflaecheBearbeiten, 0, nullptr, nullptr))
            m_services.nutzbareLF(this, doc);
    });
    t.OnUpdate(kCmdNutzbareLF, [this](CCmdUI& cmdUI) {
        CQOR1Doc* doc = GetActiveDoc();
        const CFahrzeug* v = doc ? doc->GetAktivFahrzeug(false) : nullptr;
        // This needs the installed dialog and an active vehicle that is not a semitrailer tractor.
        cmdUI.Enable(m_services.nutzbareLF && v && v->GetArt() != FahrzeugArt::kSattelzugmaschine);
    });
    t.On(kCmdImport, [this](unsigned) {
        // An empty path lets the import service choose the file itself; OpenPendingPath passes a
        // real path instead.
        if (m_services.importFile)
            m_services.importFile(this, QString());
    });
    t.OnUpdate(kCmdImport, [this](CCmdUI& cmdUI) { cmdUI.Enable(bool(m_services.importFile)); });
    t.On(kCmdExport, [this](unsigned) {
        if (CQOR1Doc* doc = GetActiveDoc())
            DokumentBefehle::Exportiere(this, *doc, m_services.exportDoc);
    });
    t.OnUpdate(kCmdExport, [this](CCmdUI& cmdUI) { cmdUI.Enable(m_services.exportDoc && GetActiveDoc()); });
    // The catalogue browser needs no document; only a blocked plan view on show holds it back.
    t.On(kCmdErweiterungen, [this](unsigned) {
        // The handler repeats the update's check, because the blocked state can change between the
        // update and the click.
        if (m_services.editLgsFsmExt && !PlanViewBlockiert(ActiveChild()))
            m_services.editLgsFsmExt(this, GetActiveDoc());
    });
    t.OnUpdate(kCmdErweiterungen, [this](CCmdUI& cmdUI) {
        cmdUI.Enable(m_services.editLgsFsmExt && !PlanViewBlockiert(ActiveChild()));
    });
    // The load-position dialog: closed when open, else opened for the template view of the selected tab.
    t.On(kCmdLastDlg, [this](unsigned) { OnLastDlg(); });
    t.OnUpdate(kCmdLastDlg, [this](CCmdUI& cmdUI) {
        // The command is ticked while the dialog is open. It stays enabled then so that the dialog
        // can be closed, and otherwise only while the selected view is a template view.
        const bool bOffen = IPlanDialogs::Of(&m_run).GetLastDlg() != nullptr;
        CChildFrame* child = ActiveChild();
        const CTabbedViewView* host = child ? child->GetTabbedView() : nullptr;
        const bool bVorlage = host && dynamic_cast<CQOR1View*>(host->GetSelectedView()) != nullptr;
        cmdUI.Enable(bOffen || bVorlage);
        cmdUI.SetCheck(bOffen ? 1 : 0);
    });

    // A ZL item into the template view shown.
    t.On(kCmdZLHinzufuegen, [this](unsigned) {
        if (CQOR1View* view = ShownTemplateView())
            view->AddZL();
    });
    t.OnUpdate(kCmdZLHinzufuegen, [this](CCmdUI& cmdUI) { cmdUI.Enable(ShownTemplateView() != nullptr); });
    // Printing: the view of the window prints itself; the page setup is the program's.
    t.On(kCmdAnsichtDrucken, [this](unsigned) {
        CChildFrame* child = ActiveChild();
        // Printing goes through the view host as kCmdDrucken, so the view that is shown prints
        // itself.
        if (CTabbedViewView* host = child ? child->GetTabbedView() : nullptr)
            host->RouteCommand(kCmdDrucken, nullptr);
    });
    t.OnUpdate(kCmdAnsichtDrucken, hasDoc);
    t.On(kCmdDruckerEinrichten, [this](unsigned) { CViewDruck::Einrichten(this); });
    t.OnUpdate(kCmdDruckerEinrichten, [](CCmdUI& cmdUI) { cmdUI.Enable(true); });
    // The mail settings page of the options.
    t.On(kCmdMailEinstellungen, [this](unsigned) { CDlgMailSettings(this).exec(); });
    t.OnUpdate(kCmdMailEinstellungen, [](CCmdUI& cmdUI) { cmdUI.Enable(true); });

    // Remove the selected axle, and the group flag of the selected axle.
    t.On(kCmdAchseEntfernen, [this](unsigned) { OnRemoveAchse(); });
    // CanRemoveAchse is static, so this capture-less lambda can call it; it finds the frame
    // through Instance().
    t.OnUpdate(kCmdAchseEntfernen, [](CCmdUI& cmdUI) { cmdUI.Enable(CanRemoveAchse()); });
    for (unsigned id : {kCmdAchsGruppe, kCmdAchsGruppeOhneMenue})
        t.On(id,
             [this](unsigned) { DokumentBefehle::SchalteAchsGruppe(GetActiveDoc(), ShownTemplateView()); });
    t.OnUpdate(kCmdAchsGruppe, [this](CCmdUI& cmdUI) {
        CQOR1View* view = ShownTemplateView();
        if (!view) {
            cmdUI.Enable(false);
            // With no template view shown, the command is disabled and given check state 2 instead
            // of a plain tick or no tick.
            cmdUI.SetCheck(2);
            return;
        }
        const CFahrzeug* v = view->GetAchsFahrzeug();
        // When no axle is selected, -1 is passed to the vehicle's checks as the axle index.
        const int nAchse = view->IsAchseSelected() ? view->GetHitAchse() : -1;
        cmdUI.SetCheck(v && v->IsAchseGruppiert(nAchse) ? 1 : 0);
        cmdUI.Enable(v && v->CanSchalteAchsGruppe(nAchse));
    });
}

CQOR1View* CMainFrame::ShownTemplateView() const
{
    CChildFrame* child = ActiveChild();
    const CTabbedViewView* host = child ? child->GetTabbedView() : nullptr;
    // IsTemplateViewShown is true only with a host that has a template view, so host is not null
    // when it is used.
    return IsTemplateViewShown() ? dynamic_cast<CQOR1View*>(host->GetTemplateView()) : nullptr;
}

bool CMainFrame::CanRemoveAchse()
{
    CMainFrame* frame = Instance();
    // The frame may not exist yet or any more; KannAchseEntfernen then gets a null view.
    return DokumentBefehle::KannAchseEntfernen(frame ? frame->ShownTemplateView() : nullptr);
}

void CMainFrame::OnRemoveAchse()
{
    // The check is repeated because the command can arrive without a fresh update, for example
    // through a shortcut.
    if (!CanRemoveAchse())
        return;
    CQOR1View* view = ShownTemplateView();
    CQOR1Doc* doc = GetActiveDoc();
    // The axle is removed only when the question is answered Yes.
    if (MessageBoxes().Show(this, Text(149), Text(148), IMessageBoxService::Icon::Question,
                            IMessageBoxService::Buttons::YesNo) == IMessageBoxService::kYes)
        DokumentBefehle::EntferneAchse(doc, view);
}

void CMainFrame::OnLastDlg()
{
    if (ILastDlg* dlg = IPlanDialogs::Of(&m_run).GetLastDlg()) {
        // An open dialog is closed through its own owner view, which need not be the view selected
        // now.
        IPlanDialogs::Of(&m_run).ToggleLastDlg(dlg->GetOwnerView(), 0.0);
        return;
    }
    CChildFrame* child = ActiveChild();
    CTabbedViewView* host = child ? child->GetTabbedView() : nullptr;
    auto* view = host ? dynamic_cast<CQOR1View*>(host->GetSelectedView()) : nullptr;
    if (!view)
        return;
    CQOR1View::SPositionInfo info;
    // The point (-1, -1) is passed to ask for the current position rather than one under a mouse
    // point. The position is scaled by 1000 when it is handed over; for example, 2.5 becomes 2500.
    view->CalcPositionInfo(&info, QPoint(-1, -1));
    IPlanDialogs::Of(&m_run).ToggleLastDlg(view, info.dPosition * 1000.0);
    // The view is repainted so that it shows the dialog's new state.
    view->viewport()->update();
}

bool CMainFrame::IsTemplateViewShown() const
{
    CChildFrame* child = ActiveChild();
    const CTabbedViewView* host = child ? child->GetTabbedView() : nullptr;
    if (!host || !host->GetTemplateView())
        return false;
    // In the split tab, the template view counts only while its pane is visible; otherwise it must
    // be the selected tab's view.
    if (host->IsSplitterTabSelected())
        return host->IsInVisibleSplitterPane(host->GetTemplateView());
    return host->GetSelectedView() == host->GetTemplateView();
}

void CMainFrame::OnOpen()
{
    if (!m_services.open)
        return;
    // A document that is open must allow its views to be left before another file is opened.
    if (CQOR1Doc* doc = GetActiveDoc())
        if (!doc->CanLeaveViews(VerlassenGrund::kDokumentOeffnen, 0, nullptr, nullptr))
            return;
    DocumentServices::OpenChoice choice;
    if (!m_services.open(this, choice) || choice.path.isEmpty())
        return;
    // The first entry is opened. Only if that succeeds, and the partner was requested, is entry 1
    // loaded as the trailer.
    if (OpenFile(choice.path, 0, choice.bSingle) && choice.bPartner)
        LoadPartnerEntry(choice.path, 1);
}

void CMainFrame::OnNewKombination()
{
    // The old document is closed, with its save question, before the dialog asks for the new
    // combination.
    if (!m_services.newKombination || !CloseActiveChildForNew())
        return;
    DocumentServices::KombiChoice choice;
    if (m_services.newKombination(this, choice))
        NewKombination(choice.zugPath, choice.newPath, choice.anhaengerPath, choice.dKupplungMm);
}

void CMainFrame::OnAbkoppeln()
{
    CQOR1Doc* doc = GetActiveDoc();
    if (!doc || !doc->GetAnhaenger())
        return;
    if (!doc->CanLeaveViews(VerlassenGrund::kAbkoppeln, 0, nullptr, nullptr))
        return;
    // The trailer's type is read before RemovePartner, because uncoupling removes the trailer from
    // the document.
    const int nTyp = doc->GetAnhaenger()->GetFahrzeugTyp();
    if (RemovePartner(false))
        doc->NotifyViews(DokumentMeldung::kAbgekoppelt, nTyp);
}

void CMainFrame::OnShowView(int nKind)
{
    CChildFrame* child = ActiveChild();
    if (!child || !child->GetTabbedView())
        return;
    // The host was checked above, so ShowView always has a target. The 3D render flag follows
    // afterwards, because the switch can hide or reveal the 3D view.
    child->GetTabbedView()->ShowView(nKind);
    Update3DViewRenderFlag();
}

void CMainFrame::dragEnterEvent(QDragEnterEvent* event)
{
    // Only a drop that carries a local file shows the drop cursor.
    if (!DroppedFile(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void CMainFrame::dropEvent(QDropEvent* event)
{
    const QString path = DroppedFile(event->mimeData());
    if (path.isEmpty())
        return;
    event->acceptProposedAction();
    // Opened once the drop has ended, so the source is not kept waiting by a question.
    QMetaObject::invokeMethod(
        this,
        [path] {
            if (CQOR2App* app = CQOR2App::Instance())
                app->OpenDocumentFile(path);
        },
        Qt::QueuedConnection);
}

IHlbAdapterOwner* CMainFrame::GetPlanZiehZiel() const
{
    const CQOR2View* view = GezeigtePlanAnsicht(ActiveChild());
    // The loading ramp of the plan view on show is the drag target only if it is an
    // IHlbAdapterOwner; otherwise, and with no plan view, the result is null.
    return view ? dynamic_cast<IHlbAdapterOwner*>(view->GetLaderampe()) : nullptr;
}
