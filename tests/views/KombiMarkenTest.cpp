// Where the template and multi views put the marks they place by a figure, for each combination kind
// with either vehicle worked on: each mark's pixel, read back through the drawing's scale, is its figure.
#include "ViewSeamFakes.h"
#include "ViewTestSupport.h"

#include "tests/support/SampleDocument.h"
#include "views/CQORMultiView.h"

#include "catalogue/CLastDlg.h"

#include "SampleVehicles.h"
#include "draw2d/CDIBFahrzeug.h"
#include "draw2d/CKoordSys.h"
#include "draw2d/IPlanDrawView.h"
#include "draw2d/MarkenZeiger.h"
#include "model/document/CQOR1Doc.h"
#include "model/document/DocumentHost.h"
#include "model/plan/CQOR.h"
#include "model/vehicle/AchsPosition.h"
#include "model/vehicle/CFahrzeug.h"
#include "model/vehicle/CSattelzugmaschine.h"
#include "model/vehicle/CTupelList.h"
#include "model/vehicle/FahrzeugArt.h"
#include "model/vehicle/SNutzbareLF.h"
#include "model/vehicle/tagZLINFO.h"

#include <QImage>
#include <QScrollBar>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

// One mark: what it is, the vehicle and figure (metres from the front of that vehicle's load area) that
// place it, and the x it stands at in the picture.
struct Marke
{
    std::string name;
    const CFahrzeug* pFahrzeug;
    double dFigur;
    int nX;
};

// The centre column of a dot of colour `farbe` right of column `ab` on the rows around `y` (the load
// check's arrow runs in from the left along row y; the dot's black rim closes it off).
std::optional<int> PunktSpalte(const QImage& im, int ab, int y, QColor farbe)
{
    std::optional<int> rechts;
    for (int yy : {y - 1, y + 1})
        for (int x = std::min(im.width() - 1, ab + 200); x >= ab; --x)
            if (im.valid(x, yy) && im.pixel(x, yy) == farbe.rgb()) {
                rechts = std::max(rechts.value_or(x), x);
                break;
            }
    if (!rechts)
        return std::nullopt;
    int links = *rechts;
    const auto farbig = [&](int x) {
        return im.pixel(x, y - 1) == farbe.rgb() || im.pixel(x, y + 1) == farbe.rgb();
    };
    while (links > ab && farbig(links - 1))
        --links;
    return (links + *rechts) / 2;
}

// The upper edge of the payload area's polygon at column x: the maximum payloads run along its first
// `n` vertices from front to back.
std::optional<double> KurveOben(const QPolygon& kurve, int n, int x)
{
    for (int i = 1; i < n && i < kurve.size(); ++i) {
        const QPoint a = kurve[i - 1], b = kurve[i];
        if (a.x() <= x && x <= b.x() && a.x() < b.x())
            return a.y() + (b.y() - a.y()) * double(x - a.x()) / (b.x() - a.x());
    }
    return std::nullopt;
}

class KombiMarkenTest : public ::testing::Test
{
protected:
    // The combination with the unusable zones and a load on the vehicle with the load area worked on, a
    // fitted item on each vehicle, the view on it at the vehicle worked on.
    void Oeffne(const char* anhaenger, const char* zug, int nAktiv)
    {
        auto f = LoadSampleVehicle(anhaenger);
        ASSERT_TRUE(f);
        auto z = LoadSampleVehicle(zug);
        ASSERT_TRUE(z);
        CoupleInFront(*f, std::move(z));
        m_view.reset();
        m_pDoc = std::make_unique<CQOR1Doc>();
        m_pDoc->SetHost(&m_host);
        m_pDoc->SetFahrzeug(f.release());
        m_pDoc->OnDocumentOpened();
        ASSERT_TRUE(m_pDoc->SetAktivIndex(nAktiv, false, false));
        CFahrzeug* arbeit = m_pDoc->GetAktivFahrzeug(true);
        SNutzbareLF lf;
        lf.m_dRand[0] = 0.4;
        lf.m_dRand[2] = 0.6;
        arbeit->SetNutzbareLF(lf);
        AddBoxLoad(*arbeit, 1.2, 3.0);
        for (CFahrzeug* v : {m_pDoc->GetFahrzeug(), m_pDoc->GetZugfahrzeug()}) {
            auto zl = std::make_unique<tagZLINFO>();
            zl->m_nTyp = 3;
            zl->m_strName = "Box";
            zl->m_dMasse = 0.2;
            zl->m_dPosX =
                v->GetArt() == FahrzeugArt::kSattelzugmaschine ? 1.37 : 0.5 * v->GetLFLaenge() + 0.37;
            v->AddZL(std::move(zl));
        }
        m_pDoc->OnFahrzeugChanged(false);
        m_view = std::make_unique<CQORMultiView>(m_pDoc.get());
        m_view->SetProgramRun(&m_run);
        m_view->resize(1600, 1000);
        m_view->OnInitialUpdate();
        m_bild = Bild();
    }

