// The document of one open vehicle or combination file.
#include "model/document/CQOR1Doc.h"

#include <algorithm>
#include <filesystem>
#include <utility>

#include "model/archive/ArchiveReader.h"
#include "model/archive/ArchiveWriter.h"

#include "model/base/FolderHelpers.h"
#include "model/document/DocumentHost.h"
#include "model/files/FahrzeugImpExp.h"
#include "model/plan/CQOR.h"
#include "model/securing/ZurrmittelWahl.h"
#include "model/text/TextFormat.h"
#include "model/vehicle/CFahrzeug.h"
#include "model/vehicle/CSattelzugmaschine.h"
#include "model/vehicle/tagZLINFO.h"

// A null vehicle gives an empty title. The kind is appended only for kinds from kZugmaschine to
// kSattelzugmaschine, and only then does bModified show, as " *]". A vehicle of any other kind
// gets its bare name, modified or not.
std::string FormatFahrzeugTitel(const CFahrzeug* pFahrzeug, bool bModified)
{
    if (!pFahrzeug)
        return {};
    std::string s = pFahrzeug->m_strName;
    // The kind as the vehicle is named: a rigid truck with the sub-type flag is a van.
    const int nArt = pFahrzeug->GetArt();
    if (nArt >= FahrzeugArt::kZugmaschine && nArt <= FahrzeugArt::kSattelzugmaschine) {
        s += " [" + pFahrzeug->GetArtName();
        s += bModified ? " *]" : "]";
    }
    return s;
}

CQOR1Doc::CQOR1Doc(DocumentHost* pHost, VehicleFileAccess* pAccess) : m_pHost(pHost), m_pAccess(pAccess) {}

// The entry is written back while the vehicles still exist, because GetLetzterEintrag asks for the
// trailer. m_nVornIndex of -1 means no entry was opened, so nothing is written. The path reaches
// the recent-file list only when the document has one. The file is released last, after the
// write-back has used it.
CQOR1Doc::~CQOR1Doc()
{
    if (m_nVornIndex != -1)
        WriteBackLastEntry(GetLetzterEintrag());
    if (m_pHost && !m_strPath.empty())
        m_pHost->AddToRecentFileList(m_strPath);
    LoescheFahrzeuge();
    m_pFile.reset();
}

// The partner is uncoupled before it is deleted, then the document's own vehicle is deleted.
// Nulling the member makes a second call do nothing.
void CQOR1Doc::LoescheFahrzeuge()
{
    if (!m_pFahrzeug)
        return;
    if (CFahrzeug* pPartner = m_pFahrzeug->GetPartner()) {
        m_pFahrzeug->Entkoppeln();
        delete pPartner;
    }
    delete m_pFahrzeug;
    m_pFahrzeug = nullptr;
}

int CQOR1Doc::GetLetzterEintrag() const
{
    // A trailer entry below 1 (-1 for a new entry, -2 after uncoupling) falls back to the front
    // vehicle's entry. Example: a coupled trailer at entry 3 gives 3; one at -1 gives
    // m_nVornIndex.
    const bool bAnhaenger = GetAnhaenger() != nullptr && m_nAnhaengerIndex >= 1;
    return bAnhaenger ? m_nAnhaengerIndex : m_nVornIndex;
}

void CQOR1Doc::MerkeDateiStand()
{
    m_VornGelesen = FahrzeugRecordBytes(GetFirstFahrzeug());
    m_AnhaengerGelesen = FahrzeugRecordBytes(GetAnhaenger());
}

bool CQOR1Doc::IsWieGelesen(CFahrzeug* pFahrzeug, const std::vector<std::uint8_t>& record)
{
    // An empty record means the file's bytes are not known, so the vehicle never counts as read
    // and is written anew.
    return pFahrzeug && !record.empty() && FahrzeugRecordBytes(pFahrzeug) == record;
}

