// The check of a vehicle record read from a file against the bounds of the vehicle's figures.
#include "model/files/FahrzeugRecordPruefung.h"

#include "model/files/SIMPEXP_FZG.h"
#include "model/files/SIMPEXP_ZL2.h"
#include "model/files/SIMPEXP_ZP.h"
#include "model/securing/SicherungsGrenzen.h"
#include "model/text/TextFormat.h"
#include "model/text/TextProvider.h"
#include "model/vehicle/CZurrschiene.h"
#include "model/vehicle/FahrzeugArt.h"
#include "model/vehicle/FahrzeugGrenzen.h"
#include "model/vehicle/ZLPositionsBereich.h"

#include <cmath>
#include <cstdio>
#include <initializer_list>

namespace {

// Metres to millimetres, tonnes to kilograms.
constexpr double kTausend = 1000.0;

constexpr std::uint32_t kTextAusserhalb = 61520;
constexpr std::uint32_t kTextLaenge = 61521;
constexpr std::uint32_t kTextBreite = 61522;
constexpr std::uint32_t kTextAchsanzahl = 61523;
constexpr std::uint32_t kTextAchsAbstand = 61524;
constexpr std::uint32_t kTextGesamtgewicht = 61525;
constexpr std::uint32_t kTextLeergewicht = 61526;
constexpr std::uint32_t kTextLeerlast = 61527;
constexpr std::uint32_t kTextZulLast = 61528;
constexpr std::uint32_t kTextStuetzlast = 61529;
constexpr std::uint32_t kTextStuetzlast2 = 61530;
constexpr std::uint32_t kTextKupplungsAbstand = 61531;
constexpr std::uint32_t kTextSattelVersatz = 61532;
constexpr std::uint32_t kTextAnteilVorn = 61533;
constexpr std::uint32_t kTextAnteilHinten = 61534;
constexpr std::uint32_t kTextSeitenProzent = 61535;
constexpr std::uint32_t kTextZurrpunkt = 61536;
constexpr std::uint32_t kTextZurrschiene = 61537;
constexpr std::uint32_t kTextZL = 61538;
constexpr std::uint32_t kTextZLMasse = 61539;
constexpr std::uint32_t kTextZLLaenge = 61540;
constexpr std::uint32_t kTextZLBreite = 61541;
constexpr std::uint32_t kTextZurrpunktKraft = 61542;
constexpr std::uint32_t kTextVorspannkraft = 61543;
constexpr std::uint32_t kTextZurrkraft = 61544;
constexpr std::uint32_t kTextZurrmittelAnzahl = 61545;
constexpr std::uint32_t kTextLFRand = 61546;
constexpr std::uint32_t kTextLFUnnutzbar = 61547;
constexpr std::uint32_t kTextLFRaster = 61548;
constexpr std::uint32_t kTextUeberstand = 61549;
constexpr std::uint32_t kTextZuggesamtgewicht = 61550;
constexpr std::uint32_t kTextZurrpunktHoehe = 61551;
constexpr std::uint32_t kTextZLHoehe = 61552;
constexpr std::uint32_t kTextZLAbstand = 61557;

// A figure as the user reads it: up to three decimals, without trailing zeros; beyond a trillion as a
// power of ten, not as hundreds of digits. Long, so that a figure of the file's unit that is too large for
// a double in the unit the message names still reads as what the file holds.
std::string Zahl(long double d)
{
    if (!std::isfinite(d))
        return std::isnan(d) ? "NaN" : (d > 0 ? "+inf" : "-inf");
    char buf[64];
    if (std::fabs(d) >= 1e12L) {
        std::snprintf(buf, sizeof buf, "%.6Lg", d);
        return buf;
    }
    std::snprintf(buf, sizeof buf, "%.3Lf", d);
    std::string s = buf;
    while (!s.empty() && s.back() == '0')
        s.pop_back();
    if (!s.empty() && s.back() == '.')
        s.pop_back();
    return s == "-0" ? "0" : s;
}

} // namespace

std::optional<FahrzeugRecordPruefung::Verstoss> FahrzeugRecordPruefung::Pruefe(const SIMPEXP_FZG& r)
{
    for (auto pruefe : {PruefeKopf, PruefeAchsen, PruefeNutzbareLF, PruefeZurrung, PruefeZL})
        if (auto v = pruefe(r))
            return v;
    return std::nullopt;
}

