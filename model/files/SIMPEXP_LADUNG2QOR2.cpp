// One placed load of a plan record.
#include "model/files/SIMPEXP_LADUNG2QOR2.h"

#include "model/archive/ArchiveReader.h"
#include "model/archive/ArchiveWriter.h"
#include "model/files/LadungGrenzen.h"
#include "model/plan/tagLGINFO.h"

#include <cstdint>

// Writes one placed load of a plan record to an archive, reads it back, and copies it to and from
// the plan's tagLGINFO. Write emits every field in one fixed order. Read takes the fields in that
// same order, reads the later fields only for schemas that carry them, and converts older layouts.
// Read also checks the sizes, centre of gravity, mass and position against LadungGrenzen, and
// marks a load that fails rather than stopping the read. SetFrom and CopyTo map the fields one to
// one, except for the index, the reserve word and the paired mass and text fields.
QOR_IMPLEMENT_SERIAL(SIMPEXP_LADUNG2QOR2, 9, true)

namespace {
// The file-name part of a Windows or POSIX path: what follows the last '\', '/' or drive colon.
std::string FileNamePart(const std::string& path)
{
    // A ':' also counts as a separator, so both "C:\Bilder\a.dat" and "C:a.dat" give "a.dat"; a
    // name with no separator comes back whole.
    const auto at = path.find_last_of("\\/:");
    return at == std::string::npos ? path : path.substr(at + 1);
}
} // namespace

void SIMPEXP_LADUNG2QOR2::Write(ArchiveWriter& ar) const
{
    ar.WriteInt(m_nIndex);
    ar.WriteInt(m_nZusatzInt);
    // Only the low 16 bits are stored, and Read sign-extends them through int16_t, so a type
    // round-trips only within -32768..32767; -1 is stored as 0xFFFF and read back as -1.
    ar.WriteWord(static_cast<std::uint16_t>(m_nTyp & 0xFFFF));
    ar.WriteString(m_strName);
    // The order of these ten doubles has to match the loop in Read exactly; the mass sits between
    // the centre of gravity and the position.
    for (double d : {m_dLaenge, m_dBreite, m_dHoehe, m_dSPLaenge, m_dSPBreite, m_dSPHoehe, m_dSPMasse,
                     m_dPosX, m_dPosY, m_dPosZ})
        ar.WriteDouble(d);
    ar.WriteInt(m_nDrehung);
    ar.WriteWord(static_cast<std::uint16_t>(m_nZusatzWort & 0xFFFF));
    ar.WriteString(m_strZusatzText);
    ar.WriteInt(m_nReserve);
    ar.WriteInt(m_nNummer);
    // Write always emits the full current layout, whatever schema the record was read with.
    ar.WriteInt(m_nState);
    ar.WriteString(m_strBildDatei);
    ar.WriteString(m_strBildQuelle);
}

