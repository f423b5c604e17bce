// Editing in the template view, driven through the offscreen view's mouse, keys and slider messages and
// checked against the model: hit kinds and cursors, drag clamps, slider commits, adding axles and items,
// the weights tool tips and the figures drawn over the picture.
#include "ViewArtefakte.h"
#include "ViewSeamFakes.h"
#include "ViewTestSupport.h"

#include "draw2d/CDIBAuflieger.h"
#include "draw2d/CDIBSattelzugmaschine.h"
#include "tests/support/SampleDocument.h"
#include "views/Befehle.h"
#include "views/CQOR1View.h"
#include "views/CQORMultiView.h"
#include "views/CTTFrameAnimation.h"
#include "views/CTabbedViewView.h"
#include "views/CViewsDocumentHost.h"
#include "views/CVorlagePainter.h"
#include "views/CWndSliderFactory.h"
#include "views/CWndValueSlider.h"
#include "views/IFrameAnimation.h"
#include "views/ILastDlg.h"
#include "views/PlanDialogWerte.h"
#include "views/ReglerArt.h"
#include "views/VorlageZiel.h"

#include "SampleVehicles.h"
#include "model/base/LockedFile.h"
#include "model/document/CQOR1Doc.h"
#include "model/document/DocumentHost.h"
#include "model/document/DokumentBearbeitung.h"
#include "model/files/FahrzeugImpExp.h"
#include "model/files/FahrzeugRecordPruefung.h"
#include "model/files/SIMPEXP_FZG.h"
#include "model/files/VehicleFiles.h"
#include "model/plan/CQOR.h"
#include "model/plan/tagLGINFO.h"
#include "model/text/TextFormat.h"
#include "model/vehicle/CAuflieger.h"
#include "model/vehicle/CFahrzeug.h"
#include "model/vehicle/CSattelzugmaschine.h"
#include "model/vehicle/FahrzeugArt.h"
#include "model/vehicle/FahrzeugGrenzen.h"
#include "model/vehicle/FigurBeschreibung.h"
#include "model/vehicle/SNutzbareLF.h"
#include "model/vehicle/UeberstandRand.h"
#include "model/vehicle/tagZLINFO.h"
#include "platform/MenuResource.h"
#include "tests/support/MarkenTestZugang.h"
#include "ui/CWndSlider.h"
#include "ui/CommandEvent.h"
#include "ui/ProgramRun.h"
#include "ui/RegionalVersion.h"
#include "ui/ScriptedMessageBoxService.h"
#include "ui/SliderHint.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPaintEvent>
#include <QPointer>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

// Records the hints and titles the document sends its window.
class HinweisHost : public DocumentHost
{
public:
    void UpdateAllViews(UpdateHinweis eHinweis, bool) override { hints.push_back(eHinweis); }
    void RedrawViews() override { ++nNeuZeichnen; }
    void SetFrameTitle(const std::string& title) override
    {
        ++nTitel;
        letzterTitel = title;
    }
    int Anzahl(UpdateHinweis eHinweis) const
    {
        int n = 0;
        for (UpdateHinweis h : hints)
            n += h == eHinweis ? 1 : 0;
        return n;
    }
    std::vector<UpdateHinweis> hints;
    int nNeuZeichnen = 0;
    int nTitel = 0;
    std::string letzterTitel;
};

// A load dialog stand-in that counts the messages it receives.
class LadeDialog : public QWidget
{
public:
    bool event(QEvent* e) override
    {
        const int t = static_cast<int>(e->type());
        if (t >= CQOR1View::kMsgLastEnter && t <= CQOR1View::kMsgLastMinus) {
            empfangen.push_back(t);
            return true;
        }
        return QWidget::event(e);
    }
    std::vector<int> empfangen;
};

// The payload-at-position dialog as far as the view asks it: bound to the view, picking or not.
class PickenderDialog : public ILastDlg
{
public:
    explicit PickenderDialog(CGetAnsView* pView) : m_pView(pView) {}
    void UpdateFromPosition(bool) override {}
    void Schritt(int) override {}
    void UpdateCaption() override {}
    void TogglePickMode(const QPoint*) override { bPick = !bPick; }
    void UpdateDataGuarded(bool) override {}
    double GetPosition() const override { return 0.0; }
    void SetPosition(double) override {}
    bool IsPickMode() const override { return bPick; }
    void NimmPickOrt(double) override { bPick = false; }
    CGetAnsView* GetOwnerView() const override { return m_pView; }
    QWidget* GetWidget() override { return nullptr; }

    bool bPick = true;

private:
    CGetAnsView* m_pView;
};

class ShellMitDialog : public ScriptedViewShell
{
public:
    using ScriptedViewShell::ScriptedViewShell;
    QWidget* GetLoadDialog() const override { return m_pDialog; }
    QWidget* m_pDialog = nullptr;
};

// Sliders that answer with the messages the real slider sends for their kind and owner.
class ReglerFabrik : public ScriptedSliderFactory
{
public:
    using ScriptedSliderFactory::ScriptedSliderFactory;
    std::unique_ptr<IValueSlider> Create(int nKind, double dValue, double dMin, double dMax, QPoint at,
                                         QWidget* pOwner, bool bCompact) override
    {
        auto s = ScriptedSliderFactory::Create(nKind, dValue, dMin, dMax, at, pOwner, bCompact);
        const auto* owner = dynamic_cast<const ISliderOwner*>(pOwner);
        m_pLast->m_nMessage = CWndSlider::NotifyMessageOfKind(nKind, owner ? owner->SliderKind1Selector() : 0,
                                                              owner && owner->SliderKind2Flag());
        m_dMin = dMin;
        m_dMax = dMax;
        return s;
    }
    double m_dMin = 0.0;
    double m_dMax = 0.0;
};

// Puts the regional version setting back as it was when the test is done.
class ScopedRegionalVersion
{
public:
    ScopedRegionalVersion() : m_vorher(QSettings().value(QStringLiteral("Settings/ver"))) {}
    ~ScopedRegionalVersion()
    {
        if (m_vorher.isValid())
            QSettings().setValue(QStringLiteral("Settings/ver"), m_vorher);
        else
            QSettings().remove(QStringLiteral("Settings/ver"));
    }
    ScopedRegionalVersion(const ScopedRegionalVersion&) = delete;
    ScopedRegionalVersion& operator=(const ScopedRegionalVersion&) = delete;

private:
    QVariant m_vorher;
};

class TemplateEditTest : public ::testing::Test
{
protected:
    void Oeffne(const char* title, const char* zug = nullptr)
    {
        auto f = LoadSampleVehicle(title);
        ASSERT_TRUE(f);
        if (zug) {
            auto z = LoadSampleVehicle(zug);
            ASSERT_TRUE(z);
            CoupleInFront(*f, std::move(z));
        }
        D().SetHost(&host);
        D().SetFahrzeug(f.release());
        D().OnDocumentOpened();
        view = std::make_unique<CQOR1View>(&D());
        view->SetProgramRun(&run);
        view->resize(1400, 700);
        view->OnInitialUpdate();
        Male();
        host.hints.clear();
        host.nTitel = 0;
    }

    // Paints once, as the window would, so the drawings leave their hot spots.
    QImage Male() { return view->RenderFrame(); }

    CFahrzeug& F() { return *D().GetAktivFahrzeug(false); }

    QWidget* VP() { return view->viewport(); }

    // The pointer moves with no button down.
    void Bewege(QPoint pt)
    {
        QMouseEvent e(QEvent::MouseMove, pt, VP()->mapToGlobal(pt), Qt::NoButton, Qt::NoButton,
                      Qt::NoModifier);
        QCoreApplication::sendEvent(VP(), &e);
    }
    void Druecke(QPoint pt, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        Bewege(pt);
        QTest::mousePress(VP(), Qt::LeftButton, mods, pt);
    }
    void Ziehe(QPoint pt, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        QMouseEvent e(QEvent::MouseMove, pt, VP()->mapToGlobal(pt), Qt::NoButton, Qt::LeftButton, mods);
        QCoreApplication::sendEvent(VP(), &e);
    }
    void LasseLos(QPoint pt) { QTest::mouseRelease(VP(), Qt::LeftButton, Qt::NoModifier, pt); }
    void Klicke(QPoint pt)
    {
        Bewege(pt);
        QTest::mouseClick(VP(), Qt::LeftButton, Qt::NoModifier, pt);
    }
    // A point well inside a rectangle.
    static QPoint Mitte(const QRect& rc) { return rc.center(); }
    // The middle of axle i's wheel on the drawing, where a drag of it starts (none: outside the view).
    QPoint AchsMitte(std::size_t i)
    {
        CDIBFahrzeug* dib = view->GetDIBFahrzeug();
        return dib && dib->GetAchsen().size() > i ? Mitte(dib->GetAchsen()[i].m_rc) : QPoint(-1, -1);
    }

    // Adds a load to the plan of the vehicle worked on.
    void Last(double x, double t)
    {
        CFahrzeug& f = *D().GetFahrzeug();
        AddBoxLoad(f, x, t);
        D().OnFahrzeugChanged(false);
    }

    tagZLINFO* Item(int nTyp, double x, double t)
    {
        auto* p = new tagZLINFO;
        p->m_nTyp = nTyp;
        p->m_strName = "Item";
        p->m_dPosX = x;
        p->m_dMasse = t;
        F().AddZL(std::unique_ptr<tagZLINFO>(p));
        D().OnFahrzeugChanged(false);
        Male();
        return p;
    }

    // Saves the document's vehicles into one file, opens them again coupled as they were and compares
    // every figure: the records the file holds (the axles, the loads' places, the lashing points, the
    // units), where each axle stands and the axle loads worked out.
    void VergleicheNachSpeichernUndOeffnen()
    {
        std::vector<CFahrzeug*> fahrzeuge;
        for (CFahrzeug* v : {D().GetFirstFahrzeug(), D().GetAnhaenger()})
            if (v)
                fahrzeuge.push_back(v);
        ASSERT_FALSE(fahrzeuge.empty());
        QTemporaryDir ordner;
        ASSERT_TRUE(ordner.isValid());
        const std::filesystem::path pfad = ordner.path().toStdString();
        const std::string name = fahrzeuge.size() > 1 ? "edited.kmb" : "edited.qor";
        std::vector<int> indizes(fahrzeuge.size(), -1);
        std::vector<FahrzeugEintrag> eintraege;
        for (std::size_t i = 0; i < fahrzeuge.size(); ++i)
            eintraege.push_back({fahrzeuge[i], &indizes[i], fahrzeuge[i]->m_strName});
        std::unique_ptr<LockedFile> datei;
        ASSERT_TRUE(WriteFahrzeugeToFile(eintraege, pfad, name, &datei, 0));
        datei.reset();
        std::vector<std::unique_ptr<CFahrzeug>> wieder;
        for (std::size_t i = 0; i < fahrzeuge.size(); ++i) {
            wieder.push_back(LoadFahrzeugFromFile(pfad / name, indizes[i], nullptr, nullptr, false, nullptr));
            ASSERT_TRUE(wieder.back());
            wieder.back()->m_strName = fahrzeuge[i]->m_strName;
        }
        CQOR1Doc doc;
        std::unique_ptr<CFahrzeug> aktiv = std::move(wieder.back());
        if (fahrzeuge.size() > 1)
            CoupleInFront(*aktiv, std::move(wieder.front()));
        doc.SetFahrzeug(aktiv.release());
        doc.OnDocumentOpened();
        doc.OnFahrzeugChanged(false);
        CFahrzeug* geoeffnet[] = {doc.GetFirstFahrzeug(), doc.GetAnhaenger()};
        for (std::size_t i = 0; i < fahrzeuge.size(); ++i) {
            SCOPED_TRACE(fahrzeuge[i]->m_strName);
            CFahrzeug* g = geoeffnet[i];
            ASSERT_TRUE(g);
            EXPECT_EQ(FahrzeugRecordBytes(g), FahrzeugRecordBytes(fahrzeuge[i])) << "the file's figures";
            for (int a = 0; a < fahrzeuge[i]->GetRecordAnzahl(); ++a)
                EXPECT_EQ(g->GetAchsPosition(a), fahrzeuge[i]->GetAchsPosition(a)) << "axle record " << a;
            float fVorn = 0.0f, fHinten = 0.0f, gVorn = 0.0f, gHinten = 0.0f;
            fahrzeuge[i]->CalcAchslasten(&fVorn, &fHinten);
            g->CalcAchslasten(&gVorn, &gHinten);
            EXPECT_EQ(gVorn, fVorn);
            EXPECT_EQ(gHinten, fHinten);
        }
    }

    EnglishModule module;
    ProgramRun run;
    ShellMitDialog shell{run};
    ReglerFabrik sliders{run};
    ScriptedPlanDialogs dialogs{run};
    ScriptedMessageBoxService boxes;
    HinweisHost host;
    std::unique_ptr<CQOR1Doc> m_pDoc = std::make_unique<CQOR1Doc>();
    std::unique_ptr<CQOR1View> view;

    CQOR1Doc& D() { return *m_pDoc; }
    // A fresh document for the next case.
    void Neu()
    {
        view.reset();
        host.hints.clear();
        m_pDoc = std::make_unique<CQOR1Doc>();
    }
};

// --- hit kinds and cursors --------------------------------------------------------------------------------

TEST_F(TemplateEditTest, FirstAxleHitKindCursorAndDragByVehicleKind)
{
    struct Fall
    {
        const char* fahrzeug;
        bool bTreffer; // hit kind 3
        int nCursor;
        bool bZiehbar;
    };
    const Fall faelle[] = {
        {"LKW", true, 196, false}, // a truck's front axle shows the hand but stays
        {"SDA", false, 0, false},  // a centre-axle trailer's first axle is no hit
        {"SZM", true, 196, true},  // a tractor's front axle moves
        {"GDA", true, 197, true},  // a drawbar trailer's front axle moves with the others
        {"SAH", true, 175, true},  // a semi-trailer alone
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.fahrzeug);
        Neu();
        Oeffne(fall.fahrzeug);
        CDIBFahrzeug* dib = view->GetDIBFahrzeug();
        ASSERT_TRUE(dib);
        ASSERT_FALSE(dib->GetAchsen().empty());
        const QPoint pt = Mitte(dib->GetAchsen().front().m_rc);
        const int nCursor = view->HitTest(pt);
        EXPECT_EQ(view->GetHitKind() == CQOR1View::kHitAchse1, fall.bTreffer);
        if (fall.bTreffer)
            EXPECT_EQ(nCursor, fall.nCursor);
        else
            EXPECT_NE(view->m_nDrawMode, CQOR1View::kModusZiehbar);

        const double a1 = F().GetAchse1Abstand(), d12 = F().m_Achsen[1].dAbstand;
        Druecke(pt);
        Ziehe(pt + QPoint(-40, 0));
        Ziehe(pt + QPoint(40, 0));
        LasseLos(pt + QPoint(40, 0));
        const bool bBewegt = F().GetAchse1Abstand() != a1 || F().m_Achsen[1].dAbstand != d12;
        EXPECT_EQ(bBewegt, fall.bZiehbar);
        EXPECT_EQ(D().IsModified(), fall.bZiehbar);
        view.reset();
    }
}

TEST_F(TemplateEditTest, MovingToTheSamePointOrTheSameMetreChangesNothing)
{
    Oeffne("LKW");
    const QRect ende = view->GetHotRect(1);
    ASSERT_FALSE(ende.isEmpty());
    const QPoint pt = Mitte(ende);
    Druecke(pt);
    const double L = F().GetLFLaenge();
    Ziehe(pt); // the same point
    EXPECT_TRUE(host.hints.empty());
    Ziehe(pt + QPoint(30, 0));
    const double L2 = F().GetLFLaenge();
    EXPECT_GT(L2, L);
    const std::size_t n = host.hints.size();
    Ziehe(pt + QPoint(30, 0));
    EXPECT_EQ(host.hints.size(), n);
    EXPECT_EQ(F().GetLFLaenge(), L2);
    LasseLos(pt + QPoint(30, 0));
}

// --- drag clamps --------------------------------------------------------------------------------------

