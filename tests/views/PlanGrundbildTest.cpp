// The kept layers of the plan under its moving loads: a paint over them equals a drawing made anew, the
// steps of a drag take them, and every other change draws them again.
#include "ViewTestSupport.h"

#include "views/CQOR2View.h"

#include "SampleVehicles.h"
#include "model/document/CQOR1Doc.h"
#include "model/plan/CPlanAnzeige.h"
#include "model/plan/CPlanPlatzierung.h"
#include "model/plan/CQOR.h"
#include "model/plan/SLadungVorlage.h"
#include "model/plan/tagLGINFO.h"
#include "model/vehicle/CFahrzeug.h"
#include "model/vehicle/SNutzbareLF.h"
#include "tests/support/SampleDocument.h"

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QScrollBar>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace {

class PlanGrundbildTest : public ::testing::Test
{
protected:
    // A sample vehicle (behind the tractor `zug` when one is named) with n small loads placed by the view
    // and the last one selected; grid with labels, directions and the centre of gravity shown.
    void Oeffne(const char* title, const char* zug, int nLadungen)
    {
        view.reset();
        doc = std::make_unique<CQOR1Doc>();
        auto f = LoadSampleVehicle(title);
        ASSERT_TRUE(f && f->GetQor());
        if (zug) {
            auto z = LoadSampleVehicle(zug);
            ASSERT_TRUE(z);
            CoupleInFront(*f, std::move(z));
        }
        doc->SetFahrzeug(f.release());
        doc->OnDocumentOpened();
        view = std::make_unique<CQOR2View>(doc.get());
        view->resize(groesse);
        CPlanAnzeige anz(Plan());
        anz.SetZoom(1.5);
        anz.SetRasterZeigen(true);
        anz.SetRasterBeschriftung(true);
        anz.SetRichtungZeigen(true);
        anz.SetSchwerpunktZeigen(true);
        SLadungVorlage box;
        box.strName = "Crate";
        box.nArt = 0;
        box.dLaenge = 0.2;
        box.dBreite = 0.12;
        box.dHoehe = 0.5;
        box.dSPLaenge = 0.1;
        box.dSPBreite = 0.06;
        box.dMasse = 0.02;
        ASSERT_EQ(view->AddMultipleLadungen(box, nLadungen, 0.02 * nLadungen, 0), nLadungen);
        Waehle(Plan().GetLgInfos().back());
    }

    CQOR& Plan() { return *view->GetPlan(); }
    void Waehle(const tagLGINFO* p)
    {
        for (tagLGINFO* q : Plan().GetLgInfos())
            q->m_bSelected = q == p ? 1 : 0;
    }
    QImage Bild() { return view->RenderPicture(groesse); }
    // The same paint with every layer drawn directly (the kept layers go with it).
    QImage Voll()
    {
        view->SetGrundbildSpeicher(false);
        QImage bild = Bild();
        view->SetGrundbildSpeicher(true);
        EXPECT_FALSE(view->WarAusGrundbild());
        return bild;
    }
    // A drag step as the plan runs it: the selection moved through the placement by dx cm and committed
    // in one edit of the document.
    void Schritt(int dx)
    {
        std::optional<DokumentBearbeitung> bearbeitung = view->OeffneBearbeitung();
        CPlanPlatzierung& pl = view->GetPlatzierung();
        pl.SetPlan(&Plan());
        pl.FillZiehRects();
        pl.FillFestRects();
        pl.FindFreiePosition(dx, 0);
        pl.CommitVersatz();
        view->SchliesseBearbeitung(bearbeitung);
    }

    // A press, move or release of the left button at `pt` on the shown view.
    void Maus(QEvent::Type t, QPoint pt)
    {
        const Qt::MouseButton knopf = t == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        const Qt::MouseButtons gedrueckt =
            t == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(Qt::LeftButton);
        QMouseEvent e(t, QPointF(pt), QPointF(view->viewport()->mapToGlobal(pt)), knopf, gedrueckt,
                      Qt::NoModifier);
        QApplication::sendEvent(view->viewport(), &e);
    }
    // The truck with 30 loads shown and the button pressed on the last one, the selected: its centre.
    QPoint DrueckeAufDieLetzte()
    {
        Oeffne("LKW", nullptr, 30);
        view->show();
        view->RenderFrame();
        const QPoint von = view->GetGuiLg().at(Plan().GetLgInfos().back()).rc.center();
        Maus(QEvent::MouseButtonPress, von);
        return von;
    }
    // The shown view's frame with every layer drawn directly.
    QImage VollesFrame()
    {
        view->SetGrundbildSpeicher(false);
        QImage frame = view->RenderFrame();
        view->SetGrundbildSpeicher(true);
        return frame;
    }
    // What the paints left for the hit tests and the tool tips: each load's box and tool id, the tool areas.
    struct Aufzeichnung
    {
        std::map<const tagLGINFO*, std::pair<QRect, int>> ladungen;
        std::map<int, std::pair<QRect, QString>> tools;
        bool operator==(const Aufzeichnung&) const = default;
    };
    Aufzeichnung Aufgezeichnet() const
    {
        Aufzeichnung a;
        for (const auto& [p, gui] : view->GetGuiLg())
            a.ladungen[p] = {gui.rc, gui.nToolId};
        for (const auto& [nId, tool] : view->GetTools())
            a.tools[nId] = {tool.rc, tool.text};
        return a;
    }

    EnglishModule module;
    std::unique_ptr<CQOR1Doc> doc;
    std::unique_ptr<CQOR2View> view;
    QSize groesse{1400, 700};
};

} // namespace

