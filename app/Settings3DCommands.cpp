// The main window's 3D settings commands.
#include "app/Settings3DCommands.h"

#include "app/CMainFrame.h"
#include "app/CQOR2App.h"
#include "model/document/CQOR1Doc.h"
#include "model/text/TextFormat.h"
#include "model/text/TextProvider.h"
#include "platform/SystemInfo.h"
#include "ui/IMessageBoxService.h"
#include "ui/ProgramRun.h"
#include "ui/Render3DServices.h"
#include "view3d/Settings3DRecord.h"

#include <QFile>

namespace {

QString Text(std::uint32_t id)
{
    return QString::fromStdString(LoadResString(id));
}

} // namespace

void Settings3DCommands::Run()
{
    // Without the 3D side's services the command is disabled.
    IRender3DServices* services = m_frame.GetProgramRun().Find<IRender3DServices>();
    if (services == nullptr)
        return;
    if (CQOR2App* app = CQOR2App::Instance(); app && app->Is3DUnavailable()) {
        StartFromSettings(*services, *app);
        return;
    }
    const QString path = GetUserDataPath(QStringLiteral("Direct3D.tbc"));
    GlSettingsRecord record{};
    const bool saved = Settings3DRecord::Load(path, &record);
    if (services->ShowD3DSettingsDialog(&record, saved, &m_frame) != 0)
        return;
    // Settings the driver refuses change nothing.
    if (!services->TrySettings3D(record))
        return;
    QString why;
    if (!Settings3DRecord::Save(path, record, &why)) {
        MessageBoxes().Show(&m_frame, Text(162), why, IMessageBoxService::Icon::Error,
                            IMessageBoxService::Buttons::Ok);
        return;
    }
    MessageBoxes().Show(&m_frame, Text(162), Text(163) + QLatin1Char('.'),
                        IMessageBoxService::Icon::Information, IMessageBoxService::Buttons::Ok);
}

void Settings3DCommands::StartFromSettings(IRender3DServices& services, CQOR2App& app)
{
    // 3D did not start: the settings begin empty, and the ones chosen start it now.
    GlSettingsRecord record{};
    if (services.ShowD3DSettingsDialog(&record, false, &m_frame) != 0)
        return;
    if (!services.TrySettings3D(record))
        return;
    // The open window's views were made without 3D: it closes (asking to save as closing does) and
    // opens again once 3D runs.
    QString reopen;
    if (const CQOR1Doc* doc = CMainFrame::GetActiveDoc()) {
        const int answer =
            MessageBoxes().Show(&m_frame, Text(160), Text(159), IMessageBoxService::Icon::Question,
                                IMessageBoxService::Buttons::YesNo);
        if (answer != IMessageBoxService::kYes)
            return;
        reopen = QString::fromStdString(doc->GetPathName());
        if (!m_frame.CloseActiveChild())
            return;
    }
    if (app.Start3DWith(record)) {
        MessageBoxes().Show(&m_frame, Text(162), Text(1510) + QLatin1Char('.'),
                            IMessageBoxService::Icon::Information, IMessageBoxService::Buttons::Ok);
    } else {
        MessageBoxes().Show(&m_frame, Text(156), QString::fromStdString(FormatS("$S.\n\n$S.", 2, 155u, 165u)),
                            IMessageBoxService::Icon::Error, IMessageBoxService::Buttons::Ok);
    }
    if (!reopen.isEmpty() && QFile::exists(reopen))
        m_frame.OpenFile(reopen, -1, false);
}

void Settings3DCommands::Delete()
{
    const QString path = GetUserDataPath(QStringLiteral("Direct3D.tbc"));
    if (!QFile::exists(path))
        return;
    if (!QFile::remove(path)) {
        MessageBoxes().Show(&m_frame, Text(162), QFile(path).errorString(), IMessageBoxService::Icon::Error,
                            IMessageBoxService::Buttons::Ok);
        return;
    }
    MessageBoxes().Show(&m_frame, Text(162), Text(163) + QLatin1Char('.'),
                        IMessageBoxService::Icon::Information, IMessageBoxService::Buttons::Ok);
}