// Every drag of the template, on each vehicle kind that offers it, sets what its figure's description
// makes of the pointer's place: rounded to the description's step (the place is not cut to another step
// first) and within the range the figure's slider takes (the axle-1 offset's as its slider opened at the
// drag's start would take it), so that the vehicle stays one a file holds. The place follows the pointer
// from where the drag started (the load-area end, the coupling, an item, the fifth wheel), from the last
// step (the axle-1 offset's front) or stands where the pointer is (an axle). The document is marked once,
// at the release.
TEST_F(TemplateEditTest, DragsKeepTheClampsAndMarkTheDocumentOnlyAtTheRelease)
{
    constexpr int kItem = -100;
    struct Fall
    {
        const char* fahrzeug;
        const char* zug; // the towing vehicle coupled in front, or null
        int nHot;        // where the drag starts: a hot rectangle, -1 - i for axle i's wheel, or kItem
        int nKind;       // the hit kind expected there
        bool bShift;
    };
    constexpr int kVorn = CQOR1View::kHitAchse1Vorn, kAchse1 = CQOR1View::kHitAchse1;
    const Fall faelle[] = {
        {"LKW", nullptr, 1, CQOR1View::kHitLFEnde, false},
        {"LKW", nullptr, 0, kVorn, false},
        {"LKW", nullptr, 0, kVorn, true},
        {"LKW", nullptr, -2, 4, false},
        {"LKW", nullptr, 9, CQOR1View::kHitKupplung, false},
        {"LKW", nullptr, kItem, CQOR1View::kHitZL, false},
        {"KEP", nullptr, 1, CQOR1View::kHitLFEnde, false},
        {"KEP", nullptr, 0, kVorn, false},
        {"KEP", nullptr, 0, kVorn, true},
        {"GDA", nullptr, 1, CQOR1View::kHitLFEnde, false},
        {"GDA", nullptr, -1, kAchse1, false},
        {"GDA", nullptr, -1, kAchse1, true},
        {"GDA", nullptr, -2, 4, false},
        {"GDA", "LKW", 0, kVorn, false},
        {"GDA", "LKW", 0, kVorn, true},
        {"SDA", nullptr, 1, CQOR1View::kHitLFEnde, false},
        {"SDA", nullptr, 0, kVorn, false},
        {"SDA", nullptr, 0, kVorn, true},
        {"SDA", nullptr, -2, 4, false},
        {"SDA", nullptr, -3, 5, false},
        {"SDA", "LKW", 0, kVorn, false},
        {"SDA", "KEP", 0, kVorn, true},
        {"SAH", nullptr, 1, CQOR1View::kHitLFEnde, false},
        {"SAH", nullptr, -1, kAchse1, false},
        {"SAH", nullptr, -1, kAchse1, true},
        {"SAH", nullptr, -4, 6, false},
        {"SAH", "SZM", 1, CQOR1View::kHitLFEnde, false},
        {"SZM", nullptr, 1, CQOR1View::kHitLFEnde, false},
        {"SZM", nullptr, 10, CQOR1View::kHitSattel, false},
        {"SZM", nullptr, -1, kAchse1, false},
        {"SZM", nullptr, -1, kAchse1, true},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(std::string(fall.fahrzeug) + "+" + (fall.zug ? fall.zug : "") + " hot " +
                     std::to_string(fall.nHot) + (fall.bShift ? " Shift" : ""));
        Neu();
        Oeffne(fall.fahrzeug, fall.zug);
        tagZLINFO* pZL = fall.nHot == kItem ? Item(2, 3.0, 0.4) : nullptr;
        QRect rc;
        if (fall.nHot >= 0)
            rc = view->GetHotRect(fall.nHot);
        else if (pZL)
            rc = view->GetDIBFahrzeug()->GetZL().front().m_rc;
        else if (int(view->GetDIBFahrzeug()->GetAchsen().size()) > -1 - fall.nHot)
            rc = view->GetDIBFahrzeug()->GetAchsen()[-1 - fall.nHot].m_rc;
        ASSERT_FALSE(rc.isEmpty());
        const QPoint pt = Mitte(rc);
        view->HitTest(pt);
        ASSERT_EQ(view->GetHitKind(), fall.nKind);
        D().LoescheMarken();
        host.hints.clear();

        CFahrzeug& f = F();
        const bool bSattel = f.GetArt() == FahrzeugArt::kSattelzugmaschine;
        const int nAchse = fall.nKind >= 4 && fall.nKind <= 8 ? fall.nKind - 3 : 0;
        // The figure the drag moves, its description as the drag starts, and which way it follows the
        // pointer.
        const auto figur = [&]() -> double {
            switch (fall.nKind) {
            case CQOR1View::kHitLFEnde:
                return f.GetLFLaenge() + (bSattel ? f.GetAchse1Abstand() : 0.0);
            case CQOR1View::kHitKupplung:
                return f.m_dKupplungsabstand;
            case CQOR1View::kHitZL:
                return f.GetZLPosition(*pZL);
            case CQOR1View::kHitSattel:
                return f.m_dSattelVersatz;
            default:
                return f.m_Achsen[nAchse].dAbstand;
            }
        };
        Figur eFigur = Figur::kAchse1Abstand;
        double dRichtung = 1.0;
        switch (fall.nKind) {
        case CQOR1View::kHitLFEnde:
            eFigur = Figur::kLadeflaecheLaenge;
            break;
        case CQOR1View::kHitKupplung:
            eFigur = Figur::kKupplungsAbstand, dRichtung = -1.0;
            break;
        case CQOR1View::kHitZL:
            eFigur = Figur::kZLPosition;
            break;
        case CQOR1View::kHitSattel:
            eFigur = Figur::kSattelVersatz, dRichtung = -1.0;
            break;
        case kAchse1:
            // Axle 1 of a tractor counts its distance forwards, against the pointer.
            dRichtung = bSattel ? -1.0 : 1.0;
            break;
        default:
            eFigur = nAchse > 0 ? Figur::kAchsAbstand : Figur::kAchse1Abstand;
            break;
        }
        // The description as the drag starts, its range reaching to the figure the vehicle holds beyond it
        // (a tractor's length of 0), from which the figure then moves.
        FigurBeschreibung b = BeschreibeFigur(eFigur, &f, FigurStelle{.nRecord = nAchse, .pZL = pZL});
        b.bereich.dMin = std::min(b.bereich.dMin, figur());
        b.bereich.dMax = std::max(b.bereich.dMax, figur());
        // Metres per pixel, and where on the load area the wheel of an axle is held.
        const double s = view->GetKoordSys().m_nPixProMeter * view->GetZoom();
        ASSERT_GT(s, 0.0);
        const QRect lf = view->GetLadeflaecheRect().translated(-view->GetScrollPosition());
        const double xRad = (rc.left() + rc.width() / 2 - lf.left()) / s;
        const double dVor = nAchse > 0 ? f.GetAchsPosition(nAchse - 1) : 0.0;

        const std::vector<std::uint8_t> vorher = FahrzeugRecordBytes(&f);
        const double dStart = figur();
        double dLetzt = dStart, dxLetzt = 0.0;
        std::vector<double> werte;
        const Qt::KeyboardModifiers mods = fall.bShift ? Qt::ShiftModifier : Qt::NoModifier;
        Druecke(pt, mods);
        for (int dx : {-2000, -30, 7, 3000, 400, -5000}) {
            SCOPED_TRACE(dx);
            Ziehe(pt + QPoint(dx, 0), mods);
            double dOrt = 0.0;
            if (fall.nKind == kVorn)
                dOrt = dLetzt + (dx - dxLetzt) / s;
            else if (fall.nKind == kAchse1)
                dOrt = dRichtung * (xRad + dx / s);
            else if (nAchse > 0)
                dOrt = xRad + dx / s - dVor;
            else
                dOrt = dStart + dRichtung * dx / s;
            const double dWert = figur();
            EXPECT_NEAR(dWert, b.Klemme(dOrt), 1e-9) << "the place " << dOrt;
            EXPECT_GE(dWert, b.bereich.dMin - 1e-9);
            EXPECT_LE(dWert, b.bereich.dMax + 1e-9);
            SIMPEXP_FZG r;
            CopyFahrzeugToImpExp(&f, &r);
            const auto verstoss = FahrzeugRecordPruefung::Pruefe(r);
            EXPECT_FALSE(verstoss) << verstoss->nFigurText << " " << verstoss->dWert;
            EXPECT_FALSE(D().IsModified());
            werte.push_back(dWert);
            dLetzt = dWert, dxLetzt = dx;
        }
        // The walk reached both ends of the range.
        EXPECT_NEAR(*std::min_element(werte.begin(), werte.end()), b.bereich.dMin, 1e-9);
        EXPECT_NEAR(*std::max_element(werte.begin(), werte.end()), std::max(b.bereich.dMin, b.bereich.dMax),
                    1e-9);
        LasseLos(pt + QPoint(-5000, 0));
        const bool bGeaendert = FahrzeugRecordBytes(&F()) != vorher;
        EXPECT_EQ(D().IsModified(), bGeaendert);
        // Each step was shown as it went.
        EXPECT_GT(host.Anzahl(UpdateHinweis::kBearbeitet), 0);
        view.reset();
    }
}

// A handle dragged away and back to where it was taken leaves the vehicle as it was, to the last digit,
// and the release marks nothing (the pixel under the pointer is only near the handle's figure): the
// load-area end, the axles, the coupling, a tractor's fifth wheel and a fitted item (one placed from the
// load area's end too).
TEST_F(TemplateEditTest, ADragBackToWhereItStartedChangesNothing)
{
    struct Fall
    {
        const char* fahrzeug;
        int nHot;  // a hot rectangle of the view, or -1 - the index of an axle's wheel
        int nKind; // the hit kind expected there
        int nItem; // 0, or an item of this type added first (-2: type 2 placed from the end)
    };
    const Fall faelle[] = {
        {"LKW", 1, CQOR1View::kHitLFEnde, 0},     {"SAH", 1, CQOR1View::kHitLFEnde, 0},
        {"LKW", 0, CQOR1View::kHitAchse1Vorn, 0}, {"GDA", -2, 4, 0},
        {"LKW", 9, CQOR1View::kHitKupplung, 0},   {"SZM", 10, CQOR1View::kHitSattel, 0},
        {"LKW", -100, CQOR1View::kHitZL, 2},      {"LKW", -100, CQOR1View::kHitZL, -2},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(std::string(fall.fahrzeug) + " hot " + std::to_string(fall.nHot) + " item " +
                     std::to_string(fall.nItem));
        Neu();
        Oeffne(fall.fahrzeug);
        if (fall.nKind == CQOR1View::kHitKupplung && F().m_dKupplungslast1 <= 0.0) {
            // A truck with a coupling to drag.
            F().m_dKupplungslast1 = 1.0;
            D().OnFahrzeugChanged(false);
            Male();
        }
        if (fall.nItem != 0) {
            tagZLINFO* p = Item(std::abs(fall.nItem), 3.0, 0.4);
            if (fall.nItem < 0) {
                p->m_nVomEnde = 1;
                p->m_dPosX = F().GetLFLaenge() / 3.0;
                D().OnFahrzeugChanged(false);
                Male();
            }
        }
        D().LoescheMarken();
        QRect rc;
        if (fall.nHot >= 0) {
            rc = view->GetHotRect(fall.nHot);
        } else if (fall.nItem != 0) {
            ASSERT_FALSE(view->GetDIBFahrzeug()->GetZL().empty());
            rc = view->GetDIBFahrzeug()->GetZL().front().m_rc;
        } else if (CDIBFahrzeug* dib = view->GetDIBFahrzeug();
                   dib && int(dib->GetAchsen().size()) > -1 - fall.nHot) {
            rc = dib->GetAchsen()[-1 - fall.nHot].m_rc;
        }
        ASSERT_FALSE(rc.isEmpty());
        const QPoint pt = Mitte(rc);
        view->HitTest(pt);
        ASSERT_EQ(view->GetHitKind(), fall.nKind);
        // The vehicle and its plan as the file keeps them.
        const auto stand = [this] { return FahrzeugRecordBytes(&F()); };
        const std::vector<std::uint8_t> vorher = stand();
        Druecke(pt);
        for (int dx : {-7, 13, 40, 23}) {
            Ziehe(pt + QPoint(dx, 0));
            EXPECT_NE(stand(), vorher) << "the drag moved nothing at " << dx;
        }
        Ziehe(pt);
        LasseLos(pt);
        EXPECT_EQ(stand(), vorher);
        EXPECT_FALSE(D().IsModified());
        view.reset();
    }
}

// A semi-trailer tractor has no load area: its fifth-wheel offset takes the range its own axles allow,
// typed into the slider and dragged, and a drag moves it by as much as the pointer moves.
TEST_F(TemplateEditTest, TractorFifthWheelOffsetTakesTheRangeOfItsAxles)
{
    Oeffne("SZM");
    auto* s = dynamic_cast<CSattelzugmaschine*>(&F());
    ASSERT_TRUE(s);
    const WertBereich b = s->GetSattelVersatzBereich();
    const double dErste = F().GetAchsPosition(0), dLetzte = dErste + F().GetPosLetzteAchse();
    // At either end of the range the fifth wheel stands behind the front axle and not behind the last.
    for (double v : {b.dMin, b.dMax}) {
        SCOPED_TRACE(v);
        const double alt = s->m_dSattelVersatz;
        s->m_dSattelVersatz = v;
        EXPECT_GT(s->GetSattelX(), dErste);
        EXPECT_LE(s->GetSattelX(), dLetzte + 1e-9);
        s->m_dSattelVersatz = alt;
    }

    Klicke(Mitte(view->GetHotRect(48)));
    ASSERT_EQ(sliders.m_nLastKind, ReglerArt::kSattelVersatz);
    EXPECT_DOUBLE_EQ(sliders.m_dMin, b.dMin);
    EXPECT_DOUBLE_EQ(sliders.m_dMax, b.dMax);
    ASSERT_TRUE(b.Enthaelt(0.7));
    sliders.m_pLast->Move(0.7);
    EXPECT_DOUBLE_EQ(s->m_dSattelVersatz, 0.7);
    EXPECT_TRUE(D().IsModified());
    SliderValueEvent zu(SliderValueEvent::kClosed, 0.0);
    QCoreApplication::sendEvent(view.get(), &zu);
    Male();

    // Dragged in steps the offset follows the pointer (forwards it grows) and stops at the range's ends.
    const QPoint pt = Mitte(view->GetHotRect(10));
    view->HitTest(pt);
    ASSERT_EQ(view->GetHitKind(), CQOR1View::kHitSattel);
    Druecke(pt);
    double vorher = s->m_dSattelVersatz;
    for (int dx : {-5, -10, -25}) {
        SCOPED_TRACE(dx);
        Ziehe(pt + QPoint(dx, 0));
        EXPECT_GT(s->m_dSattelVersatz, vorher);
        EXPECT_LT(s->m_dSattelVersatz, 0.7 + 1.0) << "a few pixels moved the fifth wheel by a metre";
        vorher = s->m_dSattelVersatz;
    }
    for (int dx : {-3000, 3000}) {
        SCOPED_TRACE(dx);
        Ziehe(pt + QPoint(dx, 0));
        EXPECT_DOUBLE_EQ(s->m_dSattelVersatz, dx < 0 ? b.dMax : b.dMin);
    }
    LasseLos(pt + QPoint(3000, 0));

    // However far forwards the fifth wheel stands, its load's label keeps off the cab.
    for (double v : {b.dMin, b.dMax}) {
        SCOPED_TRACE(v);
        s->m_dSattelVersatz = v;
        D().OnFahrzeugChanged(false);
        Male();
        const auto* dib = dynamic_cast<const CDIBSattelzugmaschine*>(view->GetDIBFahrzeug());
        ASSERT_TRUE(dib);
        const QRect label = view->GetHotRect(55);
        ASSERT_FALSE(label.isEmpty());
        ASSERT_FALSE(dib->GetFahrerhausRect().isEmpty());
        EXPECT_FALSE(label.intersects(dib->GetFahrerhausRect()))
            << "label " << label.left() << ".." << label.right() << ", cab to "
            << dib->GetFahrerhausRect().right();
    }
}

// Every slider the template view opens, of every kind and axle-load mode on every vehicle kind, edits a
// figure that has a description and takes its range and its step from it: a slider bound to no figure,
// or with a range or a step of its own, fails here.
TEST_F(TemplateEditTest, EverySliderTakesTheRangeAndStepOfItsFiguresDescription)
{
    int nGeoeffnet = 0;
    for (const char* name : {"LKW", "KEP", "GDA", "SDA", "SAH", "SZM"}) {
        for (int nKind = ReglerArt::kAchslast; nKind <= ReglerArt::kZuggesamtgewicht; ++nKind) {
            for (int nModus = 0; nModus < (nKind == ReglerArt::kAchslast ? 4 : 1); ++nModus) {
                SCOPED_TRACE(std::string(name) + " kind " + std::to_string(nKind) + " mode " +
                             std::to_string(nModus));
                Neu();
                Oeffne(name);
                // An item selected, for the item's sliders.
                if (F().GetLFLaenge() > 1.0) {
                    Item(2, 0.5, 0.4);
                    ASSERT_FALSE(view->GetDIBFahrzeug()->GetZL().empty());
                    QTest::mouseClick(VP(), Qt::RightButton, Qt::NoModifier,
                                      Mitte(view->GetDIBFahrzeug()->GetZL().front().m_rc));
                }
                view->Regler().SetLastMode(nModus);
                // The second axle is the target: the pointer over it, the slider opened there.
                view->HitTest(AchsMitte(1));
                view->OpenSlider(QPoint(20, 20), nKind, true);
                const std::optional<FigurAmFahrzeug> figur = view->Regler().FigurDerArt(nKind);
                if (!view->GetSlider()) {
                    EXPECT_FALSE(figur) << "a figure whose slider does not open";
                    view.reset();
                    continue;
                }
                ASSERT_TRUE(figur) << "a slider bound to no figure";
                ++nGeoeffnet;
                const FigurBeschreibung b = BeschreibeFigur(figur->eFigur, figur->pFahrzeug, figur->stelle);
                const auto inRegler = [&figur](double d) {
                    return CVorlageRegler::WertInReglerEinheit(figur->eFigur, d);
                };
                if (nModus < 2) {
                    // The description's range, reaching to a figure the vehicle holds beyond it (a
                    // tractor's length of 0; the distance behind an axle that has none behind it).
                    const double v = sliders.m_pLast->GetValue();
                    EXPECT_DOUBLE_EQ(sliders.m_dMin, std::min(inRegler(b.bereich.dMin), v));
                    EXPECT_DOUBLE_EQ(sliders.m_dMax, std::max(inRegler(b.bereich.dMax), v));
                } else {
                    // A group's one value keeps within the range of every record of the group that
                    // holds the group's value.
                    EXPECT_GE(sliders.m_dMax, sliders.m_dMin);
                    EXPECT_LE(sliders.m_dMax, FahrzeugGrenzen::kAchslastT.dMax);
                }
                // The slider's smallest step, one whole figure as it shows it, is the description's.
                CWndSlider regler;
                regler.SetKind(nKind);
                EXPECT_NEAR(regler.ConvertValue(1.0, true, nullptr), inRegler(b.dSchritt), 1e-12);
                SliderValueEvent zu(SliderValueEvent::kClosed, 0.0);
                QCoreApplication::sendEvent(view.get(), &zu);
                view.reset();
            }
        }
    }
    EXPECT_GT(nGeoeffnet, 60) << "the walk reached the sliders";
}

