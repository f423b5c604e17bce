// The overhang form: how far a load may stand over the load area at each of four sides.
#pragma once

#include "catalogue/FormAblehnung.h"
#include "model/vehicle/FigurBeschreibung.h"
#include "model/vehicle/UeberstandRand.h"
#include "ui/CDlgBase.h"

#include <array>

class CEditLast;

class CDlgLgUeberstand : public CDlgBase
{
    Q_OBJECT

public:
    static constexpr quint32 kTemplateId = 567;
    // Each field is bound to the border whose overhang it sets: its id is kIdErstes plus the overhang's
    // place in the vehicle's record (SUeberstLG: front, rear, side B, side A). The form shows the
    // borders as the usable-area form does, front, side A, side B, rear, each labelled with its border.
    static constexpr int kIdErstes = 1103;
    static constexpr int IdVon(Rand eRand) { return kIdErstes + kUeberstandVonRand[static_cast<int>(eRand)]; }

    // The overhang's description at a border: its bound (a typed one beyond it is refused), unit, step.
    static FigurBeschreibung Beschreibung(Rand eRand)
    {
        return BeschreibeFigur(Figur::kUeberstand, nullptr, eRand);
    }
    // An overhang in mm at a border brought within its bound (a stored value read at OK).
    static double Klemme(Rand eRand, double dMm);
    // With the warning asked for, four zero values are refused.
    static FormAblehnung Pruefe(const std::array<double, 4>& dMm, bool bNullWarnung);

    explicit CDlgLgUeberstand(QWidget* parent = nullptr);

    // Metres, in the order of the vehicle's overhang record; set before, read after OK.
    std::array<double, 4> m_dWerte{};
    // Whether four zero values are refused.
    bool m_bNullWarnung = false;

    CEditLast* Feld(Rand eRand) const;

protected:
    bool OnInitDialog() override;
    void OnOK() override;
};
