// The per-user data folder, UUIDs, the screen's resolution and the language code of a locale.
#include "platform/SystemInfo.h"
#include "tests/support/ScratchMount.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

namespace {

TEST(SystemInfoTest, UserDataPathLiesInTheApplicationDataFolder)
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    ASSERT_FALSE(folder.isEmpty());
    EXPECT_EQ(GetUserDataPath(QStringLiteral("Direct3D.tbc")), folder + QStringLiteral("/Direct3D.tbc"));
    EXPECT_EQ(GetUserDataPath(), folder + QLatin1Char('/'));
    EXPECT_TRUE(QFileInfo(folder).isDir()); // created on demand
}

// A data folder the program cannot use is named with what is wrong: the folder itself, or the part of
// its path that is at fault, as the start's message shows them.
TEST(SystemInfoTest, AFolderThatCannotTakeFilesIsNamedWithItsProblem)
{
    namespace fs = std::filesystem;
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const fs::path root = tmp.path().toStdString();
    struct Fall
    {
        const char* was;
        std::function<void(const fs::path&)> mache; // makes the state at the given place
        FolderProblem problem;
        bool bTeil; // the part of the path above the folder is named, not the folder
    };
    const Fall faelle[] = {
        {"a fine folder", [](const fs::path&) {}, FolderProblem::None, false},
        {"a file", [](const fs::path& p) { std::ofstream(p) << "x"; }, FolderProblem::IsFile, false},
        {"a file above", [](const fs::path& p) { std::ofstream(p.parent_path()) << "x"; },
         FolderProblem::IsFile, true},
        {"a dangling link", [](const fs::path& p) { fs::create_symlink(p.string() + ".gone", p); },
         FolderProblem::LinkToNoFolder, false},
        {"a link to a file",
         [](const fs::path& p) {
             std::ofstream(p.string() + ".file") << "x";
             fs::create_symlink(p.string() + ".file", p);
         },
         FolderProblem::LinkToNoFolder, false},
        {"a link loop", [](const fs::path& p) { fs::create_symlink(p, p); }, FolderProblem::LinkLoop, false},
        {"a link loop above", [](const fs::path& p) { fs::create_symlink(p.parent_path(), p.parent_path()); },
         FolderProblem::LinkLoop, true},
    };
    int n = 0;
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.was);
        const fs::path basis = root / std::to_string(++n);
        fs::create_directories(basis);
        const fs::path ordner = basis / "Maker" / "QOR";
        if (!fall.bTeil)
            fs::create_directories(ordner.parent_path());
        fall.mache(ordner);
        const FolderCheck check = PrepareFolderForFiles(QString::fromStdString(ordner.string()));
        EXPECT_EQ(check.problem, fall.problem);
        if (fall.problem != FolderProblem::None) {
            EXPECT_EQ(check.path.toStdString(), (fall.bTeil ? ordner.parent_path() : ordner).string());
        } else {
            EXPECT_TRUE(fs::is_directory(ordner));
        }
    }
}

// A drive that takes no files, mounted for the test (as root; skipped where mounting is refused).
TEST(SystemInfoTest, AFolderOnAReadOnlyOrFullDriveIsNamedWithItsProblem)
{
    namespace fs = std::filesystem;
    ScratchMount nurLesen("qor_folder_readonly", "tmpfs", MS_RDONLY, "size=64k");
    if (nurLesen.Path().empty()) {
        GTEST_SKIP() << nurLesen.Why();
    }
    FolderCheck check = PrepareFolderForFiles(QString::fromStdString((nurLesen.Path() / "QOR").string()));
    EXPECT_EQ(check.problem, FolderProblem::ReadOnlyDrive);

    ScratchMount voll("qor_folder_full", "tmpfs", 0, "size=64k");
    ASSERT_FALSE(voll.Path().empty()) << voll.Why();
    fs::create_directories(voll.Path() / "QOR");
    {
        std::ofstream fill(voll.Path() / "fill", std::ios::binary);
        const std::string block(4096, 'x');
        for (int i = 0; i < 64 && fill; ++i)
            fill.write(block.data(), static_cast<std::streamsize>(block.size()));
    }
    for (const char* name : {"QOR", "new/QOR"}) {
        SCOPED_TRACE(name);
        check = PrepareFolderForFiles(QString::fromStdString((voll.Path() / name).string()));
        EXPECT_EQ(check.problem, FolderProblem::FullDrive);
    }
}

TEST(SystemInfoTest, UuidsAreNewEachTimeInStandardForm)
{
    QString first, second;
    ASSERT_TRUE(CreateUuidString(&first));
    ASSERT_TRUE(CreateUuidString(&second));
    const QRegularExpression form(
        QStringLiteral("^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$"));
    EXPECT_TRUE(form.match(first).hasMatch()) << first.toStdString();
    EXPECT_NE(first, second);
    EXPECT_FALSE(CreateUuidString(nullptr));
}

// The offscreen screen has 96 DPI unless the run configures another screen (ctest runs this once more on a
// screen of 144 DPI) and says so in QOR_EXPECTED_SCREEN_DPI.
TEST(SystemInfoTest, ScreenDpiIsTheLogicalResolutionOfTheScreen)
{
    const QByteArray expected = qgetenv("QOR_EXPECTED_SCREEN_DPI");
    EXPECT_EQ(GetScreenDpi(), expected.isEmpty() ? 96 : expected.toInt());
}

TEST(SystemInfoTest, LanguageCodeFollowsTheLocalesLanguage)
{
    struct Case
    {
        const char* locale;
        const char* code;
    };
    const Case cases[] = {
        {"de_DE", "DE"}, {"de_AT", "DE"}, {"de_CH", "DE"}, {"fr_FR", "FR"}, {"fr_CA", "FR"}, {"es_ES", "ES"},
        {"es_MX", "ES"}, {"it_IT", "IT"}, {"pt_BR", "PT"}, {"pt_PT", "PT"}, {"ru_RU", "RU"}, {"sv_SE", "SE"},
        {"sv_FI", "SE"}, {"el_GR", "GR"}, {"fi_FI", "FI"}, {"pl_PL", "PL"}, {"tr_TR", "TR"}, {"uk_UA", "UA"},
        {"en_GB", "EN"}, {"nl_NL", "EN"}, {"ja_JP", "EN"}, {"C", "EN"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale);
        EXPECT_EQ(LanguageCodeForLocale(QLocale(QString::fromLatin1(c.locale))), QString::fromLatin1(c.code));
    }
    EXPECT_EQ(GetUserLanguageCode().size(), 2);
}

} // namespace
