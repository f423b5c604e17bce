// The payload-at-position dialog on sample vehicles: stepping, clamping, the figures, the keys, pick mode
// and its life bound to its view.
#include "catalogue/CLastDlg.h"
#include "catalogue/CPlanEditDialogs.h"

#include "FormTestSupport.h"

#include "model/text/TextFormat.h"
#include "model/vehicle/CFahrzeug.h"
#include "model/vehicle/CSattelzugmaschine.h"
#include "model/vehicle/CZugmaschine.h"
#include "model/vehicle/SYs2X.h"
#include "tests/support/ScopedLanguageModule.h"
#include "views/CGetAnsView.h"
#include "views/CQOR1View.h"
#include "views/ILastDlgView.h"

#include "tests/support/SampleDocument.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <QVBoxLayout>

#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

// A template view as far as the dialog sees it: it records where the pick line goes.
class PickView : public CGetAnsView, public ILastDlgView
{
public:
    explicit PickView(CQOR1Doc* doc) : CGetAnsView(doc) { resize(800, 500); }
    void SetPickPosition(double dPos, CFahrzeug*, bool) override { positionen.push_back(dPos); }
    void ClearPickLine() override { ++geloescht; }

    std::vector<double> positionen;
    int geloescht = 0;
};

class LastDlgTest : public FormTest
{
protected:
    void Oeffne(const char* name)
    {
        auto f = Beispiel(QString::fromLatin1(name));
        ASSERT_TRUE(f);
        doc = std::make_unique<CQOR1Doc>();
        doc->SetFahrzeug(f.release());
        doc->OnDocumentOpened();
        view = std::make_unique<PickView>(doc.get());
    }
    CFahrzeug& Fahrzeug() { return *doc->GetAktivFahrzeug(true); }
    // The figures the dialog must show at x metres from the load-area front.
    static void Erwartet(CFahrzeug& f, double x, double* nutzlast, double* zweiter, bool* gueltig)
    {
        SYs2X p;
        p.m_dX = x;
        *gueltig = f.CalcKurvenpunkt(&p) == 1;
        *nutzlast = *gueltig ? std::trunc(p.m_dMaxLast * 100.0 + 1e-7) / 100.0 : 0.0;
        *zweiter = *gueltig ? std::max(0.0, std::trunc(p.m_dMinLast * 100.0 + 1e-7) / 100.0) : 0.0;
    }

    // The view goes before its document.
    void TearDown() override
    {
        view.reset();
        doc.reset();
    }

    std::unique_ptr<CQOR1Doc> doc;
    std::unique_ptr<PickView> view;
};

TEST_F(LastDlgTest, FiguresAtClampedPositionsAndTruncated)
{
    Oeffne("LKW");
    const double laenge = Fahrzeug().GetLFLaenge();
    CLastDlg dlg(view.get());
    struct Fall
    {
        double mm;
        double x; // where the figures are taken, metres
    };
    const Fall faelle[] = {{0.0, 0.0},
                           {2500.0, 2.5},
                           {laenge * 1000.0, laenge},
                           {laenge * 1000.0 + 3000.0, laenge},
                           {999999.0, laenge}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.mm);
        dlg.SetPosition(f.mm);
        dlg.UpdateFromPosition(true);
        double n = 0.0, z = 0.0;
        bool gueltig = false;
        Erwartet(Fahrzeug(), f.x, &n, &z, &gueltig);
        ASSERT_TRUE(gueltig);
        EXPECT_DOUBLE_EQ(dlg.GetPosition(), std::round(f.x * 1000.0));
        EXPECT_DOUBLE_EQ(dlg.GetNutzlast(), n);
        EXPECT_DOUBLE_EQ(dlg.GetZweiterWert(), z);
        EXPECT_GE(dlg.GetZweiterWert(), 0.0);
        EXPECT_EQ(dlg.Feld(CLastDlg::kIdNutzlast)->text(), QString::asprintf("%.0f", n * 1000.0));
        ASSERT_FALSE(view->positionen.empty());
        EXPECT_DOUBLE_EQ(view->positionen.back(), f.x);
    }
    struct Kurz
    {
        double t;
        double erwartet;
    };
    for (const Kurz& k : {Kurz{2.3, 2.3}, Kurz{2.349, 2.34}, Kurz{-0.019, -0.01}, Kurz{12.0, 12.0}}) {
        SCOPED_TRACE(k.t);
        EXPECT_DOUBLE_EQ(CLastDlg::Kuerze(k.t), k.erwartet);
    }
}