void CQOR1Doc::SetFahrzeug(CFahrzeug* pFahrzeug)
{
    // Neither this function nor SetFahrzeug deletes the previous vehicle; callers do that first
    // (Serialize) or pass a vehicle already coupled to it (KoppleAnhaenger, KoppleAb).
    ++m_nStand;
    m_pFahrzeug = pFahrzeug;
    if (m_pFahrzeug) {
        m_pFahrzeug->m_pDoc = this;
        if (CFahrzeug* p = m_pFahrzeug->GetPartner())
            p->m_pDoc = this;
    }
    // The vehicles as taken become the edits' baseline, so the next edit marks only what it
    // changes itself.
    MerkeBearbeitungsStand();
}

void CQOR1Doc::MerkeBearbeitungsStand()
{
    m_StandVorn = {GetFirstFahrzeug(), FahrzeugRecordBytes(GetFirstFahrzeug())};
    m_StandAnhaenger = {GetAnhaenger(), FahrzeugRecordBytes(GetAnhaenger())};
}

void CQOR1Doc::MerkeBearbeitungsStand(std::vector<BearbeitungsStand> neu)
{
    // Each slot takes a record handed in, else one noted earlier for the same vehicle (even in the
    // other slot, which is moved out and emptied), else a record made now.
    const auto Stand = [&](const CFahrzeug* v) -> BearbeitungsStand {
        if (!v)
            return {};
        for (BearbeitungsStand& s : neu)
            if (s.pFahrzeug == v)
                return std::move(s);
        for (BearbeitungsStand* s : {&m_StandVorn, &m_StandAnhaenger})
            if (s->pFahrzeug == v)
                return std::exchange(*s, {});
        return {v, FahrzeugRecordBytes(v)};
    };
    BearbeitungsStand vorn = Stand(GetFirstFahrzeug());
    BearbeitungsStand anhaenger = Stand(GetAnhaenger());
    // Both results are worked out before either member is assigned. The lambda moves out of
    // m_StandVorn and m_StandAnhaenger, so assigning the first slot early would hide its old
    // record from the second lookup.
    m_StandVorn = std::move(vorn);
    m_StandAnhaenger = std::move(anhaenger);
}

bool CQOR1Doc::WeichtVomStandAb(CFahrzeug* pFahrzeug, std::vector<std::uint8_t>* pNeu)
{
    if (!pFahrzeug)
        return false;
    // The slot is chosen by pointer. A vehicle in neither slot falls to m_StandAnhaenger, whose
    // different pointer then reports it as changed.
    const BearbeitungsStand& stand = pFahrzeug == m_StandVorn.pFahrzeug ? m_StandVorn : m_StandAnhaenger;
    // A vehicle the document took since the record was noted counts as changed.
    if (stand.pFahrzeug != pFahrzeug)
        return true;
    // Made where the noted record's size leaves room for it: the record of a large plan is not copied
    // as it grows.
    std::vector<std::uint8_t> record = FahrzeugRecordBytes(pFahrzeug, stand.record.size());
    if (record == stand.record)
        return false;
    // pNeu is filled only when the records differ; an unchanged vehicle leaves it as it was.
    if (pNeu)
        *pNeu = std::move(record);
    return true;
}

void CQOR1Doc::SetOpenFile(std::unique_ptr<OpenVehicleFile> pFile, const std::string& path, int nVornIndex,
                           int nAnhaengerIndex)
{
    m_pFile = std::move(pFile);
    m_strPath = path;
    m_nVornIndex = nVornIndex;
    m_nAnhaengerIndex = nAnhaengerIndex;
    // From here on the document counts as having a file; the vehicles are set apart from this,
    // through SetFahrzeug.
    m_bNeu = false;
}

void CQOR1Doc::Serialize(ArchiveReader& ar)
{
    std::unique_ptr<CFahrzeug> p = ar.ReadOwnedObject<CFahrzeug>();
    // A failed read returns before anything is deleted, so the document keeps its vehicles.
    if (!p)
        return;
    LoescheFahrzeuge();
    SetFahrzeug(p.release());
}

void CQOR1Doc::Serialize(ArchiveWriter& ar) const
{
    // In a combination m_pFahrzeug is the trailer, and its partner is the towing vehicle.
    ar.WriteObject(m_pFahrzeug);
}

