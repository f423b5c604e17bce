// The lashing-device editor and its list offscreen: row texts and colours, sorting by the header,
// adding (merging equal devices), the refusals that keep it open, taking devices off.
#include "loadsecuring/CDlgZurrmittel.h"
#include "loadsecuring/CLgSichgDialoge.h"
#include "loadsecuring/ZurrmittelListe.h"

#include "SampleVehicles.h"
#include "ViewTestSupport.h"
#include "model/vehicle/CFahrzeug.h"
#include "model/vehicle/CZurrmittel.h"
#include "ui/CEditLast.h"
#include "ui/CRibBtnContainer.h"
#include "ui/CommandEvent.h"
#include "ui/ControlId.h"
#include "ui/FadeClock.h"
#include "ui/ScriptedMessageBoxService.h"
#include "views/Befehle.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QPaintEvent>
#include <QRegion>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <memory>

namespace {

void Press(QObject* dialog, int id)
{
    CommandEvent command(static_cast<quint32>(id));
    QCoreApplication::sendEvent(dialog, &command);
}

// Types into an edit and commits it with CommitText(true), so the dialog sees the text as entered
// and not only shown; setText alone would leave the dialog reading the field's old value.
void Tippe(CDlgZurrmittel& dlg, int id, const QString& text)
{
    CEditLast* e = dlg.Edit(id);
    e->setText(text);
    e->CommitText(true);
}

// Builds a device on the heap for the vehicle's lists to take. w1 goes into the tension force and
// w2 into the lashing capacity. zusatz defaults to 0; the fixture gives 1 to the ratchet, whose
// kind column is expected to read "Lashing strap(long-link)".
CZurrmittel* Neu(int typ, const char* name, double w1, double w2, int anzahl, int zusatz = 0)
{
    auto* p = new CZurrmittel;
    p->m_nTyp = typ;
    p->m_strName = name;
    p->m_dVorspannkraft = w1;
    p->m_dZurrkraft = w2;
    p->m_nAnzahl = anzahl;
    p->m_nTypZusatz = zusatz;
    return p;
}

// Collects one column's texts over the top-level rows in their current display order, so a
// comparison also checks how the list is sorted.
QStringList Spalte(QTreeWidget* l, int s)
{
    QStringList out;
    for (int r = 0; r < l->topLevelItemCount(); ++r)
        out << l->topLevelItem(r)->text(s);
    return out;
}

// A truck carrying one default strap and three devices of its own.
class DlgZurrmittelTest : public ::testing::Test
{
protected:
    // Clears both device lists so that no test depends on the sample vehicle's own devices. The
    // one catalogue device becomes the default row shown as "Basic (standard)", and the three used
    // devices follow it. Tests that change the vehicle call SetUp again per case, which replaces
    // m_fahrzeug with a freshly loaded one.
    void SetUp() override
    {
        m_fahrzeug = LoadSampleVehicle("LKW");
        ASSERT_TRUE(m_fahrzeug);
        m_fahrzeug->m_ZurrmittelKatalog.clear();
        m_fahrzeug->m_ZurrmittelBenutzt.clear();
        // The chain has a tension force of 0.04 and a count of 0; the first test expects these to
        // show as "n/a" and "~".
        m_fahrzeug->m_ZurrmittelKatalog.emplace_back(Neu(0, "Basic", 2500, 500, 4));
        for (CZurrmittel* p : {Neu(0, "Ratchet", 2000, 400, 6, 1), Neu(1, "Chain G8", 0.04, 1000, 0),
                               Neu(0, "Cam", 1000, 300, 2)})
            m_fahrzeug->m_ZurrmittelBenutzt.emplace_back(p);
    }

    // Matches by prefix of the name column, so "Basic" finds "Basic (standard)". It returns the
    // first match in current row order, or nullptr when no row matches, which the removal cases
    // check for.
    QTreeWidgetItem* Zeile(QTreeWidget* l, const char* name)
    {
        for (int r = 0; r < l->topLevelItemCount(); ++r)
            if (l->topLevelItem(r)->text(1).startsWith(QString::fromLatin1(name)))
                return l->topLevelItem(r);
        return nullptr;
    }

