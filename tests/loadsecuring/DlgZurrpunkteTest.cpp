// The lashing-point editor offscreen: positions beyond the load area refused naming the range with the
// focus in place,
// the default strength by mass, the front-wall choice, rows and the state of an edit.
#include "loadsecuring/CDlgZurrpunkte.h"

#include "SampleVehicles.h"
#include "ViewTestSupport.h"
#include "model/text/TextProvider.h"
#include "model/vehicle/CFahrzeug.h"
#include "model/vehicle/CZurrpunkt.h"
#include "ui/CEditLast.h"
#include "ui/CommandEvent.h"
#include "ui/ControlId.h"
#include "ui/ScriptedMessageBoxService.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

void Press(QObject* dialog, int id)
{
    CommandEvent command(static_cast<quint32>(id));
    QCoreApplication::sendEvent(dialog, &command);
}

// A click on a check box or radio as the user makes it.
void Klick(CDlgZurrpunkte& dlg, int id)
{
    dlg.findChild<QAbstractButton*>(ControlId::ObjectName(id))->click();
}

void Setze(CDlgZurrpunkte& dlg, int id, const QString& text)
{
    dlg.Edit(id)->setText(text);
    dlg.Edit(id)->CommitText(true);
}

} // namespace

// What a message box said, plain or HTML.
static QString Gesagt(const ScriptedMessageBoxService& boxes)
{
    QStringList texte;
    for (const auto& r : boxes.Records())
        texte << r.ShownText();
    return texte.join(QLatin1Char('|'));
}

// A place beyond the load area, or not in whole millimetres, is refused naming the range the place
// takes on this vehicle, with the focus in its field; so is a place kept from before that the load
// area no longer holds (a point of a vehicle made shorter), which the field shows as it is.
TEST(DlgZurrpunkte, PositionsBeyondTheLoadAreaAreRefusedNamingTheRange)
{
    EnglishModule module;
    ScriptedMessageBoxService boxes;
    auto lkw = LoadSampleVehicle("LKW"); // 7000 x 2480 mm
    ASSERT_TRUE(lkw);
    struct Fall
    {
        const char* x;
        const char* y;
        int nFokus; // 0: accepted
        const char* bereich;
    };
    for (const Fall& f :
         {Fall{"7001", "500", CDlgZurrpunkte::kXId, "from 0 to 7000."},
          Fall{"20000", "500", CDlgZurrpunkte::kXId, "from 0 to 7000."},
          Fall{"2000.5", "500", CDlgZurrpunkte::kXId, "from 0 to 7000."},
          Fall{"3000", "2481", CDlgZurrpunkte::kYId, "from 0 to 2480."},
          Fall{"3000", "-5", CDlgZurrpunkte::kYId, "from 0 to 2480."}, Fall{"7000", "2480", 0, ""}}) {
        SCOPED_TRACE(::testing::Message() << f.x << " / " << f.y);
        boxes.Clear();
        CDlgZurrpunkte dlg;
        dlg.m_pFahrzeug = lkw.get();
        dlg.show();
        Setze(dlg, CDlgZurrpunkte::kYId, QString::fromLatin1(f.y));
        Setze(dlg, CDlgZurrpunkte::kXId, QString::fromLatin1(f.x));
        Press(&dlg, CDlgBase::kIdOk);
        if (f.nFokus == 0) {
            EXPECT_EQ(dlg.result(), CDlgBase::kIdOk);
            EXPECT_DOUBLE_EQ(dlg.m_dX, 7.0);
            EXPECT_DOUBLE_EQ(dlg.m_dY, 2.48);
            continue;
        }
        EXPECT_TRUE(dlg.isVisible());
        ASSERT_FALSE(boxes.Records().isEmpty());
        EXPECT_TRUE(Gesagt(boxes).contains(QLatin1String(f.bereich))) << Gesagt(boxes).toStdString();
        EXPECT_EQ(dlg.focusWidget(), dlg.Edit(f.nFokus));
        EXPECT_EQ(dlg.Edit(f.nFokus)->text(),
                  QString::fromLatin1(f.nFokus == CDlgZurrpunkte::kXId ? f.x : f.y));
        dlg.reject();
    }

    // A point of a longer load area, edited: shown as it is, and OK names the range.
    boxes.Clear();
    CDlgZurrpunkte dlg;
    dlg.m_pFahrzeug = lkw.get();
    dlg.m_bEdit = 1;
    dlg.m_dX = 9.5;
    dlg.m_dY = 0.5;
    dlg.m_dKraft = 1000;
    dlg.show();
    EXPECT_EQ(dlg.Edit(CDlgZurrpunkte::kXId)->GetDoubleOr(0), 9500.0);
    Press(&dlg, CDlgBase::kIdOk);
    EXPECT_TRUE(dlg.isVisible());
    ASSERT_FALSE(boxes.Records().isEmpty());
    EXPECT_TRUE(Gesagt(boxes).contains(QLatin1String("from 0 to 7000."))) << Gesagt(boxes).toStdString();
    EXPECT_EQ(dlg.focusWidget(), dlg.Edit(CDlgZurrpunkte::kXId));
}

