// The catalogue adapter on a strip: filling, pictures, selection, deleting and adapters kept in step.
#include "../ui/UiTestModule.h"
#include "StripTestSupport.h"

#include "catalogue/CDlgLadung.h"
#include "catalogue/CHlbAdapter.h"
#include "catalogue/IHlbAdapterOwner.h"
#include "catalogue/QImageItemPicture.h"
#include "model/files/LadungEditing.h"
#include "model/files/VehicleFiles.h"
#include "model/text/TextProvider.h"
#include "ui/CommandEvent.h"
#include "ui/ScriptedMessageBoxService.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QSet>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <random>
#include <thread>

namespace fs = std::filesystem;

namespace {

// Records what the adapter reports to its owner, so a test can check the notes after the calls:
// every typed search with whether it matched, every view-mode change in order, and only the latest
// selected entry.
class NoteOwner : public IHlbAdapterOwner
{
public:
    void TypedSearchResult(const QString& text, bool found) override { searches.emplace_back(text, found); }
    void ViewModeChanged(int mode) override { modes.push_back(mode); }
    // Only the latest entry is kept; the pointer is never freed here and points into the
    // catalogue's entries.
    void SelectionChanged(const sHLBItemData* entry) override { selected = entry; }
    std::vector<std::pair<QString, bool>> searches;
    std::vector<int> modes;
    const sHLBItemData* selected = nullptr;
};

// Each test gets its own temporary folder tree and a catalogue over it, so files written by one
// test never show up in another.
class HlbAdapterTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The random suffix, for example qor_adapter_123456, keeps repeated or parallel runs from
        // sharing a tree.
        std::random_device rd;
        root = fs::temp_directory_path() / ("qor_adapter_" + std::to_string(rd()));
        folders = {root / "lu", root / "fsm", root / "pic", root / "samples"};
        // The folders must exist before the catalogue is made over them on the next line.
        for (const fs::path& p : {folders.loadUnits, folders.fsmItems, folders.pictures, folders.samples})
            fs::create_directories(p);
        catalogue = std::make_shared<CHlbCatalogue>(folders);
    }
    // Removes every item file and picture the test wrote, together with the tree itself.
    void TearDown() override { fs::remove_all(root); }

    // A 64 by 48 image of one colour; the tests save it as PNG under names ending in .dat and
    // later look for exactly this colour in pixels.
    static QImage Filled(QColor colour)
    {
        QImage image(64, 48, QImage::Format_RGB32);
        image.fill(colour);
        return image;
    }

    // The item's name is not set here: the tests find entries by the file's stem, so Kiste.lgs is
    // found as Kiste. All items get the same sizes, 1.2 by 0.8 by 1.0.
    void Write(const fs::path& path, int type, const std::string& picture = {}, double mass = 0.5)
    {
        tagItemData item;
        item.m_nArt = type;
        item.m_dLaenge = 1.2;
        item.m_dBreite = 0.8;
        item.m_dHoehe = 1.0;
        item.m_dMasse = mass;
        item.m_strBildDatei = picture;
        // An ASSERT in a void helper returns from the helper only; the calling test goes on.
        ASSERT_TRUE(SaveItemDataFile(path, item)) << path;
    }

    // Linear search over the catalogue's entries by name; the first match wins, and nullptr means
    // no entry of that name exists.
    const sHLBItemData* Find(const std::string& name) const
    {
        for (const auto& e : catalogue->Entries())
            if (e->item.m_strName == name)
                return e.get();
        return nullptr;
    }

    // Texts the code under test asks for by id. The delete question of 477 gets the entry's name
    // and the 286 text, which gives the expected question checked in the tests below.
    CTableTextProvider texts{{{286, "load unit"},
                              {425, "Please confirm"},
                              {447, "Filler item"},
                              {477, "Do you really want to delete \"%s\" (%s)?"},
                              {661, "Filler: euro pallet on edge, variant 1"},
                              {673, "Dunnage air bag"}}};
    // Declared after `texts` because it holds its address: members are built in declaration order
    // and torn down in reverse, so the table outlives its installation.
    ScopedTextProvider scopedTexts{&texts};
    fs::path root;
    CatalogueFolders folders;
    std::shared_ptr<CHlbCatalogue> catalogue;
};

// Three load units and one FSM item: the strip shows only the chosen category, and pictures are
// read from the picture folder alone, whatever path the item file names.
TEST_F(HlbAdapterTest, FillsByCategoryAndLoadsPicturesOnlyFromThePictureFolder)
{
    // Saved as PNG under a .dat name, so the reader must go by the file's content, not its
    // extension.
    ASSERT_TRUE(Filled(Qt::red).save(QString::fromStdString((folders.pictures / "red.dat").string()), "PNG"));
    // A picture outside the picture folder that a crafted name points at.
    ASSERT_TRUE(Filled(Qt::blue).save(QString::fromStdString((root / "x").string()), "PNG"));
    // A stored absolute path from elsewhere: only its last part is looked up in the picture
    // folder, which is why the red picture is found below.
    Write(folders.loadUnits / "Kiste.lgs", 3, "C:\\old\\place\\red.dat");
    // PicturePath turns this into the picture folder plus x, where no file exists, so the blue
    // picture one level up is never read.
    Write(folders.loadUnits / "Anker.lgs", 4, "../x");
    // A named picture that does not exist: the entry stays without picture, yet its tile still
    // reaches the loaded state below.
    Write(folders.loadUnits / "Boden.lgs", 3, "missing.dat");
    Write(folders.fsmItems / "Keil.fsm", 6);

    StripWindow strip(kHlbOwnerDrawn);
    NoteOwner owner;
    CHlbAdapter adapter(catalogue);
    adapter.Attach(strip.list, &owner);
    // Only the three load units: Keil lies in the FSM folder and belongs to the other category.
    EXPECT_EQ(strip.list->GetItemCount(), 3);
    EXPECT_EQ(strip.list->GetCurSel(), 0);
    // The first tile is Anker, ahead of Boden and Kiste in name order.
    EXPECT_EQ(adapter.SelectedEntry(), Find("Anker"));
    // At least the standard width; wider where the name or the dimensions need it, within reason.
    EXPECT_GE(strip.list->GetItemRect(0).width(), 110);
    EXPECT_LE(strip.list->GetItemRect(0).width(), 220);

    strip.window->show();
    strip.list->Layout();
    DrainLoaders();
    // qWaitFor keeps processing events until every tile is loaded or its default timeout passes;
    // results reach the tiles only in event-loop turns, so DrainLoaders alone is not enough.
    ASSERT_TRUE(QTest::qWaitFor([&] {
        for (int i = 0; i < strip.list->GetItemCount(); ++i)
            if (strip.list->GetItem(i)->state != kTileLoaded)
                return false;
        return true;
    }));
    const QImage kiste = QImageItemPicture::Of(Find("Kiste")->item.m_pBild.get());
    ASSERT_FALSE(kiste.isNull());
    EXPECT_EQ(kiste.pixelColor(5, 5), QColor(Qt::red));
    EXPECT_EQ(Find("Anker")->item.m_pBild, nullptr) << "read a picture outside the picture folder";
    EXPECT_EQ(Find("Boden")->item.m_pBild, nullptr);
    // Only the last part of the name counts: "../x" resolves inside the picture folder.
    EXPECT_EQ(CHlbAdapter::PicturePath(folders, "../x"),
              QString::fromStdString((folders.pictures / "x").string()));
    // A name whose last part is ".." yields no path at all.
    EXPECT_TRUE(CHlbAdapter::PicturePath(folders, "a/..").isEmpty());

    adapter.SetFilter(1, QString(), true);
    // Category 1 with no search text: Keil plus the six built-in entries.
    EXPECT_EQ(strip.list->GetItemCount(), 7); // Keil and the six built-in entries
    // The lower-case "kei" still finds Keil, and the selection moves to that one remaining tile.
    adapter.SetFilter(1, QStringLiteral("kei"), true);
    EXPECT_EQ(strip.list->GetItemCount(), 1);
    EXPECT_EQ(adapter.SelectedEntry(), Find("Keil"));
    // Keil comes from a user file, so it may be copied and deleted.
    EXPECT_TRUE(adapter.CanCopySelectedItem());
    EXPECT_TRUE(adapter.CanDeleteSelectedItem());
}

