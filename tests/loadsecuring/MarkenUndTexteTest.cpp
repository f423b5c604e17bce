// No mark covers a load's name, mass or number: the loading plan, the split view's small plan and the
// load-plan report's picture with a unit that has defects (its verdict mark and the marks in its corners);
// in the securing sketch the lashings cross no load's name and the lashing count leaves them in sight, and
// a load standing outside the usable area is framed red as on the plan.
#include "LgSicherungViewSupport.h"

#include "model/plan/SicherungsStand.h"
#include "model/securing/CLgsMangel.h"
#include "views/CPlanPainter.h"
#include "views/CQOR2View.h"
#include "views/PlanZonen.h"

#include <QLineF>
#include <QPainter>
#include <QString>

#include <cstdlib>
#include <utility>
#include <vector>

// Two loads side by side in a unit with defects: the unit's corners are the loads' outer corners, where
// the corner marks sit on the names and masses unless these move. In the small plan the corners leave
// the verdict mark whole. The loads' texts are taken from what the plan's painter reports.
TEST_F(LgSichgViewTest, AUnitsMarksOnThePlanLeaveTheLoadsTextsWhole)
{
    Oeffne("LKW");
    tagLGINFO* a = Last("Pallet", 1.0, 0.3, 2.4, 1.2, 0.5);
    tagLGINFO* b = Last("Pallet", 3.4, 0.3, 2.4, 1.2, 0.4);
    CLadeeinheit* le = Einheit({a, b}, false);
    le->m_bVorhanden = 1;
    le->m_nZurrParam[0] = 2;
    le->AddMangel(new CLgsMangel(2, 0, le), true);
    ASSERT_EQ(GetSicherungsStand(*le, Fahrzeug()), SicherungsStand::kMaengel);

    struct Fall
    {
        const char* name;
        QSize fenster;      // the plan view's window; empty: the report's picture
        std::size_t nTexte; // at least this many texts written
        bool bEcken;        // the four corner marks drawn
    };
    const Fall faelle[] = {
        {"loading plan", {1400, 700}, 4, true},
        {"small plan of the split view", {600, 120}, 0, true},
        {"load-plan report picture", {}, 2, true},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        CPlanPainter::SErgebnis erg;
        QImage bild;
        if (fall.fenster.isEmpty()) {
            // As the plan view gives it to the report: an export picture at zoom 1.
            CPlanPainter painter;
            CPlanPainter::SEingabe ein;
            ein.pFahrzeug = &Fahrzeug();
            ein.pPlan = &Plan();
            ein.pVorn = ein.pErstes = &Fahrzeug();
            ein.bExport = true;
            ein.massstab = ein.massstab.MitZoom(1.0);
            painter.ZeichneExport(ein, erg);
            bild = erg.exportBild;
        } else {
            CQOR2View plan(&doc);
            plan.SetProgramRun(&run);
            plan.SetFensterAnpassung(true);
            plan.resize(fall.fenster);
            bild = plan.RenderPicture(fall.fenster);
            erg = plan.GetZeichnung();
        }
        Speichere(bild,
                  QStringLiteral("marken_%1.png").arg(QString::fromLatin1(fall.name).replace(' ', '_')));
        ASSERT_EQ(erg.einheitMarken.count(le), 1u);
        const CPlanPainter::SEinheitMarken& m = erg.einheitMarken.at(le);
        EXPECT_FALSE(m.urteil.isEmpty());
        EXPECT_EQ(m.ecken.size(), fall.bEcken ? 4u : 0u);
        for (const QRect& ecke : m.ecken)
            EXPECT_FALSE(ecke.intersects(m.urteil)) << "a corner mark over the verdict mark";
        EXPECT_GE(erg.texte.size(), fall.nTexte);
        EXPECT_FALSE(erg.marken.empty());
        for (const QRect& text : erg.texte)
            for (const QRect& marke : erg.marken)
                EXPECT_FALSE(text.intersects(marke))
                    << "text at " << text.x() << "," << text.y() << " under the mark at " << marke.x() << ","
                    << marke.y();
    }
}

