// A combination's save is one write: a save killed at any point leaves the old combination or the new
// one, never the new towing vehicle beside the old trailer; and the unfinished files that killed saves
// leave, and the write probes of saves killed during the folder check, are cleared away by the next
// write in their folder and by the start. Each runs on the temp folder's disk and on a file system that
// keeps no extended attributes (a ramfs, where the machine lets the test mount one).
#include "ByteHelpers.h"
#include "FahrzeugTestSupport.h"
#include "tests/support/ScratchMount.h"

#include "model/base/LockedFile.h"
#include "model/base/LockedFileLeftovers.h"
#include "model/document/CQOR1Doc.h"
#include "model/document/DocumentHost.h"
#include "model/document/LockedVehicleFileAccess.h"
#include "model/files/VehicleFiles.h"
#include "model/vehicle/CFahrzeug.h"
#include "tests/support/FileBytes.h"
#include "tests/support/MarkenTestZugang.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;
using fahrzeugtest::Erzeuge;

namespace {

// The towing vehicle and trailer of the combination, in their old or their new state.
std::unique_ptr<CFahrzeug> Zugfahrzeug(bool bNeu)
{
    auto f = Erzeuge({0, {{1.2, 4.0, 7.5}, {4.6, 3.0, bNeu ? 11.0 : 11.5}}, 24.0, 7.2});
    f->m_strName = bNeu ? "Zug neu" : "Zug alt";
    return f;
}

std::unique_ptr<CFahrzeug> Anhaenger(bool bNeu)
{
    auto a = Erzeuge({1, {{1.5, 2, 8}, {4.0, 2, bNeu ? 9.0 : 8.0}}, 18.0, bNeu ? 6.5 : 6.0});
    a->m_strName = bNeu ? "Anhänger neu" : "Anhänger alt";
    return a;
}

// Where the test's folder lies.
enum class Ablage
{
    Platte,        // the temp folder, on a file system with extended attributes
    OhneAttribute, // a ramfs, which keeps none
};

class KombinationKillTest : public testing::TestWithParam<Ablage>
{
protected:
    void SetUp() override
    {
        fs::path basis = fs::temp_directory_path();
        if (GetParam() == Ablage::OhneAttribute) {
            m_mount = std::make_unique<ScratchMount>("qor_kombi_kill_ramfs", "ramfs");
            if (m_mount->Path().empty()) {
                GTEST_SKIP() << m_mount->Why();
            }
            basis = m_mount->Path();
        }
        m_dir = basis / ("qor_kombi_kill_" + std::to_string(::getpid()));
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
        m_path = m_dir / "zug.kmb";
        // Whether the file system keeps the mark earlier versions gave their new files.
        WriteBytes(m_dir / "probe", Ascii("x"));
        m_bMarken = MarkAsSaveCopy(m_dir / "probe");
        fs::remove(m_dir / "probe");
        if (GetParam() == Ablage::OhneAttribute) {
            ASSERT_FALSE(m_bMarken) << "the ramfs keeps extended attributes";
        }
    }
    void TearDown() override
    {
        LockedFile::SetWriteFault(std::nullopt);
        std::error_code ec;
        fs::remove_all(m_dir, ec);
        m_mount.reset();
    }

    std::vector<std::string> HiddenNames() const
    {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(m_dir)) {
            const std::string name = e.path().filename().string();
            if (name.front() == '.')
                names.push_back(name);
        }
        std::sort(names.begin(), names.end());
        return names;
    }

    // The combination file in its old state, written as the program writes it.
    void SchreibeAlteKombination()
    {
        auto zug = Zugfahrzeug(false);
        auto anh = Anhaenger(false);
        int nZug = -1, nAnh = -1;
        const FahrzeugEintrag eintraege[] = {{zug.get(), &nZug, m_path.string()},
                                             {anh.get(), &nAnh, "Anhänger"}};
        std::unique_ptr<LockedFile> offen;
        ASSERT_TRUE(WriteFahrzeugeToFile(eintraege, m_dir, "zug.kmb", &offen, 2));
        ASSERT_EQ(nZug, 0);
        ASSERT_EQ(nAnh, 1);
    }

