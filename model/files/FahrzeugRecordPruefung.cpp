// The check of a vehicle record read from a file against the bounds of the vehicle's figures.
#include "model/files/FahrzeugRecordPruefung.h"

#include "model/files/SIMPEXP_FZG.h"
#include "model/files/SIMPEXP_ZL2.h"
#include "model/files/SIMPEXP_ZP.h"
#include "model/text/TextFormat.h"
#include "model/text/TextProvider.h"
#include "model/vehicle/CZurrschiene.h"
#include "model/vehicle/FahrzeugArt.h"
#include "model/vehicle/FahrzeugGrenzen.h"

#include <cmath>
#include <cstdio>
#include <initializer_list>

namespace {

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

struct Figur
{
    std::uint32_t nText;
    double dWert;
    WertBereich bereich;
};

// A figure as the user reads it: up to three decimals, without trailing zeros.
std::string Zahl(double d)
{
    if (!std::isfinite(d))
        return std::isnan(d) ? "NaN" : (d > 0 ? "+inf" : "-inf");
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.3f", d);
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
    using G = FahrzeugGrenzen;
    // A semi-trailer tractor has no load area: its length and width are 0, or as its forms take them.
    const bool bOhneLadeflaeche = r.m_nArt == FahrzeugArt::kSattelzugmaschine;
    const double dBreiteMm = r.m_dLFBreite * 1000.0;
    const std::initializer_list<Figur> figuren = {
        {kTextAchsanzahl, static_cast<double>(r.m_nAchsanzahl), G::kAchsanzahl},
        {kTextLaenge, r.m_dLFLaenge,
         bOhneLadeflaeche ? WertBereich{0.0, G::kLadeflaecheLaengeM.dMax} : G::kLadeflaecheLaengeM},
        {kTextBreite, dBreiteMm,
         bOhneLadeflaeche && dBreiteMm == 0.0 ? WertBereich{0.0, 0.0} : G::kLadeflaecheBreiteMm},
        {kTextGesamtgewicht, r.m_dZulGesamtgewicht, G::kGesamtgewichtT},
        {kTextLeergewicht, r.m_dLeergewicht, G::kGesamtgewichtT},
        {kTextStuetzlast, r.m_dKupplungslast1, G::kStuetzlastT},
        {kTextStuetzlast2, r.m_dKupplungslast2, G::kStuetzlastT},
        {kTextKupplungsAbstand, r.m_dKupplungsabstand, G::kKupplungsAbstandM},
        {kTextSattelVersatz, r.m_dSattelVersatz, G::kSattelVersatzM},
        {kTextAnteilVorn, static_cast<double>(r.m_nMinAnteilVorn), G::kAnteilProzent},
        {kTextAnteilHinten, static_cast<double>(r.m_nMinAnteilHinten), G::kAnteilProzent},
        {kTextSeitenProzent, static_cast<double>(r.m_nSeitenProzent), G::kAnteilProzent},
    };
    for (const Figur& f : figuren)
        if (!f.bereich.Enthaelt(f.dWert))
            return Verstoss{f.nText, f.dWert, f.bereich};
    for (int i = 0; i < SIMPEXP_FZG::kAchsen; ++i)
        for (const Figur& f : {Figur{kTextAchsAbstand, r.m_dAbstand[i], G::kAchsAbstandM},
                               Figur{kTextLeerlast, r.m_dLeerlast[i], G::kAchslastT},
                               Figur{kTextZulLast, r.m_dZulLast[i], G::kAchslastT}})
            if (!f.bereich.Enthaelt(f.dWert))
                return Verstoss{f.nText, f.dWert, f.bereich};
    // The places of the lashing equipment and the fitted items.
    auto lage = [](std::uint32_t nText, std::initializer_list<double> werte) -> std::optional<Verstoss> {
        for (double d : werte)
            if (!G::kLageM.Enthaelt(d))
                return Verstoss{nText, d, G::kLageM};
        return std::nullopt;
    };
    for (const auto& zp : r.m_Zurrpunkte)
        if (auto v = lage(kTextZurrpunkt, {zp->m_dWert[0], zp->m_dWert[1], zp->m_dWert[2]}))
            return v;
    for (const auto& zs : r.m_Zurrschienen)
        if (auto v = lage(kTextZurrschiene, {zs->m_dPosition, zs->m_dWeitereWerte[0], zs->m_dWeitereWerte[1],
                                             zs->m_dWeitereWerte[2]}))
            return v;
    for (const auto& zl : r.m_ZLInfos)
        if (auto v = lage(kTextZL, {zl->m_dLaenge, zl->m_dBreite, zl->m_dAbstand, zl->m_dHoehe, zl->m_dPosX}))
            return v;
    return std::nullopt;
}

std::string FahrzeugRecordPruefung::Meldung(const std::string& source, const Verstoss& v)
{
    return FormatResChecked(kTextAusserhalb, {source, LoadResString(v.nFigurText), Zahl(v.dWert),
                                              Zahl(v.bereich.dMin), Zahl(v.bereich.dMax)});
}
