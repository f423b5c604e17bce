// The load-securing calculation of a load unit by the simple or the detailed method.
#include "model/securing/CLgspReport.h"

#include "model/base/AngleMath.h"
#include "model/plan/CAnschlagpunkt.h"
#include "model/plan/CLadeeinheit.h"
#include "model/plan/CQOR.h"
#include "model/plan/CWizardParams.h"
#include "model/plan/sZPPtrTupel.h"
#include "model/securing/CLgsMangel.h"
#include "model/securing/ILgspReportDokument.h"
#include "model/securing/SNormParams.h"
#include "model/securing/SicherungsErgebnis.h"
#include "model/text/ResourceText.h"
#include "model/text/TextFormat.h"
#include "model/vehicle/CFahrzeug.h"
#include "model/vehicle/CZurrpunkt.h"
#include "model/vehicle/CZurrschiene.h"
#include "model/vehicle/ZurrAusruestung.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

// Angle tolerance in radians for CalcDetailEcken: a bearing within it of a right angle to an axis
// adds no direction on that axis, and one within it of 0 or pi is snapped to 0.
constexpr double kWinkelToleranz = 0.0005;
// Horizontal gaps smaller than this make VertikalWinkel return a right angle instead of dividing
// by a near-zero distance.
constexpr double kMinAbstand = 5e-05;
// A denominator at or below this counts as 0.
constexpr double kNennerMin = 1e-12;

// The flag of a corner record that acts in each direction block.
constexpr int kRichtungsFlag[4] = {SLgspEcke::kRueckwaerts, SLgspEcke::kLinks, SLgspEcke::kVorwaerts,
                                   SLgspEcke::kRechts};

// False for NaN and both infinities; every input is checked with it before it enters a formula.
bool Endlich(double a)
{
    return std::isfinite(a);
}

// Vertical angle of a top-over lashing whose leg reaches the floor `g` beside the unit of height H.
double VertikalWinkel(double H, double g)
{
    // Uses the gap's magnitude, so a negative gap gives the same angle. Example: H = 2, g = 2
    // gives atan(1) = pi/4; g = 0.00001 gives pi/2.
    if (std::fabs(g) < kMinAbstand)
        return HALF_PI_SINGLE;
    return std::atan(H / std::fabs(g));
}

// A quotient of the calculation: 0 when nothing is to be held (a numerator not above 0 over no
// usable denominator), else num / den; `bOk` false when a positive numerator meets no usable
// denominator.
double Quotient(double num, double den, bool& bOk)
{
    // bOk is only ever set to false, never back to true, so a caller can start it at true and pass
    // it through several calls. Example: (10, 0) clears bOk and returns 0; (-5, 0) returns 0 and
    // leaves bOk as it was.
    if (Endlich(den) && den > kNennerMin)
        return num / den;
    if (num > 0.0) {
        bOk = false;
        return 0.0;
    }
    return 0.0;
}

// SLgspWerte stores its figures as float; every double result goes through this narrowing.
float F(double d)
{
    return static_cast<float>(d);
}

// The corners on the right side and at the front.
constexpr bool kRechtsEcke[4] = {true, true, false, false};
// Together with kRechtsEcke, corner 0 is right front, 1 right back, 2 left front and 3 left back.
// A right corner i pairs with left corner i + 2, and a front corner i with back corner i + 1;
// CalcDetailRichtungen relies on this.
constexpr bool kVornEcke[4] = {true, false, true, false};

// The larger of the lashing capacities against sliding (a) and tipping (t); nArt says which (1, 2),
// or 0 for none.
float Waehle(float a, float t, int& nArt)
{
    // Cases: a = 0, t = 5 gives 5 and type 2; a = 3, t = 0 gives 3 and type 1; a = 4, t = 3 gives
    // 4 and type 1; a = t = 3 gives 3 and type 2, so a tie goes to tipping; a = t = 0 gives 0 and
    // type 0.
    if (a == 0.0f && t > 0.0f) {
        nArt = 2;
        return t;
    }
    if ((a > 0.0f && t == 0.0f) || (a > t && t > 0.0f)) {
        nArt = 1;
        return a;
    }
    if (a > 0.0f && a <= t) {
        nArt = 2;
        return t;
    }
    nArt = 0;
    return 0.0f;
}

} // namespace

// Only inactive pairs with a first point are considered, and only distances below 1000 can win.
// The strict comparison keeps the earlier pair on a tie. SetZurrpunkte activates each pair it gets
// back, so repeated calls return different pairs.
sZPPtrTupel* FindNaechstenEintrag(const std::vector<std::unique_ptr<sZPPtrTupel>>& liste, double x)
{
    sZPPtrTupel* pBest = nullptr;
    double dBest = 1000.0;
    for (const auto& p : liste) {
        if (!p || p->m_nAktiv != 0 || !p->m_pZP1)
            continue;
        const double d = std::fabs(p->m_pZP1->m_dAbstandLaengs - x);
        if (d < dBest) {
            dBest = d;
            pBest = p.get();
        }
    }
    return pBest;
}

std::string SLgspWerte::GetNormName() const
{
    // A norm outside 0..2 falls back to the last text id.
    static const unsigned kText[3] = {561, 562, 563};
    return FormatS("$S", 1, (m_nNorm >= 0 && m_nNorm <= 2) ? kText[m_nNorm] : 69u);
}

// The closing tags are fixed; the header, simple and detailed templates are read from resources.
CLgspReport::CLgspReport(ILgspReportDokument* pDoc) : m_strEnde("</body></html>\n"), m_pDoc(pDoc)
{
    // A template that does not load stays empty.
    LoadResourceText(m_strKopf, 894, RES_TYPE_TEXT);
    LoadResourceText(m_strEinfach, 897, RES_TYPE_TEXT);
    LoadResourceText(m_strDetail, 896, RES_TYPE_TEXT);
}

CLgspReport::~CLgspReport() = default;

