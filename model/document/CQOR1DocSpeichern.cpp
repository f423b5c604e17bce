// The document's save of its vehicles into a new file or over the file that was opened.
#include "model/document/CQOR1Doc.h"

#include <algorithm>
#include <filesystem>
#include <utility>

#include "model/document/DocumentHost.h"
#include "model/document/DokumentBearbeitung.h"
#include "model/plan/CQOR.h"
#include "model/vehicle/CFahrzeug.h"

CQOR1Doc::SaveResult CQOR1Doc::SaveFahrzeugDateien(bool bSaveAs)
{
    // A change no edit has marked yet is marked now: the save never answers "saved" while the vehicles
    // hold what the file does not.
    DokumentBearbeitung(*this).Schliesse();
    CFahrzeug* F = GetFirstFahrzeug();
    CFahrzeug* T = GetAnhaenger();
    if (!F)
        return kGespeichert;
    const bool mF = IsFahrzeugModified(F);
    const bool mT = IsFahrzeugModified(T);
    const bool any = mF || mT;

    const bool bFragen = bSaveAs || m_strPath.empty() || (m_bNeu && (mF || T));
    if (!bFragen && !any)
        return kGespeichert;

    SaveResult ergebnis = kFehler;
    if (bFragen) {
        ergebnis = SpeichereUnterNeuemNamen(F, T);
    } else {
        const std::optional<SaveResult> hindernis = HindernisOffeneDatei(T == nullptr);
        ergebnis = hindernis ? *hindernis : SpeichereInOffeneDatei(F, T, mF, mT);
    }
    if (ergebnis != kGespeichert)
        return ergebnis;
    NachSpeichern(F, T);
    return kGespeichert;
}

CQOR1Doc::SaveResult CQOR1Doc::SpeichereUnterNeuemNamen(CFahrzeug* F, CFahrzeug* T)
{
    if (!m_pHost || !m_pAccess)
        return kFehler;
    const std::string ext = T ? ".kmb" : ".qor";
    std::string folder, name;
    // A combination's file is proposed under its present name; the vehicles keep theirs, which its
    // rows show beside each other. A single vehicle is named after its file.
    const std::string vorschlag =
        T && !m_strPath.empty() ? std::filesystem::path(m_strPath).stem().string() : F->m_strName;
    if (m_pHost->AskFileName(T != nullptr, ext, vorschlag, folder, name) != DocumentHost::kButtonOk ||
        name.empty())
        return kAbgelehnt;
    if (!T)
        F->m_strName = name;
    std::unique_ptr<OpenVehicleFile> pNeu;
    std::string path = folder + name + ext;
    int nVorn = -1;
    int nAnh = -1;
    if (T) {
        // Both vehicles in one write: the file never holds the one without the other.
        if (!m_pAccess->WriteKombinationToFile(F, T, folder, &path, &nVorn, &nAnh, name + ext, &pNeu, 2, path,
                                               m_strPartnerText, false, false) ||
            !pNeu)
            return kFehler;
    } else if (!m_pAccess->WriteFahrzeugToFile(F, folder, &path, &nVorn, name + ext, &pNeu, 0, path) ||
               !pNeu) {
        return kFehler;
    }
    m_pFile = std::move(pNeu);
    m_nVornIndex = nVorn;
    if (T)
        m_nAnhaengerIndex = nAnh;
    SetPathName(path);
    return kGespeichert;
}

std::optional<CQOR1Doc::SaveResult> CQOR1Doc::HindernisOffeneDatei(bool bOhnePartner)
{
    if (!m_pAccess || !m_pFile)
        return kFehler;
    // A file opened for reading only, or made read-only since, is not written: the caller offers to
    // save the changes under another name.
    if (!m_pAccess->IsWritable(*m_pFile))
        return kFehler;
    // Another program replaced, moved, deleted or rewrote the file since it was opened: its file is
    // written over only when the user says so.
    if (!m_pAccess->NamesOpenFile(*m_pFile)) {
        if (!m_pHost)
            return kFehler;
        if (!m_pHost->AskReplaceChangedFile(m_strPath))
            return kAbgelehnt;
        m_pAccess->AllowReplacing(*m_pFile);
    }
    // The towing vehicle alone, written with the start value of a single vehicle, would leave the
    // partner entry the file names, which could not be read, out of the file's next opening.
    if (bOhnePartner && m_nPartnerNichtLesbar > 0) {
        if (!m_pHost)
            return kFehler;
        if (!m_pHost->AskSaveOhnePartner(m_strPath, m_nPartnerNichtLesbar))
            return kAbgelehnt;
    }
    return std::nullopt;
}

CQOR1Doc::SaveResult CQOR1Doc::SpeichereInOffeneDatei(CFahrzeug* F, CFahrzeug* T, bool bVornGeaendert,
                                                      bool bAnhaengerGeaendert)
{
    std::string path = m_strPath;
    // The front vehicle was read from the file's first entry, also when it was opened alone (front
    // index -1, which keeps the close from noting an entry): it is written back there, never added
    // as a further entry, which the file's next opening would not read.
    int nVorn = std::max(m_nVornIndex, 0);
    if (T) {
        const int nWert = SchreibeStartWert({false, m_nAnhaengerIndex == -1 ? 1 : m_nAnhaengerIndex});
        // A vehicle is written back as it was read only when it gives the record it gave then: an edit
        // of one vehicle's figure while the other is worked on marks the other one.
        const bool bVornWieGelesen = !bVornGeaendert && IsWieGelesen(F, m_VornGelesen);
        const bool bAnhaengerWieGelesen = !bAnhaengerGeaendert && IsWieGelesen(T, m_AnhaengerGelesen);
        if (!m_pAccess->WriteKombinationToFile(F, T, std::string(), &path, &nVorn, &m_nAnhaengerIndex,
                                               std::string(), &m_pFile, nWert, m_strPath, m_strPartnerText,
                                               bVornWieGelesen, bAnhaengerWieGelesen))
            return kFehler;
    } else if (!m_pAccess->WriteFahrzeugToFile(F, std::string(), &path, &nVorn, std::string(), &m_pFile, 0,
                                               m_strPath)) {
        return kFehler;
    }
    if (m_nVornIndex != -1)
        m_nVornIndex = nVorn;
    return kGespeichert;
}

void CQOR1Doc::NachSpeichern(CFahrzeug* F, CFahrzeug* T)
{
    m_bNeu = false;
    m_nPartnerNichtLesbar = -1;
    for (CFahrzeug* v : {F, T}) {
        if (!v)
            continue;
        v->SetModified(MarkenSchluessel(), false);
        if (CQOR* q = v->GetQor())
            q->SetModified(MarkenSchluessel(), false);
    }
    MerkeDateiStand();
    MerkeBearbeitungsStand();
    ++m_nStand;
    UpdateFrameTitle();
}
