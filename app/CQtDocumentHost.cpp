// The Qt side of a document.
#include "app/CQtDocumentHost.h"

#include "app/CChildFrame.h"
#include "app/CQOR2App.h"
#include "app/DocumentServices.h"
#include "loadsecuring/CQORLgSicherungView.h"
#include "model/text/HtmlText.h"
#include "model/text/TextFormat.h"
#include "model/text/TextProvider.h"
#include "reports/CDlgDrucken2.h"
#include "ui/IMessageBoxService.h"
#include "views/CTabbedViewView.h"

#include <QWidget>

CQtDocumentHost::CQtDocumentHost(QWidget* window, const DocumentServices* services)
    : m_pWindow(window), m_pServices(services)
{
}

// A null window leaves the caption as it is. Otherwise the suffix follows the title directly, so
// "Truck" with " (read-only)" becomes "Truck (read-only)".
void CQtDocumentHost::SetFrameTitle(const std::string& title)
{
    if (m_pWindow)
        m_pWindow->setWindowTitle(QString::fromStdString(title + m_strTitelZusatz));
}

void CQtDocumentHost::ShowMessage(const std::string& caption, const std::string& htmlBody, int nButton)
{
    IMessageBoxService::HtmlBox box;
    box.caption = QString::fromStdString(caption);
    box.text = QString::fromStdString(htmlBody);
    // One button whose id and result are both nButton. Since there is only one choice, the box's
    // return value is ignored.
    box.buttons = {{nButton, nButton}};
    MessageBoxes().ShowHtml(m_pWindow, box, nullptr);
}

int CQtDocumentHost::AskFileName(bool bKombination, const std::string&, const std::string& presetName,
                                 std::string& folder, std::string& name)
{
    // Without an installed save-name question this returns 0, the same as a cancel, and `folder`
    // and `name` are left untouched.
    if (!m_pServices || !m_pServices->askSaveName)
        return 0;
    QString qFolder;
    QString qName;
    // The output strings are written only after the question is accepted, so a cancel leaves the
    // caller's values as they were.
    if (!m_pServices->askSaveName(m_pWindow, bKombination, QString::fromStdString(presetName), qFolder,
                                  qName))
        return 0;
    folder = qFolder.toStdString();
    name = qName.toStdString();
    return kButtonOk;
}

bool CQtDocumentHost::AskReplaceChangedFile(const std::string& path)
{
    constexpr int kErsetzen = 61453, kNichtErsetzen = 61454;
    constexpr int kFrageBild = 814;
    IMessageBoxService::HtmlBox box;
    box.caption = QString::fromStdString(LoadResString(273));
    box.text = QString::fromStdString(FormatResChecked(61452, {EscapeHtml(path)}));
    box.iconId = kFrageBild;
    // The first button is the one Return presses: a hasty Return leaves the other program's file alone.
    box.buttons = {{kNichtErsetzen, kNichtErsetzen}, {kErsetzen, kErsetzen}};
    // Only the replace button gives true; the other button, or closing the box any other way,
    // keeps the file.
    return MessageBoxes().ShowHtml(m_pWindow, box, nullptr) == kErsetzen;
}

bool CQtDocumentHost::AskSaveOhnePartner(const std::string& path, int nEintrag)
{
    constexpr int kAlleinSpeichern = 61457, kNichtSpeichern = 61458;
    constexpr int kFrageBild = 814;
    IMessageBoxService::HtmlBox box;
    box.caption = QString::fromStdString(LoadResString(273));
    // The body is HTML, so the path is escaped before it is inserted; the entry number goes in as
    // decimal text.
    box.text = QString::fromStdString(FormatResChecked(61456, {EscapeHtml(path), std::to_string(nEintrag)}));
    box.iconId = kFrageBild;
    // Return keeps the file as it is.
    box.buttons = {{kNichtSpeichern, kNichtSpeichern}, {kAlleinSpeichern, kAlleinSpeichern}};
    return MessageBoxes().ShowHtml(m_pWindow, box, nullptr) == kAlleinSpeichern;
}

void CQtDocumentHost::AddToRecentFileList(const std::string& path)
{
    // Without an application instance the path is not recorded anywhere.
    if (CQOR2App* app = CQOR2App::Instance())
        app->AddToRecentFileList(QString::fromStdString(path));
}

void CQtDocumentHost::ZeigeLetztenTab()
{
    // This only works when the window is a CChildFrame; any other window does nothing.
    if (auto* child = qobject_cast<CChildFrame*>(m_pWindow))
        child->RestoreTab();
}

void CQtDocumentHost::OpenPrintDialog(CFahrzeug* pVorn, CFahrzeug* pAnhaenger, CQOR1Doc* pDoc)
{
    // The trailer may be null for a single vehicle, but the document and the front vehicle are
    // both required.
    if (!pDoc || !pVorn)
        return;
    CDlgDrucken2 dialog(pDoc, pVorn, pAnhaenger, m_pWindow);
    if (CQOR2App* app = CQOR2App::Instance())
        dialog.SetProgramRun(&app->GetProgramRun());
    // Sketches are drawn only if the view host holds a load-securing view; otherwise the dialog
    // opens without a renderer.
    if (CTabbedViewView* host = GetViewHost())
        if (auto* sicherung = host->FindView<CQORLgSicherungView>())
            dialog.SetSkizzenRenderer(sicherung->SkizzenRenderer());
    dialog.exec();
}
