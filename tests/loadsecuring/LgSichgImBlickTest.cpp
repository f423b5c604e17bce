// The securing view keeping the unit the wizard works on in sight: what it gives the wizard (the active
// unit, else the marked loads, as drawn without the wizard's move) and, with the wizard's placement, the
// marked rear row of a full semi-trailer beside the sheet at every window size from 1024 x 768.
#include "LgSicherungViewSupport.h"

#include "loadsecuring/LgSichgPlacement.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST_F(LgSichgViewTest, TheWizardLeavesTheMarkedRearRowInSightAtEveryWindowSize)
{
    OeffneSattelzug();
    // 33 Euro pallets in 11 rows of 3 across; the rear row marked for securing.
    std::vector<tagLGINFO*> reihe;
    constexpr double kReiheX = 0.1 + 1.2 * 10;
    for (int nReihe = 0; nReihe < 11; ++nReihe)
        for (int i = 0; i < 3; ++i) {
            tagLGINFO* p = Last("Euro pallet", 0.1 + 1.2 * nReihe, 0.04 + 0.8 * i, 1.2, 0.8, 0.6);
            if (nReihe == 10) {
                p->m_nState |= tagLGINFO::kStateMarked;
                reihe.push_back(p);
            }
        }
    const double rx = Fahrzeug().GetRandabstand(0), ry = Fahrzeug().GetRandabstand(1);
    // The wizard's sheet with its window frame at 1024 x 768.
    const QSize blatt(564, 576);
    for (const bool bEinheit : {false, true}) {
        // Before the wizard forms the unit it keeps the marked row in sight, on its later pages the unit.
        if (bEinheit)
            Plan().m_nAktiveLadeeinheit = Einheit({reihe[0], reihe[1], reihe[2]}, false)->GetId();
        // At 100 % the whole trailer is in the view; at 150 % its rear lies beyond the view's right edge.
        for (const int nZoom : {1, 3}) {
            view->SetZoomIndex(nZoom);
            for (const QSize fenster :
                 {QSize(1024, 768), QSize(1280, 720), QSize(1366, 768), QSize(1920, 1080)}) {
                SCOPED_TRACE(std::to_string(fenster.width()) + " at zoom " + std::to_string(nZoom) +
                             (bEinheit ? ", unit" : ", marked loads"));
                view->SetWizardVersatz(QPoint());
                // The view between the ribbon with the view's strip and the status bar.
                view->setGeometry(0, 180, fenster.width(), fenster.height() - 210);
                view->show();
                QCoreApplication::processEvents();
                ASSERT_GT(view->GetClientRectOnScreen().width(), fenster.width() - 40) << "not laid out";
                Bild();
                const auto M = [&](double m) { return view->MetresToPixels(m); };
                const QPoint bildschirm =
                    view->viewport()->mapToGlobal(QPoint(0, 0)) - view->GetScrollPosition();
                const QPoint u = view->GetUrsprung() + bildschirm;
                const QRect zeile(
                    QPoint(u.x() + M(rx + kReiheX), u.y() + M(ry + 0.04)),
                    QPoint(u.x() + M(rx + kReiheX) + M(1.2) - 1, u.y() + M(ry + 1.64) + M(0.8) - 1));
                const QRect gefragt = view->GetEinheitOnScreen();
                EXPECT_NEAR(gefragt.left(), zeile.left(), 1);
                EXPECT_NEAR(gefragt.right(), zeile.right(), 1);
                EXPECT_NEAR(gefragt.top(), zeile.top(), 1);
                EXPECT_NEAR(gefragt.bottom(), zeile.bottom(), 1);

                LgSichgPlacement::Lage lage;
                lage.bereich = QRect(QPoint(0, 0), fenster);
                lage.ansicht = view->GetClientRectOnScreen();
                lage.ladeflaeche = view->GetLadeflaecheOnScreen();
                lage.einheit = gefragt;
                const LgSichgPlacement::Ergebnis e = LgSichgPlacement::Platziere(lage, blatt);
                view->SetWizardVersatz(e.verschiebung);
                // The row as drawn now: beside the sheet, within the view.
                const QRect gezeigt = zeile.translated(e.verschiebung);
                EXPECT_FALSE(e.blatt.intersects(gezeigt));
                EXPECT_GE(gezeigt.left(), lage.ansicht.left());
                EXPECT_LE(gezeigt.right(), lage.ansicht.right());
                EXPECT_TRUE(lage.bereich.contains(e.blatt));
                // The drawing moved by the move; what the view gives the wizard did not, before the next
                // paint and after it, so the wizard placed again on the next page stays where it is.
                const QRect vorher = view->GetLadeflaeche();
                for (const char* wann : {"before the paint", "after the paint"}) {
                    SCOPED_TRACE(wann);
                    LgSichgPlacement::Lage wieder = lage;
                    wieder.ladeflaeche = view->GetLadeflaecheOnScreen();
                    wieder.einheit = view->GetEinheitOnScreen();
                    EXPECT_EQ(wieder.einheit, gefragt);
                    EXPECT_EQ(wieder.ladeflaeche, lage.ladeflaeche);
                    EXPECT_EQ(LgSichgPlacement::Platziere(wieder, blatt).verschiebung, e.verschiebung);
                    Bild();
                }
                EXPECT_EQ(view->GetLadeflaeche(), vorher);
                if (fenster.width() == 1024)
                    Speichere(Bild(), QStringLiteral("securing_beside_wizard_%1_zoom%2.png")
                                          .arg(bEinheit ? "unit" : "marked")
                                          .arg(nZoom));
            }
        }
    }
    view->SetWizardVersatz(QPoint());
}

} // namespace