std::optional<FahrzeugRecordPruefung::Verstoss> FahrzeugRecordPruefung::PruefeKopf(const SIMPEXP_FZG& r)
{
    using G = FahrzeugGrenzen;
    // A semi-trailer tractor has no load area: its length and width are 0, or as its forms take them.
    const bool bOhneLadeflaeche = r.m_nArt == FahrzeugArt::kSattelzugmaschine;
    const double dBreiteMm = r.m_dLFBreite * kTausend;
    const auto v = Erste({
        {kTextAchsanzahl, static_cast<double>(r.m_nAchsanzahl), G::kAchsanzahl},
        {kTextLaenge, r.m_dLFLaenge,
         bOhneLadeflaeche ? WertBereich{0.0, G::kLadeflaecheLaengeM.dMax} : G::kLadeflaecheLaengeM},
        {kTextBreite, r.m_dLFBreite,
         bOhneLadeflaeche && dBreiteMm == 0.0 ? WertBereich{0.0, 0.0} : G::kLadeflaecheBreiteMm, kTausend},
        {kTextGesamtgewicht, r.m_dZulGesamtgewicht, G::kGesamtgewichtT},
        {kTextLeergewicht, r.m_dLeergewicht, G::kGesamtgewichtT},
        {kTextStuetzlast, r.m_dKupplungslast1, G::kStuetzlastT},
        {kTextStuetzlast2, r.m_dKupplungslast2, G::kStuetzlastT},
        {kTextKupplungsAbstand, r.m_dKupplungsabstand, G::kKupplungsAbstandM},
        {kTextSattelVersatz, r.m_dSattelVersatz, G::kSattelVersatzM},
        {kTextAnteilVorn, static_cast<double>(r.m_nMinAnteilVorn), G::kAnteilProzent},
        {kTextAnteilHinten, static_cast<double>(r.m_nMinAnteilHinten), G::kAnteilProzent},
        {kTextSeitenProzent, static_cast<double>(r.m_nSeitenProzent), G::kSeitenProzent},
    });
    if (v)
        return v;
    // Each plan record repeats the vehicle's side-load percentage; a value there that no vehicle can have
    // refuses the file as well.
    for (const auto& q : r.m_Qors)
        if (auto vq =
                Erste({{kTextSeitenProzent, static_cast<double>(q->m_nSeitenProzent), G::kSeitenProzent}}))
            return vq;
    return std::nullopt;
}

std::optional<FahrzeugRecordPruefung::Verstoss> FahrzeugRecordPruefung::PruefeAchsen(const SIMPEXP_FZG& r)
{
    using G = FahrzeugGrenzen;
    // The last record's empty load of a rigid truck or tractor is its permissible train mass.
    const bool bZuggewicht =
        r.m_nArt == FahrzeugArt::kZugmaschine || r.m_nArt == FahrzeugArt::kSattelzugmaschine;
    for (int i = 0; i < SIMPEXP_FZG::kAchsen; ++i) {
        const bool bLetzte = bZuggewicht && i == SIMPEXP_FZG::kAchsen - 1;
        if (auto v = Erste({{kTextAchsAbstand, r.m_dAbstand[i], G::kAchsAbstandM},
                            bLetzte ? Figur{kTextZuggesamtgewicht, r.m_dLeerlast[i], G::kZuggesamtgewichtT}
                                    : Figur{kTextLeerlast, r.m_dLeerlast[i], G::kAchslastT},
                            {kTextZulLast, r.m_dZulLast[i], G::kAchslastT}}))
            return v;
    }
    return std::nullopt;
}

// The margins and unusable lengths are kept in metres, the forms take them in whole millimetres; the
// overhangs of the vehicle likewise.
std::optional<FahrzeugRecordPruefung::Verstoss> FahrzeugRecordPruefung::PruefeNutzbareLF(const SIMPEXP_FZG& r)
{
    using G = FahrzeugGrenzen;
    if (const SNutzbareLF* lf = r.m_pNutzLF.get())
        for (int i = 0; i < 4; ++i)
            if (auto v = Erste(
                    {{kTextLFRand, lf->m_dRand[i], G::kNutzbareLFRandMm, kTausend},
                     {kTextLFUnnutzbar, lf->m_fWert[i], G::kNutzbareLFUnnutzbarMm, kTausend},
                     {kTextLFRaster, static_cast<double>(lf->m_nRaster[i]), G::kNutzbareLFRasterAnzahl}}))
                return v;
    if (const SUeberstLG* u = r.m_pUeberstand.get())
        for (int i = 0; i < 4; ++i)
            if (auto v = Erste({{kTextUeberstand, u->m_dWert[i],
                                 i == 0 ? G::kUeberstandVornMm : G::kUeberstandMm, kTausend}}))
                return v;
    return std::nullopt;
}