    // Opens the combination file in a document, as the program does, changes both vehicles and saves.
    // With `bSchliessen` the document also closes as the program's does, writing back which entry was
    // shown last (after a check that the folder takes new files).
    bool SaveNewCombination(bool bSchliessen = false)
    {
        auto zug = Zugfahrzeug(true);
        auto anh = Anhaenger(true);
        fahrzeugtest::Kopple(*zug, *anh);
        DocumentHost host;
        LockedVehicleFileAccess access;
        CQOR1Doc doc(&host, &access);
        doc.SetFahrzeug(anh.release()); // the document's vehicle is the trailer; it owns its partner
        zug.release();
        auto file = LockedFile::Open(m_path, LockedFile::Mode::ReadWrite);
        if (!file)
            return false;
        doc.SetOpenFile(std::make_unique<LockedVehicleFile>(std::move(file)), m_path.string(), 0, 1);
        MarkenTestZugang::Setze(*doc.GetFirstFahrzeug(), true);
        MarkenTestZugang::Setze(*doc.GetAnhaenger(), true);
        const bool ok = doc.SaveFahrzeugDateien(false) == CQOR1Doc::kGespeichert;
        if (!bSchliessen)
            doc.SetFileAccess(nullptr); // no write-back of the last entry when the document closes
        return ok;
    }

    // Saves the new combination in a child process with a fault planted after `nach` bytes of the new
    // content (past the end: right after the new file took the name), where the child tells the parent
    // and waits to be killed; kills it there. The child's process id.
    pid_t SpeichernUndToeten(std::size_t nach)
    {
        int rohr[2];
        if (::pipe(rohr) != 0) {
            ADD_FAILURE() << "no pipe";
            return 0;
        }
        const pid_t kind = ::fork();
        if (kind == 0) {
            ::close(rohr[0]);
            const int schreibEnde = rohr[1];
            LockedFile::SetWriteFault(LockedFile::WriteFault{nach, LockedFile::WriteFault::Action::Call, [=] {
                                                                 const char c = 'x';
                                                                 if (::write(schreibEnde, &c, 1) != 1)
                                                                     ::_exit(3);
                                                                 for (;;)
                                                                     ::pause();
                                                             }});
            ::_exit(SaveNewCombination() ? 0 : 1);
        }
        ::close(rohr[1]);
        char c = 0;
        const bool getroffen = kind > 0 && ::read(rohr[0], &c, 1) == 1;
        ::close(rohr[0]);
        if (kind < 0) {
            ADD_FAILURE() << "no child";
            return 0;
        }
        ::kill(kind, SIGKILL);
        int status = 0;
        EXPECT_EQ(::waitpid(kind, &status, 0), kind);
        EXPECT_TRUE(getroffen) << "the child ended before the fault, status " << status;
        return kind;
    }

    std::unique_ptr<ScratchMount> m_mount;
    fs::path m_dir;
    fs::path m_path;
    bool m_bMarken = false;
};

std::string AblageName(const testing::TestParamInfo<Ablage>& info)
{
    return info.param == Ablage::Platte ? "OnDisk" : "WithoutExtendedAttributes";
}

