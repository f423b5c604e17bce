// The 3D settings commands on their own, given what they use: while 3D is unavailable the settings chosen
// start it, around the open document's window, which closes first (when the planner agrees) and opens its
// file again afterwards.
#include "app/Settings3DCommands.h"

#include "platform/GlProbe.h"
#include "ui/Render3DServices.h"
#include "ui/ScriptedMessageBoxService.h"

#include <QFile>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// The 3D side with the settings dialog and the trial answered from the test.
class Dienste : public IRender3DServices
{
public:
    void InitTextureManager(int) override {}
    int InitModellCache() override { return 0; }
    int GetModell(int) override { return 0; }
    int ReleaseModellCache() override { return 0; }
    int InitDirectInput(QWidget*, unsigned) override { return 0; }
    void ReleaseDirectInput() override {}
    int ShowD3DSettingsDialog(GlSettingsRecord* record, bool, QWidget*) override
    {
        if (nDialog == 0)
            *record = GlSettings::Make(1280, 1024, 60, 4);
        return nDialog;
    }
    bool TrySettings3D(const GlSettingsRecord&) override { return bVersuch; }

    int nDialog = 0;
    bool bVersuch = true;
};

// The window, the 3D start and the open document, recording what the commands did with them.
class Quelle : public Settings3DCommands::IQuelle
{
public:
    QWidget& Fenster() override { return m_fenster; }
    bool Is3DUnavailable() const override { return true; }
    bool Start3DWith(const GlSettingsRecord& record) override
    {
        gestartet = record == GlSettings::Make(1280, 1024, 60, 4);
        return gestartet;
    }
    bool HatOffenesDokument() const override { return !pfad.isEmpty() && !geschlossen; }
    QString OffenerPfad() const override { return pfad; }
    bool SchliesseDokument() override
    {
        geschlossen = bSchliessbar;
        return bSchliessbar;
    }
    void OeffneDatei(const QString& path) override { geoeffnet = path; }

    QString pfad;
    bool bSchliessbar = true;
    bool gestartet = false;
    bool geschlossen = false;
    QString geoeffnet;

private:
    QWidget m_fenster;
};

} // namespace

TEST(Settings3DCommandsTest, TheSettingsStart3DAroundTheOpenDocumentsWindow)
{
    QTemporaryDir ordner;
    const QString datei = ordner.filePath(QStringLiteral("truck.qor"));
    {
        QFile f(datei);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    struct Fall
    {
        const char* was;
        bool bDokument;
        int nFrage; // the answer to closing the window
        bool bSchliessbar;
        int nDialog;
        bool bVersuch;
        bool bGestartet;
        bool bWiederGeoeffnet;
    };
    const Fall faelle[] = {
        {"no document open", false, IMessageBoxService::kYes, true, 0, true, true, false},
        {"the window closed and opened again", true, IMessageBoxService::kYes, true, 0, true, true, true},
        {"the planner keeps the window", true, IMessageBoxService::kNo, true, 0, true, false, false},
        {"the window refuses to close", true, IMessageBoxService::kYes, false, 0, true, false, false},
        {"the settings cancelled", true, IMessageBoxService::kYes, true, 2, true, false, false},
        {"settings the driver refuses", true, IMessageBoxService::kYes, true, 0, false, false, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        ScriptedMessageBoxService boxen;
        boxen.AddAnswer(f.nFrage);
        Dienste dienste;
        dienste.nDialog = f.nDialog;
        dienste.bVersuch = f.bVersuch;
        Quelle quelle;
        quelle.pfad = f.bDokument ? datei : QString();
        quelle.bSchliessbar = f.bSchliessbar;
        Settings3DCommands(quelle, &dienste).Run();
        EXPECT_EQ(quelle.gestartet, f.bGestartet);
        EXPECT_EQ(quelle.geoeffnet, f.bWiederGeoeffnet ? datei : QString());
        // The question comes only with a window to close, after settings the driver takes.
        const bool bFrage = f.bDokument && f.nDialog == 0 && f.bVersuch;
        ASSERT_FALSE(boxen.Records().isEmpty() && bFrage);
        EXPECT_EQ(!boxen.Records().isEmpty() &&
                      boxen.Records().front().buttons == IMessageBoxService::Buttons::YesNo,
                  bFrage);
    }
    // Without the 3D side's services the command does nothing.
    Quelle quelle;
    Settings3DCommands(quelle, nullptr).Run();
    EXPECT_FALSE(quelle.gestartet);
}