void CQOR1Doc::OnDocumentOpened()
{
    // A plan read from a file holds its loads but not their centre of gravity and mass, which the
    // recalculation below takes from the plan.
    if (m_pFahrzeug) {
        if (CQOR* pPlan = m_pFahrzeug->GetQor())
            pPlan->UpdateSchwerpunkt();
        if (CFahrzeug* pPartner = m_pFahrzeug->GetPartner())
            if (CQOR* pPlan = pPartner->GetQor())
                pPlan->UpdateSchwerpunkt();
    }
    // The centres of gravity are brought up to date above, before OnFahrzeugChanged recalculates
    // from them.
    ++m_nStand;
    m_bNichtGeoeffnet = 0;
    OnFahrzeugChanged(true);
    bool bGerichtet = false;
    for (CFahrzeug* v : {m_pFahrzeug, m_pFahrzeug ? m_pFahrzeug->GetPartner() : nullptr})
        bGerichtet = RichteZurrmittelWerte(v) || bGerichtet;
    // The baseline is noted after the corrections. What they changed therefore shows through the
    // plan's mark, not as a difference that the next edit would find.
    MerkeBearbeitungsStand();
    if (bGerichtet) {
        UpdateFrameTitle();
        RedrawViews();
    }
}

bool CQOR1Doc::RichteZurrmittelWerte(CFahrzeug* pFahrzeug)
{
    // A semi-trailer tractor's plan is its semi-trailer's.
    if (!pFahrzeug || pFahrzeug->GetArt() == FahrzeugArt::kSattelzugmaschine || !pFahrzeug->GetQor() ||
        ZurrmittelWahl::RichteVertauschte(*pFahrzeug) == 0)
        return false;
    // The document may make a MarkenSchluessel because it is a friend of that class.
    pFahrzeug->GetQor()->SetModified(MarkenSchluessel(), true);
    return true;
}

namespace {

// Removes the vehicle's equipment of type `nTyp`; true when there was any.
bool LoescheZL(CFahrzeug& f, int nTyp)
{
    bool bGeloescht = false;
    // erase returns the next position, so the iterator advances only past kept entries. Null
    // entries are kept.
    for (auto it = f.m_ZLInfos.begin(); it != f.m_ZLInfos.end();) {
        if (*it && (*it)->m_nTyp == nTyp) {
            it = f.m_ZLInfos.erase(it);
            bGeloescht = true;
        } else {
            ++it;
        }
    }
    return bGeloescht;
}

} // namespace

bool CQOR1Doc::KoppleAnhaenger(std::unique_ptr<CFahrzeug> pAnhaenger, int nEintrag, bool* pZLEntfernt)
{
    // The output flag is cleared before the early return, so callers read false on failure too.
    if (pZLEntfernt)
        *pZLEntfernt = false;
    CFahrzeug* pZug = m_pFahrzeug;
    // On this return pAnhaenger still owns the trailer and deletes it.
    if (!pZug || !pAnhaenger || GetAnhaenger())
        return false;
    CFahrzeug* pNeu = pAnhaenger.release();
    CFahrzeug::Koppeln(*pZug, *pNeu);
    // The trailer becomes the document's vehicle, and the old one is reached from now on as its
    // partner.
    SetFahrzeug(pNeu);
    m_nAnhaengerIndex = nEintrag;
    // The root names this partner once the combination is saved.
    m_nPartnerNichtLesbar = -1;
    if (CQOR* pPlan = pNeu->GetQor())
        pPlan->UpdateSchwerpunkt();
    SetAktivIndex(kAktivAnhaenger, true, false);
    OnFahrzeugChanged(true);
    if (RichteZurrmittelWerte(pNeu))
        RedrawViews();
    UpdateFrameTitle();
    // The trailer as its entry holds it; a trailer from another file has no entry yet.
    m_AnhaengerGelesen = nEintrag >= 1 ? FahrzeugRecordBytes(pNeu) : std::vector<std::uint8_t>();

    // Only a vehicle of kind kZugmaschine loses equipment of type 5. The model is then
    // recalculated a second time with the equipment gone.
    if (pZug->GetArt() == FahrzeugArt::kZugmaschine && LoescheZL(*pZug, 5)) {
        pZug->SetModified(MarkenSchluessel(), true);
        OnFahrzeugChanged(true);
        UpdateFrameTitle();
        if (pZLEntfernt)
            *pZLEntfernt = true;
    }
    // The baseline is noted last, so the coupled state, including the removal and the plan
    // corrections, counts as the starting point of later edits.
    MerkeBearbeitungsStand();
    return true;
}

