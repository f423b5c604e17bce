// Every kind of edit in the running program marks what changed in the file through the document's one edit
// scope: the same marks, the same views told, the caption's "*" and a save that writes; an edit that
// changes nothing of what the file keeps marks nothing, tells nobody and leaves the file as it is.
#include "AufzeichnenderHost.h"
#include "SampleTruckProgramTest.h"

#include "app/CChildFrame.h"
#include "app/CMainFrame.h"
#include "app/CQOR2App.h"
#include "catalogue/CDlgLgUeberstand.h"
#include "catalogue/CPlanEditDialogs.h"
#include "loadsecuring/CPshLgSichgWizard.h"
#include "loadsecuring/CQORLgSicherungView.h"
#include "loadsecuring/ISecuringDialogs.h"
#include "loadsecuring/ISecuringWizard.h"
#include "model/document/CQOR1Doc.h"
#include "model/plan/CLadeeinheit.h"
#include "model/plan/CQOR.h"
#include "model/plan/SLadungVorlage.h"
#include "model/plan/tagLGINFO.h"
#include "model/vehicle/CFahrzeug.h"
#include "model/vehicle/CZurrmittel.h"
#include "model/vehicle/CZurrpunkt.h"
#include "model/vehicle/ZurrAusruestung.h"
#include "tests/support/LadungBau.h"
#include "tests/support/MarkenTestZugang.h"
#include "ui/CDlgBase.h"
#include "ui/CEditLast.h"
#include "ui/CommandEvent.h"
#include "ui/ControlId.h"
#include "ui/ProgramRun.h"
#include "ui/ScriptedMessageBoxService.h"
#include "views/Befehle.h"
#include "views/CQOR1View.h"
#include "views/CQOR2View.h"
#include "views/CTabbedViewView.h"
#include "views/SliderValueEvent.h"

#include <QCoreApplication>
#include <QFile>
#include <QMouseEvent>
#include <QPointer>
#include <QTest>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// The lashing-point form as a planner fills it: one point 600 mm in from side A, 750 mm from the front
// and half a metre further at each opening, near points giving way.
class PunktFormular : public ISecuringDialogs
{
public:
    explicit PunktFormular(ProgramRun& run) : m_installation(run, *this) {}
    bool HasEditor(int) const override { return true; }
    bool EditZurrpunkt(QWidget*, ZurrpunktWerte& w) override
    {
        w.nFlags = 1;
        w.dX = 0.75 + 0.5 * nGeoeffnet++;
        w.dY = 0.6;
        w.dKraft = 2000.0;
        w.nReihe = 0;
        w.bErsetzen = true;
        return true;
    }
    // The device form: what it does to the vehicle's devices, and whether it says it changed them.
    bool EditZurrmittel(QWidget*, CFahrzeug& f) override
    {
        ++nGeraeteFormular;
        return geraete ? geraete(f) : false;
    }
    int nGeoeffnet = 0;
    int nGeraeteFormular = 0;
    std::function<bool(CFahrzeug&)> geraete;

private:
    ServiceInstallation<ISecuringDialogs> m_installation;
};

// One kind of edit: what is done before the marks are cleared, the edit itself (while the views' host
// writes down what it is told), what follows before the save, and whether the file's content changes.
struct BearbeitungsFall
{
    const char* name;
    int nTab;
    std::function<void()> vorher;
    std::function<void()> tun;
    std::function<void()> nachher;
    bool bGeaendert;
    // The edit works its steps out as it goes (a drag): the views hear of them whatever the end.
    bool bZwischenschritte = false;
};