TEST(DlgZurrpunkte, NewPointsStartWithTheVehiclesStrengthAndOffTheEdge)
{
    EnglishModule module;
    for (const auto& [t, daN] :
         std::vector<std::pair<double, double>>{{12.0, 1000}, {3.5, 400}, {18.0, 2000}}) {
        SCOPED_TRACE(t);
        auto f = LoadSampleVehicle("LKW");
        f->m_dZulGesamtgewicht = t;
        CDlgZurrpunkte dlg;
        dlg.m_pFahrzeug = f.get();
        dlg.InitDialog();
        EXPECT_DOUBLE_EQ(dlg.Edit(CDlgZurrpunkte::kKraftId)->GetDoubleOr(0), daN);
        EXPECT_DOUBLE_EQ(dlg.Edit(CDlgZurrpunkte::kYId)->GetDoubleOr(0), 100.0);
        // At the front wall: x 0 and fixed, 1000 daN above 3.5 t, at least 800 mm high.
        Klick(dlg, CDlgZurrpunkte::kEinzelnId);
        Klick(dlg, CDlgZurrpunkte::kStirnId);
        EXPECT_DOUBLE_EQ(dlg.Edit(CDlgZurrpunkte::kXId)->GetDoubleOr(-1), 0.0);
        EXPECT_FALSE(dlg.IsEnabled(CDlgZurrpunkte::kXId));
        EXPECT_FALSE(dlg.IsEnabled(CDlgZurrpunkte::kHintenId));
        EXPECT_DOUBLE_EQ(dlg.Edit(CDlgZurrpunkte::kKraftId)->GetDoubleOr(0), t > 3.5 ? 1000.0 : daN);
        EXPECT_DOUBLE_EQ(dlg.Edit(CDlgZurrpunkte::kDritteId)->GetDoubleOr(0), 800.0);
        // Cleared again: x free, the default strength back, no height.
        Klick(dlg, CDlgZurrpunkte::kStirnId);
        EXPECT_TRUE(dlg.IsEnabled(CDlgZurrpunkte::kXId));
        EXPECT_DOUBLE_EQ(dlg.Edit(CDlgZurrpunkte::kKraftId)->GetDoubleOr(0), daN);
        EXPECT_DOUBLE_EQ(dlg.Edit(CDlgZurrpunkte::kDritteId)->GetDoubleOr(-1), 0.0);
    }
}