// Both adapters share one catalogue: a view mode, a delete or a filter change made through one
// shows up in the other, and the folders are read only once.
TEST_F(HlbAdapterTest, TwoAdaptersOnOneCatalogueStayInStep)
{
    Write(folders.loadUnits / "Anker.lgs", 3);
    Write(folders.loadUnits / "Kiste.lgs", 3);
    // The sample sorts after the two load units, which makes it tile 2 below.
    Write(folders.samples / "Euro.lgs", 0);

    StripWindow first(kHlbOwnerDrawn);
    StripWindow second(kHlbOwnerDrawn);
    NoteOwner owner1, owner2;
    auto one = std::make_unique<CHlbAdapter>(catalogue);
    one->Attach(first.list, &owner1);
    // Written after the catalogue was read, so the second adapter still shows three tiles.
    Write(folders.loadUnits / "Neu.lgs", 3); // not read again by the second adapter
    auto two = std::make_unique<CHlbAdapter>(catalogue);
    two->Attach(second.list, &owner2);
    EXPECT_EQ(first.list->GetItemCount(), 3);
    EXPECT_EQ(second.list->GetItemCount(), 3);

    one->SetViewMode(1);
    EXPECT_EQ(two->ViewMode(), 1);
    // The second owner hears of the change exactly once.
    EXPECT_EQ(owner2.modes, std::vector<int>{1});

    // The standard sample cannot be deleted; No keeps everything.
    one->SelectItem(2);
    // A standard entry is refused at once; the delete returns false.
    EXPECT_TRUE(one->IsSelectedItemStandard());
    EXPECT_FALSE(one->DeleteSelectedItem());
    int asked = 0;
    bool answer = false;
    // Replaces the question box; `answer` false stands for No, and `asked` counts the questions.
    one->SetConfirmDelete([&](const QString&, const QString& text) {
        ++asked;
        EXPECT_EQ(text, QStringLiteral("Do you really want to delete \"Kiste\" (load unit)?"));
        return answer;
    });
    one->SelectItem(1);
    EXPECT_FALSE(one->DeleteSelectedItem());
    EXPECT_EQ(asked, 1);
    // After No the file is still on disk.
    EXPECT_TRUE(fs::exists(folders.loadUnits / "Kiste.lgs"));

    // A file that cannot be removed keeps its entry in both strips.
    answer = true;
    // IndexOf answers an int, cast here to index Entries(); `kiste` holds its own reference to the
    // entry.
    auto kiste = catalogue->Entries()[static_cast<std::size_t>(catalogue->IndexOf(Find("Kiste")))];
    const std::string realPath = kiste->path;
    // A 300-character file name exceeds the 255-byte name limit of common file systems, so
    // removing the file fails.
    kiste->path = (folders.loadUnits / std::string(300, 'k')).string() + ".lgs";
    QString error;
    EXPECT_FALSE(one->DeleteSelectedItem(&error));
    // A failed removal returns false, fills the error text and keeps the entry in both strips.
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(second.list->GetItemCount(), 3);
    EXPECT_NE(Find("Kiste"), nullptr);

    // A delete removes the file and the tile in both strips; the other's selection stays valid.
    kiste->path = realPath;
    // The test drops its reference to the entry before the real delete.
    kiste.reset();
    // The second strip selects Kiste too; after the delete its selection moves to a remaining tile
    // rather than to none.
    two->SelectItem(1);
    EXPECT_TRUE(one->DeleteSelectedItem(&error));
    EXPECT_FALSE(fs::exists(folders.loadUnits / "Kiste.lgs"));
    EXPECT_EQ(Find("Kiste"), nullptr);
    EXPECT_EQ(first.list->GetItemCount(), 2);
    EXPECT_EQ(second.list->GetItemCount(), 2);
    EXPECT_GE(second.list->GetCurSel(), 0);
    EXPECT_NE(two->SelectedEntry(), nullptr);

    // A filter change through one refills the other.
    one->SetFilter(1, QString(), true);
    // No FSM file exists in this test, so category 1 holds only the six built-in entries.
    EXPECT_EQ(second.list->GetItemCount(), 6);

    // The catalogue is freed with the last adapter only.
    one.reset();
    EXPECT_FALSE(catalogue->Entries().empty());
    two.reset();
    EXPECT_TRUE(catalogue->Entries().empty());
}

// Markup in a file name must show as written in the program's own message box, and No keeps the
// file.
TEST_F(HlbAdapterTest, TheDeleteQuestionShowsTheNameAsPlainText)
{
    // A file name is the user's text: shown in the program's plain box, its markup stays visible.
    Write(folders.loadUnits / "<font color=red>Kiste.lgs", 3);
    StripWindow strip(kHlbOwnerDrawn);
    CHlbAdapter adapter(catalogue);
    adapter.Attach(strip.list);
    adapter.SelectItem(0);
    ScriptedMessageBoxService boxes;
    // The one scripted answer; each box shown is recorded with its text and whether it is HTML.
    boxes.AddAnswer(IMessageBoxService::kNo);
    // A box of Qt's own would wait for a user: it is closed and counted as a failure.
    QTimer guard;
    QObject::connect(&guard, &QTimer::timeout, [] {
        if (QWidget* box = QApplication::activeModalWidget()) {
            ADD_FAILURE() << "a box outside the program's message boxes";
            box->close();
        }
    });
    guard.start(20);
    EXPECT_FALSE(adapter.DeleteSelectedItem());
    ASSERT_EQ(boxes.Records().size(), 1);
    // The text goes out as plain text, so the font tag is shown, not applied.
    EXPECT_FALSE(boxes.Records()[0].isHtml);
    // The name appears unescaped and without its extension.
    EXPECT_EQ(boxes.Records()[0].text,
              QStringLiteral("Do you really want to delete \"<font color=red>Kiste\" (load unit)?"));
    EXPECT_TRUE(fs::exists(folders.loadUnits / "<font color=red>Kiste.lgs"));
}