TEST_F(TemplateEditTest, AxleDragsStayBetweenTheirNeighbours)
{
    Oeffne("GDA");
    const QPoint pt = AchsMitte(1);
    view->HitTest(pt);
    ASSERT_EQ(view->GetHitKind(), 4);
    const double L = F().GetLFLaenge();
    const double o = L - F().GetPosLetzteAchse();
    const double p2 = F().GetAchsPosition(1);
    double lo = 0.0, hi = 0.0;
    Druecke(pt);
    for (int dx : {-3000, 25, 3000}) {
        SCOPED_TRACE(dx);
        Ziehe(pt + QPoint(dx, 0));
        const double p1 = F().GetAchsPosition(0);
        EXPECT_GE(F().GetAchsPosition(1), p1 + 1.0 - 1e-9);
        EXPECT_LE(F().GetAchsPosition(1), p2 + o + 1e-9);
    }
    LasseLos(pt + QPoint(3000, 0));
    EXPECT_NEAR(F().GetAchsPosition(1), p2 + o, 0.011);
    // The slider's range of the same distance agrees with the drag.
    ASSERT_TRUE(view->GetLaengenRange(VorlageZiel::kAchse1, &lo, &hi));
    EXPECT_DOUBLE_EQ(lo, 1.0);
    EXPECT_NEAR(hi, F().m_Achsen[1].dAbstand, 0.011);
}

// A rigid-drawbar trailer's first axle, dragged either way, stays on its load area: no farther back than
// the room behind it (the drag and the distance's slider share one range), no farther forward than the
// load area's front, so the vehicle it leaves opens again.
TEST_F(TemplateEditTest, ARigidDrawbarTrailersAxleDragStaysOnItsLoadArea)
{
    Oeffne("SDA");
    const QPoint pt = AchsMitte(1);
    view->HitTest(pt);
    ASSERT_EQ(view->GetHitKind(), 4);
    const double L = F().GetLFLaenge();
    Druecke(pt);
    for (int dx : {3000, 25, -3000}) {
        SCOPED_TRACE(dx);
        Ziehe(pt + QPoint(dx, 0));
        const WertBereich b = BeschreibeFigur(Figur::kAchsAbstand, &F(), FigurStelle{.nRecord = 1}).bereich;
        EXPECT_GE(F().m_Achsen[1].dAbstand, b.dMin - 1e-9);
        EXPECT_LE(F().m_Achsen[1].dAbstand, b.dMax + 1e-9);
        EXPECT_LE(F().GetPosLetzteAchse(), L + 1e-9) << "an axle behind the load area's end";
        EXPECT_GE(F().GetAchsPosition(1), -1e-9) << "an axle ahead of the load area's front";
    }
    LasseLos(pt + QPoint(-3000, 0));
    SIMPEXP_FZG r;
    CopyFahrzeugToImpExp(&F(), &r);
    const auto verstoss = FahrzeugRecordPruefung::Pruefe(r);
    EXPECT_FALSE(verstoss) << verstoss->nFigurText << " " << verstoss->dWert;
}

// A truck's rear coupling takes one range, dragged or typed: from the load area's end forwards to above
// the last axle, wherever the coupling stands when the slider opens.
TEST_F(TemplateEditTest, ACouplingsDragAndItsSliderShareOneRange)
{
    Oeffne("LKW");
    F().m_dKupplungslast1 = 1.0;
    D().OnFahrzeugChanged(false);
    Male();
    const double dRaum = F().GetLFLaenge() - F().GetPosLetzteAchse();
    ASSERT_GT(dRaum, 0.5);
    const QPoint pt = Mitte(view->GetHotRect(9));
    view->HitTest(pt);
    ASSERT_EQ(view->GetHitKind(), CQOR1View::kHitKupplung);
    Druecke(pt);
    Ziehe(pt + QPoint(-3000, 0));
    EXPECT_NEAR(F().m_dKupplungsabstand, dRaum, 1e-9) << "dragged forwards, it stops above the last axle";
    LasseLos(pt + QPoint(-3000, 0));
    Male();
    ASSERT_TRUE(view->OpenSlider(QPoint(20, 20), ReglerArt::kKupplungsabstand, true));
    EXPECT_DOUBLE_EQ(sliders.m_dMin, 0.0);
    EXPECT_NEAR(sliders.m_dMax, dRaum, 1e-9) << "the slider reaches as far as the drag";
    sliders.m_pLast->Move(0.0);
    EXPECT_DOUBLE_EQ(F().m_dKupplungsabstand, 0.0);
    SliderValueEvent zu(SliderValueEvent::kClosed, 0.0);
    QCoreApplication::sendEvent(view.get(), &zu);
}

// A fitted item's place has one range, whether its slider is opened from the item's menu or by a drag of
// the item: the load area from its front to its end.
TEST_F(TemplateEditTest, AnItemsPlaceTakesOneRangeFromTheMenuAndFromADrag)
{
    Oeffne("LKW");
    tagZLINFO* p = Item(2, 3.0, 0.4);
    QTest::mouseClick(VP(), Qt::RightButton, Qt::NoModifier,
                      Mitte(view->GetDIBFahrzeug()->GetZL().front().m_rc));
    ASSERT_EQ(view->GetSelZL(), p);
    const WertBereich b = BeschreibeFigur(Figur::kZLPosition, &F(), FigurStelle{.pZL = p}).bereich;
    EXPECT_DOUBLE_EQ(b.dMin, 0.0);
    EXPECT_DOUBLE_EQ(b.dMax, F().GetLFLaenge());
    ASSERT_TRUE(view->OpenSlider(QPoint(20, 20), ReglerArt::kZLPosition, true));
    EXPECT_DOUBLE_EQ(sliders.m_dMin, b.dMin);
    EXPECT_DOUBLE_EQ(sliders.m_dMax, b.dMax);
    SliderValueEvent zu(SliderValueEvent::kClosed, 0.0);
    QCoreApplication::sendEvent(view.get(), &zu);
    {
        // Moved ahead of the load area's front, it stops at the front, and the slider the move opens
        // takes the same range.
        DokumentBearbeitung ziehen(*view->GetDocument());
        view->Regler().SetZLPosition(ziehen, -1.5);
    }
    EXPECT_DOUBLE_EQ(F().GetZLPosition(*p), 0.0);
    ASSERT_TRUE(view->GetSlider());
    EXPECT_DOUBLE_EQ(sliders.m_dMin, b.dMin);
    EXPECT_DOUBLE_EQ(sliders.m_dMax, b.dMax);
    QCoreApplication::sendEvent(view.get(), &zu);
}

// --- sliders
// ------------------------------------------------------------------------------------------------

TEST_F(TemplateEditTest, SliderMessagesCommitAsTheirKindSays)
{
    Oeffne("LKW");
    CFahrzeug& f = F();

    // Axle-1 offset: axle 2 keeps its place.
    Klicke(Mitte(view->GetHotRect(45)));
    ASSERT_EQ(sliders.m_nLastKind, ReglerArt::kAchse1Abstand);
    ASSERT_TRUE(view->GetSlider());
    const double a1 = f.GetAchse1Abstand(), d12 = f.m_Achsen[1].dAbstand;
    sliders.m_pLast->Move(a1 + 0.5);
    EXPECT_DOUBLE_EQ(f.GetAchse1Abstand(), a1 + 0.5);
    EXPECT_DOUBLE_EQ(f.m_Achsen[1].dAbstand, d12 + 0.5);
    EXPECT_TRUE(D().IsModified());
    EXPECT_EQ(host.Anzahl(UpdateHinweis::kBearbeitet), 1);
    EXPECT_GE(host.nTitel, 1);
    // While one is open no other slider opens.
    EXPECT_FALSE(view->OpenSlider(QPoint(10, 10), ReglerArt::kZulGesamtgewicht, true));
    SliderValueEvent zu(SliderValueEvent::kClosed, 0.0);
    QCoreApplication::sendEvent(view.get(), &zu);
    EXPECT_FALSE(view->GetSlider());

    // A share is whole percent.
    Male();
    const QRect anteil = view->GetHotRect(41);
    ASSERT_FALSE(anteil.isEmpty());
    Klicke(Mitte(anteil));
    ASSERT_EQ(sliders.m_nLastKind, 2);
    sliders.m_pLast->Move(37.9);
    EXPECT_EQ(f.m_nMinAnteilVorn, 37u);
    QCoreApplication::sendEvent(view.get(), &zu);

    // The load-area length and the permissible total mass.
    Male();
    Klicke(Mitte(view->GetHotRect(46)));
    ASSERT_EQ(sliders.m_nLastKind, 9);
    sliders.m_pLast->Move(9.25);
    EXPECT_DOUBLE_EQ(f.GetLFLaenge(), 9.25);
    QCoreApplication::sendEvent(view.get(), &zu);
    Male();
    Klicke(Mitte(view->GetHotRect(49)));
    ASSERT_EQ(sliders.m_nLastKind, 10);
    sliders.m_pLast->Move(19.5);
    EXPECT_DOUBLE_EQ(f.m_dZulGesamtgewicht, 19.5);
    QCoreApplication::sendEvent(view.get(), &zu);

    // An axle's empty load.
    Male();
    const QRect leer = view->GetHotRect(31);
    ASSERT_FALSE(leer.isEmpty());
    Klicke(Mitte(leer));
    ASSERT_EQ(sliders.m_nLastKind, 1);
    sliders.m_pLast->Move(3.125);
    EXPECT_DOUBLE_EQ(f.m_Achsen[0].dLeerlast, 3.125);
}

// The front share's label and the rear share's label each open the slider on their own figure, named by
// its own text, and the slider sets that share and leaves the other as it was.
// The axle-1 offset's slider moves axle 1 alone, whichever way the vehicle counts the offset: a trailer
// and a semi-trailer count it backwards from the load area's front, so growing it brings axle 1 nearer
// to axle 2, and no nearer than an axle distance may be.
TEST_F(TemplateEditTest, TheAxle1OffsetSliderKeepsAxle2InPlaceOnEveryKind)
{
    const std::pair<const char*, const char*> faelle[] = {
        {"LKW", nullptr}, {"KEP", nullptr}, {"GDA", nullptr}, {"SDA", nullptr}, {"SAH", nullptr},
        {"SZM", nullptr}, {"GDA", "LKW"},   {"SDA", "LKW"},   {"SAH", "SZM"}};
    for (const auto& [name, zug] : faelle) {
        for (const bool bOben : {false, true}) {
            SCOPED_TRACE(std::string(name) + (zug ? std::string("+") + zug : "") + (bOben ? " up" : " down"));
            Neu();
            Oeffne(name, zug);
            CFahrzeug& f = F();
            // Where the axles behind the first stand.
            const auto hinten = [&f] {
                std::vector<double> v;
                for (int i = 1; i < f.GetRecordAnzahl(); ++i)
                    v.push_back(f.GetAchsPosition(i));
                return v;
            };
            const double a1 = f.GetAchse1Abstand();
            const std::vector<double> vorher = hinten();
            view->OpenSlider(QPoint(20, 20), ReglerArt::kAchse1Abstand, true);
            ASSERT_TRUE(view->GetSlider());
            const double dZiel = bOben ? sliders.m_dMax : sliders.m_dMin;
            sliders.m_pLast->Move(dZiel);
            SliderValueEvent zu(SliderValueEvent::kClosed, 0.0);
            QCoreApplication::sendEvent(view.get(), &zu);
            if (std::abs(dZiel - a1) < 1e-6)
                continue; // already at this end
            EXPECT_NE(f.GetAchse1Abstand(), a1);
            const std::vector<double> nachher = hinten();
            ASSERT_EQ(nachher.size(), vorher.size());
            for (std::size_t i = 0; i < vorher.size(); ++i)
                EXPECT_NEAR(nachher[i], vorher[i], 1e-9) << "record " << i + 1 << " moved";
            EXPECT_GE(f.m_Achsen[1].dAbstand, 0.7 - 1e-9);
            SIMPEXP_FZG r;
            CopyFahrzeugToImpExp(&f, &r);
            const auto verstoss = FahrzeugRecordPruefung::Pruefe(r);
            EXPECT_FALSE(verstoss) << verstoss->nFigurText << " " << verstoss->dWert;
        }
    }
}

// Where axle 2 stands while the axle-1 offset's front or axle 1 itself is dragged, kind by kind. The
// front without Shift and axle 1 with Shift move axle 1 alone, as the offset's slider does, whichever way
// the kind counts the offset (a drawbar trailer's, a semi-trailer's and a tractor's as a truck's); the
// front with Shift and axle 1 without it move every axle together. The axles behind axle 2 keep their
// distances either way, and the vehicle comes back from its file as the drag left it.
TEST_F(TemplateEditTest, EachAxle1DragSaysWhetherAxle2KeepsItsPlace)
{
    struct Fall
    {
        const char* fahrzeug;
        const char* zug; // the towing vehicle coupled in front, or null
        bool bVorn;      // the offset's front (hot rectangle 0), else axle 1's wheel
        bool bShift;
        bool bAchse2Fest; // axle 2 keeps its place, else it moves as far as axle 1
    };
    const Fall faelle[] = {
        {"LKW", nullptr, true, false, true},   {"LKW", nullptr, true, true, false},
        {"KEP", nullptr, true, false, true},   {"KEP", nullptr, true, true, false},
        {"SDA", nullptr, true, false, true},   {"SDA", nullptr, true, true, false},
        {"SDA", "LKW", true, false, true},     {"SDA", "KEP", true, true, false},
        {"GDA", "LKW", true, false, true},     {"GDA", "LKW", true, true, false},
        {"GDA", nullptr, false, false, false}, {"GDA", nullptr, false, true, true},
        {"SAH", nullptr, false, false, false}, {"SAH", nullptr, false, true, true},
        {"SZM", nullptr, false, false, false}, {"SZM", nullptr, false, true, true},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(std::string(fall.fahrzeug) + (fall.zug ? std::string("+") + fall.zug : "") +
                     (fall.bVorn ? " front" : " axle 1") + (fall.bShift ? " Shift" : ""));
        Neu();
        Oeffne(fall.fahrzeug, fall.zug);
        const QPoint pt = fall.bVorn ? Mitte(view->GetHotRect(0)) : AchsMitte(0);
        ASSERT_FALSE(fall.bVorn && view->GetHotRect(0).isEmpty());
        view->HitTest(pt);
        ASSERT_EQ(view->GetHitKind(), fall.bVorn ? CQOR1View::kHitAchse1Vorn : CQOR1View::kHitAchse1);
        CFahrzeug& f = F();
        const double p1 = f.GetAchsPosition(0), p2 = f.GetAchsPosition(1);
        std::vector<double> dahinter;
        for (int i = 2; i < f.GetRecordAnzahl(); ++i)
            dahinter.push_back(f.m_Achsen[i].dAbstand);
        const Qt::KeyboardModifiers mods = fall.bShift ? Qt::ShiftModifier : Qt::NoModifier;
        bool bBewegt = false;
        Druecke(pt, mods);
        for (int dx : {-40, -15, 20, 45, 12}) {
            SCOPED_TRACE(dx);
            Ziehe(pt + QPoint(dx, 0), mods);
            const double d1 = f.GetAchsPosition(0) - p1;
            bBewegt = bBewegt || std::abs(d1) > 1e-9;
            EXPECT_NEAR(f.GetAchsPosition(1) - p2, fall.bAchse2Fest ? 0.0 : d1, 1e-9)
                << "axle 1 moved by " << d1;
            for (int i = 2; i < f.GetRecordAnzahl(); ++i)
                EXPECT_EQ(f.m_Achsen[i].dAbstand, dahinter[static_cast<std::size_t>(i - 2)])
                    << "record " << i;
        }
        LasseLos(pt + QPoint(12, 0));
        EXPECT_TRUE(bBewegt) << "the drag moved axle 1";
        EXPECT_TRUE(D().IsModified());
        VergleicheNachSpeichernUndOeffnen();
        view.reset();
    }
}

