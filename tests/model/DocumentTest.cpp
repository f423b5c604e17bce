// The document: accessors, the vehicle worked on, recalculation order, saving and the close-time
// write-back.
#include "FahrzeugTestSupport.h"

#include "model/archive/ArchiveError.h"
#include "model/archive/ArchiveReader.h"
#include "model/archive/ArchiveWriter.h"
#include "model/document/CQOR1Doc.h"
#include "model/document/DocumentHost.h"
#include "model/document/DokumentBearbeitung.h"
#include "model/document/FormularBearbeitung.h"
#include "model/plan/CQOR.h"
#include "model/plan/tagLGINFO.h"
#include "model/text/TextProvider.h"
#include "model/vehicle/CAuflieger.h"
#include "model/vehicle/CFahrzeug.h"
#include "model/vehicle/CSattelzugmaschine.h"
#include "model/vehicle/CZugmaschine.h"
#include "model/vehicle/FahrzeugArt.h"
#include "model/vehicle/SYs2X.h"
#include "model/vehicle/tagZLINFO.h"
#include "tests/support/LadungBau.h"
#include "tests/support/MarkenTestZugang.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using fahrzeugtest::Erzeuge;

// Every fake appends to this one list, so a test can compare in a single vector the order of host
// calls, recalculations and file writes; SetUp points it at the fixture's vector and TearDown
// clears it again.
std::vector<std::string>* g_pLog = nullptr;

// Entries are dropped while no test has set g_pLog, so fakes that run outside SetUp and TearDown
// log nothing.
void Log(const std::string& s)
{
    if (g_pLog)
        g_pLog->push_back(s);
}

// A rigid truck that logs "Recalc <name>" before the base recalculation runs, so a test can see
// which vehicles the document recalculates and in what order.
class LogZug : public CZugmaschine
{
public:
    void Recalc() override
    {
        Log("Recalc " + m_strName);
        CZugmaschine::Recalc();
    }
};

// The same logging wrapper as LogZug, used for the semi-trailer that Sattelzug() builds.
class LogAuflieger : public CAuflieger
{
public:
    void Recalc() override
    {
        Log("Recalc " + m_strName);
        CAuflieger::Recalc();
    }
};

// The same logging wrapper, used for the tractor that Sattelzug() builds.
class LogSattel : public CSattelzugmaschine
{
public:
    void Recalc() override
    {
        Log("Recalc " + m_strName);
        CSattelzugmaschine::Recalc();
    }
};

// A host that turns each view call into a log line and answers from its public fields: whether
// leaving the views is refused, the active view mode, and what the file dialog returns.
class FakeHost : public DocumentHost
{
public:
    void UpdateAllViews(UpdateHinweis eHinweis, bool bOhne) override
    {
        // The hint is logged as its integer, so the expected logs read "Update 55" and "Update 0";
        // " others" is appended only when bOhne is set.
        Log("Update " + std::to_string(int(eHinweis)) + (bOhne ? " others" : ""));
    }
    bool QueryLeaveViews(VerlassenGrund eGrund, int nArg, std::string& message) override
    {
        Log("Leave " + std::to_string(int(eGrund)) + " " + std::to_string(nArg));
        // The refusal text is appended to the caller's message. The refusal test shows that a true
        // return stops the change and that the document then shows this text under the "Note"
        // caption.
        message += m_strVerweigerung;
        return m_bVerweigern;
    }
    int NotifyViews(DokumentMeldung eMeldung, int nValue) override
    {
        Log("Notify " + std::to_string(int(eMeldung)) + " " + std::to_string(nValue));
        // The answer is 0 whatever the message, so the document never gets a different reply back
        // from the views.
        return 0;
    }
    void RedrawViews() override { Log("Redraw"); }
    // The title is only stored, so tests can compare the caption the document built, including its
    // "*" for modified.
    void SetFrameTitle(const std::string& t) override { m_strTitel = t; }
    bool IsActiveViewModeSet() override { return m_bAnsichtModus; }
    void ShowMessage(const std::string& caption, const std::string& body, int nButton) override
    {
        Log("Message " + caption + ": " + body + " " + std::to_string(nButton));
    }
    // The log records whether a combination ("kmb") or a single vehicle ("qor") is being named,
    // the extension and the preset name. The folder and name come from the fields, and m_nButton
    // decides whether the document takes the answer.
    int AskFileName(bool bKombi, const std::string& ext, const std::string& preset, std::string& folder,
                    std::string& name) override
    {
        Log("Ask " + std::string(bKombi ? "kmb " : "qor ") + ext + " " + preset);
        folder = m_strOrdner;
        name = m_strName;
        return m_nButton;
    }
    void OpenPrintDialog(CFahrzeug* pVorn, CFahrzeug* pAnh, CQOR1Doc*) override
    {
        // The trailer is logged as "-" when none is handed over, so a single vehicle's print shows
        // up clearly.
        Log("Print " + pVorn->m_strName + " " + (pAnh ? pAnh->m_strName : "-"));
    }

    // When true, QueryLeaveViews reports a refusal, and SetAktivIndex must then keep the old
    // index.
    bool m_bVerweigern = false;
    std::string m_strVerweigerung;
    std::string m_strTitel;
    bool m_bAnsichtModus = false;
    // The folder and name the save dialog answers with; the document adds the extension, as
    // "/data/" and "Zug1" become "/data/Zug1.kmb".
    std::string m_strOrdner = "/tmp/";
    std::string m_strName = "Neu";
    // Any other value, such as the 2 used in the cancel test, makes the save answer kAbgelehnt.
    int m_nButton = DocumentHost::kButtonOk;
};

// An open file reduced to its path and to whether it may be written; IsWritable reads only
// bSchreibbar.
struct MemFile : OpenVehicleFile
{
    std::string path;
    bool bSchreibbar = true;
};

// Files in memory: each write is logged with its entries, value and texts.
class FakeAccess : public VehicleFileAccess
{
public:
    bool WriteFahrzeugToFile(CFahrzeug* p, const std::string& folder, std::string* pPath, int* pIndex,
                             const std::string& fileName, std::unique_ptr<OpenVehicleFile>* ppFile,
                             int nValue, const std::string& text) override
    {
        // A failed open ends the write before anything is logged, so a failed save leaves no
        // "Write" line.
        if (!Oeffne(folder, pPath, fileName, ppFile))
            return false;
        // The entry comes first, so a save into a new file shows "#0" for the first vehicle
        // written.
        Log("Write " + Eintrag(p, pIndex) + " v" + std::to_string(nValue) + " " + text);
        return true;
    }
    // Both vehicles in one write: one line.
    bool WriteKombinationToFile(CFahrzeug* pZug, CFahrzeug* pAnh, const std::string& folder,
                                std::string* pPath, int* pZugIndex, int* pAnhIndex,
                                const std::string& fileName, std::unique_ptr<OpenVehicleFile>* ppFile,
                                int nValue, const std::string& zugText, const std::string& anhText, bool,
                                bool) override
    {
        // Both vehicles share one open, so setting m_nFehlerAb to 0 fails the combined write as a
        // whole rather than just one vehicle.
        if (!Oeffne(folder, pPath, fileName, ppFile))
            return false;
        // The towing vehicle's entry is numbered in its own statement before the trailer's,
        // because the evaluation order inside one concatenation is unspecified. This fixes the
        // order to "#0" for the tractor and "#1" for the trailer in a new file.
        const std::string zug = Eintrag(pZug, pZugIndex);
        Log("Write " + zug + " " + zugText + " + " + Eintrag(pAnh, pAnhIndex) + " " + anhText + " v" +
            std::to_string(nValue));
        return true;
    }
    bool IsWritable(const OpenVehicleFile& f) const override
    {
        // The cast holds only for files made by Oeffne or handed in by the tests, which are all
        // MemFile.
        return static_cast<const MemFile&>(f).bSchreibbar;
    }
    bool ReadRootValue(OpenVehicleFile&, int* pValue) override
    {
        *pValue = m_nRoot;
        // Reading the root always succeeds, so the close-time write-back depends only on the
        // folder and on whether the file is writable.
        return true;
    }
    bool WriteRootValue(OpenVehicleFile&, int nValue) override
    {
        Log("Root " + std::to_string(nValue));
        // Storing the value lets the close test read the result from m_nRoot after the document is
        // gone.
        m_nRoot = nValue;
        return true;
    }