// Strip b deletes Alpha while strip a's loader for Alpha's picture is held at a gate; after a's
// refill, Beta must not receive Alpha's picture.
TEST_F(HlbAdapterTest, AnEntryDeletedThroughOneStripWhileTheOtherLoadsItsPicture)
{
    ASSERT_TRUE(Filled(Qt::red).save(QString::fromStdString((folders.pictures / "red.dat").string()), "PNG"));
    Write(folders.loadUnits / "Alpha.lgs", 3, "red.dat");
    Write(folders.loadUnits / "Beta.lgs", 3);
    StripWindow loading(kHlbOwnerDrawn), deleting(kHlbOwnerDrawn);
    CHlbAdapter a(catalogue), b(catalogue);
    b.Attach(deleting.list);
    // b is attached first and selects Alpha, its first tile, as asserted below.
    a.Attach(loading.list);
    b.SetConfirmDelete([](const QString&, const QString&) { return true; });
    // The loaders of the first strip wait at the gate; its tiles are made anew so that they load
    // through it (nothing loaded so far has been delivered).
    Gate gate;
    // Each load of strip a waits at the gate, then reads the picture as the adapter's own loader
    // does.
    loading.list->SetItemLoader([&gate](const HListboxLoadRequest& request, QVariant* output) {
        gate.Wait();
        return CHlbAdapter::LoadItemPicture(request, output);
    });
    // FillList makes strip a's tiles anew, so their loads go through the gated loader.
    a.FillList();
    loading.window->show();
    loading.list->Layout();
    ASSERT_TRUE(gate.AwaitWaiting(1));
    ASSERT_EQ(b.SelectedEntry(), Find("Alpha"));
    // The refill of the first strip waits for its loaders; the gate opens while it does.
    std::thread opener = OpenGateWhenAStripWaits(gate);
    EXPECT_TRUE(b.DeleteSelectedItem());
    // Joined only after the delete returns; the gate is opened by that thread while the refill
    // waits.
    opener.join();
    DrainLoaders();
    EXPECT_EQ(Find("Alpha"), nullptr);
    ASSERT_EQ(loading.list->GetItemCount(), 1);
    const sHLBItemData* beta = Find("Beta");
    ASSERT_NE(beta, nullptr);
    // The remaining tile's owner data is Beta's entry.
    EXPECT_EQ(loading.list->GetItem(0)->ownerData, beta);
    // The picture loaded for the deleted entry reached no other one.
    EXPECT_EQ(beta->item.m_pBild, nullptr);
    // Another layout may start Beta's own load; Beta names no picture, so it stays without one.
    loading.list->Layout();
    DrainLoaders();
    EXPECT_EQ(beta->item.m_pBild, nullptr);
}

// AddItemFromLoadUnit hands the FSM item editor an item made from the load unit; a cancelled edit
// adds nothing, a saved one adds a tile and switches the category.
TEST_F(HlbAdapterTest, AnFsmItemMadeFromALoadUnitTakesItsSizesMassAndPicture)
{
    StripWindow strip(kHlbOwnerDrawn);
    CHlbAdapter adapter(catalogue);
    adapter.Attach(strip.list);
    tagItemData kiste;
    kiste.m_nArt = 3;
    kiste.m_strName = "Kiste";
    kiste.m_strText = "with lid";
    kiste.m_dLaenge = 1.2;
    kiste.m_dBreite = 0.8;
    kiste.m_dHoehe = 1.0;
    kiste.m_dSPLaenge = 0.2;
    kiste.m_dMasse = 0.5;
    kiste.m_strBildDatei = "old.dat";
    kiste.m_pBild = std::make_unique<QImageItemPicture>(Filled(Qt::red));
    // With no editor installed the call answers -1 and adds nothing.
    EXPECT_EQ(adapter.AddItemFromLoadUnit(kiste, nullptr), -1) << "no FSM item editor installed";

    struct Fall
    {
        const char* name;
        bool bSpeichern;
    };
    for (const Fall& f : {Fall{"cancelled", false}, Fall{"saved", true}}) {
        SCOPED_TRACE(f.name);
        std::optional<tagItemData> gesehen;
        int nModus = -1;
        // The editor is static and shared by every adapter; it is reset right after the call
        // because the lambda holds references to locals of this loop pass.
        CHlbAdapter::SetFsmItemEditor([&](CHlbAdapter::FsmEditRequest& request) {
            gesehen = *request.item;
            nModus = request.mode;
            if (!f.bSpeichern)
                return false;
            // The editor must name the new file; with the picture marked changed, the saved entry
            // ends up with its own picture file, checked below.
            request.newPath = request.itemPath(request.item->m_strName);
            request.pictureChanged = true;
            return true;
        });
        const int nIndex = adapter.AddItemFromLoadUnit(kiste, nullptr);
        CHlbAdapter::SetFsmItemEditor(nullptr);
        ASSERT_TRUE(gesehen.has_value());
        EXPECT_EQ(nModus, 1);
        EXPECT_EQ(gesehen->m_nArt, 6);
        EXPECT_EQ(gesehen->m_strName, "Kiste");
        EXPECT_EQ(gesehen->m_strText, "with lid");
        EXPECT_DOUBLE_EQ(gesehen->m_dLaenge, 1.2);
        // The centre is half of each size: 1.2 gives 0.6, 0.8 gives 0.4, 1.0 gives 0.5; the unit's
        // own 0.2 is not kept.
        EXPECT_DOUBLE_EQ(gesehen->m_dSPLaenge, 0.6);
        EXPECT_DOUBLE_EQ(gesehen->m_dSPBreite, 0.4);
        EXPECT_DOUBLE_EQ(gesehen->m_dSPHoehe, 0.5);
        EXPECT_DOUBLE_EQ(gesehen->m_dMasse, 0.5);
        EXPECT_NE(gesehen->m_pBild, nullptr);
        // The picture is copied, but its file name is cleared.
        EXPECT_TRUE(gesehen->m_strBildDatei.empty()) << "the unit's picture file stays the unit's";
        int nKategorie = -1;
        adapter.GetFilter(&nKategorie, nullptr);
        if (!f.bSpeichern) {
            EXPECT_EQ(nIndex, -1);
            // A cancelled edit leaves the filter in category 0.
            EXPECT_EQ(nKategorie, 0);
            continue;
        }
        ASSERT_GE(nIndex, 0);
        // After a save the filter moves to category 1, where the new item's tile is shown.
        EXPECT_EQ(nKategorie, 1);
        const sHLBItemData* neu = adapter.SelectedEntry();
        ASSERT_NE(neu, nullptr);
        EXPECT_EQ(neu->item.m_nArt, 6);
        EXPECT_TRUE(fs::exists(neu->path));
        EXPECT_FALSE(neu->item.m_strBildDatei.empty());
        EXPECT_TRUE(fs::exists(folders.pictures / neu->item.m_strBildDatei));
    }
}