TEST_F(PlanGrundbildTest, DragStepsOverTheKeptLayersEqualAFullDrawing)
{
    struct Fall
    {
        const char* name;
        const char* fahrzeug;
        const char* zug;
        int nLadungen;
        bool bErste;    // the first load placed moves, not the last
        bool bGehalten; // the kept layers serve
    };
    const Fall faelle[] = {
        {"truck, one load", "LKW", nullptr, 1, false, true},
        {"truck, 200 loads, the last one moves", "LKW", nullptr, 200, false, true},
        {"semi-trailer behind its tractor, 30 loads", "SAH", "SZM", 30, false, true},
        // Its neighbours, placed after it, are drawn over it: the plan is drawn directly.
        {"the first of 200 packed loads moves", "LKW", nullptr, 200, true, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Oeffne(f.fahrzeug, f.zug, f.nLadungen);
        if (f.bErste)
            Waehle(Plan().GetLgInfos().front());
        QImage vorher = Bild();
        for (int i = 0; i < 4; ++i) {
            SCOPED_TRACE(i);
            const int nNeu = view->GetGrundbildNeu();
            // Forth by the placement, back by keys.
            if (i % 2 == 0)
                Schritt(7);
            else
                ASSERT_TRUE(view->VerschiebeAuswahl(-7, 0, false, false) || f.bErste);
            const QImage bild = Bild();
            EXPECT_EQ(view->WarAusGrundbild(), f.bGehalten);
            if (f.bGehalten) {
                EXPECT_EQ(view->GetGrundbildNeu(), nNeu);
                EXPECT_NE(bild, vorher);
            }
            EXPECT_EQ(bild, Voll());
            // The next step starts from kept layers again.
            vorher = Bild();
        }
    }
}

// A drag with the mouse leaves the dragged load out of the plan and draws its outline over it: every
// step's frame comes from the same kept layers, and equals the frame drawn directly.
TEST_F(PlanGrundbildTest, MouseDragFramesComeFromTheKeptLayers)
{
    const QPoint von = DrueckeAufDieLetzte();
    tagLGINFO* pLg = Plan().GetLgInfos().back();
    int nNeu = -1;
    for (int i = 1; i <= 5; ++i) {
        SCOPED_TRACE(i);
        Maus(QEvent::MouseMove, von + QPoint(12 * i, 0));
        ASSERT_TRUE(view->GetGestenZustand().bZiehen);
        const QImage frame = view->RenderFrame();
        EXPECT_TRUE(view->WarAusGrundbild());
        // The first step drew the layers without the dragged load; the others took them.
        if (i > 2) {
            EXPECT_EQ(view->GetGrundbildNeu(), nNeu);
        }
        EXPECT_EQ(frame, VollesFrame());
        view->RenderFrame();
        nNeu = view->GetGrundbildNeu();
    }
    Maus(QEvent::MouseButtonRelease, von + QPoint(60, 0));
    EXPECT_GT(pLg->m_dPosX, 0.0);
    EXPECT_EQ(view->RenderFrame(), VollesFrame());
}

// Whatever else changes what the layers show draws them again, and the paint still equals the direct
// drawing.
TEST_F(PlanGrundbildTest, OtherChangesDrawTheLayersAnew)
{
    groesse = QSize(900, 400);
    Oeffne("LKW", nullptr, 30);
    CPlanAnzeige anz(Plan());
    auto Erste = [&] { return Plan().GetLgInfos().front(); };
    struct Fall
    {
        const char* name;
        std::function<void()> aendern;
    };
    const Fall faelle[] = {
        {"zoom", [&] { anz.SetZoom(2.5); }},
        {"scroll position", [&] { view->horizontalScrollBar()->setValue(60); }},
        {"another load moved", [&] { Erste()->m_dPosX += 0.03; }},
        {"another load renamed", [&] { Erste()->m_strName = "Barrel"; }},
        {"another load's mass", [&] { Erste()->m_dMasse = 0.75; }},
        {"another load turned", [&] { Erste()->m_nDrehung = 90; }},
        {"a load added",
         [&] {
             SLadungVorlage kiste;
             kiste.strName = "Box";
             kiste.nArt = 0;
             kiste.dLaenge = 0.3;
             kiste.dBreite = 0.3;
             kiste.dHoehe = 0.3;
             ASSERT_EQ(view->AddMultipleLadungen(kiste, 1, 0.1, 0), 1);
         }},
        {"the selection cleared", [&] { Waehle(nullptr); }},
        {"the labels hidden", [&] { view->m_bBeschriftungZeigen = false; }},
        {"the directions hidden", [&] { anz.SetRichtungZeigen(false); }},
        {"the grid step", [&] { anz.SetRasterX(0.5); }},
        {"the grid counted from the other side", [&] { anz.SetRasterSeite(2); }},
        {"the grid hidden", [&] { anz.SetRasterZeigen(false); }},
        {"the load area's width", [&] { ASSERT_TRUE(view->SetLadeflaechenBreite(2.3)); }},
        {"the loads hidden", [&] { anz.SetLadungenZeigen(false); }},
        // Over the loads placed along side A: the zone hatched and the loads in it marked.
        {"an unusable zone at side A", [&] { doc->GetFahrzeug()->m_NutzLF.m_fWert[1] = 0.4f; }},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Bild();
        const int nNeu = view->GetGrundbildNeu();
        ASSERT_TRUE(view->WarAusGrundbild());
        f.aendern();
        const QImage bild = Bild();
        EXPECT_TRUE(view->WarAusGrundbild());
        EXPECT_EQ(view->GetGrundbildNeu(), nNeu + 1);
        const Aufzeichnung aufgezeichnet = Aufgezeichnet();
        EXPECT_EQ(bild, Voll());
        EXPECT_TRUE(aufgezeichnet == Aufgezeichnet()) << "the loads' boxes and tool areas";
    }
}

// While the kept layers serve the steps of a mouse drag, each paint writes the records of what it draws over
// them alone; a change to a load that stays, to the scale or to the tool areas in the middle of the drag
// draws the layers or writes the records again. Every frame, box and tool area equals a direct drawing's.
TEST_F(PlanGrundbildTest, ChangesInTheMiddleOfAMouseDragKeepNothingStale)
{
    auto Erste = [&] { return Plan().GetLgInfos().front(); };
    struct Fall
    {
        const char* name;
        std::function<void()> aendern;
        bool bNeu;      // the layers are drawn again
        bool bBehalten; // the records of the loads that stay are kept from the paint before
    };
    const Fall faelle[] = {
        {"nothing", [] {}, false, true},
        {"the mass (label) of a load that stays", [&] { Erste()->m_dMasse = 0.75; }, true, false},
        {"the name of a load that stays", [&] { Erste()->m_strName = "Barrel"; }, true, false},
        {"a load that stays turned", [&] { Erste()->m_nDrehung = 90; }, true, false},
        {"a load that stays moved", [&] { Erste()->m_dPosY += 0.05; }, true, false},
        {"the zoom", [&] { CPlanAnzeige(Plan()).SetZoom(2.0); }, true, false},
        {"the tool areas dropped", [&] { view->ClearPtrMap(); }, false, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const QPoint von = DrueckeAufDieLetzte();
        for (int i = 1; i <= 3; ++i) {
            Maus(QEvent::MouseMove, von + QPoint(12 * i, 0));
            view->RenderFrame();
        }
        ASSERT_TRUE(view->GetGestenZustand().bZiehen);
        const int nNeu = view->GetGrundbildNeu();
        f.aendern();
        Maus(QEvent::MouseMove, von + QPoint(48, 0));
        const QImage frame = view->RenderFrame();
        EXPECT_TRUE(view->WarAusGrundbild());
        EXPECT_EQ(view->GetGrundbildNeu(), nNeu + (f.bNeu ? 1 : 0));
        EXPECT_EQ(view->GetZeichnung().bFesteBehalten, f.bBehalten);
        const Aufzeichnung aufgezeichnet = Aufgezeichnet();
        EXPECT_EQ(frame, VollesFrame());
        EXPECT_TRUE(aufgezeichnet == Aufgezeichnet()) << "the loads' boxes and tool areas";
        // The next step over the layers drawn again keeps the records of the loads that stay.
        view->RenderFrame();
        Maus(QEvent::MouseMove, von + QPoint(60, 0));
        EXPECT_EQ(view->RenderFrame(), VollesFrame());
        Maus(QEvent::MouseMove, von + QPoint(72, 0));
        view->RenderFrame();
        EXPECT_TRUE(view->GetZeichnung().bFesteBehalten);
        EXPECT_TRUE(view->GetZeichnung().bewegte.empty()) << "the dragged load is not drawn into the plan";
        const Aufzeichnung spaeter = Aufgezeichnet();
        VollesFrame();
        EXPECT_TRUE(spaeter == Aufgezeichnet());
        Maus(QEvent::MouseButtonRelease, von + QPoint(72, 0));
    }
}
