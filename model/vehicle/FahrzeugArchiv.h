// The vehicle record of the first file version, as a vehicle object is written and read: name, kind,
// axle count, masses, load-area length, axle records 0 to 3, the texts, the least shares, the additional
// loads and the loads. A vehicle's Write and Read hand over to it.
#pragma once

class ArchiveReader;
class ArchiveWriter;
class CFahrzeug;

class FahrzeugArchiv
{
public:
    static void Write(ArchiveWriter& ar, const CFahrzeug& f);
    // Reads exactly the fields Write writes; everything else keeps its value and wants a recalculation.
    // A list is replaced only once it is read whole.
    static void Read(ArchiveReader& ar, CFahrzeug& f);
};
