// Exchange files: the bytes written, the private folder, the round trip and the reader's refusals.
#include "model/files/CImpExp.h"
#include "model/files/SIMPEXP_FZG.h"
#include "model/files/SIMPEXP_LADUNG2QOR2.h"
#include "model/files/SIMPEXP_QOR.h"
#include "reports/ExchangeFileReader.h"
#include "reports/ExchangeFileWriter.h"
#include "tests/support/FileBytes.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace {

using Bytes = std::vector<std::uint8_t>;
namespace fs = std::filesystem;

// A root with one vehicle and one plan whose load units show `pictures` (one unit per entry).
std::unique_ptr<CImpExp> Root(const std::vector<std::string>& pictures)
{
    auto root = std::make_unique<CImpExp>();
    root->m_strTitel = "Tour";
    auto fzg = std::make_unique<SIMPEXP_FZG>();
    fzg->m_strName = "Truck";
    // A load area as the vehicle forms make one: the reader refuses figures outside their bounds.
    fzg->m_nAchsanzahl = 2;
    fzg->m_dLFLaenge = 7.2;
    fzg->m_dLFBreite = 2.48;
    auto qor = std::make_unique<SIMPEXP_QOR>();
    qor->m_strName = "Plan";
    // Each entry becomes its own load unit, so a picture named twice gives two units that name it,
    // and an empty entry gives a unit with no picture.
    for (const std::string& p : pictures) {
        auto l = std::make_unique<SIMPEXP_LADUNG2QOR2>();
        l->m_strName = "Box";
        l->m_strBildDatei = p;
        qor->m_Ladungen.push_back(std::move(l));
    }
    fzg->m_Qors.push_back(std::move(qor));
    root->m_Records.push_back(std::move(fzg));
    return root;
}

// Appends v as four bytes, lowest first, the way the exchange file stores its format, count and
// size fields: 3 gives 03 00 00 00.
void Dword(Bytes& b, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

// A name is one length byte followed by its characters, with no terminator. The static_cast keeps
// only the low eight bits of the size, so the helper fits names of up to 255 characters.
void Name(Bytes& b, const std::string& s)
{
    b.push_back(static_cast<std::uint8_t>(s.size()));
    b.insert(b.end(), s.begin(), s.end());
}

class ExchangeFileTest : public ::testing::Test
{
protected:
    // create_directories does not fail on an existing folder, so calling Dir twice with the same
    // name gives the same folder, and its earlier files are still there.
    fs::path Dir(const char* sub)
    {
        const fs::path p = fs::path(m_tmp.path().toStdString()) / sub;
        fs::create_directories(p);
        return p;
    }
    // QTemporaryDir removes its folder with the fixture, so each test starts from an empty tree.
    QTemporaryDir m_tmp;
};

} // namespace

TEST_F(ExchangeFileTest, BytesOfASmallCase)
{
    const fs::path pics = Dir("pics");
    const Bytes png = {0x89, 'P', 'N', 'G', 0, 0xFF};
    WriteBytes(pics / "a.png", png);
    WriteBytes(Dir("other") / "secret.txt", {'s', 'e', 'c'});
    // "a.png" twice (once in the file), "b.png" missing, a name reaching out of the folder.
    const auto root = Root({"a.png", "b.png", "a.png", "../other/secret.txt", ""});
    const Bytes rootBytes = root->Store();
    const fs::path src = Dir("src") / "truck.qor";
    WriteBytes(src, rootBytes);

    const auto built = ExchangeFileWriter::Build(src, pics);
    ASSERT_TRUE(built);
    // The layout expected is: a format dword of 1, the stored root unchanged, then the count of
    // distinct non-empty picture names (3 of the 5 entries). Then, for each name in the order the
    // names sort ('.' before 'a' before 'b'), come its size, its length-prefixed name and its
    // content.
    Bytes expected;
    Dword(expected, 1);
    expected.insert(expected.end(), rootBytes.begin(), rootBytes.end());
    Dword(expected, 3);
    // The name reaching out of the pictures folder keeps an entry, but with size 0 and no content,
    // so the bytes of ../other/secret.txt never enter the file.
    Dword(expected, 0);
    Name(expected, "../other/secret.txt");
    Dword(expected, static_cast<std::uint32_t>(png.size()));
    Name(expected, "a.png");
    expected.insert(expected.end(), png.begin(), png.end());
    // b.png does not exist, so its size is 0 and no bytes follow its name.
    Dword(expected, 0);
    Name(expected, "b.png");
    EXPECT_EQ(*built, expected);
}

