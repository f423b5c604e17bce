// The main window's side of the 3D settings commands.
#include "app/FrameSettings3D.h"

#include "app/CMainFrame.h"
#include "app/CQOR2App.h"
#include "model/document/CQOR1Doc.h"

QWidget& FrameSettings3D::Fenster()
{
    return m_frame;
}

bool FrameSettings3D::Is3DUnavailable() const
{
    // Without an application instance the answer is false, so 3D is treated as available here.
    const CQOR2App* app = CQOR2App::Instance();
    return app && app->Is3DUnavailable();
}

bool FrameSettings3D::Start3DWith(const GlSettingsRecord& record)
{
    // Without an application instance no start is attempted and false is returned; otherwise the
    // application's own answer is passed on.
    CQOR2App* app = CQOR2App::Instance();
    return app && app->Start3DWith(record);
}

bool FrameSettings3D::HatOffenesDokument() const
{
    return CMainFrame::GetActiveDoc() != nullptr;
}

QString FrameSettings3D::OffenerPfad() const
{
    const CQOR1Doc* doc = CMainFrame::GetActiveDoc();
    // An empty string when no document is active, otherwise the active document's path name
    // converted from a standard string.
    return doc ? QString::fromStdString(doc->GetPathName()) : QString();
}

bool FrameSettings3D::SchliesseDokument()
{
    return m_frame.CloseActiveChild();
}

void FrameSettings3D::OeffneDatei(const QString& path)
{
    m_frame.OpenFile(path, -1, false);
}
