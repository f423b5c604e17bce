// The main window's 3D settings commands: choosing the settings (and starting 3D with them while it is
// unavailable) and deleting the saved ones.
#pragma once

#include "platform/GlProbe.h"

#include <QString>

class IRender3DServices;
class QWidget;

class Settings3DCommands
{
public:
    // What the commands use of the program beside the 3D services: the window their dialog and boxes
    // belong to, the start of 3D while it is unavailable, and the open document's window, which closes
    // before that start and opens its file again after it.
    class IQuelle
    {
    public:
        virtual ~IQuelle() = default;
        virtual QWidget& Fenster() = 0;
        // 3D did not start with the program; Start3DWith starts it with `record` (false: it failed).
        virtual bool Is3DUnavailable() const = 0;
        virtual bool Start3DWith(const GlSettingsRecord& record) = 0;
        // Whether a document is open, and its file's path.
        virtual bool HatOffenesDokument() const = 0;
        virtual QString OffenerPfad() const = 0;
        // Closes the open document's window as closing does (asking to save); false when it stayed.
        virtual bool SchliesseDokument() = 0;
        virtual void OeffneDatei(const QString& path) = 0;
    };

    // `services` null: the settings command does nothing (it is disabled).
    Settings3DCommands(IQuelle& quelle, IRender3DServices* services) : m_quelle(quelle), m_pServices(services)
    {
    }

    // The 3D settings command (also after 0x8099): the settings dialog, then the settings saved (or 3D
    // started with them while it is unavailable).
    void Run();
    // Deletes the saved settings; nothing without them.
    void Delete();

private:
    // The 3D settings while 3D is unavailable: 3D starts with the settings chosen, around a closed and
    // reopened window.
    void StartFromSettings();

    IQuelle& m_quelle;
    IRender3DServices* m_pServices;
};
