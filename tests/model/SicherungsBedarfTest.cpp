// The wizard's securing needs per direction against the calculation's own answers, and the count of
// lashing points per direction.
#include "SicherungsTestSupport.h"

#include "model/base/AngleMath.h"
#include "model/plan/CLadeeinheit.h"
#include "model/plan/CQOR.h"
#include "model/plan/CWizardParams.h"
#include "model/plan/tagLGINFO.h"
#include "model/securing/CLgspReport.h"
#include "model/securing/SLgspWerte.h"
#include "model/securing/SNormParams.h"
#include "model/securing/SicherungsBedarf.h"
#include "model/vehicle/CFahrzeug.h"
#include "model/vehicle/CZurrpunkt.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using fahrzeugtest::BaueSicherungsaufbau;
using fahrzeugtest::Sicherungsaufbau;

// Holds the size and mass of one load unit, which SetEinheit writes into the fixture's load, so
// one fixture can be reused for several units.
struct Einheit
{
    const char* name;
    double dLaenge, dBreite, dHoehe, dMasse;
};

// A flat pallet that never tips, a tall narrow crate that tips every way, and a tall crate that tips
// only sideways.
constexpr Einheit kFlach{"flat", 1.2, 0.8, 0.3, 0.5};
// The 0.4 m square footprint under a 2.0 m height puts the centre of gravity 1.0 m high over a
// half-extent of 0.2 m each way; GetMaske gives it all eight bits in the test below.
constexpr Einheit kHoch{"tall", 0.4, 0.4, 2.0, 0.4};
// Across, the centre of gravity is 0.9 m high over a half-width of 0.25 m; lengthwise the
// half-length is 0.8 m, so only the across directions are expected to tip.
constexpr Einheit kQuerHoch{"tall across", 1.6, 0.5, 1.8, 0.8};

// Overwrites the first load of the fixture plan in place, with the centre of gravity at half of
// each extent and the centre-of-gravity mass equal to the mass.
void SetEinheit(Sicherungsaufbau& a, const Einheit& e)
{
    tagLGINFO* lg = a.pPlan->GetLgInfos().front();
    lg->m_dLaenge = e.dLaenge;
    lg->m_dBreite = e.dBreite;
    lg->m_dHoehe = e.dHoehe;
    lg->m_dSPLaenge = e.dLaenge / 2;
    lg->m_dSPBreite = e.dBreite / 2;
    lg->m_dSPHoehe = e.dHoehe / 2;
    lg->m_dMasse = lg->m_dSPMasse = e.dMasse;
}

struct BedarfsFall
{
    int nNorm;
    int nVerfahren;
    bool bMatte;
    // Bit d set gives direction d m_nArt 1 with a capacity of 2000; 0x5 blocks directions 0 and 2,
    // 0xA blocks 1 and 3, and 0xF blocks all four.
    int nBlockiert; // bit per direction, blocked with 2000 daN
};

} // namespace

