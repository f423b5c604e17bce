// No mark covers a load's name, mass or number: the loading plan, the split view's small plan and the
// load-plan report's picture with a unit that has defects (its verdict mark and the marks in its corners).
#include "LgSicherungViewSupport.h"

#include "model/plan/SicherungsStand.h"
#include "model/securing/CLgsMangel.h"
#include "views/CPlanPainter.h"
#include "views/CQOR2View.h"

#include <QPainter>
#include <QString>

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
    ASSERT_EQ(GetSicherungsStand(*le), SicherungsStand::kMaengel);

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