std::unique_ptr<CFahrzeug> CQOR1Doc::KoppleAb()
{
    CFahrzeug* pAnhaenger = GetAnhaenger();
    if (!pAnhaenger)
        return nullptr;
    CFahrzeug* pZug = pAnhaenger->GetPartner();
    pAnhaenger->Entkoppeln();
    // SetFahrzeug is called with the towing vehicle before pAb takes the trailer, so the document
    // never holds a vehicle that has left its ownership.
    SetFahrzeug(pZug);
    std::unique_ptr<CFahrzeug> pAb(pAnhaenger);
    SetPathName(std::string());
    // -2 differs from -1, which stands for a new entry when saved. Without a trailer
    // GetLetzterEintrag uses the front vehicle's entry either way.
    m_nAnhaengerIndex = -2;
    m_AnhaengerGelesen.clear();
    OnFahrzeugChanged(true);
    // With no partner AktivFahrzeug returns the document's vehicle whatever the index. The index
    // is still moved to kAktivAnhaenger, without asking the views.
    if (GetAktivIndex() == kAktivZugfahrzeug)
        SetAktivIndex(kAktivAnhaenger, false, false);
    MerkeBearbeitungsStand();
    UpdateFrameTitle();
    RedrawViews();
    return pAb;
}

CQOR1Doc::StartWert CQOR1Doc::LeseStartWert(int nWert)
{
    // Example: 7 (binary 111) gives single mode with entry 3. Bits above bit 7 are dropped: 257
    // gives single mode with entry 0.
    return {(nWert & 1) != 0, (nWert >> 1) & 0x7F};
}

int CQOR1Doc::SchreibeStartWert(const StartWert& wert)
{
    // No mask is applied here. Example: entry 3 without single mode gives 6, which LeseStartWert
    // turns back into entry 3 for entries 0 to 127.
    return (wert.bEinzelFahrzeug ? 1 : 0) | (wert.nEintrag << 1);
}

void CQOR1Doc::SetEinzelFahrzeug(bool bEinzel)
{
    m_bEinzelFahrzeug = bEinzel;
    if (CFahrzeug* pVorn = GetFirstFahrzeug()) {
        // The header's first three words are always rewritten: word 0 holds the mode and words 1
        // and 2 are zeroed.
        pVorn->m_nKopf[0] = bEinzel ? 1 : 0;
        pVorn->m_nKopf[1] = 0;
        pVorn->m_nKopf[2] = 0;
    }
}

namespace {

// The document's vehicles as the document is: const from a const document, writable from a writable one.
template <class Doc> using FahrzeugVon = decltype(std::declval<Doc&>().GetFahrzeug());

// With a const document the const GetFahrzeug overload is chosen, so each helper returns const
// pointers.
template <class Doc> FahrzeugVon<Doc> Zugfahrzeug(Doc& doc)
{
    return doc.GetFahrzeug() ? doc.GetFahrzeug()->GetPartner() : nullptr;
}

template <class Doc> FahrzeugVon<Doc> Anhaenger(Doc& doc)
{
    // In a combination the document's own vehicle is the trailer; without a partner there is no
    // trailer.
    return doc.GetFahrzeug() && doc.GetFahrzeug()->GetPartner() ? doc.GetFahrzeug() : nullptr;
}

template <class Doc> FahrzeugVon<Doc> ErstesFahrzeug(Doc& doc)
{
    if (FahrzeugVon<Doc> p = Zugfahrzeug(doc))
        return p;
    return doc.GetFahrzeug();
}

template <class Doc> FahrzeugVon<Doc> AktivFahrzeug(Doc& doc, bool bMitLadeflaeche)
{
    const FahrzeugVon<Doc> pFahrzeug = doc.GetFahrzeug();
    if (!pFahrzeug)
        return nullptr;
    const FahrzeugVon<Doc> pPartner = pFahrzeug->GetPartner();
    if (!pPartner)
        return pFahrzeug;
    // Behind a semi-trailer tractor, which has no load area, asking with bMitLadeflaeche gives the
    // semi-trailer whatever the active index says.
    if (bMitLadeflaeche && pPartner->GetArt() == FahrzeugArt::kSattelzugmaschine)
        return pFahrzeug;
    if (doc.GetAktivIndex() == CQOR1Doc::kAktivZugfahrzeug)
        return pPartner;
    return pFahrzeug;
}

} // namespace

