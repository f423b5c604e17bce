// The overhang form: how far a load may stand over the load area at each of four sides.
#pragma once

#include "catalogue/FormAblehnung.h"
#include "model/vehicle/FahrzeugGrenzen.h"
#include "ui/CDlgBase.h"

#include <array>

class CEditLast;

class CDlgLgUeberstand : public CDlgBase
{
    Q_OBJECT

public:
    static constexpr quint32 kTemplateId = 567;
    // Field 0 to 3 has the id kIdErstes plus its place in the vehicle's overhang record
    // (SUeberstLG: front, rear, side B, side A); the form shows them as the usable-area form shows the
    // borders, front, side A, side B, rear, each labelled with the border it sets.
    static constexpr int kIdErstes = 1103;
    static constexpr int kIdVorn = kIdErstes + 0;
    static constexpr int kIdHinten = kIdErstes + 1;
    static constexpr int kIdSeiteB = kIdErstes + 2;
    static constexpr int kIdSeiteA = kIdErstes + 3;

    // The bound of the overhang in mm of field 0 to 3 (a typed one beyond it is refused): the front's,
    // and the rear's and the sides'.
    static constexpr WertBereich Bereich(int nFeld)
    {
        return nFeld == 0 ? FahrzeugGrenzen::kUeberstandVornMm : FahrzeugGrenzen::kUeberstandMm;
    }
    // An overhang in mm of field 0 to 3 brought within its bound (a stored value read at OK).
    static double Klemme(int nFeld, double dMm);
    // With the warning asked for, four zero values are refused.
    static FormAblehnung Pruefe(const std::array<double, 4>& dMm, bool bNullWarnung);

    explicit CDlgLgUeberstand(QWidget* parent = nullptr);

    // Metres; set before, read after OK.
    std::array<double, 4> m_dWerte{};
    // Whether four zero values are refused.
    bool m_bNullWarnung = false;

    CEditLast* Feld(int nFeld) const;

protected:
    bool OnInitDialog() override;
    void OnOK() override;
};
