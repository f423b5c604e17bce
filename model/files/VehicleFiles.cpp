// Opening, reading and writing vehicle, combination and catalogue item files.
#include "model/files/VehicleFiles.h"

#include "model/archive/ArchiveError.h"
#include "model/base/ProgramFolders.h"
#include "model/files/CImpExp.h"
#include "model/files/CImpExpException.h"
#include "model/files/FahrzeugImpExp.h"
#include "model/files/tagItemData.h"
#include "model/text/TextFormat.h"
#include "model/vehicle/CFahrzeug.h"

namespace fs = std::filesystem;

namespace {

// The one registered save listener, or null for none. It is set and read without locking, and it
// is never deleted here.
IFahrzeugSpeicherMeldung* s_pMeldung = nullptr;

// The longest catalogue item file taken; an item takes a few kilobytes.
constexpr std::size_t kGroessteItemDatei = std::size_t{4} << 20;

// Reads the root of the file at `path`; nothing on any failure.
std::optional<LoadAnswer> ReadRoot(const fs::path& path, CImpExp& root)
{
    const auto file = LockedFile::Open(path, LockedFile::Mode::Read);
    if (!file)
        return std::nullopt;
    // The qualified call finds both ReadRoot overloads; the LockedFile argument selects the
    // file-based one, so this is not a recursive call.
    return ::ReadRoot(*file, root);
}

// The text of a vehicle's kind for the root's kind suffix.
std::string ArtZusatz(int nArt)
{
    static const std::uint32_t ids[5] = {190, 194, 195, 193, 192};
    if (nArt < FahrzeugArt::kZugmaschine || nArt > FahrzeugArt::kSattelzugmaschine)
        return " [???]";
    return FormatS(" [$S]", 1, ids[nArt]);
}

// Whether `path` itself is a regular file, not a link (whatever it leads to): a file the program may
// write back unasked.
bool IstDateiSelbst(const fs::path& path)
{
    std::error_code ec;
    // symlink_status does not follow a link. A link, a missing path or an error (ec set) all give
    // false.
    return fs::is_regular_file(fs::symlink_status(path, ec));
}

} // namespace

IFahrzeugSpeicherMeldung* GetFahrzeugSpeicherMeldung()
{
    return s_pMeldung;
}

void SetFahrzeugSpeicherMeldung(IFahrzeugSpeicherMeldung* pMeldung)
{
    s_pMeldung = pMeldung;
}

LoadAnswer ReadImpExpFile(const LockedFile& file, CImpExp& root)
{
    std::vector<std::uint8_t> data;
    std::string error;
    // The read is capped at kGroessteFahrzeugDatei. A failed read becomes an EndOfFile error at
    // offset 0 carrying the reader's message, so ReadRoot folds it into nullopt like any bad
    // content.
    if (!file.ReadKnownContent(data, &error, kGroessteFahrzeugDatei))
        throw ArchiveError(ArchiveError::Kind::EndOfFile, 0, error);
    return root.Load(data, file.GetPath().string());
}

std::optional<LoadAnswer> ReadRoot(const LockedFile& file, CImpExp& root)
{
    // Only these two exception types are absorbed; any other propagates to the caller.
    try {
        return ReadImpExpFile(file, root);
    } catch (const ArchiveError&) {
    } catch (const CImpExpException&) {
    }
    return std::nullopt;
}

int ReadFileFahrzeugTyp(const fs::path& path, int index, int* pCount, bool bWriteBack)
{
    CImpExp root;
    const std::optional<LoadAnswer> answer = ReadRoot(path, root);
    if (!answer)
        return -1;
    // A root of an older layout has no directory to answer from. It gives the first record's type,
    // a count of 0 and no write-back, and `index` is ignored.
    if (root.m_nSchema < CImpExp::kSchema) {
        if (pCount)
            *pCount = 0;
        return root.m_Records.empty() ? -1 : root.m_Records.front()->GetFahrzeugTyp();
    }
    if (pCount)
        *pCount = static_cast<int>(root.m_Verzeichnis.size()) - 1;
    // A converted file is written back only when the caller asks, and only if it is a regular
    // file. The result of the write is ignored, and the type is answered either way.
    if (*answer == LoadAnswer::NeedsRewriting && bWriteBack)
        RewriteImpExpFile(path, root);
    if (index < 0 || static_cast<std::size_t>(index) >= root.m_Verzeichnis.size())
        return -1;
    return root.m_Verzeichnis[static_cast<std::size_t>(index)]->m_nTyp;
}