// A drag gives the figure of where the pointer is, however often the picture was painted on the way: a
// tractor's and a truck's picture stand on their first axle, so their load area moves on the screen as
// the axle-1 offset changes, and a drag that measured from the load area as last painted ran away to the
// end of the range (the tractor's axle 1) or followed the pointer at half its pace (the truck's front).
TEST_F(TemplateEditTest, ADragFollowsThePointerHoweverOftenThePictureIsPaintedOnTheWay)
{
    struct Fall
    {
        const char* fahrzeug;
        bool bVorn; // the offset's front, else axle 1's wheel
        bool bShift;
    };
    for (const Fall& fall : {Fall{"SZM", false, false}, Fall{"SZM", false, true}, Fall{"LKW", true, false}}) {
        for (const int nSchritt : {-6, 6}) {
            SCOPED_TRACE(std::string(fall.fahrzeug) + (fall.bShift ? " Shift" : "") + " by " +
                         std::to_string(nSchritt));
            const Qt::KeyboardModifiers mods = fall.bShift ? Qt::ShiftModifier : Qt::NoModifier;
            // The offset after four steps of the pointer, with or without a paint after each.
            const auto ziehe = [&](bool bMalen) {
                Neu();
                Oeffne(fall.fahrzeug);
                const QPoint pt = fall.bVorn ? Mitte(view->GetHotRect(0)) : AchsMitte(0);
                view->HitTest(pt);
                EXPECT_EQ(view->GetHitKind(), fall.bVorn ? CQOR1View::kHitAchse1Vorn : CQOR1View::kHitAchse1);
                Druecke(pt, mods);
                for (int i = 1; i <= 4; ++i) {
                    Ziehe(pt + QPoint(i * nSchritt, 0), mods);
                    if (bMalen)
                        Male();
                }
                LasseLos(pt + QPoint(4 * nSchritt, 0));
                return F().GetAchse1Abstand();
            };
            const double a1 = [&] {
                Neu();
                Oeffne(fall.fahrzeug);
                return F().GetAchse1Abstand();
            }();
            const double dOhne = ziehe(false);
            EXPECT_NE(dOhne, a1) << "the drag moved axle 1";
            EXPECT_NEAR(ziehe(true), dOhne, 1e-9);
            view.reset();
        }
    }
}

// The tractor's first axle and the sub-type truck's second axle reach the same ends by the slider's
// field and by a drag, and nothing beyond them: the tractor's axle 1 from half a metre to 5 m ahead of
// the point its lengths count from (as a truck's, moving away from axle 2 as well as towards it), the
// sub-type truck's axle 2 under its load area, 0.35 m from either end. The vehicle comes back from its
// file as the last drag left it.
TEST_F(TemplateEditTest, TheSliderTheFieldAndTheDragReachTheSameEnds)
{
    CWndSliderFactory echte;
    ServiceInstallation<ISliderFactory> installiert(run, echte);
    const SliderHint::Services hinweisVorher = SliderHint::SetServices({[] { return QStringLiteral("EN"); },
                                                                        [](bool* checked) {
                                                                            *checked = false;
                                                                            return 668;
                                                                        },
                                                                        {},
                                                                        {}});
    struct Fall
    {
        const char* fahrzeug;
        int nAchse; // the axle the figure moves: the tractor's first, the sub-type truck's second
        bool bShift;
    };
    for (const Fall& fall : {Fall{"SZM", 0, false}, Fall{"SZM", 0, true}, Fall{"KEP", 1, false}}) {
        SCOPED_TRACE(std::string(fall.fahrzeug) + (fall.bShift ? " Shift" : ""));
        Neu();
        Oeffne(fall.fahrzeug);
        view->show();
        view->activateWindow();
        QCoreApplication::processEvents();
        Male();
        CFahrzeug& f = F();
        const double a1 = f.GetAchse1Abstand(), L = f.GetLFLaenge();
        // The figure (the axle-1 offset, or axle 2's distance from axle 1) at its ends.
        const double dMin = fall.nAchse == 0 ? 0.5 : a1 + 0.35;
        const double dMax = fall.nAchse == 0 ? 5.0 : a1 + L - 0.35;
        const auto figur = [&f, &fall] { return f.m_Achsen[fall.nAchse].dAbstand; };
        const auto oeffne = [&] {
            if (fall.nAchse == 0)
                view->OpenSlider(QPoint(20, 20), ReglerArt::kAchse1Abstand, true);
            else
                Klicke(Mitte(view->GetHotRect(12)));
            auto* regler = dynamic_cast<CWndValueSlider*>(view->GetSlider());
            return QPointer<CWndSlider>(regler ? regler->Window() : nullptr);
        };
        for (const double dEnde : {dMin, dMax}) {
            SCOPED_TRACE(dEnde);
            QPointer<CWndSlider> s = oeffne();
            ASSERT_TRUE(s);
            const double vorher = figur();
            const long nEnde = std::lround(dEnde * 1000.0);
            s->FocusEdit();
            QTest::keyClicks(s->Edit(), QString::number(dEnde == dMin ? nEnde - 1 : nEnde + 1));
            QTest::keyPress(s->Edit(), Qt::Key_Return);
            ASSERT_TRUE(s) << "a figure beyond the end is refused";
            EXPECT_EQ(figur(), vorher);
            s->FocusEdit();
            QTest::keyClicks(s->Edit(), QString::number(nEnde));
            QTest::keyPress(s->Edit(), Qt::Key_Return);
            EXPECT_FALSE(s) << "the end itself is taken";
            EXPECT_NEAR(figur(), dEnde, 1e-9);
            if (s)
                s->close();
            Male();
        }
        // The drag: pointer to the left brings the tractor's axle 1 forwards and the truck's axle 2 towards
        // axle 1.
        const QPoint pt = AchsMitte(static_cast<std::size_t>(fall.nAchse));
        view->HitTest(pt);
        ASSERT_EQ(view->GetHitKind(), fall.nAchse == 0 ? CQOR1View::kHitAchse1 : 4);
        const Qt::KeyboardModifiers mods = fall.bShift ? Qt::ShiftModifier : Qt::NoModifier;
        Druecke(pt, mods);
        Ziehe(pt + QPoint(-5000, 0), mods);
        EXPECT_NEAR(figur(), fall.nAchse == 0 ? dMax : dMin, 1e-9);
        Ziehe(pt + QPoint(5000, 0), mods);
        EXPECT_NEAR(figur(), fall.nAchse == 0 ? dMin : dMax, 1e-9);
        LasseLos(pt + QPoint(5000, 0));
        VergleicheNachSpeichernUndOeffnen();
        view.reset();
    }
    SliderHint::SetServices(hinweisVorher);
}

TEST_F(TemplateEditTest, EachLeastShareLabelOpensTheSliderOnItsOwnFigure)
{
    struct Fall
    {
        int nLabel;
        std::uint32_t nName;
        bool bVorn;
    };
    Oeffne("LKW");
    CFahrzeug& f = F();
    SliderValueEvent zu(SliderValueEvent::kClosed, 0.0);
    for (const Fall& fall : {Fall{41, 61533, true}, Fall{42, 61534, false}}) {
        SCOPED_TRACE(fall.nLabel);
        Male();
        const QRect label = view->GetHotRect(fall.nLabel);
        ASSERT_FALSE(label.isEmpty());
        Klicke(Mitte(label));
        ASSERT_EQ(sliders.m_nLastKind, ReglerArt::kMindestanteil);
        const std::optional<FigurAmFahrzeug> figur = view->Regler().FigurDerArt(ReglerArt::kMindestanteil);
        ASSERT_TRUE(figur);
        EXPECT_EQ(BeschreibeFigur(figur->eFigur, figur->pFahrzeug, figur->stelle).nName, fall.nName);
        const unsigned nVorn = f.m_nMinAnteilVorn, nHinten = f.m_nMinAnteilHinten;
        sliders.m_pLast->Move(fall.bVorn ? 31.6 : 23.2);
        EXPECT_EQ(f.m_nMinAnteilVorn, fall.bVorn ? 31u : nVorn);
        EXPECT_EQ(f.m_nMinAnteilHinten, fall.bVorn ? nHinten : 23u);
        QCoreApplication::sendEvent(view.get(), &zu);
    }
}

// A figure a slider gives at either end of its range is one the vehicle file's reader takes back: the
// sliders take their bounds from the reader's table.
TEST_F(TemplateEditTest, EachSlidersEndsAreFiguresTheReaderTakes)
{
    struct Fall
    {
        const char* fahrzeug;
        int nKind;
        int nLastMode; // kind 1: the empty (0) or permissible (1) load of one axle
    };
    using namespace ReglerArt;
    const Fall faelle[] = {{"LKW", kAchslast, 0},         {"LKW", kAchslast, 1}, {"LKW", kLFLaenge, 0},
                           {"LKW", kZulGesamtgewicht, 0}, {"SZM", kLFLaenge, 0}, {"SZM", kSattellast, 0},
                           {"SZM", kZuggesamtgewicht, 0}, {"SZM", kAchslast, 1}};
    for (const Fall& fall : faelle) {
        for (const bool bMax : {false, true}) {
            SCOPED_TRACE(std::string(fall.fahrzeug) + " kind " + std::to_string(fall.nKind) + " mode " +
                         std::to_string(fall.nLastMode) + (bMax ? " max" : " min"));
            Neu();
            Oeffne(fall.fahrzeug);
            view->Regler().SetLastMode(fall.nLastMode);
            ASSERT_TRUE(view->OpenSlider(QPoint(20, 20), fall.nKind, true));
            sliders.m_pLast->Move(bMax ? sliders.m_dMax : sliders.m_dMin);
            SliderValueEvent zu(SliderValueEvent::kClosed, 0.0);
            QCoreApplication::sendEvent(view.get(), &zu);
            SIMPEXP_FZG r;
            CopyFahrzeugToImpExp(&F(), &r);
            const auto verstoss = FahrzeugRecordPruefung::Pruefe(r);
            EXPECT_FALSE(verstoss) << verstoss->nFigurText << " " << verstoss->dWert;
            view.reset();
        }
    }
}

// A tail lift or forklift carrier is placed by its distance from the load area's end: its slider and a
// drag of it reach no farther than the distance the equipment form and the reader take, so whatever they
// set opens again, also on a load area longer than that distance.
TEST_F(TemplateEditTest, AnItemPlacedByItsDistanceKeepsItInsideTheFormsBound)
{
    const double dGrenze = FahrzeugGrenzen::kZLAbstandMm.dMax / 1000.0;
    for (const auto& [fahrzeug, nTyp] : {std::pair{"SAH", 1}, std::pair{"LKW", 5}}) {
        SCOPED_TRACE(std::string(fahrzeug) + " type " + std::to_string(nTyp));
        Neu();
        Oeffne(fahrzeug);
        auto* p = new tagZLINFO;
        p->m_nTyp = nTyp;
        p->m_strName = "Item";
        p->m_nVomEnde = 1;
        p->m_dAbstand = nTyp == 1 ? 0.3 : -0.3;
        p->m_dMasse = 0.5;
        F().AddZL(std::unique_ptr<tagZLINFO>(p));
        D().OnFahrzeugChanged(false);
        Male();
        const double dLaenge = F().GetLFLaenge();
        ASSERT_GT(dLaenge, dGrenze);
        ASSERT_FALSE(view->GetDIBFahrzeug()->GetZL().empty());
        QTest::mouseClick(VP(), Qt::RightButton, Qt::NoModifier,
                          Mitte(view->GetDIBFahrzeug()->GetZL().front().m_rc));
        ASSERT_EQ(view->GetSelZL(), p);

        ASSERT_TRUE(view->OpenSlider(QPoint(20, 20), 11, true));
        EXPECT_NEAR(sliders.m_dMin, dLaenge - dGrenze, 1e-9);
        EXPECT_NEAR(sliders.m_dMax, dLaenge, 1e-9);
        for (const double dWert : {sliders.m_dMin, sliders.m_dMax}) {
            sliders.m_pLast->Move(dWert);
            EXPECT_NEAR(F().GetZLPosition(*p), dWert, 1e-9);
            SIMPEXP_FZG r;
            CopyFahrzeugToImpExp(&F(), &r);
            const auto verstoss = FahrzeugRecordPruefung::Pruefe(r);
            EXPECT_FALSE(verstoss) << verstoss->nFigurText << " " << verstoss->dWert;
        }
        SliderValueEvent zu(SliderValueEvent::kClosed, 0.0);
        QCoreApplication::sendEvent(view.get(), &zu);

        // Dragged to the load area's front, it stops where its distance reaches the bound.
        {
            DokumentBearbeitung ziehen(*view->GetDocument());
            view->Regler().SetZLPosition(ziehen, 0.0);
        }
        EXPECT_NEAR(std::fabs(p->m_dAbstand), dGrenze, 1e-9);
        EXPECT_NEAR(F().GetZLPosition(*p), dLaenge - dGrenze, 1e-9);
        ASSERT_TRUE(view->GetSlider());
        EXPECT_NEAR(sliders.m_dMin, dLaenge - dGrenze, 1e-9) << "the slider the drag opens";
        QCoreApplication::sendEvent(view.get(), &zu);
        view.reset();
    }
}

// The value field of the vehicle tab, in either language: a refused entry stays with its note under the
// field until it is corrected or dropped with Esc; a good entry and Return take the value, move the axle
// and close the field, as on the loading plan.
TEST_F(TemplateEditTest, TheValueFieldKeepsARefusedEntryAndClosesOnAGoodOne)
{
    CWndSliderFactory echte;
    ServiceInstallation<ISliderFactory> installiert(run, echte);
    const SliderHint::Services hinweisVorher = SliderHint::SetServices({[] { return QStringLiteral("EN"); },
                                                                        [](bool* checked) {
                                                                            *checked = false;
                                                                            return 668;
                                                                        },
                                                                        {},
                                                                        {}});
    struct Sprache
    {
        const char* code;
        const char* keineZahl;
        const char* keineGanze;
        QChar komma;
    };
    const Sprache sprachen[] = {
        {"EN", "cannot be read as a number. Enter a whole number from", "is not a whole number.",
         QLatin1Char('.')},
        {"DE", "ist keine g\u00fcltige Zahl. Geben Sie eine ganze Zahl von", "ist keine ganze Zahl.",
         QLatin1Char(',')},
    };
    for (const Sprache& sprache : sprachen) {
        const ScopedLanguageModule modul(QString::fromLatin1(sprache.code));
        ASSERT_TRUE(modul.Module());
        for (bool bEsc : {false, true}) {
            SCOPED_TRACE(std::string(sprache.code) + (bEsc ? ", dropped with Esc" : ", corrected"));
            Neu();
            Oeffne("LKW");
            view->show();
            view->activateWindow();
            QCoreApplication::processEvents();
            Male();
            CFahrzeug& f = F();
            const double vorher = f.m_Achsen[1].dAbstand;
            Klicke(Mitte(view->GetHotRect(12)));
            ASSERT_EQ(view->GetSliderKind(), ReglerArt::kAchsabstandDahinter);
            auto* regler = dynamic_cast<CWndValueSlider*>(view->GetSlider());
            ASSERT_TRUE(regler);
            QPointer<CWndSlider> s = regler->Window();
            ASSERT_TRUE(s);
            const long gut = std::lround(vorher * 1000.0) + 100;
            const QString dezimal = QString::number(gut) + sprache.komma + QLatin1Char('5');
            for (const QString& falsch : {QStringLiteral("7,5x"), dezimal}) {
                s->FocusEdit();
                QTest::keyClicks(s->Edit(), falsch);
                QTest::keyPress(s->Edit(), Qt::Key_Return); // no release: a closed field is gone
                ASSERT_TRUE(s) << "the field stays open";
                EXPECT_EQ(s->Edit()->text(), falsch);
                EXPECT_DOUBLE_EQ(f.m_Achsen[1].dAbstand, vorher);
                ASSERT_TRUE(s->RefusalNote());
                const QString note = s->RefusalNote()->text();
                EXPECT_TRUE(note.contains(
                    QString::fromUtf8(falsch == dezimal ? sprache.keineGanze : sprache.keineZahl)))
                    << note.toStdString();
            }
            if (bEsc) {
                QTest::keyPress(s->Edit(), Qt::Key_Escape);
                EXPECT_FALSE(s);
                EXPECT_DOUBLE_EQ(f.m_Achsen[1].dAbstand, vorher);
            } else {
                s->FocusEdit();
                QTest::keyClicks(s->Edit(), QString::number(gut));
                QTest::keyPress(s->Edit(), Qt::Key_Return);
                EXPECT_FALSE(s) << "Return takes a good entry and closes the field";
                EXPECT_NEAR(f.m_Achsen[1].dAbstand, gut / 1000.0, 1e-9) << "the axle moved";
            }
            EXPECT_FALSE(view->GetSlider());
            EXPECT_EQ(CWndSlider::OpenCount(), 0);
        }
    }
    SliderHint::SetServices(hinweisVorher);
}

