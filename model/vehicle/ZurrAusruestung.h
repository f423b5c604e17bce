// A vehicle's lashing equipment as the securing forms and the report use it: a device added to the
// devices used, the pairs of opposite lashing points and one side's smallest lateral distance over a
// stretch of the load area, and where the first lashing rail lies.
#pragma once

#include <memory>
#include <vector>

class CFahrzeug;
class CZurrmittel;
class sZPPtrTupel;

class ZurrAusruestung
{
public:
    // Adds a device to the vehicle's used devices: the new count of an equal entry, 0 when the entry or
    // the device has count 0, or the negated count of a new entry.
    static int AddZurrmittel(CFahrzeug& f, const CZurrmittel& device, bool bMitName);
    // Appends pairs of opposite lashing points with x in [x0, x1]; the number appended.
    static int CollectZurrpunktPaare(CFahrzeug& f, double x0, double x1,
                                     std::vector<std::unique_ptr<sZPPtrTupel>>& list);
    // The smallest lateral distance of one side's points in [x0, x1]; -1000.0 when there is none.
    static double GetMinSeitenabstand(const CFahrzeug& f, double x0, double x1, bool bLinks, int* pCount);
    // The position of the first lashing rail; -1.0 without rails.
    static double GetSchienenPosition(const CFahrzeug& f);
};