    QImage Bild() { return m_view->RenderPicture(QSize(1600, 1000)); }

    // The drawing of vehicle v: the trailer's, or the towing vehicle's that it holds.
    const CDIBFahrzeug* Zeichnung(const CFahrzeug* v) const
    {
        for (const CDIBFahrzeug* dib = m_view->CQOR1View::GetDIBFahrzeug(); dib; dib = dib->m_pZugfahrzeug) {
            if (dib->GetFahrzeug() == v)
                return dib;
            if (dib->m_pZugfahrzeug == dib)
                break;
        }
        ADD_FAILURE() << "no drawing of " << v->m_strName;
        return nullptr;
    }

    // The front of vehicle v's load area in the picture, from the combination's layout.
    int LFVorn(const CFahrzeug* v) const
    {
        return v == m_pDoc->GetFahrzeug() ? m_view->GetAnhaengerOriginX() : m_view->GetZugOriginX();
    }

    // Every mark placed by a figure in the last picture, and the load dialog's line at `dPick`.
    std::vector<Marke> Marken(double dPick)
    {
        std::vector<Marke> m;
        const CFahrzeug* arbeit = m_pDoc->GetAktivFahrzeug(true);
        // The load dialog places the line, as a typed position and "=" do.
        CLastDlg dlg(m_view.get());
        dlg.SetPosition(dPick * 1000.0);
        dlg.UpdateFromPosition(true);
        EXPECT_EQ(dlg.GetPosition(), dPick * 1000.0);
        m_dDialogNutzlast = dlg.GetNutzlast();
        m.push_back({"payload-at-position line", arbeit, dPick, m_view->GetPickX()});

        // The load's centre of gravity and the load check's dot that the arrow points at.
        const double dSp = arbeit->GetQor()->GetSchwerpunktX() + arbeit->GetRandabstand(0);
        const QRect sp = m_view->GetHotSpot(IPlanDrawView::kHotSchwerpunkt);
        m.push_back({"centre-of-gravity mark", arbeit, dSp, sp.center().x()});
        const auto& tools = m_view->GetTools();
        const bool bZug = arbeit == m_pDoc->GetZugfahrzeug();
        const auto tip = tools.find(bZug ? 12351 : 12350);
        EXPECT_NE(tip, tools.end());
        if (tip != tools.end()) {
            const QRect rc = tip->second.rc;
            const bool bOk = arbeit->CheckLadung() != 0;
            const auto punkt = PunktSpalte(m_bild, rc.right(), rc.center().y(), MarkenZeiger::Farbe(bOk));
            EXPECT_TRUE(punkt.has_value()) << "no check dot";
            m.push_back({"load check's dot", arbeit, dSp, punkt.value_or(-1000)});
        }
        // The unusable zones: the front one ends, the rear one begins where the usable range does.
        const auto vorn = tools.find(12352), hinten = tools.find(12353);
        EXPECT_TRUE(vorn != tools.end() && hinten != tools.end());
        if (vorn != tools.end() && hinten != tools.end()) {
            m.push_back({"front zone's end", arbeit, arbeit->GetRandabstand(0), vorn->second.rc.right() - 1});
            m.push_back({"rear zone's start", arbeit, arbeit->GetLFLaenge() - arbeit->GetRandabstand(2),
                         hinten->second.rc.left()});
        }
        // The usable range of the payload area, where it is drawn (the vehicle worked on with a curve).
        const CDIBFahrzeug* dibArbeit = Zeichnung(arbeit);
        const CTupelList* kurve = arbeit->GetKurve(false);
        if (dibArbeit && !dibArbeit->GetKurvenPunkte().isEmpty() && kurve && !kurve->IsEmpty()) {
            const QPolygon& poly = dibArbeit->GetKurvenPunkte();
            m.push_back(
                {"payload area's front", arbeit, kurve->Punkte().front()->m_dX, poly.boundingRect().left()});
            m.push_back(
                {"payload area's rear", arbeit, kurve->Punkte().back()->m_dX, poly.boundingRect().right()});
        }
        // Both vehicles: the axles with the kingpin or coupling record, and the fitted items.
        for (const CFahrzeug* v : {static_cast<const CFahrzeug*>(m_pDoc->GetFahrzeug()),
                                   static_cast<const CFahrzeug*>(m_pDoc->GetZugfahrzeug())}) {
            const CDIBFahrzeug* dib = Zeichnung(v);
            if (!dib)
                continue;
            for (const SGuiAchse& a : dib->GetAchsen())
                m.push_back({"axle record " + std::to_string(a.m_nIndex) + " of " + v->m_strName, v,
                             GetAchsPositionAbsolut(*v, a.m_nIndex), a.m_rc.center().x()});
            EXPECT_EQ(dib->GetZL().size(), 1u) << "the fitted item of " << v->m_strName;
            for (const SGuiZL& zl : dib->GetZL())
                m.push_back(
                    {"fitted item of " + v->m_strName, v, v->GetZLPosition(*zl.m_pZL), zl.m_rc.center().x()});
        }
        // The fifth wheel under the kingpin.
        if (const auto* szm = dynamic_cast<const CSattelzugmaschine*>(m_pDoc->GetZugfahrzeug()))
            m.push_back({"fifth wheel", szm, szm->GetSattelX(),
                         m_view->GetHotSpot(IPlanDrawView::kHotSattel).center().x()});
        return m;
    }