TEST_F(LastDlgTest, SteppingStaysOnTheLoadArea)
{
    Oeffne("LKW");
    const double laengeMm = std::round(Fahrzeug().GetLFLaenge() * 1000.0);
    CLastDlg dlg(view.get());
    struct Fall
    {
        double start;
        int richtung;
        double ende;
    };
    const Fall faelle[] = {{0.0, -1, 0.0},
                           {50.0, -1, 50.0},
                           {100.0, -1, 0.0},
                           {1000.0, 1, 1100.0},
                           {laengeMm - 100.0, 1, laengeMm},
                           {laengeMm - 50.0, 1, laengeMm - 50.0},
                           {laengeMm, 1, laengeMm}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::to_string(f.start) + " " + std::to_string(f.richtung));
        dlg.SetPosition(f.start);
        dlg.Schritt(f.richtung);
        EXPECT_DOUBLE_EQ(dlg.GetPosition(), f.ende);
    }
}

TEST_F(LastDlgTest, TractorMeasuresFromItsCoupling)
{
    Oeffne("SZM");
    auto* szm = dynamic_cast<CSattelzugmaschine*>(&Fahrzeug());
    ASSERT_NE(szm, nullptr);
    const double kupplung = szm->GetSattelX();
    CLastDlg dlg(view.get());
    dlg.SetPosition(0.0);
    dlg.UpdateFromPosition(true);
    const double x = std::clamp(kupplung, 0.0, szm->GetLFLaenge());
    double n = 0.0, z = 0.0;
    bool gueltig = false;
    Erwartet(*szm, x, &n, &z, &gueltig);
    EXPECT_EQ(dlg.IsUngueltig(), !gueltig);
    EXPECT_DOUBLE_EQ(dlg.GetNutzlast(), n);
    EXPECT_DOUBLE_EQ(dlg.GetPosition(), std::round((x - kupplung) * 1000.0));
    ASSERT_FALSE(view->positionen.empty());
    EXPECT_DOUBLE_EQ(view->positionen.back(), x);
}

TEST_F(LastDlgTest, OnlyAnAnswerOfOneIsAFigure)
{
    // A truck whose curve point answers a chosen code.
    class Kurve : public CZugmaschine
    {
    public:
        int CalcKurvenpunkt(SYs2X* p) const override
        {
            p->m_dMaxLast = 7.456;
            p->m_dMinLast = -0.5;
            return code;
        }
        int code = 1;
    };
    auto* kurve = new Kurve;
    kurve->m_dLFLaenge = 6.0;
    doc = std::make_unique<CQOR1Doc>();
    doc->SetFahrzeug(kurve);
    view = std::make_unique<PickView>(doc.get());
    CLastDlg dlg(view.get());
    dlg.SetPosition(1000.0);
    for (int code : {1, 0, 2, 3, 4, 1}) {
        SCOPED_TRACE(code);
        kurve->code = code;
        dlg.UpdateFromPosition(false);
        EXPECT_EQ(dlg.IsUngueltig(), code != 1);
        EXPECT_EQ(dlg.GetNutzlast(), code == 1 ? 7.45 : 0.0);
        EXPECT_EQ(dlg.GetZweiterWert(), 0.0);
        for (int id : {CLastDlg::kIdNutzlast, CLastDlg::kIdZweiterWert})
            EXPECT_EQ(dlg.Feld(id)->text() == ResText(374), code != 1) << id;
    }
    EXPECT_EQ(dlg.Feld(CLastDlg::kIdNutzlast)->text(), QStringLiteral("7450"));
}