// The vehicle, unit, own result and cursor are cleared before anything is checked, so any failure
// leaves no vehicle selected. Choice 1 is the document's first vehicle, refused when it is a
// semitrailer tractor; choice 2 is the trailer.
bool CLgspReport::SelectFahrzeug(int nWelches)
{
    m_pFahrzeug = nullptr;
    m_nWelches = 0;
    SetzeEinheit(nullptr);
    m_bCursor = false;
    if (!m_pDoc)
        return false;
    CFahrzeug* p = nullptr;
    if (nWelches == 1) {
        p = m_pDoc->GetFirstFahrzeug();
        if (!p || p->GetArt() == FahrzeugArt::kSattelzugmaschine)
            return false;
    } else if (nWelches == 2) {
        p = m_pDoc->GetAnhaenger();
        if (!p)
            return false;
    } else {
        return false;
    }
    m_pFahrzeug = p;
    m_nWelches = nWelches;
    return true;
}

// The vehicle counts as 2 only when it is the document's trailer; any other vehicle, and null,
// counts as 1.
void CLgspReport::SetFahrzeug(CFahrzeug* pFahrzeug)
{
    m_pFahrzeug = pFahrzeug;
    m_nWelches = (m_pDoc && pFahrzeug && m_pDoc->GetAnhaenger() == pFahrzeug) ? 2 : 1;
    SetzeEinheit(nullptr);
    m_bCursor = false;
}

// Starts the walk over the plan's units and returns the first unit's id, or 0 when there is no
// vehicle, plan or unit.
int CLgspReport::GetFirstLadeeinheit()
{
    SetzeEinheit(nullptr);
    m_bCursor = false;
    if (!m_pFahrzeug || !m_pFahrzeug->GetQor())
        return 0;
    const auto& liste = m_pFahrzeug->GetQor()->m_Ladeeinheiten;
    m_itPos = liste.begin();
    m_bCursor = true;
    return GetNextLadeeinheit();
}

// Null entries are skipped. The post-increment leaves m_itPos past the unit just returned, and the
// iterator is kept between calls. At the end, the unit and the cursor are cleared and 0 is
// returned.
int CLgspReport::GetNextLadeeinheit()
{
    if (!m_bCursor || !m_pFahrzeug || !m_pFahrzeug->GetQor()) {
        SetzeEinheit(nullptr);
        return 0;
    }
    const auto& liste = m_pFahrzeug->GetQor()->m_Ladeeinheiten;
    while (m_itPos != liste.end() && !*m_itPos)
        ++m_itPos;
    if (m_itPos == liste.end()) {
        SetzeEinheit(nullptr);
        m_bCursor = false;
        return 0;
    }
    SetzeEinheit((m_itPos++)->get());
    return m_pEinheit->GetId();
}

// Picks a unit directly and ends any walk. The result is true only for the plan's active unit, but
// the unit is set either way.
bool CLgspReport::SetLadeeinheit(CLadeeinheit* pEinheit)
{
    SetzeEinheit(pEinheit);
    m_bCursor = false;
    const CQOR* pPlan = m_pFahrzeug ? m_pFahrzeug->GetQor() : nullptr;
    return pEinheit && pPlan && pPlan->GetAktiveLadeeinheit() == pEinheit;
}

// Re-selecting the current unit drops any own result and, when own results are on, builds a fresh
// one. A pending own result is therefore lost on every switch.
void CLgspReport::SetEigenesErgebnis(bool bEigen)
{
    m_bEigenesErgebnis = bEigen;
    SetzeEinheit(m_pEinheit);
}

// Every change of unit discards the own result. With own results on, a fresh SicherungsErgebnis
// built from the unit receives all later writes through Paare, Maengel and ZurrParam, in place of
// the unit itself.
void CLgspReport::SetzeEinheit(CLadeeinheit* pEinheit)
{
    m_pEinheit = pEinheit;
    m_pErgebnis.reset();
    if (m_bEigenesErgebnis && pEinheit)
        m_pErgebnis = std::make_unique<SicherungsErgebnis>(*pEinheit);
}

// After the hand-over, a fresh own result is built from the updated unit, so later calculations
// start from what was just committed.
bool CLgspReport::UebergibErgebnis()
{
    if (!m_pErgebnis || !m_pEinheit)
        return false;
    m_pErgebnis->UebergibAn(*m_pEinheit);
    SetzeEinheit(m_pEinheit);
    return true;
}

// Without an own result this reads the unit's list, so m_pEinheit must be set.
std::vector<std::unique_ptr<sZPPtrTupel>>& CLgspReport::Paare()
{
    return m_pErgebnis ? m_pErgebnis->m_Paare : m_pEinheit->m_ZPPtrTupel;
}

const std::vector<std::unique_ptr<sZPPtrTupel>>& CLgspReport::Paare() const
{
    return m_pErgebnis ? m_pErgebnis->m_Paare : m_pEinheit->m_ZPPtrTupel;
}

std::vector<std::unique_ptr<CLgsMangel>>& CLgspReport::Maengel()
{
    return m_pErgebnis ? m_pErgebnis->m_Maengel : m_pEinheit->m_Maengel;
}

// Slot 0 holds the lashing count, slot 1 the transverse source and slot 2 the pretension, as
// CalcEinfach writes them.
int (&CLgspReport::ZurrParam())[3]
{
    return m_pErgebnis ? m_pErgebnis->m_nZurrParam : m_pEinheit->m_nZurrParam;
}

// Takes ownership of p. A stored defect with the same code is replaced, and the kept one gets the
// current unit for its text.
void CLgspReport::AddMangel(CLgsMangel* p)
{
    // A defect of the own result names the unit as one of the unit's own does.
    if (CLgsMangel* neu = FuegeMangelEin(Maengel(), std::unique_ptr<CLgsMangel>(p), true))
        neu->m_pEinheit = m_pEinheit;
}

// Parameters set on the report take precedence over the unit's own wizard parameters.
CWizardParams* CLgspReport::GetWizardParams() const
{
    if (m_pWizardParams)
        return m_pWizardParams;
    return m_pEinheit ? &m_pEinheit->m_Wizard : nullptr;
}

