// The main window's 3D settings commands: choosing the settings (and starting 3D with them while it is
// unavailable) and deleting the saved ones.
#pragma once

class CMainFrame;
class CQOR2App;
class IRender3DServices;

class Settings3DCommands
{
public:
    explicit Settings3DCommands(CMainFrame& frame) : m_frame(frame) {}

    // The 3D settings command (also after 0x8099): the settings dialog, then the settings saved (or 3D
    // started with them while it is unavailable).
    void Run();
    // Deletes the saved settings; nothing without them.
    void Delete();

private:
    // The 3D settings while 3D is unavailable: 3D starts with the settings chosen, around a closed and
    // reopened window.
    void StartFromSettings(IRender3DServices& services, CQOR2App& app);

    CMainFrame& m_frame;
};