TEST_F(LastDlgTest, KeysOfThePositionField)
{
    Oeffne("LKW");
    CLastDlg dlg(view.get());
    dlg.SetPosition(1000.0);
    QLineEdit* feld = dlg.Feld(CLastDlg::kIdPosition);
    feld->setFocus();
    feld->setText(QStringLiteral("1000"));
    feld->end(false);
    QTest::keyClick(feld, Qt::Key_5);
    EXPECT_EQ(feld->text(), QStringLiteral("10005"));
    QTest::keyClick(feld, Qt::Key_Backspace);
    EXPECT_EQ(feld->text(), QStringLiteral("1000"));
    // No key is dropped: what is typed stays in the field, to be read (or refused) as a whole.
    QTest::keyClicks(feld, QStringLiteral(".5a"));
    EXPECT_EQ(feld->text(), QStringLiteral("1000.5a"));
    feld->setText(QStringLiteral("1000"));
    QTest::keyClick(feld, '+');
    EXPECT_EQ(dlg.GetPosition(), 1100.0);
    EXPECT_EQ(feld->text(), QStringLiteral("1100"));
    QTest::keyClick(feld, '-');
    QTest::keyClick(feld, '-');
    EXPECT_EQ(dlg.GetPosition(), 900.0);
    // Pasting pastes.
    QApplication::clipboard()->setText(QStringLiteral("77x"));
    feld->selectAll();
    QTest::keyClick(feld, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(feld->text(), QStringLiteral("77x"));
}

// The dialog opens without taking the keys: Escape closes it whichever control of its view's main window
// has the focus (the ribbon's button that opened it, outside the document's window that holds the view);
// a hidden dialog leaves Escape alone.
TEST_F(LastDlgTest, EscapeInItsViewsMainWindowClosesItWhereverTheFocusIs)
{
    Oeffne("LKW");
    QWidget fenster;
    auto* spalte = new QVBoxLayout(&fenster);
    auto* knopf = new QCheckBox(&fenster);
    auto* bereich = new QMdiArea(&fenster);
    spalte->addWidget(knopf);
    spalte->addWidget(bereich);
    // The document's window owns the view from here; the window goes before the document.
    bereich->addSubWindow(view.release())->show();
    auto* ansicht = qobject_cast<CGetAnsView*>(bereich->subWindowList().front()->widget());
    ASSERT_TRUE(ansicht);
    fenster.resize(1000, 700);
    fenster.show();
    fenster.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&fenster));
    knopf->setFocus();

    QPointer<CLastDlg> versteckt = new CLastDlg(ansicht);
    versteckt->ZeigeOhneAktivierung();
    versteckt->hide();
    QPointer<CLastDlg> dlg = new CLastDlg(ansicht);
    dlg->ZeigeOhneAktivierung();
    ASSERT_TRUE(fenster.isActiveWindow()) << "shown without activation";
    ASSERT_EQ(QApplication::focusWidget(), knopf);
    QTest::keyClick(knopf, Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(dlg.isNull());
    ASSERT_FALSE(versteckt.isNull());
    EXPECT_FALSE(versteckt->isVisible());
    delete versteckt.data();
}