float CLgspReport::GetAbminderungsFaktor() const
{
    const CWizardParams* wp = GetWizardParams();
    return wp ? AbminderungsFaktor(*wp) : 1.0f;
}

// Example: norm 1 with method 1 gives 0.75, except with an anti-slip mat whose qualifier is 0;
// every other combination gives 1.
float CLgspReport::AbminderungsFaktor(const CWizardParams& wp)
{
    if (wp.m_nNorm != 1 || wp.m_nVerfahren != 1)
        return 1.0f;
    if (wp.m_bAntirutschmatte && wp.m_nMatteQualifier == 0)
        return 1.0f;
    return 0.75f;
}

// A fraction of 0.2 or more rounds up, anything less rounds down, and the result is never below 2.
// Examples: 3.2 gives 4, 3.19 gives 3, 0.5 gives 2.
int CLgspReport::RundeZurrmittel(double n)
{
    const double ganz = std::floor(n);
    int nAnzahl = static_cast<int>(ganz);
    if (n - ganz >= 0.2)
        ++nAnzahl;
    return std::max(nAnzahl, 2);
}

// Resets the block of the chosen method and points m_pWerte at it. The result is false only
// without a unit, vehicle or parameters. Otherwise it is true even when nothing could be assessed;
// the reasons then sit in m_nNichtBewertbar and a defect.
bool CLgspReport::CalcLgsWerte()
{
    if (!m_pEinheit || !m_pFahrzeug)
        return false;
    const CWizardParams* pwp = GetWizardParams();
    if (!pwp)
        return false;
    const CWizardParams& wp = *pwp;
    SLgspWerte& w = wp.m_nVerfahren == 0 ? m_Einfach : m_Detail;
    w = SLgspWerte{};
    m_pWerte = &w;

    CLadeeinheit& u = *m_pEinheit;
    double L = 0.0, W = 0.0, H = 0.0, dMasse = 0.0;
    // Also stores the unit's position in m_dX and m_dY, which CalcEinfach and SetZurrpunkte read
    // later.
    u.GetAbmessungen(&m_dX, &m_dY, &L, &W, &H, &dMasse);
    double xs = 0.0, ys = 0.0, hs = 0.0;
    const bool bSchwerpunkt = u.CalcSchwerpunkt(&xs, &ys, &hs);

    const SNormParams& np = wp.m_Norm;
    const float* c = np.m_fKoeff;
    const double m = dMasse * 1000.0;
    const double g = np.m_fGravitation;
    // Friction is taken with or without the mat, as the parameters say.
    const double mu = wp.m_bAntirutschmatte ? wp.m_fReibungMitMatte : wp.m_fReibungOhneMatte;
    const double f = GetAbminderungsFaktor();
    const bool bEinfach = wp.m_nVerfahren == 0;

    w.m_tDatum = wp.m_tDatum;
    w.m_nNummer = wp.m_nNummer;
    w.m_pEinheit = &u;
    w.m_nVerfahren = wp.m_nVerfahren;
    w.m_nNorm = wp.m_nNorm;
    w.m_fMasse = F(m);
    w.m_bAntirutschmatte = wp.m_bAntirutschmatte;
    w.m_fMu = Endlich(mu) ? F(mu) : 0.0f;
    w.m_fF = F(f);
    w.m_nReserve = 0;
    w.m_fG = F(g);
    // Capacities and forces in the parameters are integers scaled by 10 here; the same holds for
    // pretension and blocking capacity below.
    w.m_fLC = F(wp.m_nZurrkraft * 10.0);
    w.m_nZurrmittelTyp = wp.m_nZurrmittelTyp;
    w.m_nQuerQuelle = wp.m_nQuerQuelle;

    // The inputs every figure rests on.
    int& nb = w.m_nNichtBewertbar;
    // Each missing or non-finite input sets its own bit, so several reasons can be reported
    // together.
    if (!bSchwerpunkt || !(m > 0.0) || !Endlich(m) || !Endlich(xs) || !Endlich(ys) || !Endlich(hs))
        nb |= SLgspWerte::kOhneMasse;
    if (!(L > 0.0 && W > 0.0 && H > 0.0) || !Endlich(L) || !Endlich(W) || !Endlich(H))
        nb |= SLgspWerte::kOhneAbmessungen;
    if (!(g > 0.0) || !Endlich(g))
        nb |= SLgspWerte::kNenner;
    for (int i = 0; i < SNormParams::kAnzahl; ++i)
        if (!Endlich(c[i]) || c[i] < 0.0f)
            nb |= SLgspWerte::kBeiwertUngueltig;
    // bGrundlage is taken before the friction check. Missing friction alone therefore still lets
    // the tipping figures be computed, with only the sliding parts left out.
    const bool bGrundlage = nb == 0;
    const bool bMu = Endlich(mu) && mu >= 0.0;
    if (!bMu)
        nb |= SLgspWerte::kReibungFehlt;

    // From here the unit counts as calculated (GetSicherungsStand): the simple method writes its count
    // below, the detailed one keeps none.
    int(&nZurrParam)[3] = ZurrParam();
    // The detailed method keeps no count but lifts a negative slot to 0.
    if (!bEinfach && nZurrParam[0] < 0)
        nZurrParam[0] = 0;
    // Without the basic inputs every direction is marked, the reasons are reported, and the call
    // still returns true.
    if (!bGrundlage) {
        for (SLgspRichtung& r : w.m_Richtung)
            r.m_bNichtBewertbar = 1;
        if (bEinfach) {
            // No count: none of an earlier calculation may stay behind in the unit.
            nZurrParam[0] = 0;
            nZurrParam[1] = wp.m_nQuerQuelle;
            nZurrParam[2] = wp.m_nVorspannkraft;
        }
        MeldeNichtBewertbar(w);
        return true;
    }

    // A second tipping check exists only for the simple method under norm 1.
    const bool bZweitesKippen = bEinfach && wp.m_nNorm == 1;
    for (int d = 0; d < 4; ++d) {
        SLgspRichtung& r = w.m_Richtung[d];
        const bool bSeite = d == SLgspWerte::kLinks || d == SLgspWerte::kRechts;
        // Coefficient slots used here: 0 for forward, 1 for backward, 2 for sideways sliding, 3
        // for sideways tipping (9 in the detailed method under norm 1), and 4 for the second
        // sideways tipping.
        r.m_fC = d == SLgspWerte::kRueckwaerts ? c[1] : d == SLgspWerte::kVorwaerts ? c[0] : c[2];
        r.m_fCt = d == SLgspWerte::kRueckwaerts    ? c[1]
                  : d == SLgspWerte::kVorwaerts    ? c[0]
                  : (!bEinfach && wp.m_nNorm == 1) ? c[9]
                                                   : c[3];
        r.m_fCt2 = bSeite ? c[4] : 0.0f;
        const sFSParam& fs = wp.m_FS[d];
        r.m_nBlockiertRoh = fs.m_nArt;
        r.m_bBlockiert = fs.m_nArt != 0 ? 1 : 0;
        const double Fb = r.m_bBlockiert ? fs.m_nKapazitaet * 10.0 : 0.0;
        r.m_fFb = F(Fb);
        // b is the distance from the centre of gravity to the tipping edge in direction d.
        // Example: L = 6, xs = 2 gives 2 forward and 4 backward.
        const double b = d == SLgspWerte::kVorwaerts     ? xs
                         : d == SLgspWerte::kRueckwaerts ? L - xs
                         : d == SLgspWerte::kLinks       ? W - ys
                                                         : ys;
        const double ct = r.m_fCt, ct2 = r.m_fCt2;

        if (bMu) {
            // Example: c = 0.8, f = 1, mu = 0.3, m = 1000, g = 9.81 gives Fs = 0.5 * 9810 = 4905.
            // A blocking capacity Fb = 2000 leaves Fr = 2905.
            const double Fs = std::max(0.0, (r.m_fC - f * mu) * m * g);
            const double Fr = std::max(0.0, Fs - Fb);
            r.m_fFs = F(Fs);
            r.m_fFr = F(Fr);
            r.m_bNoetig = Fr > 0.0;
            r.m_fFbUeber = F(std::max(0.0, Fb - Fs));
        } else {
            r.m_bNichtBewertbar = 1;
        }
        // Tips when the tipping coefficient exceeds b / h; a centre of gravity on the floor never does.
        auto kippt = [&](double k, double Ft) { return Ft > 0.0 && hs > 0.0 && k > b / hs; };
        const double Ft = std::max(0.0, ct * m * g - Fb);
        r.m_fFt = F(Ft);
        r.m_bKippt = kippt(ct, Ft);
        // Multiplying by the flag zeroes the tipping moment of a direction that does not tip.
        r.m_fMt = F(Ft * hs * r.m_bKippt);
        r.m_fMs = F(m * b * g);
        r.m_fFbKippUeber = F(std::max(0.0, Fb - ct * m * g));
        // For the longitudinal directions the first tipping figures are copied, so the second set
        // is complete in all four blocks.
        if (bZweitesKippen) {
            if (bSeite) {
                const double Ft2 = std::max(0.0, ct2 * m * g - Fb);
                r.m_fFt2 = F(Ft2);
                r.m_bKippt2 = kippt(ct2, Ft2);
                r.m_fMt2 = F(Ft2 * hs * r.m_bKippt2);
                r.m_fFbKipp2Ueber = F(std::max(0.0, Fb - ct2 * m * g));
            } else {
                r.m_fFt2 = r.m_fFt;
                r.m_bKippt2 = r.m_bKippt;
                r.m_fMt2 = r.m_fMt;
                r.m_fFbKipp2Ueber = r.m_fFbKippUeber;
            }
        }
        if (r.m_bKippt || r.m_bKippt2)
            w.m_bKippen = 1;
        if (r.m_bNoetig)
            w.m_bSicherungNoetig = 1;
    }

    if (bEinfach)
        CalcEinfach(w, wp, L, W, H, xs);
    else
        CalcDetail(w, wp, L, W, H, xs, ys);

    // Valid only when no reason at all is set, including those CalcEinfach or CalcDetail add.
    w.m_bGueltig = nb == 0 ? 1 : 0;
    MeldeNichtBewertbar(w);
    return true;
}