TEST_F(TemplateEditTest, PermissibleAxleLoadsAndAxleDistancesAskForTheRegulationsHint)
{
    Oeffne("LKW");
    const struct
    {
        int nMsg;
        double dWert;
        bool bHinweis;
    } faelle[] = {
        {0x8066, 3.0, false},                        // an empty axle load
        {0x8067, 7.5, true},                         // a permissible axle load
        {0x806C, 30.0, false}, {0x8074, 3.6, false}, // the axle distance of the first kind
        {0x8075, 1.4, true},                         // the axle distance of the second kind
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.nMsg);
        view->GetProgramRun().SetSliderHinweisAnstehend(false);
        SliderValueEvent e(f.nMsg, f.dWert);
        QCoreApplication::sendEvent(view.get(), &e);
        EXPECT_EQ(view->GetProgramRun().IsSliderHinweisAnstehend(), f.bHinweis);
    }
}

// The note on German regulations after an axle change follows the regional version of the settings,
// whatever the language of the interface.
TEST_F(TemplateEditTest, AxleEditsShowTheRegulationsHintWithTheGermanVersionUntilItIsTicked)
{
    QString sprache;
    int nBoxen = 0;
    bool bAnkreuzen = false;
    SliderHint::Services vorher = SliderHint::SetServices({[&sprache] { return sprache; },
                                                           [&](bool* checked) {
                                                               ++nBoxen;
                                                               *checked = bAnkreuzen;
                                                               return 668;
                                                           },
                                                           {},
                                                           {}});
    const auto ziehe = [this] {
        CDIBFahrzeug* dib = view->GetDIBFahrzeug();
        const QPoint pt = Mitte(dib->GetAchsen()[1].m_rc);
        Druecke(pt);
        Ziehe(pt + QPoint(-20, 0));
        LasseLos(pt + QPoint(-20, 0));
    };
    const struct
    {
        const char* name;
        const char* version;
        const char* sprache;
        bool bZiehen;    // drag the second axle, else add one
        bool bAnkreuzen; // the user ticks the box
        int nBoxen;      // boxes shown so far
    } faelle[] = {
        {"EU, English: added, no hint", "EU", "EN", false, false, 0},
        {"EU, German: dragged, no hint", "EU", "DE", true, false, 0},
        {"DE, English: added", "de", "EN", false, false, 1},
        {"DE, German: dragged, ticked", "DE", "DE", true, true, 2},
        {"ticked: not again in this run", "DE", "DE", true, false, 2},
    };
    const ScopedRegionalVersion version;
    Oeffne("GDA");
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        RegionalVersion::Set(QString::fromLatin1(f.version));
        sprache = QString::fromLatin1(f.sprache);
        bAnkreuzen = f.bAnkreuzen;
        const int nAchsen = F().GetAchsanzahl();
        if (f.bZiehen) {
            ziehe();
        } else {
            ASSERT_TRUE(view->AddAchse());
            EXPECT_EQ(F().GetAchsanzahl(), nAchsen + 1);
        }
        EXPECT_EQ(nBoxen, f.nBoxen);
        Male();
    }
    EXPECT_TRUE(view->GetProgramRun().GetAntworten().bSliderHinweisAus);
    SliderHint::SetServices(vorher);
}

// Over a semi-trailer on a German interface, the front swing label's tooltip (tool 12347) explains the
// figures when the regional version is "DE": the sample is 2480 mm wide, with 200 mm corners the kingpin
// may lie up to sqrt(2.04^2 - 1.24^2) + 0.1 = 1.720 m behind the front wall.
TEST_F(TemplateEditTest, FrontSwingTooltipWithTheGermanVersion)
{
    const ScopedLanguageModule de(QStringLiteral("DE"));
    ASSERT_TRUE(de.Module());
    Oeffne("SAH");
    dynamic_cast<CAuflieger&>(F()).m_dAufliegerMass = 0.2;
    Male();
    auto* d = dynamic_cast<CDIBAuflieger*>(view->GetDIBFahrzeug());
    ASSERT_TRUE(d);
    const QRect rc = d->GetSchwenkradiusRect();
    ASSERT_FALSE(rc.isEmpty());
    const ScopedRegionalVersion guard;
    for (const char* version : {"EU", "DE"}) {
        SCOPED_TRACE(version);
        RegionalVersion::Set(QString::fromLatin1(version));
        QToolTip::hideText();
        const QPoint pt = VP()->mapTo(view.get(), rc.center());
        QHelpEvent e(QEvent::ToolTip, pt, view->mapToGlobal(pt));
        QCoreApplication::sendEvent(view.get(), &e);
        const QString tip = QToolTip::text();
        if (QString::fromLatin1(version) == QLatin1String("DE")) {
            EXPECT_TRUE(tip.startsWith(de.Module()->String(207) + QStringLiteral(". "))) << tip.toStdString();
            EXPECT_TRUE(tip.contains(QStringLiteral("2480 mm"))) << tip.toStdString();
            EXPECT_TRUE(tip.contains(QStringLiteral("100 mm"))) << tip.toStdString();
            EXPECT_TRUE(tip.contains(QStringLiteral("1720 mm"))) << tip.toStdString();
        } else {
            EXPECT_TRUE(tip.isEmpty()) << tip.toStdString();
        }
    }
    QToolTip::hideText();
    view.reset();
}

TEST_F(TemplateEditTest, ItemSlidersNeedASelectedItem)
{
    Oeffne("LKW");
    struct Fall
    {
        int nKind;
        bool bAuswahl;
        bool bOffen;
    };
    using ReglerArt::kZLMasse, ReglerArt::kZLPosition;
    const Fall faelle[] = {{kZLPosition, false, false},
                           {kZLMasse, false, false},
                           {kZLPosition, true, true},
                           {kZLMasse, true, true}};
    tagZLINFO* p = Item(2, 3.0, 0.4);
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.nKind * 10 + fall.bAuswahl);
        view->ClearSelection(false);
        if (fall.bAuswahl) {
            ASSERT_FALSE(view->GetDIBFahrzeug()->GetZL().empty());
            QTest::mouseClick(VP(), Qt::RightButton, Qt::NoModifier,
                              Mitte(view->GetDIBFahrzeug()->GetZL().front().m_rc));
            ASSERT_EQ(view->GetSelZL(), p);
        }
        EXPECT_EQ(view->OpenSlider(QPoint(20, 20), fall.nKind, true), fall.bOffen);
        if (view->GetSlider()) {
            sliders.m_pLast->Move(fall.nKind == kZLPosition ? 4.5 : 0.75);
            SliderValueEvent zu(SliderValueEvent::kClosed, 0.0);
            QCoreApplication::sendEvent(view.get(), &zu);
        }
    }
    EXPECT_DOUBLE_EQ(p->m_dPosX, 4.5);
    EXPECT_DOUBLE_EQ(p->m_dMasse, 0.75);
    // The commands that need an item do nothing without one.
    view->ClearSelection(false);
    for (int nId : {Befehle::kCmdZLMasse, Befehle::kCmdEditZL, Befehle::kCmdDeleteZL, Befehle::kCmdMoveZL})
        EXPECT_FALSE(view->OnBefehl(nId)) << nId;
}

TEST_F(TemplateEditTest, ValuesWithoutAVehicleFieldOpenNoSliderAndStoreNothing)
{
    Oeffne("LKW");
    // Command kCmdWertanteil stays disabled; a stray message of its kind is taken and dropped without marking
    // the vehicle as changed.
    EXPECT_FALSE(view->IsBefehlAktiv(Befehle::kCmdWertanteil));
    EXPECT_FALSE(view->OnBefehl(Befehle::kCmdWertanteil));
    EXPECT_FALSE(view->OpenSlider(QPoint(10, 10), ReglerArt::kReserve17, true));
    SliderValueEvent e(0x8081, 0.42);
    QCoreApplication::sendEvent(view.get(), &e);
    EXPECT_FALSE(D().IsModified());
    EXPECT_TRUE(host.hints.empty());
}

TEST_F(TemplateEditTest, TheRemarksCommandAndLinkEditTheRemarksOfTheVehicleWorkedOn)
{
    Oeffne("LKW");
    EXPECT_TRUE(view->IsBefehlAktiv(Befehle::kCmdBemerkung));
    F().m_strBemerkung = "old";
    struct Fall
    {
        const char* name;
        bool bAbbruch;
        bool bGeaendert;
        const char* eingabe;
        const char* erwartet;
        bool bModified;
    } faelle[] = {
        {"trimmed", false, true, "  Tail lift checked\n\n", "Tail lift checked", true},
        {"cancelled", true, true, "ignored", "old", false},
        {"not changed", false, false, "ignored", "old", false},
        {"emptied", false, true, " \n", "", true},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        F().m_strBemerkung = "old";
        MarkenTestZugang::Setze(F(), false);
        D().LoescheMarken();
        dialogs.m_bCancel = fall.bAbbruch;
        dialogs.m_bBemerkungGeaendert = fall.bGeaendert;
        dialogs.m_strBemerkung = fall.eingabe;
        dialogs.m_nOpened = 0;
        EXPECT_TRUE(view->OnBefehl(Befehle::kCmdBemerkung));
        EXPECT_EQ(dialogs.m_nOpened, 1);
        EXPECT_EQ(dialogs.m_strBemerkungTitel, "Remarks on LKW");
        EXPECT_EQ(dialogs.m_strBemerkungGezeigt, "old");
        EXPECT_EQ(F().m_strBemerkung, fall.erwartet);
        EXPECT_EQ(D().IsModified(), fall.bModified);
        EXPECT_EQ(F().IsModified(), fall.bModified);
    }

    // A click on the link opens the same dialog; the link then shows in blue.
    dialogs.m_bCancel = false;
    dialogs.m_bBemerkungGeaendert = true;
    dialogs.m_strBemerkung = "Clicked";
    dialogs.m_nOpened = 0;
    Male();
    const QRect link = view->GetHotSpot(IPlanDrawView::kHotBemerkung);
    ASSERT_FALSE(link.isEmpty());
    Klicke(Mitte(link));
    EXPECT_EQ(dialogs.m_nOpened, 1);
    EXPECT_EQ(F().m_strBemerkung, "Clicked");
    // The form opens beside the link, not anywhere on the screen; so does the command's.
    const QRect linkAufSchirm(view->viewport()->mapToGlobal(link.topLeft()), link.size());
    EXPECT_EQ(dialogs.m_rcBemerkungAnker, linkAufSchirm);
    dialogs.m_rcBemerkungAnker = QRect();
    EXPECT_TRUE(view->OnBefehl(Befehle::kCmdBemerkung));
    EXPECT_EQ(dialogs.m_rcBemerkungAnker, linkAufSchirm);
    const QImage bild = Male();
    int blau = 0;
    for (int y = link.top(); y <= link.bottom(); ++y)
        for (int x = link.left(); x <= link.right(); ++x)
            blau += bild.pixel(x, y) == qRgb(0, 0, 255);
    EXPECT_GT(blau, 10);
}

// --- length ranges ----------------------------------------------------------------------------------------

TEST_F(TemplateEditTest, LengthRangesHoldTheVehicleAsItStands)
{
    for (const char* name : {"LKW", "KEP", "GDA", "SDA", "SAH", "SZM"}) {
        SCOPED_TRACE(name);
        Neu();
        Oeffne(name);
        CFahrzeug& f = F();
        double lo = 0.0, hi = 0.0;
        ASSERT_TRUE(view->GetLaengenRange(VorlageZiel::kLFLaenge, &lo, &hi));
        // A tractor has no load area of its own to compare with.
        if (f.GetArt() != FahrzeugArt::kSattelzugmaschine) {
            EXPECT_LE(lo, f.GetLFLaenge() + 1e-9);
        }
        // The longest load area the reader takes; a tractor's slider adds its first axle's distance.
        EXPECT_DOUBLE_EQ(hi,
                         f.GetArt() == FahrzeugArt::kSattelzugmaschine ? 15.0 + f.GetAchse1Abstand() : 15.0);
        ASSERT_TRUE(view->GetLaengenRange(VorlageZiel::kAchse1Abstand, &lo, &hi));
        EXPECT_LE(lo, hi);
        for (int t = 3; t < 3 + f.GetRecordAnzahl() - 1 && t <= 8; ++t) {
            ASSERT_TRUE(view->GetLaengenRange(t, &lo, &hi));
            EXPECT_GE(f.m_Achsen[t - 2].dAbstand, lo - 1e-9) << t;
            EXPECT_LE(f.m_Achsen[t - 2].dAbstand, hi + 1e-9) << t;
        }
        EXPECT_FALSE(view->GetLaengenRange(20, &lo, &hi));
        view.reset();
    }
    // A last axle near the load area's front gives no shorter load area than the reader takes.
    Neu();
    Oeffne("LKW");
    double lo = 0.0, hi = 0.0;
    ASSERT_TRUE(view->GetLaengenRange(VorlageZiel::kLFLaenge, &lo, &hi));
    F().m_Achsen[0].dAbstand += lo - 0.1;
    ASSERT_TRUE(view->GetLaengenRange(VorlageZiel::kLFLaenge, &lo, &hi));
    EXPECT_DOUBLE_EQ(lo, FahrzeugGrenzen::kLadeflaecheLaengeM.dMin);
    view.reset();
}

// Every sample vehicle, alone and in each combination the samples make, with either vehicle of it worked
// on, holds each figure the template shows within the range its description gives there: a figure beyond
// it would jump at its first drag or slider step. Each value label is clicked as a planner clicks it (on
// the split view for a towing vehicle), and each handle a drag moves opens its figure's slider directly
// (the coupling has a drag and no slider of its own); the slider's value is
// the figure the vehicle holds. Opened and closed again, the slider changes nothing. The load area's
// width, its usable area's borders and the overhangs, which forms edit, are read from the vehicle.
TEST_F(TemplateEditTest, EverySampleHoldsEachFigureItShowsWithinItsDescriptionsRange)
{
    struct Fall
    {
        const char* fahrzeug;
        const char* zug;
        bool bZugAktiv;
    };
    std::vector<Fall> faelle;
    for (const char* name : {"LKW", "KEP", "SZM", "GDA", "GDA_2", "SDA", "SAH", "SAH_2"})
        faelle.push_back({name, nullptr, false});
    const std::pair<const char*, const char*> kombinationen[] = {
        {"GDA", "LKW"},   {"GDA_2", "LKW"}, {"SDA", "LKW"}, {"GDA", "KEP"},
        {"GDA_2", "KEP"}, {"SDA", "KEP"},   {"SAH", "SZM"}, {"SAH_2", "SZM"}};
    for (const auto& [anh, zug] : kombinationen)
        for (const bool bZugAktiv : {false, true})
            faelle.push_back({anh, zug, bZugAktiv});
    using P = SVorlageErgebnis;
    int nGeprueft = 0;
    for (const Fall& fall : faelle) {
        const std::string name = std::string(fall.fahrzeug) + (fall.zug ? std::string("+") + fall.zug : "") +
                                 (fall.bZugAktiv ? ", towing vehicle worked on" : "");
        SCOPED_TRACE(name);
        Neu();
        Oeffne(fall.fahrzeug, fall.zug);
        if (fall.bZugAktiv) {
            // The split view draws the labels of the towing vehicle worked on.
            view.reset();
            ASSERT_TRUE(D().SetAktivIndex(CQOR1Doc::kAktivZugfahrzeug, false, false));
            view = std::make_unique<CQORMultiView>(&D());
            view->SetProgramRun(&run);
            view->resize(1400, 700);
            view->OnInitialUpdate();
            Male();
        }
        CFahrzeug& f = F();
        const std::vector<std::uint8_t> vorher = FahrzeugRecordBytes(&f);
        // The figure a slider just opened edits, against its description's range.
        const auto pruefe = [&](const std::string& was) {
            const std::optional<FigurAmFahrzeug> figur = view->Regler().FigurDerArt(sliders.m_nLastKind);
            ASSERT_TRUE(figur) << was;
            const WertBereich b = BeschreibeFigur(figur->eFigur, figur->pFahrzeug, figur->stelle).bereich;
            const auto inRegler = [&figur](double d) {
                return CVorlageRegler::WertInReglerEinheit(figur->eFigur, d);
            };
            const double v = sliders.m_pLast->GetValue();
            EXPECT_GE(v, inRegler(b.dMin) - 1e-9) << was << ": below its least";
            EXPECT_LE(v, inRegler(b.dMax) + 1e-9) << was << ": beyond its most";
            SliderValueEvent zu(SliderValueEvent::kClosed, 0.0);
            QCoreApplication::sendEvent(view.get(), &zu);
            EXPECT_FALSE(view->GetSlider()) << was;
            ++nGeprueft;
        };
        const int n = std::min(f.GetRecordAnzahl(), 10);
        std::vector<std::pair<int, std::string>> labels;
        for (int i = 0; i + 1 < n; ++i)
            labels.push_back({P::kHotAbstand + i, "distance behind record " + std::to_string(i)});
        for (int i = 0; i < n; ++i) {
            labels.push_back({P::kHotLeerlast + i, "empty load of record " + std::to_string(i)});
            labels.push_back({P::kHotZulLast + i, "permissible load of record " + std::to_string(i)});
        }
        for (const auto& [nHot, was] :
             std::initializer_list<std::pair<int, const char*>>{{41, "front share"},
                                                                {42, "rear share"},
                                                                {45, "axle-1 offset"},
                                                                {46, "load-area length"},
                                                                {48, "fifth-wheel offset"},
                                                                {55, "fifth-wheel load"},
                                                                {49, "permissible total mass"},
                                                                {50, "permissible train mass"}})
            labels.push_back({nHot, was});
        for (const auto& [nHot, was] : labels) {
            const QRect rc = view->GetHotRect(nHot);
            if (rc.isEmpty())
                continue;
            sliders.m_nLastKind = 0;
            Klicke(Mitte(rc));
            if (!view->GetSlider())
                continue; // a label that opens no slider here (the rear share of a centre-axle trailer)
            pruefe(was);
        }
        // The handles a drag moves, also where no label opens the figure's slider (the coupling, a
        // tractor's load-area end): each figure's slider opened directly.
        struct Griff
        {
            int nHot, nKind;
            const char* was;
        };
        for (const Griff& g : {Griff{0, ReglerArt::kAchse1Abstand, "axle-1 offset's front"},
                               Griff{1, ReglerArt::kLFLaenge, "load-area end"},
                               Griff{9, ReglerArt::kKupplungsabstand, "coupling"},
                               Griff{10, ReglerArt::kSattelVersatz, "fifth wheel"}}) {
            // A sub-type truck's coupling is not dragged; the fifth wheel is a figure of the tractor. A
            // tractor holds no load area (a length of 0, which the reader takes), while its length's range
            // starts at its last axle: the tractor's end is left out here.
            const bool bSattel = f.GetArt() == FahrzeugArt::kSattelzugmaschine;
            if (view->GetHotRect(g.nHot).isEmpty() || (g.nHot == 9 && f.IsArt5()) ||
                (g.nHot == 10 && !bSattel) || (g.nHot == 1 && bSattel))
                continue;
            ASSERT_TRUE(view->OpenSlider(QPoint(20, 20), g.nKind, true)) << g.was;
            pruefe(g.was);
        }
        EXPECT_EQ(FahrzeugRecordBytes(&f), vorher) << "a slider opened and closed changed the vehicle";
        EXPECT_FALSE(D().IsModified());
        // The figures the forms edit, where the vehicle has a load area.
        if (f.GetArt() != FahrzeugArt::kSattelzugmaschine) {
            struct FormFigur
            {
                Figur eFigur;
                Rand eRand;
                double dWert;
            };
            std::vector<FormFigur> formFiguren{
                {Figur::kLadeflaecheBreite, Rand::kVorn, std::round(f.GetLFBreite() * 1000.0)}};
            for (const Rand r : kAlleRaender) {
                const auto i = static_cast<std::size_t>(r);
                formFiguren.push_back({Figur::kNutzbareLFRand, r, f.m_NutzLF.m_dRand[i] * 1000.0});
                formFiguren.push_back({Figur::kNutzbareLFUnnutzbar, r, f.m_NutzLF.m_fWert[i] * 1000.0});
                formFiguren.push_back({Figur::kNutzbareLFRaster, r, double(f.m_NutzLF.m_nRaster[i])});
                formFiguren.push_back(
                    {Figur::kUeberstand, r,
                     f.m_Ueberstand.m_dWert[static_cast<std::size_t>(kUeberstandVonRand[i])] * 1000.0});
            }
            for (const FormFigur& ff : formFiguren) {
                const WertBereich b = BeschreibeFigur(ff.eFigur, &f, ff.eRand).bereich;
                EXPECT_GE(ff.dWert, b.dMin - 1e-6)
                    << static_cast<int>(ff.eFigur) << " border " << static_cast<int>(ff.eRand);
                EXPECT_LE(ff.dWert, b.dMax + 1e-6)
                    << static_cast<int>(ff.eFigur) << " border " << static_cast<int>(ff.eRand);
                ++nGeprueft;
            }
        }
        view.reset();
    }
    EXPECT_GT(nGeprueft, 400) << "the walk reached the figures";
}