    // KickIdle runs the dialog's idle update before the control is read, so the enabled state
    // reflects the latest selection. A control missing from the dialog counts as not enabled.
    bool Aktiv(CDlgZurrmittel& dlg, int id)
    {
        dlg.KickIdle();
        auto* w = dlg.findChild<QWidget*>(ControlId::ObjectName(id));
        return w && w->isEnabled();
    }

    // The expected texts below, such as "Lashing strap", "Kind" and the message wording, are the
    // English ones.
    EnglishModule m_module;
    std::unique_ptr<CFahrzeug> m_fahrzeug;
};

} // namespace

TEST_F(DlgZurrmittelTest, RowsShowTheDevicesInTheirFormats)
{
    // Checks the row model on its own first, before any widget exists. Zeilen gives the default
    // device first and then the used devices in their list order.
    const auto zeilen = ZurrmittelListe::Zeilen(*m_fahrzeug);
    struct Fall
    {
        const char* texte[5];
        bool bStandard;
    };
    const Fall faelle[] = {
        {{"Lashing strap", "Basic (standard)", "2500", "500", "4"}, true},
        {{"Lashing strap(long-link)", "Ratchet", "2000", "400", "6"}, false},
        {{"Lashing chain", "Chain G8", "n/a", "1000", "~"}, false},
        {{"Lashing strap", "Cam", "1000", "300", "2"}, false},
    };
    ASSERT_EQ(zeilen.size(), std::size(faelle));
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
        SCOPED_TRACE(i);
        for (int s = 0; s < 5; ++s)
            EXPECT_EQ(zeilen[i].texte[static_cast<std::size_t>(s)], faelle[i].texte[s]) << "column " << s;
        EXPECT_EQ(zeilen[i].bStandard, faelle[i].bStandard);
    }

    CDlgZurrmittel dlg;
    dlg.m_pFahrzeug = m_fahrzeug.get();
    dlg.show();
    QTreeWidget* l = dlg.Liste();
    // Four rows: the catalogue default plus the three used devices from SetUp.
    ASSERT_EQ(l->topLevelItemCount(), 4);
    // The headers are the numbered texts of the columns, each one of its own.
    const QStringList koepfe = {QStringLiteral("Kind"), QStringLiteral("Name"), QStringLiteral("STF\n[daN]"),
                                QStringLiteral("LC\n[daN]"), QStringLiteral("Count")};
    for (int s = 0; s < 5; ++s)
        EXPECT_EQ(l->headerItem()->text(s), koepfe[s]) << s;
    // Kinds, forces and counts are never cut (their columns are as wide as they need); a name the table
    // has no room for shows whole in its tooltip.
    for (int r = 0; r < 4; ++r) {
        QTreeWidgetItem* item = l->topLevelItem(r);
        // The name column, 1, is left out because it may be cut; the tooltip check below covers it
        // instead.
        for (int s : {0, 2, 3, 4})
            EXPECT_LE(l->fontMetrics().horizontalAdvance(item->text(s)), l->columnWidth(s))
                << "row " << r << ", column " << s << " cuts " << item->text(s).toStdString();
        EXPECT_EQ(item->toolTip(1), item->text(1));
    }
    for (int r = 0; r < 4; ++r) {
        QTreeWidgetItem* item = l->topLevelItem(r);
        SCOPED_TRACE(item->text(1).toStdString());
        // Column 3 is probed. Default rows are expected in the light blue (200, 216, 237), all
        // other rows in white.
        const QColor erwartet =
            ZurrmittelListe::IstStandard(item) ? QColor(200, 216, 237) : QColor(Qt::white);
        EXPECT_EQ(item->background(3).color(), erwartet);
    }
    // The button strip stands on the colour of default devices, hovered or not.
    const QList<CRibBtnContainer*> streifen = dlg.findChildren<CRibBtnContainer*>();
    ASSERT_EQ(streifen.size(), 1);
    CRibBtnContainer* strip = streifen.front();
    // A point 3 px from the right and 4 px from the bottom edge of the strip, in the strip's own
    // background.
    const QPoint frei(strip->width() - 3, strip->height() - 4); // right of the buttons
    EXPECT_EQ(strip->grab().toImage().pixelColor(frei), QColor(200, 216, 237));
    {
        // The scoped fade clock lets the test move time forward: after 1000 ms and StepFades, any
        // hover fade is over. So the second grab shows the fully hovered colour, which must still
        // be the default-device blue.
        ScopedFadeClock uhr;
        strip->OnMouseMove(frei, strip);
        uhr.Advance(1000);
        strip->StepFades();
        EXPECT_TRUE(strip->MouseInside());
        EXPECT_EQ(strip->grab().toImage().pixelColor(frei), QColor(200, 216, 237));
    }
    // The screenshot goes to the test artifact directory; mkpath creates the subfolder first,
    // since save fails if it is missing.
    const QImage bild = dlg.grab().toImage();
    QDir().mkpath(QStringLiteral(QOR_TEST_ARTIFACT_DIR "/loadsecuring"));
    EXPECT_TRUE(bild.save(QStringLiteral(QOR_TEST_ARTIFACT_DIR "/loadsecuring/device_editor.png")));
}

