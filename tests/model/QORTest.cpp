// The loading plan: numbering, load units, selections, mass and centre of gravity.
#include "FahrzeugTestSupport.h"

#include "model/plan/CLadeeinheit.h"
#include "model/plan/CQOR.h"
#include "model/plan/tagLGINFO.h"
#include "model/vehicle/CFahrzeug.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

tagLGINFO* Neu(const char* name, int nTyp = 0)
{
    auto* p = new tagLGINFO;
    p->m_strName = name;
    p->m_nTyp = nTyp;
    return p;
}

std::vector<int> Nummern(const CQOR& q)
{
    std::vector<int> v;
    for (const tagLGINFO* p : q.GetLgInfos())
        v.push_back(p->m_nNummer);
    return v;
}

std::vector<std::string> Namen(const CQOR& q)
{
    std::vector<std::string> v;
    for (const tagLGINFO* p : q.GetLgInfos())
        v.push_back(p->m_strName);
    return v;
}

class QORTest : public ::testing::Test
{
protected:
    CFahrzeug m_fahrzeug;
    // m_q is declared after m_fahrzeug, so members are built in that order and &m_fahrzeug already
    // points at a constructed vehicle when the plan is created. The fixture hands the plan to the
    // vehicle and never deletes it itself.
    CQOR* m_q = new CQOR(&m_fahrzeug, 0, "Plan");

    QORTest() { m_fahrzeug.SetQor(m_q); }
};

} // namespace

TEST_F(QORTest, DefaultsOfANewPlan)
{
    EXPECT_EQ(m_q->GetFahrzeug(), &m_fahrzeug);
    EXPECT_EQ(m_q->m_strName, "Plan");
    EXPECT_EQ(m_q->m_nAnzahl, 4u);
    EXPECT_FLOAT_EQ(m_fahrzeug.GetQorAnzahl(), 4.0f);
    EXPECT_DOUBLE_EQ(m_q->GetSchwerpunktX(), -1.0);
    EXPECT_DOUBLE_EQ(m_q->GetMasse(), 0.0);
    EXPECT_DOUBLE_EQ(m_q->m_AnzeigeA.dWert1, 0.4);
    EXPECT_DOUBLE_EQ(m_q->m_AnzeigeB.dWert1, 1.2);
    EXPECT_DOUBLE_EQ(m_q->m_AnzeigeB.dWert2, 0.8);
    EXPECT_EQ(m_q->m_AnzeigeB.bFlags2[2], 1);
    EXPECT_EQ(m_q->m_AnzeigeA.bFlags2[2], 0);
    EXPECT_DOUBLE_EQ(m_q->m_dAnzeigeB, 0.5);
}

// Traced: equal names are numbered 1, 2, 3 within their group, and a lone name like B stays 0.
// Items of type 5 or 8 are also numbered across all such items by arrival: Air bag 1, Edge 2, Air
// bag 3.
TEST_F(QORTest, RunningNumbersPerNameAndAcrossFsmItems)
{
    m_q->AddLgInfo(std::unique_ptr<tagLGINFO>(Neu("A")), false);
    EXPECT_EQ(Nummern(*m_q), (std::vector<int>{0}));
    m_q->AddLgInfo(std::unique_ptr<tagLGINFO>(Neu("B")), false);
    m_q->AddLgInfo(std::unique_ptr<tagLGINFO>(Neu("A")), false);
    m_q->AddLgInfo(std::unique_ptr<tagLGINFO>(Neu("Air bag", 5)), false);
    m_q->AddLgInfo(std::unique_ptr<tagLGINFO>(Neu("A")), false);
    m_q->AddLgInfo(std::unique_ptr<tagLGINFO>(Neu("Edge", 8)), false);
    m_q->AddLgInfo(std::unique_ptr<tagLGINFO>(Neu("Air bag", 5)), false);
    EXPECT_PLAN_INVARIANTEN(*m_q);
    // Equal names stay together, in the order they came.
    EXPECT_EQ(Namen(*m_q), (std::vector<std::string>{"A", "A", "A", "B", "Air bag", "Air bag", "Edge"}));
    EXPECT_EQ(Nummern(*m_q), (std::vector<int>{1, 2, 3, 0, 1, 3, 2}));
    EXPECT_EQ(m_q->GetMaxFsmNummer(), 3);
    int n = 0;
    // GetMaxNummer returns the highest number for the name and writes how many loads carry it: 3
    // and 3 for A. An unknown name gives -1 and a count of 0.
    EXPECT_EQ(m_q->GetMaxNummer("A", &n), 3);
    EXPECT_EQ(n, 3);
    EXPECT_EQ(m_q->GetMaxNummer("C", &n), -1);
    EXPECT_EQ(n, 0);

    EXPECT_EQ(m_q->FindLgInfoByName("A", 2)->m_nNummer, 2);
    // The number must match exactly; the A group only has 1 to 3.
    EXPECT_EQ(m_q->FindLgInfoByName("A", 4), nullptr);
    EXPECT_EQ(m_q->FindFsmByNummer(2)->m_strName, "Edge");
    // No match is no load, not the last one of the list.
    EXPECT_EQ(m_q->FindFsmByNummer(9), nullptr);
    // Type 5 and 8 items start at 1, so number 0 finds none of them.
    EXPECT_EQ(m_q->FindFsmByNummer(0), nullptr);
}

