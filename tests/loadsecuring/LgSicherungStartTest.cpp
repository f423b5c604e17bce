// Starting load securing from the view with scripted message boxes, dissolving the active unit, the
// wizard the view owns, Tab between the vehicles and the view as the securing tab of a document.
#include "LgSicherungViewSupport.h"

#include "loadsecuring/CPshLgSichgWizard.h"
#include "loadsecuring/LgSichgViewEvent.h"
#include "model/securing/CLgsMangel.h"
#include "platform/CCmdUI.h"
#include "platform/MenuResource.h"
#include "tests/support/RecordingCmdUI.h"
#include "tests/support/SampleDocument.h"
#include "tests/support/views/StandInViews.h"
#include "ui/CRibBtn.h"
#include "ui/CRibBtnContainer.h"
#include "views/Befehle.h"
#include "views/CTabbedViewView.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QPointer>

#include <functional>

namespace {

// The text numbers of the message boxes shown, in order.
std::vector<int> Boxen(const ScriptedMessageBoxService& boxes)
{
    // Collects only the text ids, in the order the boxes were shown, so a test can compare the
    // sequence of boxes and ignore their buttons, captions and icons.
    std::vector<int> ids;
    for (const auto& r : boxes.Records())
        ids.push_back(r.html.textId);
    return ids;
}

} // namespace

TEST_F(LgSichgViewTest, StartOpensTheWizardInTheModeThePlanCallsFor)
{
    // One row per plan layout. The wizard factory records the mode the view asks for, and that
    // mode is compared with nModus.
    struct Fall
    {
        const char* name;
        int nLasten;    // loads of type 0 on the plan
        int nInEinheit; // of them in one unit
        bool bFsm;      // and an FSM item beside them
        int nModus;     // expected start mode
    };
    // Worked row "a unit and a free load": lasten[0] goes into a secured unit, lasten[1] stays
    // free and is marked, and the view is expected to start in mode 1 and form a unit for
    // lasten[1].
    const Fall faelle[] = {
        {"one unit holds every load", 2, 2, false, 2},
        {"a single free load", 1, 0, false, 1},
        {"a single free load beside an FSM item", 1, 0, true, 1},
        {"two free loads", 2, 0, false, 0},
        {"a unit and a free load", 2, 1, false, 1},
    };
    // Each case gets its own document and view, so units, marks and the active unit of one case
    // cannot leak into the next.
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        CQOR1Doc eigenes;
        eigenes.SetFahrzeug(LoadSampleVehicle("LKW").release());
        eigenes.OnDocumentOpened();
        view.reset(new CQORLgSicherungView(&eigenes));
        view->SetProgramRun(&run);
        // Installed per case; its destructor clears the factory again, so a later case never sees
        // the wizards of an earlier one.
        FakeWizardFactory wizards;
        std::vector<tagLGINFO*> lasten;
        // The loads start at x = 0.5 and x = 2.0 and are 1.2 long each, so they never overlap:
        // 0.5–1.7 and 2.0–3.2.
        for (int i = 0; i < fall.nLasten; ++i)
            lasten.push_back(Last("Pallet", 0.5 + 1.5 * i, 0.3, 1.2, 0.8, 0.5));
        // The type-5 item is not kept in lasten, so it is in no unit and never marked; it only
        // sits beside the loads.
        if (fall.bFsm)
            Last("Wedge", 5.0, 0.3, 0.3, 0.3, 0.01, 5);
        tagLGINFO* frei = nullptr;
        // frei ends as the last load outside the unit. In "two free loads" only lasten[1] is
        // marked, and in "one unit holds every load" frei stays null.
        for (int i = 0; i < fall.nLasten; ++i)
            if (i >= fall.nInEinheit)
                frei = lasten[static_cast<std::size_t>(i)];
        if (fall.nInEinheit > 0) {
            CLadeeinheit* le = Einheit({lasten[0]}, true);
            // The second load joins the unit that was already built and takes its id, so both
            // loads carry the same unit id.
            if (fall.nInEinheit == 2) {
                le->AddLadung(lasten[1]->m_strName.c_str(), lasten[1]->m_nNummer, lasten[1]);
                lasten[1]->SetLeId(le->GetId());
            }
        }
        if (frei)
            frei->m_nState |= tagLGINFO::kStateMarked;
        view->OnBefehl(Befehle::kCmdSichern);
        ASSERT_EQ(wizards.modes, std::vector<int>{fall.nModus});
        // The fixture has switched both notes off, so a start that goes through shows no box at
        // all.
        EXPECT_TRUE(Boxen(boxes).empty());
        // While the wizard exists the frame is held: its close box and control 802 are switched
        // off.
        EXPECT_EQ(shell.bClose, false);
        EXPECT_EQ(shell.controls[802], false);
        CLadeeinheit* aktiv = Plan().GetAktiveLadeeinheit();
        if (fall.nModus == 0)
            EXPECT_EQ(aktiv, nullptr);
        else {
            ASSERT_NE(aktiv, nullptr);
            EXPECT_EQ(aktiv->m_bVorhanden, 1);
        }
        if (fall.nModus == 1) {
            // The unit formed for the single load: its id in the load's flag bits, the mark kept.
            EXPECT_EQ(frei->GetLeId(), aktiv->GetId());
            EXPECT_TRUE(frei->m_nState & tagLGINFO::kStateMarked);
            EXPECT_EQ(frei->m_bSelected, 0);
            // The unit's rectangle must start at the load's x and be 1.2 long, the load's own
            // length, because it holds that single load only.
            double x = 0, y = 0, l = 0, b = 0;
            aktiv->GetRechteck(&x, &y, &l, &b);
            EXPECT_DOUBLE_EQ(x, frei->m_dPosX);
            EXPECT_DOUBLE_EQ(l, 1.2);
        }
        // The view was made on `eigenes`, which dies at the end of this iteration, so the view has
        // to go first.
        view.reset();
    }
}

