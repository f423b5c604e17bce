// Lashing devices: type texts and the archive layout.
#include "model/vehicle/CZurrmittel.h"

#include "model/archive/ArchiveReader.h"
#include "model/archive/ArchiveWriter.h"
#include "model/text/TextFormat.h"

// Schema 1 is the only one registered, so Read ignores its schema argument.
QOR_IMPLEMENT_SERIAL(CZurrmittel, 1, false)

namespace {

// Gives the text id for device types 0 to 2 and 0 for any other type, which both callers below
// test as "no text".
std::uint32_t TypTextId(int nTyp)
{
    switch (nTyp) {
    case 0:
        return 393;
    case 1:
        return 394;
    case 2:
        return 395;
    default:
        return 0;
    }
}

} // namespace

std::string GetZurrmittelTypText(int nTyp)
{
    const std::uint32_t id = TypTextId(nTyp);
    // An unknown type falls back to text 69, whereas GetTypText returns an empty string for it.
    return FormatS("$S", 1, id ? id : 69u);
}

std::string CZurrmittel::GetTypText() const
{
    const std::uint32_t id = TypTextId(m_nTyp);
    return id ? FormatS("$S", 1, id) : std::string();
}

void CZurrmittel::Write(ArchiveWriter& ar) const
{
    // The archive holds values in sequence without names, so Read must take the fields in exactly
    // this order; m_nKennung is never written.
    ar.WriteInt(m_nTyp);
    ar.WriteInt(m_nTypZusatz);
    ar.WriteString(m_strName);
    ar.WriteDouble(m_dVorspannkraft);
    ar.WriteDouble(m_dZurrkraft);
    ar.WriteDouble(m_dWert3);
    ar.WriteInt(m_nAnzahl);
    ar.WriteInt(m_nReserve);
}

void CZurrmittel::Read(ArchiveReader& ar, unsigned)
{
    m_nTyp = ar.ReadInt();
    m_nTypZusatz = ar.ReadInt();
    m_strName = ar.ReadString();
    m_dVorspannkraft = ar.ReadDouble();
    m_dZurrkraft = ar.ReadDouble();
    m_dWert3 = ar.ReadDouble();
    m_nAnzahl = ar.ReadInt();
    m_nReserve = ar.ReadInt();
}

std::vector<std::unique_ptr<CZurrmittel>> CZurrmittel::Standardkatalog()
{
    struct Geraet
    {
        int nTyp;
        std::uint32_t nText;
        double dVorspannkraft, dZurrkraft;
    };
    // Each entry gives type, name text id, STF and LC in daN. For example, {1, 394, 2500, 5000}
    // yields a type-1 device with STF 2500 and LC 5000.
    static const Geraet katalog[] = {{0, 393, 250, 2500},  {0, 393, 350, 3500},  {1, 394, 1500, 3000},
                                     {1, 394, 2500, 5000}, {1, 394, 2800, 8000}, {1, 394, 3600, 13000},
                                     {1, 394, 3600, 20000}};
    std::vector<std::unique_ptr<CZurrmittel>> geraete;
    for (const Geraet& g : katalog) {
        auto p = std::make_unique<CZurrmittel>();
        // Every catalogue device gets Kennung 1 and a count of 0, overriding the member default
        // count of 1.
        p->m_nKennung = 1;
        p->m_nTyp = g.nTyp;
        p->m_nTypZusatz = 0;
        p->m_strName = FormatS("$S", 1, g.nText);
        p->m_dVorspannkraft = g.dVorspannkraft;
        p->m_dZurrkraft = g.dZurrkraft;
        p->m_dWert3 = 0.0;
        p->m_nAnzahl = 0;
        geraete.push_back(std::move(p));
    }
    return geraete;
}