    // The root value of the one simulated file. It belongs to the fixture, so it outlives each
    // document of a test.
    int m_nRoot = 0;
    // The next entry number handed out in the current file; Oeffne resets it to 0 whenever a new
    // file is made.
    int m_nEintraege = 0;
    int m_nFehlerAb = -1; // writes left before one fails; -1 never

private:
    // The file of a write: a new one, or the open one; false when the write fails.
    bool Oeffne(const std::string& folder, std::string* pPath, const std::string& fileName,
                std::unique_ptr<OpenVehicleFile>* ppFile)
    {
        // With m_nFehlerAb at 1, one write passes and the counter drops to 0, so the next write
        // fails. At -1 the counter is never decremented and no write fails.
        if (m_nFehlerAb == 0)
            return false;
        if (m_nFehlerAb > 0)
            --m_nFehlerAb;
        // A non-empty file name means a new file. Its path becomes folder + fileName, the document
        // receives the new file through ppFile and numbering restarts at 0.
        if (!fileName.empty()) {
            auto f = std::make_unique<MemFile>();
            f->path = folder + fileName;
            *pPath = f->path;
            *ppFile = std::move(f);
            m_nEintraege = 0;
            return true;
        }
        // Without a new name the write goes into the file already open, which must exist and be
        // writable; this is how the read-only test gets kFehler.
        return *ppFile && IsWritable(**ppFile);
    }
    std::string Eintrag(CFahrzeug* p, int* pIndex)
    {
        // An index of -1 means the vehicle has no entry yet, so it takes the next free number and
        // that number is written back through pIndex. A known index is reused, so a second save
        // writes the same "#0" and "#1" again.
        if (*pIndex == -1)
            *pIndex = m_nEintraege++;
        return p->m_strName + " #" + std::to_string(*pIndex);
    }
};

class DocumentTest : public ::testing::Test
{
protected:
    // Log writes only between SetUp and TearDown, so each test starts with an empty list of its
    // own.
    void SetUp() override { g_pLog = &m_log; }
    void TearDown() override { g_pLog = nullptr; }

    // A rigid truck with its plan.
    CFahrzeug* Lkw(const char* name = "Lkw")
    {
        auto* p = new LogZug;
        // Kind 0 with two axles. The first axle entry 1.2 and the length 7.2 are the A and L that
        // the length test adds to 8.4 for a single truck.
        fahrzeugtest::Setze(*p, {0, {{1.2, 4, 8}, {3.6, 3, 9}}, 18.0, 7.2});
        p->m_strName = name;
        // The truck carries its own plan, so it is the vehicle with a load area wherever it stands
        // alone.
        p->SetQor(new CQOR(p, 0, "Plan"));
        return p;
    }
    // A semi-trailer tractor and its semi-trailer, the trailer being the document's vehicle.
    CFahrzeug* Sattelzug()
    {
        auto* z = new LogSattel;
        // Kind 4 with length 0.0: the tractor has no load area, and no plan is given to it.
        fahrzeugtest::Setze(*z, {4, {{1.0, 6, 8}, {3.8, 4, 11.5}}, 18.0, 0.0});
        z->m_strName = "SZM";
        // The wheelbase correction is subtracted in the overall length of the combination, as in
        // 3.8 - 0.4 + 13.6 - 1.5.
        z->m_dRadstandKorrektur = 0.4;
        auto* a = new LogAuflieger;
        // The semi-trailer has four axle entries; its first entry 1.5 is the A and 13.6 the L used
        // in the length test.
        fahrzeugtest::Setze(*a, {3, {{1.5, 0, 0}, {7.0, 3, 8}, {1.3, 3, 8}, {1.3, 3, 8}}, 36.0, 13.6});
        a->m_strName = "Auflieger";
        a->SetQor(new CQOR(a, 0, "Plan"));
        // The pair is linked before the trailer is returned, so a document given the trailer
        // reaches the tractor through GetPartner and GetZugfahrzeug.
        CFahrzeug::Koppeln(*z, *a);
        return a;
    }

    // The captions the titles and messages look up. The expected strings in the tests, such as
    // "Rigid truck" or the "Note" message caption, come from this table.
    CTableTextProvider m_texte{{{294, "Rigid truck"},
                                {266, "Van"},
                                {242, "Drawbar trailer"},
                                {241, "Centre-axle trailer"},
                                {243, "Semi-trailer"},
                                {293, "Semi-trailer tractor"},
                                {273, "Note"}}};
    // The scope is declared after m_texte, so it is built after the table and torn down before it.
    ScopedTextProvider m_scope{&m_texte};
    std::vector<std::string> m_log;
    FakeHost m_host;
    FakeAccess m_access;
};

// Each case pairs a kind with the single-vehicle kind the document reports: every towing kind, and
// the van, gives 1, and every trailer kind gives 2.
TEST_F(DocumentTest, SingleVehicleHasNoPartnerAndKeepsItsKind)
{
    struct Fall
    {
        int nArt;
        bool bArt5;
        int nEinzelArt;
    } faelle[] = {{0, false, 1}, {0, true, 1}, {4, false, 1}, {1, false, 2}, {2, false, 2}, {3, false, 2}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.nArt);
        auto v = Erzeuge({f.nArt, {{1.0, 2, 8}, {3.0, 2, 8}, {1.0, 2, 8}}, 18.0, 7.0});
        // Axle flag 9 is the sub-type flag that the title test names as a van; it does not change
        // the single kind.
        if (f.bArt5)
            v->m_nAchsFlags[9] = 1;
        CQOR1Doc doc(&m_host, &m_access);
        // release() hands the vehicle to the document, which keeps it for its own lifetime in this
        // loop.
        doc.SetFahrzeug(v.release());
        EXPECT_EQ(doc.GetAnhaenger(), nullptr);
        EXPECT_EQ(doc.GetZugfahrzeug(), nullptr);
        EXPECT_EQ(doc.GetFirstFahrzeug(), doc.GetFahrzeug());
        EXPECT_EQ(doc.GetAktivFahrzeug(false), doc.GetFahrzeug());
        EXPECT_EQ(doc.GetEinzelFahrzeugArt(), f.nEinzelArt);
        EXPECT_EQ(doc.GetAktivFahrzeugArt(), f.nEinzelArt);
        // A single vehicle accepts only its own kind: asking for the other kind fails, while
        // asking for its own succeeds.
        EXPECT_FALSE(doc.SetAktivFahrzeugArt(f.nEinzelArt == 1 ? 2 : 1, true, false));
        EXPECT_TRUE(doc.SetAktivFahrzeugArt(f.nEinzelArt, true, false));
        EXPECT_FALSE(doc.IsSattelKombination());
    }
}

TEST_F(DocumentTest, EmptyDocumentAnswersNull)
{
    CQOR1Doc doc(&m_host, &m_access);
    // Without a vehicle every accessor answers null or zero, and the calls below must not reach
    // the host or the file fakes.
    EXPECT_EQ(doc.GetAktivFahrzeug(true), nullptr);
    EXPECT_EQ(doc.GetAktivPlan(), nullptr);
    EXPECT_EQ(doc.GetMaxNutzlast(), 0.0);
    EXPECT_EQ(doc.GetGesamtlaenge(), 0.0f);
    EXPECT_EQ(doc.GetAnhaengerVersatz(), 0.0);
    EXPECT_EQ(doc.GetEinzelFahrzeugArt(), 0);
    doc.OnFahrzeugChanged(true);
    // A save with nothing to write still reports kGespeichert, and the empty log shows that no
    // dialog was asked and nothing was written.
    EXPECT_EQ(doc.SaveFahrzeugDateien(false), CQOR1Doc::kGespeichert);
    EXPECT_TRUE(m_log.empty());
}