// EntrySaved puts a new entry in its sorted place and replaces an edited one in every strip, and a
// fresh catalogue read from disk agrees.
TEST_F(HlbAdapterTest, SavedEntriesAreInsertedAndEditedInBothStrips)
{
    Write(folders.loadUnits / "Anker.lgs", 3);
    Write(folders.loadUnits / "Truhe.lgs", 3);
    Write(folders.fsmItems / "Keil.fsm", 6);
    StripWindow first(kHlbOwnerDrawn);
    StripWindow second(kHlbOwnerDrawn);
    CHlbAdapter one(catalogue);
    one.Attach(first.list);
    CHlbAdapter two(catalogue);
    two.Attach(second.list);
    one.SetFilter(1, QString(), true, false); // the new load unit brings the first strip back to load units
    // Writes a picture as PNG to the path SaveLadung chooses.
    const PictureWriter writer = [](const ItemPicture& picture, const fs::path& path) {
        return QImageItemPicture::Of(&picture).save(QString::fromStdString(path.string()), "PNG");
    };

    // New: written by the editor's save, then inserted in its sorted place.
    auto made = std::make_shared<sHLBItemData>();
    made->item.m_strName = "Kiste";
    made->item.m_pBild = std::make_unique<QImageItemPicture>(Filled(Qt::green));
    const LadungSaveResult saved = SaveLadung(1, made->item, {}, true, folders, writer);
    ASSERT_TRUE(saved.saved);
    made->path = saved.path.string();
    // Sorted place: Anker, Kiste, Truhe puts Kiste at index 1.
    EXPECT_EQ(one.EntrySaved(nullptr, made), 1);
    EXPECT_EQ(one.SelectedEntry(), made.get());
    // The second strip shows the load units only: Anker, Kiste and Truhe.
    EXPECT_EQ(second.list->GetItemCount(), 3);
    EXPECT_FALSE(QImage(CHlbAdapter::PicturePath(folders, made->item.m_strBildDatei)).isNull());

    // Edit with a rename: the other strip had the old record selected and keeps the entry selected.
    two.SelectItem(1);
    ASSERT_EQ(two.SelectedEntry(), made.get());
    auto edited = std::make_shared<sHLBItemData>(*made);
    edited->item.m_strName = "Zarge";
    // The old path is passed so the rename replaces the old file; the save sets m_strPfad to the
    // new one.
    ASSERT_TRUE(SaveLadung(0, edited->item, made->path, false, folders, writer).saved);
    edited->path = edited->item.m_strPfad;
    // Renamed to Zarge, the entry sorts last: Anker, Truhe, Zarge gives index 2, and the second
    // strip's selection follows it there.
    EXPECT_EQ(one.EntrySaved(made.get(), edited), 2);
    EXPECT_EQ(two.SelectedEntry(), edited.get());
    EXPECT_EQ(second.list->GetCurSel(), 2);
    // The old record is gone from the catalogue.
    EXPECT_EQ(catalogue->IndexOf(made.get()), -1);
    EXPECT_EQ(edited->item.m_strBildDatei, made->item.m_strBildDatei); // unchanged picture, same file

    // After a restart the strip shows what is on disk.
    auto restarted = std::make_shared<CHlbCatalogue>(folders);
    // Build reads the folders again; the file renamed away no longer appears.
    restarted->Build();
    std::vector<std::string> names;
    for (const auto& e : restarted->Filter(0, ""))
        names.push_back(e->item.m_strName);
    EXPECT_EQ(names, (std::vector<std::string>{"Anker", "Truhe", "Zarge"}));
}

// Answers the load-unit editor that the adapter opens modally: `fill` types into it, then 714 saves it.
// A save the editor refuses closes it unsaved, so the test fails instead of waiting.
int RunLoadUnitEditor(CHlbAdapter& adapter, int mode, const std::function<void(CDlgLadung&)>& fill)
{
    // Checked after EditItem returns, so a run in which no dialog ever showed fails.
    bool answered = false;
    // A std::function so the lambda can schedule itself again through the reference it captures.
    std::function<void()> answer = [&] {
        CDlgLadung* dialog = nullptr;
        // Picks a visible load-unit dialog among the top-level widgets; if several are visible,
        // the last one found wins.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = dynamic_cast<CDlgLadung*>(w); d && d->isVisible())
                dialog = d;
        if (!dialog) {
            // The dialog is not up yet; look again 10 ms later.
            QTimer::singleShot(10, answer);
            return;
        }
        answered = true;
        fill(*dialog);
        CommandEvent save(CDlgLadung::kIdSave);
        // The save command is delivered at once, as the dialog's button would deliver it.
        QCoreApplication::sendEvent(dialog, &save);
        if (dialog->isVisible()) {
            ADD_FAILURE() << "the editor refused the save";
            // Rejecting lets the modal EditItem return, so the test fails instead of waiting
            // forever.
            dialog->reject();
        }
    };
    // Runs inside the modal event loop that EditItem starts on the next line.
    QTimer::singleShot(0, answer);
    // Blocks until the dialog closes and answers the new tile's index, or a negative value.
    const int index = adapter.EditItem(mode, nullptr);
    EXPECT_TRUE(answered);
    return index;
}

