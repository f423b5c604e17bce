// A load unit: placed loads grouped for load securing, with their box, attachment points, lashing-point
// pairs, securing settings and defects.
#pragma once

#include "model/archive/PersistentObject.h"
#include "model/plan/CWizardParams.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

class CAnschlagpunkt;
class CLgsMangel;
class CQOR;
class CZurrpunkt;
class sLg;
class sZPPtrTupel;
struct tagLGINFO;

class CLadeeinheit : public PersistentObject
{
    QOR_DECLARE_SERIAL(CLadeeinheit)

public:
    CLadeeinheit();
    explicit CLadeeinheit(int nId);
    ~CLadeeinheit() override;
    CLadeeinheit(const CLadeeinheit&) = delete;
    CLadeeinheit& operator=(const CLadeeinheit&) = delete;

    // int id; int flag; the settings (embedded); the member list; the pair list; the four attachment
    // points; schema 2: three lashing parameters; schema 3: the defect list.
    void Write(ArchiveWriter& ar) const override;
    void Read(ArchiveReader& ar, unsigned schema) override;

    int GetId() const { return m_nId; }

    // Adds a member load: the placed load p (unless the unit holds it already), or without p one the plan
    // is to find by name and number (unless the unit names it already).
    void AddLadung(const char* pszName, int nNr, tagLGINFO* p);
    // Appends a defect; one of the same code is replaced (bReplace) or kept, dropping p.
    void AddMangel(CLgsMangel* p, bool bReplace);
    // Writes nId into bits 1 to 6 of the state word of every member load.
    void SetLgFlagBits(int nId);
    void ClearZPPtrTupel();
    // A corner's lashing point (sub-index 0; null where the corner has none).
    struct EckZurrpunkt
    {
        int nEcke = 0;
        int nSub = 0;
        const CZurrpunkt* pPunkt = nullptr;
    };
    // The corners' lashing points, corner 0 to 3 in turn. A query: the unit stays as it is.
    std::array<EckZurrpunkt, 4> GetEckZurrpunkte() const;
    // A const unit hands out its corners and their lashing points read-only, a writable one writable.
    const CAnschlagpunkt* GetAnschlagpunkt(int nCorner) const;
    CAnschlagpunkt* GetAnschlagpunkt(int nCorner);
    const CZurrpunkt* GetZurrpunkt(int nCorner, int nSub) const;
    CZurrpunkt* GetZurrpunkt(int nCorner, int nSub);
    void SetZurrpunkt(int nCorner, int nSub, const CZurrpunkt* p);
    int CountZurrpunkte() const;
    int GetSichgModus(int* pFlag) const;
    void SetSichgModus(int nModus, int nFlag);
    bool GetAnschlagpunktPos(int nCorner, double* pX, double* pY, double* pZ) const;
    bool GetAnschlagpunktPosVersetzt(int nCorner, double dx, double dy, double dz, double* pX, double* pY,
                                     double* pZ) const;
    // The box of the member loads where they stand now: smallest x, smallest y, length, width, highest
    // top, total mass (all 0 without a member on the plan).
    void GetAbmessungen(double* pX, double* pY, double* pLaenge, double* pBreite, double* pHoehe,
                        double* pMasse) const;
    void GetRechteck(double* pX, double* pY, double* pLaenge, double* pBreite) const;
    // Mass-weighted centre of the member loads, x and y from the box corner, z absolute. A unit without
    // mass has no centre: false, and the outputs are left alone.
    bool CalcSchwerpunkt(double* pX, double* pY, double* pZ) const;
    // The smallest permissible force (mode 0) or rail force (mode 1) of the pairs' points; -1.0 for
    // another mode or without a complete pair.
    double GetMinZurrpunktWert(int nMode) const;
    // Mode 0: the smallest lateral distance of the pairs' points; mode 1: the position of the rail of
    // the first pair's first point; -1.0 otherwise or when there is none.
    double GetMinZurrpunktWert2(int nMode) const;
    // The three lashing parameters (the first as result) and the number of pairs that have both points.
    int GetZurrParameter(int* p2, int* p3, int* pCount) const;
    // Steps through the member list; the placed load of the step, or null when the plan lacks it or at
    // the end (then pos equals the member count). Read-only from a const unit.
    const tagLGINFO* GetNextLadung(std::size_t& pos) const;
    tagLGINFO* GetNextLadung(std::size_t& pos);
    // The member loads on the plan, each once, in the order of their names and numbers.
    std::vector<const tagLGINFO*> GetLadungen() const;
    std::vector<tagLGINFO*> GetLadungen();
    // True when a member is linked to a load of the plan.
    bool HatLadungen() const;
    // Links the members not linked yet to the plan's loads by the names and numbers the file gave them;
    // a member linked already keeps its load whatever the plan named it since. The links keep the plan's
    // loads writable, so they are made from a writable plan.
    void VerbindeLadungen(CQOR* pPlan);
    // The load leaves the plan: a member that is the load leaves the unit, a blocking record that names it
    // names no item any more.
    void LadungGeht(const tagLGINFO* p);
    void ClearMaengel();
    int CountMaengel(int nCode) const;
    bool IsLgMarkiert() const;
    void SetLgMarkiert(unsigned char b);

    int m_nId = 0; // 1..63
    std::vector<std::unique_ptr<sLg>> m_Lgs;
    std::vector<std::unique_ptr<CLgsMangel>> m_Maengel;
    int m_nReserveMaengel = 0; // reserved, not stored
    // Set when the unit exists as such for the selections of the plan.
    int m_bVorhanden = 0;
    CWizardParams m_Wizard;
    std::vector<std::unique_ptr<sZPPtrTupel>> m_ZPPtrTupel;
    std::array<std::unique_ptr<CAnschlagpunkt>, 4> m_Anschlagpunkte;
    int m_nSichgModus = 0; // 0..3
    int m_nSichgFlag = 0;
    int m_nMapReserve[3] = {}; // reserved, not stored
    int m_nZurrParam[3] = {-1, -1, 0};
};