TEST_F(DocumentTest, MaxPayloadOfTheScalesIsTheLargerOfVehicleAndPartner)
{
    CQOR1Doc doc(&m_host, &m_access);
    doc.SetFahrzeug(Sattelzug());
    CFahrzeug* pAuflieger = doc.GetFahrzeug();
    CFahrzeug* pZug = doc.GetZugfahrzeug();
    // The tractor has no load area and no payload of its own.
    pAuflieger->GetNutzlastKurve().SetMaxNutzlast(24.5);
    pZug->GetNutzlastKurve().SetMaxNutzlast(0.0);
    // The vehicle's own rule still gives the smaller of the two; the scales take the larger.
    EXPECT_EQ(pAuflieger->GetMaxNutzlast(false), 0.0);
    EXPECT_EQ(doc.GetMaxNutzlast(), 24.5);
    pZug->GetNutzlastKurve().SetMaxNutzlast(30.0);
    EXPECT_EQ(pAuflieger->GetMaxNutzlast(false), 24.5);
    EXPECT_EQ(doc.GetMaxNutzlast(), 30.0);
    // A single vehicle answers its own.
    CQOR1Doc einzel(&m_host, &m_access);
    einzel.SetFahrzeug(Lkw());
    einzel.GetFahrzeug()->GetNutzlastKurve().SetMaxNutzlast(9.25);
    EXPECT_EQ(einzel.GetMaxNutzlast(), 9.25);
}

TEST_F(DocumentTest, SemiTrailerCombinationWorksOnTheTrailerWhereALoadAreaIsNeeded)
{
    CQOR1Doc doc(&m_host, &m_access);
    doc.SetFahrzeug(Sattelzug());
    CFahrzeug* a = doc.GetFahrzeug();
    CFahrzeug* z = a->GetPartner();
    EXPECT_EQ(doc.GetAnhaenger(), a);
    EXPECT_EQ(doc.GetZugfahrzeug(), z);
    EXPECT_EQ(doc.GetFirstFahrzeug(), z);
    EXPECT_TRUE(doc.IsSattelKombination());
    // A combination has no single kind, so it answers 0.
    EXPECT_EQ(doc.GetEinzelFahrzeugArt(), 0);
    EXPECT_EQ(a->m_pDoc, &doc);
    EXPECT_EQ(z->m_pDoc, &doc);

    // Kind 1 selects the towing vehicle, which is index 2, and kind 2 selects the trailer at index
    // 1; kind 3 is refused.
    EXPECT_TRUE(doc.SetAktivFahrzeugArt(1, false, false));
    EXPECT_EQ(doc.GetAktivIndex(), 2);
    EXPECT_EQ(doc.GetAktivFahrzeugArt(), 1);
    // Asked with true, the document answers with the vehicle that has a load area, the trailer,
    // even while the tractor is active; asked with false, it answers with the tractor.
    EXPECT_EQ(doc.GetAktivFahrzeug(true), a);
    EXPECT_EQ(doc.GetAktivFahrzeug(false), z);
    // The tractor has no plan: the semi-trailer's plan is the one worked on.
    EXPECT_EQ(doc.GetAktivPlan(), a->GetQor());
    // The frame title follows the active vehicle, so switching to the tractor renames the frame
    // after it.
    EXPECT_EQ(m_host.m_strTitel, "SZM [Semi-trailer tractor]");

    EXPECT_TRUE(doc.SetAktivFahrzeugArt(2, false, false));
    EXPECT_EQ(doc.GetAktivIndex(), 1);
    EXPECT_EQ(doc.GetAktivFahrzeug(false), a);
    EXPECT_FALSE(doc.SetAktivFahrzeugArt(3, false, false));
}

TEST_F(DocumentTest, CouplingATrailerMakesItTheVehicleWorkedOnAndUncouplingHandsItBack)
{
    CQOR1Doc doc(&m_host, &m_access);
    doc.SetFahrzeug(Lkw("Zug"));
    // The open file is given front entry 0 and trailer entry -1, which means the trailer has no
    // entry yet.
    doc.SetOpenFile(std::make_unique<MemFile>(), "/tmp/Zug.qor", 0, -1);
    CFahrzeug* pZug = doc.GetFahrzeug();
    auto anh = Erzeuge({1, {{1.5, 2, 8}, {4.0, 2, 8}}, 18.0, 6.0});
    anh->m_strName = "Anh";
    CFahrzeug* pAnh = anh.get();
    m_log.clear();
    // bZL starts as true so the check below shows the document wrote it; a truck without equipment
    // has nothing to remove.
    bool bZL = true;
    ASSERT_TRUE(doc.KoppleAnhaenger(std::move(anh), 3, &bZL));
    EXPECT_FALSE(bZL);
    EXPECT_EQ(doc.GetFahrzeug(), pAnh);
    EXPECT_EQ(doc.GetAnhaenger(), pAnh);
    EXPECT_EQ(doc.GetZugfahrzeug(), pZug);
    EXPECT_EQ(pZug->GetPartner(), pAnh);
    EXPECT_EQ(pAnh->GetPartner(), pZug);
    EXPECT_EQ(pAnh->m_pDoc, &doc);
    EXPECT_EQ(doc.GetAnhaengerIndex(), 3);
    EXPECT_EQ(doc.GetAktivIndex(), CQOR1Doc::kAktivAnhaenger);
    // The views learn of the new vehicle worked on and are updated after the recalculation.
    EXPECT_EQ(m_log,
              (std::vector<std::string>{"Redraw", "Notify 1 0", "Recalc Zug", "Update 55", "Update 0"}));

    // A second trailer is not taken while one is coupled.
    auto zweiter = Erzeuge({1, {{1.5, 2, 8}, {4.0, 2, 8}}, 18.0, 6.0});
    // Coupling a second trailer is refused, and both the coupled trailer and its entry index stay
    // as they were.
    EXPECT_FALSE(doc.KoppleAnhaenger(std::move(zweiter), 4));
    EXPECT_EQ(doc.GetAnhaenger(), pAnh);
    EXPECT_EQ(doc.GetAnhaengerIndex(), 3);

    // Uncoupled while the towing vehicle is worked on: it stays alone, under no file name.
    ASSERT_TRUE(doc.SetAktivIndex(CQOR1Doc::kAktivZugfahrzeug, false, false));
    std::unique_ptr<CFahrzeug> ab = doc.KoppleAb();
    ASSERT_EQ(ab.get(), pAnh);
    EXPECT_EQ(ab->GetPartner(), nullptr);
    EXPECT_EQ(pZug->GetPartner(), nullptr);
    EXPECT_EQ(doc.GetFahrzeug(), pZug);
    EXPECT_EQ(doc.GetAnhaenger(), nullptr);
    // After uncoupling, the trailer index reads -2 and the path is cleared, so a later save asks
    // for a new name.
    EXPECT_EQ(doc.GetAnhaengerIndex(), -2);
    EXPECT_EQ(doc.GetPathName(), "");
    // With no trailer left, the active index returns to the kAktivAnhaenger value and the title
    // names the truck alone.
    EXPECT_EQ(doc.GetAktivIndex(), CQOR1Doc::kAktivAnhaenger);
    EXPECT_EQ(m_host.m_strTitel, "Zug [Rigid truck]");
    // With nothing coupled, a second KoppleAb returns null and changes nothing.
    EXPECT_EQ(doc.KoppleAb(), nullptr);

    // The trailer handed back can be coupled again.
    ASSERT_TRUE(doc.KoppleAnhaenger(std::move(ab), -1));
    EXPECT_EQ(doc.GetAnhaenger(), pAnh);
    EXPECT_EQ(doc.GetAnhaengerIndex(), -1);

    // Nothing to couple to.
    CQOR1Doc leer(&m_host, &m_access);
    // A document without a vehicle refuses the trailer and still holds no vehicle afterwards.
    EXPECT_FALSE(leer.KoppleAnhaenger(Erzeuge({1, {{1.5, 2, 8}, {4.0, 2, 8}}, 18.0, 6.0}), 1));
    EXPECT_EQ(leer.GetFahrzeug(), nullptr);
}