// A typed position is read whole: a decimal (point or comma), letters, a negative, an empty field or a
// figure beyond the load area is refused by Calculate, OK and the step keys alike, with a message naming
// the positions on the load area; the typed text stays, the position and the figures stay as they were.
TEST_F(LastDlgTest, ATypedPositionOffTheLoadAreaOrNotWholeIsRefusedNamingTheRange)
{
    Oeffne("LKW");
    const QString bis = QString::number(std::lround(Fahrzeug().GetLFLaenge() * 1000.0));
    const char* eingaben[] = {"300.5", "300,5", "12ab", "-5", "", "99999999999999999999", "99999"};
    struct Weg
    {
        const char* name;
        std::function<void(CLastDlg&)> verlasse;
    };
    const Weg wege[] = {
        {"Calculate",
         [](CLastDlg& d) {
             qobject_cast<QAbstractButton*>(ControlId::Find(&d, CLastDlg::kIdBerechnen))->click();
         }},
        {"OK", [](CLastDlg& d) { qobject_cast<QAbstractButton*>(ControlId::Find(&d, 1))->click(); }},
        {"step", [](CLastDlg& d) { QTest::keyClick(d.Feld(CLastDlg::kIdPosition), '+'); }},
    };
    for (const Weg& weg : wege) {
        for (const char* eingabe : eingaben) {
            SCOPED_TRACE(std::string(weg.name) + " \"" + eingabe + "\"");
            CLastDlg dlg(view.get());
            dlg.SetPosition(2000.0);
            dlg.UpdateFromPosition(false);
            const double nutzlast = dlg.GetNutzlast();
            QLineEdit* feld = dlg.Feld(CLastDlg::kIdPosition);
            feld->setText(QString::fromLatin1(eingabe));
            boxes.Clear();
            weg.verlasse(dlg);
            EXPECT_EQ(dlg.GetPosition(), 2000.0);
            EXPECT_EQ(dlg.GetNutzlast(), nutzlast);
            EXPECT_EQ(feld->text(), QString::fromLatin1(eingabe));
            ASSERT_EQ(boxes.Records().size(), 1);
            const QString text = boxes.Records()[0].html.text;
            EXPECT_TRUE(text.contains(QStringLiteral("from 0 to ") + bis)) << text.toStdString();
        }
    }
    // A whole position on the load area is taken.
    CLastDlg dlg(view.get());
    dlg.Feld(CLastDlg::kIdPosition)->setText(QStringLiteral("2500"));
    boxes.Clear();
    qobject_cast<QAbstractButton*>(ControlId::Find(&dlg, CLastDlg::kIdBerechnen))->click();
    EXPECT_EQ(dlg.GetPosition(), 2500.0);
    EXPECT_TRUE(boxes.Records().isEmpty());
}

TEST_F(LastDlgTest, PickModeEndsWhenItsVehicleLeavesTheDocument)
{
    Oeffne("LKW");
    CLastDlg dlg(view.get());
    auto* pick = qobject_cast<QCheckBox*>(ControlId::Find(&dlg, CLastDlg::kIdPickMode));
    dlg.TogglePickMode(nullptr);
    EXPECT_TRUE(dlg.IsPickMode());
    EXPECT_TRUE(pick->isChecked());
    dlg.UpdateFromPosition(false);
    EXPECT_TRUE(dlg.IsPickMode()) << "its vehicle is still there";

    auto neu = Beispiel(QStringLiteral("KEP"));
    ASSERT_TRUE(neu);
    std::unique_ptr<CFahrzeug> alt(doc->GetFahrzeug());
    doc->SetFahrzeug(neu.release());
    doc->OnFahrzeugChanged(false);
    dlg.UpdateFromPosition(false);
    EXPECT_FALSE(dlg.IsPickMode());
    EXPECT_FALSE(pick->isChecked());

    // Switching it off at a point clears the view's pick line.
    dlg.TogglePickMode(nullptr);
    const int vorher = view->geloescht;
    const QPoint pt(100, 100);
    dlg.TogglePickMode(&pt);
    EXPECT_FALSE(dlg.IsPickMode());
    EXPECT_EQ(view->geloescht, vorher + 1);
}

