// The template's painter driven without a view: a paint only reads the document's vehicles.
#include "ViewTestSupport.h"

#include "views/CVorlagePainter.h"

#include "SampleVehicles.h"
#include "model/document/CQOR1Doc.h"
#include "model/vehicle/CFahrzeug.h"
#include "model/vehicle/tagZLINFO.h"
#include "tests/support/FahrzeugStand.h"
#include "tests/support/SampleDocument.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

// An item of type `nTyp` placed from the load area's end by its distance, with a length its picture
// does not give.
tagZLINFO* ZLNachAbstand(CFahrzeug& f, int nTyp)
{
    auto zl = std::make_unique<tagZLINFO>();
    zl->m_nTyp = nTyp;
    zl->m_strName = nTyp == 1 ? "Tail lift" : "Forklift";
    zl->m_dMasse = nTyp == 1 ? 0.7 : 1.3;
    zl->m_dAbstand = nTyp == 1 ? 0.4 : -0.6;
    zl->m_nVomEnde = 1;
    zl->m_nTyp1 = nTyp == 1;
    zl->m_dLaenge = 0.123;
    return f.AddZL(std::move(zl));
}

} // namespace

// The template's painter reads the document's vehicles as well: the screen's drawing of one vehicle or
// of a combination and the report pictures of each part leave both vehicles as they were, their axle
// geometry included (the drawings place the axles from the load area's front, the recalculation keeps
// them relative to the first record). So do the drawing of fitted items placed by their distance and
// the position marker over one of them, while the item's stored place and length are not what the
// distance and its picture give.
TEST(VorlagePainterTest, APaintLeavesTheDocumentsVehiclesAsTheyWere)
{
    EnglishModule module;
    struct Fall
    {
        const char* title;
        const char* zug; // the towing vehicle coupled in front, or none
    };
    for (const Fall& c : {Fall{"LKW", nullptr}, Fall{"SAH", "SZM"}, Fall{"GDA", "LKW"}, Fall{"SDA", "LKW"}}) {
        SCOPED_TRACE(std::string(c.title) + (c.zug ? std::string(" behind ") + c.zug : std::string()));
        auto f = LoadSampleVehicle(c.title);
        ASSERT_TRUE(f);
        AddBoxLoad(*f, 1.0, 4.0);
        if (c.zug) {
            auto z = LoadSampleVehicle(c.zug);
            ASSERT_TRUE(z);
            CoupleInFront(*f, std::move(z));
        }
        CQOR1Doc doc;
        doc.SetFahrzeug(f.release());
        // A tail lift and a truck-mounted forklift on the vehicle, a tail lift on its towing vehicle.
        std::vector<std::pair<const CFahrzeug*, tagZLINFO*>> zls;
        for (CFahrzeug* v : {doc.GetFahrzeug(), doc.GetZugfahrzeug()})
            for (const int nTyp : {1, 5})
                if (v && (nTyp == 1 || v == doc.GetFahrzeug()))
                    zls.emplace_back(v, ZLNachAbstand(*v, nTyp));
        doc.OnDocumentOpened();
        doc.OnFahrzeugChanged(false);
        for (const auto& [v, zl] : zls) {
            ASSERT_EQ(zl->m_dPosX, zl->GetPositionX()) << "the recalculation sets the stored place";
            ASSERT_NE(zl->m_dLaenge, 0.123) << "and the picture's length";
            zl->m_dPosX = 9.75;
            zl->m_dLaenge = 0.123;
        }
        const CFahrzeug* pZug = doc.GetZugfahrzeug();
        ASSERT_EQ(pZug != nullptr, c.zug != nullptr);
        const std::vector<std::uint8_t> vorher = FahrzeugStand(*doc.GetFahrzeug());
        const std::vector<std::uint8_t> zugVorher = pZug ? FahrzeugStand(*pZug) : std::vector<std::uint8_t>();

        CVorlagePainter maler;
        maler.Verbinde(&doc, CVorlagePainter::kStandardZoom);
        SVorlageEingabe ein;
        ein.pDoc = &doc;
        ein.pArbeit = doc.GetAktivFahrzeug(true);
        CVorlagePainter::Erfrage(ein, doc);
        ein.bShowDiagramm = true;
        ein.bKombi = pZug != nullptr;
        // The screen's picture, the document's vehicle worked on and then the towing vehicle; a
        // combination's report pictures of each part.
        for (int nBild = 0; nBild < (pZug ? 4 : 1); ++nBild) {
            SCOPED_TRACE(nBild);
            ein.nViewAktiv = nBild == 1 ? CQOR1Doc::kAktivZugfahrzeug : 1;
            ein.bBildExport = nBild >= 2;
            ein.nExportTeil = nBild >= 2 ? nBild - 1 : 1;
            ein.pEinzelFahrzeug = nBild == 2 ? pZug : (nBild == 3 ? doc.GetFahrzeug() : nullptr);
            QImage bild(1600, 900, QImage::Format_RGB32);
            bild.fill(Qt::white);
            QPainter p(&bild);
            const SVorlageErgebnis& erg =
                pZug ? maler.ZeichneKombination(p, ein, false) : maler.ZeichneFahrzeug(p, ein, false);
            // (A tractor's report picture has no load area.)
            if (nBild < 2) {
                EXPECT_FALSE(erg.rcLadeflaeche.isEmpty());
            }
            for (const auto& [v, zl] : zls) {
                SVorlageUeberlagerung u;
                u.rcLF = erg.rcLadeflaeche;
                u.pFahrzeug = v;
                u.pMarkerZL = zl;
                u.dPixProMeter = 48.5;
                CVorlagePainter::ZeichneUeberlagerung(p, u);
            }
            EXPECT_TRUE(FahrzeugStand(*doc.GetFahrzeug()) == vorher);
            if (pZug) {
                EXPECT_TRUE(FahrzeugStand(*pZug) == zugVorher);
            }
        }
    }
}