TEST_F(DocumentTest, ARigidTruckLosesItsTypeFiveEquipmentWhenATrailerIsCoupled)
{
    struct Fall
    {
        const char* name;
        int nArt;
        std::vector<int> typen; // equipment of the towing vehicle
        bool bEntfernt;         // type 5 removed
        std::vector<int> typenDanach;
    } faelle[] = {
        {"truck", FahrzeugArt::kZugmaschine, {5, 1, 5}, true, {1}},
        {"truck without", FahrzeugArt::kZugmaschine, {1, 2}, false, {1, 2}},
        {"tractor keeps it", FahrzeugArt::kSattelzugmaschine, {5}, false, {5}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        CQOR1Doc doc(&m_host, &m_access);
        // Only the truck gets a load length (7.2); the tractor gets 0.0, like the one Sattelzug()
        // builds.
        auto zug = Erzeuge({f.nArt, {{1.2, 4, 8}, {3.6, 3, 9}}, 18.0, f.nArt == 0 ? 7.2 : 0.0});
        for (int nTyp : f.typen) {
            auto p = std::make_unique<tagZLINFO>();
            p->m_nTyp = nTyp;
            zug->AddZL(std::move(p));
        }
        CFahrzeug* pZug = zug.get();
        doc.SetFahrzeug(zug.release());
        // Kind 1 is coupled behind the truck and kind 3 behind the tractor, which matches the
        // kinds the other tests pair.
        const int nAnhArt = f.nArt == 0 ? 1 : 3;
        // bZL is preset to the opposite of the expected answer, so the check proves the document
        // set it.
        bool bZL = !f.bEntfernt;
        ASSERT_TRUE(doc.KoppleAnhaenger(
            Erzeuge({nAnhArt, {{1.5, 2, 8}, {4.0, 2, 8}, {1.3, 2, 8}}, 18.0, 6.0}), 1, &bZL));
        EXPECT_EQ(bZL, f.bEntfernt);
        std::vector<int> typen;
        for (const auto& p : pZug->m_ZLInfos)
            typen.push_back(p->m_nTyp);
        // The order of the equipment after removal is not part of the rule, so the list is sorted
        // before comparing.
        std::sort(typen.begin(), typen.end());
        EXPECT_EQ(typen, f.typenDanach);
        // Removing type 5 marks the towing vehicle as modified; when nothing is removed, no mark
        // is set.
        EXPECT_EQ(pZug->IsModified(), f.bEntfernt);
    }
}

TEST_F(DocumentTest, StartValueKeepsSingleModeBesideTheEntry)
{
    for (bool bEinzel : {false, true})
        for (int nEintrag : {0, 1, 2, 63, 127}) {
            SCOPED_TRACE(std::to_string(bEinzel) + " " + std::to_string(nEintrag));
            // Bit 0 of the value carries single-vehicle mode, and the entry numbers 0 through 127
            // read back unchanged.
            const int nWert = CQOR1Doc::SchreibeStartWert({bEinzel, nEintrag});
            EXPECT_EQ(nWert & 1, bEinzel ? 1 : 0);
            const CQOR1Doc::StartWert w = CQOR1Doc::LeseStartWert(nWert);
            EXPECT_EQ(w.bEinzelFahrzeug, bEinzel);
            EXPECT_EQ(w.nEintrag, nEintrag);
        }
    // The entry is read from seven bits.
    EXPECT_EQ(CQOR1Doc::LeseStartWert(CQOR1Doc::SchreibeStartWert({true, 128 + 5})).nEintrag, 5);

    // Single-vehicle mode is also kept in the front vehicle's header record.
    CQOR1Doc doc(&m_host, &m_access);
    doc.SetFahrzeug(Sattelzug());
    CFahrzeug* pVorn = doc.GetFirstFahrzeug();
    // The second header field is set beforehand to show that SetEinzelFahrzeug clears it to 0.
    pVorn->m_nKopf[1] = 7;
    doc.SetEinzelFahrzeug(true);
    EXPECT_TRUE(doc.m_bEinzelFahrzeug);
    // The first header field of the front vehicle (the tractor here) mirrors the flag as 1 or 0.
    EXPECT_EQ(pVorn->m_nKopf[0], 1);
    EXPECT_EQ(pVorn->m_nKopf[1], 0);
    doc.SetEinzelFahrzeug(false);
    EXPECT_FALSE(doc.m_bEinzelFahrzeug);
    EXPECT_EQ(pVorn->m_nKopf[0], 0);
}

TEST_F(DocumentTest, ChangingTheVehicleAsksTheViewsAndKeepsTheIndexOnRefusal)
{
    CQOR1Doc doc(&m_host, &m_access);
    doc.SetFahrzeug(Sattelzug());
    m_host.m_bVerweigern = true;
    m_host.m_strVerweigerung = "Finish the wizard first.";
    // The request goes to the views first with reason 1 and argument 0. A refusal shows the
    // collected text in a message and keeps the index at 0.
    EXPECT_FALSE(doc.SetAktivIndex(2, true, true));
    EXPECT_EQ(doc.GetAktivIndex(), 0);
    EXPECT_EQ(m_log, (std::vector<std::string>{"Leave 1 0", "Message Note: Finish the wizard first. 668"}));

    m_log.clear();
    m_host.m_bVerweigern = false;
    EXPECT_TRUE(doc.SetAktivIndex(2, true, true));
    // Once the views let go, the change follows the same Redraw and Notify pair that coupling
    // sends.
    EXPECT_EQ(m_log, (std::vector<std::string>{"Leave 1 0", "Redraw", "Notify 1 0"}));
    // Asking for the index that is already active returns false.
    EXPECT_FALSE(doc.SetAktivIndex(2, true, true)); // already active
}

TEST_F(DocumentTest, ModelChangeRecalculatesTheTrailerAroundTheTowingVehicleThenUpdatesTheViews)
{
    CQOR1Doc doc(&m_host, &m_access);
    doc.SetFahrzeug(Sattelzug());
    doc.OnDocumentOpened();
    // Opening recalculates the trailer before the tractor, then sends both updates and leaves the
    // document unmodified and marked as opened.
    EXPECT_EQ(m_log, (std::vector<std::string>{"Recalc Auflieger", "Recalc SZM", "Update 55", "Update 0"}));
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(doc.m_bNichtGeoeffnet, 0);

    m_log.clear();
    doc.OnFahrzeugChanged(false);
    // A change without the update flag recalculates in the same order but tells the views nothing.
    EXPECT_EQ(m_log, (std::vector<std::string>{"Recalc Auflieger", "Recalc SZM"}));

    // In the active view mode the worked-on vehicle's chart is marked for a rebuild.
    doc.GetFahrzeug()->m_bDiagrammVeraltet = 0;
    m_host.m_bAnsichtModus = true;
    doc.OnFahrzeugChanged(false);
    EXPECT_EQ(doc.GetFahrzeug()->m_bDiagrammVeraltet, 1);
}

TEST_F(DocumentTest, TitleAndModifiedStateFollowTheVehiclesAndTheirPlans)
{
    CQOR1Doc doc(&m_host, &m_access);
    doc.SetFahrzeug(Lkw());
    CFahrzeug* v = doc.GetFahrzeug();
    doc.UpdateFrameTitle();
    EXPECT_FALSE(doc.IsModified());
    EXPECT_FALSE(doc.IstGeaendert());
    EXPECT_EQ(m_host.m_strTitel, "Lkw [Rigid truck]");

    // Marking only the plan is enough to make the whole document modified and to add "*" to the
    // frame title.
    MarkenTestZugang::Setze(*v->GetQor(), true);
    doc.UpdateFrameTitle();
    EXPECT_TRUE(doc.IsModified());
    EXPECT_TRUE(doc.IstGeaendert());
    EXPECT_EQ(m_host.m_strTitel, "Lkw [Rigid truck *]");
    // GetTitel(false) leaves out the "*", while the frame title keeps it.
    EXPECT_EQ(doc.GetTitel(false), "Lkw [Rigid truck]");

    CFahrzeug ohneArt;
    ohneArt.m_strName = "X";
    // A vehicle without a kind is titled by its name alone, with no bracket.
    EXPECT_EQ(FormatFahrzeugTitel(&ohneArt, true), "X");

    // The caption names the kind as the vehicle is named: a rigid truck with the sub-type flag is a van.
    std::unique_ptr<CFahrzeug> lkw(Lkw("Kasten"));
    lkw->m_nAchsFlags[9] = 1;
    EXPECT_EQ(FormatFahrzeugTitel(lkw.get(), false), "Kasten [Van]");
    CQOR1Doc sattelzug(&m_host, &m_access);
    sattelzug.SetFahrzeug(Sattelzug());
    EXPECT_EQ(FormatFahrzeugTitel(sattelzug.GetAnhaenger(), true), "Auflieger [Semi-trailer *]");
    EXPECT_EQ(FormatFahrzeugTitel(sattelzug.GetZugfahrzeug(), false), "SZM [Semi-trailer tractor]");
}

// The one edit scope marks what changed in the file, whichever vehicle the edit changed, works out what
// the edit asked and tells the views once; what changed nothing the file keeps marks and tells nothing.
TEST_F(DocumentTest, AnEditMarksWhatChangedInTheFileWhoeverChangedIt)
{
    struct Fall
    {
        const char* name;
        std::function<void(CFahrzeug& zug, CFahrzeug& auflieger, DokumentBearbeitung& b)> tun;
        bool bZugMarkiert, bAufliegerMarkiert, bPlanMarkiert;
        std::vector<std::string> log;
    };
    // A vehicle change tells the views in this order; a load change leaves out "Update 66", and a
    // view-only change just redraws.
    const std::vector<std::string> kFahrzeugLog = {"Update 66", "Update 55", "Update 0", "Redraw"};
    const Fall faelle[] = {
        {"told, nothing changed",
         [](CFahrzeug&, CFahrzeug& a, DokumentBearbeitung& b) { b.Geaendert(a, Nachrechnung::kFahrzeug); },
         false,
         false,
         false,
         {}},
        {"the same value written again",
         [](CFahrzeug&, CFahrzeug& a, DokumentBearbeitung& b) {
             // Writing back the same value leaves the records equal to what the file holds, so the
             // edit marks nothing.
             a.m_nSeitenProzent = a.m_nSeitenProzent;
             b.Geaendert(a, Nachrechnung::kFahrzeug);
         },
         false,
         false,
         false,
         {}},
        {"the worked-on vehicle changed",
         [](CFahrzeug&, CFahrzeug& a, DokumentBearbeitung& b) {
             a.m_dZulGesamtgewicht += 1.0;
             b.Geaendert(a, Nachrechnung::kFahrzeug);
         },
         false, true, false, kFahrzeugLog},
        {"the other vehicle changed",
         [](CFahrzeug& z, CFahrzeug& a, DokumentBearbeitung& b) {
             // Only the trailer is reported, yet the tractor's record is the one marked, so the
             // scope finds the change whichever vehicle it was made on.
             z.m_dZulGesamtgewicht += 1.0;
             b.Geaendert(a, Nachrechnung::kKeine);
         },
         true, false, false, kFahrzeugLog},
        {"a load moved",
         [](CFahrzeug&, CFahrzeug& a, DokumentBearbeitung& b) {
             a.GetQor()->GetLgInfos().front()->m_dPosX += 0.1;
             b.Geaendert(a, Nachrechnung::kLadungen);
         },
         false,
         false,
         true,
         {"Update 55", "Update 0", "Redraw"}},
        {"a load renumbered",
         [](CFahrzeug&, CFahrzeug& a, DokumentBearbeitung& b) {
             a.GetQor()->GetLgInfos().front()->m_nNummer = 7;
             b.Geaendert(a, Nachrechnung::kLadungen);
         },
         false,
         false,
         true,
         {"Update 55", "Update 0", "Redraw"}},
        {"what no file keeps",
         [](CFahrzeug&, CFahrzeug& a, DokumentBearbeitung& b) {
             // The raster step is not kept in any file, so this edit marks nothing and only asks
             // for a redraw.
             a.GetQor()->m_nRasterSchritt = 25;
             b.AnsichtGeaendert();
         },
         false,
         false,
         false,
         {"Redraw"}},
        {"another partner",
         [](CFahrzeug& z, CFahrzeug&, DokumentBearbeitung& b) { b.Markiere(z, Nachrechnung::kKeine); },
         true,
         false,
         false,
         {"Redraw"}},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        CQOR1Doc doc(&m_host, &m_access);
        doc.SetFahrzeug(Sattelzug());
        CFahrzeug& a = *doc.GetAnhaenger();
        CFahrzeug& z = *doc.GetZugfahrzeug();
        auto lg = std::make_unique<tagLGINFO>();
        lg->m_strName = "Kiste";
        lg->m_dLaenge = lg->m_dBreite = lg->m_dHoehe = 1.0;
        lg->m_dMasse = lg->m_dSPMasse = 0.5;
        // Each case gets one load in the trailer's plan, so the load cases have an entry to move.
        a.GetQor()->AddLgInfo(std::move(lg), false);
        doc.OnDocumentOpened();
        // Opening recalculates the pair, and clearing the marks afterwards makes each case start
        // unmarked with an empty log.
        doc.LoescheMarken();
        m_log.clear();
        bool bGeaendert = false;
        {
            DokumentBearbeitung b(doc);
            fall.tun(z, a, b);
            bGeaendert = b.Schliesse();
            // A second Schliesse on the same scope returns false, so closing twice neither marks
            // nor tells anything again.
            EXPECT_FALSE(b.Schliesse()) << "closed once";
        }
        const bool bMarkiert = fall.bZugMarkiert || fall.bAufliegerMarkiert || fall.bPlanMarkiert;
        EXPECT_EQ(bGeaendert, bMarkiert);
        EXPECT_EQ(z.IsModified(), fall.bZugMarkiert);
        EXPECT_EQ(a.IsModified(), fall.bAufliegerMarkiert);
        EXPECT_EQ(a.GetQor()->IsModified(), fall.bPlanMarkiert);
        EXPECT_EQ(doc.IstGeaendert(), bMarkiert);
        EXPECT_EQ(m_host.m_strTitel, bMarkiert ? "Auflieger [Semi-trailer *]" : "Auflieger [Semi-trailer]");
        std::vector<std::string> gesagt;
        // Recalculation lines are dropped, so the comparison covers only what the views were told.
        std::copy_if(m_log.begin(), m_log.end(), std::back_inserter(gesagt), [](const std::string& e) {
            return e.rfind("Update", 0) == 0 || e.rfind("Redraw", 0) == 0 || e.rfind("Notify", 0) == 0;
        });
        EXPECT_EQ(gesagt, fall.log);
        // The next edit starts from what this one left: told again, it marks nothing new.
        doc.LoescheMarken();
        m_log.clear();
        EXPECT_FALSE(MeldeBearbeitet(doc, a, Nachrechnung::kFahrzeug));
        EXPECT_TRUE(m_log.empty());
    }
}

// Each close notes the records as the edit left them: an edit that undoes the last one is a change of its
// own, and one after it that changes nothing marks nothing, whichever vehicle the edits worked on and
// whether the first compared the records or marked its vehicle without.
TEST_F(DocumentTest, AnEditThatUndoesTheLastOneIsAChangeOfItsOwn)
{
    struct Fall
    {
        const char* name;
        bool bSattelzug;
        bool bZugmaschine; // the edits work on the tractor, not on the vehicle with the plan
        Nachrechnung e;
        bool bMarkiert;
    };
    const Fall faelle[] = {
        {"rigid truck, a load moved", false, false, Nachrechnung::kLadungen, false},
        {"rigid truck, the vehicle", false, false, Nachrechnung::kFahrzeug, false},
        {"rigid truck, marked", false, false, Nachrechnung::kFahrzeug, true},
        {"semi-trailer, a load moved", true, false, Nachrechnung::kLadungen, false},
        {"semi-trailer, the vehicle", true, false, Nachrechnung::kFahrzeug, false},
        {"semi-trailer, marked", true, false, Nachrechnung::kKeine, true},
        {"tractor, the vehicle", true, true, Nachrechnung::kFahrzeug, false},
        {"tractor, marked", true, true, Nachrechnung::kKeine, true},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        CQOR1Doc doc(&m_host, &m_access);
        doc.SetFahrzeug(fall.bSattelzug ? Sattelzug() : Lkw());
        CFahrzeug& mitPlan = *doc.GetFahrzeug();
        // A single load in the plan gives the load cases something to move.
        SetzeLadung(*mitPlan.GetQor(), "Kiste", 0.0, 0.0, 1.0, 1.0, 0.5);
        doc.OnDocumentOpened();
        doc.LoescheMarken();
        CFahrzeug& v = fall.bZugmaschine ? *doc.GetZugfahrzeug() : mitPlan;
        // Each call changes either the load's position or the vehicle's permitted total weight by
        // d, then reports it by comparison or by mark, and returns what the close found.
        const auto Bearbeite = [&](double d) {
            DokumentBearbeitung b(doc);
            if (fall.e == Nachrechnung::kLadungen)
                mitPlan.GetQor()->GetLgInfos().front()->m_dPosX += d;
            else
                v.m_dZulGesamtgewicht += d;
            if (fall.bMarkiert)
                b.Markiere(v, fall.e);
            else
                b.Geaendert(v, fall.e);
            return b.Schliesse();
        };
        // +0.25 followed by -0.25 returns the value to what the file holds, yet the second edit
        // still counts as a change because the first close noted 0.25 as the last state.
        EXPECT_TRUE(Bearbeite(0.25));
        EXPECT_TRUE(Bearbeite(-0.25)) << "back where the file has it, but not where the last edit left it";
        m_log.clear();
        // After the two edits nothing differs from the last notes, so neither vehicle nor plan is
        // marked and the views hear nothing.
        EXPECT_FALSE(MeldeBearbeitet(doc, v, Nachrechnung::kFahrzeug));
        EXPECT_FALSE(MeldeBearbeitet(doc, mitPlan, Nachrechnung::kLadungen));
        EXPECT_TRUE(m_log.empty());
    }
}

// The save writes a change no edit marked, and answers "saved" only when the file holds what the vehicles
// do.
TEST_F(DocumentTest, TheSaveWritesAChangeNoEditMarked)
{
    CQOR1Doc doc(&m_host, &m_access);
    doc.SetFahrzeug(Lkw());
    doc.SetOpenFile(std::make_unique<MemFile>(), "/tmp/Lkw.qor", 0, -1);
    doc.OnDocumentOpened();
    m_log.clear();
    // With the recalculated vehicle equal to its file, the save writes nothing.
    EXPECT_EQ(doc.SaveFahrzeugDateien(false), CQOR1Doc::kGespeichert);
    EXPECT_TRUE(std::none_of(m_log.begin(), m_log.end(), [](const std::string& s) {
        return s.rfind("Write", 0) == 0;
    })) << "nothing changed, nothing written";
    // The weight is changed without an edit scope, so no mark is set and IstGeaendert stays false.
    doc.GetFahrzeug()->m_dZulGesamtgewicht += 1.0;
    EXPECT_FALSE(doc.IstGeaendert());
    m_log.clear();
    // The save still finds the difference and writes the truck, then reports kGespeichert with the
    // document unmarked.
    EXPECT_EQ(doc.SaveFahrzeugDateien(false), CQOR1Doc::kGespeichert);
    EXPECT_TRUE(std::any_of(m_log.begin(), m_log.end(),
                            [](const std::string& s) { return s.rfind("Write Lkw", 0) == 0; }));
    EXPECT_FALSE(doc.IstGeaendert());
}

TEST_F(DocumentTest, OverallLengthAndTrailerOffsetByKind)
{
    // Towing truck: A 1.2, L 7.2, coupling distance 0.9; trailers with A 1.5 and L 6.0.
    struct Fall
    {
        int nArt;
        bool bBild;
        double dLaenge;
        double dVersatz;
    } faelle[] = {
        {1, false, 1.2 + 7.2 + 1.0 + 6.0, 7.2 + 2.26 - 0.25 - 1.5},
        {2, false, 1.2 + 7.2 - 0.9 + 1.5 + 6.0, 7.2 - 0.9 + 1.5},
        {2, true, 1.2 + 7.2 - 0.9 + 1.5 + 6.0, 7.2 + 0.15 + 1.5},
    };
    // A cab picture that exists and reports 1.0 for both its front part and its length.
    struct Bild : IFahrerhausBild
    {
        bool HatBild() const override { return true; }
        double GetVorbauLaenge() const override { return 1.0; }
        double GetLaenge() const override { return 1.0; }
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.nArt);
        CFahrzeug* z = Lkw();
        z->m_dKupplungsabstandGeo = 0.9;
        if (f.bBild)
            z->SetFahrerhausBild(std::make_unique<Bild>());
        auto t = Erzeuge({f.nArt, {{1.5, 2, 8}, {4.0, 2, 8}, {1.0, 2, 8}}, 18.0, 6.0});
        // The pair is coupled before the document gets the trailer, so the document sees the
        // towing vehicle through the partner link.
        CFahrzeug::Koppeln(*z, *t);
        CQOR1Doc doc(&m_host, &m_access);
        doc.SetFahrzeug(t.release());
        EXPECT_NEAR(doc.GetGesamtlaenge(), f.dLaenge, 1e-5);
        EXPECT_NEAR(doc.GetAnhaengerVersatz(), f.dVersatz, 1e-12);
    }

    // Semi-trailer: tractor wheelbase 3.8 less 0.4, trailer L 13.6, A 1.5. The kingpin stands over the
    // fifth wheel: the rear axle at -1.0 + 3.8 less the fifth-wheel offset 0.5, not the corrected
    // wheelbase.
    CQOR1Doc sattel(&m_host, &m_access);
    sattel.SetFahrzeug(Sattelzug());
    auto* pZug = static_cast<CSattelzugmaschine*>(sattel.GetZugfahrzeug());
    pZug->m_dSattelVersatz = 0.5;
    // The recalculation is needed so that the new fifth-wheel offset reaches the kingpin position
    // read below.
    sattel.OnFahrzeugChanged(false);
    EXPECT_NEAR(sattel.GetGesamtlaenge(), 3.8 - 0.4 + 13.6 - 1.5, 1e-5);
    EXPECT_NEAR(pZug->GetSattelX(), -1.0 + 3.8 - 0.5, 1e-12);
    EXPECT_NEAR(sattel.GetAnhaengerVersatz(), -1.0 + 3.8 - 0.5 - 1.5, 1e-12);
    // Adding the trailer's first-axle distance to the offset lands exactly on the fifth wheel, 2.3
    // m.
    EXPECT_NEAR(sattel.GetAnhaengerVersatz() + sattel.GetFahrzeug()->GetAchse1Abstand(), pZug->GetSattelX(),
                1e-12);

    CQOR1Doc einzel(&m_host, &m_access);
    einzel.SetFahrzeug(Lkw());
    EXPECT_NEAR(einzel.GetGesamtlaenge(), 1.2 + 7.2, 1e-5);
    // A vehicle standing alone has no trailer offset.
    EXPECT_EQ(einzel.GetAnhaengerVersatz(), 0.0);
    auto anh = Erzeuge({1, {{1.5, 2, 8}, {4.0, 2, 8}}, 18.0, 6.0});
    CQOR1Doc einzelAnh(&m_host, &m_access);
    einzelAnh.SetFahrzeug(anh.release());
    // A trailer alone measures its L 6.0 less its A 1.5, which is 4.5 m.
    EXPECT_NEAR(einzelAnh.GetGesamtlaenge(), 6.0 - 1.5, 1e-5);
}

