// The mass form: one mass in kilograms between a lower and an upper limit.
#pragma once

#include "catalogue/FormAblehnung.h"
#include "model/plan/PlanEingabe.h"
#include "ui/CDlgBase.h"

class CEditLast;

class CDlgEditGewicht : public CDlgBase
{
    Q_OBJECT

public:
    static constexpr quint32 kTemplateId = 794;
    static constexpr int kIdMasse = 1018;

    // OK with an empty or unreadable field is refused.
    static FormAblehnung Pruefe(bool bLeer);

    explicit CDlgEditGewicht(QWidget* parent = nullptr);

    double m_dMasse = 0.0; // tonnes
    // The limits in tonnes: a mass outside is refused with a message that names them.
    double m_dUntergrenze = 0.0;
    double m_dObergrenze = kLadungMasseGrenzeT;

    CEditLast* Feld() const;

protected:
    bool OnInitDialog() override;
    void OnOK() override;
    // The form has no default button in its strip: Return in the field is OK.
    void OnReturnWithoutDefault() override { OnOK(); }
};
