// Lashing points: derived positions, names and the archive layout.
#include "model/vehicle/CZurrpunkt.h"

#include "model/archive/ArchiveReader.h"
#include "model/archive/ArchiveWriter.h"
#include "model/text/TextFormat.h"
#include "model/vehicle/CZurrschiene.h"

#include <cstdio>

// With schema 2, Read also takes schema-1 records, which end before the rail force.
QOR_IMPLEMENT_SERIAL(CZurrpunkt, 2, true)

namespace {

std::string Text(std::uint32_t id)
{
    return FormatS("$S", 1, id);
}

std::string Zweistellig(int n)
{
    char buf[16];
    // Pads to at least two digits, so 7 becomes "07" and 123 stays "123"; 16 bytes hold any int.
    std::snprintf(buf, sizeof buf, "%02i", n);
    return buf;
}

} // namespace

std::string FormatZurrpunktName(bool bFront, bool bLinks, int nNr)
{
    return (bFront ? Text(389) : std::string()) + Text(bLinks ? 392 : 391) + Zweistellig(nNr);
}

CZurrpunkt::CZurrpunkt(int nFlags) : m_nFlags(nFlags) {}

void CZurrpunkt::Write(ArchiveWriter& ar) const
{
    ar.WriteInt(m_nFlags);
    ar.WriteDouble(m_dAbstandLaengs);
    ar.WriteDouble(m_dAbstandQuer);
    ar.WriteDouble(m_dHoehe);
    ar.WriteDouble(m_dZulKraft);
    ar.WriteDouble(m_dSchienenKraft);
}

void CZurrpunkt::Read(ArchiveReader& ar, unsigned schema)
{
    m_nFlags = ar.ReadInt();
    m_dAbstandLaengs = ar.ReadDouble();
    m_dAbstandQuer = ar.ReadDouble();
    m_dHoehe = ar.ReadDouble();
    m_dZulKraft = ar.ReadDouble();
    // A schema-1 record has no rail force, so it starts at 0.
    m_dSchienenKraft = schema >= 2 ? ar.ReadDouble() : 0.0;
}

double CZurrpunkt::GetPosX(double dLFLaenge) const
{
    // Without kVonVorn the distance counts from the rear. On a 13.6 m area, 2.0 from the rear
    // gives x = 11.6.
    return (m_nFlags & kVonVorn) ? m_dAbstandLaengs : dLFLaenge - m_dAbstandLaengs;
}

double CZurrpunkt::GetPosY(double dLFBreite) const
{
    // Left points are measured from the left edge. With width 2.48 and 0.3 from the left edge, y =
    // 2.18 from the right edge.
    return (m_nFlags & kLinks) ? dLFBreite - m_dAbstandQuer : m_dAbstandQuer;
}

double CZurrpunkt::GetMittenAbstand(double dLFBreite) const
{
    // Only front points have an offset. With width 2.48 and a lateral distance of 0.3, the offset
    // is 0.94.
    return (m_nFlags & kVorn) ? dLFBreite * 0.5 - m_dAbstandQuer : 0.0;
}

double CZurrpunkt::GetSeitenAbstand(double dBreite) const
{
    // The flags are compared exactly, so a point with kVonVorn set (the member default of 1) falls
    // through to -1.0.
    if (m_nFlags == 0)
        return m_dAbstandLaengs;
    if (m_nFlags == kLinks)
        return dBreite - m_dAbstandLaengs;
    return -1.0;
}

void CZurrpunkt::SetZurrschiene(CZurrschiene* p)
{
    // kAnSchiene is kept in step with the pointer, because Write stores only the flag and never
    // the pointer.
    m_pZurrschiene = p;
    if (p)
        m_nFlags |= kAnSchiene;
    else
        m_nFlags &= ~kAnSchiene;
}

double CZurrpunkt::GetSchienenDaN() const
{
    // An attached rail's integer force takes precedence over the point's own stored rail force.
    return m_pZurrschiene ? static_cast<double>(m_pZurrschiene->m_nZulKraft) : m_dSchienenKraft;
}

std::string CZurrpunkt::GetName() const
{
    std::string prefix = (m_nFlags & kVorn) ? Text(389) : std::string();
    prefix += Text((m_nFlags & kLinks) ? 392 : 391);
    return prefix + Zweistellig(m_nNummer);
}

std::string CZurrpunkt::GetLabel() const
{
    // Builds the same text as GetName, via the shared formatter.
    return FormatZurrpunktName((m_nFlags & kVorn) != 0, (m_nFlags & kLinks) != 0, m_nNummer);
}
