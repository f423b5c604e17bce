// The usable-load-area form: its twelve fields, the locked first group and the information box.
#include "catalogue/CDlgNutzbareLF.h"

#include "catalogue/FigurFeld.h"

#include "model/text/TextProvider.h"
#include "model/vehicle/CFahrzeug.h"
#include "model/vehicle/FahrzeugArt.h"
#include "model/vehicle/FigurBeschreibung.h"
#include "ui/CEditLast.h"
#include "ui/ControlId.h"
#include "ui/IMessageBoxService.h"

#include <algorithm>

// The button is hidden when the caller asks for it, or when an active vehicle is of kind
// kZugmaschine and IsArt5 holds; with no active vehicle only the caller's flag counts.
bool CDlgNutzbareLF::InfoVerborgen(bool bOhneInfo, const CFahrzeug* pAktiv)
{
    return bOhneInfo || (pAktiv && pAktiv->GetArt() == FahrzeugArt::kZugmaschine && pAktiv->IsArt5());
}

CDlgNutzbareLF::CDlgNutzbareLF(QWidget* parent) : CDlgBase(kTemplateId, parent) {}

CEditLast* CDlgNutzbareLF::Feld(int id) const
{
    return qobject_cast<CEditLast*>(ControlId::Find(this, id));
}

// The base set-up runs first, so the controls that Feld and ControlId::Find look up are in place
// before they are filled.
bool CDlgNutzbareLF::OnInitDialog()
{
    CDlgBase::OnInitDialog();
    setWindowTitle(QString::fromStdString(LoadResString(306)));
    // The border's enum value is its place in the vehicle's record, so one index picks both the
    // field in each group and the stored value.
    for (Rand r : kAlleRaender) {
        // A field's id is its group's first plus its border's place in the vehicle's record.
        const int i = static_cast<int>(r);
        const auto k = std::size_t(i);
        // The stored metres are shown in millimetres. What the field reads back at once is kept,
        // so OK can tell whether the field was touched. The field is enabled only when the first
        // group is not locked and the border is not freed.
        if (CEditLast* f = Feld(kIdLaengen + i)) {
            f->SetFormat(EditValue::kFloat, QStringLiteral("%.0f"));
            f->SetAllowedChars(CEditLast::kDigits);
            f->SetRestoreValueFloat(0.0f);
            BindeFeld(*f, {Figur::kNutzbareLFRand, r});
            f->SetFloat(float(m_Werte.dLaengen[k] * 1000.0));
            m_fLaengenGezeigt[k] = f->GetFloat();
            f->setEnabled(!m_bErsteGesperrt && !m_bFreigegeben[k]);
        }
        // Grid counts are whole numbers, and an emptied field reads as 0.
        if (CEditLast* f = Feld(kIdRaster + i)) {
            f->SetFormat(EditValue::kInt, QStringLiteral("%i"));
            f->SetEmptyValueInt(0);
            BindeFeld(*f, {Figur::kNutzbareLFRaster, r});
            f->SetInt(m_Werte.nRaster[k]);
        }
        // Unusable lengths are stored as float metres, shown in millimetres, and read as 0 when
        // emptied.
        if (CEditLast* f = Feld(kIdWerte + i)) {
            f->SetFormat(EditValue::kFloat, QStringLiteral("%.0f"));
            f->SetAllowedChars(CEditLast::kDigits);
            f->SetEmptyValueFloat(0.0f);
            BindeFeld(*f, {Figur::kNutzbareLFUnnutzbar, r});
            f->SetFloat(m_Werte.fWerte[k] * 1000.0f);
            m_fWerteGezeigt[k] = f->GetFloat();
        }
    }
    if (QWidget* info = ControlId::Find(this, kIdInfo))
        info->setVisible(!InfoVerborgen(m_bOhneInfo, m_pAktivFahrzeug));
    // The note shows as soon as any one border is freed.
    if (QWidget* hinweis = ControlId::Find(this, kIdFreiHinweis))
        hinweis->setVisible(std::find(m_bFreigegeben.begin(), m_bFreigegeben.end(), true) !=
                            m_bFreigegeben.end());
    // The first field that takes a figure.
    for (int id :
         {kIdLaengen + kVorn, kIdLaengen + kSeiteA, kIdLaengen + kSeiteB, kIdLaengen + kHinten, kIdRaster})
        if (CEditLast* erstes = Feld(id); erstes && erstes->isEnabled()) {
            // The order is front, side A, side B, rear, then the first grid count. When none of
            // these is enabled, nothing takes the focus.
            erstes->setFocus();
            erstes->selectAll();
            break;
        }
    return true;
}

// Only notify code 0 from the information control opens the box, which has a single OK button.
// Every other command goes to the base.
bool CDlgNutzbareLF::OnCommand(int id, int notifyCode, QObject* control)
{
    if (id == kIdInfo && notifyCode == 0) {
        IMessageBoxService::HtmlBox box;
        box.textId = 711;
        box.captionId = 273;
        box.buttons = {{CDlgBase::kIdOk, CDlgBase::kIdOk}};
        MessageBoxes().ShowHtml(this, box, nullptr);
        return true;
    }
    return CDlgBase::OnCommand(id, notifyCode, control);
}

void CDlgNutzbareLF::OnOK()
{
    for (int i = 0; i < 4; ++i) {
        const auto k = std::size_t(i);
        // Only the field that has the focus can still hold text it has not taken in, so its text
        // is committed before the values are read.
        for (int id : {kIdLaengen + i, kIdRaster + i, kIdWerte + i})
            if (CEditLast* f = Feld(id); f && f->hasFocus())
                f->CommitText(false);
        // A length shown rounded to the millimetre and left so keeps its value to the last digit.
        if (CEditLast* f = Feld(kIdLaengen + i); f && f->GetFloat() != m_fLaengenGezeigt[k])
            m_Werte.dLaengen[k] = f->GetFloat() / 1000.0;
        // Grid counts are always copied back, because an int round trip loses nothing.
        if (CEditLast* f = Feld(kIdRaster + i))
            m_Werte.nRaster[k] = f->GetInt();
        if (CEditLast* f = Feld(kIdWerte + i); f && f->GetFloat() != m_fWerteGezeigt[k])
            m_Werte.fWerte[k] = float(f->GetFloat() / 1000.0);
    }
    // The base closes the form only after every value has been written back.
    CDlgBase::OnOK();
}