class BearbeitungMarkenTest : public SampleTruckProgramTest
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(SampleTruckProgramTest::SetUp());
        // The notes before securing were declined earlier in the run.
        ProgramRun::Antworten& antworten = m_program->App().GetProgramRun().GetAntworten();
        antworten.bSicherungsHinweisAus = true;
        antworten.bZurrmittelHinweisAus = true;
        m_pfad = QString::fromStdString(Doc()->GetPathName());
    }

    // The lashing-point form it installed goes before the program whose services it stands in.
    void TearDown() override
    {
        m_punkte.reset();
        SampleTruckProgramTest::TearDown();
    }

    CMainFrame* Frame() const { return m_program->MainFrame(); }
    CQOR1Doc* Doc() const { return CMainFrame::GetActiveDoc(); }
    CTabbedViewView* Host() const { return Frame()->ActiveChild()->GetTabbedView(); }
    CFahrzeug& F() const { return *Doc()->GetAktivFahrzeug(true); }
    CQOR& Q() const { return *F().GetQor(); }
    CQOR2View* Plan() const { return Host()->FindView<CQOR2View>(); }
    CQOR1View* Vorlage() const { return Host()->FindView<CQOR1View>(); }
    CQORLgSicherungView* Sicherung() const
    {
        return dynamic_cast<CQORLgSicherungView*>(Host()->GetView(CTabbedViewView::kLgSicherung));
    }
    void Zeige(int nTab)
    {
        ASSERT_TRUE(Host()->SelectTab(Host()->FindTabOfKind(nTab)));
        QCoreApplication::processEvents();
    }
    QByteArray Datei() const
    {
        QFile f(m_pfad);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // Two Euro pallets on the plan, numbered 1 and 3, the first selected; saved, so that the file holds
    // what the vehicle does and nothing is marked.
    void Richte()
    {
        CQOR& q = Q();
        q.m_Ladeeinheiten.clear();
        std::vector<const tagLGINFO*> alte(q.GetLgInfos().begin(), q.GetLgInfos().end());
        for (const tagLGINFO* lg : alte)
            q.RemoveLgInfo(lg);
        for (int i = 0; i < 2; ++i)
            SetzeLadung(q, "Euro pallet", 1.0 + 2.5 * i, 0.5, 1.2, 0.8, 0.5)->m_dSPHoehe = 0.5;
        int nNummer = 1;
        for (tagLGINFO* lg : q.GetLgInfos()) {
            lg->m_nNummer = nNummer;
            nNummer += 2;
        }
        tagLGINFO* erste = q.GetLgInfos().front();
        erste->m_bSelected = 1;
        if (CQOR2View* plan = Plan()) {
            plan->SetAuswahl(erste);
            plan->SetKontext(erste);
        }
        q.UpdateSchwerpunkt();
        Doc()->OnFahrzeugChanged(true);
        MarkenTestZugang::Setze(F(), true);
        ASSERT_EQ(Doc()->SaveFahrzeugDateien(false), CQOR1Doc::kGespeichert);
        ASSERT_FALSE(Doc()->IstGeaendert());
    }

    // "Secure loads" as the view's strip gives it.
    CPshLgSichgWizard* SichereLadungen()
    {
        m_boxes.Clear();
        m_boxes.AddAnswer(879);
        Sicherung()->OnBefehl(Befehle::kCmdSichern);
        QCoreApplication::processEvents();
        ISecuringWizard* link = Sicherung()->GetWizard();
        return link ? qobject_cast<CPshLgSichgWizard*>(link->Window()) : nullptr;
    }
    static void Settle()
    {
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QCoreApplication::processEvents();
        }
    }

    // The load-area end of the template dragged by `dx` pixels and back by `dxZurueck`, then let go.
    void ZieheLadeflaechenEnde(int dx, int dxZurueck)
    {
        Vorlage()->RenderFrame();
        QWidget* vp = Vorlage()->viewport();
        const QRect ende = Vorlage()->GetHotRect(1);
        ASSERT_FALSE(ende.isEmpty());
        const QPoint pt = ende.center();
        auto bewege = [vp](QPoint p, Qt::MouseButtons tasten) {
            QMouseEvent e(QEvent::MouseMove, p, vp->mapToGlobal(p), Qt::NoButton, tasten, Qt::NoModifier);
            QCoreApplication::sendEvent(vp, &e);
        };
        bewege(pt, Qt::NoButton);
        QTest::mousePress(vp, Qt::LeftButton, Qt::NoModifier, pt);
        bewege(pt + QPoint(dx, 0), Qt::LeftButton);
        bewege(pt + QPoint(dx - dxZurueck, 0), Qt::LeftButton);
        QTest::mouseRelease(vp, Qt::LeftButton, Qt::NoModifier, pt + QPoint(dx - dxZurueck, 0));
    }

    // The axle `nAchse` of the template picked with the right button, as its menu is opened.
    void WaehleAchse(int nAchse)
    {
        Vorlage()->RenderFrame();
        const auto& achsen = Vorlage()->GetDIBFahrzeug()->GetAchsen();
        ASSERT_LT(nAchse, int(achsen.size()));
        QTest::mouseClick(Vorlage()->viewport(), Qt::RightButton, Qt::NoModifier,
                          achsen[static_cast<std::size_t>(nAchse)].m_rc.center());
        ASSERT_TRUE(Vorlage()->IsAchseSelected());
    }

    // A lashing device as the device form adds it, named `name` (each case its own: the devices added
    // stay on the vehicle from case to case).
    static CZurrmittel Gurt(const std::string& name)
    {
        CZurrmittel gurt;
        gurt.m_strName = name;
        gurt.m_dVorspannkraft = 300.0;
        gurt.m_dZurrkraft = 2500.0;
        gurt.m_nAnzahl = 2;
        return gurt;
    }

    // The overhang form, its front figure typed (empty: OK as it opened).
    void Ueberstand(const QString& vorn)
    {
        Frame()->PlanDialogs().SetAusfuehren([vorn](QDialog& d) {
            auto& dlg = dynamic_cast<CDlgLgUeberstand&>(d);
            dlg.InitDialog();
            if (!vorn.isEmpty()) {
                auto* feld = qobject_cast<CEditLast*>(ControlId::Find(&dlg, CDlgLgUeberstand::kIdErstes));
                feld->setText(vorn);
                feld->CommitText(false);
            }
            CommandEvent ok{quint32(CDlgBase::kIdOk)};
            QCoreApplication::sendEvent(&d, &ok);
            return d.result();
        });
        Plan()->OnBefehl(Befehle::kCmdUeberstand);
        Frame()->PlanDialogs().SetAusfuehren({});
    }

    std::vector<BearbeitungsFall> Faelle();

    ScriptedMessageBoxService m_boxes;
    QString m_pfad;
    QPointer<CPshLgSichgWizard> m_wizard;
    std::unique_ptr<PunktFormular> m_punkte;
};

