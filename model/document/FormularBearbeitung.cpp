// The template and plan forms' edits of a document: change, mark and tell in one place.
#include "model/document/FormularBearbeitung.h"

#include "model/document/CQOR1Doc.h"
#include "model/document/DocumentHost.h"
#include "model/plan/CQOR.h"
#include "model/plan/PlanEingabe.h"
#include "model/plan/tagLGINFO.h"
#include "model/vehicle/CFahrzeug.h"
#include "model/vehicle/tagZLINFO.h"

#include <algorithm>

namespace {

// True only for a non-null `p` that the plan still holds, so a pointer to a load already taken out
// of the plan is never written through.
bool ImPlan(const CQOR& q, const tagLGINFO* p)
{
    const auto lasten = q.GetLgInfos();
    return p && std::find(lasten.begin(), lasten.end(), p) != lasten.end();
}

// Gives the loads their new name, each behind the last one already bearing it.
void Benenne(CQOR& q, const std::vector<tagLGINFO*>& lasten, const std::string& name)
{
    // With `nAnzahl` loads already bearing the name and `nMax` their highest number: none starts
    // at 1; one is renumbered 1 and the new ones start at 2; three numbered up to 3 let the new
    // ones start at 4.
    int nAnzahl = 0;
    const int nMax = q.GetMaxNummer(name.c_str(), &nAnzahl);
    int nNr = 1;
    if (nAnzahl == 1) {
        q.RenumberLgInfo(name.c_str(), 1);
        nNr = 2;
    } else if (nAnzahl > 1) {
        nNr = nMax + 1;
    }
    for (tagLGINFO* p : lasten)
        q.BenenneLgInfo(p, name, nNr++);
}

} // namespace

// Opens and closes a scope around a change already made; the answer says whether the vehicle's
// record differed, so the destructor's close then does nothing.
bool MeldeBearbeitet(CQOR1Doc& doc, CFahrzeug& f, Nachrechnung e)
{
    DokumentBearbeitung bearbeitung(doc);
    bearbeitung.Geaendert(f, e);
    return bearbeitung.Schliesse();
}

bool BearbeiteBemerkung(CQOR1Doc& doc, CFahrzeug& f, const std::string& text)
{
    // Blanks, tabs and line ends are cut from both ends, so "  abc \n" becomes "abc" and an
    // all-blank text becomes empty.
    const char* const kLeer = " \t\r\n";
    const auto anfang = text.find_first_not_of(kLeer);
    const std::string neu = anfang == std::string::npos
                                ? std::string()
                                : text.substr(anfang, text.find_last_not_of(kLeer) - anfang + 1);
    if (neu == f.m_strBemerkung)
        return false;
    f.SetBemerkung(neu);
    MeldeBearbeitet(doc, f, Nachrechnung::kKeine);
    return true;
}

tagZLINFO& FuegeZLHinzu(CQOR1Doc& doc, CFahrzeug& f, std::unique_ptr<tagZLINFO> pZL)
{
    tagZLINFO& zl = *f.AddZL(std::move(pZL));
    MeldeBearbeitet(doc, f, Nachrechnung::kFahrzeug);
    return zl;
}

bool BearbeiteZL(CQOR1Doc& doc, CFahrzeug& f, tagZLINFO& zl, int nVomEnde, int nTyp1)
{
    // A ZL that is not on this vehicle, or one given its present values, changes nothing and
    // reports nothing.
    if (!f.HasZL(&zl) || (zl.m_nVomEnde == nVomEnde && zl.m_nTyp1 == nTyp1))
        return false;
    zl.m_nVomEnde = nVomEnde;
    zl.m_nTyp1 = nTyp1;
    MeldeBearbeitet(doc, f, Nachrechnung::kFahrzeug);
    return true;
}

bool LoescheZL(CQOR1Doc& doc, CFahrzeug& f, const tagZLINFO* pZL)
{
    if (!f.RemoveZL(pZL))
        return false;
    MeldeBearbeitet(doc, f, Nachrechnung::kFahrzeug);
    return true;
}

bool LoescheLadungen(CQOR1Doc& doc, CFahrzeug& f, const std::vector<const tagLGINFO*>& weg)
{
    CQOR* q = f.GetQor();
    if (!q)
        return false;
    bool bWeg = false;
    for (const tagLGINFO* p : weg) {
        // The current load is cleared before its removal so the plan never keeps as current a load
        // it no longer holds.
        if (q->GetAktuell() == p)
            q->SetAktuell(nullptr);
        // The removal is evaluated before `bWeg`, so every listed load is removed even after one
        // already succeeded.
        bWeg = q->RemoveLgInfo(p) != nullptr || bWeg;
    }
    if (!bWeg)
        return false;
    q->NumberEqualNames(true);
    MeldeBearbeitet(doc, f, Nachrechnung::kLadungen);
    return true;
}

bool BenenneLadungenUm(CQOR1Doc& doc, CFahrzeug& f, tagLGINFO* pErste, tagLGINFO* pAktuell,
                       const std::string& name)
{
    CQOR* q = f.GetQor();
    if (!q)
        return false;
    std::vector<tagLGINFO*> lasten;
    // When `pErste` is non-null, every selected load not already bearing the name is renamed;
    // otherwise only `pAktuell`.
    if (pErste) {
        for (tagLGINFO* p : q->GetLgInfos())
            if (p->m_bSelected && p->m_strName != name)
                lasten.push_back(p);
    } else if (ImPlan(*q, pAktuell) && pAktuell->m_strName != name) {
        lasten.push_back(pAktuell);
    }
    if (lasten.empty())
        return false;
    Benenne(*q, lasten, name);
    q->NumberEqualNames(true);
    MeldeBearbeitet(doc, f, Nachrechnung::kLadungen);
    return true;
}

bool GibLadungenMasse(CQOR1Doc& doc, CFahrzeug& f, const std::vector<tagLGINFO*>& lasten, double dTonnen)
{
    const CQOR* q = f.GetQor();
    // An invalid mass is refused before any load is touched.
    if (!q || !PlanMasseGueltig(dTonnen))
        return false;
    bool bGeaendert = false;
    for (tagLGINFO* p : lasten)
        if (ImPlan(*q, p) && (p->m_dMasse != dTonnen || p->m_dSPMasse != dTonnen)) {
            p->m_dMasse = dTonnen;
            p->m_dSPMasse = dTonnen;
            bGeaendert = true;
        }
    if (!bGeaendert)
        return false;
    MeldeBearbeitet(doc, f, Nachrechnung::kLadungen);
    return true;
}