// A pallet in a unit with defects beside the same pallet in a unit secured without them, on the loading plan
// at sizes from roomy to small: the unit with defects shows its load's name and mass wherever the other
// shows them (its corner marks make way where they would take their places), and its red mark always.
TEST_F(LgSichgViewTest, AUnitWithDefectsShowsItsLoadsTextsWhereAUnitWithoutShowsThem)
{
    Oeffne("LKW");
    tagLGINFO* ohne = Last("Euro pallet", 0.5, 0.3, 1.2, 0.8, 0.5);
    tagLGINFO* mit = Last("Euro pallet", 5.0, 0.3, 1.2, 0.8, 0.5);
    CLadeeinheit* gesichert = Einheit({ohne}, true);
    CLadeeinheit* maengel = Einheit({mit}, true);
    for (CLadeeinheit* le : {gesichert, maengel})
        le->m_nZurrParam[0] = 2;
    maengel->AddMangel(new CLgsMangel(2, 0, maengel), true);
    ASSERT_EQ(GetSicherungsStand(*gesichert, Fahrzeug()), SicherungsStand::kGesichert);
    ASSERT_EQ(GetSicherungsStand(*maengel, Fahrzeug()), SicherungsStand::kMaengel);
    int nMitTexten = 0;
    for (const QSize fenster : {QSize(1400, 700), QSize(1100, 550), QSize(900, 450), QSize(800, 400),
                                QSize(700, 350), QSize(600, 300)}) {
        SCOPED_TRACE(fenster.width());
        CQOR2View plan(&doc);
        plan.SetProgramRun(&run);
        plan.SetFensterAnpassung(true);
        plan.resize(fenster);
        const QImage bild = plan.RenderPicture(fenster);
        const CPlanPainter::SErgebnis& erg = plan.GetZeichnung();
        // The texts written in a load's box (its name, its mass).
        const auto texte = [&erg](const tagLGINFO* lg) {
            const QRect rc = erg.ladungen.at(lg).rc;
            int n = 0;
            for (const QRect& t : erg.texte)
                n += rc.adjusted(-1, -1, 1, 1).contains(t) ? 1 : 0;
            return n;
        };
        ASSERT_EQ(erg.einheitMarken.count(maengel), 1u);
        EXPECT_FALSE(erg.einheitMarken.at(maengel).urteil.isEmpty());
        ASSERT_EQ(erg.ladungen.count(ohne) + erg.ladungen.count(mit), 2u);
        const int nOhne = texte(ohne), nMit = texte(mit);
        EXPECT_GE(nMit, nOhne);
        nMitTexten += nMit > 0 ? 1 : 0;
        if (fenster.width() == 800)
            Speichere(bild, QStringLiteral("marken_einheit_mit_maengeln_800.png"));
    }
    EXPECT_GT(nMitTexten, 0);
}

