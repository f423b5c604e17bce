// Recursive folder delete and folder walk on a temporary tree.
#include "model/base/FileHelpers.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <random>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Each test gets its own tree in a fresh temp folder: tree/top.txt, tree/a/one.txt,
// tree/a/deep/two.txt and tree/b/three.txt, which the walk cases below list.
class FileHelpersTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A random number plus the process id keeps parallel runs and reruns of the suite from
        // sharing a folder.
        m_root = fs::temp_directory_path() /
                 ("qor-files-" + std::to_string(std::random_device{}()) + "-" + std::to_string(::getpid()));
        fs::create_directories(m_root / "tree" / "a" / "deep");
        fs::create_directories(m_root / "tree" / "b");
        Touch("tree/top.txt");
        Touch("tree/a/one.txt");
        Touch("tree/a/deep/two.txt");
        Touch("tree/b/three.txt");
    }
    void TearDown() override
    {
        std::error_code ec;
        // The error_code overload keeps TearDown from throwing when a test has already removed
        // parts of the tree.
        fs::remove_all(m_root, ec);
    }
    void Touch(const std::string& relative) { std::ofstream(m_root / relative) << "data"; }
    // The path relative to tree, with forward slashes so expectations match on every platform;
    // m_root/tree/a/one.txt gives "a/one.txt".
    std::string Rel(const fs::path& p) const { return fs::relative(p, m_root / "tree").generic_string(); }

    fs::path m_root;
};

TEST_F(FileHelpersTest, DeleteDirectoryTreeRemovesWriteProtectedFilesAndFolders)
{
    // Takes away owner write, so the delete must also remove a read-only file.
    fs::permissions(m_root / "tree/a/one.txt", fs::perms::owner_read | fs::perms::group_read);
    EXPECT_TRUE(DeleteDirectoryTree(m_root / "tree"));
    EXPECT_FALSE(fs::exists(m_root / "tree"));
}

TEST_F(FileHelpersTest, DeleteDirectoryTreeRemovesALinkButNotWhatItPointsTo)
{
    fs::create_directories(m_root / "outside");
    Touch("outside/keep.txt");
    fs::create_directory_symlink(m_root / "outside", m_root / "tree/link");
    EXPECT_TRUE(DeleteDirectoryTree(m_root / "tree"));
    EXPECT_TRUE(fs::exists(m_root / "outside/keep.txt"));
    // Given as the folder itself, the link goes and what it points to stays whole.
    fs::create_directory_symlink(m_root / "outside", m_root / "top");
    EXPECT_TRUE(DeleteDirectoryTree(m_root / "top"));
    // symlink_status checks the link itself; exists on the followed path would still be true,
    // since outside stays.
    EXPECT_FALSE(fs::exists(fs::symlink_status(m_root / "top")));
    EXPECT_TRUE(fs::exists(m_root / "outside/keep.txt"));
}

TEST_F(FileHelpersTest, DeleteDirectoryTreeFailsOnAMissingFolder)
{
    EXPECT_FALSE(DeleteDirectoryTree(m_root / "missing"));
}

TEST_F(FileHelpersTest, WalkDirectoryVisitsInNameOrderAsFlagsSay)
{
    struct WalkCase
    {
        bool recurse, reportFolders;
        std::vector<std::string> expected;
    };
    // Expected order: names sorted, a folder reported before its contents, and with recursion a
    // folder's whole subtree before its next sibling, so a/deep/two.txt comes before a/one.txt and
    // both come before b.
    const WalkCase cases[] = {
        {false, false, {"top.txt"}},
        {false, true, {"a", "b", "top.txt"}},
        {true, false, {"a/deep/two.txt", "a/one.txt", "b/three.txt", "top.txt"}},
        {true, true, {"a", "a/deep", "a/deep/two.txt", "a/one.txt", "b", "b/three.txt", "top.txt"}},
    };
    for (const WalkCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "recurse " << c.recurse << " folders " << c.reportFolders);
        std::vector<std::string> seen;
        // The comma operator records the path and then returns true, so the walk never stops early
        // here.
        EXPECT_TRUE(WalkDirectory(
            m_root / "tree", [&](const fs::path& p) { return seen.push_back(Rel(p)), true; }, c.recurse,
            c.reportFolders));
        EXPECT_EQ(seen, c.expected);
    }
}

TEST_F(FileHelpersTest, WalkDirectoryStopsWhenTheCallbackSaysSo)
{
    int calls = 0;
    // ++calls < 2 is true on the first call (1 < 2) and false on the second (2 < 2), so the walk
    // stops after two visits and reports false.
    EXPECT_FALSE(WalkDirectory(
        m_root / "tree", [&](const fs::path&) { return ++calls < 2; }, true, false));
    EXPECT_EQ(calls, 2);
}

TEST_F(FileHelpersTest, WalkDirectoryOnAMissingFolderSucceedsWithoutCalls)
{
    int calls = 0;
    // A missing start folder counts as nothing to visit, not as a failure.
    EXPECT_TRUE(WalkDirectory(
        m_root / "missing", [&](const fs::path&) { return ++calls, true; }, true, true));
    EXPECT_EQ(calls, 0);
}

} // namespace

// A copy is whole or none: one that breaks off part way (the file size limit stands in for a full disk)
// leaves no short file, and a source that is missing leaves the file at the target as it was.
TEST_F(FileHelpersTest, CopyFileWholeLeavesNoShortCopyAndTouchesNothingWithoutASource)
{
    const fs::path from = m_root / "from.bin";
    // 256 KiB, far beyond the 4096-byte file size limit the child sets below.
    std::ofstream(from, std::ios::binary) << std::string(256 * 1024, 'q');
    std::string why;
    ASSERT_TRUE(CopyFileWhole(from, m_root / "whole.bin", why)) << why;
    EXPECT_EQ(fs::file_size(m_root / "whole.bin"), 256u * 1024u);

    std::ofstream(m_root / "kept.bin") << "kept";
    // A missing source fails with a reason, and kept.bin keeps its 4 bytes.
    EXPECT_FALSE(CopyFileWhole(m_root / "gone.bin", m_root / "kept.bin", why));
    EXPECT_FALSE(why.empty());
    EXPECT_EQ(fs::file_size(m_root / "kept.bin"), 4u);

    const fs::path to = m_root / "short.bin";
    // The limit is set in a forked child so it never caps writes of the test process itself.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // With SIGXFSZ ignored, a write past the limit fails instead of killing the child, so the
        // copy sees an error it must report.
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{4096, 4096};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        std::string reason;
        // _exit skips the child's copy of gtest and atexit teardown; exit code 0 means refused
        // with a reason.
        const bool copied = CopyFileWhole(from, to, reason);
        ::_exit(copied ? 1 : reason.empty() ? 2 : 0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: the short copy counted as whole, 2: no reason given";
    // symlink_status, so even a link left at the target counts as a leftover.
    EXPECT_FALSE(fs::exists(fs::symlink_status(to))) << "a short copy was left";
}