// A whole session through the editor: new, copy, edit and delete, then a new catalogue over the
// same folders shows exactly what was saved.
TEST_F(HlbAdapterTest, AUserCreatesCopiesEditsAndDeletesLoadUnitsAndARestartShowsTheDisk)
{
    // The editor dialog is built from the templates of this module.
    ScopedDialogTemplateModule module(UiTestModule());
    Write(folders.samples / "Euro pallet.lgs", 0);
    StripWindow strip(kHlbOwnerDrawn);
    CHlbAdapter adapter(catalogue);
    adapter.Attach(strip.list);
    adapter.SetConfirmDelete([](const QString&, const QString&) { return true; });
    // Types a name and four further field values by id into the dialog, then calls SizeFieldLeft.
    auto typeUnit = [](CDlgLadung& d, const char* name, const char* mass) {
        for (const auto& [id, text] : std::vector<std::pair<int, const char*>>{
                 {1014, name}, {1041, "1200"}, {1015, "800"}, {1043, "1000"}, {1018, mass}})
            d.Field(id)->setText(QString::fromUtf8(text));
        d.SizeFieldLeft();
    };
    // Names in tile order, read through each tile's owner data.
    auto names = [&] {
        std::vector<std::string> out;
        for (int i = 0; i < strip.list->GetItemCount(); ++i)
            out.push_back(
                static_cast<const sHLBItemData*>(strip.list->GetItem(i)->ownerData)->item.m_strName);
        return out;
    };

    // New, with a picture.
    ASSERT_TRUE(adapter.CanEditItem(1));
    const int made = RunLoadUnitEditor(adapter, 1, [&](CDlgLadung& d) {
        // The typed 250 is stored as 0.25, as the 300 typed later comes back as 0.3.
        typeUnit(d, "Kiste", "250");
        d.SetPicture(Filled(Qt::green));
    });
    ASSERT_GE(made, 0);
    ASSERT_NE(adapter.SelectedEntry(), nullptr);
    // Kept to check that the copy and the edit reuse the same picture file.
    const std::string kistePicture = adapter.SelectedEntry()->item.m_strBildDatei;
    ASSERT_FALSE(kistePicture.empty());
    EXPECT_EQ(QImage(CHlbAdapter::PicturePath(folders, kistePicture)).pixelColor(1, 1), QColor(Qt::green));

    // A copy gets a file of its own; its unchanged picture is the same file.
    ASSERT_TRUE(adapter.CanEditItem(2));
    ASSERT_GE(RunLoadUnitEditor(adapter, 2,
                                [&](CDlgLadung& d) { d.Field(1014)->setText(QStringLiteral("Kopie")); }),
              0);
    EXPECT_EQ(adapter.SelectedEntry()->item.m_strBildDatei, kistePicture);
    EXPECT_TRUE(fs::exists(folders.loadUnits / "Kopie.lgs"));
    // User units are in name order, with the sample after them.
    EXPECT_EQ(names(), (std::vector<std::string>{"Kiste", "Kopie", "Euro pallet"}));

    // Editing "Kiste": renamed and heavier, its picture file unchanged.
    adapter.SelectItem(0);
    ASSERT_TRUE(adapter.CanEditItem(0));
    ASSERT_GE(RunLoadUnitEditor(adapter, 0, [&](CDlgLadung& d) { typeUnit(d, "Truhe", "300"); }), 0);
    EXPECT_EQ(adapter.SelectedEntry()->item.m_strName, "Truhe");
    EXPECT_EQ(adapter.SelectedEntry()->item.m_strBildDatei, kistePicture);
    EXPECT_FALSE(fs::exists(folders.loadUnits / "Kiste.lgs"));
    // After the rename to Truhe, Kopie sorts first.
    EXPECT_EQ(names(), (std::vector<std::string>{"Kopie", "Truhe", "Euro pallet"}));

    // Deleting the copy removes its file, not the picture the other unit shows.
    adapter.SelectItem(0);
    ASSERT_TRUE(adapter.DeleteSelectedItem());
    EXPECT_FALSE(fs::exists(folders.loadUnits / "Kopie.lgs"));
    // Truhe still uses the same picture file, so deleting Kopie must leave that file on disk.
    EXPECT_TRUE(fs::exists(folders.pictures / kistePicture));

    // After a restart the strip shows what is on disk, the picture read again.
    DrainLoaders();
    auto restarted = std::make_shared<CHlbCatalogue>(folders);
    StripWindow again(kHlbOwnerDrawn);
    CHlbAdapter fresh(restarted);
    fresh.Attach(again.list);
    again.window->show();
    again.list->Layout();
    // Truhe and the sample; Kopie was deleted.
    ASSERT_EQ(again.list->GetItemCount(), 2);
    const auto* truhe = static_cast<const sHLBItemData*>(again.list->GetItem(0)->ownerData);
    EXPECT_EQ(truhe->item.m_strName, "Truhe");
    // The typed 300 comes back as 0.3.
    EXPECT_DOUBLE_EQ(truhe->item.m_dMasse, 0.3);
    EXPECT_EQ(truhe->item.m_strBildDatei, kistePicture);
    ASSERT_TRUE(QTest::qWaitFor([&] { return again.list->GetItem(0)->state == kTileLoaded; }));
    EXPECT_EQ(QImageItemPicture::Of(truhe->item.m_pBild.get()).pixelColor(1, 1), QColor(Qt::green));
    // The second tile is the sample, a standard entry.
    EXPECT_TRUE(static_cast<const sHLBItemData*>(again.list->GetItem(1)->ownerData)->standard);
    DrainLoaders();
}