TEST_F(LgSichgViewTest, StartStopsWhereTheUserOrThePlanSaysSo)
{
    Oeffne("LKW");
    FakeWizardFactory wizards;
    FakeDialogs dialoge{run};
    CTabbedViewView host(&doc, MakeStandInView);
    view->SetHost(&host);
    // The fixture turned this note off; turning it back on makes 533 come first.
    run.GetAntworten().bSicherungsHinweisAus = false;
    // The note first; declining it ends the start, ticking its box keeps it away.
    boxes.AddAnswer(708, true);
    view->OnBefehl(Befehle::kCmdSichern);
    EXPECT_EQ(Boxen(boxes), std::vector<int>{533});
    EXPECT_TRUE(run.GetAntworten().bSicherungsHinweisAus);
    // No loads: 534, and its button goes to the loading plan.
    boxes.Clear();
    // Starts on tab 2, so the move to tab 1 caused by the answer can be seen.
    host.SelectTab(2);
    boxes.AddAnswer(791);
    view->OnBefehl(Befehle::kCmdSichern);
    EXPECT_EQ(Boxen(boxes), std::vector<int>{534});
    EXPECT_EQ(host.GetSelectedTab(), 1);
    // With no loads the start ends at 534 and no wizard is made.
    EXPECT_TRUE(wizards.modes.empty());
    // The frame's flag keeps the note away as well.
    run.GetAntworten().bSicherungsHinweisAus = false;
    shell.nFlags = 1;
    boxes.Clear();
    boxes.AddAnswer(705);
    view->OnBefehl(Befehle::kCmdSichern);
    // Only 534 is shown. Even with the run's answer back off, frame flag 1 keeps 533 away.
    EXPECT_EQ(Boxen(boxes), std::vector<int>{534});
    // The host is a local that dies when the test returns, while the view lives until TearDown, so
    // the view lets go of it here.
    view->SetHost(nullptr);
}

