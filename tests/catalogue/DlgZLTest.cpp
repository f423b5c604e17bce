// The ZL-item editor: its limits as a table, the kinds' effect on the form, OK and the distance field.
#include "catalogue/CDlgZL.h"

#include "FormTestSupport.h"

#include "ui/ResourcePictures.h"

#include <QRadioButton>
#include <QTest>
#include <QValidator>

namespace {

// Empty fixture: every test below runs on FormTest's setup unchanged, and the helpers used bare
// below (Tippe, Befehl, boxes, Feld lookups) are reached through it.
class DlgZLTest : public FormTest
{
};

// Builds a baseline input that passes every check in the limits table, so each case can change one
// field and the refused field is the one it touched. Mass 500 lies inside 1..10000. Only kind 0
// gets sizes of 1000, since the table checks the sizes for kind 0 and leaves them unchecked for
// kind 3.
CDlgZL::Eingabe Gueltig(int art)
{
    CDlgZL::Eingabe e;
    e.nArt = art;
    e.name = QStringLiteral("Kran");
    e.dMasse = 500.0;
    if (art == 0) {
        e.dGroesse1 = 1000.0;
        e.dGroesse2 = 1000.0;
    }
    return e;
}

TEST_F(DlgZLTest, LimitsOfOk)
{
    // One row of the limits table: the text names the row in the trace, the kind goes to Gueltig,
    // the function makes the single change, and the id is the field Pruefe must report.
    struct Fall
    {
        const char* was;
        int art;
        void (*setze)(CDlgZL::Eingabe&);
        int feld; // 0: accepted
    };
    // Each bound is tried from both sides. The first size passes at 100 and 5000 and fails at 99
    // and 5001. The second size fails at 4001. The height is checked only with bMitHoehe set, and
    // not for kind 2. The distance is checked only for kinds 1 and 5, from -5000 to 5000.
    const Fall faelle[] = {
        {"first size 5000 passes", 0, [](CDlgZL::Eingabe& e) { e.dGroesse1 = 5000.0; }, 0},
        {"first size 5001", 0, [](CDlgZL::Eingabe& e) { e.dGroesse1 = 5001.0; }, CDlgZL::kIdGroesse1},
        {"first size 99", 0, [](CDlgZL::Eingabe& e) { e.dGroesse1 = 99.0; }, CDlgZL::kIdGroesse1},
        {"first size 100 passes", 0, [](CDlgZL::Eingabe& e) { e.dGroesse1 = 100.0; }, 0},
        {"second size 4000 passes", 0, [](CDlgZL::Eingabe& e) { e.dGroesse2 = 4000.0; }, 0},
        {"second size 4001", 0, [](CDlgZL::Eingabe& e) { e.dGroesse2 = 4001.0; }, CDlgZL::kIdGroesse2},
        {"second size 99", 0, [](CDlgZL::Eingabe& e) { e.dGroesse2 = 99.0; }, CDlgZL::kIdGroesse2},
        {"sizes unchecked for kind 3", 3, [](CDlgZL::Eingabe& e) { e.dGroesse1 = 9000.0; }, 0},
        {"mass 1 kg passes", 4, [](CDlgZL::Eingabe& e) { e.dMasse = 1.0; }, 0},
        {"mass 10000 kg passes", 0, [](CDlgZL::Eingabe& e) { e.dMasse = 10000.0; }, 0},
        {"mass 10001 kg", 6, [](CDlgZL::Eingabe& e) { e.dMasse = 10001.0; }, CDlgZL::kIdMasse},
        {"height unchecked while not counted", 0, [](CDlgZL::Eingabe& e) { e.dHoehe = 0.0; }, 0},
        {"height 0 counted", 0,
         [](CDlgZL::Eingabe& e) {
             e.bMitHoehe = true;
             e.dHoehe = 0.0;
         },
         CDlgZL::kIdHoehe},
        {"height 3000 counted", 0,
         [](CDlgZL::Eingabe& e) {
             e.bMitHoehe = true;
             e.dHoehe = 3000.0;
         },
         0},
        {"height 3001 counted", 0,
         [](CDlgZL::Eingabe& e) {
             e.bMitHoehe = true;
             e.dHoehe = 3001.0;
         },
         CDlgZL::kIdHoehe},
        {"height of kind 2 unchecked", 2,
         [](CDlgZL::Eingabe& e) {
             e.bMitHoehe = true;
             e.dHoehe = 9000.0;
         },
         0},
        {"distance -5000 kind 1", 1, [](CDlgZL::Eingabe& e) { e.dAbstand = -5000.0; }, 0},
        {"distance -5000 kind 5", 5, [](CDlgZL::Eingabe& e) { e.dAbstand = -5000.0; }, 0},
        {"distance 5001 kind 5", 5, [](CDlgZL::Eingabe& e) { e.dAbstand = 5001.0; }, CDlgZL::kIdAbstand},
        {"distance -5001 kind 1", 1, [](CDlgZL::Eingabe& e) { e.dAbstand = -5001.0; }, CDlgZL::kIdAbstand},
        {"distance unchecked for kind 2", 2, [](CDlgZL::Eingabe& e) { e.dAbstand = -9000.0; }, 0},
        {"distance unchecked for kind 0", 0, [](CDlgZL::Eingabe& e) { e.dAbstand = 9000.0; }, 0},
        {"empty name", 2, [](CDlgZL::Eingabe& e) { e.name = QStringLiteral("  "); }, CDlgZL::kIdName},
        {"empty name before the sizes", 0,
         [](CDlgZL::Eingabe& e) {
             // Two faults at once, an empty name and a first size of 1 (below 100): the name's id
             // is expected, so the name is checked before the sizes.
             e.name.clear();
             e.dGroesse1 = 1.0;
         },
         CDlgZL::kIdName},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        CDlgZL::Eingabe e = Gueltig(f.art);
        f.setze(e);
        // Pruefe is static and works on the plain input, so the limits are tested without building
        // a dialog.
        const FormAblehnung a = CDlgZL::Pruefe(e);
        EXPECT_EQ(a.nFeld, f.feld);
        // A refused row also carries a title id. The name row expects 263, and every numeric limit
        // expects 168.
        if (f.feld != 0) {
            EXPECT_EQ(a.nTitel, f.feld == CDlgZL::kIdName ? 263u : 168u);
        }
    }
    // Every kind refuses a mass of 0 kg.
    for (int art = 0; art < CDlgZL::kArtAnzahl; ++art) {
        SCOPED_TRACE(art);
        CDlgZL::Eingabe e = Gueltig(art);
        // A mass of 0 lies below the 1 kg that passes, and is refused for every kind, whether or
        // not that kind checks its sizes.
        e.dMasse = 0.0;
        EXPECT_EQ(CDlgZL::Pruefe(e).nFeld, CDlgZL::kIdMasse);
    }
    // The texts carry their limits.
    CDlgZL::Eingabe e = Gueltig(0);
    // A first size of 6000 is above 5000, so the refusal text must name both bounds, 100 and 5000,
    // and end with '!'.
    e.dGroesse1 = 6000.0;
    const QString text = CDlgZL::Pruefe(e).text;
    EXPECT_TRUE(text.contains(QStringLiteral("100")) && text.contains(QStringLiteral("5000")) &&
                text.endsWith(QLatin1Char('!')))
        << text.toStdString();
}

TEST_F(DlgZLTest, KindsOutsideTheRangeActAsZero)
{
    // Both -1 and the values above the last kind fall back to kind 0, and so to kind 0's picture
    // id 214.
    for (int art : {-1, 7, 99}) {
        SCOPED_TRACE(art);
        EXPECT_EQ(CDlgZL::NormArt(art), 0);
        EXPECT_EQ(CDlgZL::BildId(art), 214u);
    }
    // StandardNameId takes -1 without that fallback and gives 625, while the dialog opened with
    // kind 12 shows kind 0's name 623.
    EXPECT_EQ(CDlgZL::StandardNameId(-1), 625u);
    CDlgZL dlg;
    // m_nArt must be set before InitDialog, which reads it and here normalises 12 to kind 0.
    dlg.m_nArt = 12;
    dlg.InitDialog();
    EXPECT_EQ(dlg.GewaehlteArt(), 0);
    EXPECT_EQ(dlg.Feld(CDlgZL::kIdName)->text(), ResText(623));
}

TEST_F(DlgZLTest, EachKindSetsPictureNameAndFields)
{
    struct Fall
    {
        int art;
        quint32 bild;
        quint32 name;
        bool abstand;
    };
    // Each kind's picture id and default name id, and whether its distance controls show. Only
    // kinds 1 and 5 show them.
    const Fall faelle[] = {{0, 214, 623, false}, {1, 213, 629, true},  {2, 215, 626, false},
                           {3, 212, 630, false}, {4, 211, 627, false}, {5, 216, 622, true},
                           {6, 219, 628, false}};
    CDlgZL dlg;
    dlg.m_nArt = 0;
    dlg.InitDialog();
    auto* mit = qobject_cast<QRadioButton*>(ControlId::Find(&dlg, CDlgZL::kIdMitHoehe));
    EXPECT_TRUE(mit->isChecked()) << "kind 0 starts with the height counted";
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.art);
        // Typing 1200 before every switch shows what the switch does to the first size. Kind 0
        // keeps 1200 and leaves the field enabled. Every other kind disables the field and sets it
        // to 0.
        Tippe(&dlg, CDlgZL::kIdGroesse1, QStringLiteral("1200"));
        Befehl(&dlg, CDlgZL::RadioId(f.art));
        EXPECT_EQ(dlg.GewaehlteArt(), f.art);
        EXPECT_EQ(dlg.Feld(CDlgZL::kIdName)->text(), ResText(f.name));
        // Both images are converted to RGB32 first, so a different stored pixel format does not
        // fail a match of equal pixels.
        EXPECT_EQ(
            dlg.Bild().GetImage().convertToFormat(QImage::Format_RGB32),
            LoadCxImageFromResource(f.bild, PICTURE_FORMAT_BITMAP).convertToFormat(QImage::Format_RGB32));
        const bool frei = f.art == 0;
        EXPECT_EQ(dlg.Feld(CDlgZL::kIdGroesse1)->isEnabled(), frei);
        EXPECT_EQ(dlg.Feld(CDlgZL::kIdGroesse1)->GetDouble(), frei ? 1200.0 : 0.0);
        EXPECT_EQ(ControlId::Find(&dlg, CDlgZL::kIdOhneHoehe)->isEnabled(), frei);
        // For kinds other than 0 and 2, the switch forces the without-height radio on. Kind 2 is
        // not asserted here.
        if (f.art != 0 && f.art != 2) {
            EXPECT_TRUE(
                qobject_cast<QRadioButton*>(ControlId::Find(&dlg, CDlgZL::kIdOhneHoehe))->isChecked());
        }
        // Controls 1086 and 1336 are shown or hidden together with the distance field. isVisibleTo
        // is used because the dialog is never shown, so plain isVisible would be false for every
        // control.
        for (int id : {1086, 1336, CDlgZL::kIdAbstand})
            EXPECT_EQ(ControlId::Find(&dlg, id)->isVisibleTo(&dlg), f.abstand) << id;
    }
    // Not counting the height empties and locks its field.
    Befehl(&dlg, CDlgZL::RadioId(0));
    Befehl(&dlg, CDlgZL::kIdMitHoehe);
    Tippe(&dlg, CDlgZL::kIdHoehe, QStringLiteral("800"));
    EXPECT_TRUE(dlg.Feld(CDlgZL::kIdHoehe)->isEnabled());
    // Switching to without-height disables the height field and clears it, so the 800 typed just
    // before is gone.
    Befehl(&dlg, CDlgZL::kIdOhneHoehe);
    EXPECT_FALSE(dlg.Feld(CDlgZL::kIdHoehe)->isEnabled());
    EXPECT_TRUE(dlg.Feld(CDlgZL::kIdHoehe)->text().isEmpty());
}