// In a pair the title names the vehicle whose figures the dialog shows: the other vehicle once a pick on it
// (which the view makes the vehicle worked on first) has given its figures, and a tractor's semi-trailer,
// whose load area a tractor's figures are taken on.
TEST_F(LastDlgTest, InAPairTheTitleNamesTheVehicleWhoseFiguresItShows)
{
    struct Fall
    {
        const char* anhaenger;
        const char* zug;
        int start; // the vehicle worked on when the dialog opens
        int pick;  // the vehicle worked on once the pick has been taken
    };
    const Fall faelle[] = {{"GDA", "LKW", CQOR1Doc::kAktivAnhaenger, CQOR1Doc::kAktivZugfahrzeug},
                           {"GDA", "LKW", CQOR1Doc::kAktivZugfahrzeug, CQOR1Doc::kAktivAnhaenger},
                           {"SAH", "SZM", CQOR1Doc::kAktivZugfahrzeug, CQOR1Doc::kAktivZugfahrzeug},
                           {"SAH", "SZM", CQOR1Doc::kAktivAnhaenger, CQOR1Doc::kAktivZugfahrzeug}};
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(std::string(fall.zug) + " " + fall.anhaenger + " " + std::to_string(fall.start) +
                     " to " + std::to_string(fall.pick));
        TearDown();
        auto anhaenger = Beispiel(QString::fromLatin1(fall.anhaenger));
        auto zug = Beispiel(QString::fromLatin1(fall.zug));
        ASSERT_TRUE(anhaenger && zug);
        ASSERT_NE(anhaenger->m_strName, zug->m_strName);
        CoupleInFront(*anhaenger, std::move(zug));
        doc = std::make_unique<CQOR1Doc>();
        doc->SetFahrzeug(anhaenger.release());
        doc->OnDocumentOpened();
        doc->SetAktivIndex(fall.start, false, false);
        view = std::make_unique<PickView>(doc.get());
        const auto pruefe = [this](const CLastDlg& dlg, double x) {
            CFahrzeug& figuren = *doc->GetAktivFahrzeug(true);
            EXPECT_EQ(dlg.windowTitle().toStdString(), FormatResChecked(375, {figuren.m_strName}));
            double n = 0.0, z = 0.0;
            bool gueltig = false;
            Erwartet(figuren, x, &n, &z, &gueltig);
            ASSERT_TRUE(gueltig);
            EXPECT_DOUBLE_EQ(dlg.GetNutzlast(), n);
            EXPECT_DOUBLE_EQ(dlg.GetZweiterWert(), z);
        };
        CLastDlg dlg(view.get());
        dlg.SetPosition(2000.0);
        dlg.UpdateFromPosition(false);
        pruefe(dlg, 2.0);

        dlg.TogglePickMode(nullptr);
        doc->SetAktivIndex(fall.pick, false, false);
        dlg.NimmPickOrt(1.5);
        EXPECT_FALSE(dlg.IsPickMode());
        pruefe(dlg, 1.5);
    }
}

TEST_F(LastDlgTest, ClosesWithItsViewAndClearsPickLinesWhenDestroyed)
{
    Oeffne("LKW");
    CPlanEditDialogs dialogs;
    dialogs.ToggleLastDlg(view.get(), 1500.0);
    QPointer<CLastDlg> dlg = dialogs.LastDlg();
    ASSERT_TRUE(dlg);
    EXPECT_EQ(dialogs.GetLastDlg(), dlg.data());
    EXPECT_TRUE(dlg->isVisible());
    EXPECT_EQ(dlg->GetPosition(), 1500.0);
    EXPECT_EQ(dlg->GetOwnerView(), view.get());
    EXPECT_EQ(dlg->windowTitle(),
              QString::fromStdString(FormatResChecked(375, {doc->GetAktivFahrzeug(false)->m_strName})));

    // The second toggle destroys it; every view drops its pick line.
    const int vorher = view->geloescht;
    dialogs.ToggleLastDlg(view.get(), 0.0);
    EXPECT_FALSE(dlg);
    EXPECT_EQ(dialogs.GetLastDlg(), nullptr);
    EXPECT_EQ(view->geloescht, vorher + 1);

    dialogs.ToggleLastDlg(view.get(), 0.0);
    dlg = dialogs.LastDlg();
    ASSERT_TRUE(dlg);
    view.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(dlg);
    EXPECT_EQ(dialogs.GetLastDlg(), nullptr);
}