TEST(SicherungsBedarf, NeedsPerDirectionAreWhatTheCalculationFinds)
{
    // Each of the three units is checked under each of the nine settings, 27 cases in all.
    for (const Einheit& e : {kFlach, kHoch, kQuerHoch}) {
        for (const BedarfsFall& f :
             {BedarfsFall{0, 0, false, 0}, BedarfsFall{0, 1, true, 0}, BedarfsFall{1, 0, false, 0},
              BedarfsFall{1, 1, false, 0}, BedarfsFall{1, 1, true, 0}, BedarfsFall{2, 0, true, 0},
              BedarfsFall{1, 0, false, 0x5}, BedarfsFall{1, 1, false, 0xA}, BedarfsFall{0, 0, true, 0xF}}) {
            SCOPED_TRACE(std::string(e.name) + " norm " + std::to_string(f.nNorm) + " method " +
                         std::to_string(f.nVerfahren) + (f.bMatte ? " mat" : "") + " blocked " +
                         std::to_string(f.nBlockiert));
            // A fresh set-up for each case keeps one case's settings out of the next.
            Sicherungsaufbau a = BaueSicherungsaufbau();
            ASSERT_TRUE(a.bNormGeladen);
            SetEinheit(a, e);
            CWizardParams& wp = a.pEinheit->m_Wizard;
            wp.m_nNorm = f.nNorm;
            ASSERT_TRUE(SNormParams::GetStandard(f.nNorm, &wp.m_Norm));
            wp.m_nVerfahren = f.nVerfahren;
            wp.m_bAntirutschmatte = f.bMatte;
            // The qualifier stays at 1 throughout, so a mat is judged under the same rule as in
            // the reduction-factor case that gives 0.75.
            wp.m_nMatteQualifier = 1;
            for (int d = 0; d < 4; ++d) {
                // For 0xA and d = 1, 0xA >> 1 is 0x5 and its low bit is 1, so direction 1 is
                // blocked.
                wp.m_FS[d].m_nArt = (f.nBlockiert >> d) & 1 ? 1 : 0;
                wp.m_FS[d].m_nKapazitaet = 2000;
            }
            // The wizard works on a copy of the settings; the calculation on the unit's own.
            const CWizardParams kopie = wp;

            CLgspReport report(a.pDoc.get());
            ASSERT_TRUE(report.SelectFahrzeug(1));
            ASSERT_TRUE(report.SetLadeeinheit(a.pEinheit));
            // The per-direction answers read below only exist after CalcLgsWerte has succeeded.
            ASSERT_TRUE(report.CalcLgsWerte());
            const SLgspWerte* w = report.GetWerte();
            ASSERT_NE(w, nullptr);
            // The needs rest on these inputs only; what the lashings lack does not change them.
            ASSERT_EQ(w->m_nNichtBewertbar &
                          (SLgspWerte::kOhneMasse | SLgspWerte::kOhneAbmessungen | SLgspWerte::kReibungFehlt |
                           SLgspWerte::kBeiwertUngueltig | SLgspWerte::kNenner),
                      0);
            for (int d = 0; d < 4; ++d) {
                SCOPED_TRACE(d);
                const SLgspRichtung& r = w->m_Richtung[d];
                // Sliding must be needed exactly when the calculation flags m_bNoetig, and tipping
                // whenever either of its two tipping flags is set.
                EXPECT_EQ(SicherungsBedarf::CheckRutschen(a.pEinheit, kopie, d), r.m_bNoetig != 0);
                EXPECT_EQ(SicherungsBedarf::CheckKippen(a.pEinheit, kopie, d), r.m_bKippt || r.m_bKippt2);
            }
        }
    }
}

TEST(SicherungsBedarf, TheTableHoldsCasesOfBothAnswers)
{
    // Guards the table above against units that all answer the same.
    Sicherungsaufbau a = BaueSicherungsaufbau();
    SetEinheit(a, kHoch);
    CWizardParams& wp = a.pEinheit->m_Wizard;
    // This runs on the fixture's default wizard settings (norm 0, friction 0.3), unlike the table
    // above.
    EXPECT_EQ(SicherungsBedarf::GetMaske(a.pEinheit, wp), 0xFF);
    SetEinheit(a, kFlach);
    EXPECT_EQ(SicherungsBedarf::GetMaske(a.pEinheit, wp),
              SicherungsBedarf::kRutschenVorn | SicherungsBedarf::kRutschenHinten |
                  SicherungsBedarf::kRutschenLinks | SicherungsBedarf::kRutschenRechts);
    SetEinheit(a, kQuerHoch);
    // Only the across bits are compared here; the lengthwise bits are checked separately, because
    // this unit must slide but not tip lengthwise.
    EXPECT_EQ(SicherungsBedarf::GetMaske(a.pEinheit, wp) & SicherungsBedarf::kQuer, SicherungsBedarf::kQuer);
    EXPECT_EQ(SicherungsBedarf::GetMaske(a.pEinheit, wp) & SicherungsBedarf::kLaengs,
              SicherungsBedarf::kRutschenVorn | SicherungsBedarf::kRutschenHinten);
}

TEST(SicherungsBedarf, ReductionFactorIsTheCalculationsOwn)
{
    struct Case
    {
        int nNorm, nVerfahren, bMatte, nQualifier;
        float fFaktor;
    };
    // Only norm 1 with method 1 gives 0.75; a mat lifts the factor to 1.0 unless its qualifier is
    // 1. EXPECT_EQ is exact, which works because 0.75 and 1.0 are exact in binary.
    for (const Case& c : {Case{1, 1, 0, 0, 0.75f}, Case{1, 1, 1, 0, 1.0f}, Case{1, 1, 1, 1, 0.75f},
                          Case{1, 0, 0, 0, 1.0f}, Case{0, 1, 0, 0, 1.0f}, Case{2, 1, 0, 0, 1.0f}}) {
        SCOPED_TRACE(std::to_string(c.nNorm) + "/" + std::to_string(c.nVerfahren) + "/" +
                     std::to_string(c.bMatte) + "/" + std::to_string(c.nQualifier));
        CWizardParams wp;
        wp.m_nNorm = c.nNorm;
        wp.m_nVerfahren = c.nVerfahren;
        wp.m_bAntirutschmatte = c.bMatte;
        wp.m_nMatteQualifier = c.nQualifier;
        EXPECT_EQ(CLgspReport::AbminderungsFaktor(wp), c.fFaktor);
    }
}