const CFahrzeug* CQOR1Doc::GetZugfahrzeug() const
{
    return Zugfahrzeug(*this);
}

const CFahrzeug* CQOR1Doc::GetAnhaenger() const
{
    return Anhaenger(*this);
}

const CFahrzeug* CQOR1Doc::GetFirstFahrzeug() const
{
    return ErstesFahrzeug(*this);
}

const CFahrzeug* CQOR1Doc::GetAktivFahrzeug(bool bMitLadeflaeche) const
{
    return AktivFahrzeug(*this, bMitLadeflaeche);
}

CFahrzeug* CQOR1Doc::GetZugfahrzeug()
{
    return Zugfahrzeug(*this);
}

CFahrzeug* CQOR1Doc::GetAnhaenger()
{
    return Anhaenger(*this);
}

CFahrzeug* CQOR1Doc::GetFirstFahrzeug()
{
    return ErstesFahrzeug(*this);
}

CFahrzeug* CQOR1Doc::GetAktivFahrzeug(bool bMitLadeflaeche)
{
    return AktivFahrzeug(*this, bMitLadeflaeche);
}

int CQOR1Doc::GetAktivFahrzeugArt() const
{
    // 1 is the towing vehicle and 2 the trailer, as SetAktivFahrzeugArt expects.
    if (GetAnhaenger())
        return m_nAktivIndex == kAktivZugfahrzeug ? 1 : 2;
    return GetEinzelFahrzeugArt();
}

int CQOR1Doc::GetEinzelFahrzeugArt() const
{
    // 0 without a vehicle or in a combination. Otherwise the three towing-vehicle types give 1 and
    // every other type gives 2.
    if (!m_pFahrzeug || m_pFahrzeug->GetPartner())
        return 0;
    const int nTyp = m_pFahrzeug->GetFahrzeugTyp();
    return (nTyp == FahrzeugArt::kZugmaschine || nTyp == FahrzeugArt::kSattelzugmaschine ||
            nTyp == FahrzeugArt::kZugmaschineUntertyp)
               ? 1
               : 2;
}

bool CQOR1Doc::IsSattelKombination() const
{
    const CFahrzeug* p = GetAnhaenger();
    return p && p->GetArt() == FahrzeugArt::kAuflieger;
}

namespace {

// The active plan as the document hands out its vehicles: const from a const document.
template <class Doc> auto AktivPlan(Doc& doc) -> decltype(doc.GetFahrzeug()->GetQor())
{
    auto* v = doc.GetAktivFahrzeug(false);
    if (!v)
        return nullptr;
    // A tractor's plan is its semi-trailer's. Null when the trailer is missing or is not a
    // semi-trailer.
    if (v->GetArt() == FahrzeugArt::kSattelzugmaschine) {
        auto* t = doc.GetAnhaenger();
        return t && t->GetArt() == FahrzeugArt::kAuflieger ? t->GetQor() : nullptr;
    }
    return v->GetQor();
}

} // namespace

const CQOR* CQOR1Doc::GetAktivPlan() const
{
    return AktivPlan(*this);
}

CQOR* CQOR1Doc::GetAktivPlan()
{
    return AktivPlan(*this);
}

double CQOR1Doc::GetMaxNutzlast() const
{
    // The scales take the larger payload of the vehicle and its partner, so a semi-trailer behind a
    // tractor (which has no load area and no payload) keeps the steps of its own payload.
    if (!m_pFahrzeug)
        return 0.0;
    const double dEigene = m_pFahrzeug->GetMaxNutzlast(true);
    const CFahrzeug* pPartner = m_pFahrzeug->GetPartner();
    return pPartner ? std::max(dEigene, pPartner->GetMaxNutzlast(true)) : dEigene;
}