TEST_F(QORTest, NumberingEqualNames)
{
    for (const char* s : {"X", "Y", "X", "Z", "X"})
        m_q->AddLgInfo(std::unique_ptr<tagLGINFO>(Neu(s)), false);
    for (tagLGINFO* p : m_q->GetLgInfos())
        p->m_nNummer = 7;
    // With true, the grouped X loads keep their 7s and only the single Y and Z drop to 0. The
    // loads are already grouped X, X, X, Y, Z because AddLgInfo keeps equal names together.
    m_q->NumberEqualNames(true);
    EXPECT_EQ(Nummern(*m_q), (std::vector<int>{7, 7, 7, 0, 0}));
    m_q->NumberEqualNames(false);
    EXPECT_PLAN_INVARIANTEN(*m_q);
    EXPECT_EQ(Namen(*m_q), (std::vector<std::string>{"X", "X", "X", "Y", "Z"}));
    EXPECT_EQ(Nummern(*m_q), (std::vector<int>{1, 2, 3, 0, 0}));
    // Here only the first X, which had 1, becomes 0; the other two keep 2 and 3.
    m_q->RenumberLgInfo("X", 0);
    EXPECT_EQ(Nummern(*m_q), (std::vector<int>{0, 2, 3, 0, 0}));
}

TEST_F(QORTest, CurrentLoadAndRemoval)
{
    tagLGINFO* a = Neu("A");
    tagLGINFO* b = Neu("B");
    // With true the new load becomes current, and the previously current one is returned: none for
    // a, then a for b.
    EXPECT_EQ(m_q->AddLgInfo(std::unique_ptr<tagLGINFO>(a), true), nullptr);
    EXPECT_EQ(m_q->AddLgInfo(std::unique_ptr<tagLGINFO>(b), true), a);
    EXPECT_EQ(m_q->GetAktuell(), b);
    // Another load leaving the plan leaves the current load current.
    std::unique_ptr<tagLGINFO> andere = m_q->RemoveLgInfo(a);
    EXPECT_EQ(m_q->GetAktuell(), b);
    // a goes back into the plan so it is owned again; after b is removed, exactly one load is
    // left.
    m_q->InsertLgInfoNachName(std::move(andere));
    std::unique_ptr<tagLGINFO> zurueck = m_q->RemoveLgInfo(b);
    EXPECT_EQ(zurueck.get(), b); // handed back, not deleted
    EXPECT_EQ(m_q->GetAktuell(), nullptr);
    // A load that is no longer in the plan is not found, so the call returns null.
    EXPECT_EQ(m_q->RemoveLgInfo(b), nullptr);
    EXPECT_EQ(m_q->GetLgInfos().size(), 1u);
    // Handed back, it can go into the plan again, after its namesakes.
    EXPECT_EQ(m_q->InsertLgInfoNachName(std::move(zurueck)), b);
    EXPECT_EQ(m_q->GetLgInfos().back(), b);
}