std::vector<BearbeitungsFall> BearbeitungMarkenTest::Faelle()
{
    const int kPlan = CTabbedViewView::kPlan, kVorlage = CTabbedViewView::kTemplate,
              kSicherung = CTabbedViewView::kLgSicherung;
    auto nichts = [] {};
    auto breite = [this](double d) {
        Plan()->OnBefehl(Befehle::kCmdLadeflaechenBreite);
        SliderValueEvent e(0x807E, d);
        QCoreApplication::sendEvent(Plan(), &e);
        SliderValueEvent zu(SliderValueEvent::kClosed, 0.0);
        QCoreApplication::sendEvent(Plan(), &zu);
    };
    auto punkt = [this] { Sicherung()->OnBefehl(Befehle::kCmdZurrpunkte); };
    auto geraete = [this](std::function<bool(CFahrzeug&)> formular) {
        m_punkte->geraete = std::move(formular);
        Sicherung()->OnBefehl(Befehle::kCmdZurrmittel);
        m_punkte->geraete = {};
    };
    // Two loads placed where they fit, as the ramp's "several" places them.
    auto mehrere = [this](int n) {
        SLadungVorlage kiste;
        kiste.strName = "Crate";
        kiste.dLaenge = kiste.dBreite = kiste.dHoehe = 0.5;
        kiste.dSPLaenge = kiste.dSPBreite = kiste.dSPHoehe = 0.25;
        kiste.dMasse = 0.2;
        EXPECT_EQ(Plan()->RampenMehrere(kiste, n, kiste.dMasse, 0), n);
    };
    // Shift and Ctrl with an arrow move the selection by a metre: the first pallet goes to side A's edge.
    auto anDenRand = [this] { QTest::keyClick(Plan(), Qt::Key_Up, Qt::ShiftModifier | Qt::ControlModifier); };
    return {
        {"form: the overhang changed", kPlan, nichts, [this] { Ueberstand(QStringLiteral("300")); }, nichts,
         true},
        {"form: the overhang confirmed unchanged", kPlan, nichts, [this] { Ueberstand(QString()); }, nichts,
         false},
        {"move", kPlan, nichts, [this] { Plan()->VerschiebeAuswahl(10, 0, false, false); }, nichts, true},
        {"turn", kPlan, nichts, [this] { Plan()->DreheAuswahl(90); }, nichts, true},
        {"key", kPlan, nichts, [this] { QTest::keyClick(Plan(), Qt::Key_Down); }, nichts, true},
        {"key towards the edge the load stands at", kPlan, anDenRand,
         [this] { QTest::keyClick(Plan(), Qt::Key_Up); }, nichts, false},
        {"loads placed from the ramp", kPlan, nichts, [mehrere] { mehrere(2); }, nichts, true},
        {"a form-fit item put down from the ramp", kPlan, nichts,
         [this] {
             auto fsm = std::make_unique<tagLGINFO>();
             fsm->m_nTyp = 5;
             fsm->m_strName = "Form-fit item";
             fsm->m_dPosX = 6.0;
             fsm->m_dPosY = 0.2;
             fsm->m_dLaenge = fsm->m_dBreite = 0.3;
             Plan()->RampenLegeAb(std::move(fsm));
         },
         nichts, true},
        {"slider: the load-area width", kPlan, nichts, [&, breite] { breite(F().GetLFBreite() - 0.1); },
         nichts, true},
        {"slider: the load-area width as it is", kPlan, nichts, [&, breite] { breite(F().GetLFBreite()); },
         nichts, false},
        {"drag: the load-area end", kVorlage, nichts, [this] { ZieheLadeflaechenEnde(30, 0); }, nichts, true},
        {"drag: the load-area end and back", kVorlage, nichts, [this] { ZieheLadeflaechenEnde(30, 30); },
         nichts, false, true},
        {"renumber", kPlan, nichts, [this] { Plan()->OnBefehl(Befehle::kCmdUmnummerieren); }, nichts, true},
        {"renumber what is numbered", kPlan, [this] { Plan()->OnBefehl(Befehle::kCmdUmnummerieren); },
         [this] { Plan()->OnBefehl(Befehle::kCmdUmnummerieren); }, nichts, false},
        {"grid step", kPlan, nichts,
         [this] { Plan()->OnBefehl(Befehle::kCmdRasterSchritt + (Q().m_nRasterSchritt == 10 ? 6 : 5)); },
         nichts, false},
        {"display option of the plan", kVorlage, nichts,
         [this] { Vorlage()->OnBefehl(Befehle::kCmdPlanFlag); }, nichts, false},
        {"side percentage", kVorlage, [this] { Frame()->OnCommand(Befehle::kCmdSeitenDifferenz, 2); },
         [this] { Frame()->OnCommand(Befehle::kCmdSeitenDifferenz, 3); }, nichts, true},
        {"side percentage already set", kVorlage,
         [this] { Frame()->OnCommand(Befehle::kCmdSeitenDifferenz, 2); },
         [this] { Frame()->OnCommand(Befehle::kCmdSeitenDifferenz, 2); }, nichts, false},
        {"axle added", kVorlage, nichts, [this] { Frame()->OnCommand(Befehle::kCmdAchseHinzufuegen); },
         nichts, true},
        {"axle grouped", kVorlage,
         [this] {
             Frame()->OnCommand(Befehle::kCmdAchseHinzufuegen);
             WaehleAchse(1);
         },
         [this] { Frame()->OnCommand(Befehle::kCmdAchsGruppe); }, nichts, true},
        {"lashing device added", kSicherung, nichts,
         [geraete] {
             geraete([](CFahrzeug& f) {
                 ZurrAusruestung::AddZurrmittel(f, Gurt("Strap kept"), true);
                 return true;
             });
         },
         nichts, true},
        {"lashing device added and taken off again", kSicherung, nichts,
         [geraete] {
             geraete([](CFahrzeug& f) {
                 ZurrAusruestung::AddZurrmittel(f, Gurt("Strap taken off"), true);
                 f.m_ZurrmittelBenutzt.remove_if(
                     [](const auto& p) { return p->m_strName == "Strap taken off"; });
                 return true;
             });
         },
         nichts, false},
        {"lashing devices closed unchanged", kSicherung, nichts,
         [geraete] { geraete([](CFahrzeug&) { return false; }); }, nichts, false},
        {"lashing point", kSicherung, nichts, punkt, nichts, true},
        {"lashing point while the wizard is open", kSicherung,
         [this] {
             m_wizard = SichereLadungen();
             ASSERT_TRUE(m_wizard);
         },
         punkt,
         [this] {
             ASSERT_TRUE(m_wizard);
             EXPECT_TRUE(m_wizard->Schliessen());
             Settle();
         },
         true},
    };
}