TEST_F(LgSichgViewTest, NoEquipmentAsksAgainAfterEachEditor)
{
    Oeffne("LKW");
    FakeWizardFactory wizards;
    FakeDialogs dialoge{run};
    Last("Pallet", 0.5, 0.3, 1.2, 0.8, 0.5);
    Last("Pallet", 2.5, 0.3, 1.2, 0.8, 0.5);
    // With no lashing points and no rails the vehicle has no equipment, which makes the start ask
    // 535.
    Fahrzeug().m_Zurrpunkte.clear();
    Fahrzeug().m_Zurrschienen.clear();
    // The first editor run is cancelled, the second makes the two rails: two questions, then the wizard.
    dialoge.schienenAntworten = {705, 668};
    // Every editor run hands back this spacing; only the run answered 668 is expected to leave
    // rails.
    dialoge.schiene.dAbstand = 0.05;
    // Each 535 is answered with the rail editor's command, so the view opens that editor after
    // each question.
    boxes.AddAnswer(Befehle::kCmdZurrschienen);
    boxes.AddAnswer(Befehle::kCmdZurrschienen);
    view->OnBefehl(Befehle::kCmdSichern);
    EXPECT_EQ(Boxen(boxes), (std::vector<int>{535, 535}));
    EXPECT_EQ(dialoge.runs, (std::vector<int>{Befehle::kCmdZurrschienen, Befehle::kCmdZurrschienen}));
    EXPECT_EQ(Fahrzeug().m_Zurrschienen.size(), 2u);
    // Neither load is marked or in a unit, so this is the two-free-loads case and the start mode
    // is 0.
    EXPECT_EQ(wizards.modes, std::vector<int>{0});
    // Cancelling the question ends the start.
    view->OnFrameNotify(DokumentMeldung::kAbgekoppelt, 3);
    // Takes the equipment away again, so the next start meets 535 once more.
    Fahrzeug().m_Zurrschienen.clear();
    boxes.Clear();
    boxes.AddAnswer(705);
    view->OnBefehl(Befehle::kCmdSichern);
    EXPECT_EQ(Boxen(boxes), std::vector<int>{535});
    // Still one wizard: answering 705 to the question made none.
    EXPECT_EQ(wizards.modes.size(), 1u);
    // Without lashing devices, note 688 comes with its picture and a box not to show it again.
    auto* s = new CZurrschiene;
    s->m_nSeite = 2;
    Fahrzeug().m_Zurrschienen.emplace_back(s);
    // The fixture turned this note off; it is turned back on so 688 shows.
    run.GetAntworten().bZurrmittelHinweisAus = false;
    boxes.Clear();
    boxes.AddAnswer(770, true);
    view->OnBefehl(Befehle::kCmdSichern);
    ASSERT_EQ(Boxen(boxes), std::vector<int>{688});
    EXPECT_EQ(boxes.Records().front().html.iconId, 814);
    EXPECT_TRUE(boxes.Records().front().html.checkBox);
    EXPECT_TRUE(run.GetAntworten().bZurrmittelHinweisAus);
    // Answering 770 to 688 lets the start go on, and a second wizard is made.
    EXPECT_EQ(wizards.modes.size(), 2u);
}

