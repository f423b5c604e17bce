// The usable-load-area form: margins, grid counts and further lengths of a vehicle's load area.
#pragma once

#include "ui/CDlgBase.h"

#include <array>

class CEditLast;
class CFahrzeug;

// Three groups of four values, one per side of the load area, each within its bound of FahrzeugGrenzen:
// the margins (mm), the grid counts and the unusable lengths (mm). The rows run front, side A, side B,
// rear; a field's id is its group's first id plus the side's place in the vehicle's record (front 0,
// side A 1, rear 2, side B 3). OK gives back each value as its field holds it; a field left as it was
// shown gives back the value it was given.
class CDlgNutzbareLF : public CDlgBase
{
    Q_OBJECT

public:
    static constexpr quint32 kTemplateId = 381;
    static constexpr int kIdInfo = 709;
    // The note shown while an overhang frees a border.
    static constexpr int kIdFreiHinweis = 1119;
    // The first field of each group.
    static constexpr int kIdLaengen = 1103;
    static constexpr int kIdRaster = 1109;
    static constexpr int kIdWerte = 1114;
    // The sides in the order of the vehicle's record.
    static constexpr int kVorn = 0;
    static constexpr int kSeiteA = 1;
    static constexpr int kHinten = 2;
    static constexpr int kSeiteB = 3;

    struct Werte
    {
        std::array<double, 4> dLaengen{}; // metres
        std::array<int, 4> nRaster{};
        std::array<float, 4> fWerte{}; // metres
    };

    // The information button is hidden when the caller asks for it or the active vehicle is a van.
    static bool InfoVerborgen(bool bOhneInfo, const CFahrzeug* pAktiv);

    explicit CDlgNutzbareLF(QWidget* parent = nullptr);

    Werte m_Werte;
    bool m_bOhneInfo = false;
    bool m_bErsteGesperrt = false;
    // The borders (in the order of the vehicle's record) an overhang frees: their margins do not apply,
    // so their fields are greyed and keep the stored margin, and the note says why.
    std::array<bool, 4> m_bFreigegeben{};
    const CFahrzeug* m_pAktivFahrzeug = nullptr;

    CEditLast* Feld(int id) const;

protected:
    bool OnInitDialog() override;
    bool OnCommand(int id, int notifyCode, QObject* control) override;
    void OnOK() override;

private:
    // What each length field showed when the form opened, in mm: an unchanged field keeps its value.
    std::array<float, 4> m_fLaengenGezeigt{};
    std::array<float, 4> m_fWerteGezeigt{};
};