TEST_F(DlgZurrmittelTest, HeaderClicksSortAsText)
{
    CDlgZurrmittel dlg;
    dlg.m_pFahrzeug = m_fahrzeug.get();
    dlg.show();
    QTreeWidget* l = dlg.Liste();
    const QStringList auf = {"Basic (standard)", "Cam", "Chain G8", "Ratchet"};
    QStringList ab = auf;
    std::reverse(ab.begin(), ab.end());
    // The list opens sorted ascending by name. Clicking the column it is already sorted by flips
    // the direction.
    EXPECT_EQ(Spalte(l, 1), auf);
    dlg.KopfKlick(1);
    EXPECT_FALSE(dlg.SortAufsteigend());
    EXPECT_EQ(Spalte(l, 1), ab);
    dlg.KopfKlick(1);
    EXPECT_TRUE(dlg.SortAufsteigend());
    EXPECT_EQ(Spalte(l, 1), auf);
    // Another column: ascending by its text ("1000" < "2000" < "2500" < "n/a").
    dlg.KopfKlick(2);
    EXPECT_EQ(dlg.SortSpalte(), 2);
    EXPECT_EQ(Spalte(l, 2), (QStringList{"1000", "2000", "2500", "n/a"}));
    // Colours follow their rows.
    EXPECT_EQ(Zeile(l, "Basic")->background(0).color(), QColor(200, 216, 237));
    EXPECT_EQ(Zeile(l, "Cam")->background(0).color(), QColor(Qt::white));
}