// Works only for the simple method with transverse source 0, and returns -1 otherwise. Otherwise
// the pairs are rebuilt for the span from the unit's front, after the edge offset, to front plus
// L.
int CLgspReport::SammleZurrpunktPaare()
{
    const CWizardParams* wp = GetWizardParams();
    if (!m_pEinheit || !m_pFahrzeug || !wp || wp->m_nVerfahren != 0 || wp->m_nQuerQuelle != 0)
        return -1;
    CLadeeinheit& u = *m_pEinheit;
    double x = 0.0, y = 0.0, L = 0.0, W = 0.0, H = 0.0, dMasse = 0.0;
    u.GetAbmessungen(&x, &y, &L, &W, &H, &dMasse);
    m_pFahrzeug->AddRandabstand(&x, nullptr);
    Paare().clear(); // each pair deletes the points it owns
    return ZurrAusruestung::CollectZurrpunktPaare(*m_pFahrzeug, x, x + L, Paare());
}

void CLgspReport::CalcEinfach(SLgspWerte& w, const CWizardParams& wp, double L, double W, double H, double xs)
{
    CFahrzeug& v = *m_pFahrzeug;
    const float* c = wp.m_Norm.m_fKoeff;
    int& nb = w.m_nNichtBewertbar;

    // Where the legs of the top-over lashings reach the floor beside the unit.
    double dInsetR = -1000.0, dInsetL = -1000.0;
    bool bRechts = false, bLinks = false;
    double x0 = m_dX, yR = m_dY;
    v.AddRandabstand(&x0, &yR);
    if (wp.m_nQuerQuelle == 0) {
        // For each side, keeps the smallest transverse distance among the points lying along the
        // unit's length.
        for (CZurrpunkt* p : v.GetZurrpunktListe()) {
            if (!p)
                continue;
            const double px = p->GetPosX(v.GetLFLaenge());
            if (px < x0 || px > x0 + L)
                continue;
            const bool bL = (p->m_nFlags & CZurrpunkt::kLinks) != 0;
            double& inset = bL ? dInsetL : dInsetR;
            bool& bDa = bL ? bLinks : bRechts;
            if (!bDa || p->m_dAbstandQuer < inset)
                inset = p->m_dAbstandQuer;
            bDa = true;
        }
    } else {
        // With rails, both sides use the first rail's position, or -1 when there is no rail.
        const CZurrschiene* pSchiene = v.m_Zurrschienen.empty() ? nullptr : v.GetZurrschienen().front();
        dInsetR = dInsetL = pSchiene ? pSchiene->m_dPosition : -1.0;
        bRechts = bLinks = pSchiene != nullptr;
    }
    // Gap between each unit side and the point line on that side. The longitudinal lashings use
    // the larger gap, which gives the flatter angle.
    const double gR = yR - dInsetR;
    const double gL = (v.GetLFBreite() - (yR + W)) - dInsetL;
    const double gLang = std::max(gR, gL);
    const double aR = VertikalWinkel(H, gR), aL = VertikalWinkel(H, gL), aLang = VertikalWinkel(H, gLang);
    w.m_fAlphaRechts = F(aR);
    w.m_fAlphaLinks = F(aL);
    w.m_fAlphaLaengs = F(aLang);

    const double k = c[5];
    const double STF = wp.m_nVorspannkraft * 10.0;
    const double LC = wp.m_nZurrkraft * 10.0;
    w.m_fK = F(k);
    w.m_fSTF = F(STF);
    w.m_fLCHalb = F(LC / 2.0);
    w.m_fSicherheitVorn = c[6];
    w.m_fSicherheit = c[7];

    const double mu = w.m_fMu, f = w.m_fF;
    // Index order is backward, left, forward, right, as in kRichtungsFlag: the longitudinal
    // directions need points on both sides, each side direction only on its own side.
    const bool bSeitenOk[4] = {bRechts && bLinks, bLinks, bRechts && bLinks, bRechts};
    const double sinA[4] = {std::sin(aLang), std::sin(aL), std::sin(aLang), std::sin(aR)};

    // Why a count could not be made: every factor of its denominator that is 0. `dKraft` is the device
    // force the count divides by, `nKraftGrund` the reason when it is 0.
    auto grund = [&](int d, double dKraft, int nKraftGrund) {
        // Collects a bit for every factor of the denominator that is 0: no points, no device
        // force, or a flat angle.
        int n = 0;
        if (!bSeitenOk[d])
            n |= SLgspWerte::kOhneZurrpunkt;
        if (!(dKraft > 0.0))
            n |= nKraftGrund;
        if (!(sinA[d] > kNennerMin))
            n |= SLgspWerte::kWinkelFlach;
        return n;
    };

    double n = 0.0;
    bool bAlleOk = true;
    // Without points only a numerator at or below 0 passes. A failed count uses the reason bits,
    // or kNenner when there are none, and zeroes that count. n keeps the largest count over all
    // checks.
    auto zaehle = [&](int d, double num, double den, double fs, int nGrund, float& out) {
        bool bOk = bSeitenOk[d] || !(num > 0.0);
        double q = bSeitenOk[d] ? Quotient(num, den, bOk) * fs : 0.0;
        if (!bOk) {
            nb |= nGrund != 0 ? nGrund : SLgspWerte::kNenner;
            w.m_Richtung[d].m_bNichtBewertbar = 1;
            bAlleOk = false;
            q = 0.0;
        }
        out = F(q);
        n = std::max(n, q);
    };

    // Against sliding: n = Fr / (mu k f sin a STF) fs.
    const int nMuKF =
        (mu * f > 0.0 ? 0 : SLgspWerte::kNenner) | (k > 0.0 ? 0 : SLgspWerte::kBeiwertUngueltig);
    // With no friction the sliding counts are skipped and no total is formed; the direction blocks
    // were already marked in CalcLgsWerte.
    for (int d = 0; d < 4; ++d) {
        if (nb & SLgspWerte::kReibungFehlt) {
            bAlleOk = false; // sliding cannot be assessed; the blocks are marked already
            continue;
        }
        // Safety factor c[6] applies forward, c[7] in every other direction.
        const double fs = d == SLgspWerte::kVorwaerts ? c[6] : c[7];
        zaehle(d, w.m_Richtung[d].m_fFr, mu * k * f * sinA[d] * STF, fs,
               grund(d, STF, SLgspWerte::kVorspannkraftFehlt) | nMuKF, w.m_fNRutschen[d]);
    }
    // Against tipping forward and backward: (Mt - Ms) / (lever 2 LC sin a) fs.
    for (int d : {SLgspWerte::kVorwaerts, SLgspWerte::kRueckwaerts}) {
        const SLgspRichtung& r = w.m_Richtung[d];
        const double hebel = d == SLgspWerte::kVorwaerts ? xs : L - xs;
        // When the standing moment wins, the difference is negative and so is the stored count,
        // which never lifts n above its start of 0.
        zaehle(d, double(r.m_fMt) - r.m_fMs, hebel * 2.0 * LC * sinA[d],
               d == SLgspWerte::kVorwaerts ? c[6] : c[7],
               grund(d, LC, SLgspWerte::kZurrkraftFehlt) | (hebel > 0.0 ? 0 : SLgspWerte::kNenner),
               w.m_fNKippen[d]);
    }
    // Against tipping sideways: (Mt - Ms) / ((k - 1) W STF sin a) fs; under norm 1 also with the second
    // tipping moment and half the lashing capacity.
    const int kBeiwert = k > 1.0 ? 0 : SLgspWerte::kBeiwertUngueltig;
    for (int d : {SLgspWerte::kRechts, SLgspWerte::kLinks}) {
        const SLgspRichtung& r = w.m_Richtung[d];
        zaehle(d, double(r.m_fMt) - r.m_fMs, (k - 1.0) * W * STF * sinA[d], c[7],
               grund(d, STF, SLgspWerte::kVorspannkraftFehlt) | kBeiwert, w.m_fNKippen[d]);
    }
    if (wp.m_nNorm == 1) {
        for (int d : {SLgspWerte::kRechts, SLgspWerte::kLinks}) {
            const SLgspRichtung& r = w.m_Richtung[d];
            // The second tipping count goes to slot 0 for left and slot 1 for right.
            zaehle(d, double(r.m_fMt2) - r.m_fMs, (k - 1.0) * W * (LC / 2.0) * sinA[d], c[7],
                   grund(d, LC, SLgspWerte::kZurrkraftFehlt) | kBeiwert,
                   w.m_fNKippen2[d == SLgspWerte::kLinks ? 0 : 1]);
        }
    }

    // The largest count must be finite and below kMaxZurrmittel, or the unit gets kZuViele.
    if (bAlleOk && !(Endlich(n) && n < kMaxZurrmittel)) {
        nb |= SLgspWerte::kZuViele;
        bAlleOk = false;
    }
    // Any failed direction leaves the count at 0, and no attachment points are chosen below.
    w.m_nZurrmittel = bAlleOk ? RundeZurrmittel(n) : 0;

    int(&nZurrParam)[3] = ZurrParam();
    nZurrParam[0] = w.m_nZurrmittel;
    nZurrParam[1] = wp.m_nQuerQuelle;
    nZurrParam[2] = wp.m_nVorspannkraft;
    if (w.m_nZurrmittel > 0)
        SetZurrpunkte(w, wp, L);
    // The view shows the unit's lashings; an own result leaves them as they were.
    if (m_pDoc && !m_pErgebnis)
        m_pDoc->InvalidateLgSicherungView();
}