TEST_F(DlgZLTest, OkStoresMetresAndTonnesOrRefusesWithTheFieldSelected)
{
    CDlgZL dlg;
    dlg.m_nArt = 5;
    // InitDialog shows 0 in the mass field, not the 7 set here. The first OK therefore fails on
    // the mass bound.
    dlg.m_dMasse = 7.0; // every number starts at 0 whatever the caller set
    dlg.InitDialog();
    EXPECT_EQ(dlg.Feld(CDlgZL::kIdMasse)->GetDouble(), 0.0);
    // A refused OK shows exactly one warning box with title 168 and leaves the dialog open.
    Befehl(&dlg, CDlgBase::kIdOk);
    ASSERT_EQ(boxes.Records().size(), 1);
    EXPECT_EQ(boxes.Records().back().caption, ResText(168));
    EXPECT_EQ(boxes.Records().back().icon, IMessageBoxService::Icon::Warning);
    EXPECT_NE(dlg.result(), QDialog::Accepted);

    // The entries are in kg and mm and are stored in tonnes and metres: 1500 becomes 1.5 and -300
    // becomes -0.3. The blank name then refuses OK with title 263.
    Tippe(&dlg, CDlgZL::kIdMasse, QStringLiteral("1500"));
    Tippe(&dlg, CDlgZL::kIdAbstand, QStringLiteral("-300"));
    dlg.Feld(CDlgZL::kIdName)->SetText(QStringLiteral(" "));
    Befehl(&dlg, CDlgBase::kIdOk);
    ASSERT_EQ(boxes.Records().size(), 2);
    EXPECT_EQ(boxes.Records().back().caption, ResText(263));
    // The empty name is replaced by the kind's default name, selected.
    EXPECT_EQ(dlg.Feld(CDlgZL::kIdName)->text(), ResText(622));
    // The default name of kind 5 (622) replaces the blank name and is left selected. The next OK
    // therefore passes without further typing.
    EXPECT_TRUE(dlg.Feld(CDlgZL::kIdName)->hasSelectedText());
    EXPECT_NE(dlg.result(), QDialog::Accepted);

    Befehl(&dlg, CDlgBase::kIdOk);
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(dlg.m_nArt, 5);
    EXPECT_EQ(dlg.m_strName, ResText(622));
    EXPECT_DOUBLE_EQ(dlg.m_dMasse, 1.5);
    EXPECT_DOUBLE_EQ(dlg.m_dAbstand, -0.3);
    // Kind 5 disables the sizes, so the stored first size stays 0.
    EXPECT_EQ(dlg.m_dGroesse1, 0.0);
}