TEST_F(DlgZurrmittelTest, AddingMergesEqualDevicesOrAddsARow)
{
    // Scripted message boxes record every message instead of showing it, so an empty record list
    // means adding raised no message.
    ScriptedMessageBoxService boxes;
    struct Fall
    {
        const char* name;
        int typ;
        const char* geraet;
        const char* w1;
        const char* w2;
        const char* anzahl;
        int nZeilen;
        const char* erwartetAnzahl; // column 4 of the row named geraet
    };
    // Cam starts with count 2. Adding 3 equal ones gives 5, and an empty count makes the merged
    // device unlimited ("~"). A device that differs in name, kind or tension force keeps its own
    // row, making five.
    const Fall faelle[] = {
        {"equal device raises the count", 0, "Cam", "1000", "300", "3", 4, "5"},
        {"empty count makes it unlimited", 0, "Cam", "1000", "300", "", 4, "~"},
        {"another name is a new row", 0, "Cam 2", "1000", "300", "3", 5, "3"},
        {"another kind is a new row", 1, "Cam", "1000", "300", "1", 5, "1"},
        {"another value is a new row", 0, "Cam", "1100", "300", "1", 5, "1"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        SetUp();
        CDlgZurrmittel dlg;
        dlg.m_pFahrzeug = m_fahrzeug.get();
        dlg.show();
        EXPECT_EQ(dlg.m_bChanged, 0);
        // Both the command and the checked state are set: the command runs the dialog's handler,
        // and setChecked makes the radio button agree with it.
        Press(&dlg, f.typ == 0 ? CDlgZurrmittel::kTyp0Id : CDlgZurrmittel::kTyp1Id);
        dlg.findChild<QAbstractButton*>(
               ControlId::ObjectName(f.typ == 0 ? CDlgZurrmittel::kTyp0Id : CDlgZurrmittel::kTyp1Id))
            ->setChecked(true);
        Tippe(dlg, CDlgZurrmittel::kNameId, QString::fromLatin1(f.geraet));
        Tippe(dlg, CDlgZurrmittel::kVorspannId, QString::fromLatin1(f.w1));
        Tippe(dlg, CDlgZurrmittel::kZurrkraftId, QString::fromLatin1(f.w2));
        Tippe(dlg, CDlgZurrmittel::kAnzahlId, QString::fromLatin1(f.anzahl));
        dlg.Hinzufuegen();
        EXPECT_TRUE(boxes.Records().isEmpty());
        EXPECT_EQ(dlg.m_bChanged, 1);
        QTreeWidget* l = dlg.Liste();
        EXPECT_EQ(l->topLevelItemCount(), f.nZeilen);
        QTreeWidgetItem* treffer = nullptr;
        // The added or merged device is found by name, kind and tension force. Several rows can be
        // named "Cam", so the name alone would be ambiguous.
        for (int r = 0; r < l->topLevelItemCount(); ++r) {
            CZurrmittel* p = ZurrmittelListe::Geraet(l->topLevelItem(r));
            if (p->m_strName == f.geraet && p->m_nTyp == f.typ && p->m_dVorspannkraft == std::atof(f.w1))
                treffer = l->topLevelItem(r);
        }
        ASSERT_NE(treffer, nullptr);
        EXPECT_EQ(treffer->text(4), QString::fromLatin1(f.erwartetAnzahl));
        // The fields are ready for the next device like it: its name, kind and forces stay (not "n/a" for
        // the tension force and "?" for the capacity), the count is one.
        EXPECT_EQ(dlg.Edit(CDlgZurrmittel::kAnzahlId)->GetIntOr(0), 1);
        EXPECT_EQ(dlg.Edit(CDlgZurrmittel::kVorspannId)->text(), QString::fromLatin1(f.w1));
        EXPECT_EQ(dlg.Edit(CDlgZurrmittel::kZurrkraftId)->text(), QString::fromLatin1(f.w2));
        EXPECT_EQ(dlg.Edit(CDlgZurrmittel::kNameId)->text(), QString::fromLatin1(f.geraet));
        for (const int id : {CDlgZurrmittel::kTyp0Id, CDlgZurrmittel::kTyp1Id})
            EXPECT_EQ(dlg.findChild<QAbstractButton*>(ControlId::ObjectName(id))->isChecked(),
                      id == (f.typ == 0 ? CDlgZurrmittel::kTyp0Id : CDlgZurrmittel::kTyp1Id))
                << id;
    }
}

// Collects what a widget paints.
class GemalteFlaeche : public QObject
{
public:
    // Installing itself as filter means every event for the widget passes through eventFilter
    // first. The filter must be created after pending paints are flushed, or it also records
    // those.
    explicit GemalteFlaeche(QWidget* w) { w->installEventFilter(this); }
    QRegion flaeche;

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        // Each paint event adds its region to the union in flaeche. Returning false lets the
        // widget still paint normally.
        if (e->type() == QEvent::Paint)
            flaeche += static_cast<QPaintEvent*>(e)->region();
        return false;
    }
};