// A file from before a figure's range was narrowed (a copy of an older sample) holds figures beyond their
// ranges: the view shows each as it stands, and the first touch moves it from there. The slider opened on
// it reaches it and, closed again, changes nothing; a drag of a few pixels away from the range leaves the
// figure as it is, and one towards the range moves it as far as the pointer went, not to the range's end.
TEST_F(TemplateEditTest, AFigureAFileHoldsBeyondItsRangeMovesFromWhereItStands)
{
    struct Fall
    {
        const char* fahrzeug;
        std::function<double&(CFahrzeug&)> figur;
        double dAlt;       // the figure the older file holds
        double dKleinste;  // the least of its range
        int nKind;         // its slider
        int nHot;          // where its drag starts, or -1 for none
        int nZurBereichPx; // the pointer's way towards the range
    };
    const Fall faelle[] = {
        // The rigid truck's coupling half a metre behind the load area, which the coupling's range, from
        // the load area's end forwards, does not take: a drag to the left brings it forwards.
        {"LKW", [](CFahrzeug& f) -> double& { return f.m_dKupplungsabstand; }, -0.5, 0.0,
         ReglerArt::kKupplungsabstand, 9, -5},
        // The van's first axle 0.7 m ahead of the load space, nearer than the least, 1.2 m.
        {"KEP", [](CFahrzeug& f) -> double& { return f.m_Achsen[0].dAbstand; }, 0.7, 1.2,
         ReglerArt::kAchse1Abstand, 0, 5},
    };
    for (const Fall& fall : faelle) {
        for (const int nPx : {0, -fall.nZurBereichPx, fall.nZurBereichPx}) {
            SCOPED_TRACE(std::string(fall.fahrzeug) + " " + std::to_string(nPx) + " px");
            Neu();
            Oeffne(fall.fahrzeug);
            fall.figur(F()) = fall.dAlt;
            D().OnFahrzeugChanged(false);
            D().LoescheMarken();
            Male();
            const std::vector<std::uint8_t> vorher = FahrzeugRecordBytes(&F());
            if (nPx == 0) {
                // The slider opened and closed.
                ASSERT_TRUE(view->OpenSlider(QPoint(20, 20), fall.nKind, true));
                EXPECT_DOUBLE_EQ(sliders.m_pLast->GetValue(), fall.dAlt);
                EXPECT_LE(sliders.m_dMin, fall.dAlt) << "the slider's first step would jump";
                EXPECT_GE(sliders.m_dMax, fall.dKleinste);
                SliderValueEvent zu(SliderValueEvent::kClosed, 0.0);
                QCoreApplication::sendEvent(view.get(), &zu);
                EXPECT_EQ(FahrzeugRecordBytes(&F()), vorher);
                EXPECT_FALSE(D().IsModified());
                continue;
            }
            const QRect rc = view->GetHotRect(fall.nHot);
            ASSERT_FALSE(rc.isEmpty());
            const QPoint pt = Mitte(rc);
            Druecke(pt);
            Ziehe(pt + QPoint(nPx, 0));
            LasseLos(pt + QPoint(nPx, 0));
            const double d = fall.figur(F());
            if (nPx != fall.nZurBereichPx) {
                EXPECT_DOUBLE_EQ(d, fall.dAlt) << "dragged away from its range, it stays";
                continue;
            }
            // Towards the range by the pointer's five pixels, a tenth of a metre or so: no jump.
            const double dWeg = (d - fall.dAlt) / (fall.dKleinste - fall.dAlt);
            EXPECT_GT(dWeg, 0.0);
            EXPECT_LT(dWeg, 0.5) << d;
            EXPECT_TRUE(D().IsModified());
        }
    }
}

// --- adding axles -------------------------------------------------------------------------------------

TEST_F(TemplateEditTest, AddedAxleIsTheVehiclesOwnUpToTheKindsMaximum)
{
    struct Fall
    {
        const char* fahrzeug;
        double dKuerzer; // the load area is cut to end this far behind the last axle (0: as it is)
    };
    const Fall faelle[] = {{"LKW", 0.0}, {"LKW", 1.0}, {"LKW", 0.2},
                           {"GDA", 0.5}, {"SDA", 0.0}, {"SAH", 0.0}};
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(std::string(fall.fahrzeug) + " " + std::to_string(fall.dKuerzer));
        Neu();
        Oeffne(fall.fahrzeug);
        CFahrzeug& f = F();
        // The same vehicle outside any view: the view's axle must be the one the vehicle adds itself.
        std::unique_ptr<CFahrzeug> zwilling = LoadSampleVehicle(fall.fahrzeug);
        ASSERT_TRUE(zwilling);
        for (CFahrzeug* v : {&f, zwilling.get()}) {
            v->m_dKupplungslast1 = 0.0;
            if (fall.dKuerzer > 0.0)
                v->m_dLFLaenge = v->GetPosLetzteAchse() + fall.dKuerzer;
        }
        const int n = f.GetAchsanzahl();
        if (n >= CFahrzeug::GetMaxAchsen(f.GetArt())) {
            EXPECT_FALSE(view->AddAchse());
            EXPECT_EQ(f.GetAchsanzahl(), n);
            view.reset();
            continue;
        }
        ASSERT_TRUE(view->AddAchse());
        ASSERT_TRUE(zwilling->AddAchse());
        EXPECT_EQ(f.GetAchsanzahl(), n + 1);
        EXPECT_EQ(f.GetRecordAnzahl(), zwilling->GetRecordAnzahl());
        for (int i = 0; i < CFahrzeug::MAX_ACHSEN; ++i) {
            SCOPED_TRACE(i);
            EXPECT_DOUBLE_EQ(f.m_Achsen[i].dAbstand, zwilling->m_Achsen[i].dAbstand);
            EXPECT_DOUBLE_EQ(f.m_Achsen[i].dLeerlast, zwilling->m_Achsen[i].dLeerlast);
            EXPECT_DOUBLE_EQ(f.m_Achsen[i].dZulLast, zwilling->m_Achsen[i].dZulLast);
        }
        EXPECT_DOUBLE_EQ(f.m_Achsen[f.GetRecordAnzahl() - 1].dAbstand, CFahrzeug::kNeuerAchsAbstand);
        EXPECT_DOUBLE_EQ(f.GetLFLaenge(), zwilling->GetLFLaenge());
        EXPECT_TRUE(D().IsModified());
        // The count stops at the kind's maximum.
        while (view->AddAchse())
            ;
        EXPECT_EQ(f.GetAchsanzahl(), CFahrzeug::GetMaxAchsen(f.GetArt()));
        view.reset();
    }
}

// --- additional items ------------------------------------------------------------------------------------

TEST_F(TemplateEditTest, AddingAnItemFollowsItsKindsRules)
{
    struct Fall
    {
        int nArt;
        bool bErlaubt;
        int nMeldung; // message shown, 0 none
    };
    const Fall faelle[] = {{1, true, 0}, {1, false, 631}, {5, true, 0}, {5, false, 631}, {2, true, 632}};
    Oeffne("LKW");
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.nArt);
        boxes.Clear();
        const std::size_t vorher = F().m_ZLInfos.size();
        dialogs.m_zl.nArt = fall.nArt;
        dialogs.m_zl.strName = "New";
        dialogs.m_zl.dMasse = 0.3;
        view->AddZL();
        EXPECT_EQ(F().m_ZLInfos.size(), vorher + (fall.bErlaubt ? 1 : 0));
        if (fall.nMeldung) {
            ASSERT_EQ(boxes.Records().size(), 1);
            EXPECT_EQ(boxes.Records().front().html.textId, fall.nMeldung);
        } else {
            EXPECT_TRUE(boxes.Records().empty());
        }
    }
}

TEST_F(TemplateEditTest, DeletingAnItemAsksFirst)
{
    Oeffne("LKW");
    tagZLINFO* p = Item(2, 3.0, 0.4);
    // The item is part of the vehicle as it was saved: its deletion is the change.
    D().LoescheMarken();
    ASSERT_FALSE(view->GetDIBFahrzeug()->GetZL().empty());
    QTest::mouseClick(VP(), Qt::RightButton, Qt::NoModifier,
                      Mitte(view->GetDIBFahrzeug()->GetZL().front().m_rc));
    ASSERT_EQ(view->GetSelZL(), p);
    boxes.AddAnswer(IMessageBoxService::kNo);
    EXPECT_TRUE(view->OnBefehl(Befehle::kCmdDeleteZL));
    ASSERT_EQ(boxes.Records().size(), 1);
    EXPECT_EQ(boxes.Records().front().buttons, IMessageBoxService::Buttons::YesNo);
    EXPECT_TRUE(F().HasZL(p));
    EXPECT_FALSE(D().IsModified());
    boxes.AddAnswer(IMessageBoxService::kYes);
    EXPECT_TRUE(view->OnBefehl(Befehle::kCmdDeleteZL));
    EXPECT_FALSE(F().HasZL(p));
    EXPECT_EQ(view->GetSelZL(), nullptr);
    EXPECT_TRUE(D().IsModified());
    Male(); // the drawing no longer knows the item
}

// Each form's edit of the vehicle, by each way to its form, marks the vehicle and the document, puts the
// caption's mark and redraws every view; an edit of the vehicle's figures also tells every view "edited"
// and recalculates. A form left as it was marks and tells nothing.
TEST_F(TemplateEditTest, EachFormEditOfTheVehicleMarksAndTellsTheSameOnEveryWay)
{
    Oeffne("LKW");
    tagZLINFO* p = Item(2, 3.0, 0.4);
    const auto waehle = [&] {
        Male();
        ASSERT_FALSE(view->GetDIBFahrzeug()->GetZL().empty());
        QTest::mouseClick(VP(), Qt::RightButton, Qt::NoModifier,
                          Mitte(view->GetDIBFahrzeug()->GetZL().front().m_rc));
        ASSERT_EQ(view->GetSelZL(), p);
    };
    // The place form left with the flags it showed changes nothing and tells nobody.
    waehle();
    MarkenTestZugang::Setze(F(), false);
    D().LoescheMarken();
    host.hints.clear();
    host.nNeuZeichnen = 0;
    host.nTitel = 0;
    dialogs.m_addZL.nFlag1 = p->m_nVomEnde;
    dialogs.m_addZL.nFlag2 = p->m_nTyp1;
    EXPECT_TRUE(view->OnBefehl(Befehle::kCmdEditZL));
    EXPECT_EQ(dialogs.m_addZLGezeigt.nFlag1, p->m_nVomEnde);
    EXPECT_FALSE(D().IsModified());
    EXPECT_FALSE(F().IsModified());
    EXPECT_TRUE(host.hints.empty());
    EXPECT_EQ(host.nNeuZeichnen + host.nTitel, 0);

    struct Weg
    {
        const char* name;
        bool bFahrzeug; // the edit changes the vehicle's figures
        std::function<void()> tun;
        std::function<bool()> getan;
    };
    const std::vector<Weg> wege = {
        {"remarks by the command", false,
         [&] {
             dialogs.m_strBemerkung = "  Tail lift checked\n";
             EXPECT_TRUE(view->OnBefehl(Befehle::kCmdBemerkung));
         },
         [&] { return F().m_strBemerkung == "Tail lift checked"; }},
        {"remarks by the link", false,
         [&] {
             dialogs.m_strBemerkung = "Clicked";
             Male();
             Klicke(Mitte(view->GetHotSpot(IPlanDrawView::kHotBemerkung)));
         },
         [&] { return F().m_strBemerkung == "Clicked"; }},
        {"item edited by its menu", true,
         [&] {
             waehle();
             dialogs.m_addZL.nFlag1 = 1 - p->m_nVomEnde;
             dialogs.m_addZL.nFlag2 = p->m_nTyp1;
             EXPECT_TRUE(view->OnBefehl(Befehle::kCmdEditZL));
         },
         [&] { return p->m_nVomEnde == dialogs.m_addZL.nFlag1; }},
        {"item deleted by its menu", true,
         [&] {
             waehle();
             boxes.AddAnswer(IMessageBoxService::kYes);
             EXPECT_TRUE(view->OnBefehl(Befehle::kCmdDeleteZL));
         },
         [&] { return !F().HasZL(p); }},
        {"item deleted by the Delete key", true,
         [&] {
             waehle();
             boxes.AddAnswer(IMessageBoxService::kYes);
             QTest::keyClick(view.get(), Qt::Key_Delete);
         },
         [&] { return !F().HasZL(p); }},
        {"item added by the ribbon", true,
         [&] {
             dialogs.m_zl.nArt = 2;
             dialogs.m_zl.strName = "Box";
             dialogs.m_zl.dMasse = 0.2;
             view->AddZL();
         },
         [&] { return F().m_ZLInfos.size() == 2 && F().m_ZLInfos.back()->m_strName == "Box"; }},
        // (last: the added item stays beside the one the other ways select)
    };
    for (const Weg& weg : wege) {
        SCOPED_TRACE(weg.name);
        if (!F().HasZL(p))
            p = Item(2, 3.0, 0.4);
        MarkenTestZugang::Setze(F(), false);
        MarkenTestZugang::Setze(*F().GetQor(), false);
        D().LoescheMarken();
        host.hints.clear();
        host.nNeuZeichnen = 0;
        host.nTitel = 0;
        host.letzterTitel.clear();
        boxes.Clear();
        weg.tun();
        EXPECT_TRUE(weg.getan());
        EXPECT_TRUE(D().IsModified());
        EXPECT_TRUE(F().IsModified());
        EXPECT_NE(host.letzterTitel.find(" *]"), std::string::npos) << host.letzterTitel;
        EXPECT_GE(host.nNeuZeichnen, 1);
        EXPECT_EQ(host.Anzahl(UpdateHinweis::kBearbeitet), weg.bFahrzeug ? 1 : 0);
        EXPECT_EQ(host.Anzahl(UpdateHinweis::kNeuBerechnet), weg.bFahrzeug ? 1 : 0);
        Male(); // the drawing knows no deleted item
    }
}