TEST_F(DocumentTest, UnmodifiedDocumentWithAFileWritesNothing)
{
    CQOR1Doc doc(&m_host, &m_access);
    doc.SetFahrzeug(Lkw());
    // Entries of -1 and no marks give the save nothing to write, so neither the dialog nor the
    // file fakes log anything.
    doc.SetOpenFile(std::make_unique<MemFile>(), "/tmp/Lkw.qor", -1, -1);
    EXPECT_EQ(doc.SaveFahrzeugDateien(false), CQOR1Doc::kGespeichert);
    EXPECT_TRUE(m_log.empty());
}

TEST_F(DocumentTest, SavingANewCombinationAsksForANameAndWritesBothVehicles)
{
    CQOR1Doc doc(&m_host, &m_access);
    doc.SetFahrzeug(Sattelzug());
    // This text appears as the trailer's text in the combined write.
    doc.m_strPartnerText = "partner";
    CFahrzeug* a = doc.GetFahrzeug();
    CFahrzeug* z = a->GetPartner();
    MarkenTestZugang::Setze(*a->GetQor(), true);
    MarkenTestZugang::Setze(*z, true);
    m_host.m_strOrdner = "/data/";
    m_host.m_strName = "Zug1";

    EXPECT_EQ(doc.SaveFahrzeugDateien(false), CQOR1Doc::kGespeichert);
    // A new combination is named once with the ".kmb" extension, preset with the front vehicle's
    // name, and both vehicles go into one write with fresh entries 0 and 1.
    EXPECT_EQ(m_log, (std::vector<std::string>{"Ask kmb .kmb SZM",
                                               "Write SZM #0 /data/Zug1.kmb + Auflieger #1 partner v2"}));
    EXPECT_EQ(doc.GetPathName(), "/data/Zug1.kmb");
    // The entries handed out by the write are stored in the document and reused by later saves.
    EXPECT_EQ(doc.GetVornIndex(), 0);
    EXPECT_EQ(doc.GetAnhaengerIndex(), 1);
    EXPECT_FALSE(doc.IsNew());
    EXPECT_FALSE(doc.IsModified());
    EXPECT_FALSE(a->GetQor()->IsModified());
    EXPECT_FALSE(z->IsModified());

    // Afterwards changes go into the open file at the known entries.
    m_log.clear();
    MarkenTestZugang::Setze(*a, true);
    EXPECT_EQ(doc.SaveFahrzeugDateien(false), CQOR1Doc::kGespeichert);
    // The second save writes into the open file at the same entries and does not ask for a name
    // again.
    EXPECT_EQ(m_log, (std::vector<std::string>{"Write SZM #0 /data/Zug1.kmb + Auflieger #1 partner v2"}));
    m_log.clear(); // the destructor's write-back is not part of this test
    // From here on any vehicle write through Oeffne fails at once.
    m_access.m_nFehlerAb = 0;
}

