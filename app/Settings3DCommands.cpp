// The main window's 3D settings commands.
#include "app/Settings3DCommands.h"

#include "model/text/TextFormat.h"
#include "model/text/TextProvider.h"
#include "platform/SystemInfo.h"
#include "ui/IMessageBoxService.h"
#include "ui/Render3DServices.h"
#include "view3d/Settings3DRecord.h"

#include <QFile>

namespace {

QString Text(std::uint32_t id)
{
    // Looks up the resource text with the given id and turns it into a QString; every title and
    // message below goes through here.
    return QString::fromStdString(LoadResString(id));
}

} // namespace

void Settings3DCommands::Run()
{
    // Without the 3D side's services the command is disabled.
    if (m_pServices == nullptr)
        return;
    // While 3D is unavailable, the chosen settings are not saved here; they start 3D instead, and
    // the saved file is neither read nor written.
    if (m_quelle.Is3DUnavailable()) {
        StartFromSettings();
        return;
    }
    const QString path = GetUserDataPath(QStringLiteral("Direct3D.tbc"));
    GlSettingsRecord record{};
    // The load result goes to the dialog with the record, so it knows whether `record` holds saved
    // values or is still empty.
    const bool saved = Settings3DRecord::Load(path, &record);
    // Any non-zero result from the dialog ends the command with nothing tried or saved.
    if (m_pServices->ShowD3DSettingsDialog(&record, saved, &m_quelle.Fenster()) != 0)
        return;
    // Settings the driver refuses change nothing.
    if (!m_pServices->TrySettings3D(record))
        return;
    QString why;
    // Saving happens only after the driver accepted the settings, so the file never holds settings
    // that TrySettings3D refused.
    if (!Settings3DRecord::Save(path, record, &why)) {
        MessageBoxes().Show(&m_quelle.Fenster(), Text(162), why, IMessageBoxService::Icon::Error,
                            IMessageBoxService::Buttons::Ok);
        return;
    }
    MessageBoxes().Show(&m_quelle.Fenster(), Text(162), Text(163) + QLatin1Char('.'),
                        IMessageBoxService::Icon::Information, IMessageBoxService::Buttons::Ok);
}

void Settings3DCommands::StartFromSettings()
{
    // 3D did not start: the settings begin empty, and the ones chosen start it now.
    GlSettingsRecord record{};
    // The null check in Run guards m_pServices here too, since Run is the only caller.
    if (m_pServices->ShowD3DSettingsDialog(&record, false, &m_quelle.Fenster()) != 0)
        return;
    if (!m_pServices->TrySettings3D(record))
        return;
    // The open window's views were made without 3D: it closes (asking to save as closing does) and
    // opens again once 3D runs.
    QString reopen;
    if (m_quelle.HatOffenesDokument()) {
        const int answer =
            MessageBoxes().Show(&m_quelle.Fenster(), Text(160), Text(159), IMessageBoxService::Icon::Question,
                                IMessageBoxService::Buttons::YesNo);
        if (answer != IMessageBoxService::kYes)
            return;
        // The path is read before the document closes, because afterwards there is no open
        // document to ask.
        reopen = m_quelle.OffenerPfad();
        // If the user keeps the document open (for example by cancelling the save question), 3D is
        // not started.
        if (!m_quelle.SchliesseDokument())
            return;
    }
    if (m_quelle.Start3DWith(record)) {
        MessageBoxes().Show(&m_quelle.Fenster(), Text(162), Text(1510) + QLatin1Char('.'),
                            IMessageBoxService::Icon::Information, IMessageBoxService::Buttons::Ok);
    } else {
        MessageBoxes().Show(&m_quelle.Fenster(), Text(156),
                            QString::fromStdString(FormatS("$S.\n\n$S.", 2, 155u, 165u)),
                            IMessageBoxService::Icon::Error, IMessageBoxService::Buttons::Ok);
    }
    // The file opens again whether or not the start succeeded; it is skipped when no document was
    // open or the file has gone meanwhile.
    if (!reopen.isEmpty() && QFile::exists(reopen))
        m_quelle.OeffneDatei(reopen);
}

void Settings3DCommands::Delete()
{
    const QString path = GetUserDataPath(QStringLiteral("Direct3D.tbc"));
    // Without a saved file, Delete shows no message at all.
    if (!QFile::exists(path))
        return;
    if (!QFile::remove(path)) {
        MessageBoxes().Show(&m_quelle.Fenster(), Text(162), QFile(path).errorString(),
                            IMessageBoxService::Icon::Error, IMessageBoxService::Buttons::Ok);
        return;
    }
    MessageBoxes().Show(&m_quelle.Fenster(), Text(162), Text(163) + QLatin1Char('.'),
                        IMessageBoxService::Icon::Information, IMessageBoxService::Buttons::Ok);
}
