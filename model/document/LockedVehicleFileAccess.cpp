// The document's file access over the vehicle-file functions.
#include "model/document/LockedVehicleFileAccess.h"

#include "model/archive/ArchiveError.h"
#include "model/files/CImpExp.h"
#include "model/files/CImpExpException.h"
#include "model/files/VehicleFiles.h"

namespace {

// The LockedFile behind `file`, or null when `file` is not a LockedVehicleFile or holds no file.
// Every method below that takes an OpenVehicleFile goes through it, so any other kind of open file
// counts as not writable, unreadable and not naming its file.
LockedFile* Datei(const OpenVehicleFile& file)
{
    const auto* p = dynamic_cast<const LockedVehicleFile*>(&file);
    return p ? p->GetFile() : nullptr;
}

} // namespace

bool LockedVehicleFileAccess::WriteFahrzeugToFile(CFahrzeug* pFahrzeug, const std::string& folder,
                                                  std::string* pPath, int* pIndex,
                                                  const std::string& fileName,
                                                  std::unique_ptr<OpenVehicleFile>* ppFile, int nValue,
                                                  const std::string& text)
{
    // A one-entry span over a single vehicle. The unchanged flag is not given, so that field keeps
    // the struct's default.
    const FahrzeugEintrag eintrag{pFahrzeug, pIndex, text};
    return Schreibe({&eintrag, 1}, folder, pPath, fileName, ppFile, nValue);
}

bool LockedVehicleFileAccess::WriteKombinationToFile(
    CFahrzeug* pZug, CFahrzeug* pAnhaenger, const std::string& folder, std::string* pPath, int* pZugIndex,
    int* pAnhaengerIndex, const std::string& fileName, std::unique_ptr<OpenVehicleFile>* ppFile, int nValue,
    const std::string& zugText, const std::string& anhaengerText, bool bZugUnveraendert,
    bool bAnhaengerUnveraendert)
{
    // The towing vehicle comes first and the trailer second. Each keeps its own index pointer,
    // text and unchanged flag, and both go through one call so the write is all-or-nothing.
    const FahrzeugEintrag eintraege[] = {
        {pZug, pZugIndex, zugText, bZugUnveraendert},
        {pAnhaenger, pAnhaengerIndex, anhaengerText, bAnhaengerUnveraendert}};
    return Schreibe(eintraege, folder, pPath, fileName, ppFile, nValue);
}

bool LockedVehicleFileAccess::Schreibe(std::span<const FahrzeugEintrag> fahrzeuge, const std::string& folder,
                                       std::string* pPath, const std::string& fileName,
                                       std::unique_ptr<OpenVehicleFile>* ppFile, int nValue)
{
    // With an empty `fileName` the vehicles go into the LockedFile that *ppFile already holds. Its
    // owner is passed by address, so WriteFahrzeugeToFile may put another file in its place. With
    // a name, a new file is written, and *ppFile is replaced only after that succeeds. A failed
    // write therefore leaves the caller's open file as it was, and *pPath is set only on success.
    if (!ppFile)
        return false;
    if (fileName.empty()) {
        auto* pOffen = dynamic_cast<LockedVehicleFile*>(ppFile->get());
        // An open file of another kind, or one holding no LockedFile, is refused rather than
        // written.
        if (!pOffen || !pOffen->m_pFile)
            return false;
        if (!WriteFahrzeugeToFile(fahrzeuge, folder, fileName, &pOffen->m_pFile, nValue))
            return false;
        if (pPath)
            *pPath = pOffen->m_pFile->GetPath().string();
        return true;
    }
    std::unique_ptr<LockedFile> pNeu;
    // A write that reports success but hands back no file counts as a failure. This way *ppFile
    // never becomes a LockedVehicleFile with nothing in it.
    if (!WriteFahrzeugeToFile(fahrzeuge, folder, fileName, &pNeu, nValue) || !pNeu)
        return false;
    if (pPath)
        *pPath = pNeu->GetPath().string();
    *ppFile = std::make_unique<LockedVehicleFile>(std::move(pNeu));
    return true;
}

bool LockedVehicleFileAccess::IsWritable(const OpenVehicleFile& file) const
{
    const LockedFile* p = Datei(file);
    return p && p->IsWritable();
}

bool LockedVehicleFileAccess::ReadRootValue(OpenVehicleFile& file, int* pValue)
{
    const LockedFile* p = Datei(file);
    CImpExp root;
    // The whole root is read only to take its value. *pValue stays untouched on any failure.
    if (!p || !pValue || !ReadRoot(*p, root))
        return false;
    *pValue = root.m_nWert;
    return true;
}

bool LockedVehicleFileAccess::WriteRootValue(OpenVehicleFile& file, int nValue)
{
    LockedFile* p = Datei(file);
    CImpExp root;
    // The root is read again here, so every other field is written back as stored and only the
    // value changes. A file that is not writable is refused before anything is read.
    if (!p || !p->IsWritable() || !ReadRoot(*p, root))
        return false;
    root.m_nWert = nValue;
    return p->WriteAll(root.Store());
}

bool LockedVehicleFileAccess::NamesOpenFile(const OpenVehicleFile& file) const
{
    const LockedFile* p = Datei(file);
    return p && p->NamesOpenFile();
}

void LockedVehicleFileAccess::AllowReplacing(OpenVehicleFile& file)
{
    if (LockedFile* p = Datei(file))
        p->AllowReplacingPath();
}