void SIMPEXP_LADUNG2QOR2::Read(ArchiveReader& ar, unsigned schema)
{
    // The position is taken before any field is read, so a refusal points at the start of the
    // record.
    const std::size_t at = ar.Position();
    if (schema > classInfo.schema)
        ar.Fail(ArchiveError::Kind::BadSchema, at,
                "placed load stored with schema " + std::to_string(schema) +
                    ", newer than this program reads");
    m_nIndex = ar.ReadInt();
    m_nZusatzInt = ar.ReadInt();
    m_nTyp = static_cast<std::int16_t>(ar.ReadWord());
    m_strName = ar.ReadString();
    // Same order as in Write.
    for (double* d : {&m_dLaenge, &m_dBreite, &m_dHoehe, &m_dSPLaenge, &m_dSPBreite, &m_dSPHoehe, &m_dSPMasse,
                      &m_dPosX, &m_dPosY, &m_dPosZ})
        *d = ar.ReadDouble();
    // A load that no editor could have made (a size of 1e305 m, a mass that is not a number) must not
    // reach the plan's calculations, its drawing or the 3D view; the rest of the file is sound, so the
    // record is read to its end and only marked.
    bool bGueltig = LadungGrenzen::DateiPositionGueltig(m_dPosX) &&
                    LadungGrenzen::DateiPositionGueltig(m_dPosY) &&
                    LadungGrenzen::DateiPositionGueltig(m_dPosZ);
    // The && chain keeps the first failing value: one bad value marks the whole load.
    for (double d : {m_dLaenge, m_dBreite, m_dHoehe, m_dSPLaenge, m_dSPBreite, m_dSPHoehe, m_dSPMasse})
        bGueltig = bGueltig && LadungGrenzen::DateiWertGueltig(d);
    m_bVerworfen = !bGueltig;
    // The rest of the record is read whether or not the load is marked, so the archive stays
    // aligned for the next record.
    m_nDrehung = ar.ReadInt();
    m_nZusatzWort = static_cast<std::int16_t>(ar.ReadWord());
    m_strZusatzText = ar.ReadString();
    m_nReserve = ar.ReadInt();
    // Below schema 5 the field keeps the value it already had, which is 0 on a new object; the
    // same holds for m_nState below 7.
    if (schema >= 5)
        m_nNummer = ar.ReadInt();
    if (schema >= 7)
        m_nState = ar.ReadInt();
    if (schema >= 8) {
        m_strBildDatei = ar.ReadString();
        m_strBildQuelle = ar.ReadString();
    }
    // Schema 8 could hold a full path, for example "D:\x\p.dat", which becomes "p.dat". The mark
    // lets the caller write the file back in the current layout.
    if (schema == 8 && !m_strBildDatei.empty()) {
        m_strBildDatei = FileNamePart(m_strBildDatei);
        ar.MarkNeedsRewriting();
    }
    // The remap is a cycle (1→2→4→1), so it must run only once. A rewrite stores the new code
    // under the current schema, which this branch skips.
    if (schema < 6) {
        switch (m_nTyp) {
        case 1:
            m_nTyp = 2;
            break;
        case 2:
            m_nTyp = 4;
            break;
        case 4:
            m_nTyp = 1;
            break;
        default:
            break;
        }
    }
}

void SIMPEXP_LADUNG2QOR2::SetFrom(const tagLGINFO& lg)
{
    m_nIndex = lg.m_nIndex;
    m_nZusatzInt = lg.m_nZusatzInt;
    m_nTyp = lg.m_nTyp;
    m_strName = lg.m_strName;
    m_dLaenge = lg.m_dLaenge;
    m_dBreite = lg.m_dBreite;
    m_dHoehe = lg.m_dHoehe;
    m_dSPLaenge = lg.m_dSPLaenge;
    m_dSPBreite = lg.m_dSPBreite;
    m_dSPHoehe = lg.m_dSPHoehe;
    m_dSPMasse = lg.m_dSPMasse;
    m_dPosX = lg.m_dPosX;
    m_dPosY = lg.m_dPosY;
    m_dPosZ = lg.m_dPosZ;
    m_nDrehung = lg.m_nDrehung;
    m_nZusatzWort = lg.m_nZusatzWort;
    m_strZusatzText = lg.m_strZusatzText;
    // A record made from a plan load always stores 0 here.
    m_nReserve = 0;
    m_nNummer = lg.m_nNummer;
    m_nState = lg.m_nState;
    m_strBildDatei = lg.m_strBildDatei;
    m_strBildQuelle = lg.m_strBildQuelle;
}

void SIMPEXP_LADUNG2QOR2::CopyTo(tagLGINFO& lg) const
{
    // The stored index is not passed on; the plan's load gets -1.
    lg.m_nIndex = -1;
    lg.m_nZusatzInt = m_nZusatzInt;
    lg.m_nTyp = m_nTyp;
    lg.m_strName = m_strName;
    lg.m_dLaenge = m_dLaenge;
    lg.m_dBreite = m_dBreite;
    lg.m_dHoehe = m_dHoehe;
    lg.m_dSPLaenge = m_dSPLaenge;
    lg.m_dSPBreite = m_dSPBreite;
    lg.m_dSPHoehe = m_dSPHoehe;
    // The one stored mass fills both the load's mass and the mass the plan counts.
    lg.m_dMasse = m_dSPMasse;
    lg.m_dSPMasse = m_dSPMasse;
    lg.m_dPosX = m_dPosX;
    lg.m_dPosY = m_dPosY;
    lg.m_dPosZ = m_dPosZ;
    lg.m_nDrehung = m_nDrehung;
    lg.m_nZusatzWort = m_nZusatzWort;
    lg.m_strText = m_strZusatzText;
    lg.m_strZusatzText = m_strZusatzText;
    lg.m_nNummer = m_nNummer;
    lg.m_nState = m_nState;
    lg.m_strBildDatei = m_strBildDatei;
    lg.m_strBildQuelle = m_strBildQuelle;
}