TEST_F(DlgZurrmittelTest, AddingRedrawsEveryRowOfTheList)
{
    ScriptedMessageBoxService boxes;
    // The default devices every vehicle has; the first row chosen, whose device is added once more.
    std::unique_ptr<CFahrzeug> f = LoadSampleVehicle("LKW");
    ASSERT_TRUE(f);
    CDlgZurrmittel dlg;
    dlg.m_pFahrzeug = f.get();
    dlg.show();
    QTreeWidget* l = dlg.Liste();
    l->setCurrentItem(l->topLevelItem(0));
    // Flushes the paints caused by showing and selecting, so the filter below records only what
    // the add repaints.
    QCoreApplication::processEvents();
    // Rows are painted on the tree's viewport, not on the tree itself, so the filter goes there.
    GemalteFlaeche gemalt(l->viewport());
    dlg.Hinzufuegen();
    QCoreApplication::processEvents();
    // Adding a default device gives one row more than the catalogue; it is not merged into the
    // default row.
    ASSERT_EQ(l->topLevelItemCount(), static_cast<int>(f->m_ZurrmittelKatalog.size() + 1));
    // Rows that moved down under the new one must not keep the pixels of the rows before.
    for (int r = 0; r < l->topLevelItemCount(); ++r) {
        SCOPED_TRACE(l->topLevelItem(r)->text(1).toStdString());
        const QRect rc = l->visualItemRect(l->topLevelItem(r));
        // A row's rectangle minus everything painted must leave nothing. Any pixel left over would
        // still show the row that stood there before.
        EXPECT_TRUE(QRegion(rc).subtracted(gemalt.flaeche).isEmpty()) << "row " << r << " not redrawn";
    }
}