bool SaveImpExpFile(const fs::path& path, const CImpExp& root)
{
    const auto file = LockedFile::Open(path, LockedFile::Mode::ReadWrite);
    // Fails if the file cannot be opened for writing or if the write fails.
    return file && file->WriteAll(root.Store());
}

bool RewriteImpExpFile(const fs::path& path, const CImpExp& root)
{
    // Unasked rewrites go only to a real regular file; a link or a missing path gives false with
    // nothing written.
    return IstDateiSelbst(path) && SaveImpExpFile(path, root);
}

bool WriteFahrzeugToFile(CFahrzeug* pFahrzeug, const fs::path& folder, int* pIndex,
                         const std::string& fileName, std::unique_ptr<LockedFile>* pFile, int nWert,
                         const std::string& text)
{
    // A single vehicle goes through the batch path as a span of one entry.
    const FahrzeugEintrag eintrag{pFahrzeug, pIndex, text};
    return WriteFahrzeugeToFile({&eintrag, 1}, folder, fileName, pFile, nWert);
}

bool WriteFahrzeugeToFile(std::span<const FahrzeugEintrag> fahrzeuge, const fs::path& folder,
                          const std::string& fileName, std::unique_ptr<LockedFile>* pFile, int nWert)
{
    if (s_pMeldung)
        s_pMeldung->SpeichernBeginnt();
    // The lambda funnels every exit through the one SpeichernEndet call below, so each
    // SpeichernBeginnt is paired with it.
    const bool bOk = [&]() {
        if (fahrzeuge.empty() || !pFile)
            return false;
        for (const FahrzeugEintrag& e : fahrzeuge) {
            if (!e.pFahrzeug || !e.pIndex)
                return false;
        }
        // A file name means creating a new file. No name means writing into the already open
        // *pFile, which must be writable and must read as a root.
        const bool bNeu = !fileName.empty();
        CImpExp root;
        const fs::path path = bNeu ? folder / fileName : fs::path();
        if (bNeu) {
            // An existing file is never overwritten by a new save.
            if (fs::exists(path))
                return false;
        } else if (!*pFile || !(*pFile)->IsWritable() || !ReadRoot(**pFile, root)) {
            return false;
        }
        root.m_nWert = nWert;
        // The entries are given back only once the file holds them.
        std::vector<int> indizes;
        for (const FahrzeugEintrag& e : fahrzeuge) {
            auto record = std::make_unique<SIMPEXP_FZG>();
            if (!CopyFahrzeugToImpExp(e.pFahrzeug, record.get()))
                return false;
            int nIndex = *e.pIndex;
            // An index of -1 appends a new record and directory entry, also when writing into an
            // existing file.
            if (!bNeu && nIndex != -1) {
                int nPos = -1;
                // An unknown index aborts before anything is written.
                if (!root.GetFahrzeugRecord(nIndex, &nPos) || nPos < 0)
                    return false;
                // A file of an older layout is written back in the current one, with the entry it implies.
                root.m_nSchema = CImpExp::kSchema;
                // An unchanged vehicle keeps its record as read, loads left out of its plan included.
                if (!e.bUnveraendert)
                    root.m_Records[static_cast<std::size_t>(nPos)] = std::move(record);
            } else {
                root.m_nSchema = CImpExp::kSchema;
                auto entry = std::make_unique<SFileFhzgInfo>();
                entry->m_strName = e.pFahrzeug->m_strName;
                entry->m_strTitel = e.text;
                // The new entry's index equals the record count before the push, so entry and
                // record share a position: with 2 records, both go to [2].
                entry->m_nIndex = static_cast<int>(root.m_Records.size());
                entry->m_nTyp = e.pFahrzeug->GetFahrzeugTyp();
                // The new file's path is stored with its first entry only.
                entry->m_strPfad = bNeu && indizes.empty() ? path.string() : std::string();
                nIndex = entry->m_nIndex;
                root.m_Verzeichnis.push_back(std::move(entry));
                root.m_Records.push_back(std::move(record));
            }
            indizes.push_back(nIndex);
        }
        if (bNeu) {
            const CFahrzeug* pErstes = fahrzeuge.front().pFahrzeug;
            root.m_strFahrzeug = pErstes->m_strName;
            root.m_strTitel = FormatS("$S", 1, 189u);
            root.m_strArt = ArtZusatz(pErstes->GetArt());
            // A new file is created with its content in one step. On failure *pFile keeps whatever
            // it held.
            auto file = LockedFile::Create(path, root.Store());
            if (!file)
                return false;
            *pFile = std::move(file);
        } else if (!(*pFile)->WriteAll(root.Store())) {
            return false;
        }
        // indizes holds one index per entry in the same order; the caller's indices stay untouched
        // on any failure above.
        for (std::size_t i = 0; i < fahrzeuge.size(); ++i)
            *fahrzeuge[i].pIndex = indizes[i];
        return true;
    }();
    if (s_pMeldung)
        s_pMeldung->SpeichernEndet(bOk);
    return bOk;
}

