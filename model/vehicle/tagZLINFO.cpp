// The ZL item record and its archive layout.
#include "model/vehicle/tagZLINFO.h"

#include "model/archive/ArchiveReader.h"
#include "model/archive/ArchiveWriter.h"
#include "model/text/TextFormat.h"

#include <cstdint>

QOR_IMPLEMENT_SERIAL(tagZLINFO, 4, true)

void tagZLINFO::Write(ArchiveWriter& ar) const
{
    // The field order here must match Read field for field; changing one without the other
    // misreads every later field.
    ar.WriteInt(m_nEigenWert);
    ar.WriteString(m_strName);
    ar.WriteInt(m_nTyp);
    ar.WriteDouble(m_dLaenge);
    ar.WriteDouble(m_dBreite);
    ar.WriteDouble(m_dAbstand);
    ar.WriteDouble(m_dMasse);
    ar.WriteInt(m_nWert);
    ar.WriteInt(m_nReserveWert);
    ar.WriteDouble(m_dHoehe);
    ar.WriteInt(m_nReservePos);
    ar.WriteDouble(m_dPosX);
    ar.WriteInt(m_nVomEnde);
    ar.WriteInt(m_nTyp1);
    ar.WriteInt(m_nWertKopie);
    ar.WriteBool(m_bFlag);
    ar.WriteString(m_strText);
}

// The schema is ignored, so every stored version is read with this one layout.
void tagZLINFO::Read(ArchiveReader& ar, unsigned)
{
    m_nEigenWert = ar.ReadInt();
    m_strName = ar.ReadString();
    m_nTyp = ar.ReadInt();
    m_dLaenge = ar.ReadDouble();
    m_dBreite = ar.ReadDouble();
    m_dAbstand = ar.ReadDouble();
    m_dMasse = ar.ReadDouble();
    m_nWert = ar.ReadInt();
    m_nReserveWert = ar.ReadInt();
    m_dHoehe = ar.ReadDouble();
    m_nReservePos = ar.ReadInt();
    m_dPosX = ar.ReadDouble();
    m_nVomEnde = ar.ReadInt();
    m_nTyp1 = ar.ReadInt();
    m_nWertKopie = ar.ReadInt();
    m_bFlag = ar.ReadBool();
    m_strText = ar.ReadString();
}

double tagZLINFO::GetPositionX() const
{
    // For example, with m_dAbstand 1.2, type 5 gives -1.2, type 1 gives 1.2, and any other type
    // gives m_dPosX.
    if (m_nTyp == 5)
        return -m_dAbstand;
    if (m_nTyp == 1)
        return m_dAbstand;
    return m_dPosX;
}

double tagZLINFO::GetBezugsAbstand() const
{
    // GetPositionX counts into the load area from the reference point; from its end that is forward.
    const double x = GetPositionX();
    // 0.0 - x turns a zero into +0 rather than -0.
    return m_nVomEnde ? 0.0 - x : x;
}

void tagZLINFO::SetBezugsAbstand(double dAbstand)
{
    // 0.0 - d rather than -d: a distance of 0 is stored as +0, as the form's items always were.
    const double x = m_nVomEnde ? 0.0 - dAbstand : dAbstand;
    // This is the inverse of GetBezugsAbstand. For example, type 5 measured from the end with d 2
    // stores m_dAbstand 2; GetPositionX then gives -2 and GetBezugsAbstand gives 2 again.
    if (m_nTyp == 1)
        m_dAbstand = x;
    else if (m_nTyp == 5)
        m_dAbstand = 0.0 - x;
    // m_dPosX is set for every type, so for types 1 and 5 it already equals GetPositionX.
    m_dPosX = x;
}

std::string tagZLINFO::GetTypText() const
{
    static const std::uint32_t kTexte[7] = {6, 629, 626, 630, 627, 622, 628};
    // The default type -1 and any type above 6 fall back to id 69.
    const std::uint32_t id = (m_nTyp >= 0 && m_nTyp < 7) ? kTexte[m_nTyp] : 69u;
    return FormatS("$S", 1, id);
}