// A typed search selects its hit and tells the owner whether anything matched.
TEST_F(HlbAdapterTest, TypedSearchSelectsTheFirstMatchAndTellsTheOwner)
{
    for (const char* name : {"Anker", "Große Kiste", "Kiste", "Ölfass"})
        Write(folders.loadUnits / (std::string(name) + ".lgs"), 3);
    StripWindow strip(kHlbOwnerDrawn);
    NoteOwner owner;
    CHlbAdapter adapter(catalogue);
    adapter.Attach(strip.list, &owner);
    struct Case
    {
        const char* text;
        int hit;
    };
    // Tiles are Anker 0, Große Kiste 1, Kiste 2, Ölfass 3. "Ki" picks Kiste over Große Kiste,
    // "kiste" picks Große Kiste, "öl" reaches Ölfass despite the capital umlaut, and "Zz" finds
    // nothing.
    const Case cases[] = {{"Ki", 2}, {"kiste", 1}, {"öl", 3}, {"Zz", -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        adapter.TypedSearch(QString::fromUtf8(c.text));
        EXPECT_EQ(adapter.TypedHit(), c.hit);
        ASSERT_FALSE(owner.searches.empty());
        EXPECT_EQ(owner.searches.back().second, c.hit >= 0);
        if (c.hit >= 0) {
            // With no hit the selection is left as it is, so it is checked only for hits.
            EXPECT_EQ(strip.list->GetCurSel(), c.hit);
        }
    }
    // Every selection made by a search was also reported to the owner.
    EXPECT_EQ(owner.selected, adapter.SelectedEntry());
}

// A pointer resting on a tile makes it hot until it leaves or the list refills.
TEST_F(HlbAdapterTest, ARestingPointerMakesTheTileHotUntilItLeavesOrTheListRefills)
{
    for (const char* name : {"Anker", "Kiste"})
        Write(folders.loadUnits / (std::string(name) + ".lgs"), 3);
    StripWindow strip(kHlbOwnerDrawn);
    CHlbAdapter adapter(catalogue);
    adapter.Attach(strip.list, nullptr);
    strip.window->show();
    strip.list->Layout();
    const QRect tile = strip.list->GetItemRect(0);
    QRect area;
    // Five pixels left of the tile lies in no hover area, so no entry becomes hot.
    EXPECT_FALSE(adapter.HoverAreaEntered(0, tile.topLeft() - QPoint(5, 0), &area));
    EXPECT_EQ(adapter.HotEntry(), nullptr);
    ASSERT_TRUE(adapter.HoverAreaEntered(0, tile.center(), &area));
    // The hover area handed back is the whole tile.
    EXPECT_EQ(area, tile);
    EXPECT_EQ(adapter.HotEntry(), Find("Anker"));
    adapter.HoverAreaLeft(0);
    EXPECT_EQ(adapter.HotEntry(), nullptr);
    ASSERT_TRUE(adapter.HoverAreaEntered(0, tile.center(), &area));
    adapter.SetFilter(0, QStringLiteral("Ki"), true);
    // A refill clears the hot entry.
    EXPECT_EQ(adapter.HotEntry(), nullptr);
    // After the refill only one tile exists, so index 5 has no hover area.
    EXPECT_FALSE(adapter.HoverAreaEntered(5, tile.center(), &area));
    DrainLoaders();
}

// A name too wide for its tile is shortened in the middle, so variants that differ at their end read
// apart, and the tile's tooltip gives the whole name; a tile whose name fits has no tooltip.
TEST_F(HlbAdapterTest, AShortenedNameReadsApartAndIsWholeInTheTooltip)
{
    const QStringList lang = {QStringLiteral("Filler euro pallet standing on its edge lengthwise variant 1"),
                              QStringLiteral("Filler euro pallet standing on its edge lengthwise variant 2"),
                              QStringLiteral("Filler euro pallet standing on its edge lengthwise variant 3")};
    for (const QString& name : lang)
        Write(folders.fsmItems / (name.toStdString() + ".fsm"), 6);
    Write(folders.fsmItems / "Keil.fsm", 6);
    StripWindow strip(kHlbOwnerDrawn);
    CHlbAdapter adapter(catalogue);
    adapter.Attach(strip.list, nullptr);
    adapter.SetFilter(1, QString(), true);
    strip.window->show();
    strip.list->Layout();
    QStringList gezeigt;
    bool bKeil = false;
    for (int i = 0; i < strip.list->GetItemCount(); ++i) {
        const auto* entry = static_cast<const sHLBItemData*>(strip.list->GetItem(i)->ownerData);
        ASSERT_NE(entry, nullptr);
        const QString name = QString::fromStdString(entry->item.m_strName);
        SCOPED_TRACE(name.toStdString());
        if (name == QLatin1String("Keil")) {
            bKeil = true;
            EXPECT_TRUE(adapter.TooltipText(i).isEmpty());
        } else if (lang.contains(name)) {
            EXPECT_EQ(adapter.TooltipText(i), name);
            // The shortened name for this tile width must differ from the full name, or there
            // would be no shortening to check.
            const QString kachel = adapter.KachelName(name, strip.list->GetItemRect(i).width());
            EXPECT_NE(kachel, name) << "the name fits: no shortening to check";
            // Shortening in the middle keeps the last character, which tells the variants apart.
            EXPECT_TRUE(kachel.endsWith(name.right(1))) << kachel.toStdString();
            gezeigt.append(kachel);
        }
    }
    EXPECT_TRUE(bKeil);
    ASSERT_EQ(gezeigt.size(), 3);
    // All three shortened names are different.
    EXPECT_EQ(QSet<QString>(gezeigt.begin(), gezeigt.end()).size(), 3)
        << gezeigt.join(QLatin1Char('|')).toStdString();
    // Indices outside the list give no tooltip.
    EXPECT_TRUE(adapter.TooltipText(-1).isEmpty());
    EXPECT_TRUE(adapter.TooltipText(strip.list->GetItemCount()).isEmpty());
    DrainLoaders();
}

// A scaled picture is reused between paints and scaled anew only when the picture, the view mode
// or the tiles change.
TEST_F(HlbAdapterTest, ScaledTilePicturesAreReusedUntilThePictureOrTheViewModeChanges)
{
    ASSERT_TRUE(Filled(Qt::red).save(QString::fromStdString((folders.pictures / "red.dat").string()), "PNG"));
    Write(folders.loadUnits / "Kiste.lgs", 3, "red.dat");
    StripWindow strip(kHlbOwnerDrawn);
    CHlbAdapter adapter(catalogue);
    adapter.Attach(strip.list);
    strip.window->resize(400, 150);
    // A fixed size so the grab contains the whole first tile.
    strip.list->setGeometry(0, 0, 400, 150);
    strip.window->show();
    strip.list->Layout();
    DrainLoaders();
    ASSERT_TRUE(QTest::qWaitFor([&] { return strip.list->GetItem(0)->state == kTileLoaded; }));

    // Whether the first tile shows a pixel of `colour`.
    const auto tileShows = [&](QColor colour) {
        const QImage shot = strip.list->grab().toImage();
        const QRect tile = strip.list->GetItemRect(0).intersected(shot.rect());
        for (int y = tile.top(); y <= tile.bottom(); ++y)
            for (int x = tile.left(); x <= tile.right(); ++x)
                if (shot.pixelColor(x, y) == colour)
                    return true;
        return false;
    };
    ASSERT_TRUE(tileShows(Qt::red));
    const int first = adapter.PictureScalings();
    EXPECT_GE(first, 1);
    EXPECT_TRUE(tileShows(Qt::red));
    // The second paint reused the scaled picture, so the count stays put.
    EXPECT_EQ(adapter.PictureScalings(), first) << "an unchanged tile picture was scaled again";

    // A new picture of the same entry is drawn, not the scaled old one.
    for (const auto& e : catalogue->Entries())
        if (e->item.m_strName == "Kiste")
            e->item.m_pBild = std::make_unique<QImageItemPicture>(Filled(Qt::blue));
    EXPECT_TRUE(tileShows(Qt::blue));
    EXPECT_FALSE(tileShows(Qt::red));
    EXPECT_EQ(adapter.PictureScalings(), first + 1);

    // The other view mode scales anew, and a refill keeps nothing of the old tiles.
    adapter.SetViewMode(1);
    EXPECT_TRUE(tileShows(Qt::blue));
    // The other view mode scales again, to first + 2, and the refill after it brings first + 3.
    EXPECT_EQ(adapter.PictureScalings(), first + 2);
    adapter.SetFilter(0, QString(), true);
    DrainLoaders();
    EXPECT_TRUE(tileShows(Qt::blue));
    EXPECT_EQ(adapter.PictureScalings(), first + 3);
}

// Draws three strips into one sheet, saved as an image for people to look at; only loading and
// saving are asserted.
TEST_F(HlbAdapterTest, PictureOfUserSampleAndBuiltInTiles)
{
    QImage photo(80, 60, QImage::Format_RGB32);
    photo.fill(QColor(196, 150, 90));
    ASSERT_TRUE(photo.save(QString::fromStdString((folders.pictures / "crate.dat").string()), "PNG"));
    Write(folders.loadUnits / "Holzkiste.lgs", 3, "crate.dat", 0.25);
    Write(folders.loadUnits / "Sehr lange Bezeichnung.lgs", 4);
    Write(folders.samples / "Euro pallet.lgs", 0);
    Write(folders.fsmItems / "Keil.fsm", 6);

    // Rows: load units with a user tile selected, the same in the compact mode with the sample selected,
    // FSM items with a built-in entry selected.
    struct Row
    {
        int category, mode, selected;
    };
    // Each row is a category, a view mode and a selected index.
    const Row rows[] = {{0, 0, 0}, {0, 1, 2}, {1, 0, 2}};
    QImage sheet(900, 450, QImage::Format_RGB32);
    sheet.fill(Qt::white);
    QPainter p(&sheet);
    for (int row = 0; row < 3; ++row) {
        const int mode = rows[row].mode;
        // A new strip and adapter for each row, discarded once grabbed.
        StripWindow strip(kHlbOwnerDrawn);
        CHlbAdapter adapter(catalogue);
        adapter.Attach(strip.list);
        adapter.SetViewMode(mode);
        strip.window->resize(900, 150);
        strip.list->setGeometry(0, 0, 900, 150);
        strip.window->show();
        strip.list->Layout();
        DrainLoaders();
        ASSERT_TRUE(QTest::qWaitFor([&] { return strip.list->GetItem(0)->state == kTileLoaded; }));
        // The filter is set after the first load, so the row's tiles are made anew for its
        // category.
        adapter.SetFilter(rows[row].category, QString(), false, false);
        adapter.SelectItem(rows[row].selected, false);
        DrainLoaders();
        EXPECT_TRUE(QTest::qWaitFor([&] { return strip.list->GetItem(0)->state == kTileLoaded; }));
        // Each grab fills its 150-pixel band of the sheet.
        p.drawImage(0, row * 150, strip.list->grab().toImage());
    }
    p.end();
    // mkpath makes the artifact folder if it is missing, so the save can succeed.
    QDir().mkpath(QStringLiteral(QOR_TEST_ARTIFACT_DIR));
    EXPECT_TRUE(sheet.save(QStringLiteral(QOR_TEST_ARTIFACT_DIR "/catalogue_strip.png")));
}

TEST_F(HlbAdapterTest, PlaceholderOfATileWithoutPicture)
{
    // What stands in the picture's place: loading, a named picture that cannot be read, else the type.
    struct Case
    {
        const char* name;
        int type;
        const char* picture;
        int loadState;
        int viewMode;
        quint32 expected;
    };
    // While loading or not yet loaded the answer is always kBildLaedt; loaded or failed with a
    // picture name, kBildFehlt, also in compact mode. Without a name, compact gives
    // kBildKeinBildKlein; otherwise types 3 and 0 give kBildLadeeinheit, and 6 and 12 give
    // kBildFsm.
    const Case cases[] = {
        {"still loading", 3, "", kTileLoading, 0, CHlbAdapter::kBildLaedt},
        {"not loaded yet", 3, "x.dat", kTileNotLoaded, 1, CHlbAdapter::kBildLaedt},
        {"named picture unreadable", 3, "x.dat", kTileLoaded, 0, CHlbAdapter::kBildFehlt},
        {"loader failed", 3, "x.dat", kTileFailed, 0, CHlbAdapter::kBildFehlt},
        {"named picture unreadable, compact", 8, "x.dat", kTileLoaded, 1, CHlbAdapter::kBildFehlt},
        {"load unit without picture", 3, "", kTileLoaded, 0, CHlbAdapter::kBildLadeeinheit},
        {"sample pallet without picture", 0, "", kTileLoaded, 0, CHlbAdapter::kBildLadeeinheit},
        {"FSM item without picture", 6, "", kTileLoaded, 0, CHlbAdapter::kBildFsm},
        {"built-in FSM item without picture", 12, "", kTileLoaded, 0, CHlbAdapter::kBildFsm},
        {"compact, any type", 12, "", kTileLoaded, 1, CHlbAdapter::kBildKeinBildKlein},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sHLBItemData entry;
        entry.item.m_nArt = c.type;
        entry.item.m_strBildDatei = c.picture;
        EXPECT_EQ(CHlbAdapter::PlatzhalterBild(entry, c.loadState, c.viewMode), c.expected);
    }
    sHLBItemData withPicture;
    withPicture.item.m_pBild = std::make_unique<QImageItemPicture>(Filled(Qt::red));
    // An entry that has a picture gets 0: no placeholder.
    EXPECT_EQ(CHlbAdapter::PlatzhalterBild(withPicture, kTileLoaded, 0), 0u);
}

// Each tile is drawn alone in every state and view mode, and its pixels are checked for the marks
// that state must show.
TEST_F(HlbAdapterTest, EveryTileStateIsDrawnWithItsMarks)
{
    ScopedDialogTemplateModule module(UiTestModule());
    QImage photo(80, 60, QImage::Format_RGB32);
    photo.fill(QColor(196, 150, 90));
    ASSERT_TRUE(photo.save(QString::fromStdString((folders.pictures / "crate.dat").string()), "PNG"));
    Write(folders.loadUnits / "Holzkiste.lgs", 3, "crate.dat", 0.25);
    Write(folders.loadUnits / "Ohne Bild.lgs", 3, "", 0.1);
    // Names a picture file that does not exist.
    Write(folders.loadUnits / "Verloren.lgs", 3, "gone.dat", 0.1);
    Write(folders.samples / "Euro pallet.lgs", 0);
    Write(folders.fsmItems / "Keil.fsm", 6);

    StripWindow strip(kHlbOwnerDrawn);
    CHlbAdapter adapter(catalogue);
    adapter.Attach(strip.list);
    strip.window->resize(900, 150);
    strip.list->setGeometry(0, 0, 900, 150);
    strip.window->show();
    strip.list->Layout();
    DrainLoaders();
    // Both categories are loaded first, so every entry keeps whatever picture it could load before
    // the tiles are drawn.
    for (int category : {0, 1}) {
        adapter.SetFilter(category, QString(), false, false);
        strip.list->Layout();
        DrainLoaders();
        ASSERT_TRUE(QTest::qWaitFor([&] {
            for (int i = 0; i < strip.list->GetItemCount(); ++i)
                if (strip.list->GetItem(i)->state == kTileNotLoaded ||
                    strip.list->GetItem(i)->state == kTileLoading)
                    return false;
            return true;
        }));
    }
    // Back to category 0 before drawing.
    adapter.SetFilter(0, QString(), false, false);

    // Each tile drawn alone: columns are the states, rows the entries in each view mode.
    struct State
    {
        const char* name;
        int bits;
        bool hot;
        int loadState; // -1: as loaded
    };
    // The sheet's columns: no bits, hover, the selection bits, and a forced loading state.
    const State states[] = {{"plain", 0, false, -1},
                            {"hovered", 0, true, -1},
                            {"selected", kDrawSelected, false, -1},
                            {"selected, focused", kDrawSelected | kDrawFocused, false, -1},
                            {"loading", 0, false, kTileLoading}};
    const QSize tileSize(110, 140);
    const int labelWidth = 150, headHeight = 18;
    std::vector<std::pair<int, std::string>> rows; // category and name, per view mode
    for (const char* name : {"Holzkiste", "Ohne Bild", "Verloren", "Euro pallet"})
        rows.emplace_back(0, name);
    rows.emplace_back(1, "Keil");
    // An empty name stands for the first standard entry in category 1.
    rows.emplace_back(1, "");
    const int stateCount = static_cast<int>(std::size(states));
    // With five states and six rows drawn in two modes: 150 + 5 × 116 = 730 wide, 18 + 12 × 146 =
    // 1770 high.
    QImage sheet(labelWidth + stateCount * (tileSize.width() + 6),
                 headHeight + 2 * static_cast<int>(rows.size()) * (tileSize.height() + 6),
                 QImage::Format_RGB32);
    sheet.fill(Qt::white);
    QPainter sp(&sheet);
    sp.setPen(Qt::black);
    for (int s = 0; s < stateCount; ++s)
        sp.drawText(QRect(labelWidth + s * (tileSize.width() + 6), 0, tileSize.width(), headHeight),
                    Qt::AlignCenter, QString::fromLatin1(states[s].name));

    // Calling this refills the strip, so the returned index is valid only until the next filter
    // change.
    auto tileOf = [&](int category, const std::string& name) -> int {
        adapter.SetFilter(category, QString(), false, false);
        for (int i = 0; i < strip.list->GetItemCount(); ++i) {
            const auto* e = static_cast<const sHLBItemData*>(strip.list->GetItem(i)->ownerData);
            if (name.empty() ? e->standard : e->item.m_strName == name)
                return i;
        }
        return -1;
    };
    // The tile starts magenta so any pixel left undrawn can be found; hover is entered before
    // drawing and left after it, so no state carries over to the next.
    auto drawTile = [&](int index, const State& state) {
        QImage tile(tileSize, QImage::Format_RGB32);
        tile.fill(Qt::magenta);
        QPainter p(&tile);
        if (state.hot) {
            QRect area;
            EXPECT_TRUE(adapter.HoverAreaEntered(index, strip.list->GetItemRect(index).center(), &area));
        } else {
            adapter.HoverAreaLeft(index);
        }
        const HListboxItem* item = strip.list->GetItem(index);
        HListboxDraw draw;
        draw.painter = &p;
        draw.rect = QRect(QPoint(0, 0), tileSize);
        draw.stateBits = state.bits;
        // The entry keeps the picture its tile loaded before the refill that made this tile.
        draw.loadState = state.loadState < 0 ? int(kTileLoaded) : state.loadState;
        draw.ownerData = item->ownerData;
        draw.index = index;
        draw.item = item;
        EXPECT_TRUE(adapter.DrawItem(draw));
        p.end();
        adapter.HoverAreaLeft(index);
        return tile;
    };
    // Counts the pixels whose channels all lie within `tolerance` of `colour`; the area is first
    // clipped to the image.
    auto count = [](const QImage& image, QRect area, QColor colour, int tolerance) {
        int n = 0;
        area &= image.rect();
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x) {
                const QColor c = image.pixelColor(x, y);
                n += std::abs(c.red() - colour.red()) <= tolerance &&
                     std::abs(c.green() - colour.green()) <= tolerance &&
                     std::abs(c.blue() - colour.blue()) <= tolerance;
            }
        return n;
    };
    // The colours the checks below look for.
    const QColor userBlue(57, 107, 181), standardGreen(50, 111, 47), sand(230, 140, 30), strike(210, 30, 30),
        wood(205, 160, 95), magnifierGlass(200, 225, 250);
    int y = headHeight;
    for (int mode : {0, 1}) {
        adapter.SetViewMode(mode, true);
        for (const auto& [category, name] : rows) {
            const int index = tileOf(category, name);
            ASSERT_GE(index, 0) << name;
            const auto* entry = static_cast<const sHLBItemData*>(strip.list->GetItem(index)->ownerData);
            const std::string shown = CHlbCatalogue::DisplayName(entry->item);
            SCOPED_TRACE(shown + (mode ? " compact" : " large"));
            sp.drawText(QRect(4, y, labelWidth - 8, tileSize.height()), Qt::AlignVCenter | Qt::TextWordWrap,
                        QString::fromStdString(shown) +
                            (mode ? QStringLiteral("\n(compact)") : QStringLiteral("\n(large)")));
            for (int s = 0; s < stateCount; ++s) {
                SCOPED_TRACE(states[s].name);
                const QImage tile = drawTile(index, states[s]);
                sp.drawImage(labelWidth + s * (tileSize.width() + 6), y, tile);
                // No magenta left: every pixel of the tile was painted.
                EXPECT_EQ(count(tile, tile.rect(), Qt::magenta, 0), 0) << "the whole tile is drawn";
                // The selection mark at the top right: on the band colour in the compact tiles only.
                const QRect tickArea(tileSize.width() - 20, 0, 20, 22);
                const QColor band = entry->standard ? standardGreen : userBlue;
                // Compact tiles show the mark in the band colour: more than 10 such pixels exactly
                // when selected. Large tiles need more than 20 near-white pixels in rows 1 to 13
                // of that area.
                if (mode == 1)
                    EXPECT_EQ(count(tile, tickArea, band, 6) > 10, (states[s].bits & kDrawSelected) != 0);
                else
                    EXPECT_EQ(count(tile, tickArea.adjusted(0, 1, 0, -8), Qt::white, 20) > 20,
                              (states[s].bits & kDrawSelected) != 0);
                // In the picture's place: the hourglass while loading, the struck picture when it cannot
                // be read, the crate of a large load-unit tile without picture.
                const QRect picture(0, 20, tileSize.width(), 70);
                const bool hasPicture = entry->item.m_pBild != nullptr;
                // Sand shows exactly when the entry has no picture and the tile is drawn as
                // loading.
                EXPECT_EQ(count(tile, picture, sand, 40) > 2,
                          !hasPicture && states[s].loadState == kTileLoading);
                // The struck picture belongs to Verloren alone and is hidden while loading.
                const bool lost = name == "Verloren" && states[s].loadState != kTileLoading;
                EXPECT_EQ(count(tile, picture, strike, 20) > 4, lost);
                // The large tile of a load unit without picture shows wood; nothing is required of
                // the other tiles.
                if (name == "Ohne Bild" && mode == 0 && states[s].loadState != kTileLoading) {
                    EXPECT_GT(count(tile, picture, wood, 10), 40);
                }
                // Glass shows only on Holzkiste, the one entry with a picture, and only while hot.
                EXPECT_EQ(count(tile, picture, magnifierGlass, 6) > 4, name == "Holzkiste" && states[s].hot);
            }
            y += tileSize.height() + 6;
        }
    }
    sp.end();
    QDir().mkpath(QStringLiteral(QOR_TEST_ARTIFACT_DIR));
    EXPECT_TRUE(sheet.save(QStringLiteral(QOR_TEST_ARTIFACT_DIR "/catalogue_tile_states.png")));
    // No load is still running when the test's strip and adapter are destroyed.
    DrainLoaders();
}

} // namespace