TEST_F(LgSichgViewTest, TheTickedSecuringNoteStaysAwayForItsRunOnly)
{
    Oeffne("LKW");
    FakeWizardFactory wizards;
    FakeDialogs dialoge{run};
    run.GetAntworten().bSicherungsHinweisAus = false;
    // A second run with its own answers. Its lashing-device note is off, so only the securing note
    // can come up there.
    ProgramRun naechster;
    naechster.GetAntworten().bZurrmittelHinweisAus = true;
    // Two more views on the same document: one shares the fixture's run, the other uses the next
    // run.
    CQORLgSicherungView gleicherLauf(&doc);
    gleicherLauf.SetProgramRun(&run);
    CQORLgSicherungView naechsterLauf(&doc);
    naechsterLauf.SetProgramRun(&naechster);
    // The note is declined with its box ticked wherever it comes.
    const struct
    {
        const char* name;
        CQORLgSicherungView* pView;
        bool bGefragt;
    } faelle[] = {{"first start of the run", view.get(), true},
                  {"again in the same view", view.get(), false},
                  {"another view of the run", &gleicherLauf, false},
                  {"a view of the next run", &naechsterLauf, true}};
    // Order matters: the first case ticks the box in `run`, and that is what keeps 533 away in the
    // next two cases. The next run's flag is still off, so it asks again.
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        boxes.Clear();
        boxes.AddAnswer(708, true);
        fall.pView->OnBefehl(Befehle::kCmdSichern);
        // A box is shown in every case, asked or not, so front() is always defined.
        ASSERT_FALSE(Boxen(boxes).empty());
        EXPECT_EQ(Boxen(boxes).front() == 533, fall.bGefragt);
    }
    EXPECT_TRUE(run.GetAntworten().bSicherungsHinweisAus);
    EXPECT_TRUE(naechster.GetAntworten().bSicherungsHinweisAus);
    // No loads were placed and the note was declined, so no wizard was made in any case.
    EXPECT_TRUE(wizards.modes.empty());
}

TEST_F(LgSichgViewTest, WithAnActiveUnitTheUserGoesOnOrDissolvesIt)
{
    Oeffne("LKW");
    FakeWizardFactory wizards;
    tagLGINFO* a = Last("Pallet", 0.5, 0.3, 1.2, 0.8, 0.5);
    tagLGINFO* b = Last("Pallet", 2.5, 0.3, 1.2, 0.8, 0.5);
    // Marked before the unit is formed, so the test can check further down that dissolving takes
    // the mark away.
    b->m_nState |= tagLGINFO::kStateMarked;
    CLadeeinheit* le = Einheit({a, b}, true);
    // Making the unit active is what makes the start open with 695 instead of forming a unit.
    Plan().m_nAktiveLadeeinheit = le->GetId();
    // Go on: the wizard opens on its result.
    boxes.AddAnswer(879);
    view->OnBefehl(Befehle::kCmdSichern);
    EXPECT_EQ(Boxen(boxes), std::vector<int>{695});
    EXPECT_EQ(boxes.Records().front().html.buttons.size(), 3); // no defects: no 880
    // Going on opens the wizard in mode 3, on the unit's result.
    EXPECT_EQ(wizards.modes, std::vector<int>{3});
    // While the wizard exists 636 shows pressed and does nothing.
    RecordingCmdUI ui;
    view->OnUpdateBefehl(Befehle::kCmdSichern, &ui);
    EXPECT_EQ(ui.check, 1);
    boxes.Clear();
    // A second start while the wizard exists shows no box and makes no wizard.
    view->OnBefehl(Befehle::kCmdSichern);
    EXPECT_TRUE(Boxen(boxes).empty());
    EXPECT_EQ(wizards.modes.size(), 1u);
    // The wizard closes itself: the view lets it go and the frame's close box comes back.
    LgSichgViewEvent closed(LgSichgViewEvent::kClosedType);
    // The closed event comes from the wizard's side; the view drops its wizard and frees the
    // frame.
    QCoreApplication::sendEvent(view.get(), &closed);
    EXPECT_EQ(view->GetWizard(), nullptr);
    EXPECT_TRUE(shell.bClose);
    EXPECT_TRUE(shell.controls[802]);
    view->OnUpdateBefehl(Befehle::kCmdSichern, &ui);
    EXPECT_EQ(ui.check, 0);
    // Dissolve, declined and then confirmed.
    boxes.AddAnswer(821);
    boxes.AddAnswer(708);
    view->OnBefehl(Befehle::kCmdSichern);
    // 355 follows 695. Declining it keeps the active unit in place.
    EXPECT_EQ(Boxen(boxes), (std::vector<int>{695, 355}));
    EXPECT_EQ(Plan().GetAktiveLadeeinheit(), le);
    boxes.Clear();
    boxes.AddAnswer(821);
    boxes.AddAnswer(668);
    view->OnBefehl(Befehle::kCmdSichern);
    EXPECT_EQ(Boxen(boxes), (std::vector<int>{695, 355}));
    // Confirming clears the active id, removes the unit from the plan and resets both loads' unit
    // ids to 0.
    EXPECT_EQ(Plan().m_nAktiveLadeeinheit, 0);
    EXPECT_TRUE(Plan().GetLadeeinheiten().empty());
    EXPECT_EQ(a->GetLeId(), 0);
    EXPECT_EQ(b->GetLeId(), 0);
    // Plain loads again: the mark they were formed with goes with the unit.
    EXPECT_FALSE(b->m_nState & tagLGINFO::kStateMarked);
    EXPECT_TRUE(doc.IsModified());
    // Renders a fresh picture so the unit regions are worked out again; with no units left the map
    // is empty.
    Bild();
    EXPECT_TRUE(view->GetEinheitRegionen().empty());
}