TEST_P(KombinationKillTest, ASaveKilledAtAnyPointLeavesTheOldOrTheNewCombination)
{
    ASSERT_NO_FATAL_FAILURE(SchreibeAlteKombination());
    const Bytes alt = ReadBytes(m_path);
    ASSERT_TRUE(SaveNewCombination());
    const Bytes neu = ReadBytes(m_path);
    ASSERT_NE(neu, alt);

    const std::size_t n = neu.size();
    int nAlt = 0, nNeu = 0;
    // On the second file system fewer points: what differs there is what a killed save leaves.
    const int kPunkte = GetParam() == Ablage::Platte ? 200 : 50;
    for (int i = 0; i < kPunkte; ++i) {
        const std::size_t nach = static_cast<std::size_t>(i) * (n + 1) / (kPunkte - 1);
        SCOPED_TRACE(testing::Message() << "killed after " << nach << " of " << n << " bytes");
        fs::remove(m_path);
        WriteBytes(m_path, alt);
        ASSERT_NE(SpeichernUndToeten(nach), 0);

        const Bytes jetzt = ReadBytes(m_path);
        if (jetzt == alt) {
            ++nAlt;
            // Killed before its new file took the name, the child left it, and its own save removed the
            // one the child before had left.
            EXPECT_EQ(HiddenNames().size(), 1u);
        } else if (jetzt == neu) {
            ++nNeu;
        } else {
            ADD_FAILURE() << "the file holds neither the old nor the new combination";
        }
    }
    // The points reach both sides of the moment the new file takes the name.
    EXPECT_GT(nAlt, 0);
    EXPECT_GT(nNeu, 0);
}

// What a killed save leaves is removed by the start and by the next write in the folder, but never a
// file of a running process or another program's file named alike.
TEST_P(KombinationKillTest, WhatAKilledSaveLeftIsRemovedAtTheStartAndByTheNextSave)
{
    ASSERT_NO_FATAL_FAILURE(SchreibeAlteKombination());
    const Bytes alt = ReadBytes(m_path);

    // A running save of another file in the folder, stopped in the middle of its write.
    int rohr[2];
    ASSERT_EQ(::pipe(rohr), 0);
    const pid_t laeufer = ::fork();
    ASSERT_GE(laeufer, 0);
    if (laeufer == 0) {
        ::close(rohr[0]);
        const int schreibEnde = rohr[1];
        LockedFile::SetWriteFault(LockedFile::WriteFault{2, LockedFile::WriteFault::Action::Call, [=] {
                                                             const char c = 'x';
                                                             if (::write(schreibEnde, &c, 1) != 1)
                                                                 ::_exit(3);
                                                             for (;;)
                                                                 ::pause();
                                                         }});
        ::_exit(LockedFile::WriteFile(m_dir / "anderer.qor", Ascii("another save")) ? 0 : 1);
    }
    // The running save ends with the test, however the test ends.
    struct Beender
    {
        pid_t pid;
        ~Beender()
        {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, nullptr, 0);
        }
    } beender{laeufer};
    ::close(rohr[1]);
    char c = 0;
    const bool bLaeuft = ::read(rohr[0], &c, 1) == 1;
    ::close(rohr[0]);
    ASSERT_TRUE(bLaeuft);
    const std::vector<std::string> laufend = HiddenNames();
    ASSERT_EQ(laufend.size(), 1u);

    struct Fall
    {
        const char* was;
        std::function<bool()> raeumen;
    };
    const Fall faelle[] = {
        {"the start", [&] { return RemoveStaleNewFiles(m_dir) > 0; }},
        {"the next save", [&] { return SaveNewCombination(); }},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.was);
        fs::remove(m_path);
        WriteBytes(m_path, alt);
        const pid_t tot = SpeichernUndToeten(alt.size() / 2);
        ASSERT_NE(tot, 0);
        ASSERT_EQ(HiddenNames().size(), 2u) << "the killed save left no copy";
        const std::string t = std::to_string(tot);

        // Copies that killed saves of earlier versions left, known by their mark, where the file system
        // keeps marks.
        std::vector<std::string> alteKopien;
        if (m_bMarken)
            for (const std::string& name : {".zug.kmb.new-" + t + "-3", ".anderer.qor.new-" + t + "-4"}) {
                WriteBytes(m_dir / name, Ascii("unfinished"));
                ASSERT_TRUE(MarkAsSaveCopy(m_dir / name));
                alteKopien.push_back(name);
            }
        // The empty probe of the folder's writability that a save killed during the check leaves.
        WriteBytes(m_dir / ".qor-write-probe-00c0ffee12345678.tmp", {});
        // Files of other programs named as a save names its new files, whose writer is gone too: without
        // the check that ends the program's names or the mark of earlier versions (or with the mark of
        // another name, a copy made of a save's file), they are not the program's.
        std::vector<std::string> fremde = {
            ".notizen.new-abc", // not a name the program makes
            ".zug.kmb.new-12-x",
            ".qor-write-probe-00c0ffee12345678.tmp.bak", // not a probe's name
            ".qor-write-probe-0123456789abcdef.tmp",     // a probe's name, but content: not a probe
            ".notes.txt.new-" + t + "-1",          // a dead writer's name of the earlier shape, unmarked
            ".notes.txt.new-" + t + "-1-0badc0de", // the shape of today's names, with a wrong check
            ".zug.kmb.new-" + t + "-2-" + std::string(8, '0'),
        };
        for (const auto& name : fremde)
            WriteBytes(m_dir / name, Ascii("x"));
        if (m_bMarken) {
            const std::string fremdeKopie = ".thesis.odt.new-" + t + "-9";
            WriteBytes(m_dir / ".kopie", Ascii("x"));
            ASSERT_TRUE(MarkAsSaveCopy(m_dir / ".kopie"));
            fs::rename(m_dir / ".kopie", m_dir / fremdeKopie);
            fremde.push_back(fremdeKopie);
        }
        WriteBytes(m_dir / "zug.kmb.new-1-1", Ascii("not hidden"));

        EXPECT_TRUE(fall.raeumen());
        std::vector<std::string> bleiben = fremde;
        bleiben.insert(bleiben.end(), laufend.begin(), laufend.end());
        std::sort(bleiben.begin(), bleiben.end());
        EXPECT_EQ(HiddenNames(), bleiben);
        EXPECT_TRUE(fs::exists(m_dir / "zug.kmb.new-1-1"));
        for (const auto& name : fremde)
            fs::remove(m_dir / name);
    }
}

