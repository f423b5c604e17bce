// The vehicle record of the first file version, and the vehicle classes registered as persistent
// objects.
#include "model/vehicle/FahrzeugArchiv.h"

#include "model/archive/ArchiveReader.h"
#include "model/archive/ArchiveWriter.h"
#include "model/plan/SLadung.h"
#include "model/vehicle/CAnhaenger.h"
#include "model/vehicle/CAuflieger.h"
#include "model/vehicle/CFahrzeug.h"
#include "model/vehicle/CSattelzugmaschine.h"
#include "model/vehicle/CStarrdeichsel.h"
#include "model/vehicle/CZugmaschine.h"
#include "model/vehicle/CZusLast.h"

// Every vehicle class is registered at schema 1.
QOR_IMPLEMENT_SERIAL(CFahrzeug, 1, false)
QOR_IMPLEMENT_SERIAL(CZugmaschine, 1, false)
QOR_IMPLEMENT_SERIAL(CSattelzugmaschine, 1, false)
QOR_IMPLEMENT_SERIAL(CStarrdeichsel, 1, false)
QOR_IMPLEMENT_SERIAL(CAnhaenger, 1, false)
QOR_IMPLEMENT_SERIAL(CAuflieger, 1, false)

namespace {

template <class T> void WriteList(ArchiveWriter& ar, const std::list<std::unique_ptr<T>>& list)
{
    // The count comes first, so the reader knows how many objects follow.
    ar.WriteCount(list.size());
    for (const auto& p : list)
        ar.WriteObject(p.get());
}

// Reads the whole list before it replaces the old one, so a failure leaves the vehicle's list whole.
template <class T> void ReadList(ArchiveReader& ar, std::list<std::unique_ptr<T>>& list)
{
    std::vector<std::unique_ptr<T>> neu;
    ar.ReadObjectList(neu);
    // clear destroys the old objects, which the list owns through unique_ptr.
    list.clear();
    for (auto& p : neu)
        list.push_back(std::move(p));
}

void WriteAchse(ArchiveWriter& ar, const SAchse& a)
{
    // Distance, empty load, permissible load: ReadAchse takes them in this same order.
    ar.WriteDouble(a.dAbstand);
    ar.WriteDouble(a.dLeerlast);
    ar.WriteDouble(a.dZulLast);
}

void ReadAchse(ArchiveReader& ar, SAchse& a)
{
    a.dAbstand = ar.ReadDouble();
    a.dLeerlast = ar.ReadDouble();
    a.dZulLast = ar.ReadDouble();
}

} // namespace

void FahrzeugArchiv::Write(ArchiveWriter& ar, const CFahrzeug& f)
{
    ar.WriteString(f.m_strName);
    ar.WriteInt(f.m_nArt);
    ar.WriteInt(f.m_nAchsanzahl);
    ar.WriteDouble(f.m_dLeergewicht);
    ar.WriteDouble(f.m_dZulGesamtgewicht);
    ar.WriteDouble(f.m_dLFLaenge);
    // Axle record 0 comes before the texts and shares, while records 1 to 3 follow them, so Read
    // must keep this split.
    WriteAchse(ar, f.m_Achsen[0]);
    ar.WriteString(f.m_strBemerkung);
    // The unsigned least shares go into the archive's int field and are cast back on reading.
    ar.WriteInt(static_cast<std::int32_t>(f.m_nMinAnteilVorn));
    ar.WriteInt(static_cast<std::int32_t>(f.m_nMinAnteilHinten));
    // Writes records 1 to 3, so m_Achsen must hold at least four records.
    for (int i = 1; i <= 3; ++i)
        WriteAchse(ar, f.m_Achsen[i]);
    WriteList(ar, f.m_ZusLasten);
    WriteList(ar, f.m_Ladungen);
    ar.WriteString(f.m_strReserveTexte[0]);
    ar.WriteString(f.m_strReserveTexte[1]);
}

void FahrzeugArchiv::Read(ArchiveReader& ar, CFahrzeug& f)
{
    f.m_strName = ar.ReadString();
    // The raw kind is read as stored and is not checked against the object's class here.
    f.m_nArt = ar.ReadInt();
    f.m_nAchsanzahl = ar.ReadInt();
    f.m_dLeergewicht = ar.ReadDouble();
    f.m_dZulGesamtgewicht = ar.ReadDouble();
    f.m_dLFLaenge = ar.ReadDouble();
    ReadAchse(ar, f.m_Achsen[0]);
    f.m_strBemerkung = ar.ReadString();
    f.m_nMinAnteilVorn = static_cast<unsigned int>(ar.ReadInt());
    f.m_nMinAnteilHinten = static_cast<unsigned int>(ar.ReadInt());
    // Records 1 to 3, following the least shares, mirroring Write.
    for (int i = 1; i <= 3; ++i)
        ReadAchse(ar, f.m_Achsen[i]);
    ReadList(ar, f.m_ZusLasten);
    ReadList(ar, f.m_Ladungen);
    f.m_strReserveTexte[0] = ar.ReadString();
    f.m_strReserveTexte[1] = ar.ReadString();
}