TEST_F(DocumentTest, CancelledOrFailedSaveKeepsTheMarks)
{
    for (int nFall = 0; nFall < 2; ++nFall) {
        SCOPED_TRACE(nFall);
        CQOR1Doc doc(&m_host, &m_access);
        doc.SetFahrzeug(Sattelzug());
        MarkenTestZugang::Setze(*doc.GetFahrzeug(), true);
        // Case 0 answers the dialog with button 2, which counts as no name given; case 1 gives a
        // name, but the write fails.
        m_host.m_nButton = nFall == 0 ? 2 : DocumentHost::kButtonOk;
        m_access.m_nFehlerAb = 0; // the one write of both vehicles fails
        // No name given is the planner's answer, a failed write a failure.
        EXPECT_EQ(doc.SaveFahrzeugDateien(true), nFall == 0 ? CQOR1Doc::kAbgelehnt : CQOR1Doc::kFehler);
        // Either way the marks, the new state, the empty path and the front index -1 stay, so a
        // later save starts over.
        EXPECT_TRUE(doc.GetFahrzeug()->IsModified());
        EXPECT_TRUE(doc.IsNew());
        EXPECT_TRUE(doc.GetPathName().empty());
        EXPECT_EQ(doc.GetVornIndex(), -1);
    }
}

