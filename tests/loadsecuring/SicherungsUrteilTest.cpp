// One verdict per load unit, marked alike everywhere: the loading plan (and with it the plan report's
// picture), the securing view, the securing report's sketch and the report dialog take the unit's
// mark from GetSicherungsStand, for a unit secured without defects, one with defects and one whose
// securing was started but never calculated.
#include "LgSicherungViewSupport.h"

#include "draw2d/SicherungsMarke.h"
#include "model/plan/CPlanAnzeige.h"
#include "model/plan/SicherungsStand.h"
#include "model/securing/CLgsMangel.h"
#include "reports/CDlgDrucken2.h"
#include "ui/ControlId.h"
#include "views/CQOR2View.h"

#include <QAbstractButton>
#include <QColor>
#include <QLabel>
#include <QTemporaryDir>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace {

// What the pixels that a mark changed look like: how many of them are green, red and grey.
struct Marke
{
    int gruen = 0;
    int rot = 0;
    int grau = 0;
};

// Compares a picture with the same picture of the unit outside the securing (no mark at all), inside
// `bereich` where one is given.
Marke Vergleiche(const QImage& mit, const QImage& ohne, QRect bereich = QRect())
{
    Marke m;
    if (mit.size() != ohne.size())
        return m;
    bereich = bereich.isNull() ? mit.rect() : bereich.intersected(mit.rect());
    for (int y = bereich.top(); y <= bereich.bottom(); ++y)
        for (int x = bereich.left(); x <= bereich.right(); ++x) {
            const QRgb c = mit.pixel(x, y);
            if ((c & 0xFFFFFF) == (ohne.pixel(x, y) & 0xFFFFFF))
                continue;
            // The marks' own colours by hue: a green tick, a red disc (redder than the brown lashings
            // and the orange warning corners, also where the plan lays it half-transparent over the
            // unit) and a mid grey disc (neither the black lines nor their light edges).
            const QColor farbe = QColor::fromRgb(c);
            const int h = farbe.hsvHue(), sat = farbe.hsvSaturation(), v = farbe.value();
            if (sat > 80 && h >= 90 && h <= 150)
                ++m.gruen;
            else if (sat > 100 && (h <= 12 || h >= 345))
                ++m.rot;
            else if (sat < 30 && v > 100 && v < 185)
                ++m.grau;
        }
    return m;
}

} // namespace