TEST_F(BearbeitungMarkenTest, EveryKindOfEditMarksTellsAndSavesWhatChangedInTheFileAndNothingElse)
{
    m_punkte = std::make_unique<PunktFormular>(m_program->App().GetProgramRun());
    for (const BearbeitungsFall& fall : Faelle()) {
        SCOPED_TRACE(fall.name);
        ASSERT_NO_FATAL_FAILURE(Zeige(fall.nTab));
        ASSERT_NO_FATAL_FAILURE(Richte());
        fall.vorher();
        ASSERT_FALSE(HasFatalFailure());
        Doc()->LoescheMarken();
        const QByteArray vorher = Datei();
        DocumentHost* echt = Doc()->GetHost();
        AufzeichnenderHost host(*echt);
        Doc()->SetHost(&host);
        fall.tun();
        QCoreApplication::processEvents();
        Doc()->SetHost(echt);

        // The marks, the views told and the caption, at once.
        EXPECT_EQ(Doc()->IstGeaendert(), fall.bGeaendert);
        EXPECT_EQ(Frame()->ActiveChild()->windowTitle().contains(QStringLiteral(" *]")), fall.bGeaendert)
            << Frame()->ActiveChild()->windowTitle().toStdString();
        const auto hat = [&host](const std::string& anfang) {
            return std::any_of(host.log.begin(), host.log.end(),
                               [&](const std::string& s) { return s.rfind(anfang, 0) == 0; });
        };
        // One edit, closed once: the caption gets its mark once.
        const auto nTitelMitMarke = std::count_if(host.log.begin(), host.log.end(), [](const std::string& s) {
            return s.rfind("title ", 0) == 0 && s.find(" *]") != std::string::npos;
        });
        EXPECT_EQ(nTitelMitMarke, fall.bGeaendert ? 1 : 0) << ::testing::PrintToString(host.log);
        if (fall.bGeaendert) {
            EXPECT_TRUE(hat("redraw"));
        } else if (!fall.bZwischenschritte) {
            EXPECT_FALSE(hat("update ") || hat("notify ")) << ::testing::PrintToString(host.log);
        }

        // The save writes what changed and only then.
        fall.nachher();
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_EQ(Doc()->SaveFahrzeugDateien(false), CQOR1Doc::kGespeichert);
        EXPECT_EQ(Datei() != vorher, fall.bGeaendert);
        EXPECT_FALSE(Doc()->IstGeaendert());
    }
    EXPECT_EQ(m_punkte->nGeoeffnet, 2);
    EXPECT_EQ(m_punkte->nGeraeteFormular, 3);
}