TEST_F(QORTest, LoadUnits)
{
    // The index is a position in the list: 0 puts a unit at the head, and an index equal to the
    // size appends. Later, 99 beyond the end also appends.
    EXPECT_EQ(m_q->InsertLadeeinheit(std::make_unique<CLadeeinheit>(2), 0)->GetId(), 2);
    m_q->InsertLadeeinheit(std::unique_ptr<CLadeeinheit>(new CLadeeinheit(4)), 1); // at the tail
    m_q->InsertLadeeinheit(std::unique_ptr<CLadeeinheit>(new CLadeeinheit(1)), 0); // at the head
    m_q->InsertLadeeinheit(std::unique_ptr<CLadeeinheit>(new CLadeeinheit(7)), 2); // before the third
    std::vector<int> ids;
    for (const CLadeeinheit* p : m_q->GetLadeeinheiten())
        ids.push_back(p->GetId());
    EXPECT_EQ(ids, (std::vector<int>{1, 2, 7, 4}));
    EXPECT_EQ(m_q->FindLadeeinheit(0), nullptr);
    EXPECT_EQ(m_q->FindLadeeinheit(7)->GetId(), 7);
    // The smallest id from 1 that no unit uses: ids 1, 2, 4 and 7 leave 3.
    EXPECT_EQ(m_q->GetFreeLadeeinheitId(), 3);

    int nIndex = -1;
    // No active id has been set yet, so no unit is removed and nIndex is not checked.
    EXPECT_EQ(m_q->RemoveAktiveLadeeinheit(&nIndex), nullptr);
    m_q->m_nAktiveLadeeinheit = 7;
    EXPECT_EQ(m_q->GetAktiveLadeeinheit()->GetId(), 7);
    std::unique_ptr<CLadeeinheit> weg = m_q->RemoveAktiveLadeeinheit(&nIndex);
    ASSERT_TRUE(weg);
    // Unit 7 sat at index 2 in 1, 2, 7, 4. A second call finds no unit with id 7 and returns null.
    EXPECT_EQ(nIndex, 2);
    EXPECT_EQ(m_q->RemoveAktiveLadeeinheit(&nIndex), nullptr);

    for (int i = 1; i <= 63; ++i)
        if (!m_q->FindLadeeinheit(i))
            m_q->InsertLadeeinheit(std::unique_ptr<CLadeeinheit>(new CLadeeinheit(i)), 99);
    // Once every id from 1 to 63 is taken, no free id is left and the answer is 0.
    EXPECT_EQ(m_q->GetFreeLadeeinheitId(), 0);
}

TEST_F(QORTest, SelectionsAndAssignments)
{
    tagLGINFO* frei = Neu("A");
    tagLGINFO* zugeordnet = Neu("B");
    tagLGINFO* fsm = Neu("Air bag", 5);
    tagLGINFO* verwaist = Neu("C");
    for (tagLGINFO* p : {frei, zugeordnet, fsm, verwaist})
        m_q->AddLgInfo(std::unique_ptr<tagLGINFO>(p), false);
    EXPECT_PLAN_INVARIANTEN(*m_q);
    auto* le = new CLadeeinheit(3);
    le->m_bVorhanden = 1;
    m_q->InsertLadeeinheit(std::unique_ptr<CLadeeinheit>(le), 0);
    zugeordnet->SetLeId(3);
    fsm->SetLeId(3);
    verwaist->SetLeId(5); // its unit no longer exists
    // State bit 1 is what CountMarkedLgInfo counts, and only A has it.
    frei->m_nState |= 1;

    EXPECT_EQ(m_q->CountFreeLgInfo(true), 1);
    EXPECT_EQ(m_q->CountMarkedLgInfo(), 1);
    EXPECT_EQ(m_q->GetFirstSelectedLgInfo(), nullptr);
    EXPECT_EQ(m_q->SelectAllFsm(1), 1);
    EXPECT_EQ(m_q->CountSelectedFsm(true), 1);
    EXPECT_TRUE(m_q->HasSelectedAssignedLgInfo());

    // Only loads whose unit exists and is flagged; the orphan is skipped, not dereferenced.
    EXPECT_EQ(m_q->SelectAssignedLgInfo(1, true), 2);
    EXPECT_FALSE(verwaist->m_bSelected);
    // With false, the check that the unit exists is dropped, so B, Air bag and the orphan C are
    // all selected.
    EXPECT_EQ(m_q->SelectAssignedLgInfo(1, false), 3);
    EXPECT_TRUE(verwaist->m_bSelected);
    EXPECT_EQ(m_q->CountSelectedLgInfo(true), 3);
    EXPECT_EQ(m_q->CountSelectedLgInfo(false), 1);
    // The search runs in list order; A is not selected, so B comes first.
    EXPECT_EQ(m_q->GetFirstSelectedLgInfo(), zugeordnet);

    // With false, each load's current selection is copied into its saved flag. With true, the FSM
    // item's saved flag ends up 0.
    m_q->StoreSelection(false);
    EXPECT_EQ(fsm->m_bSavedSelected, 1);
    EXPECT_EQ(frei->m_bSavedSelected, 0);
    m_q->StoreSelection(true);
    EXPECT_EQ(fsm->m_bSavedSelected, 0);

    m_q->ReleaseFsm(3);
    EXPECT_EQ(fsm->GetLeId(), 0);
    EXPECT_EQ(zugeordnet->GetLeId(), 3); // only FSM items are released
    EXPECT_EQ(m_q->SelectAllFsm(0), 1);
    EXPECT_FALSE(fsm->m_bSelected);
}