TEST_F(DocumentTest, ClosingWritesTheLastEntryIntoTheRootOfAWritableFolder)
{
    // Only this folder exists; the "missing" path below is never created, which gives the case of
    // a folder that is gone.
    const auto ordner = std::filesystem::temp_directory_path() / "qor_doc_test";
    std::filesystem::create_directories(ordner);
    struct Fall
    {
        bool bKombi;
        int nVorn, nAnh;
        int nRootVorher, nRootNachher;
        bool bOrdnerDa;
        bool bSchreibbar;
    } faelle[] = {
        {false, 3, -1, 1, 1 | (3 << 1), true, true}, // bit 0 stays
        {true, 4, 0, 0, 4 << 1, true, true},         // trailer index 0: the front index
        {true, 0, 2, 6, 2 << 1, true, true},         // trailer index 2
        {false, -1, -1, 7, 7, true, true},           // never written to a file: nothing
        {false, 3, -1, 7, 7, false, true},           // folder gone: nothing
        {false, 3, -1, 7, 7, true, false},           // file opened for reading only: nothing
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.nRootNachher);
        m_access.m_nRoot = f.nRootVorher;
        {
            CQOR1Doc doc(&m_host, &m_access);
            doc.SetFahrzeug(f.bKombi ? Sattelzug() : Lkw());
            const std::string path = ((f.bOrdnerDa ? ordner : ordner / "missing") / "F.qor").string();
            auto datei = std::make_unique<MemFile>();
            datei->bSchreibbar = f.bSchreibbar;
            doc.SetOpenFile(std::move(datei), path, f.nVorn, f.nAnh);
        }
        EXPECT_EQ(m_access.m_nRoot, f.nRootNachher);
    }
    std::filesystem::remove_all(ordner);
}

TEST_F(DocumentTest, SavingIntoAFileOpenedForReadingFails)
{
    CQOR1Doc doc(&m_host, &m_access);
    doc.SetFahrzeug(Lkw());
    auto datei = std::make_unique<MemFile>();
    datei->bSchreibbar = false;
    doc.SetOpenFile(std::move(datei), "/tmp/Lkw.qor", 0, -1);
    MarkenTestZugang::Setze(*doc.GetFahrzeug(), true);
    EXPECT_EQ(doc.SaveFahrzeugDateien(false), CQOR1Doc::kFehler);
    EXPECT_TRUE(doc.GetFahrzeug()->IsModified());
    m_access.m_nRoot = 5;
}

TEST_F(DocumentTest, FirstVersionFileHoldsOneVehicleObject)
{
    ArchiveWriter out;
    {
        CQOR1Doc doc(&m_host, &m_access);
        doc.SetFahrzeug(Lkw("Alt"));
        // The document stores its one vehicle, and reading it back gives a new document a truck of
        // kind 0 that points back to that document.
        doc.Serialize(out);
    }
    CQOR1Doc doc(&m_host, &m_access);
    ArchiveReader in(out.Data());
    doc.Serialize(in);
    ASSERT_NE(doc.GetFahrzeug(), nullptr);
    EXPECT_EQ(doc.GetFahrzeug()->m_strName, "Alt");
    EXPECT_EQ(doc.GetFahrzeug()->GetArt(), 0);
    EXPECT_EQ(doc.GetFahrzeug()->m_pDoc, &doc);

    // A damaged object leaves the document as it was.
    std::vector<std::uint8_t> kaputt(out.Data().begin(), out.Data().begin() + out.Data().size() / 2);
    ArchiveReader in2(kaputt);
    CFahrzeug* pVorher = doc.GetFahrzeug();
    EXPECT_THROW(doc.Serialize(in2), ArchiveError);
    // The read throws ArchiveError, and the document still holds the vehicle it had before.
    EXPECT_EQ(doc.GetFahrzeug(), pVorher);
}

