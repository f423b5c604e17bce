// The defect record of the load-securing check and its archive layouts.
#include "model/securing/CLgsMangel.h"

#include "model/archive/ArchiveReader.h"
#include "model/archive/ArchiveWriter.h"
#include "model/plan/CAnschlagpunkt.h"
#include "model/plan/CLadeeinheit.h"
#include "model/plan/sLg.h"
#include "model/securing/AusserhalbMangel.h"
#include "model/text/HtmlText.h"
#include "model/text/TextFormat.h"
#include "model/vehicle/CZurrpunkt.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

QOR_IMPLEMENT_SERIAL(CLgsMangel, 2, true)

namespace {

void SchreibeInt(std::uint8_t* p, std::int32_t v)
{
    // The value is stored little-endian whatever the host, so the bytes in the file mean the same
    // on any machine.
    const auto u = static_cast<std::uint32_t>(v);
    for (int i = 0; i < 4; ++i)
        p[i] = static_cast<std::uint8_t>(u >> (8 * i));
}

std::int32_t LiesInt(const std::uint8_t* p)
{
    std::uint32_t u = 0;
    for (int i = 0; i < 4; ++i)
        u |= static_cast<std::uint32_t>(p[i]) << (8 * i);
    return static_cast<std::int32_t>(u);
}

std::uint64_t LiesMaske(const std::uint8_t* p)
{
    std::uint64_t u = 0;
    for (int i = 0; i < 8; ++i)
        u |= static_cast<std::uint64_t>(p[i]) << (8 * i);
    return u;
}

void SchreibeMaske(std::uint8_t* p, std::uint64_t u)
{
    for (int i = 0; i < 8; ++i)
        p[i] = static_cast<std::uint8_t>(u >> (8 * i));
}

// Corner names, corners 0..3: front right, rear right, front left, rear left.
constexpr unsigned kEckText[4] = {597, 886, 887, 888};

std::string Eckname(int i)
{
    // i must be 0 to 3, because it indexes kEckText; every caller loops over 0 to 3.
    return FormatS("$S", 1, kEckText[i]);
}

// The set bits of a mask slot as " R%02i" (or " L%02i") each, in ascending order.
std::string MaskenListe(const std::uint8_t* pSlot, bool bLinks)
{
    std::string s;
    char buf[32];
    // Example: a slot with bits 2 and 11 set gives " R02 R11".
    for (int n = 0; n < 64; ++n) {
        if (TestMaskenBit(pSlot, n) > 0) {
            std::snprintf(buf, sizeof buf, bLinks ? " L%02i" : " R%02i", n);
            s += buf;
        }
    }
    return s;
}

double Tausendstel(int n)
{
    // Example: the values are stored in thousandths, so 1500 gives 1.5.
    return n / 1000.0;
}

} // namespace

void SetMaskenBit(std::uint8_t* pSlot, int n)
{
    // A null slot, or a bit outside 0..63, is ignored without notice.
    if (!pSlot || n < 0 || n > 63)
        return;
    // The 8 bytes are read, changed and written back, so the other bits stay as they were.
    SchreibeMaske(pSlot, LiesMaske(pSlot) | (std::uint64_t{1} << n));
}

int TestMaskenBit(const std::uint8_t* pSlot, int n)
{
    if (!pSlot || n < 0 || n > 63)
        return -1;
    // -1 marks a bad slot or bit, so callers test for > 0 and not just for non-zero.
    return (LiesMaske(pSlot) >> n) & 1u ? 1 : 0;
}

CLgsMangel::CLgsMangel(int nCode, int nIndex, const CLadeeinheit* pEinheit)
    : m_nCode(nCode), m_nIndex(nIndex), m_pEinheit(pEinheit)
{
}

void CLgsMangel::Write(ArchiveWriter& ar) const
{
    ar.WriteInt(m_nCode);
    ar.WriteInt(m_nIndex);
    ar.WriteString(m_strText);
    // The length goes before the bytes; a schema 2 Read uses it to consume exactly the bytes that
    // were written.
    ar.WriteInt(32);
    ar.WriteBytes(m_abWerte, sizeof m_abWerte);
}

