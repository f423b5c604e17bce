// The loading plan's display options over the plan's display blocks.
#include "model/plan/CPlanAnzeige.h"

#include "model/plan/CQOR.h"

#include <cmath>

namespace {

// Bytes of display block A's first flag group.
enum Flag : int
{
    // Each value indexes one byte of bFlags; the getters count any nonzero byte as on, and the
    // setters write only 0 or 1.
    kKonflikt = 0,
    kSchwerpunkt = 1,
    kRichtung = 2,
    kZulBereich = 3,
    kBereichFarbig = 4,
    kRaster = 5,
    kNurUmrisse = 6,
};

// Bytes of display block A's second flag group.
enum Flag2 : int
{
    kLadungen = 0,
    kBeschriftung = 1,
};

// Grid cell size returned when the stored one is not a finite positive number.
constexpr double kMinRaster = 0.1;

} // namespace

bool CPlanAnzeigeLeser::GetAnzeigeBeiKonflikt() const
{
    return m_plan.m_AnzeigeA.bFlags[kKonflikt] != 0;
}
void CPlanAnzeige::SetAnzeigeBeiKonflikt(bool b)
{
    m_schreibbar.m_AnzeigeA.bFlags[kKonflikt] = b ? 1 : 0;
}
bool CPlanAnzeigeLeser::GetSchwerpunktZeigen() const
{
    return m_plan.m_AnzeigeA.bFlags[kSchwerpunkt] != 0;
}
void CPlanAnzeige::SetSchwerpunktZeigen(bool b)
{
    m_schreibbar.m_AnzeigeA.bFlags[kSchwerpunkt] = b ? 1 : 0;
}
bool CPlanAnzeigeLeser::GetRichtungZeigen() const
{
    return m_plan.m_AnzeigeA.bFlags[kRichtung] != 0;
}
void CPlanAnzeige::SetRichtungZeigen(bool b)
{
    m_schreibbar.m_AnzeigeA.bFlags[kRichtung] = b ? 1 : 0;
}
bool CPlanAnzeigeLeser::GetZulBereich() const
{
    return m_plan.m_AnzeigeA.bFlags[kZulBereich] != 0;
}
void CPlanAnzeige::SetZulBereich(bool b)
{
    m_schreibbar.m_AnzeigeA.bFlags[kZulBereich] = b ? 1 : 0;
}
bool CPlanAnzeigeLeser::GetBereichFarbig() const
{
    return m_plan.m_AnzeigeA.bFlags[kBereichFarbig] != 0;
}
void CPlanAnzeige::SetBereichFarbig(bool b)
{
    m_schreibbar.m_AnzeigeA.bFlags[kBereichFarbig] = b ? 1 : 0;
}
bool CPlanAnzeigeLeser::GetRasterZeigen() const
{
    return m_plan.m_AnzeigeA.bFlags[kRaster] != 0;
}
void CPlanAnzeige::SetRasterZeigen(bool b)
{
    m_schreibbar.m_AnzeigeA.bFlags[kRaster] = b ? 1 : 0;
}
bool CPlanAnzeigeLeser::GetNurUmrisse() const
{
    return m_plan.m_AnzeigeA.bFlags[kNurUmrisse] != 0;
}
void CPlanAnzeige::SetNurUmrisse(bool b)
{
    m_schreibbar.m_AnzeigeA.bFlags[kNurUmrisse] = b ? 1 : 0;
}

// Values other than 2 read as 0. For example, a stored 1 or -3 reads 0.
int CPlanAnzeigeLeser::GetRasterSeite() const
{
    return m_plan.m_AnzeigeA.nWert == 2 ? 2 : 0;
}
void CPlanAnzeige::SetRasterSeite(int n)
{
    // The setter maps values the same way, so nWert only ever receives 0 or 2 through it.
    m_schreibbar.m_AnzeigeA.nWert = n == 2 ? 2 : 0;
}

double CPlanAnzeigeLeser::GetRasterX() const
{
    const double d = m_plan.m_AnzeigeA.dWert1;
    return std::isfinite(d) && d > 0.0 ? d : kMinRaster;
}
// The value is stored as given, and GetRasterX makes a bad value read as kMinRaster.
void CPlanAnzeige::SetRasterX(double d)
{
    m_schreibbar.m_AnzeigeA.dWert1 = d;
}
double CPlanAnzeigeLeser::GetRasterY() const
{
    const double d = m_plan.m_AnzeigeA.dWert2;
    return std::isfinite(d) && d > 0.0 ? d : kMinRaster;
}
// The value is stored unchecked, like the X size, and GetRasterY corrects it on reading.
void CPlanAnzeige::SetRasterY(double d)
{
    m_schreibbar.m_AnzeigeA.dWert2 = d;
}

bool CPlanAnzeigeLeser::GetLadungenZeigen() const
{
    return m_plan.m_AnzeigeA.bFlags2[kLadungen] != 0;
}
void CPlanAnzeige::SetLadungenZeigen(bool b)
{
    m_schreibbar.m_AnzeigeA.bFlags2[kLadungen] = b ? 1 : 0;
}
bool CPlanAnzeigeLeser::GetRasterBeschriftung() const
{
    return m_plan.m_AnzeigeA.bFlags2[kBeschriftung] != 0;
}
void CPlanAnzeige::SetRasterBeschriftung(bool b)
{
    m_schreibbar.m_AnzeigeA.bFlags2[kBeschriftung] = b ? 1 : 0;
}

// Both bounds are inclusive. For example, 10.0 reads 10.0, while 0.4 or 12 read kStandardZoom.
double CPlanAnzeigeLeser::GetZoom() const
{
    const double d = m_plan.m_AnzeigeB.dWert1;
    return std::isfinite(d) && d >= kMinZoom && d <= kMaxZoom ? d : kStandardZoom;
}
// The value is stored as given, and only GetZoom falls back to kStandardZoom.
void CPlanAnzeige::SetZoom(double d)
{
    m_schreibbar.m_AnzeigeB.dWert1 = d;
}
