// A report's calculation over a load unit, which leaves the unit as its file keeps it.
#pragma once

#include <memory>
#include <vector>

class CLadeeinheit;
class CLgsMangel;
class sZPPtrTupel;

// While it lives, the unit takes the figures a report works out for it (`CLgspReport`: its lashing-point
// pairs, its three lashing parameters, its defects), starting from what it holds; when it goes, the unit
// has again what it had, so that a report or a picture made of it changes nothing the file keeps. The
// pairs the report works on refer to the points of the unit's own pairs, which stay alive meanwhile.
class BerichtsRechnung
{
public:
    explicit BerichtsRechnung(CLadeeinheit& le);
    ~BerichtsRechnung();
    BerichtsRechnung(const BerichtsRechnung&) = delete;
    BerichtsRechnung& operator=(const BerichtsRechnung&) = delete;

private:
    CLadeeinheit& m_le;
    std::vector<std::unique_ptr<sZPPtrTupel>> m_Paare;
    std::vector<std::unique_ptr<CLgsMangel>> m_Maengel;
    int m_nZurrParam[3] = {};
};