// With attachment points, picks n of the existing pairs spread along the unit. With rails,
// replaces the pairs with n new ones.
void CLgspReport::SetZurrpunkte(const SLgspWerte& w, const CWizardParams& wp, double L)
{
    CFahrzeug& v = *m_pFahrzeug;
    const int n = w.m_nZurrmittel;
    double vorn = m_dX;
    v.AddRandabstand(&vorn, nullptr);
    const double hinten = vorn + L;
    auto& paare = Paare();

    if (wp.m_nQuerQuelle == 0) {
        // Example with more pairs than needed: L = 6, n = 2 gives spacing 2 and targets at front +
        // 2 and front + 4. Counting starts from whichever end has its outermost pair nearer to it.
        if (static_cast<int>(paare.size()) > n) {
            const double dAbstand = L / (n + 1);
            const sZPPtrTupel* pErstes = paare.front().get();
            const sZPPtrTupel* pLetztes = paare.back().get();
            bool bVonVorn = true;
            if (pErstes && pErstes->m_pZP1 && pLetztes && pLetztes->m_pZP1)
                bVonVorn = std::fabs(pErstes->m_pZP1->m_dAbstandLaengs - vorn) <=
                           std::fabs(pLetztes->m_pZP1->m_dAbstandLaengs - hinten);
            // All pairs are made inactive first, because FindNaechstenEintrag only considers
            // inactive ones.
            for (auto& p : paare)
                if (p)
                    p->m_nAktiv = 0;
            for (int i = 1; i <= n; ++i) {
                const double x = bVonVorn ? vorn + i * dAbstand : hinten - i * dAbstand;
                if (sZPPtrTupel* p = FindNaechstenEintrag(paare, x))
                    p->m_nAktiv = 1;
            }
        } else {
            // When there are no more pairs than lashings needed, every pair is used.
            for (auto& p : paare)
                if (p)
                    p->m_nAktiv = 1;
        }
        return;
    }

    // Pairs sit at the centres of n equal segments: L = 6, n = 3 gives front + 1, 3 and 5. The
    // right point is on the first rail, the left point on the last.
    paare.clear(); // each pair deletes the points it owns
    CZurrschiene* pErste = v.m_Zurrschienen.empty() ? nullptr : v.GetZurrschienen().front();
    CZurrschiene* pLetzte = v.m_Zurrschienen.empty() ? nullptr : v.GetZurrschienen().back();
    const double dInset = pErste ? pErste->m_dPosition : -1.0;
    const double dAbstand = L / n;
    for (int i = 0; i < n; ++i) {
        const double x = vorn + dAbstand / 2.0 + i * dAbstand;
        auto* p1 = new CZurrpunkt(CZurrpunkt::kVonVorn);
        auto* p2 = new CZurrpunkt(CZurrpunkt::kVonVorn | CZurrpunkt::kLinks);
        for (CZurrpunkt* p : {p1, p2}) {
            p->m_dAbstandLaengs = x;
            p->m_dAbstandQuer = dInset;
        }
        p1->SetZurrschiene(pErste);
        p2->SetZurrschiene(pLetzte);
        auto pPaar = std::make_unique<sZPPtrTupel>(p1, p2, 1);
        pPaar->m_nAktiv = 1;
        paare.push_back(std::move(pPaar));
    }
}