TEST(DlgZurrpunkte, ARowNeedsASpacingAndGivesItsValues)
{
    EnglishModule module;
    ScriptedMessageBoxService boxes;
    auto lkw = LoadSampleVehicle("LKW");
    lkw->m_Zurrpunkte.clear(); // no point near the row's
    CDlgZurrpunkte dlg;
    dlg.m_pFahrzeug = lkw.get();
    dlg.show();
    Klick(dlg, CDlgZurrpunkte::kReiheId);
    EXPECT_TRUE(dlg.IsEnabled(CDlgZurrpunkte::kAbstandId));
    EXPECT_FALSE(dlg.IsEnabled(CDlgZurrpunkte::kStirnId));
    // "To the end" leaves the count alone.
    dlg.SetChecked(CDlgZurrpunkte::kOhneGrenzeId, false);
    Klick(dlg, CDlgZurrpunkte::kOhneGrenzeId);
    EXPECT_FALSE(dlg.IsEnabled(CDlgZurrpunkte::kAnzahlId));
    Klick(dlg, CDlgZurrpunkte::kOhneGrenzeId);
    EXPECT_TRUE(dlg.IsEnabled(CDlgZurrpunkte::kAnzahlId));
    // A spacing of 0 would never reach the end of the load area: refused with the range.
    Setze(dlg, CDlgZurrpunkte::kAbstandId, QStringLiteral("0"));
    Press(&dlg, CDlgBase::kIdOk);
    EXPECT_TRUE(dlg.isVisible());
    ASSERT_FALSE(boxes.Records().isEmpty());
    EXPECT_TRUE(Gesagt(boxes).contains(QLatin1String("from 1 to 25000."))) << Gesagt(boxes).toStdString();
    EXPECT_EQ(dlg.focusWidget(), dlg.Edit(CDlgZurrpunkte::kAbstandId));
    Setze(dlg, CDlgZurrpunkte::kAbstandId, QStringLiteral("1200"));
    Setze(dlg, CDlgZurrpunkte::kAnzahlId, QStringLiteral("4"));
    Setze(dlg, CDlgZurrpunkte::kXId, QStringLiteral("500"));
    Press(&dlg, CDlgBase::kIdOk);
    EXPECT_EQ(dlg.result(), CDlgBase::kIdOk);
    EXPECT_EQ(dlg.m_nReihe, 1);
    EXPECT_DOUBLE_EQ(dlg.m_dAbstand, 1.2);
    EXPECT_DOUBLE_EQ(dlg.m_dAnzahl, 4.0);
    EXPECT_EQ(dlg.m_bOhneGrenze, 0);
    EXPECT_EQ(dlg.m_bBeide, 1); // both sides is the new point's default
}

TEST(DlgZurrpunkte, AnEditKeepsThePointsKindAndOffersNoRow)
{
    EnglishModule module;
    auto lkw = LoadSampleVehicle("LKW");
    CZurrpunkt* p = lkw->GetZurrpunktListe().front(); // a front point of the sample
    CDlgZurrpunkte dlg;
    dlg.m_pFahrzeug = lkw.get();
    dlg.m_pPunkt = p;
    dlg.m_bEdit = 1;
    dlg.m_nMode = p->m_nFlags & 7;
    dlg.m_dX = p->m_dAbstandLaengs;
    dlg.m_dY = p->m_dAbstandQuer;
    dlg.m_dKraft = 1500;
    dlg.show();
    EXPECT_FALSE(dlg.IsEnabled(CDlgZurrpunkte::kReiheId));
    EXPECT_FALSE(dlg.IsEnabled(CDlgZurrpunkte::kBeideId));
    EXPECT_FALSE(dlg.IsEnabled(CDlgZurrpunkte::kStirnId));
    EXPECT_TRUE(dlg.IsChecked(CDlgZurrpunkte::kStirnId));
    // A front point opens as the front-wall choice does: 1000 daN on a vehicle above 3.5 t.
    EXPECT_DOUBLE_EQ(dlg.Edit(CDlgZurrpunkte::kKraftId)->GetDoubleOr(0), 1000.0);
    EXPECT_EQ(dlg.focusWidget(), dlg.Edit(CDlgZurrpunkte::kYId));
    QCoreApplication::processEvents();
    const QString dir = QStringLiteral(QOR_TEST_ARTIFACT_DIR "/loadsecuring");
    QDir().mkpath(dir);
    EXPECT_TRUE(dlg.grab().toImage().save(dir + "/point_editor.png"));
    Press(&dlg, CDlgBase::kIdOk);
    EXPECT_EQ(dlg.result(), CDlgBase::kIdOk);
    EXPECT_EQ(dlg.m_nReihe, -1);
    EXPECT_EQ(dlg.m_nMode & 4, 4);
}