// The idle pass over the strips reaches the view: "Secure loads" shows pressed exactly while a wizard
// exists, whatever a click left on it, and the zoom buttons follow the zoom.
TEST_F(LgSichgViewTest, TheStripsButtonsFollowTheWizardAndTheZoom)
{
    Oeffne("LKW");
    FakeWizardFactory wizards;
    tagLGINFO* a = Last("Pallet", 0.5, 0.3, 1.2, 0.8, 0.5);
    // With a secured active unit in place, each start opens with 695.
    Plan().m_nAktiveLadeeinheit = Einheit({a}, true)->GetId();
    CRibBtn* sichern =
        view->GetStreifen(CQORLgSicherungView::kStreifenSichg)->FindButton(Befehle::kCmdSichern);
    CRibBtn* groesser =
        view->GetStreifen(CQORLgSicherungView::kStreifenZoom)->FindButton(Befehle::kCmdZoomGroesser);
    ASSERT_TRUE(sichern && groesser);
    // A click checks the button before its command runs; the user then declines.
    sichern->SetCheck(1);
    boxes.AddAnswer(705);
    view->OnBefehl(Befehle::kCmdSichern);
    // The idle pass sets the check from the view, not from the click: with no wizard it goes back
    // to 0.
    CRibBtnContainer::UpdateAllStrips();
    EXPECT_EQ(sichern->Checked(), 0) << "no wizard";
    // Going on this time makes a wizard, so the next pass must show the button pressed.
    boxes.AddAnswer(879);
    view->OnBefehl(Befehle::kCmdSichern);
    ASSERT_NE(view->GetWizard(), nullptr);
    CRibBtnContainer::UpdateAllStrips();
    EXPECT_EQ(sichern->Checked(), 1) << "while the wizard exists";
    LgSichgViewEvent closed(LgSichgViewEvent::kClosedType);
    QCoreApplication::sendEvent(view.get(), &closed);
    CRibBtnContainer::UpdateAllStrips();
    EXPECT_EQ(sichern->Checked(), 0) << "after the wizard closed";

    // Zoom index 9 must disable the grow button and index 1 must enable it, because it is enabled
    // only below 9.
    for (int nIndex : {9, 1}) {
        SCOPED_TRACE(nIndex);
        view->SetZoomIndex(nIndex);
        CRibBtnContainer::UpdateAllStrips();
        EXPECT_EQ(groesser->IsWindowEnabled(), nIndex < 9);
    }
}