// The distance keeps every typed key and reads the text whole when it is committed: a whole number, also
// a negative one, is taken; anything else (a decimal too) is refused with the typed text kept and the
// value as it was. The name takes no path characters.
TEST_F(DlgZLTest, DistanceTakesAWholeNumberWithItsSignAndNamesNoPathCharacters)
{
    CDlgZL dlg;
    dlg.m_nArt = 1;
    // The dialog is shown so that focus and the simulated keys reach the field. Kind 1 has a
    // distance field.
    dlg.show();
    CEditLast* feld = dlg.Feld(CDlgZL::kIdAbstand);
    struct Fall
    {
        const char* text;
        bool gut;
    };
    // A whole number with or without a leading minus passes. A minus in the middle, a double
    // minus, an exponent, a decimal point and a decimal comma are each refused.
    for (const Fall& f : {Fall{"-1200", true}, Fall{"1200", true}, Fall{"12-0", false}, Fall{"--1", false},
                          Fall{"1e3", false}, Fall{"300.5", false}, Fall{"300,5", false}}) {
        SCOPED_TRACE(f.text);
        // The value is reset to 7 in every round, so a refused commit can be shown to leave the
        // value unchanged.
        feld->SetDouble(7.0);
        dlg.activateWindow();
        feld->setFocus();
        // Selecting all first makes the typed keys replace the 7 instead of adding to it.
        feld->selectAll();
        QTest::keyClicks(feld, QString::fromLatin1(f.text));
        EXPECT_EQ(feld->text(), QString::fromLatin1(f.text)) << "no typed key is dropped";
        // Boxes from earlier rounds are cleared, so a count of 1 belongs to this commit alone.
        boxes.Clear();
        EXPECT_EQ(feld->CommitText(CEditLast::CommitTrigger::kReturn), f.gut);
        if (f.gut) {
            // The expected value is read from the same text, for example "-1200" as -1200.0.
            EXPECT_DOUBLE_EQ(feld->GetDouble(), QString::fromLatin1(f.text).toDouble());
        } else {
            EXPECT_EQ(boxes.Records().size(), 1);
            EXPECT_DOUBLE_EQ(feld->GetDouble(), 7.0);
            EXPECT_EQ(feld->text(), QString::fromLatin1(f.text));
        }
    }
    const QValidator* name = dlg.Feld(CDlgZL::kIdName)->validator();
    ASSERT_NE(name, nullptr);
    QString pfad = QStringLiteral("a/b:c");
    // fixup removes the path characters, so "a/b:c" becomes "abc".
    name->fixup(pfad);
    EXPECT_EQ(pfad, QStringLiteral("abc"));
}