// Traced for position (1, 2): at 0° it is (1 + 0.5, 2 + 1 − 0.25) and at 90° it is (1 + 0.25, 2 +
// 0.5). At 180° it is (1 + 2 − 0.5, 2 + 0.25) and at 270° it is (1 + 1 − 0.25, 2 + 2 − 0.5). At
// 45° it is the same as at 0°.
TEST_F(QORTest, CentreOfGravityByRotation)
{
    struct Fall
    {
        int nDrehung;
        double x, y;
    };
    // Load 2 x 1 m at (1, 2), centre 0.5 along its length and 0.25 along its width, 0.7 high.
    const Fall faelle[] = {
        {0, 1.5, 2.75}, {90, 1.25, 2.5}, {180, 2.5, 2.25}, {270, 1.75, 3.5}, {45, 1.5, 2.75}};
    tagLGINFO* p = Neu("A");
    p->m_dLaenge = 2.0;
    p->m_dBreite = 1.0;
    p->m_dSPLaenge = 0.5;
    p->m_dSPBreite = 0.25;
    p->m_dSPHoehe = 0.7;
    p->m_dPosX = 1.0;
    p->m_dPosY = 2.0;
    p->m_dSPMasse = 3.0;
    m_q->AddLgInfo(std::unique_ptr<tagLGINFO>(p), false);
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.nDrehung);
        p->m_nDrehung = f.nDrehung;
        double m = 0, x = 0, y = 0, z = 0;
        m_q->CalcSchwerpunkt(&m, &x, &y, &z);
        EXPECT_DOUBLE_EQ(m, 3.0);
        EXPECT_DOUBLE_EQ(x, f.x);
        EXPECT_DOUBLE_EQ(y, f.y);
        EXPECT_DOUBLE_EQ(z, 0.7);
    }
    // A second load weighs in by its mass.
    tagLGINFO* q = Neu("B");
    q->m_dPosX = 5.0;
    q->m_dSPMasse = 1.0;
    m_q->AddLgInfo(std::unique_ptr<tagLGINFO>(q), false);
    p->m_nDrehung = 0;
    EXPECT_NE(m_q->UpdateSchwerpunkt(), 0);
    EXPECT_DOUBLE_EQ(m_q->GetMasse(), 4.0);
    // (4.5 + 5) / 4 = 2.375. B has no height set, so Z is 2.1 / 4 = 0.525.
    EXPECT_DOUBLE_EQ(m_q->GetSchwerpunktX(), (3.0 * 1.5 + 5.0) / 4.0);
    EXPECT_DOUBLE_EQ(m_q->GetSchwerpunktZ(), 3.0 * 0.7 / 4.0);
}