TEST_F(LgSichgViewTest, WithADefectiveActiveUnitTheUserCanSeeItsDefects)
{
    Oeffne("LKW");
    FakeWizardFactory wizards;
    CLadeeinheit* le = Einheit({Last("Pallet", 0.5, 0.3, 1.2, 0.8, 0.5)}, true);
    Plan().m_nAktiveLadeeinheit = le->GetId();
    // A defect with two pairs is added to the unit. Its text must then turn up in the defect list,
    // and the 695 box gains a fourth button.
    auto* p = new CLgsMangel(4, 1, le);
    p->SetPaar(0, 1, 0);
    p->SetPaar(1, 2, 0);
    le->AddMangel(p, true);
    // "Defects" shows the unit's defect list, and nothing else happens.
    boxes.AddAnswer(880);
    view->OnBefehl(Befehle::kCmdSichern);
    // Exactly two boxes: 695, then the defect list under caption 610. No dissolve question
    // follows.
    ASSERT_EQ(boxes.Records().size(), 2);
    EXPECT_EQ(boxes.Records()[0].html.textId, 695);
    EXPECT_EQ(boxes.Records()[0].html.buttons.size(), 4);
    EXPECT_EQ(boxes.Records()[1].html.captionId, 610);
    EXPECT_TRUE(boxes.Records()[1].html.text.contains(QString::fromStdString(p->GetText())))
        << boxes.Records()[1].html.text.toStdString();
    EXPECT_TRUE(wizards.modes.empty());
    // Showing the defects made no wizard and left the active unit as it was.
    EXPECT_EQ(Plan().GetAktiveLadeeinheit(), le);
}

// Every id taken: a load of no unit gets none (a unit 0 would belong to nobody), with a message.
TEST_F(LgSichgViewTest, AFullPlanFormsNoUnitAndSaysWhy)
{
    Oeffne("LKW");
    FakeWizardFactory wizards;
    // Each 0.1-long box is placed at x = 0.1·i in a unit of its own, until 63 units use up every
    // id.
    for (int i = 0; i < 63; ++i) {
        tagLGINFO* p = Last("Box", 0.1 * i, 0.0, 0.1, 0.1, 0.01);
        Einheit({p}, true);
    }
    // GetFreeLadeeinheitId answers 0 when no id is free.
    ASSERT_EQ(Plan().GetFreeLadeeinheitId(), 0);
    // At x = 6.5 this box lies past all 63 units and belongs to none, so the start would have to
    // form a unit for it.
    tagLGINFO* frei = Last("Box", 6.5, 1.5, 0.3, 0.3, 0.01);
    view->OnBefehl(Befehle::kCmdSichern);
    // Only 4121 is shown. The plan still has 63 units, and the load gets no unit id and no active
    // unit.
    EXPECT_EQ(Boxen(boxes), std::vector<int>{4121});
    EXPECT_EQ(Plan().GetLadeeinheiten().size(), 63u);
    EXPECT_EQ(frei->GetLeId(), 0);
    EXPECT_EQ(Plan().m_nAktiveLadeeinheit, 0);
    EXPECT_TRUE(wizards.modes.empty());
}

TEST_F(LgSichgViewTest, WhileAWizardExistsTheUnitMenuStaysShut)
{
    Oeffne("LKW");
    tagLGINFO* a = Last("Pallet", 0.5, 0.3, 1.2, 0.8, 0.5);
    CLadeeinheit* le = Einheit({a}, true);
    Plan().m_nAktiveLadeeinheit = le->GetId();
    // Rendering fills the region and point maps that the hit points below are taken from.
    Bild();
    const QPoint inEinheit = Client(view->GetEinheitRegionen().at(le).center());
    const QPoint amPunkt = Client(view->GetPunktRechtecke().at(Punkte().at(2)).center());
    // A point 6 m right of the picture's origin and 60 px down, away from the unit and the points.
    const QPoint frei = Client(view->GetUrsprung() + QPoint(view->MetresToPixels(6.0), 60));
    struct Fall
    {
        QPoint pt;
        int nPopup; // first command of the popup, 0 for none
    };
    // Each spot gives its own popup, told apart by the first command in it.
    for (const Fall& f :
         {Fall{inEinheit, Befehle::kCmdSicherungsErgebnis}, Fall{amPunkt, Befehle::kCmdZurrpunktBearbeiten},
          Fall{frei, Befehle::kCmdNeuerZurrpunkt}}) {
        // Each point is hit-tested before its menu is asked for, as a click would do.
        view->HitTest(f.pt);
        std::unique_ptr<QMenu> m(view->KontextMenu(f.pt));
        ASSERT_TRUE(m);
        EXPECT_EQ(MenuResource::CommandOf(m->actions().front()), f.nPopup);
    }
    FakeWizardFactory wizards;
    // Shows a wizard directly, without going through the start.
    view->ShowWizard(true, false, 0);
    view->HitTest(inEinheit);
    // While the wizard exists the unit gives no menu at all, but a lashing point still gives one.
    EXPECT_EQ(view->KontextMenu(inEinheit), nullptr);
    view->HitTest(amPunkt);
    std::unique_ptr<QMenu> m(view->KontextMenu(amPunkt));
    EXPECT_TRUE(m);
}