// Units lashed to points whose lashings run over the usual places of their loads' names and of their
// "used/required" count: the names move clear of the lashings, the count stands beside them inside its
// unit, clear of the names, and shows the lashings it would have covered. The lines are those between the
// points, the names and counts what the sketch reports it wrote; the picture has no lashing's colour there.
TEST_F(LgSichgViewTest, TheLashingsCrossNoNameAndTheCountLeavesThemInSight)
{
    struct LadungsFall
    {
        const char* name;
        double x, y, l, b;
    };
    struct EinheitsFall
    {
        std::vector<LadungsFall> ladungen;
        std::vector<std::pair<int, int>> zurrungen; // the vehicle's points by list order
        int nNoetig;
    };
    struct Fall
    {
        const char* name;
        std::vector<EinheitsFall> einheiten;
    };
    // The sample truck's points: 1-7 along the right edge at 0.5 m, 1.5 m, ..., 9-15 along the left one.
    const Fall faelle[] = {
        {"one unit, one load: across its name and under its count",
         {{{{"Machine", 2.0, 0.6, 2.0, 1.2}}, {{2, 14}, {4, 13}}, 3}}},
        {"several units: two loads side by side, and one load",
         {{{{"Crate", 1.0, 0.2, 1.6, 1.0}, {"Barrel", 1.0, 1.2, 1.6, 1.0}}, {{1, 12}}, 2},
          {{{"Machine", 4.0, 0.5, 1.8, 1.4}}, {{5, 12}, {6, 14}}, 2}}},
    };
    for (const Fall& fall : faelle)
        for (const auto& [dZoom, nZoomIndex] :
             {std::pair(0.5, 1), std::pair(1.0, LgSichgSkizze::kBildZoomIndex)}) {
            SCOPED_TRACE(std::string(fall.name) + (nZoomIndex == 1 ? ", zoom 0.5" : ", zoom 1"));
            Oeffne("LKW");
            const std::vector<CZurrpunkt*> pt = Punkte();
            LgSichgSkizze::Auftrag auftrag;
            auftrag.pFahrzeug = &Fahrzeug();
            auftrag.massstab.dZoom = dZoom;
            auftrag.massstab.nZoomIndex = nZoomIndex;
            auftrag.massstab.ptUrsprung = QPoint(60, 60);
            std::vector<std::pair<CLadeeinheit*, std::vector<tagLGINFO*>>> einheiten;
            std::vector<QLineF> linien;
            for (const EinheitsFall& e : fall.einheiten) {
                std::vector<tagLGINFO*> lgs;
                for (const LadungsFall& l : e.ladungen)
                    lgs.push_back(Last(l.name, l.x, l.y, l.l, l.b, 1.0));
                CLadeeinheit* le =
                    lgs.size() == 1 ? Einheit({lgs[0]}, false) : Einheit({lgs[0], lgs[1]}, false);
                for (const auto& [i, j] : e.zurrungen) {
                    auto t = std::make_unique<sZPPtrTupel>(pt.at(i), pt.at(j), 0);
                    t->m_nAktiv = 1;
                    le->m_ZPPtrTupel.push_back(std::move(t));
                    const double L = Fahrzeug().GetLFLaenge(), W = Fahrzeug().GetLFBreite();
                    linien.emplace_back(auftrag.massstab.Punkt(pt.at(i)->GetPosX(L), pt.at(i)->GetPosY(W)),
                                        auftrag.massstab.Punkt(pt.at(j)->GetPosX(L), pt.at(j)->GetPosY(W)));
                }
                le->m_nZurrParam[0] = e.nNoetig;
                le->m_nZurrParam[1] = 0;
                // Its lashings and count shown, as while the wizard works on it.
                auftrag.antworten.einheiten[le] = {false, false, true, false, true};
                einheiten.emplace_back(le, lgs);
            }
            QImage img(1400, 500, QImage::Format_RGB32);
            img.fill(Qt::white);
            LgSichgRegionen r;
            {
                QPainter p(&img);
                LgSichgSkizze skizze;
                skizze.Zeichne(p, auftrag, r);
            }
            Speichere(img, QStringLiteral("lashings_texts_%1_%2.png").arg(&fall - faelle).arg(nZoomIndex));
            // A lashing crosses a box where a point of its line lies in it or on its edge.
            const auto kreuzt = [&linien](const QRect& box) {
                const QRectF rand = QRectF(box).adjusted(-1, -1, 1, 1);
                for (const QLineF& l : linien)
                    for (int i = 0; i <= 400; ++i)
                        if (rand.contains(l.pointAt(i / 400.0)))
                            return true;
                return false;
            };
            const auto zurrFarbe = [](QRgb c) {
                const QRgb z = LgSichgSkizze::kFarbeZurrung;
                return std::abs(qRed(c) - qRed(z)) < 40 && std::abs(qGreen(c) - qGreen(z)) < 40 &&
                       std::abs(qBlue(c) - qBlue(z)) < 40;
            };
            std::vector<QRect> namen;
            for (const auto& [le, lgs] : einheiten)
                for (const tagLGINFO* lg : lgs) {
                    SCOPED_TRACE(lg->m_strName);
                    ASSERT_EQ(r.namen.count(lg), 1u) << "the name is written";
                    const QRect name = r.namen.at(lg);
                    namen.push_back(name);
                    EXPECT_TRUE(r.ladungen.at(lg).contains(name));
                    EXPECT_FALSE(kreuzt(name))
                        << "a lashing crosses the name at " << name.x() << "," << name.y();
                    EXPECT_EQ(Zaehle(img, name, zurrFarbe), 0);
                }
            for (const auto& [le, lgs] : einheiten) {
                ASSERT_EQ(r.zaehler.count(le), 1u) << "the count is shown";
                const QRect zaehler = r.zaehler.at(le);
                EXPECT_TRUE(r.einheiten.at(le).contains(zaehler));
                EXPECT_FALSE(kreuzt(zaehler))
                    << "the count at " << zaehler.x() << "," << zaehler.y() << " covers a lashing";
                for (const QRect& name : namen)
                    EXPECT_FALSE(zaehler.intersects(name)) << "the count covers a name";
                // Its box is white and its figures there: the lashings show beside it.
                EXPECT_GT(Zaehle(img, zaehler, [](QRgb c) { return Gleich(c, 0xFFFFFF); }), 20);
                EXPECT_EQ(Zaehle(img, zaehler, zurrFarbe), 0);
            }
        }
}

// A load in a margin or off the load area is framed red in the securing view as on the plan: a plain load,
// and a unit's member over its unit's box; on the usable area neither is.
TEST_F(LgSichgViewTest, ALoadOutsideTheUsableAreaIsFramedRedAsOnThePlan)
{
    Oeffne("LKW");
    tagLGINFO* a = Last("Pallet", 1.0, 0.3, 1.2, 0.8, 0.5);
    tagLGINFO* b = Last("Pallet", 3.4, 0.3, 1.2, 0.8, 0.4);
    Einheit({b}, true);
    const auto rot = [](QRgb c) { return Gleich(c, PlanZonen::kFarbeMarke); };
    for (const double dY : {0.3, -0.3}) {
        SCOPED_TRACE(dY);
        a->m_dPosY = b->m_dPosY = dY;
        const QImage bild = Bild();
        Speichere(bild, QStringLiteral("ausserhalb_%1.png").arg(dY < 0 ? "aussen" : "innen"));
        for (const tagLGINFO* lg : {a, b})
            EXPECT_EQ(Zaehle(bild, view->LadungRechteck(*lg), rot) > 0, dY < 0) << lg->m_nNummer;
    }
}