// The detail mode selects which axes are assessed; the steps must run in this order, each reading
// what the previous one wrote.
void CLgspReport::CalcDetail(SLgspWerte& w, const CWizardParams& wp, double L, double W, double H, double xs,
                             double ys)
{
    w.m_nModus = wp.m_nDetailWert;
    if (w.m_nNichtBewertbar & SLgspWerte::kReibungFehlt)
        return; // every capacity depends on the friction; the blocks are marked already
    bool bEcke[4] = {false, false, false, false};
    CalcDetailEcken(w, wp.m_nDetailWert, bEcke);
    CalcDetailRichtungen(w, bEcke, L, W, H, xs, ys);
    FasseEckenZusammen(w);
}

// The lashings of the attachment points: angles and the directions they act in; bEcke tells which
// corners hold a lashing that counts.
void CLgspReport::CalcDetailEcken(SLgspWerte& w, int nDetailWert, bool bEcke[4])
{
    CLadeeinheit& u = *m_pEinheit;
    int& nb = w.m_nNichtBewertbar;
    // Corners outside 0..3, missing points and corners without an attachment position are skipped.
    for (const auto& [nEcke, nSub, pPunkt] : u.GetEckZurrpunkte()) {
        if (!pPunkt || nEcke < 0 || nEcke > 3)
            continue;
        double ax = 0.0, ay = 0.0, az = 0.0;
        if (!u.GetAnschlagpunktPos(nEcke, &ax, &ay, &az))
            continue;
        m_pFahrzeug->AddRandabstand(&ax, &ay);
        double d = 0.0;
        // The bearing theta and distance d run from the attachment position, with the edge offset
        // added, to the lashing point on the loading floor.
        const double theta = CalcBearing(ax, ay, pPunkt->GetPosX(m_pFahrzeug->GetLFLaenge()),
                                         pPunkt->GetPosY(m_pFahrzeug->GetLFBreite()), &d);
        const double dz = az - pPunkt->m_dHoehe;
        SLgspEcke& e = w.m_Ecke[nEcke];
        if (!(d > kNennerMin)) {
            // A lashing straight above or below its attachment point pulls in no horizontal direction:
            // the corner holds nothing, and the user is told rather than the lashing silently ignored.
            e.m_bNichtBewertbar = 1;
            nb |= SLgspWerte::kSenkrecht;
            continue;
        }
        // Alpha is the lashing's elevation; a point above the attachment (dz below 0) gets 0.
        e.m_fAlpha = F(dz >= 0.0 ? (d > kNennerMin ? std::atan(dz / d) : HALF_PI_SINGLE) : 0.0);
        // Detail mode 3 skips the longitudinal axis and mode 4 the transverse axis.
        if (d > kNennerMin && nDetailWert != 3) {
            const double beta = CalcAngleDiff(theta, HALF_PI_SINGLE);
            // A lashing almost perpendicular to the axis adds no direction on it; one almost along
            // the axis gets a beta of 0.
            if (std::fabs(beta - HALF_PI_SINGLE) >= kWinkelToleranz) {
                if (beta <= HALF_PI_SINGLE) {
                    e.m_nRichtungen |= SLgspEcke::kVorwaerts;
                    e.m_fBetaX = F(beta < kWinkelToleranz ? 0.0 : beta);
                } else {
                    e.m_nRichtungen |= SLgspEcke::kRueckwaerts;
                    e.m_fBetaX = F(std::fabs(beta - PI_SINGLE) < kWinkelToleranz ? 0.0 : PI_SINGLE - beta);
                }
            }
        }
        if (d > kNennerMin && nDetailWert != 4) {
            const double beta = CalcAngleDiff(theta, PI_SINGLE);
            if (std::fabs(beta - HALF_PI_SINGLE) >= kWinkelToleranz) {
                if (beta > HALF_PI_SINGLE) {
                    e.m_nRichtungen |= SLgspEcke::kLinks;
                    e.m_fBetaY = F(std::fabs(beta - PI_SINGLE) < kWinkelToleranz ? 0.0 : PI_SINGLE - beta);
                } else {
                    e.m_nRichtungen |= SLgspEcke::kRechts;
                    e.m_fBetaY = F(beta < kWinkelToleranz ? 0.0 : beta);
                }
            }
        }
        // The corner counts once its lashing has a usable distance, even when it acts in no
        // direction.
        bEcke[nEcke] = true;
    }
}