float CQOR1Doc::GetGesamtlaenge() const
{
    if (!m_pFahrzeug)
        return 0.0f;
    // In a combination the length depends on the trailer's kind. A trailer of any kind other than
    // these three gives 0.
    if (const CFahrzeug* pZug = GetZugfahrzeug()) {
        const CFahrzeug* t = m_pFahrzeug;
        switch (t->GetArt()) {
        case FahrzeugArt::kAnhaenger:
            // Example: towing axle distance 1.5, towing load length 7.0 and trailer load length
            // 8.0 give 1.5 + 7.0 + 1.0 + 8.0 = 17.5.
            return static_cast<float>(pZug->GetAchse1Abstand() + pZug->GetLFLaenge() + 1.0 +
                                      t->GetLFLaenge());
        case FahrzeugArt::kStarrdeichsel:
            return static_cast<float>(pZug->GetAchse1Abstand() + pZug->GetLFLaenge() -
                                      pZug->m_dKupplungsabstandGeo + t->GetAchse1Abstand() +
                                      t->GetLFLaenge());
        case FahrzeugArt::kAuflieger:
            return static_cast<float>(pZug->GetRadstandKorrigiert() + t->GetLFLaenge() -
                                      t->GetAchse1Abstand());
        default:
            return 0.0f;
        }
    }
    // A single vehicle adds its axle distance to its load length for the towing kinds and for a
    // rigid-drawbar trailer, and subtracts it for the other trailers.
    const double A = m_pFahrzeug->GetAchse1Abstand();
    const double L = m_pFahrzeug->GetLFLaenge();
    switch (m_pFahrzeug->GetArt()) {
    case FahrzeugArt::kZugmaschine:
    case FahrzeugArt::kStarrdeichsel:
    case FahrzeugArt::kSattelzugmaschine:
        return static_cast<float>(A + L);
    case FahrzeugArt::kAnhaenger:
    case FahrzeugArt::kAuflieger:
        return static_cast<float>(L - A);
    default:
        return 0.0f;
    }
}

double CQOR1Doc::GetAnhaengerVersatz() const
{
    const CFahrzeug* pZug = GetZugfahrzeug();
    if (!pZug)
        return 0.0;
    const CFahrzeug* t = m_pFahrzeug;
    const double A = t->GetAchse1Abstand();
    switch (t->GetArt()) {
    case FahrzeugArt::kAuflieger:
        // The kingpin (A behind the load-area front) stands over the tractor's fifth wheel, the point
        // that carries the kingpin load in the axle-load calculation.
        if (pZug->GetArt() == FahrzeugArt::kSattelzugmaschine)
            return static_cast<const CSattelzugmaschine*>(pZug)->GetSattelX() - A;
        // Behind any other towing vehicle the kingpin sits at that vehicle's last axle position
        // less its wheelbase correction. Example: 3.6 − 0.1 − 1.2 = 2.3.
        return pZug->GetAchsPosition(pZug->GetAchsanzahl() - 1) - pZug->m_dRadstandKorrektur - A;
    case FahrzeugArt::kStarrdeichsel:
        // A towing vehicle with a cab picture places the drawbar trailer at a fixed distance past
        // its load length; without one the coupling distance is used instead.
        if (pZug->GetFahrerhausBild() && pZug->GetFahrerhausBild()->HatBild())
            return pZug->GetLFLaenge() + 0.15 + A;
        return pZug->GetLFLaenge() - pZug->m_dKupplungsabstandGeo + A;
    case FahrzeugArt::kAnhaenger:
        return pZug->GetLFLaenge() + 2.26 - 0.25 - A;
    default:
        return 0.0;
    }
}

std::string CQOR1Doc::GetTitel(bool bModified) const
{
    return FormatFahrzeugTitel(GetAktivFahrzeug(false), bModified);
}

bool CQOR1Doc::IsFahrzeugModified(const CFahrzeug* p)
{
    if (!p)
        return false;
    if (p->IsModified())
        return true;
    // A semi-trailer tractor's own plan is not counted; its loads are planned on the semi-trailer.
    return p->GetArt() != FahrzeugArt::kSattelzugmaschine && p->GetQor() && p->GetQor()->IsModified();
}