TEST_F(LastDlgTest, OkTakesTheFieldAndCloses)
{
    Oeffne("LKW");
    CPlanEditDialogs dialogs;
    dialogs.ToggleLastDlg(view.get(), 0.0);
    QPointer<CLastDlg> dlg = dialogs.LastDlg();
    ASSERT_TRUE(dlg);
    dlg->Feld(CLastDlg::kIdPosition)->setText(QStringLiteral("2300"));
    qobject_cast<QAbstractButton*>(ControlId::Find(dlg, 1))->click();
    EXPECT_EQ(dlg->GetPosition(), 2300.0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(dlg);
}

// Escape ends the dialog, also right after a refused position: it is gone, not hidden for the
// template tab to show again.
TEST_F(LastDlgTest, EscapeEndsTheDialogAlsoAfterARefusal)
{
    Oeffne("LKW");
    for (const bool bAbgelehnt : {false, true}) {
        SCOPED_TRACE(bAbgelehnt ? "after a refusal" : "plain");
        CPlanEditDialogs dialogs;
        dialogs.ToggleLastDlg(view.get(), 1500.0);
        QPointer<CLastDlg> dlg = dialogs.LastDlg();
        ASSERT_TRUE(dlg);
        QLineEdit* feld = dlg->Feld(CLastDlg::kIdPosition);
        boxes.Clear();
        if (bAbgelehnt) {
            feld->setText(QStringLiteral("12ab"));
            qobject_cast<QAbstractButton*>(ControlId::Find(dlg, CLastDlg::kIdBerechnen))->click();
            ASSERT_EQ(boxes.Records().size(), 1);
        }
        QTest::keyClick(feld, Qt::Key_Escape);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(dlg);
        EXPECT_EQ(dialogs.GetLastDlg(), nullptr);
        EXPECT_EQ(boxes.Records().size(), bAbgelehnt ? 1 : 0) << "Escape read the field";
    }
}

// The caption names the vehicle; the title bar shows it whole in both languages: the dialog widens for a
// long caption (never past the screen), its OK button stays at the right edge, a shown dialog keeps its
// right edge by the view, and a short caption gives the template's width back.
TEST_F(LastDlgTest, CaptionShownWholeInEveryLanguage)
{
    // The template's width and the OK button's margin to the right edge.
    const auto [vorlageBreite, okRand] = [] {
        CDlgBase vorlage(CLastDlg::kTemplateId);
        QWidget* ok = ControlId::Find(&vorlage, 1);
        return std::pair<int, int>{vorlage.width(), ok ? vorlage.width() - ok->geometry().right() : -1};
    }();
    for (const char* code : {"EN", "DE"}) {
        SCOPED_TRACE(code);
        const ScopedLanguageModule modul(QString::fromLatin1(code));
        ASSERT_NE(modul.Module(), nullptr);
        // A sample under its own name, a trailer under its kind's name as a new combination names it.
        for (const auto& [beispiel, name] :
             {std::pair<const char*, std::string>{"LKW", ""}, {"SAH_2", ""}, {"GDA", LoadResString(194)}}) {
            SCOPED_TRACE(beispiel);
            TearDown();
            Oeffne(beispiel);
            if (!name.empty())
                Fahrzeug().m_strName = name;
            CLastDlg dlg(view.get());
            QWidget* ok = ControlId::Find(&dlg, 1);
            ASSERT_NE(ok, nullptr);
            // The caption in a title bar's bold font, with room for its icon, three buttons and margins.
            const auto passt = [&dlg] {
                QFont titel = dlg.font();
                titel.setBold(true);
                const QFontMetrics m(titel);
                return dlg.width() >= m.horizontalAdvance(dlg.windowTitle()) + 6 * m.height();
            };
            EXPECT_TRUE(dlg.windowTitle().contains(QString::fromStdString(Fahrzeug().m_strName)));
            EXPECT_TRUE(passt()) << dlg.windowTitle().toStdString() << " in " << dlg.width();
            EXPECT_GE(dlg.width(), vorlageBreite);
            EXPECT_EQ(dlg.width() - ok->geometry().right(), okRand);

            // Shown at the view's right edge, renamed to a name longer than the screen, and back.
            dlg.ZeigeOhneAktivierung();
            const int rechts = dlg.x() + dlg.width();
            Fahrzeug().m_strName = std::string(120, 'W');
            dlg.UpdateCaption();
            EXPECT_GT(dlg.width(), vorlageBreite);
            EXPECT_LE(dlg.width(), dlg.screen()->availableGeometry().width());
            EXPECT_EQ(dlg.x() + dlg.width(), rechts);
            EXPECT_EQ(dlg.width() - ok->geometry().right(), okRand);
            Fahrzeug().m_strName = "T";
            dlg.UpdateCaption();
            EXPECT_EQ(dlg.width(), vorlageBreite);
            EXPECT_EQ(dlg.x() + dlg.width(), rechts);
            EXPECT_EQ(dlg.width() - ok->geometry().right(), okRand);
        }
    }
}

} // namespace