// A size field that takes no keys (kinds with a picture's size) looks so, unlike the mass field beside
// it: it shows the dialog's background instead of the white of a field to type in.
TEST_F(DlgZLTest, SizeFieldsThatTakeNoKeysLookReadOnly)
{
    CDlgZL dlg;
    dlg.m_nArt = 0;
    dlg.InitDialog();
    dlg.show();
    // Samples the grabbed pixel 4 px inside a control's top-left corner, past its frame, and masks
    // off alpha so only the RGB value is compared.
    const auto grund = [&dlg](const QImage& bild, int id) {
        const QRect feld = ControlId::Find(&dlg, id)->geometry();
        return QColor(bild.pixel(feld.topLeft() + QPoint(4, 4))).rgb() & 0xFFFFFF;
    };
    const QRgb weiss = 0xFFFFFF;
    // The background is masked the same way as the samples, so a difference in alpha alone cannot
    // fail the comparison.
    const QRgb dialog = CDlgBase::BackgroundColor().rgb() & 0xFFFFFF;
    for (int art = 0; art < CDlgZL::kArtAnzahl; ++art) {
        SCOPED_TRACE(art);
        Befehl(&dlg, CDlgZL::RadioId(art));
        const QImage bild = dlg.grab().toImage();
        EXPECT_EQ(grund(bild, CDlgZL::kIdMasse), weiss);
        for (int id : {CDlgZL::kIdGroesse1, CDlgZL::kIdGroesse2}) {
            // Kind 0 enables both size fields and paints them white. Every other kind disables
            // them and they show the dialog background, while the mass field stays white.
            EXPECT_EQ(dlg.Feld(id)->isEnabled(), art == 0) << id;
            EXPECT_EQ(grund(bild, id), art == 0 ? weiss : dialog) << id;
        }
    }
}

