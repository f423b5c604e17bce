// The main window's own commands and their update handlers: help, about, the language switch, the 3D
// settings, exit, and the rules of the commands that need an open document.
#include "app/CMainFrame.h"

#include "app/CAboutDlg.h"
#include "app/CChildFrame.h"
#include "app/CQOR2App.h"
#include "app/DokumentBefehle.h"
#include "app/FrameSettings3D.h"
#include "app/LanguageMenu.h"
#include "app/MainRibbonLayout.h"
#include "app/Settings3DCommands.h"
#include "model/document/CQOR1Doc.h"
#include "model/plan/CQOR.h"
#include "model/text/TextProvider.h"
#include "model/vehicle/CFahrzeug.h"
#include "model/vehicle/FahrzeugArt.h"
#include "platform/CCmdUI.h"
#include "ui/CDlgHelpText.h"
#include "ui/IMessageBoxService.h"
#include "ui/Render3DServices.h"
#include "ui/ShowMessage658.h"
#include "views/Befehle.h"
#include "views/CTabbedViewView.h"

#include <QSettings>

using namespace Befehle;

namespace {

QString Text(std::uint32_t id)
{
    return QString::fromStdString(LoadResString(id));
}

} // namespace

// Returns the language picked in this session if there is one, so the menu ticks the new choice
// before the program restarts; otherwise it returns the running application's code, and an empty
// string when there is no application.
QString CMainFrame::SelectedLanguage() const
{
    if (!m_selectedLanguage.isEmpty())
        return m_selectedLanguage;
    const CQOR2App* app = CQOR2App::Instance();
    return app ? app->LanguageCode() : QString();
}

void CMainFrame::RegisterCommands()
{
    CommandTable& t = m_commands;
    t.On(kCmdHilfe, [this](unsigned) { OnHelp(); });
    t.On(kCmdUeber, [this](unsigned) { OnAbout(); });
    t.OnRange(LanguageMenu::kFirstCommand, LanguageMenu::kLastCommand,
              [this](unsigned id) { OnLanguage(id); });
    // Each menu item maps to a position in the application's language list, for example
    // kFirstCommand + 2 gives index 2. The item is enabled only if that many languages exist, and
    // it is ticked when that code equals SelectedLanguage().
    t.OnUpdateRange(LanguageMenu::kFirstCommand, LanguageMenu::kLastCommand, [this](CCmdUI& cmdUI) {
        const CQOR2App* app = CQOR2App::Instance();
        const QStringList codes = app ? app->Languages() : QStringList();
        const int index = int(cmdUI.m_nID) - LanguageMenu::kFirstCommand;
        cmdUI.Enable(index < codes.size());
        cmdUI.SetCheck(index < codes.size() && codes[index] == SelectedLanguage() ? 1 : 0);
    });
    // The close is queued so it runs after this handler has returned; it then goes through
    // closeEvent, which can still refuse it while the active child will not close.
    for (unsigned id : {unsigned(kCmdBeenden), unsigned(kCmdBeendenOhneMenue)})
        t.On(id,
             [this](unsigned) { QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection); });
    for (unsigned id : {unsigned(kCmdSymbolleiste), unsigned(kCmdStatusleiste)}) {
        // The toolbar and status bar cannot be switched off: both are always shown as ticked and
        // disabled.
        t.OnUpdate(id, [](CCmdUI& cmdUI) {
            cmdUI.SetCheck(1);
            cmdUI.Enable(false);
        });
    }
    // The 3D settings dialog belongs to the 3D view; without its services there is nothing to set.
    t.On(kCmd3DEinstellungen, [this](unsigned) { RunSettings3D(); });
    // This is enabled only while render services are registered in m_run; RunSettings3D passes the
    // same lookup, which may be null, to Settings3DCommands.
    t.OnUpdate(kCmd3DEinstellungen,
               [this](CCmdUI& cmdUI) { cmdUI.Enable(m_run.Find<IRender3DServices>() != nullptr); });
    t.On(kCmd3DEinstellungenLoeschen, [this](unsigned) {
        FrameSettings3D quelle(*this);
        Settings3DCommands(quelle, m_run.Find<IRender3DServices>()).Delete();
    });
    // The notices of the checks that need an open document.
    for (unsigned id : {kCmdKupplungsPruefung, kCmdFahrzeugPruefung})
        t.On(id, [this](unsigned) { ShowMessage658(this); });
    for (unsigned id : {kCmdKupplungsPruefung, kCmdFahrzeugPruefung, kCmdMotorfahrzeugVorn,
                        kCmdAnhaengerBearbeitet, kCmdAnhaengerBearbeitetHinweis, kCmdAnhaengerGeaendert})
        t.OnUpdate(id, [id](CCmdUI& cmdUI) {
            // GetActiveDoc() may be null here; DokumentBefehle decides from the document and the
            // command id together.
            cmdUI.Enable(DokumentBefehle::IstFahrzeugBefehlFrei(GetActiveDoc(), id));
        });
    // Functions withdrawn from this edition: a plain notice, or nothing at all.
    for (unsigned id : kCmdZurueckgezogen)
        t.On(id, [this](unsigned) {
            MessageBoxes().Show(this, Text(273), Text(1401), IMessageBoxService::Icon::Warning,
                                IMessageBoxService::Buttons::Ok);
        });
    t.On(kCmdZurueckgezogenHinweis, [this](unsigned) {
        MessageBoxes().Show(this, Text(273), Text(1402), IMessageBoxService::Icon::Warning,
                            IMessageBoxService::Buttons::Ok);
    });
    // An empty handler still registers the id, so the command table takes it and it is not routed
    // on to the views.
    for (unsigned id : kCmdOhneWirkung)
        t.On(id, [](unsigned) {});
    for (unsigned id : kCmdOhneWirkungFrei)
        t.OnUpdate(id, [](CCmdUI& cmdUI) { cmdUI.Enable(true); });
    t.OnUpdate(kCmdZurueckgezogenHinweis, [](CCmdUI& cmdUI) { cmdUI.Enable(true); });
    // The document commands go into the same table, so both sets are looked up by the one Execute
    // call in OnCommand.
    RegisterDocumentCommands();
}