TEST_F(ExchangeFileTest, NoLoadUnitsEndsAfterTheRoot)
{
    const auto root = Root({});
    const Bytes rootBytes = root->Store();
    const fs::path src = Dir("src") / "empty.kmb";
    WriteBytes(src, rootBytes);
    const auto built = ExchangeFileWriter::Build(src, Dir("pics"));
    ASSERT_TRUE(built);
    // With no load units the file is the format dword, the root, and a count of 0: 4 + root size +
    // 4 bytes.
    ASSERT_EQ(built->size(), 4 + rootBytes.size() + 4);
    EXPECT_EQ(Bytes(built->end() - 4, built->end()), Bytes(4, 0));
}

TEST_F(ExchangeFileTest, ExportWritesIntoAPrivateFolderRemovedAtTheEnd)
{
    const fs::path src = Dir("src");
    // Of the four sources, only this one and combo.kmb store a readable root. missing.qor is never
    // written, and garbage.qor holds three bytes that are no root.
    WriteBytes(src / "truck.qor", Root({"a.png"})->Store());
    WriteBytes(src / "garbage.qor", {1, 2, 3});
    WriteBytes(src / "combo.kmb", Root({})->Store());
    fs::path folder;
    {
        ExchangeFileWriter writer(Dir("pics"));
        EXPECT_EQ(writer.WriteExportTempFiles(
                      {src / "truck.qor", src / "missing.qor", src / "garbage.qor", src / "combo.kmb"}),
                  2);
        // Folder() is read inside the scope because the writer's destructor removes the folder.
        folder = writer.Folder();
        ASSERT_FALSE(folder.empty());
        // The files go into a fresh subfolder, not straight into the shared temporary folder, and
        // neither group nor others may read or write it.
        EXPECT_NE(folder, fs::path(QDir::tempPath().toStdString()));
        EXPECT_EQ(QFileInfo(QString::fromStdString(folder.string())).permissions() &
                      (QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ReadGroup |
                       QFileDevice::WriteGroup),
                  0);
        // ExchangePaths keeps one slot per source, in the order given, with an empty path where no
        // file was written. Each name gains "ei" after its extension.
        const std::vector<fs::path> expected = {folder / "truck.qorei", {}, {}, folder / "combo.kmbei"};
        EXPECT_EQ(writer.ExchangePaths(), expected);
        EXPECT_TRUE(fs::exists(folder / "truck.qorei"));
    }
    // Leaving the block destroys the writer, which removes the private folder together with the
    // exchange files in it.
    EXPECT_FALSE(fs::exists(folder));
}

TEST_F(ExchangeFileTest, RoundTripWritesPicturesButNeverOverwritesADifferentOne)
{
    const fs::path pics = Dir("pics");
    WriteBytes(pics / "a.png", {1, 2, 3});
    WriteBytes(pics / "b.png", {4, 5});
    WriteBytes(pics / "c.png", {6});
    const auto root = Root({"a.png", "b.png", "c.png", "gone.png"});
    const fs::path src = Dir("src") / "truck.qor";
    WriteBytes(src, root->Store());
    const auto built = ExchangeFileWriter::Build(src, pics);
    ASSERT_TRUE(built);
    const fs::path file = Dir("in") / "truck.qorei";
    WriteBytes(file, *built);

    const fs::path target = Dir("target");
    WriteBytes(target / "b.png", {4, 5}); // the same picture
    WriteBytes(target / "c.png", {9, 9}); // a different one of the same name
    CImpExp read;
    std::vector<std::string> kept;
    std::string error;
    // Read fills the root, writes each picture into the target, and lists in `kept` the names it
    // left alone because a different file of that name stood there already.
    ASSERT_TRUE(ExchangeFileReader::Read(file, target, read, kept, error)) << error;
    // Storing the read root again gives the same bytes as the written one, so the round trip loses
    // nothing of the tree.
    EXPECT_EQ(read.Store(), root->Store());
    EXPECT_EQ(ReadBytes(target / "a.png"), (Bytes{1, 2, 3}));
    EXPECT_EQ(ReadBytes(target / "b.png"), (Bytes{4, 5}));
    EXPECT_EQ(ReadBytes(target / "c.png"), (Bytes{9, 9}));
    // gone.png was missing when the file was built, so it travelled with size 0 and nothing is
    // written for it.
    EXPECT_FALSE(fs::exists(target / "gone.png"));
    EXPECT_EQ(kept, std::vector<std::string>{"c.png"});
}

