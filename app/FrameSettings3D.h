// The main window and the application as the 3D settings commands use them: the frame's window for the
// dialogs, the start of 3D through the application, and the active document closed and opened again
// around that start.
#pragma once

#include "app/Settings3DCommands.h"

class CMainFrame;

class FrameSettings3D final : public Settings3DCommands::IQuelle
{
public:
    explicit FrameSettings3D(CMainFrame& frame) : m_frame(frame) {}
    QWidget& Fenster() override;
    bool Is3DUnavailable() const override;
    bool Start3DWith(const GlSettingsRecord& record) override;
    bool HatOffenesDokument() const override;
    QString OffenerPfad() const override;
    bool SchliesseDokument() override;
    void OeffneDatei(const QString& path) override;

private:
    CMainFrame& m_frame;
};
