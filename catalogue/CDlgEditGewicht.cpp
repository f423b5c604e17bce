// The mass form: a mass outside its limits refused on commit, an empty one on OK.
#include "catalogue/CDlgEditGewicht.h"

#include "catalogue/FigurFeld.h"

#include "ui/CEditLast.h"
#include "ui/ControlId.h"

#include <algorithm>

// Lets the user enter one mass, shown in kilograms and stored in tonnes. OnInitDialog binds the
// field to the range given by m_dUntergrenze and m_dObergrenze and shows m_dMasse. OnOK commits
// text still in the focused field, refuses an empty field through Pruefe, and only then converts
// back to tonnes and closes.
FormAblehnung CDlgEditGewicht::Pruefe(bool bLeer)
{
    if (bLeer)
        return FormAblehnung{kIdMasse, 263, FormAblehnung::MitAusruf(253), IMessageBoxService::Icon::Error};
    return {};
}

CDlgEditGewicht::CDlgEditGewicht(QWidget* parent) : CDlgBase(kTemplateId, parent) {}

CEditLast* CDlgEditGewicht::Feld() const
{
    return qobject_cast<CEditLast*>(ControlId::Find(this, kIdMasse));
}

bool CDlgEditGewicht::OnInitDialog()
{
    CDlgBase::OnInitDialog();
    if (CEditLast* feld = Feld()) {
        feld->SetFormat(EditValue::kDouble, QStringLiteral("%.0f"));
        feld->SetAllowedChars(CEditLast::kDigits);
        feld->SetEmptyValueDouble(0.0);
        BindeFeld(*feld, {Figur::kLadungMasse},
                  WertBereich{m_dUntergrenze * 1000.0, std::max(m_dUntergrenze, m_dObergrenze) * 1000.0});
        // A mass of 1.25 t shows as 1250.
        feld->SetDouble(m_dMasse * 1000.0);
        feld->setFocus();
        feld->selectAll();
    }
    return true;
}

void CDlgEditGewicht::OnOK()
{
    CEditLast* feld = Feld();
    if (feld && feld->hasFocus())
        feld->CommitText(false);
    const FormAblehnung ablehnung = Pruefe(!feld || feld->IsEmpty());
    if (ablehnung.Abgelehnt()) {
        ablehnung.Zeige(this);
        return;
    }
    // The field is present here, because Pruefe refused a missing field; 1250 kg is stored as 1.25
    // t.
    m_dMasse = feld->GetDouble() / 1000.0;
    CDlgBase::OnOK();
}