TEST_F(ExchangeFileTest, ReaderRefusesBadFilesAndWritesNothing)
{
    const Bytes rootBytes = Root({})->Store();
    auto file = [&](std::uint32_t format, const std::vector<std::pair<std::uint32_t, std::string>>& pics,
                    std::uint32_t count, std::size_t contentBytes, const Bytes& tail = {}) {
        // Builds an exchange file from a format, the root, a declared count and the pictures. Each
        // picture gets min(size, contentBytes) bytes of 7, so a size larger than contentBytes
        // declares more content than follows.
        Bytes b;
        Dword(b, format);
        b.insert(b.end(), rootBytes.begin(), rootBytes.end());
        Dword(b, count);
        for (const auto& [size, name] : pics) {
            Dword(b, size);
            Name(b, name);
            b.insert(b.end(), std::min<std::size_t>(size, contentBytes), 7);
        }
        b.insert(b.end(), tail.begin(), tail.end());
        return b;
    };
    const struct
    {
        const char* what;
        Bytes data;
    } cases[] = {
        {"too short", {1, 0}},
        {"format 2", file(2, {{1, "a.png"}}, 1, 1)},
        {"root cut off",
         [&] {
             Bytes b = file(1, {}, 0, 0);
             // Keeps the four-byte format and the first six bytes of the root.
             b.resize(10);
             return b;
         }()},
        {"count beyond the file", file(1, {{1, "a.png"}}, 1000, 1)},
        {"size beyond the file", file(1, {{1, "b.png"}, {50, "a.png"}}, 2, 3)},
        {"parent folder", file(1, {{1, "ok.png"}, {1, ".."}}, 2, 1)},
        {"path", file(1, {{1, "ok.png"}, {1, "sub/a.png"}}, 2, 1)},
        {"backslash path", file(1, {{1, "ok.png"}, {1, "C:\\x.png"}}, 2, 1)},
        {"empty name", file(1, {{1, "ok.png"}, {1, ""}}, 2, 1)},
        {"name twice", file(1, {{1, "ok.png"}, {1, "ok.png"}}, 2, 1)},
        {"trailing bytes", file(1, {{1, "ok.png"}}, 1, 1, {0})},
    };
    const fs::path target = Dir("target");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path path = Dir("in") / "bad.qorei";
        WriteBytes(path, c.data);
        CImpExp root;
        std::vector<std::string> kept;
        std::string error;
        EXPECT_FALSE(ExchangeFileReader::Read(path, target, root, kept, error));
        EXPECT_FALSE(error.empty());
        // A refused file writes nothing, not even pictures that stood before the faulty part.
        EXPECT_TRUE(fs::is_empty(target));
    }
    // Nothing but a regular file is read: a named pipe would block the reader for good.
    {
        const fs::path pipe = Dir("in") / "pipe.qorei";
        // mkfifo makes a named pipe readable and writable only by the owner. Opening it for
        // reading would wait for a writer that never comes.
        ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
        CImpExp root;
        std::vector<std::string> kept;
        std::string error;
        EXPECT_FALSE(ExchangeFileReader::Read(pipe, target, root, kept, error));
        EXPECT_FALSE(error.empty());
    }
    // The well-formed neighbour of those cases reads.
    const fs::path path = Dir("in") / "good.qorei";
    // A 1-byte ok.png and a 0-byte empty.png, with the count of 2 matching. A size of 0 means
    // nothing is written for that name.
    WriteBytes(path, file(1, {{1, "ok.png"}, {0, "empty.png"}}, 2, 1));
    CImpExp root;
    std::vector<std::string> kept;
    std::string error;
    EXPECT_TRUE(ExchangeFileReader::Read(path, target, root, kept, error)) << error;
    EXPECT_EQ(ReadBytes(target / "ok.png"), Bytes{7});
    EXPECT_FALSE(fs::exists(target / "empty.png"));
}