    EnglishModule m_module;
    ProgramRun m_run;
    ScriptedViewShell m_shell{m_run};
    ScriptedSliderFactory m_sliders{m_run};
    ScriptedPlanDialogs m_dialogs{m_run};
    DocumentHost m_host;
    std::unique_ptr<CQOR1Doc> m_pDoc = std::make_unique<CQOR1Doc>();
    std::unique_ptr<CQORMultiView> m_view;
    QImage m_bild;
    // The payload the load dialog gave for its position, in tonnes.
    double m_dDialogNutzlast = 0.0;
};

} // namespace

// For each combination kind, with the trailer and with the towing vehicle worked on: the load dialog's
// line, the load's centre of gravity and its check's dot, the unusable zones and the payload area's
// ends, every axle record with the kingpin and the coupling, the fitted items and the fifth wheel stand
// at their figures on their own vehicle, within one pixel of the drawing's scale from the front of that
// vehicle's load area.
TEST_F(KombiMarkenTest, EveryMarkStandsAtItsFigureOnItsOwnVehicle)
{
    const struct
    {
        const char* anhaenger;
        const char* zug;
    } kombis[] = {{"SAH", "SZM"}, {"GDA", "LKW"}, {"SDA", "LKW"}};
    for (const auto& k : kombis)
        for (const int nAktiv : {CQOR1Doc::kAktivAnhaenger, CQOR1Doc::kAktivZugfahrzeug}) {
            SCOPED_TRACE(std::string(k.anhaenger) + " behind " + k.zug +
                         (nAktiv == CQOR1Doc::kAktivZugfahrzeug ? ", towing vehicle" : ", trailer") +
                         " worked on");
            m_view.reset();
            Oeffne(k.anhaenger, k.zug, nAktiv);
            if (HasFatalFailure())
                return;
            ASSERT_TRUE(m_view->HasTowingPair());
            const std::vector<Marke> marken = Marken(1.6);
            ASSERT_FALSE(marken.empty());
            for (const Marke& m : marken) {
                SCOPED_TRACE(m.name);
                const int erwartet = LFVorn(m.pFahrzeug) + m_view->MetresToPixels(m.dFigur);
                EXPECT_NEAR(m.nX, erwartet, 1) << "figure " << m.dFigur << " on " << m.pFahrzeug->m_strName;
            }
            // Where the payload area is drawn, its upper edge at the line reads the payload the load
            // dialog gave for the position (which it cuts to 10 kg), to a pixel of the tonne scale.
            const CFahrzeug* arbeit = m_pDoc->GetAktivFahrzeug(true);
            const CDIBFahrzeug* dib = Zeichnung(arbeit);
            const CTupelList* kurve = arbeit->GetKurve(false);
            if (dib && !dib->GetKurvenPunkte().isEmpty() && kurve) {
                const auto oben =
                    KurveOben(dib->GetKurvenPunkte(), static_cast<int>(kurve->GetCount()), marken.front().nX);
                EXPECT_TRUE(oben.has_value()) << "the line misses the payload area";
                const CKoordSys& ks = m_view->GetKoordSys();
                const double proTonne = ks.m_nPixProTonne * ks.m_dStreckung * m_view->GetZoom();
                if (oben) {
                    EXPECT_NEAR((m_view->GetOriginDrawn().y() - *oben) / proTonne, m_dDialogNutzlast,
                                1.5 / proTonne + 0.01);
                }
            }
        }
}

// The view keeps the line's x in the picture's coordinates, as every place it keeps: scrolled, the line
// stays at its position on the vehicle and the overlay moves it with the picture.
TEST_F(KombiMarkenTest, TheLineStaysAtItsPositionInAScrolledView)
{
    Oeffne("GDA", "LKW", CQOR1Doc::kAktivAnhaenger);
    m_view->resize(700, 500);
    Bild();
    m_view->horizontalScrollBar()->setValue(250);
    ASSERT_EQ(m_view->horizontalScrollBar()->value(), 250) << "the picture is wider than the view";
    m_view->RenderPicture(QSize(700, 500));
    const CFahrzeug* anh = m_pDoc->GetFahrzeug();
    m_view->SetPickPosition(1.6, m_pDoc->GetFahrzeug(), true);
    EXPECT_NEAR(m_view->GetPickX(), LFVorn(anh) + m_view->MetresToPixels(1.6), 1);
}