// The share of each direction's force and moments on the two attachment lines (lever rule), and the
// lashing capacity each corner needs for them.
void CLgspReport::CalcDetailRichtungen(SLgspWerte& w, const bool bEcke[4], double L, double W, double H,
                                       double xs, double ys) const
{
    int& nb = w.m_nNichtBewertbar;
    const double mu = w.m_fMu, f = w.m_fF;
    for (int d = 0; d < 4; ++d) {
        SLgspRichtung& r = w.m_Richtung[d];
        const bool bLaengs = d == SLgspWerte::kVorwaerts || d == SLgspWerte::kRueckwaerts;
        // The first corner acting in d selects which pair of attachment lines the lever rule uses.
        int nErste = -1;
        for (int i = 0; i < 4 && nErste < 0; ++i)
            if (bEcke[i] && (w.m_Ecke[i].m_nRichtungen & kRichtungsFlag[d]))
                nErste = i;
        const bool bZuHalten = r.m_fFr > 0.0f || r.m_fMt > 0.0f;
        if (nErste < 0) {
            if (bZuHalten) {
                r.m_bNichtBewertbar = 1;
                nb |= SLgspWerte::kOhneZurrpunkt;
            }
            continue;
        }
        // Lever rule between the two attachment lines.
        double D = 0.0, e = 0.0;
        if (bLaengs) {
            // Example: W = 2.4, both offsets 0.1 and ys = 1.2 give D = 2.2 and e = 1.1, so each
            // line takes half.
            const int nR = kRechtsEcke[nErste] ? nErste : nErste - 2;
            D = W - AnschlagVersatz(nR, 2) - AnschlagVersatz(nR + 2, 2);
            e = ys - AnschlagVersatz(nR, 2);
        } else {
            const int nV = kVornEcke[nErste] ? nErste : nErste - 1;
            D = L - AnschlagVersatz(nV, 1) - AnschlagVersatz(nV + 1, 1);
            e = xs - AnschlagVersatz(nV, 1);
        }
        if (!(D > kNennerMin)) {
            if (bZuHalten) {
                r.m_bNichtBewertbar = 1;
                nb |= SLgspWerte::kNenner;
            }
            continue;
        }
        // The two shares always add up to 1; a centre of gravity outside the lines gives a
        // negative share.
        w.m_fAnteil[d][0] = F((D - e) / D);
        w.m_fAnteil[d][1] = F(e / D);

        for (int i = 0; i < 4; ++i) {
            SLgspEcke& k = w.m_Ecke[i];
            if (!bEcke[i] || !(k.m_nRichtungen & kRichtungsFlag[d]))
                continue;
            const bool bErster = bLaengs ? kRechtsEcke[i] : kVornEcke[i];
            const double anteil = bErster ? (D - e) / D : e / D;
            const double alpha = k.m_fAlpha;
            const double cosB = std::cos(bLaengs ? k.m_fBetaX : k.m_fBetaY);
            SLgspEcke::Anteil& a = k.m_Richtung[d];
            bool bOk = true;
            const double Fa = anteil * r.m_fFr;
            a.m_fKraft = F(Fa);
            a.m_fKippmoment = F(anteil * r.m_fMt);
            a.m_fStandmoment = F(anteil * r.m_fMs);
            // Capacity against sliding is the share of Fr over cos alpha * cos beta + f * mu * sin
            // alpha.
            a.m_fLcRutschen = F(Quotient(Fa, std::cos(alpha) * cosB + f * mu * std::sin(alpha), bOk));
            if (r.m_fMt > 0.0f) {
                const double dx = AnschlagVersatz(i, 1), dy = AnschlagVersatz(i, 2);
                double hebel = 0.0;
                // Lever from the corner to the tipping edge of direction d, taken from the
                // corner's offsets.
                switch (d) {
                case SLgspWerte::kVorwaerts:
                    hebel = kVornEcke[i] ? dx : L - dx;
                    break;
                case SLgspWerte::kRueckwaerts:
                    hebel = kVornEcke[i] ? L - dx : dx;
                    break;
                case SLgspWerte::kRechts:
                    hebel = kRechtsEcke[i] ? dy : W - dy;
                    break;
                default:
                    hebel = kRechtsEcke[i] ? W - dy : dy;
                    break;
                }
                // ha is the attachment height: H less the corner's third offset.
                const double ha = H - AnschlagVersatz(i, 3);
                a.m_fLcKippen = F(Quotient(anteil * r.m_fMt - anteil * r.m_fMs,
                                           std::sin(alpha) * hebel + std::cos(alpha) * cosB * ha, bOk));
            }
            if (!bOk) {
                r.m_bNichtBewertbar = 1;
                // A failing denominator is put down to a flat angle when sin alpha is about 0, and
                // to kNenner otherwise.
                nb |= std::sin(alpha) > kNennerMin ? SLgspWerte::kNenner : SLgspWerte::kWinkelFlach;
            }
        }
    }
}