TEST_F(BearbeitungMarkenTest, LashingPointsAddedWhileTheWizardIsOpenAreSavedByTheCloseAndComeBack)
{
    m_punkte = std::make_unique<PunktFormular>(m_program->App().GetProgramRun());
    ASSERT_NO_FATAL_FAILURE(Zeige(CTabbedViewView::kLgSicherung));
    ASSERT_NO_FATAL_FAILURE(Richte());
    m_wizard = SichereLadungen();
    ASSERT_TRUE(m_wizard);
    Sicherung()->OnBefehl(Befehle::kCmdZurrpunkte);
    ASSERT_EQ(m_punkte->nGeoeffnet, 1);
    std::vector<double> punkte;
    for (const CZurrpunkt* p : F().GetZurrpunktListe())
        punkte.insert(punkte.end(), {p->m_dAbstandLaengs, p->m_dAbstandQuer, double(p->m_nFlags)});
    EXPECT_TRUE(Frame()->ActiveChild()->windowTitle().contains(QStringLiteral(" *]")));
    ASSERT_TRUE(m_wizard->Schliessen());
    Settle();

    // Closed as the planner closes it: the close saves what changed, without a question.
    ASSERT_TRUE(Frame()->ActiveChild()->CloseFromFrame(false, false));
    Settle();
    ASSERT_TRUE(Frame()->OpenFile(m_pfad, -1, false));
    std::vector<double> wieder;
    for (const CZurrpunkt* p : F().GetZurrpunktListe())
        wieder.insert(wieder.end(), {p->m_dAbstandLaengs, p->m_dAbstandQuer, double(p->m_nFlags)});
    EXPECT_EQ(wieder, punkte);
    EXPECT_FALSE(Doc()->IstGeaendert());
}

} // namespace