bool CMainFrame::OnCommand(int id, int index)
{
    // Zero and negative ids are never commands and are refused before the table is consulted.
    if (id <= 0)
        return false;
    // The combo's chosen index is stored here because the table's handler for this id is empty;
    // the table is still run afterwards.
    if (id == kCmdSeitenDifferenz)
        DokumentBefehle::SetSeitenProzent(GetActiveDoc(), index);
    // Ids that the frame's table handles stop here; only the rest reach the views.
    if (m_commands.Execute(unsigned(id)))
        return true;
    // What the frame does not run goes to the views of the active document.
    CChildFrame* child = ActiveChild();
    CTabbedViewView* host = child ? child->GetTabbedView() : nullptr;
    return host && host->RouteCommand(id, nullptr);
}

void CMainFrame::RouteCommandToViews(CCmdUI& cmdUI)
{
    // The views of the active document answer after the frame; no document, no views.
    CChildFrame* child = ActiveChild();
    // The same CCmdUI is passed on, so a view can overwrite the enable and check state the frame
    // has already set.
    if (CTabbedViewView* host = child ? child->GetTabbedView() : nullptr)
        host->RouteCommand(int(cmdUI.m_nID), &cmdUI);
}

void CMainFrame::OnLanguage(unsigned id)
{
    CQOR2App* app = CQOR2App::Instance();
    if (!app)
        return;
    // Switch receives selected and may change it; the result is kept in m_selectedLanguage so that
    // later menu updates show the choice.
    QString selected = SelectedLanguage();
    auto settings = CQOR2App::UserSettings();
    const LanguageMenu::SwitchResult result = LanguageMenu::Switch(
        int(id) - LanguageMenu::kFirstCommand, app->Languages(), selected, app->LanguageCode(), *settings);
    m_selectedLanguage = selected;
    // A notice is shown only when the choice was saved for the next start rather than applied now.
    if (result == LanguageMenu::SAVED_NEXT_START)
        MessageBoxes().Show(this, Text(273), Text(331), IMessageBoxService::Icon::Information,
                            IMessageBoxService::Buttons::Ok);
}

void CMainFrame::RunSettings3D()
{
    FrameSettings3D quelle(*this);
    Settings3DCommands(quelle, m_run.Find<IRender3DServices>()).Run();
}

void CMainFrame::OnHelp()
{
    CDlgHelpText dialog(this);
    // The title is the second line of the resource text; for "a\nb\nc" the section gives "b".
    dialog.SetTitle(Text(633).section(QLatin1Char('\n'), 1, 1));
    // The help page id is the resource text read as an unsigned number; text that is not a number
    // gives 0.
    dialog.SetResourceId(Text(649).toUInt());
    dialog.exec();
}

void CMainFrame::OnAbout()
{
    CAboutDlg dialog(this);
    dialog.exec();
}
