// The new-vehicle form: name, kind and width of a vehicle made from a sample.
#pragma once

#include "catalogue/FormAblehnung.h"
#include "ui/CDlgBase.h"

#include "model/vehicle/FahrzeugGrenzen.h"

#include <array>
#include <functional>
#include <optional>

class CEditLast;
class QComboBox;

class CDlgDataOnNewFzg : public CDlgBase
{
    Q_OBJECT

public:
    static constexpr quint32 kTemplateId = 269;
    static constexpr int kIdName = 1014;
    static constexpr int kIdArten = 1149;
    static constexpr int kIdBreite = 1054;
    static constexpr int kIdBreiteText = 1133;
    static constexpr int kIdVariante1 = 1100;
    static constexpr int kIdVariante2 = 1101;

    // One entry of the kind list: its text and the vehicle kind it stands for.
    struct SEintrag
    {
        quint32 nText;
        int nArt;
    };
    static const std::array<SEintrag, 6>& Eintraege();

    // What choosing an entry does to the form.
    struct SZustand
    {
        double dBreiteVorgabe = 2550.0; // the width proposed when the sample's is not known, mm
        bool bBreiteSichtbar = true;    // the width field, and 1133 enabled
        bool bVarianten = false;        // the radio buttons 1100 and 1101
    };
    static SZustand Zustand(int nArt);
    // The load-area widths the form takes, mm (the one bound of the width); a width outside is refused
    // with a message naming them.
    static constexpr double kBreiteMinMm = FahrzeugGrenzen::kLadeflaecheBreiteMm.dMin;
    static constexpr double kBreiteMaxMm = FahrzeugGrenzen::kLadeflaecheBreiteMm.dMax;
    // The load-area width (mm) of the sample a kind and variant are made from; none when it cannot be
    // read.
    using BreitenVorschlag = std::function<std::optional<double>(int nArt, int nVariante)>;
    // The name must not be blank; the width must not be empty while it is shown.
    static FormAblehnung Pruefe(const QString& name, bool bBreiteLeer, bool bBreiteSichtbar);

    explicit CDlgDataOnNewFzg(QWidget* parent = nullptr);

    // Where the width field's proposal comes from; set before the form is shown. Without it the field
    // proposes the kind's SZustand::dBreiteVorgabe.
    void SetBreitenVorschlag(BreitenVorschlag vorschlag) { m_breitenVorschlag = std::move(vorschlag); }

    // Read after OK.
    QString m_strName;
    int m_nArt = 0;
    int m_nVariante = 1;    // 1 for radio 1100, 2 for 1101
    double m_dBreite = 0.0; // the load area's width in metres; 0 when the kind has no width field

    CEditLast* BreitenFeld() const;
    QComboBox* Liste() const;
    // Chooses the entry at `index` as the list does.
    void WaehleEintrag(int index);

protected:
    bool OnInitDialog() override;
    void OnOK() override;

private:
    // The chosen variant: 1 for radio 1100, 2 for 1101 (while the kind offers variants).
    int GewaehlteVariante() const;
    // Puts the proposal for the chosen kind and variant into the width field.
    void SchlageBreiteVor();

    BreitenVorschlag m_breitenVorschlag;
};