bool CQOR1Doc::IstGeaendert() const
{
    // Without a trailer the second call gets null and answers false.
    return IsFahrzeugModified(GetFirstFahrzeug()) || IsFahrzeugModified(GetAnhaenger());
}

void CQOR1Doc::LoescheMarken()
{
    for (CFahrzeug* v : {GetFirstFahrzeug(), GetAnhaenger()}) {
        if (!v)
            continue;
        // Both the vehicle's and its plan's marks are cleared, and then the baseline is noted, so
        // the next edit compares against the state just saved.
        v->SetModified(MarkenSchluessel(), false);
        if (CQOR* q = v->GetQor())
            q->SetModified(MarkenSchluessel(), false);
    }
    ++m_nStand;
    MerkeBearbeitungsStand();
    UpdateFrameTitle();
}

bool CQOR1Doc::CanLeaveViews(VerlassenGrund eGrund, int nArg, bool* pRefused, std::string* pMessage)
{
    std::string message;
    // Without a host nothing refuses, and the views may always be left.
    const bool bRefused = m_pHost && m_pHost->QueryLeaveViews(eGrund, nArg, message);
    if (pRefused)
        *pRefused = bRefused;
    if (pMessage)
        *pMessage = message;
    return !bRefused;
}

int CQOR1Doc::NotifyViews(DokumentMeldung eMeldung, int nValue)
{
    return m_pHost ? m_pHost->NotifyViews(eMeldung, nValue) : 0;
}

bool CQOR1Doc::RouteCommandToViews(int nCommand, int nArg)
{
    return m_pHost && m_pHost->RouteCommandToViews(nCommand, nArg);
}

void CQOR1Doc::RedrawViews()
{
    // The count rises even without a host, so pictures drawn earlier know they are out of date.
    ++m_nStand;
    if (m_pHost)
        m_pHost->RedrawViews();
}

void CQOR1Doc::InvalidateLgSicherungView()
{
    if (m_pHost)
        m_pHost->InvalidateLgSicherungView();
}

void CQOR1Doc::UpdateOtherViews(UpdateHinweis eHinweis)
{
    ++m_nStand;
    if (m_pHost)
        m_pHost->UpdateAllViews(eHinweis, true);
}

bool CQOR1Doc::RebuildKurvenMeshes()
{
    // Single vehicle: only the first is rebuilt. Combination: the towing and the trailing vehicle
    // each once. The builder is passed on even when none is registered, and the answer is always
    // true.
    if (CFahrzeug* p = GetFirstFahrzeug())
        p->UpdateDiagramm(m_pDiagrammNetz);
    if (CFahrzeug* p = GetAnhaenger())
        p->UpdateDiagramm(m_pDiagrammNetz);
    return true;
}

void CQOR1Doc::UpdateFrameTitle()
{
    if (!m_pHost)
        return;
    // The "*" follows IstGeaendert, so a change to the vehicle not shown also marks the caption,
    // though only when its kind is shown.
    m_pHost->SetFrameTitle(FormatFahrzeugTitel(GetAktivFahrzeug(false), IstGeaendert()));
}

void CQOR1Doc::SetPathName(const std::string& path)
{
    m_strPath = path;
    UpdateFrameTitle();
}

bool CQOR1Doc::SetAktivIndex(int nIndex, bool bRedraw, bool bAsk)
{
    // An unchanged index gives false; this is why SetAktivFahrzeugArt checks for equality first
    // and answers true itself.
    if (nIndex == m_nAktivIndex)
        return false;
    if (bAsk) {
        bool bRefused = false;
        std::string message;
        CanLeaveViews(VerlassenGrund::kFahrzeugWechseln, 0, &bRefused, &message);
        if (bRefused) {
            // A refusal without a message stays silent; a message is shown only when the host is
            // there.
            if (!message.empty() && m_pHost)
                m_pHost->ShowMessage(FormatS("$S", 1, 273u), message, DocumentHost::kButtonOk);
            return false;
        }
    }
    // The views hear of the switch last, after the caption and the redraw already show the new
    // vehicle.
    m_nAktivIndex = nIndex;
    ++m_nStand;
    UpdateFrameTitle();
    if (bRedraw)
        RedrawViews();
    NotifyViews(DokumentMeldung::kFahrzeugGewechselt, 0);
    return true;
}