TEST_F(TemplateEditTest, FrontVehicleOfACombinationTakesNoLoadingCrane)
{
    Oeffne("GDA", "LKW");
    ASSERT_TRUE(D().SetAktivIndex(CQOR1Doc::kAktivZugfahrzeug, false, false));
    ASSERT_EQ(D().GetAktivFahrzeug(false), D().GetFirstFahrzeug());
    EXPECT_EQ(view->CanAddZL(5), 0);
    EXPECT_EQ(view->CanAddZL(2), 1);
    ASSERT_TRUE(D().SetAktivIndex(CQOR1Doc::kAktivAnhaenger, false, false));
    EXPECT_EQ(view->CanAddZL(5), 1);
}

// --- weights tool tips ------------------------------------------------------------------------------------

TEST_F(TemplateEditTest, WeightsTipsKeepTheirLineFormats)
{
    struct Fall
    {
        const char* fahrzeug;
        const char* zug;
        int nTool;
        bool bKupplung; // coupling-load line expected
    };
    const Fall faelle[] = {
        {"LKW", nullptr, 1, true}, {"LKW", nullptr, 2, false}, {"GDA", "LKW", 1, false},
        {"GDA", "LKW", 2, false},  {"GDA", "LKW", 3, false},   {"SAH", "SZM", 1, true},
        {"SAH", "SZM", 2, false},  {"SAH", "SZM", 4, false},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(std::string(fall.fahrzeug) + " tool " + std::to_string(fall.nTool));
        Neu();
        Oeffne(fall.fahrzeug, fall.zug);
        Last(2.0, 3.0);
        CFahrzeug* v = fall.nTool <= 2 ? D().GetFirstFahrzeug() : D().GetAnhaenger();
        ASSERT_TRUE(v);
        std::string titel;
        const std::string tip = view->GetGewichtsTip(fall.nTool, &titel);
        EXPECT_FALSE(titel.empty());
        const bool bKombi = fall.nTool == 2 && D().GetAnhaenger();
        std::vector<std::string> zeilen;
        std::istringstream in(tip);
        for (std::string z; std::getline(in, z);)
            zeilen.push_back(z);
        const auto hat = [&](const std::string& z) {
            return std::find(zeilen.begin(), zeilen.end(), z) != zeilen.end();
        };
        // The payload line.
        if (v->GetArt() != FahrzeugArt::kSattelzugmaschine) {
            std::string last =
                FormatChecked("%25s %8.0f kg", {FormatS("$S:", 1, 246u), v->GetQorMasse() * 1000.0});
            EXPECT_TRUE(hat(last)) << tip;
        }
        const std::string kupplung =
            FormatChecked("%25s %8.0f kg", {FormatS("$S:", 1, 2u), v->GetKupplungslast() * 1000.0});
        EXPECT_EQ(hat(kupplung), fall.bKupplung) << tip;
        // The sum block.
        const double gesamt = v->GetGesamtmasse(fall.nTool == 2);
        EXPECT_TRUE(hat(std::string(29, ' ') + "-----")) << tip;
        EXPECT_TRUE(hat(FormatChecked("%34.0f kg", {gesamt * 1000.0}))) << tip;
        // The closing line.
        double vorn = 0.0, hinten = 0.0;
        v->CalcAchslastenBeladen(&vorn, &hinten);
        const double last = fall.nTool % 2 ? vorn : hinten;
        const std::string schluss =
            FormatResChecked(bKombi ? 254 : 3, {last * 1000.0, last / gesamt * 100.0});
        ASSERT_FALSE(zeilen.empty());
        EXPECT_EQ(zeilen.back(), schluss);
        // Every "kg" of the table stands in one column.
        std::size_t spalte = std::string::npos;
        for (const std::string& z : zeilen) {
            const std::size_t k = z.find(" kg");
            if (k == std::string::npos)
                continue;
            if (spalte == std::string::npos)
                spalte = k;
            EXPECT_EQ(k, spalte) << z;
        }
        // The rich-text form keeps the table in a fixed-pitch block under a bold title.
        const QString html = view->GetGewichtsTipHtml(fall.nTool);
        EXPECT_TRUE(html.startsWith(QStringLiteral("<b>")));
        EXPECT_TRUE(html.contains(QStringLiteral("<pre")));
        view.reset();
    }
}

TEST_F(TemplateEditTest, PayloadAreaTipGivesTheCentreOfGravityRangeAndTheLoad)
{
    Oeffne("LKW");
    Last(2.5, 3.0);
    Male();
    CDIBFahrzeug* dib = view->GetDIBFahrzeug();
    ASSERT_TRUE(dib);
    const QPolygon& kurve = dib->GetKurvenPunkte();
    ASSERT_FALSE(kurve.isEmpty());
    const QRect lf = view->GetLadeflaecheRect();
    const QPoint innen(lf.left() + lf.width() / 2, lf.bottom() - 3);
    ASSERT_TRUE(kurve.containsPoint(innen, Qt::OddEvenFill));
    Bewege(innen);
    const auto it = view->GetTools().find(12348);
    ASSERT_NE(it, view->GetTools().end());
    CFahrzeug& f = F();
    const double r = f.GetRandabstand(0);
    EXPECT_EQ(it->second.text, FormatResChecked(203, {(f.GetNutzlastKurve().GetNutzbarVon() - r) * 1000.0,
                                                      (f.GetNutzlastKurve().GetNutzbarBis() - r) * 1000.0,
                                                      f.GetQorMasse() * 1000.0}));
    EXPECT_TRUE(it->second.rc.contains(innen));
    // The text is the program's, with no conversion left unfilled.
    EXPECT_EQ(it->second.text.find('%'), std::string::npos);
}

TEST_F(TemplateEditTest, DoubleClickOnAnItemOpensItsMassSliderAndElsewhereNothing)
{
    Oeffne("LKW");
    tagZLINFO* p = Item(2, 3.0, 0.4);
    const QPoint item = Mitte(view->GetDIBFahrzeug()->GetZL().front().m_rc);
    // Elsewhere: no slider.
    Bewege(QPoint(5, 5));
    QTest::mouseDClick(VP(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QCoreApplication::sendPostedEvents();
    EXPECT_FALSE(view->GetSlider());
    // On the item: it is selected and its mass slider opens.
    Bewege(item);
    QTest::mouseClick(VP(), Qt::LeftButton, Qt::NoModifier, item);
    QTest::mouseDClick(VP(), Qt::LeftButton, Qt::NoModifier, item);
    QCoreApplication::sendPostedEvents();
    ASSERT_EQ(view->GetSelZL(), p);
    EXPECT_EQ(view->GetSliderKind(), ReglerArt::kZLMasse);
}

TEST_F(TemplateEditTest, DeleteKeyRemovesTheSelectedAxleOnlyWhenTheFrameAllowsIt)
{
    Oeffne("GDA");
    CDIBFahrzeug* dib = view->GetDIBFahrzeug();
    ASSERT_GE(dib->GetAchsen().size(), 2u);
    QTest::mouseClick(VP(), Qt::RightButton, Qt::NoModifier, Mitte(dib->GetAchsen()[1].m_rc));
    ASSERT_TRUE(view->IsAchseSelected());
    EXPECT_EQ(view->GetHitAchse(), 1);
    for (bool bErlaubt : {false, true}) {
        SCOPED_TRACE(bErlaubt);
        shell.m_bCanRemoveAchse = bErlaubt;
        shell.m_calls.clear();
        QTest::keyClick(view.get(), Qt::Key_Delete);
        EXPECT_EQ(shell.Count("OnRemoveAchse"), bErlaubt ? 1 : 0);
    }
}

TEST_F(TemplateEditTest, ContextMenuByWhatLiesUnderThePointer)
{
    Oeffne("LKW");
    tagZLINFO* p = Item(2, 3.0, 0.4);
    const QPoint item = Mitte(view->GetDIBFahrzeug()->GetZL().front().m_rc);
    const auto ids = [](QMenu* m) {
        std::vector<int> v;
        for (QAction* a : m->actions())
            if (const int id = MenuResource::CommandOf(a))
                v.push_back(id);
        return v;
    };
    // The item: its commands, the mass in the caption.
    QTest::mouseClick(VP(), Qt::RightButton, Qt::NoModifier, item);
    ASSERT_EQ(view->GetSelZL(), p);
    std::unique_ptr<QMenu> m(view->KontextMenu(item));
    ASSERT_TRUE(m);
    EXPECT_EQ(ids(m.get()), (std::vector<int>{Befehle::kCmdEditZL, Befehle::kCmdDeleteZL, Befehle::kCmdMoveZL,
                                              Befehle::kCmdZLMasse}));
    bool bMasse = false;
    for (QAction* a : m->actions())
        if (MenuResource::CommandOf(a) == Befehle::kCmdZLMasse)
            bMasse = a->text() == QString::fromStdString(FormatResChecked(236, {400.0}));
    EXPECT_TRUE(bMasse);
    // The body: the vehicle's menu with the chart's mark.
    view->ClearSelection(false);
    const QPoint koerper = Mitte(view->GetHotRect(5)) + QPoint(40, 0);
    view->HitTest(koerper);
    ASSERT_EQ(view->GetHitKind(), CQOR1View::kHitKoerper);
    view->ShowDiagramm(true);
    m.reset(view->KontextMenu(koerper));
    ASSERT_TRUE(m);
    bool bDiagramm = false;
    for (QAction* a : m->actions())
        if (MenuResource::CommandOf(a) == Befehle::kCmdDiagramm)
            bDiagramm = a->isChecked();
    EXPECT_TRUE(bDiagramm);
    // Nothing under the pointer: no menu.
    view->HitTest(QPoint(2, 690));
    EXPECT_EQ(view->KontextMenu(QPoint(2, 690)), nullptr);
}

// Every kind of item is edited and moved from its menu alike: a tail lift and a forklift carrier, placed
// by their distance, are moved by the slider without being removed and added again.
TEST_F(TemplateEditTest, EveryKindOfItemIsEditedAndMovedFromItsMenu)
{
    Oeffne("LKW");
    const double L = F().GetLFLaenge();
    struct Fall
    {
        const char* name;
        int nTyp;
        int nVomEnde;
        double dAbstand; // from its reference point
        double dNach;    // where the slider moves it, from the load area's front
    } faelle[] = {
        {"tail lift at the end", 1, 1, 0.0, L - 1.0},
        {"loading crane", 2, 0, 3.0, 4.5},
        {"forklift carrier", 5, 0, 0.5, 2.0},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        auto* p = new tagZLINFO;
        p->m_nTyp = fall.nTyp;
        p->m_nVomEnde = fall.nVomEnde;
        p->m_strName = "Item";
        p->m_dMasse = 0.4;
        p->SetBezugsAbstand(fall.dAbstand);
        F().AddZL(std::unique_ptr<tagZLINFO>(p));
        D().OnFahrzeugChanged(false);
        Male();
        ASSERT_EQ(view->GetDIBFahrzeug()->GetZL().size(), 1u);
        const QPoint item = Mitte(view->GetDIBFahrzeug()->GetZL().front().m_rc);
        QTest::mouseClick(VP(), Qt::RightButton, Qt::NoModifier, item);
        ASSERT_EQ(view->GetSelZL(), p);
        std::unique_ptr<QMenu> m(view->KontextMenu(item));
        ASSERT_TRUE(m);
        for (int nId :
             {Befehle::kCmdEditZL, Befehle::kCmdDeleteZL, Befehle::kCmdMoveZL, Befehle::kCmdZLMasse}) {
            QAction* a = MenuResource::FindAction(m.get(), nId);
            ASSERT_TRUE(a) << nId;
            EXPECT_TRUE(a->isEnabled()) << nId;
        }
        ASSERT_TRUE(view->OnBefehl(Befehle::kCmdMoveZL));
        ASSERT_EQ(sliders.m_nLastKind, ReglerArt::kZLPosition);
        sliders.m_pLast->Move(fall.dNach);
        SliderValueEvent zu(SliderValueEvent::kClosed, 0.0);
        QCoreApplication::sendEvent(view.get(), &zu);
        EXPECT_NEAR(F().GetZLPosition(*p), fall.dNach, 1e-9);
        EXPECT_EQ(p->m_nTyp, fall.nTyp);
        view->ClearSelection(false);
        ASSERT_TRUE(F().RemoveZL(p));
        D().OnFahrzeugChanged(false);
    }
}

TEST_F(TemplateEditTest, UsableLoadAreaEditKeepsTheLoadsInPlaceAndTellsTheViews)
{
    Oeffne("LKW");
    Last(2.0, 1.0);
    CFahrzeug& f = F();
    const SNutzbareLF alt = f.m_NutzLF;
    const double x = f.GetQor()->GetLgInfos().front()->m_dPosX;
    struct Fall
    {
        bool bAbbruch;
        double dHinten; // the third margin entered
    };
    for (const Fall& fall :
         {Fall{true, 0.4}, Fall{false, alt.m_dRand[2]}, Fall{false, alt.m_dRand[2] + 0.3}}) {
        SCOPED_TRACE(fall.dHinten);
        D().LoescheMarken();
        dialogs.m_bCancel = fall.bAbbruch;
        for (int i = 0; i < 4; ++i)
            dialogs.m_nutzLF.dLaengen[i] = alt.m_dRand[i];
        dialogs.m_nutzLF.dLaengen[0] = alt.m_dRand[0] + 0.1;
        dialogs.m_nutzLF.dLaengen[2] = fall.dHinten;
        const double vorn = f.m_NutzLF.m_dRand[0];
        EXPECT_TRUE(view->OnBefehl(Befehle::kCmdNutzbareLFVorlage));
        EXPECT_DOUBLE_EQ(dialogs.m_nutzLFGezeigt.dLaengen[0], vorn);
        if (fall.bAbbruch) {
            EXPECT_TRUE(f.m_NutzLF == alt);
            EXPECT_FALSE(D().IsModified());
            continue;
        }
        EXPECT_DOUBLE_EQ(f.m_NutzLF.m_dRand[0], alt.m_dRand[0] + 0.1);
        EXPECT_DOUBLE_EQ(f.GetRandabstand(0), alt.m_dRand[0] + 0.1);
        EXPECT_TRUE(D().IsModified());
        // The load keeps its place on the vehicle: the front margin grew by 0.1 m, the rear's change moves
        // nothing.
        EXPECT_NEAR(f.GetQor()->GetLgInfos().front()->m_dPosX, x - 0.1, 1e-12);
        EXPECT_GT(host.Anzahl(UpdateHinweis::kBearbeitet), 0);
    }
    // OK on the values as shown writes nothing.
    dialogs.m_bCancel = false;
    D().LoescheMarken();
    const SNutzbareLF gezeigt = f.m_NutzLF;
    const int nUpdates = host.Anzahl(UpdateHinweis::kBearbeitet);
    const double xGezeigt = f.GetQor()->GetLgInfos().front()->m_dPosX;
    dialogs.m_nutzLF = PlanDialogWerte::NutzbareLF(gezeigt);
    EXPECT_TRUE(view->OnBefehl(Befehle::kCmdNutzbareLFVorlage));
    EXPECT_TRUE(f.m_NutzLF == gezeigt);
    EXPECT_FALSE(D().IsModified());
    EXPECT_EQ(host.Anzahl(UpdateHinweis::kBearbeitet), nUpdates);
    EXPECT_EQ(f.GetQor()->GetLgInfos().front()->m_dPosX, xGezeigt);
    // A negative margin is not taken.
    const SNutzbareLF vorher = f.m_NutzLF;
    dialogs.m_nutzLF.dLaengen[1] = -1.0;
    view->OnBefehl(Befehle::kCmdNutzbareLFVorlage);
    EXPECT_TRUE(f.m_NutzLF == vorher);
}

// After the usable area was edited the document tells every view of the host, whatever the dialog's mode;
// the load-securing view hears it from the document as every way to the form tells it, not from the
// template view besides.
TEST_F(TemplateEditTest, UsableLoadAreaEditTellsTheViewsOfTheHostThroughTheDocument)
{
    auto f = LoadSampleVehicle("LKW");
    ASSERT_TRUE(f);
    D().SetHost(&host);
    D().SetFahrzeug(f.release());
    D().OnDocumentOpened();
    std::vector<NotifyCall> log;
    CTabbedViewView tabs(&D(), [&](int nKind, CQOR1Doc* pDoc) -> CGetAnsView* {
        if (nKind == CTabbedViewView::kTemplate)
            return new CQOR1View(pDoc);
        return new ProbeView(pDoc, &log);
    });
    tabs.SetProgramRun(&run);
    auto* vorlage = dynamic_cast<CQOR1View*>(tabs.GetView(CTabbedViewView::kTemplate));
    ASSERT_TRUE(vorlage);
    CViewsDocumentHost bridge(&tabs);
    D().SetHost(&bridge);
    dialogs.m_bCancel = false;
    const SNutzbareLF alt = F().m_NutzLF;
    for (int i = 0; i < 4; ++i)
        dialogs.m_nutzLF.dLaengen[i] = alt.m_dRand[i];
    for (const int nModus : {0, 1}) {
        SCOPED_TRACE(nModus);
        // Another front margin each time: a form taken as shown tells nobody.
        dialogs.m_nutzLF.dLaengen[0] = alt.m_dRand[0] + 0.1 * (nModus + 1);
        log.clear();
        vorlage->EditNutzbareLF(nModus);
        const int nGeaendert = -int(DokumentMeldung::kLadeflaecheGeaendert);
        const std::vector<NotifyCall> gesagt = {{CTabbedViewView::kPlan, nGeaendert, 0},
                                                {CTabbedViewView::k3D, nGeaendert, 0},
                                                {CTabbedViewView::kLgSicherung, nGeaendert, 0}};
        std::vector<NotifyCall> meldungen;
        for (const NotifyCall& c : log)
            if (c.nCode < 0)
                meldungen.push_back(c);
        EXPECT_EQ(meldungen, gesagt);
        std::vector<NotifyCall> sichg;
        for (const NotifyCall& c : log)
            if (c.nCode == int(AnsichtMeldung::kNutzflaecheBearbeitet))
                sichg.push_back(c);
        EXPECT_TRUE(sichg.empty());
    }
    D().SetHost(&host);
}

// The template view with its help recorded instead of shown.
// The document with the sample rigid truck open, as the program opens it.
void OeffneLkw(CQOR1Doc& doc)
{
    auto f = LoadSampleVehicle("LKW");
    ASSERT_TRUE(f);
    doc.SetFahrzeug(f.release());
    doc.OnDocumentOpened();
}

class HilfeView : public CQOR1View
{
public:
    using CQOR1View::CQOR1View;
    int nHilfe = 0;

protected:
    void ZeigeHilfe() override { ++nHilfe; }
};

TEST(TemplateViewCommands, StripButtonAndCommandsReachTheView)
{
    EnglishModule module;
    CQOR1Doc doc;
    ASSERT_NO_FATAL_FAILURE(OeffneLkw(doc));
    HilfeView view(&doc);
    view.OnInitialUpdate();
    CommandEvent hilfe(Befehle::kCmdAnsichtHilfe);
    QCoreApplication::sendEvent(&view, &hilfe);
    EXPECT_EQ(view.nHilfe, 1);
    CommandEvent diagramm(Befehle::kCmdDiagramm);
    QCoreApplication::sendEvent(&view, &diagramm);
    EXPECT_TRUE(view.IsDiagrammShown());
}

TEST(TemplateViewAnimations, HintAnimationsStandBesideTheGroupLoadsAndStepThroughTheirSequence)
{
    EnglishModule module;
    CQOR1Doc doc;
    ASSERT_NO_FATAL_FAILURE(OeffneLkw(doc));
    std::vector<RecordingAnimation*> anims;
    IFrameAnimation::SetCreator([&anims] {
        auto a = std::make_unique<RecordingAnimation>();
        anims.push_back(a.get());
        return a;
    });
    CQOR1View view(&doc);
    IFrameAnimation::SetCreator({});
    ASSERT_EQ(anims.size(), 4u);
    for (RecordingAnimation* a : anims) {
        EXPECT_EQ(a->m_nFrames, 8);
        EXPECT_EQ(a->m_sequence.size(), 31u);
        EXPECT_EQ(a->m_nStart, 0);
    }
    view.resize(1400, 700);
    view.OnInitialUpdate();
    const QImage bild = view.RenderFrame();
    // The front and the rear group have theirs; a single vehicle leaves the trailer's two empty.
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(view.GetAnimRect(i).isEmpty(), i >= 2);
        EXPECT_EQ(anims[static_cast<std::size_t>(i)]->m_nDraws, i < 2 ? 1 : 0);
    }
    EXPECT_FALSE(view.GetAnimRect(0).intersects(view.GetAnimRect(1)));
    // One round of 31 steps repaints only where the frame changes.
    int nNeu = 0;
    for (int k = 0; k < 31; ++k)
        nNeu += view.AnimSchritt() ? 1 : 0;
    // 0 → 1 … 6 → 7, 7 → 6 … 2 → 1 and 1 → 0 at the wrap.
    EXPECT_EQ(nNeu, 14);
    for (RecordingAnimation* a : anims)
        EXPECT_EQ(a->m_nSteps, 31);
    // Export pictures carry no animation.
    view.RenderExport(648);
    EXPECT_EQ(anims[0]->m_nDraws, 1);
}

TEST(TemplateViewAnimations, StillAnimationsShowTheirRestFrameInThePicture)
{
    EnglishModule module;
    CQOR1Doc doc;
    ASSERT_NO_FATAL_FAILURE(OeffneLkw(doc));
    CQOR1View view(&doc);
    view.resize(1400, 700);
    view.OnInitialUpdate();
    const QImage bild = view.RenderPicture(QSize(1400, 700));
    Speichere(bild, "template_hint_animations.png");
    const QRect rc = view.GetAnimRect(0);
    ASSERT_FALSE(rc.isEmpty());
    int farbig = 0;
    for (int y = rc.top(); y <= rc.bottom(); ++y)
        for (int x = rc.left(); x <= rc.right(); ++x)
            farbig += (bild.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF ? 1 : 0;
    EXPECT_GT(farbig, 30);
}

TEST(TemplateViewAnimations, AStepRepaintsOnlyTheFramesAndTheWindowShowsWhatAFullPaintWould)
{
    EnglishModule module;
    CQOR1Doc doc;
    ASSERT_NO_FATAL_FAILURE(OeffneLkw(doc));
    IFrameAnimation::SetViewCreator(
        [](QAbstractScrollArea* pView) { return std::make_unique<CTTFrameAnimation>(pView); });
    CQOR1View view(&doc);
    IFrameAnimation::SetViewCreator({});
    view.resize(1400, 700);
    view.OnInitialUpdate();
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    QCoreApplication::processEvents();
    ASSERT_FALSE(view.GetAnimRect(0).isEmpty());
    // What the window holds: the offscreen screen gives the backing store's picture, not a new paint.
    const auto shown = [&view] {
        const QRect client(view.viewport()->mapTo(&view, QPoint()), view.viewport()->size());
        return QGuiApplication::primaryScreen()
            ->grabWindow(view.winId())
            .toImage()
            .copy(client)
            .convertToFormat(QImage::Format_RGB32);
    };
    // The places the viewport is asked to paint.
    struct Bereiche : QObject
    {
        QRegion region;
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (e->type() == QEvent::Paint)
                region += static_cast<QPaintEvent*>(e)->region();
            return false;
        }
    } bereiche;
    view.viewport()->installEventFilter(&bereiche);
    const QRegion orte = QRegion(view.GetAnimRect(0)) + view.GetAnimRect(1);
    int nGeaendert = 0;
    for (int k = 0; k < 31 && nGeaendert < 3; ++k) {
        bereiche.region = QRegion();
        const bool neu = view.AnimSchritt();
        // The window paints what was asked for now, not when its update timer comes round.
        QEvent jetzt(QEvent::UpdateRequest);
        QCoreApplication::sendEvent(&view, &jetzt);
        SCOPED_TRACE(k);
        // A step that holds the frame asks for no paint; a new frame for the shown animations' places
        // alone (the trailer's animations have none: a single truck).
        EXPECT_EQ(bereiche.region.isEmpty(), !neu);
        EXPECT_TRUE((bereiche.region - orte).isEmpty());
        if (!neu)
            continue;
        ++nGeaendert;
        const QImage fenster = shown();
        const QImage voll = view.RenderFrame().convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(fenster.size(), voll.size());
        // The view's strips are widgets of their own, not part of its picture.
        QRegion kinder;
        for (const QWidget* kind : view.viewport()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (kind->isVisible())
                kinder += kind->geometry();
        QRect anders;
        for (int y = 0; y < voll.height(); ++y)
            for (int x = 0; x < voll.width(); ++x)
                if (fenster.pixel(x, y) != voll.pixel(x, y) && !kinder.contains(QPoint(x, y)))
                    anders |= QRect(x, y, 1, 1);
        EXPECT_TRUE(anders.isEmpty())
            << anders.x() << "," << anders.y() << " " << anders.width() << "x" << anders.height();
        if (!anders.isEmpty()) {
            Speichere(fenster, "template_anim_step_window.png");
            Speichere(voll, "template_anim_step_full_paint.png");
        }
    }
    EXPECT_EQ(nGeaendert, 3);
}

TEST(TemplateViewAnimations, TheAnimationsRestWhileTheWindowIsInactiveOrMinimised)
{
    EnglishModule module;
    CQOR1Doc doc;
    ASSERT_NO_FATAL_FAILURE(OeffneLkw(doc));
    CQOR1View view(&doc);
    view.resize(800, 600);
    view.OnInitialUpdate();
    EXPECT_FALSE(view.AnimLaeuft());
    view.show();
    view.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&view));
    EXPECT_TRUE(view.AnimLaeuft());
    // Another window takes the activation, then gives it back.
    QWidget andere;
    andere.resize(200, 100);
    andere.show();
    andere.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&andere));
    EXPECT_FALSE(view.AnimLaeuft());
    view.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&view));
    EXPECT_TRUE(view.AnimLaeuft());
    view.showMinimized();
    QCoreApplication::processEvents();
    EXPECT_FALSE(view.AnimLaeuft());
    view.hide();
    EXPECT_FALSE(view.AnimLaeuft());
}