TEST(SicherungsBedarf, WithoutUnitNothingIsRequired)
{
    CWizardParams wp;
    ASSERT_TRUE(SNormParams::GetStandard(0, &wp.m_Norm));
    for (int d = 0; d < 4; ++d) {
        EXPECT_FALSE(SicherungsBedarf::CheckRutschen(nullptr, wp, d));
        EXPECT_FALSE(SicherungsBedarf::CheckKippen(nullptr, wp, d));
    }
    EXPECT_EQ(SicherungsBedarf::GetMaske(nullptr, wp), 0);
    // The array is left uninitialised except for a 7, so a zero there proves that the call wrote
    // the counters even with no unit.
    int n[4][3];
    n[1][1] = 7;
    SicherungsBedarf::ZaehleZurrpunkte(nullptr, nullptr, n);
    EXPECT_EQ(n[1][1], 0);
}

TEST(SicherungsBedarf, AnUnsetFrictionCountsAsNone)
{
    // The calculation cannot assess an unset friction; the wizard already asks for securing then.
    Sicherungsaufbau a = BaueSicherungsaufbau();
    SetEinheit(a, kFlach);
    CWizardParams wp = a.pEinheit->m_Wizard;
    // -1 marks the friction as unset; direction 0 has no blocking and needs securing, while
    // direction 2 is blocked far beyond any force.
    wp.m_fReibungOhneMatte = -1.0f;
    wp.m_FS[2].m_nArt = 1;
    wp.m_FS[2].m_nKapazitaet = 100000;
    EXPECT_TRUE(SicherungsBedarf::CheckRutschen(a.pEinheit, wp, 0));
    EXPECT_FALSE(SicherungsBedarf::CheckRutschen(a.pEinheit, wp, 2)) << "a blocking larger than the force";
}

// A counter of 2 stands for both opposite directions of that axis at once: directions 0 and 2
// lengthwise, 1 and 3 across.
TEST(SicherungsBedarf, LashingPointsCountForTheDirectionTheyPullIn)
{
    // Each row: the corner, the point's offset from that corner's attachment point, and the counters
    // (direction, counter) it lands in.
    struct Case
    {
        const char* name;
        int nEcke;
        double dx, dy;
        int nLaengs[2]; // direction, counter
        int nQuer[2];
    };
    const Case cases[] = {
        {"straight forward, corner 0", 0, 1.0, 0.0, {2, 0}, {1, 2}},
        {"straight forward, corner 3", 3, 1.0, 0.0, {2, 1}, {1, 2}},
        {"straight across to +y", 0, 0.0, 1.0, {0, 2}, {3, 0}},
        {"straight across to -y, corner 1", 1, 0.0, -1.0, {0, 2}, {1, 1}},
        {"backward and to -y", 0, -1.0, -1.0, {0, 0}, {1, 0}},
        {"backward and to +y, corner 2", 2, -1.0, 1.0, {0, 1}, {3, 0}},
        {"forward and to +y, corner 1", 1, 1.0, 0.5, {2, 0}, {3, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Sicherungsaufbau a = BaueSicherungsaufbau();
        double x = 0.0, y = 0.0;
        ASSERT_TRUE(a.pEinheit->GetAnschlagpunktPos(c.nEcke, &x, &y, nullptr));
        // The point is placed relative to the attachment point after AddRandabstand, so only dx
        // and dy decide the direction it pulls in.
        a.pFahrzeug->AddRandabstand(&x, &y);
        CZurrpunkt p(CZurrpunkt::kVonVorn);
        p.m_dAbstandLaengs = x + c.dx;
        p.m_dAbstandQuer = y + c.dy;
        a.pEinheit->SetZurrpunkt(c.nEcke, 0, &p);
        int n[4][3];
        SicherungsBedarf::ZaehleZurrpunkte(a.pEinheit, a.pFahrzeug, n);
        int erwartet[4][3] = {};
        // For "straight across to +y", nLaengs {0, 2} marks counter 2 in directions 0 and 2, and
        // nQuer {3, 0} marks direction 3, counter 0.
        if (c.nLaengs[1] == 2)
            erwartet[0][2] = erwartet[2][2] = 1;
        else
            erwartet[c.nLaengs[0]][c.nLaengs[1]] = 1;
        if (c.nQuer[1] == 2)
            erwartet[1][2] = erwartet[3][2] = 1;
        else
            erwartet[c.nQuer[0]][c.nQuer[1]] = 1;
        // All twelve counters are compared, so a point counted in an extra cell fails as well.
        for (int d = 0; d < 4; ++d)
            for (int i = 0; i < 3; ++i)
                EXPECT_EQ(n[d][i], erwartet[d][i]) << "direction " << d << " counter " << i;
    }
}
