// The overhang form: the fields' ranges, the all-zero warning on OK.
#include "catalogue/CDlgLgUeberstand.h"

#include "catalogue/FigurFeld.h"

#include "model/text/TextProvider.h"
#include "ui/CEditLast.h"
#include "ui/ControlId.h"

#include <algorithm>

// Caps a value at its side's upper bound, for example 620 with a bound of 500 gives 500; values
// below the bound pass unchanged.
double CDlgLgUeberstand::Klemme(Rand eRand, double dMm)
{
    return std::min(dMm, Beschreibung(eRand).bereich.dMax);
}

FormAblehnung CDlgLgUeberstand::Pruefe(const std::array<double, 4>& dMm, bool bNullWarnung)
{
    // The warning applies only when every side is zero and the warning is switched on. It points
    // at the side A field; otherwise an empty refusal is returned.
    const bool alleNull = std::all_of(dMm.begin(), dMm.end(), [](double d) { return d == 0.0; });
    if (bNullWarnung && alleNull)
        return FormAblehnung{IdVon(Rand::kSeiteA), 88, QString::fromStdString(LoadResString(87)),
                             IMessageBoxService::Icon::Warning};
    return {};
}

CDlgLgUeberstand::CDlgLgUeberstand(QWidget* parent) : CDlgBase(kTemplateId, parent) {}

CEditLast* CDlgLgUeberstand::Feld(Rand eRand) const
{
    return qobject_cast<CEditLast*>(ControlId::Find(this, IdVon(eRand)));
}

bool CDlgLgUeberstand::OnInitDialog()
{
    CDlgBase::OnInitDialog();
    for (Rand r : kAlleRaender) {
        if (CEditLast* feld = Feld(r)) {
            feld->SetFormat(EditValue::kFloat, QStringLiteral("%.0f"));
            feld->SetAllowedChars(CEditLast::kDigits);
            // An overhang beyond its bound is refused with the range, never brought to it.
            BindeFeld(*feld, {Figur::kUeberstand, r});
            // Each side's stored value sits at the index kUeberstandVonRand gives and is shown
            // multiplied by 1000.
            feld->SetFloat(float(m_dWerte[std::size_t(kUeberstandVonRand[static_cast<int>(r)])] * 1000.0));
        }
    }
    return true;
}

void CDlgLgUeberstand::OnOK()
{
    std::array<double, 4> mm{};
    for (Rand r : kAlleRaender) {
        if (CEditLast* feld = Feld(r)) {
            // The focused field commits its text first, so the last typed value is the one read.
            if (feld->hasFocus())
                feld->CommitText(false);
            mm[std::size_t(kUeberstandVonRand[static_cast<int>(r)])] = Klemme(r, feld->GetFloat());
        }
    }
    const FormAblehnung ablehnung = Pruefe(mm, m_bNullWarnung);
    if (ablehnung.Abgelehnt()) {
        ablehnung.Zeige(this);
        return;
    }
    // Stored values are divided back by 1000, and only once the check has passed.
    for (std::size_t i = 0; i < 4; ++i)
        m_dWerte[i] = mm[i] / 1000.0;
    CDlgBase::OnOK();
}