namespace {

TEST_F(LastDlgTest, PictureBesideTheTemplateView)
{
    auto f = Beispiel(QStringLiteral("LKW"));
    ASSERT_TRUE(f);
    doc = std::make_unique<CQOR1Doc>();
    doc->SetFahrzeug(f.release());
    doc->OnDocumentOpened();
    CQOR1View vorlage(doc.get());
    vorlage.resize(900, 560);
    vorlage.OnInitialUpdate();
    CLastDlg dlg(&vorlage);
    dlg.SetPosition(3200.0);
    dlg.UpdateFromPosition(false);
    dlg.show();
    const QImage links = vorlage.grab().toImage();
    const QImage rechts = dlg.grab().toImage();
    QImage bild(links.width() + rechts.width() + 10, std::max(links.height(), rechts.height()),
                QImage::Format_RGB32);
    bild.fill(QColor(0xC8, 0xD8, 0xED));
    {
        QPainter p(&bild);
        p.drawImage(0, 0, links);
        p.drawImage(links.width() + 10, 0, rechts);
    }
    QDir().mkpath(QStringLiteral(QOR_TEST_ARTIFACT_DIR "/catalogue"));
    EXPECT_TRUE(bild.save(QStringLiteral(QOR_TEST_ARTIFACT_DIR "/catalogue/payload_at_position.png")));
    EXPECT_FALSE(dlg.IsUngueltig());
    EXPECT_NE(dlg.Feld(CLastDlg::kIdNutzlast)->text(), ResText(374));
}

} // namespace

namespace {

TEST_F(LastDlgTest, TemplateViewDrawsAndDropsThePickLineAndForwardsItsKeys)
{
    auto f = Beispiel(QStringLiteral("LKW"));
    ASSERT_TRUE(f);
    doc = std::make_unique<CQOR1Doc>();
    doc->SetFahrzeug(f.release());
    doc->OnDocumentOpened();
    CQOR1View vorlage(doc.get());
    vorlage.resize(900, 560);
    vorlage.OnInitialUpdate();
    (void)vorlage.grab();
    QPointer<CLastDlg> dlg = new CLastDlg(&vorlage);
    dlg->SetPosition(2000.0);
    dlg->UpdateFromPosition(true);
    EXPECT_GE(vorlage.GetPickX(), 0);
    // The view's messages arrive as events: '+' and '-' step, Enter recomputes.
    struct Fall
    {
        int msg;
        double position;
    };
    for (const Fall& fall : {Fall{CLastDlg::kMsgPlus, 2100.0}, Fall{CLastDlg::kMsgPlus, 2200.0},
                             Fall{CLastDlg::kMsgMinus, 2100.0}, Fall{CLastDlg::kMsgEnter, 2100.0}}) {
        SCOPED_TRACE(fall.msg);
        QCoreApplication::postEvent(dlg, new QEvent(QEvent::Type(fall.msg)));
        QCoreApplication::sendPostedEvents(dlg);
        EXPECT_EQ(dlg->GetPosition(), fall.position);
    }
    delete dlg.data();
    EXPECT_EQ(vorlage.GetPickX(), -1);
}

} // namespace