void CLgsMangel::Read(ArchiveReader& ar, unsigned schema)
{
    // A schema 0 record holds no fields, so the defaults stay.
    if (schema == 0)
        return;
    m_nCode = ar.ReadInt();
    m_nIndex = ar.ReadInt();
    m_strText = ar.ReadString();
    std::uint8_t* p = &m_abWerte[0][0];
    if (schema >= 2) {
        const std::size_t at = ar.Position();
        const std::int32_t n = ar.ReadInt();
        // A count that is negative or longer than the rest of the file is reported through Fail
        // before any byte is read.
        if (n < 0 || static_cast<std::size_t>(n) > ar.Remaining())
            ar.Fail(ArchiveError::Kind::Corrupt, at, "defect data longer than the file");
        // All n bytes are read to keep the stream in step. Only the first 32 are kept; a shorter
        // block leaves the rest of m_abWerte as it was.
        for (std::int32_t i = 0; i < n; ++i) {
            const std::uint8_t b = ar.ReadByte();
            if (i < 32)
                p[i] = b;
        }
        return;
    }
    // Schema 1 stores a dword per slot, with two 16-bit halves. The low half goes to the low int
    // and the high half to the high int, each times 1000. Example: halves 2 and 3 give 2000 and
    // 3000.
    for (int i = 0; i < 4; ++i) {
        const std::uint32_t w = ar.ReadDword();
        SchreibeInt(m_abWerte[i], static_cast<std::int32_t>((w & 0xFFFF) * 1000));
        SchreibeInt(m_abWerte[i] + 4, static_cast<std::int32_t>((w >> 16) * 1000));
    }
}

int CLgsMangel::GetWert(int i) const
{
    if (i < 0 || i > 3)
        return -1;
    // The low int of slot i; -1 for a slot outside 0..3.
    return LiesInt(m_abWerte[i]);
}

int CLgsMangel::GetHigh(int i) const
{
    if (i < 0 || i > 3)
        return -1;
    return LiesInt(m_abWerte[i] + 4);
}

std::uint8_t* CLgsMangel::GetWertPtr(int i)
{
    return i < 0 || i > 3 ? nullptr : m_abWerte[i];
}

const std::uint8_t* CLgsMangel::GetWertPtr(int i) const
{
    return i < 0 || i > 3 ? nullptr : m_abWerte[i];
}

void CLgsMangel::SetWert(int i, const void* p)
{
    if (i < 0 || i > 3 || !p)
        return;
    // p must point to at least 8 readable bytes; they are copied raw.
    std::memcpy(m_abWerte[i], p, 8);
}

void CLgsMangel::SetPaar(int i, int nLow, int nHigh)
{
    if (i < 0 || i > 3)
        return;
    SchreibeInt(m_abWerte[i], nLow);
    SchreibeInt(m_abWerte[i] + 4, nHigh);
}

void CLgsMangel::SetDouble(int i, double d)
{
    // The double keeps the host's byte layout, unlike the ints, which are always stored
    // little-endian.
    SetWert(i, &d);
}

double CLgsMangel::GetDouble(int i) const
{
    double d = 0.0;
    // A slot outside 0..3 gives 0.0.
    if (i >= 0 && i <= 3)
        std::memcpy(&d, m_abWerte[i], 8);
    return d;
}

std::string CLgsMangel::GetText() const
{
    // A code with no case below, such as 5 or 7, keeps this default id.
    unsigned id = 69;
    switch (m_nCode) {
    case 1:
        id = 593;
        break;
    case 2:
        id = 606;
        break;
    case 3:
        id = 595;
        break;
    case 4:
        id = 594;
        break;
    case 6:
        id = 604;
        break;
    case 8:
        id = 619;
        break;
    case 9:
        // Made by the calculation when the securing cannot be assessed; it carries its own text.
        id = 4140;
        break;
    case kMangelAusserhalb:
        id = 61720;
        break;
    default:
        break;
    }
    return FormatS("$S", 1, id);
}