// Saves killed at random moments, over and over, as a user's machine may: whatever each left behind (the
// unfinished new file, the folder check's probe), the next save leaves no hidden file in the folder.
TEST_P(KombinationKillTest, AfterRandomKillsDuringSavesTheNextSaveLeavesNoHiddenFile)
{
    if (GetParam() == Ablage::OhneAttribute) {
        GTEST_SKIP() << "a save on a ramfs is over too quickly for random kills to land in it; the kills "
                        "at set points of the write cover that file system";
    }
    ASSERT_NO_FATAL_FAILURE(SchreibeAlteKombination());
    std::mt19937 zufall(20261211);
    std::uniform_int_distribution<int> warteMikro(0, 30000);
    constexpr int kKills = 300;
    int nProben = 0, nNeueDateien = 0; // seen after a kill (a leftover may be seen more than once)
    for (int i = 0; i < kKills; ++i) {
        const pid_t kind = ::fork();
        ASSERT_GE(kind, 0);
        if (kind == 0) {
            for (;;)
                SaveNewCombination(true);
        }
        ::usleep(static_cast<useconds_t>(warteMikro(zufall)));
        ::kill(kind, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(kind, &status, 0), kind);
        for (const std::string& name : HiddenNames())
            ++(name.rfind(kWriteProbePrefix, 0) == 0 ? nProben : nNeueDateien);
    }
    ASSERT_TRUE(SaveNewCombination());
    EXPECT_EQ(HiddenNames(), std::vector<std::string>{});
    RecordProperty("probes_seen", nProben);
    RecordProperty("new_files_seen", nNeueDateien);
}

INSTANTIATE_TEST_SUITE_P(Ablagen, KombinationKillTest, testing::Values(Ablage::Platte, Ablage::OhneAttribute),
                         AblageName);

} // namespace
