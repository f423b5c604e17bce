// A member load of a load unit: the placed load it is while the plan is open, by name and running number
// in the file.
#pragma once

#include "model/archive/PersistentObject.h"

#include <string>

struct tagLGINFO;

// "%s%02i" of a name and a running number: the key of a member load and of a placed load.
std::string FormatLgKey(const std::string& name, int nNr);

class sLg : public PersistentObject
{
    QOR_DECLARE_SERIAL(sLg)

public:
    sLg() = default;
    sLg(std::string name, int nNr) : m_strName(std::move(name)), m_nNummer(nNr) {}

    // text name, int running number.
    void Write(ArchiveWriter& ar) const override;
    void Read(ArchiveReader& ar, unsigned schema) override;

    // The name and number of the member: those its placed load bears now while it is linked, else those
    // the file gave it. The record written reads them so, and changes nothing.
    const std::string& GetName() const;
    int GetNummer() const;
    std::string FormatKey() const { return FormatLgKey(GetName(), GetNummer()); }

    // The name and number the file gave the load (read while the member is not linked).
    std::string m_strName;
    int m_nNummer = -1;
    // The placed load while the plan is open (not owned, not stored): the unit follows it whatever name
    // and number the plan gives it. Null until the unit is linked to its plan, or when the plan lacks it.
    tagLGINFO* m_pLadung = nullptr;
};