std::string CLgsMangel::GetHtml() const
{
    // A text stored with the record, as code 9 carries, replaces the text built from the values.
    if (!m_strText.empty())
        return m_strText;
    switch (m_nCode) {
    case 1: {
        std::string liste;
        for (int i = 0; i < 4; ++i) {
            // A slot whose halves are both zero is a corner with nothing to report, so it is left
            // out.
            if (GetWert(i) == 0 && GetHigh(i) == 0)
                continue;
            // Without a linked unit or point, the label stays empty and the line is still written.
            const CZurrpunkt* p = m_pEinheit ? m_pEinheit->GetZurrpunkt(i, 0) : nullptr;
            const std::string label = p ? EscapeHtml(p->GetLabel()) : std::string();
            liste += FormatResChecked(
                909u, {EscapeHtml(Eckname(i)), Tausendstel(GetHigh(i)), label, Tausendstel(GetWert(i))});
        }
        return FormatResChecked(592u, {liste});
    }
    case 2: {
        std::string teile;
        const std::string rechts = MaskenListe(m_abWerte[0], false);
        const std::string links = MaskenListe(m_abWerte[1], true);
        // Slot 0 gives the R list and slot 1 the L list; each part is added only when its list has
        // an entry.
        if (!rechts.empty())
            teile += FormatResChecked(607u, {rechts});
        if (!links.empty())
            teile += FormatResChecked(891u, {links});
        return FormatResChecked(605u, {teile});
    }
    case 3:
        return FormatResChecked(885u, {GetWert(0), GetWert(1), GetWert(2), GetWert(3)});
    case 4:
        return FormatResChecked(590u, {GetWert(0), GetWert(1)});
    case 5:
        return FormatS("$S", 1, 585u);
    case 6: {
        std::string liste;
        double dLC = 0.0;
        for (int i = 0; i < 4; ++i) {
            if (GetWert(i) == 0 && GetHigh(i) == 0)
                continue;
            // dLC keeps the low value of the last corner that has one; earlier corners' values are
            // overwritten.
            dLC = Tausendstel(GetWert(i));
            liste += FormatResChecked(890u, {EscapeHtml(Eckname(i)), Tausendstel(GetHigh(i))});
        }
        return FormatResChecked(603u, {dLC, liste});
    }
    case 7:
        return FormatS("$S", 1, 588u);
    case 8: {
        std::string liste = "<ul>";
        // Only a value of exactly 1 adds the entry.
        if (GetWert(0) == 1)
            liste += "<li>" + FormatS("$S", 1, 377u) + "</li>";
        if (GetWert(1) == 1)
            liste += "<li>" + FormatS("$S", 1, 376u) + "</li>";
        liste += "</ul>";
        // Slot 2 is read as a double, as SetDouble stores it, not as a pair of ints.
        return FormatResChecked(620u, {GetDouble(2), liste});
    }
    case kMangelAusserhalb: {
        // The members standing outside, by their place in the unit's list.
        std::string liste;
        // Bits beyond the unit's current member count, and null members, list nothing.
        for (std::size_t i = 0; m_pEinheit && i < m_pEinheit->m_Lgs.size() && i < 64; ++i)
            if (TestMaskenBit(m_abWerte[0], static_cast<int>(i)) > 0 && m_pEinheit->m_Lgs[i])
                liste += "<li>" + EscapeHtml(m_pEinheit->m_Lgs[i]->FormatKey()) + "</li>";
        return FormatResChecked(61721u, {liste});
    }
    default:
        return FormatS("$S", 1, 69u);
    }
}

CLgsMangel* FuegeMangelEin(std::vector<std::unique_ptr<CLgsMangel>>& liste, std::unique_ptr<CLgsMangel> p,
                           bool bReplace)
{
    // Records are matched by code alone; p and every entry in the list must be non-null, since
    // both are dereferenced.
    auto it =
        std::find_if(liste.begin(), liste.end(), [&](const auto& m) { return m->m_nCode == p->m_nCode; });
    if (it != liste.end()) {
        // When a record with the same code exists and bReplace is false, the new record is
        // destroyed with p and null is returned.
        if (!bReplace)
            return nullptr;
        // When replacing, the new record goes to the end of the list, not to the old record's
        // place.
        liste.erase(it);
    }
    liste.push_back(std::move(p));
    // The pointer stays valid while the list owns the record.
    return liste.back().get();
}
