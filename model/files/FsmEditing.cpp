// The FSM item editor's checks, its placed-mode start value, and the file of an entry.
#include "model/files/FsmEditing.h"

#include "model/plan/LoadUnitTypes.h"
#include "model/text/TextFormat.h"
#include "model/text/TextProvider.h"

#include <iterator>

namespace fs = std::filesystem;

namespace {
// A number field's rule: whether it counts 0 as empty (length and height), what an empty field stores,
// and the texts of a value missing and of one outside the figure's range ("... between %d and %d ...").
struct ZahlRegel
{
    FsmFeld feld;
    bool bNullLeer;
    double dLeer;
    int nTextFehlt;
    int nTextGrenzen;
};
constexpr ZahlRegel kZahlRegeln[] = {
    {kFsmFeldLaenge, true, 0.0, 469, 290},
    {kFsmFeldBreite, false, -1.0, 470, 99},
    {kFsmFeldHoehe, true, 0.0, 471, 340},
    {kFsmFeldMasse, false, -1.0, 141, 291},
};
} // namespace

std::optional<Figur> FsmFeldFigur(FsmFeld feld)
{
    switch (feld) {
    case kFsmFeldLaenge:
        return Figur::kFsmLaenge;
    case kFsmFeldBreite:
        return Figur::kFsmBreite;
    case kFsmFeldHoehe:
        return Figur::kFsmHoehe;
    case kFsmFeldMasse:
        return Figur::kFsmMasse;
    case kFsmFeldZellen:
        return Figur::kFsmZellen;
    default:
        return std::nullopt;
    }
}

FsmAblehnung ValidateFsm(const FsmEingabe& eingabe, FsmEditorWerte& werte)
{
    werte.strName = eingabe.strName;
    if (werte.strName.empty())
        return {kFsmFeldName, 219, {}};
    const std::optional<double>* eingaben[] = {&eingabe.dLaengeMm, &eingabe.dBreiteMm, &eingabe.dHoeheMm,
                                               &eingabe.dMasseKg};
    double* ziele[] = {&werte.dLaenge, &werte.dBreite, &werte.dHoehe, &werte.dMasse};
    for (std::size_t i = 0; i < std::size(kZahlRegeln); ++i) {
        const ZahlRegel& r = kZahlRegeln[i];
        const std::optional<double>& typed = *eingaben[i];
        const bool bLeer = !typed || (r.bNullLeer && *typed == 0.0);
        // Anything typed lies within the range of the field's figure; the message names that range.
        const WertBereich bereich = BeschreibeFigur(*FsmFeldFigur(r.feld), nullptr).bereich;
        if (!bLeer && !bereich.Enthaelt(*typed)) {
            const auto id = static_cast<std::uint32_t>(r.nTextGrenzen);
            return {r.feld, r.nTextGrenzen,
                    FormatResChecked(id, {static_cast<int>(bereich.dMin), static_cast<int>(bereich.dMax)}) +
                        "."};
        }
        *ziele[i] = (bLeer ? r.dLeer : *typed) / 1000.0;
        // The program's own item type may have no height.
        if (bLeer && !(r.feld == kFsmFeldHoehe && werte.nTyp == LADUNGTYP_FSM_FIRST))
            return {r.feld, r.nTextFehlt, {}};
    }
    werte.strText = eingabe.strText;
    if (!werte.bPlatziert)
        return {};
    // A side or a cell count the planner cannot change is not asked for: it stays as the plan found it.
    werte.nSeite = eingabe.nSeiteIndex;
    if (werte.nSeite == 0 && FsmSeiteWaehlbar(werte))
        return {kFsmFeldSeite, 570, {}};
    werte.nZellen = eingabe.nZellen;
    if (werte.nZellen == 0 && FsmZellenWaehlbar(werte))
        return {kFsmFeldZellen, 448, {}};
    werte.nKontakt = eingabe.nKontaktIndex + 1;
    return {};
}

bool FsmSeiteWaehlbar(const FsmEditorWerte& werte)
{
    return FsmZellenWaehlbar(werte) && !(werte.nModus == 0 && werte.nTyp == LADUNGTYP_FSM_FIRST);
}

bool FsmZellenWaehlbar(const FsmEditorWerte& werte)
{
    return werte.bPlatziert && !werte.bGesperrt;
}

int FsmStartZellen(const FsmEditorWerte& werte)
{
    if (werte.nKatSeite != werte.nSeite)
        return werte.nZellen;
    if (werte.nKatKontakt == werte.nKontakt)
        return werte.nKatZellen;
    return werte.nZellen;
}

bool FsmNameZuPruefen(const FsmEditorWerte& werte)
{
    if (werte.bPlatziert)
        return false;
    return werte.nModus != 0 || werte.strName != werte.strStartName;
}

fs::path FsmItemPath(const fs::path& fsmFolder, const std::string& name)
{
    return fsmFolder / LoadResString(518) / (name + ".fsm");
}

void FsmWerteInItem(const FsmEditorWerte& werte, tagItemData& item)
{
    item.m_strName = werte.strName;
    item.m_dLaenge = werte.dLaenge;
    item.m_dBreite = werte.dBreite;
    item.m_dHoehe = werte.dHoehe;
    item.m_dMasse = werte.dMasse;
    item.m_strText = werte.strText;
}

void FsmItemInWerte(const tagItemData& item, FsmEditorWerte& werte)
{
    werte.strName = item.m_strName;
    werte.dLaenge = item.m_dLaenge;
    werte.dBreite = item.m_dBreite;
    werte.dHoehe = item.m_dHoehe;
    werte.dMasse = item.m_dMasse;
    werte.strText = item.m_strText;
    werte.nTyp = item.m_nArt;
}

bool SaveFsmItem(tagItemData& item, const fs::path& currentPath, const fs::path& newPath, bool pictureChanged,
                 const fs::path& pictureFolder, const PictureWriter& writePicture, bool* pictureKept)
{
    const fs::path& path = newPath.empty() ? currentPath : newPath;
    if (path.empty())
        return false;
    return SaveItemWithPicture(item, path, newPath.empty() ? fs::path() : currentPath, pictureChanged,
                               pictureFolder, writePicture, pictureKept);
}