// Any index other than 1 or 2 returns the third offset; a corner without an attachment point gives
// 0.
double CLgspReport::AnschlagVersatz(int ecke, int i) const
{
    const CAnschlagpunkt* p = m_pEinheit->GetAnschlagpunkt(ecke);
    if (!p)
        return 0.0;
    return i == 1 ? p->m_dVersatz1 : i == 2 ? p->m_dVersatz2 : p->m_dVersatz3;
}

// What each attachment point's lashing must carry.
void CLgspReport::FasseEckenZusammen(SLgspWerte& w)
{
    for (int i = 0; i < 4; ++i) {
        const SLgspEcke& k = w.m_Ecke[i];
        SLgspZusammenfassung& z = w.m_Zusammenfassung[i];
        // When a corner holds both longitudinal flags, forward is taken; in the transverse case
        // right is taken.
        if (k.m_nRichtungen & (SLgspEcke::kVorwaerts | SLgspEcke::kRueckwaerts)) {
            const int d =
                (k.m_nRichtungen & SLgspEcke::kVorwaerts) ? SLgspWerte::kVorwaerts : SLgspWerte::kRueckwaerts;
            z.m_nRichtungLaengs = d;
            z.m_fLcLaengs =
                Waehle(k.m_Richtung[d].m_fLcRutschen, k.m_Richtung[d].m_fLcKippen, z.m_nArtLaengs);
        }
        if (k.m_nRichtungen & (SLgspEcke::kLinks | SLgspEcke::kRechts)) {
            const int d = (k.m_nRichtungen & SLgspEcke::kRechts) ? SLgspWerte::kRechts : SLgspWerte::kLinks;
            z.m_nRichtungQuer = d;
            z.m_fLcQuer = Waehle(k.m_Richtung[d].m_fLcRutschen, k.m_Richtung[d].m_fLcKippen, z.m_nArtQuer);
        }
        // A tie between the axes goes to the longitudinal one.
        if (z.m_fLcLaengs >= z.m_fLcQuer) {
            z.m_fLcMax = z.m_fLcLaengs;
            z.m_nRichtungMax = z.m_nRichtungLaengs;
            z.m_nArtMax = z.m_nArtLaengs;
        } else {
            z.m_fLcMax = z.m_fLcQuer;
            z.m_nRichtungMax = z.m_nRichtungQuer;
            z.m_nArtMax = z.m_nArtQuer;
        }
        // The resultant is the vector length of both axis capacities: 3 and 4 give 5.
        z.m_fLcResultierend =
            F(std::sqrt(double(z.m_fLcLaengs) * z.m_fLcLaengs + double(z.m_fLcQuer) * z.m_fLcQuer));
    }
}

// With no reason left, every earlier "not assessable" defect is removed. Otherwise one list item
// is built for each set bit below kGrundAnzahl, using consecutive text ids, and the defect
// replaces any earlier one of the same code.
void CLgspReport::MeldeNichtBewertbar(const SLgspWerte& w)
{
    CLadeeinheit& u = *m_pEinheit;
    if (w.m_nNichtBewertbar == 0) {
        std::erase_if(Maengel(), [](const auto& p) { return p && p->m_nCode == kMangelNichtBewertbar; });
        return;
    }
    std::string text = "<p>" + FormatS("$S", 1, 4141u) + "</p><ul>";
    for (unsigned i = 0; i < unsigned(SLgspWerte::kGrundAnzahl); ++i)
        if (w.m_nNichtBewertbar & (1 << i))
            text += "<li>" + FormatS("$S", 1, 4142u + i) + "</li>";
    text += "</ul>";
    auto* p = new CLgsMangel(kMangelNichtBewertbar, 1, &u);
    p->m_strText = text;
    AddMangel(p);
}