TEST_F(LgSichgViewTest, OneVerdictGivesTheSameMarkInEveryPlaceThatShowsTheUnit)
{
    Oeffne("LKW");
    tagLGINFO* lg = Last("Crate", 2.0, 0.6, 1.6, 1.0, 0.8);
    CLadeeinheit* le = Einheit({lg}, false);
    Plan().m_nAktiveLadeeinheit = le->GetId();
    CQOR2View plan(&doc);
    plan.SetProgramRun(&run);
    plan.resize(1400, 700);
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    const auto skizze = [&](const char* name) {
        const QString pfad = ordner.filePath(QString::fromLatin1(name) + QStringLiteral(".bmp"));
        EXPECT_TRUE(view->RenderSnapshot(3, pfad, &Fahrzeug()));
        return QImage(pfad).convertToFormat(QImage::Format_RGB32);
    };
    const auto dialogZaehlt = [&] {
        CDlgDrucken2 d(&doc, &Fahrzeug(), nullptr);
        d.InitDialog();
        auto* box = qobject_cast<QAbstractButton*>(ControlId::Find(&d, CDlgDrucken2::kIdLgs1));
        EXPECT_NE(box, nullptr);
        return box ? std::make_pair(box->isChecked(), box->text().toStdString())
                   : std::make_pair(false, std::string());
    };

    // The pictures without any mark: the unit outside the securing.
    ASSERT_EQ(GetSicherungsStand(*le, Fahrzeug()), SicherungsStand::kKeine);
    const QImage planOhne = plan.RenderPicture(QSize(1400, 700)).convertToFormat(QImage::Format_RGB32);
    const QImage ansichtOhne = Bild().convertToFormat(QImage::Format_RGB32);
    const QImage skizzeOhne = skizze("ohne");
    EXPECT_EQ(dialogZaehlt(), std::make_pair(false, std::string("Load securing [0]")));

    struct Fall
    {
        const char* name;
        SicherungsStand stand;
        Marke erwartet; // which colour the mark shows (1) and which not (0)
        bool bBericht;
    };
    const Fall faelle[] = {
        {"started, never calculated", SicherungsStand::kNichtBerechnet, {0, 0, 1}, false},
        {"calculated with defects", SicherungsStand::kMaengel, {0, 1, 0}, true},
        {"calculated without defects", SicherungsStand::kGesichert, {1, 0, 0}, true},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        le->m_bVorhanden = 1;
        le->ClearMaengel();
        le->m_nZurrParam[0] = fall.stand == SicherungsStand::kNichtBerechnet ? -1 : 2;
        if (fall.stand == SicherungsStand::kMaengel) {
            le->AddMangel(new CLgsMangel(2, 0, le), true);
        }
        ASSERT_EQ(GetSicherungsStand(*le, Fahrzeug()), fall.stand);

        const QImage planBild = plan.RenderPicture(QSize(1400, 700)).convertToFormat(QImage::Format_RGB32);
        // The plan moves the load's name and mass clear of the marks, so its picture is compared where
        // the painter says it drew the unit's verdict mark (the moved texts' grey edges lie elsewhere).
        const auto& einheitMarken = plan.GetZeichnung().einheitMarken;
        ASSERT_EQ(einheitMarken.count(le), 1u);
        const QRect rcUrteil = einheitMarken.at(le).urteil.adjusted(-2, -2, 2, 2);
        ASSERT_FALSE(rcUrteil.isEmpty());
        const QImage ansichtBild = Bild().convertToFormat(QImage::Format_RGB32);
        const QImage skizzeBild = skizze(fall.name);
        const std::string datei = std::string("urteil_") + std::to_string(static_cast<int>(fall.stand));
        Speichere(planBild, QString::fromStdString(datei + "_plan.png"));
        Speichere(ansichtBild, QString::fromStdString(datei + "_ansicht.png"));
        Speichere(skizzeBild, QString::fromStdString(datei + "_skizze.png"));
        const std::array<std::pair<const char*, Marke>, 3> marken = {{
            {"loading plan", Vergleiche(planBild, planOhne, rcUrteil)},
            {"securing view", Vergleiche(ansichtBild, ansichtOhne)},
            {"report sketch", Vergleiche(skizzeBild, skizzeOhne)},
        }};
        for (const auto& [wo, m] : marken) {
            SCOPED_TRACE(wo);
            EXPECT_EQ(m.gruen > 60, fall.erwartet.gruen == 1) << m.gruen;
            EXPECT_EQ(m.rot > 60, fall.erwartet.rot == 1) << m.rot;
            EXPECT_EQ(m.grau > 60, fall.erwartet.grau == 1) << m.grau;
        }
        // The report dialog offers a securing report only for a calculated unit.
        EXPECT_EQ(dialogZaehlt(),
                  std::make_pair(fall.bBericht,
                                 std::string(fall.bBericht ? "Load securing [1]" : "Load securing [0]")));
    }
}

// The plan's centre-of-gravity target where a unit's defect mark would stand (a light second load outside
// the unit draws the centre of gravity off the unit's middle): the mark moves beside the target inside its
// unit, whole and as large, and the target shows where the centre of gravity lies.
TEST_F(LgSichgViewTest, TheVerdictMarkStandsBesideTheCentreOfGravityTarget)
{
    Oeffne("LKW");
    tagLGINFO* lg = Last("Crate", 2.0, 0.6, 1.6, 1.0, 0.8);
    Last("Box", 4.0, 0.8, 0.8, 0.6, 0.1);
    CLadeeinheit* le = Einheit({lg}, false);
    CQOR2View plan(&doc);
    plan.SetProgramRun(&run);
    plan.resize(1400, 700);
    plan.RecalcSchwerpunkt();
    plan.GetDocument()->OnLadungChanged(true);
    CPlanAnzeige anzeige(Plan());
    const auto bild = [&](bool bSchwerpunkt) {
        anzeige.SetSchwerpunktZeigen(bSchwerpunkt);
        return plan.RenderPicture(QSize(1400, 700)).convertToFormat(QImage::Format_RGB32);
    };
    le->m_bVorhanden = 1;
    le->m_nZurrParam[0] = 2;
    le->AddMangel(new CLgsMangel(2, 0, le), true);
    ASSERT_EQ(GetSicherungsStand(*le, Fahrzeug()), SicherungsStand::kMaengel);
    // The disc: the box of its red.
    const auto Scheibe = [](const QImage& b) {
        QRect rc;
        for (int y = 0; y < b.height(); ++y)
            for (int x = 0; x < b.width(); ++x)
                if (Gleich(b.pixel(x, y), SicherungsMarke::kFarbeMaengel))
                    rc |= QRect(x, y, 1, 1);
        return rc;
    };
    const QRect allein = Scheibe(bild(false));
    const QImage markeUndZiel = bild(true);
    Speichere(markeUndZiel, QStringLiteral("urteil_neben_schwerpunkt.png"));
    const QRect rcMarke = Scheibe(markeUndZiel);
    const QRect rcZiel = plan.m_treffer.rcSchwerpunkt;
    ASSERT_FALSE(rcZiel.isEmpty());
    ASSERT_TRUE(rcZiel.intersects(allein)) << "the target lies where the mark would stand";
    EXPECT_FALSE(rcZiel.intersects(rcMarke)) << "the mark moves beside the target";
    EXPECT_EQ(rcMarke.size(), allein.size()) << "as large as alone";
    const QRect einheit =
        plan.GetZeichnung().einheitMarken.at(le).urteil.translated(-plan.GetScrollPosition());
    EXPECT_TRUE(einheit.contains(rcMarke)) << "where the painter says it drew it";
}

