// Member loads of a load unit and their archive layout.
#include "model/plan/sLg.h"

#include "model/archive/ArchiveReader.h"
#include "model/archive/ArchiveWriter.h"
#include "model/plan/tagLGINFO.h"

#include <cstdio>

QOR_IMPLEMENT_SERIAL(sLg, 1, true)

std::string FormatLgKey(const std::string& name, int nNr)
{
    char digits[16];
    // "%02i" pads to at least two digits: the name "Kiste" with 7 gives "Kiste07", and 123 gives
    // "Kiste123". The 16-byte buffer holds any int.
    std::snprintf(digits, sizeof digits, "%02i", nNr);
    return name + digits;
}

const std::string& sLg::GetName() const
{
    return m_pLadung ? m_pLadung->m_strName : m_strName;
}

int sLg::GetNummer() const
{
    return m_pLadung ? m_pLadung->m_nNummer : m_nNummer;
}

void sLg::Write(ArchiveWriter& ar) const
{
    // The current name and number of the linked load are written, so the file follows a
    // renumbering made in the plan.
    ar.WriteString(GetName());
    ar.WriteInt(GetNummer());
}

void sLg::Read(ArchiveReader& ar, unsigned)
{
    // Only the stored fields are filled; m_pLadung is left as it was.
    m_strName = ar.ReadString();
    m_nNummer = ar.ReadInt();
}