TEST_F(DlgZurrmittelTest, MissingForceValuesAreRefusedWithTheFocusInTheField)
{
    ScriptedMessageBoxService boxes;
    struct Fall
    {
        const char* name;
        const char* w1;
        bool bOhne;
        const char* w2;
        int nFokus; // 0: added
    };
    // nFokus holds the control id of the field expected to receive focus, or 0 when the device is
    // expected to be added. With "without tension" checked, an empty first value is accepted and
    // stored as 0.
    const Fall faelle[] = {
        {"no first value", "", false, "300", CDlgZurrmittel::kVorspannId},
        {"second value 0", "1000", false, "0", CDlgZurrmittel::kZurrkraftId},
        {"second value empty", "1000", false, "", CDlgZurrmittel::kZurrkraftId},
        {"first value not given", "", true, "300", 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        SetUp();
        // The box recorder outlives each case, so it is cleared each time; otherwise the
        // single-message check would count earlier cases.
        boxes.Clear();
        CDlgZurrmittel dlg;
        dlg.m_pFahrzeug = m_fahrzeug.get();
        dlg.show();
        dlg.findChild<QAbstractButton*>(ControlId::ObjectName(CDlgZurrmittel::kOhneVorspannId))
            ->setChecked(f.bOhne);
        Tippe(dlg, CDlgZurrmittel::kVorspannId, QString::fromLatin1(f.w1));
        Tippe(dlg, CDlgZurrmittel::kZurrkraftId, QString::fromLatin1(f.w2));
        dlg.Hinzufuegen();
        if (f.nFokus == 0) {
            EXPECT_TRUE(boxes.Records().isEmpty());
            EXPECT_EQ(m_fahrzeug->m_ZurrmittelBenutzt.size(), 4u);
            EXPECT_EQ(m_fahrzeug->GetZurrmittelBenutzt().back()->m_dVorspannkraft, 0.0);
            continue;
        }
        ASSERT_EQ(boxes.Records().size(), 1);
        // It names the range: a device may have no tension force (0), never a lashing capacity of 0.
        EXPECT_TRUE(boxes.Records()[0].text.endsWith(f.nFokus == CDlgZurrmittel::kVorspannId
                                                         ? QStringLiteral("from 0 to 99999.")
                                                         : QStringLiteral("from 1 to 99999.")))
            << boxes.Records()[0].text.toStdString();
        // The first value is the tension force STF, the second the lashing capacity LC: the message and
        // the field's label name the same one.
        const QString wert = f.nFokus == CDlgZurrmittel::kVorspannId ? QStringLiteral("tension force STF")
                                                                     : QStringLiteral("lashing capacity LC");
        EXPECT_TRUE(boxes.Records()[0].text.contains(wert)) << boxes.Records()[0].text.toStdString();
        // The labels are found by the object name "label_" plus the field's control id. The
        // message and the label must name the same force.
        auto* label = dlg.findChild<QLabel*>(QStringLiteral("label_%1").arg(f.nFokus));
        ASSERT_NE(label, nullptr);
        EXPECT_TRUE(label->text().contains(wert, Qt::CaseInsensitive)) << label->text().toStdString();
        EXPECT_EQ(dlg.focusWidget(), dlg.Edit(f.nFokus));
        // A refused add changes nothing: still three used devices and m_bChanged still 0.
        EXPECT_EQ(m_fahrzeug->m_ZurrmittelBenutzt.size(), 3u);
        EXPECT_EQ(dlg.m_bChanged, 0);
    }
}

// A decimal force is refused with the whole daN the field takes (never rounded into the field or the
// list), and nothing is added.
TEST_F(DlgZurrmittelTest, ADecimalForceIsRefusedAndAddsNothing)
{
    ScriptedMessageBoxService boxes;
    for (int feld : {CDlgZurrmittel::kVorspannId, CDlgZurrmittel::kZurrkraftId}) {
        SCOPED_TRACE(feld);
        SetUp();
        boxes.Clear();
        CDlgZurrmittel dlg;
        dlg.m_pFahrzeug = m_fahrzeug.get();
        dlg.show();
        // Both forces start valid, so any refusal comes from the decimal typed next.
        Tippe(dlg, CDlgZurrmittel::kVorspannId, QStringLiteral("300"));
        Tippe(dlg, CDlgZurrmittel::kZurrkraftId, QStringLiteral("2500"));
        // Typed, then the Add button pressed: the field is left for the button.
        dlg.Edit(feld)->setText(QStringLiteral("300.5"));
        // The kLeave trigger models leaving the field for the Add button. The refusal is expected
        // from Hinzufuegen, with the field still holding "300.5".
        dlg.Edit(feld)->CommitText(CEditLast::CommitTrigger::kLeave);
        dlg.Hinzufuegen();
        ASSERT_EQ(boxes.Records().size(), 1);
        // The text is read from the message's html part, which carries the typographic quotes
        // around the typed value.
        const QString text = boxes.Records()[0].html.text;
        EXPECT_TRUE(text.contains(
            QStringLiteral("\u201c300.5\u201d is not a whole number. Enter a whole number from 0 to 99999.")))
            << text.toStdString();
        EXPECT_EQ(dlg.Edit(feld)->text(), QStringLiteral("300.5"));
        EXPECT_EQ(m_fahrzeug->m_ZurrmittelBenutzt.size(), 3u);
        EXPECT_EQ(dlg.m_bChanged, 0);
        // Running the event loop once more must not produce a second message for the same input.
        QCoreApplication::processEvents();
        EXPECT_EQ(boxes.Records().size(), 1) << "told once";
    }
}

// Each kind of device has its picture above the form, a wire rope too, chosen by its button or by its row.
TEST_F(DlgZurrmittelTest, EachKindOfDeviceShowsItsOwnPicture)
{
    // A type-2 device, the wire rope, is added so that a row of this kind exists for the
    // row-selection check below.
    m_fahrzeug->m_ZurrmittelBenutzt.emplace_back(Neu(2, "Rope 8 mm", 500, 800, 2));
    CDlgZurrmittel dlg;
    dlg.m_pFahrzeug = m_fahrzeug.get();
    dlg.show();
    auto* bild = dlg.findChild<QWidget*>(ControlId::ObjectName(CDlgZurrmittel::kTypBildId));
    ASSERT_NE(bild, nullptr);
    // Checks the kind's button and sends its command, then grabs only the picture widget.
    const auto waehle = [&](int id) {
        dlg.findChild<QAbstractButton*>(ControlId::ObjectName(id))->setChecked(true);
        Press(&dlg, id);
        return bild->grab().toImage();
    };
    // Counts pixels with lightness below 200. More than 500 such dark pixels means the picture
    // actually drew something instead of staying blank.
    const auto gezeichnet = [](const QImage& b) {
        int n = 0;
        for (int y = 0; y < b.height(); ++y)
            for (int x = 0; x < b.width(); ++x)
                n += QColor(b.pixel(x, y)).lightness() < 200 ? 1 : 0;
        return n;
    };
    const QImage gurt = waehle(CDlgZurrmittel::kTyp0Id);
    const QImage kette = waehle(CDlgZurrmittel::kTyp1Id);
    const QImage seil = waehle(CDlgZurrmittel::kTyp2Id);
    const QImage* bilder[] = {&gurt, &kette, &seil};
    for (int typ = 0; typ < 3; ++typ)
        EXPECT_GT(gezeichnet(*bilder[typ]), 500) << "kind " << typ;
    EXPECT_NE(seil, gurt);
    EXPECT_NE(seil, kette);
    // Choosing the rope kind last is expected to leave "Wire rope" in the name field.
    EXPECT_EQ(dlg.Edit(CDlgZurrmittel::kNameId)->text(), QStringLiteral("Wire rope"));
    // The rope's row chooses the rope, not the chain.
    waehle(CDlgZurrmittel::kTyp0Id);
    QTreeWidget* l = dlg.Liste();
    l->setCurrentItem(Zeile(l, "Rope 8 mm"));
    for (int id : {CDlgZurrmittel::kTyp0Id, CDlgZurrmittel::kTyp1Id, CDlgZurrmittel::kTyp2Id})
        EXPECT_EQ(dlg.findChild<QAbstractButton*>(ControlId::ObjectName(id))->isChecked(),
                  id == CDlgZurrmittel::kTyp2Id)
            << id;
    // Selecting the rope row must show exactly the picture the rope button showed.
    EXPECT_EQ(bild->grab().toImage(), seil);
    QDir().mkpath(QStringLiteral(QOR_TEST_ARTIFACT_DIR "/loadsecuring"));
    EXPECT_TRUE(
        dlg.grab().save(QStringLiteral(QOR_TEST_ARTIFACT_DIR "/loadsecuring/device_editor_wire_rope.png")));
}

TEST_F(DlgZurrmittelTest, ChoosingARowShowsItsDevice)
{
    CDlgZurrmittel dlg;
    dlg.m_pFahrzeug = m_fahrzeug.get();
    dlg.show();
    QTreeWidget* l = dlg.Liste();
    l->setCurrentItem(Zeile(l, "Chain G8"));
    auto* ohne = dlg.findChild<QAbstractButton*>(ControlId::ObjectName(CDlgZurrmittel::kOhneVorspannId));
    // The chain's tension force is shown as "n/a", so "without tension" is checked and the tension
    // field is disabled.
    EXPECT_TRUE(ohne->isChecked());
    EXPECT_EQ(dlg.Edit(CDlgZurrmittel::kNameId)->text(), QStringLiteral("Chain G8"));
    EXPECT_FALSE(Aktiv(dlg, CDlgZurrmittel::kVorspannId));
    // Count 0: nothing to lower, but the device can be taken off.
    EXPECT_FALSE(Aktiv(dlg, CDlgZurrmittel::kAbnehmenAnzahlId));
    EXPECT_TRUE(Aktiv(dlg, CDlgZurrmittel::kAbnehmenId));

    l->setCurrentItem(Zeile(l, "Cam"));
    EXPECT_FALSE(ohne->isChecked());
    EXPECT_TRUE(Aktiv(dlg, CDlgZurrmittel::kVorspannId));
    // Selecting a row puts its count, 2 for Cam, into the take-off field.
    EXPECT_EQ(dlg.Edit(CDlgZurrmittel::kAbnehmenAnzahlId)->GetIntOr(-1), 2);
    EXPECT_TRUE(Aktiv(dlg, CDlgZurrmittel::kAbnehmenAnzahlId));
}

TEST_F(DlgZurrmittelTest, TakingOffLowersTheCountOrRemovesTheDevice)
{
    struct Fall
    {
        const char* name;
        const char* n;
        int nZeilen;
        const char* anzahl; // the row's count after, empty: removed
    };
    // Ratchet has count 6. Taking off 2 leaves 4. Taking off 6 or more, or entering an empty field
    // or 0, removes the device, leaving three rows.
    const Fall faelle[] = {
        {"fewer lower the count", "2", 4, "4"},
        {"exactly the count removes it", "6", 3, ""},
        {"more remove it", "9", 3, ""},
        {"an empty field removes it", "", 3, ""},
        // The field's empty value is 0: a typed 0 shows "~" and counts as empty.
        {"0 is the empty field", "0", 3, ""},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        SetUp();
        CDlgZurrmittel dlg;
        dlg.m_pFahrzeug = m_fahrzeug.get();
        dlg.show();
        QTreeWidget* l = dlg.Liste();
        l->setCurrentItem(Zeile(l, "Ratchet"));
        Tippe(dlg, CDlgZurrmittel::kAbnehmenAnzahlId, QString::fromLatin1(f.n));
        dlg.Abnehmen();
        EXPECT_EQ(l->topLevelItemCount(), f.nZeilen);
        // Each row is one used device except the default row, hence one less.
        EXPECT_EQ(m_fahrzeug->m_ZurrmittelBenutzt.size(), static_cast<std::size_t>(f.nZeilen - 1));
        QTreeWidgetItem* z = Zeile(l, "Ratchet");
        if (*f.anzahl) {
            ASSERT_NE(z, nullptr);
            EXPECT_EQ(z->text(4), QString::fromLatin1(f.anzahl));
        } else {
            EXPECT_EQ(z, nullptr);
            // After removal no row is remembered as current (-1).
            EXPECT_EQ(dlg.GemerkteZeile(), -1);
        }
        EXPECT_EQ(dlg.m_bChanged, 1);
    }
}

TEST_F(DlgZurrmittelTest, DefaultDevicesCannotBeTakenOff)
{
    CDlgZurrmittel dlg;
    dlg.m_pFahrzeug = m_fahrzeug.get();
    dlg.show();
    QTreeWidget* l = dlg.Liste();
    l->setCurrentItem(Zeile(l, "Basic"));
    // Take-off is disabled for the default row. Calling Abnehmen directly must also leave the
    // list, the catalogue and m_bChanged unchanged.
    EXPECT_FALSE(Aktiv(dlg, CDlgZurrmittel::kAbnehmenId));
    Tippe(dlg, CDlgZurrmittel::kAbnehmenAnzahlId, QStringLiteral("9"));
    dlg.Abnehmen();
    EXPECT_EQ(l->topLevelItemCount(), 4);
    EXPECT_EQ(m_fahrzeug->m_ZurrmittelKatalog.size(), 1u);
    EXPECT_EQ(dlg.m_bChanged, 0);
}

TEST_F(DlgZurrmittelTest, WithoutAVehicleTheListIsEmptyAndAddingDisabled)
{
    // m_pFahrzeug is never set here. The list stays empty, and both actions must do nothing when
    // called.
    CDlgZurrmittel dlg;
    dlg.show();
    EXPECT_EQ(dlg.Liste()->topLevelItemCount(), 0);
    EXPECT_FALSE(Aktiv(dlg, CDlgZurrmittel::kHinzuId));
    dlg.Hinzufuegen();
    dlg.Abnehmen();
    EXPECT_EQ(dlg.m_bChanged, 0);
}

TEST(LgSichgDialoge, TheDeviceEditorIsThereForCommand398)
{
    // Each of the five listed command ids is expected to have an editor in the collection.
    CLgSichgDialoge dialoge;
    for (int id : {Befehle::kCmdZurrpunkte, Befehle::kCmdZurrschienen, Befehle::kCmdZurrmittel,
                   Befehle::kCmdNeuerZurrpunkt, Befehle::kCmdZurrpunktBearbeiten})
        EXPECT_TRUE(dialoge.HasEditor(id)) << id;
}