TEST_F(QORTest, ChangeFlagsOfTheCentreOfGravity)
{
    double m = -1, x = -1, y = -1, z = -1;
    // With no loads the call returns 0 and still writes 0 to every output, overwriting the −1s.
    EXPECT_EQ(m_q->CalcSchwerpunkt(&m, &x, &y, &z), 0);
    EXPECT_EQ(m, 0.0);
    EXPECT_EQ(x, 0.0);
    EXPECT_EQ(y, 0.0);
    EXPECT_EQ(z, 0.0);

    tagLGINFO* p = Neu("A");
    p->m_dSPMasse = 2.0;
    p->m_dPosX = 1.0;
    m_q->AddLgInfo(std::unique_ptr<tagLGINFO>(p), false);
    // The first update with a load returns 8|48, and an unchanged repeat returns 0. A moved X
    // gives 8|32, and a changed mass alone gives 48.
    EXPECT_EQ(m_q->UpdateSchwerpunkt(), 8 | 48);
    EXPECT_EQ(m_q->UpdateSchwerpunkt(), 0);
    p->m_dPosX = 2.0;
    EXPECT_EQ(m_q->UpdateSchwerpunkt(), 8 | 32);
    p->m_dSPHoehe = 1.0; // height alone raises no flag
    EXPECT_EQ(m_q->UpdateSchwerpunkt(), 0);
    p->m_dSPMasse = 3.0;
    EXPECT_EQ(m_q->UpdateSchwerpunkt(), 48);

    // Each plan compares with its own last result: a second plan with the same loads still changes.
    CFahrzeug andere;
    auto* q2 = new CQOR(&andere, 0, "Other");
    andere.SetQor(q2);
    tagLGINFO* p2 = Neu("A");
    *p2 = *p;
    q2->AddLgInfo(std::unique_ptr<tagLGINFO>(p2), false);
    EXPECT_EQ(q2->UpdateSchwerpunkt(), 8 | 48);
    // m_q's loads have not changed since its last update, so the second plan's update leaves its
    // result unchanged.
    EXPECT_EQ(m_q->UpdateSchwerpunkt(), 0);
}

TEST_F(QORTest, ADraggedLoadCountsOnce)
{
    struct Ziehen : IQorZiehQuelle
    {
        tagLGINFO* p = nullptr;
        tagLGINFO* GetGezogeneLadung() const override { return p; }
    } ziehen;
    tagLGINFO* a = Neu("A");
    a->m_dSPMasse = 1.0;
    tagLGINFO* b = Neu("B");
    b->m_dSPMasse = 3.0;
    b->m_dPosX = 4.0;
    m_q->AddLgInfo(std::unique_ptr<tagLGINFO>(a), false);
    m_q->AddLgInfo(std::unique_ptr<tagLGINFO>(b), false);
    ziehen.p = a;
    // The drag source reports a as the dragged load. The result of mass 4 and x = (1·0 + 3·4) / 4
    // = 3 shows that a is counted once; counting it twice would give mass 5.
    m_q->SetZiehQuelle(&ziehen);
    double m = 0, x = 0;
    // The y and z outputs may be null when they are not needed.
    m_q->CalcSchwerpunkt(&m, &x, nullptr, nullptr);
    // ziehen lives on the stack, so the plan must not keep pointing at it after this test.
    m_q->SetZiehQuelle(nullptr);
    EXPECT_DOUBLE_EQ(m, 4.0);
    EXPECT_DOUBLE_EQ(x, 3.0);
}

TEST_F(QORTest, DeletingThePlanClearsTheVehiclesPointer)
{
    m_q->AddLgInfo(std::unique_ptr<tagLGINFO>(Neu("A")), false);
    m_q->InsertLadeeinheit(std::unique_ptr<CLadeeinheit>(new CLadeeinheit(1)), 0);
    // m_Anzeige is keyed by the load's pointer, so deleting the plan also tears down this display
    // entry.
    m_q->m_Anzeige[m_q->GetLgInfos().front()] = std::make_unique<tagGUILG>();
    delete m_q;
    // The plan's destructor clears the vehicle's pointer, so destroying the fixture's vehicle
    // afterwards finds no plan.
    EXPECT_EQ(m_fahrzeug.GetQor(), nullptr);
}