// --- keys
// ---------------------------------------------------------------------------------------------------

TEST_F(TemplateEditTest, EnterPlusAndMinusGoToTheLoadDialogWhileItIsOpen)
{
    Oeffne("LKW");
    LadeDialog dlg;
    struct Fall
    {
        Qt::Key key;
        const char* text;
        int nMsg;
    };
    const Fall faelle[] = {{Qt::Key_Return, "\r", CQOR1View::kMsgLastEnter},
                           {Qt::Key_Plus, "+", CQOR1View::kMsgLastPlus},
                           {Qt::Key_Minus, "-", CQOR1View::kMsgLastMinus}};
    for (bool bOffen : {false, true}) {
        shell.m_pDialog = bOffen ? &dlg : nullptr;
        for (const Fall& fall : faelle) {
            SCOPED_TRACE(std::string(fall.text) + (bOffen ? " open" : " closed"));
            dlg.empfangen.clear();
            QKeyEvent e(QEvent::KeyPress, fall.key, Qt::NoModifier, QString::fromLatin1(fall.text));
            QCoreApplication::sendEvent(view.get(), &e);
            QCoreApplication::sendPostedEvents();
            if (bOffen) {
                ASSERT_EQ(dlg.empfangen.size(), 1u);
                EXPECT_EQ(dlg.empfangen.front(), fall.nMsg);
            } else {
                EXPECT_TRUE(dlg.empfangen.empty());
            }
        }
    }
    shell.m_pDialog = nullptr;
}

TEST_F(TemplateEditTest, EscapeInTheViewClosesTheLoadDialogShownWithoutTheKeys)
{
    Oeffne("LKW");
    LadeDialog dlg;
    dlg.show();
    shell.m_pDialog = &dlg;
    QKeyEvent mitStrg(QEvent::KeyPress, Qt::Key_Escape, Qt::ControlModifier);
    QCoreApplication::sendEvent(view.get(), &mitStrg);
    EXPECT_TRUE(dlg.isVisible());
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(view.get(), &esc);
    QCoreApplication::sendPostedEvents();
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_TRUE(dlg.empfangen.empty());
    shell.m_pDialog = nullptr;
}

// --- figures over the picture ------------------------------------------------------------------------------

TEST_F(TemplateEditTest, HoverFramePickLineAndPositionMarkerAreDrawnOverThePicture)
{
    Oeffne("LKW");
    // Hover frame over the load-area length label.
    const QRect label = view->GetHotRect(46);
    ASSERT_FALSE(label.isEmpty());
    const QImage ohne = Male();
    Bewege(Mitte(label));
    ASSERT_EQ(view->GetFocusRect(), label);
    const QImage rahmen = Male();
    Speichere(rahmen, "template_hover_frame.png");
    const QPoint ecke(label.left() - 2, label.top() - 1);
    EXPECT_NE(rahmen.pixel(ecke), ohne.pixel(ecke));
    Bewege(QPoint(5, 690));
    EXPECT_TRUE(view->GetFocusRect().isEmpty());
    // Leaving the view over the label takes the frame away, also from the next picture.
    Bewege(Mitte(label));
    ASSERT_EQ(view->GetFocusRect(), label);
    QEvent weg(QEvent::Leave);
    QCoreApplication::sendEvent(VP(), &weg);
    EXPECT_TRUE(view->GetFocusRect().isEmpty());
    EXPECT_EQ(Male().pixel(ecke), ohne.pixel(ecke));

    // The pick line follows the pointer over the load area while the load dialog picks, and only then:
    // otherwise it stays on the dialog's position.
    LadeDialog dlg;
    shell.m_pDialog = &dlg;
    PickenderDialog pickend(view.get());
    dialogs.m_pLastDlg = &pickend;
    const QRect lf = view->GetLadeflaecheRect();
    const QPoint ueber(lf.left() + lf.width() / 3, lf.bottom() - 10);
    pickend.bPick = false;
    const int nVorher = view->GetPickX();
    Bewege(ueber);
    EXPECT_EQ(view->GetPickX(), nVorher) << "not picking";
    pickend.bPick = true;
    Bewege(ueber + QPoint(1, 0));
    Bewege(ueber);
    EXPECT_EQ(view->GetPickX(), ueber.x());
    dialogs.m_pLastDlg = nullptr;
    const QImage pick = Male();
    Speichere(pick, "template_pick_line.png");
    EXPECT_NE(pick.pixel(ueber.x() - 1, lf.top() + 5), ohne.pixel(ueber.x() - 1, lf.top() + 5));
    EXPECT_EQ(pick.pixel(ueber.x(), lf.top() + 5), ohne.pixel(ueber.x(), lf.top() + 5));
    shell.m_pDialog = nullptr;

    // The position marker of an item being moved.
    tagZLINFO* p = Item(2, 4.0, 0.5);
    QTest::mouseClick(VP(), Qt::RightButton, Qt::NoModifier,
                      Mitte(view->GetDIBFahrzeug()->GetZL().front().m_rc));
    ASSERT_EQ(view->GetSelZL(), p);
    ASSERT_TRUE(view->OnBefehl(Befehle::kCmdMoveZL));
    EXPECT_EQ(sliders.m_nLastKind, 11);
    EXPECT_TRUE(view->IsPositionMarkerShown());
    const QImage marker = Male();
    Speichere(marker, "template_position_marker.png");
    int blau = 0;
    for (int y = 0; y < marker.height(); ++y)
        for (int x = 0; x < marker.width(); ++x) {
            const QRgb c = marker.pixel(x, y);
            blau += qBlue(c) > 200 && qRed(c) < 80 && qGreen(c) < 80 ? 1 : 0;
        }
    EXPECT_GT(blau, 20);
    SliderValueEvent zu(SliderValueEvent::kClosed, 0.0);
    QCoreApplication::sendEvent(view.get(), &zu);
    EXPECT_FALSE(view->IsPositionMarkerShown());
}

// --- a long load area -----------------------------------------------------------------------------------

// A load area longer than any way in gives (a drag of its end stops at the longest the reader takes)
// is still worked out and drawn to its end.
TEST_F(TemplateEditTest, TwentyMetreLoadAreaRecalculatesDrawsAndEdits)
{
    Oeffne("SAH");
    Last(17.0, 4.0);
    view->ShowDiagramm(true);
    const QRect ende = view->GetHotRect(1);
    ASSERT_FALSE(ende.isEmpty());
    Druecke(Mitte(ende));
    Ziehe(Mitte(ende) + QPoint(4000, 0));
    LasseLos(Mitte(ende) + QPoint(4000, 0));
    EXPECT_DOUBLE_EQ(F().GetLFLaenge(), FahrzeugGrenzen::kLadeflaecheLaengeM.dMax);
    {
        DokumentBearbeitung bearbeitung(D());
        F().SetLFLaenge(20.0);
        bearbeitung.Geaendert(F(), Nachrechnung::kFahrzeug);
    }
    Male();
    const QImage img = view->RenderPicture(QSize(2600, 700));
    Speichere(img, "template_20m.png");
    EXPECT_GE(view->GetLadeflaecheRect().width(), view->MetresToPixels(19.99));
    // The lateral samples reach the end of the usable range.
    const CFahrzeugDiagramm& d = F().m_Diagramm;
    ASSERT_GT(d.GetLaengenAnzahl(), 0);
    EXPECT_NEAR(d.GetLaengenPunkt(d.GetLaengenAnzahl() - 1).y, F().GetNutzlastKurve().GetNutzbarBis(), 0.01);
}

} // namespace