bool CQOR1Doc::SetAktivFahrzeugArt(int nArt, bool bRedraw, bool bAsk)
{
    if (nArt != 1 && nArt != 2)
        return false;
    // A switch to the kind already active succeeds without asking the views. A single vehicle can
    // never switch.
    if (GetAktivFahrzeugArt() == nArt)
        return true;
    if (!GetAnhaenger())
        return false;
    return SetAktivIndex(nArt == 1 ? kAktivZugfahrzeug : kAktivAnhaenger, bRedraw, bAsk);
}

void CQOR1Doc::OnFahrzeugChanged(bool bUpdateViews)
{
    NachRechnung(false, bUpdateViews);
}

void CQOR1Doc::OnLadungChanged(bool bUpdateViews)
{
    NachRechnung(true, bUpdateViews);
}

void CQOR1Doc::NachRechnung(bool bNurLadung, bool bUpdateViews)
{
    // The count rises even when there is no vehicle to recalculate.
    ++m_nStand;
    if (!m_pFahrzeug)
        return;
    if (bNurLadung)
        m_pFahrzeug->RecalcLadungMitPartner();
    else
        m_pFahrzeug->RecalcMitPartner();
    if (bUpdateViews && m_pHost) {
        // The views hear of the recalculation before the redraw.
        m_pHost->UpdateAllViews(UpdateHinweis::kNeuBerechnet, false);
        m_pHost->UpdateAllViews(UpdateHinweis::kNeuZeichnen, false);
    }
    // bMitLadeflaeche picks the semi-trailer rather than its tractor. The curve is rebuilt at
    // once, and m_bDiagrammVeraltet leaves its 3D mesh for RebuildKurvenMeshes.
    CFahrzeug* v = GetAktivFahrzeug(true);
    if (v && v->GetArt() != FahrzeugArt::kSattelzugmaschine && m_pHost && m_pHost->IsActiveViewModeSet()) {
        v->m_Diagramm.BuildCurve(0.0f);
        v->m_bDiagrammVeraltet = 1;
    }
}

void CQOR1Doc::WriteBackLastEntry(int nIndex)
{
    // Only into the file that was opened: what another program put at its path stays as it left it.
    if (!m_pFile || !m_pAccess || !m_pAccess->IsWritable(*m_pFile) || !m_pAccess->NamesOpenFile(*m_pFile))
        return;
    std::string folder;
    SplitPath(m_strPath, nullptr, &folder, nullptr, nullptr);
    if (folder.empty() || !IsFolderWritable(folder))
        return;
    int nWert = 0;
    if (!m_pAccess->ReadRootValue(*m_pFile, &nWert))
        return;
    // The file's next opening couples the partner its root names, none in single mode or behind a
    // vehicle that tows none. A file that opens with what the document shows keeps its bytes, and so does
    // one whose partner entry could not be read and was not replaced.
    const StartWert alt = LeseStartWert(nWert);
    const CFahrzeug* pVorn = GetFirstFahrzeug();
    const bool bZieht = pVorn && pVorn->IsMotorfahrzeug();
    // A vehicle that does not tow, or a root in single mode, couples nothing on the next opening,
    // and this counts as entry 0.
    const int nGekoppelt = bZieht && !alt.bEinzelFahrzeug ? alt.nEintrag : 0;
    // Example: root 6 (entry 3, combination) with a motor vehicle in front and nIndex 3 writes
    // nothing. nIndex 5 writes 10. The second test keeps a root naming an unreadable partner while
    // only the front vehicle is shown.
    if (nIndex == nGekoppelt || (nIndex == m_nVornIndex && alt.nEintrag == m_nPartnerNichtLesbar))
        return;
    // The single-mode bit is carried over from the root, so only the entry changes.
    const int nNeu = SchreibeStartWert({alt.bEinzelFahrzeug, nIndex});
    if (nNeu != nWert)
        m_pAccess->WriteRootValue(*m_pFile, nNeu);
}

void CQOR1Doc::OnDrucken()
{
    // Without a host there is no dialog and nothing happens.
    if (m_pHost)
        m_pHost->OpenPrintDialog(GetFirstFahrzeug(), GetAnhaenger(), this);
}