TEST_F(DlgZLTest, PictureOfTheForm)
{
    CDlgZL dlg;
    dlg.m_nArt = 0;
    dlg.InitDialog();
    Tippe(&dlg, CDlgZL::kIdGroesse1, QStringLiteral("2400"));
    Tippe(&dlg, CDlgZL::kIdGroesse2, QStringLiteral("1100"));
    Tippe(&dlg, CDlgZL::kIdMasse, QStringLiteral("850"));
    dlg.show();
    const QImage shot = dlg.grab().toImage();
    // mkpath creates the artifact folder before the save, which would fail without it. An existing
    // folder is accepted.
    QDir().mkpath(QStringLiteral(QOR_TEST_ARTIFACT_DIR "/catalogue"));
    EXPECT_TRUE(shot.save(QStringLiteral(QOR_TEST_ARTIFACT_DIR "/catalogue/zl_editor.png")));
    // The kind picture lies in its frame: not all white.
    const QRect frame = ControlId::Find(&dlg, CDlgZL::kIdBild)->geometry();
    // Scans the picture frame 5 px inside its edges, so the frame's own border cannot count, and
    // stops at the first pixel that is not white.
    bool farbig = false;
    for (int y = frame.top() + 5; y < frame.bottom() - 5 && !farbig; ++y)
        for (int x = frame.left() + 5; x < frame.right() - 5 && !farbig; ++x)
            farbig = (shot.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF;
    EXPECT_TRUE(farbig);
}

} // namespace