TEST_F(LgSichgViewTest, DestroyingTheViewDestroysTheWizardSheet)
{
    Oeffne("LKW");
    // With no factory installed the view builds its own CPshLgSichgWizard, whose window is checked
    // below.
    ISecuringWizard::SetFactory(nullptr);
    ASSERT_EQ(view->ShowWizard(true, false, 0), 1);
    ASSERT_TRUE(view->GetWizard());
    // A QPointer turns null when the sheet is deleted, so the test can see when the sheet goes.
    QPointer<QWidget> sheet = view->GetWizard()->Window();
    ASSERT_TRUE(sheet);
    EXPECT_TRUE(qobject_cast<CPshLgSichgWizard*>(sheet.data()));
    // Asking again while the wizard is shown returns -1, and the frame stays held.
    EXPECT_EQ(view->ShowWizard(true, true, 0), -1);
    EXPECT_FALSE(shell.bClose);
    view->ShowWizard(false, false, 0);
    EXPECT_FALSE(view->IsWizardShown());
    // Hiding the wizard keeps its sheet alive.
    EXPECT_TRUE(sheet);
    view.reset();
    // Destroying the view deletes the sheet and gives the close box back.
    EXPECT_FALSE(sheet);
    EXPECT_TRUE(shell.bClose);
}

TEST_F(LgSichgViewTest, AWizardOutOfSightHoldsNothingOfTheFrame)
{
    Oeffne("LKW");
    Last("Pallet", 0.5, 0.3, 1.2, 0.8, 0.5);
    FakeWizardFactory wizards;
    // FakeWizard claims only the close command. A true answer therefore means the view passed the
    // update on to a wizard that holds the frame.
    const auto gehalten = [&] {
        RecordingCmdUI ui;
        ui.m_nID = Befehle::kCmdDateiSchliessen;
        return view->OnUpdateBefehl(Befehle::kCmdDateiSchliessen, static_cast<CCmdUI&>(ui));
    };
    view->OnBefehl(Befehle::kCmdSichern);
    // The one load is in no unit, and the start makes one wizard in mode 1.
    ASSERT_EQ(wizards.modes, std::vector<int>{1});
    EXPECT_FALSE(shell.bClose);
    EXPECT_FALSE(shell.controls.at(802));
    EXPECT_TRUE(gehalten());
    struct Fall
    {
        const char* name;
        std::function<void()> verstecke;
    };
    const Fall faelle[] = {
        {"hidden by the wizard",
         [&] {
             // The wizard hides its own window first, then tells the view with the hidden event.
             wizards.last->Window()->hide();
             LgSichgViewEvent hidden(LgSichgViewEvent::kHiddenType);
             QCoreApplication::sendEvent(view.get(), &hidden);
         }},
        {"hidden by the view", [&] { view->ShowWizard(false, false, 0); }},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        fall.verstecke();
        EXPECT_FALSE(view->IsWizardShown());
        EXPECT_TRUE(shell.bClose);
        EXPECT_TRUE(shell.controls.at(802));
        EXPECT_FALSE(gehalten()) << "the frame's commands are free";
        // "Secure loads" shows the same wizard again, which holds the frame again.
        view->OnBefehl(Befehle::kCmdSichern);
        EXPECT_EQ(wizards.modes.size(), 1u);
        EXPECT_TRUE(view->IsWizardShown());
        EXPECT_TRUE(wizards.last->Window()->isVisible());
        EXPECT_FALSE(shell.bClose);
        EXPECT_FALSE(shell.controls.at(802));
        EXPECT_TRUE(gehalten());
    }
}