// A point entered within 250 mm of another one, with "Replace points closer than 250 mm" left clear,
// is refused with the reason and the dialog stays open with what was typed; ticked, or at another
// place, it is taken. The point being edited is not its own neighbour; the points of one entry (both
// sides, a row) count among themselves.
TEST(DlgZurrpunkte, APointNearAnotherIsRefusedUnlessItReplacesIt)
{
    EnglishModule module;
    ScriptedMessageBoxService boxes;
    auto lkw = LoadSampleVehicle("LKW");
    ASSERT_TRUE(lkw);
    lkw->m_Zurrpunkte.clear();
    // One point 600 mm from the front, 100 mm from the right edge.
    auto punkt = std::make_unique<CZurrpunkt>(0);
    punkt->m_nFlags = 1;
    punkt->m_dAbstandLaengs = 0.6;
    punkt->m_dAbstandQuer = 0.1;
    CZurrpunkt* vorhanden = punkt.get();
    lkw->m_Zurrpunkte.push_back(std::move(punkt));
    const QString grund = QString::fromStdString(LoadResString(CDlgZurrpunkte::kTextNahePunkte));

    struct Fall
    {
        const char* name;
        const char* x;
        const char* y;
        bool bErsetzen;
        bool bReihe;      // a row every 200 mm from x
        bool bBearbeiten; // the existing point edited
        bool bAbgelehnt;
    };
    const Fall faelle[] = {
        {"same place, both sides", "600", "100", false, false, false, true},
        {"249 mm off", "849", "100", false, false, false, true},
        {"same place, replacing", "600", "100", true, false, false, false},
        {"251 mm off", "851", "100", false, false, false, false},
        {"row closer than 250 mm", "2000", "100", false, true, false, true},
        {"the point edited in place", "650", "100", false, false, true, false},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        boxes.Clear();
        CDlgZurrpunkte dlg;
        dlg.m_pFahrzeug = lkw.get();
        if (fall.bBearbeiten) {
            dlg.m_pPunkt = vorhanden;
            dlg.m_bEdit = 1;
            dlg.m_nMode = vorhanden->m_nFlags & 7;
            dlg.m_dX = vorhanden->m_dAbstandLaengs;
            dlg.m_dY = vorhanden->m_dAbstandQuer;
        }
        dlg.show();
        QCoreApplication::processEvents();
        if (fall.bReihe) {
            Klick(dlg, CDlgZurrpunkte::kReiheId);
            Setze(dlg, CDlgZurrpunkte::kAbstandId, QStringLiteral("200"));
            Setze(dlg, CDlgZurrpunkte::kAnzahlId, QStringLiteral("3"));
        }
        dlg.SetChecked(CDlgZurrpunkte::kErsetzenId, fall.bErsetzen);
        Setze(dlg, CDlgZurrpunkte::kYId, QString::fromLatin1(fall.y));
        Setze(dlg, CDlgZurrpunkte::kXId, QString::fromLatin1(fall.x));
        Press(&dlg, CDlgBase::kIdOk);
        if (!fall.bAbgelehnt) {
            EXPECT_EQ(dlg.result(), CDlgBase::kIdOk);
            EXPECT_TRUE(boxes.Records().isEmpty()) << Gesagt(boxes).toStdString();
            continue;
        }
        EXPECT_TRUE(dlg.isVisible());
        ASSERT_EQ(boxes.Records().size(), 1);
        EXPECT_EQ(boxes.Records()[0].ShownText(), grund);
        EXPECT_TRUE(grund.contains(QStringLiteral("\"Replace points closer than 250 mm\"")));
        EXPECT_EQ(dlg.focusWidget(), dlg.Edit(CDlgZurrpunkte::kXId));
        EXPECT_EQ(dlg.Edit(CDlgZurrpunkte::kXId)->text(), QString::fromLatin1(fall.x));
        dlg.reject();
    }
}