TEST_F(DocumentTest, ChartMeshesAreRebuiltForBothVehiclesWhenOutOfDate)
{
    struct Netz : IDiagrammNetz
    {
        // The mesh builder only logs which vehicle it was asked to build for.
        void BaueNetz(CFahrzeug& f) override { Log("Netz " + f.m_strName); }
    } netz;
    CQOR1Doc doc(&m_host, &m_access);
    doc.SetDiagrammNetz(&netz);
    CFahrzeug* t = Lkw("Anh");
    // Kind 1 turns the second truck into a drawbar trailer, so the pair is a truck with a trailer.
    t->m_nArt = 1;
    CFahrzeug* z = Lkw("Zug");
    CFahrzeug::Koppeln(*z, *t);
    doc.SetFahrzeug(t);
    z->m_bDiagrammVeraltet = 1;
    t->m_bDiagrammVeraltet = 1;
    EXPECT_TRUE(doc.RebuildKurvenMeshes());
    // The second call still succeeds but builds nothing, because the first call cleared both stale
    // flags; the log shows the towing vehicle built first.
    EXPECT_TRUE(doc.RebuildKurvenMeshes()); // up to date now
    EXPECT_EQ(m_log, (std::vector<std::string>{"Netz Zug", "Netz Anh"}));
}

TEST_F(DocumentTest, PrintCommandHandsOverBothVehicles)
{
    CQOR1Doc doc(&m_host, &m_access);
    doc.SetFahrzeug(Sattelzug());
    doc.OnDrucken();
    // Printing hands over the front vehicle (the tractor) and the trailer, in that order.
    EXPECT_EQ(m_log, (std::vector<std::string>{"Print SZM Auflieger"}));
}

} // namespace

TEST_F(DocumentTest, OneRecalculationRoundGivesTheFinalResultsFromAnyState)
{
    using fahrzeugtest::Daten;
    struct Fall
    {
        const char* name;
        Daten zug, anh;
        double dSattelVersatz, dKupplungsabstand, dKupplungslast1;
        double dLastZug, dLastAnh, xAnh; // the loads (t) and the trailer's load position
        // A change of the towing vehicle's own data, made after the first rounds.
        std::function<void(CFahrzeug&)> aendere;
    };
    const Fall faelle[] = {
        {"tractor with semi-trailer",
         {4, {{1.0, 4.5, 7.5}, {3.6, 3.0, 11.5}}, 18.0, 0.0, 2.5f, 20, 25},
         {3,
          {{1.5, 2.5, 12.0}, {6.0, 1.5, 8.0}, {1.31, 1.5, 8.0}, {1.31, 1.5, 8.0}},
          36.0,
          13.6,
          2.48f,
          0,
          0},
         0.5,
         0.0,
         12.0,
         0.0,
         20.0,
         7.0,
         [](CFahrzeug& z) { z.m_dSattelVersatz = 0.3; }},
        {"truck with rigid-drawbar trailer",
         {0, {{1.0, 4.0, 7.5}, {4.0, 4.0, 11.5}}, 18.0, 7.0, 2.5f, 20, 25},
         {2, {{2.0, 0.5, 1.5}, {5.0, 1.5, 9.0}, {1.0, 1.5, 9.0}}, 18.0, 6.0, 2.5f, 0, 0},
         0.0,
         -0.5,
         1.5,
         6.0,
         10.0,
         3.2,
         [](CFahrzeug& z) { z.m_Achsen[1].dZulLast = 10.5; }},
        {"truck with drawbar trailer",
         {0, {{1.0, 4.0, 7.5}, {4.0, 4.0, 11.5}}, 18.0, 7.0, 2.5f, 20, 25},
         {1, {{1.0, 2.0, 9.0}, {5.0, 2.0, 9.0}}, 18.0, 7.0, 2.5f, 0, 0},
         0.0,
         -0.5,
         1.5,
         6.0,
         8.0,
         3.0,
         [](CFahrzeug& z) { z.m_nMinAnteilHinten = 40; }},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        auto zug = Erzeuge(fall.zug);
        zug->m_dSattelVersatz = fall.dSattelVersatz;
        zug->m_dKupplungsabstand = fall.dKupplungsabstand;
        zug->m_dKupplungslast1 = fall.dKupplungslast1;
        // The towing vehicle is loaded only when dLastZug is above zero, so the tractor case
        // carries no load of its own.
        if (fall.dLastZug > 0.0)
            fahrzeugtest::GibLast(*zug, fall.dLastZug, 3.0, 1.25);
        auto anh = Erzeuge(fall.anh);
        fahrzeugtest::GibLast(*anh, fall.dLastAnh, fall.xAnh, 1.25);
        CFahrzeug::Koppeln(*zug, *anh);
        // The host is null here, so the recalculations in this test run without any views.
        CQOR1Doc doc(nullptr, &m_access);
        doc.SetFahrzeug(anh.release());
        CFahrzeug* a = doc.GetAnhaenger();
        // The document reaches the towing vehicle through the trailer's partner link; the pointer
        // is kept only for the checks.
        CFahrzeug* z = zug.release();
        ASSERT_EQ(doc.GetZugfahrzeug(), z);

        // A freshly coupled pair.
        doc.OnFahrzeugChanged(false);
        const std::vector<double> a1 = fahrzeugtest::Ergebnis(*a), z1 = fahrzeugtest::Ergebnis(*z);
        doc.OnFahrzeugChanged(false);
        EXPECT_ERGEBNIS_GLEICH(a1, fahrzeugtest::Ergebnis(*a), "trailer, fresh pair");
        EXPECT_ERGEBNIS_GLEICH(z1, fahrzeugtest::Ergebnis(*z), "towing vehicle, fresh pair");
        // Once both are computed, a further trailer pass around the towing vehicle changes nothing.
        a->Recalc();
        z->Recalc();
        a->Recalc();
        EXPECT_ERGEBNIS_GLEICH(a1, fahrzeugtest::Ergebnis(*a), "trailer, a further pass");
        EXPECT_ERGEBNIS_GLEICH(z1, fahrzeugtest::Ergebnis(*z), "towing vehicle, a further pass");
        EXPECT_TRUE(a->GetNutzlastKurve().IsGueltig());
        // Bit 1 of the trailer's range status is checked: its load has a usable range.
        EXPECT_EQ(a->GetNutzlastKurve().GetBereichStatus() & 2, 2) << "the trailer's load has a usable range";
        if (z->GetArt() == FahrzeugArt::kSattelzugmaschine) {
            // In a tractor case the tractor carries the same usable range as its semi-trailer.
            EXPECT_EQ(z->GetNutzlastKurve().GetBereichStatus(), a->GetNutzlastKurve().GetBereichStatus());
            EXPECT_EQ(z->GetNutzlastKurve().GetNutzbarVon(), a->GetNutzlastKurve().GetNutzbarVon());
            EXPECT_EQ(z->GetNutzlastKurve().GetNutzbarBis(), a->GetNutzlastKurve().GetNutzbarBis());
        }

        // A change of the towing vehicle's own data.
        fall.aendere(*z);
        doc.OnFahrzeugChanged(false);
        const std::vector<double> a2 = fahrzeugtest::Ergebnis(*a), z2 = fahrzeugtest::Ergebnis(*z);
        doc.OnFahrzeugChanged(false);
        EXPECT_ERGEBNIS_GLEICH(a2, fahrzeugtest::Ergebnis(*a), "trailer, towing vehicle changed");
        EXPECT_ERGEBNIS_GLEICH(z2, fahrzeugtest::Ergebnis(*z), "towing vehicle, towing vehicle changed");
        // A trailer result that differs from the first round shows that the round passed the
        // towing vehicle's change on to the trailer.
        EXPECT_NE(a1, a2) << "the change reaches the trailer";
    }
}