TEST_F(LgSichgViewTest, TabSwitchesTheVehicleUnlessTheTrailerIsASemitrailer)
{
    struct Fall
    {
        const char* zug;
        const char* anh;
        bool bWechsel;
    };
    for (const Fall& fall : {Fall{"LKW", "GDA", true}, Fall{"SZM", "SAH", false}}) {
        SCOPED_TRACE(fall.anh);
        auto z = LoadSampleVehicle(fall.zug);
        auto a = LoadSampleVehicle(fall.anh);
        ASSERT_TRUE(z && a);
        // The tractor is coupled in front of the trailer, and the document gets the trailer with
        // it.
        CoupleInFront(*a, std::move(z));
        CQOR1Doc eigenes;
        eigenes.SetFahrzeug(a.release());
        eigenes.OnDocumentOpened();
        CQORLgSicherungView v(&eigenes);
        const CFahrzeug* vorher = v.GetFahrzeug();
        QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
        QCoreApplication::sendEvent(&v, &tab);
        // The first Tab moves to the other vehicle only in the LKW/GDA case; in the SZM/SAH case
        // it stays.
        EXPECT_EQ(v.GetFahrzeug() != vorher, fall.bWechsel);
        QCoreApplication::sendEvent(&v, &tab);
        // A second Tab always ends on the vehicle the view started with.
        EXPECT_EQ(v.GetFahrzeug(), vorher);
    }
}

TEST_F(LgSichgViewTest, TheSecuringTabOfADocumentShowsTheView)
{
    Oeffne("LKW");
    // The fixture's view is dropped, so the only view on the document is the one the host makes.
    view.reset();
    FakeDialogs dialoge{run};
    CTabbedViewView host(&doc, [](int nKind, CQOR1Doc* pDoc) -> CGetAnsView* {
        if (nKind == CTabbedViewView::kLgSicherung)
            return new CQORLgSicherungView(pDoc);
        return MakeStandInView(nKind, pDoc);
    });
    host.SetProgramRun(&run);
    host.resize(1400, 760);
    auto* v = dynamic_cast<CQORLgSicherungView*>(host.GetView(CTabbedViewView::kLgSicherung));
    ASSERT_TRUE(v);
    ASSERT_TRUE(host.SelectTab(host.FindTabOfKind(CTabbedViewView::kLgSicherung)));
    EXPECT_EQ(host.GetSelectedView(), v);
    // Help goes to the help service installed by FakeDialogs, which only records the id.
    v->OnBefehl(Befehle::kCmdAnsichtHilfe);
    EXPECT_EQ(dialoge.helps, std::vector<quint32>{894});
    // The window as the user sees it: the strips above the load area.
    host.show();
    // Processes pending events so the shown window is laid out before it is grabbed.
    QCoreApplication::processEvents();
    const QImage img = host.grab().toImage();
    Speichere(img, QStringLiteral("securing_tab.png"));
    EXPECT_FALSE(v->GetLadeflaeche().isEmpty());
    // One rectangle per lashing point of the vehicle.
    EXPECT_EQ(v->GetPunktRechtecke().size(), v->GetFahrzeug()->GetZurrpunktListe().size());
    // The strips lie side by side above the load area.
    CRibBtnContainer* zoom = v->GetStreifen(CQORLgSicherungView::kStreifenZoom);
    CRibBtnContainer* sichg = v->GetStreifen(CQORLgSicherungView::kStreifenSichg);
    CRibBtnContainer* hilfe = v->GetStreifen(CQORLgSicherungView::kStreifenHilfe);
    // The strips are placed from x = 15 with 10-pixel gaps, and all of them end above the load
    // area.
    EXPECT_EQ(zoom->x(), 15);
    EXPECT_EQ(sichg->x(), zoom->x() + zoom->width() + 10);
    EXPECT_EQ(hilfe->x(), sichg->x() + sichg->width() + 10);
    EXPECT_LT(sichg->y() + sichg->height(), v->GetLadeflaeche().top());
}