// A unit's verdict mark leaves its loads' names whole, in the securing view and in the report's small
// sketch: the mark stands beside the names (or they beside it), for a unit of one load and for one of
// two loads side by side, whose second name stands in the unit's middle.
TEST_F(LgSichgViewTest, TheVerdictMarkLeavesTheLoadsNamesWhole)
{
    struct Fall
    {
        const char* name;
        std::vector<std::array<double, 4>> ladungen; // x, y, length, width
    };
    const Fall faelle[] = {
        {"one load", {{2.0, 0.6, 1.6, 1.0}}},
        {"two loads side by side", {{2.0, 0.2, 1.6, 1.0}, {2.0, 1.2, 1.6, 1.0}}},
    };
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    int nBild = 0;
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        Oeffne("LKW");
        std::vector<tagLGINFO*> lgs;
        for (const auto& [x, y, l, b] : fall.ladungen)
            lgs.push_back(Last("Box", x, y, l, b, 0.5));
        CLadeeinheit* le = lgs.size() == 1 ? Einheit({lgs[0]}, false) : Einheit({lgs[0], lgs[1]}, false);
        Plan().m_nAktiveLadeeinheit = le->GetId();
        // The unit keeps its loads once it has found them: their names can change for the pictures.
        const auto benenne = [&](bool bMitNamen) {
            for (tagLGINFO* lg : lgs)
                lg->m_strName = bMitNamen ? "Box" : "";
        };
        const auto bilder = [&](bool bMitNamen) {
            benenne(bMitNamen);
            const QString pfad = ordner.filePath(QStringLiteral("skizze%1.bmp").arg(++nBild));
            EXPECT_TRUE(view->RenderSnapshot(3, pfad, &Fahrzeug()));
            return std::array<QImage, 2>{Bild().convertToFormat(QImage::Format_RGB32),
                                         QImage(pfad).convertToFormat(QImage::Format_RGB32)};
        };
        // Pixels that differ between two pictures.
        const auto tinte = [](const QImage& mit, const QImage& ohne) {
            int n = 0;
            for (int y = 0; y < std::min(mit.height(), ohne.height()); ++y)
                for (int x = 0; x < std::min(mit.width(), ohne.width()); ++x)
                    n += mit.pixel(x, y) != ohne.pixel(x, y) ? 1 : 0;
            return n;
        };
        ASSERT_EQ(GetSicherungsStand(*le, Fahrzeug()), SicherungsStand::kKeine);
        const auto namenOhneMarke = bilder(true);
        const auto leerOhneMarke = bilder(false);
        le->m_bVorhanden = 1;
        le->m_nZurrParam[0] = 2;
        le->AddMangel(new CLgsMangel(2, 0, le), true);
        ASSERT_EQ(GetSicherungsStand(*le, Fahrzeug()), SicherungsStand::kMaengel);
        const auto namenMitMarke = bilder(true);
        const auto leerMitMarke = bilder(false);
        for (std::size_t i = 0; i < 2; ++i) {
            SCOPED_TRACE(i == 0 ? "securing view" : "report sketch");
            Speichere(namenMitMarke[i], QStringLiteral("marke_namen_%1_%2.png")
                                            .arg(QString::fromLatin1(fall.name).replace(' ', '_'))
                                            .arg(i));
            const int nMarke = tinte(leerMitMarke[i], leerOhneMarke[i]);
            const int nNamen = tinte(namenOhneMarke[i], leerOhneMarke[i]);
            const int nNamenBeiMarke = tinte(namenMitMarke[i], leerMitMarke[i]);
            ASSERT_GT(nMarke, 60) << "the mark is drawn";
            ASSERT_GT(nNamen, 20) << "the names are written";
            // The names keep their ink: none of it lies under the mark, nor was a name cut for it.
            EXPECT_GE(nNamenBeiMarke, nNamen * 95 / 100) << nNamenBeiMarke << " of " << nNamen;
        }
    }
}