std::string NormalizePictureFileName(const std::string& name)
{
    // For example, "a\b\p.dat" gives "p.dat"; a name ending in a separator gives an empty result.
    const auto at = name.find_last_of("\\/");
    const std::string file = at == std::string::npos ? name : name.substr(at + 1);
    if (file.empty())
        return {};
    const fs::path folder = GetProgramFolders().pictures;
    std::error_code ec;
    // A name survives only if it is a regular file in the pictures folder. Otherwise the empty
    // result replaces the stored name in CollectReferencedFiles.
    if (folder.empty() || !fs::is_regular_file(folder / file, ec))
        return {};
    return file;
}

bool CollectReferencedFiles(const fs::path& path, std::vector<std::string>& list)
{
    CImpExp root;
    if (!ReadRoot(path, root))
        return false;
    bool bGeaendert = false;
    // A null record aborts with false and nothing rewritten. Only the loads of each record's first
    // plan are looked at.
    for (const auto& record : root.m_Records) {
        if (!record)
            return false;
        if (record->m_Qors.empty())
            continue;
        for (const auto& lg : record->m_Qors.front()->m_Ladungen) {
            if (lg->m_strBildDatei.empty())
                continue;
            const std::string name = NormalizePictureFileName(lg->m_strBildDatei);
            if (name != lg->m_strBildDatei) {
                lg->m_strBildDatei = name;
                bGeaendert = true;
            }
            if (!name.empty())
                list.push_back(name);
        }
    }
    // The answer says whether names changed, not whether the file could be read: an unchanged,
    // readable file also gives false. The rewrite's result is ignored.
    if (bGeaendert)
        RewriteImpExpFile(path, root);
    return bGeaendert;
}

namespace {

// Reads an item file and answers whether it was converted; nothing when it cannot be read.
std::optional<LoadAnswer> ReadItemData(const fs::path& path, tagItemData& item)
{
    const auto file = LockedFile::Open(path, LockedFile::Mode::Read);
    std::vector<std::uint8_t> data;
    // The read is capped at 4 MiB; a file that cannot be opened or read gives nullopt.
    if (!file || !file->ReadAll(data, nullptr, kGroessteItemDatei))
        return std::nullopt;
    try {
        return item.Load(data, path.string());
    } catch (const ArchiveError&) {
        return std::nullopt;
    }
}

} // namespace

int ReadFileItemDataKind(const fs::path& path)
{
    tagItemData item;
    const std::optional<LoadAnswer> answer = ReadItemData(path, item);
    if (!answer)
        return -1;
    // A converted item is written back in the current layout, but only to a regular file.
    if (*answer == LoadAnswer::NeedsRewriting)
        RewriteItemDataFile(path, item);
    return item.m_nArt;
}

bool LoadItemDataFile(const fs::path& path, tagItemData& item)
{
    const std::optional<LoadAnswer> answer = ReadItemData(path, item);
    if (!answer)
        return false;
    if (*answer == LoadAnswer::NeedsRewriting)
        RewriteItemDataFile(path, item);
    return true;
}

bool SaveItemDataFile(const fs::path& path, tagItemData& item)
{
    // The path is stored before writing, so the file holds its own path. The record keeps it even
    // when the write fails.
    item.m_strPfad = path.string();
    return LockedFile::WriteFile(path, item.Store());
}

bool RewriteItemDataFile(const fs::path& path, tagItemData& item)
{
    // A link is not written back, but the record still takes the path so that it matches where it
    // was read from.
    if (!IstDateiSelbst(path)) {
        item.m_strPfad = path.string();
        return false;
    }
    return SaveItemDataFile(path, item);
}

bool UpdateItemDataFilePath(const fs::path& path, tagItemData& item)
{
    // For example, "Palette.lgs" gives "Palette": the entry's name follows its file name.
    const std::string title = path.stem().string();
    bool bGeaendert = false;
    if (title != item.m_strName) {
        item.m_strName = title;
        bGeaendert = true;
    }
    if (path.string() != item.m_strPfad)
        bGeaendert = true;
    if (bGeaendert)
        RewriteItemDataFile(path, item);
    // The answer is true even when the rewrite was refused or failed.
    return true;
}