// The places of the lashing points and rails, a point's strength, and the ratings and counts of the
// vehicle's lashing devices.
std::optional<FahrzeugRecordPruefung::Verstoss> FahrzeugRecordPruefung::PruefeZurrung(const SIMPEXP_FZG& r)
{
    using G = FahrzeugGrenzen;
    using S = SicherungsGrenzen;
    for (const auto& zp : r.m_Zurrpunkte)
        if (auto v = Erste({{kTextZurrpunkt, zp->m_dWert[0], G::kLageM},
                            {kTextZurrpunkt, zp->m_dWert[1], G::kLageM},
                            {kTextZurrpunktHoehe, zp->m_dWert[2], G::kZurrpunktHoeheMm, kTausend},
                            {kTextZurrpunktKraft, zp->m_dWert[3], G::kZurrpunktKraftDaN}}))
            return v;
    for (const auto& zs : r.m_Zurrschienen)
        for (double d :
             {zs->m_dPosition, zs->m_dWeitereWerte[0], zs->m_dWeitereWerte[1], zs->m_dWeitereWerte[2]})
            if (auto v = Erste({{kTextZurrschiene, d, G::kLageM}}))
                return v;
    for (const auto& zm : r.m_Zurrmittel)
        if (auto v =
                Erste({{kTextVorspannkraft, zm->m_dVorspannkraft, S::kVorspannkraftDaN},
                       {kTextZurrkraft, zm->m_dZurrkraft, S::kZurrkraftDaN},
                       {kTextZurrmittelAnzahl, static_cast<double>(zm->m_nAnzahl), S::kZurrmittelAnzahl}}))
            return v;
    return std::nullopt;
}

// A fitted item's mass is kept in tonnes, its size in metres; the form takes kilograms and millimetres,
// and a size only for an item of free size (kind 0): the others take their picture's.
std::optional<FahrzeugRecordPruefung::Verstoss> FahrzeugRecordPruefung::PruefeZL(const SIMPEXP_FZG& r)
{
    using G = FahrzeugGrenzen;
    for (const auto& zl : r.m_ZLInfos) {
        if (auto v = Erste({{kTextZLMasse, zl->m_dMasse, G::kZLMasseKg, kTausend}}))
            return v;
        // The height field takes 1 to 3,000 mm; an item without height keeps 0.
        if (zl->m_dHoehe != 0.0)
            if (auto v = Erste({{kTextZLHoehe, zl->m_dHoehe, G::kZLHoeheMm, kTausend}}))
                return v;
        if (zl->m_nTyp == 0)
            if (auto v = Erste({{kTextZLLaenge, zl->m_dLaenge, G::kZLLaengeMm, kTausend},
                                {kTextZLBreite, zl->m_dBreite, G::kZLBreiteMm, kTausend}}))
                return v;
        // The distance that places an item of type 1 or 5, as the form and the template's slider take it.
        if (IstZLMitAbstand(zl->m_nTyp))
            if (auto v = Erste({{kTextZLAbstand, zl->m_dAbstand, G::kZLAbstandMm, kTausend}}))
                return v;
        for (double d : {zl->m_dLaenge, zl->m_dBreite, zl->m_dAbstand, zl->m_dHoehe, zl->m_dPosX})
            if (auto v = Erste({{kTextZL, d, G::kLageM}}))
                return v;
    }
    return std::nullopt;
}

std::optional<FahrzeugRecordPruefung::Verstoss>
FahrzeugRecordPruefung::Erste(std::initializer_list<Figur> figuren)
{
    for (const Figur& f : figuren)
        if (!f.bereich.Enthaelt(f.dWert * f.dFaktor))
            return Verstoss{f.nText, f.dWert, f.bereich, f.dFaktor};
    return std::nullopt;
}

std::string FahrzeugRecordPruefung::Meldung(const std::string& source, const Verstoss& v)
{
    return FormatResChecked(kTextAusserhalb, {source, LoadResString(v.nFigurText),
                                              Zahl(static_cast<long double>(v.dWert) * v.dFaktor),
                                              Zahl(v.bereich.dMin), Zahl(v.bereich.dMax)});
}
