// The friction page: the mat, the friction values and their limits, and the check before going on.
#include "loadsecuring/CPgLgSichgPage5.h"

#include "loadsecuring/CPgLgSichgPage4.h"
#include "loadsecuring/CPshLgSichgWizard.h"
#include "model/securing/SicherungsEingaben.h"
#include "model/text/FormatArg.h"
#include "model/text/TextFormat.h"
#include "model/text/TextProvider.h"
#include "platform/ResourceModule.h"
#include "ui/CEditLast.h"
#include "ui/CommandUpdateEvent.h"
#include "ui/ControlId.h"
#include "ui/IMessageBoxService.h"

#include <QAbstractButton>

#include <algorithm>
#include <cmath>

// Collects the friction input of the wizard: whether a mat is used, the friction with and without
// a mat, the mat's qualifier and whether values above 0.2 are allowed. OnFirstEnter sets defaults
// in the wizard's params, OnSetActive shows them and OnKillActive stores them back. Each field's
// range runs from 0 to a maximum that depends on the standard chosen on the coefficients page and
// on the 0.2 check box, and the range is renewed when the box changes. Validate blocks any forward
// move until the field that counts holds a value of at least 0.
CPgLgSichgPage5::CPgLgSichgPage5(CPshLgSichgWizard* pWizard) : CPgLgSichgBase2(kTemplate, pWizard) {}

void CPgLgSichgPage5::GetHeaderBitmapId(quint32* pId)
{
    *pId = kHeaderBitmap;
}

CEditLast* CPgLgSichgPage5::Feld(int id) const
{
    return qobject_cast<CEditLast*>(ControlId::Find(this, id));
}

bool CPgLgSichgPage5::Checked(int id) const
{
    auto* b = qobject_cast<QAbstractButton*>(ControlId::Find(this, id));
    // A missing button reads as unchecked.
    return b && b->isChecked();
}

void CPgLgSichgPage5::SetChecked(int id, bool on)
{
    if (auto* b = qobject_cast<QAbstractButton*>(ControlId::Find(this, id)))
        b->setChecked(on);
}

int CPgLgSichgPage5::Norm() const
{
    // Without a wizard, standard 1 is assumed.
    return GetWizard() ? GetWizard()->GetParams().m_nNorm : 1;
}

int CPgLgSichgPage5::GeltendesFeld() const
{
    // The field that counts is the with-mat value when the mat is checked, and the without-mat
    // value otherwise.
    return Checked(kIdMatte) ? kIdMitMatte : kIdOhneMatte;
}

bool CPgLgSichgPage5::OnInitDialog()
{
    CPgLgSichgBase2::OnInitDialog();
    SetPageTitle(kTitle, {});
    for (int id : {kIdMitMatte, kIdOhneMatte})
        if (CEditLast* edit = Feld(id)) {
            edit->SetFormat(EditValue::kFloat, QStringLiteral("%.2f"));
            // An empty field reads as -1, the value the params use for no entry.
            edit->SetEmptyValueFloat(-1.0f);
        }
    SetBereiche();
    // The first standard knows neither the mat's certificate nor the limit of 0.2.
    const bool bDe = CPgLgSichgPage4::MitNorm0(GetProgramRun());
    for (int id : {kIdMatteNorm, kIdMatteZertifikat, kIdUeber02})
        if (QWidget* w = ControlId::Find(this, id))
            w->setVisible(!bDe);
    return true;
}

void CPgLgSichgPage5::SetBereiche()
{
    // The upper limit comes from the standard and the 0.2 check box; the lower limit is always 0.
    const double dMax = SicherungsEingaben::GroessteReibung(Norm(), Checked(kIdUeber02));
    for (int id : {kIdMitMatte, kIdOhneMatte})
        if (CEditLast* edit = Feld(id))
            edit->SetRange(0.0, dMax, QString::fromStdString(LoadResString(id == kIdMitMatte ? 463 : 464)));
}

void CPgLgSichgPage5::OnFirstEnter(int)
{
    if (!GetWizard())
        return;
    CWizardParams& wp = GetWizard()->GetParams();
    // On the first visit: no mat, 0.6 with a mat, qualifier 0, no value without a mat (-1), and
    // values above 0.2 allowed.
    wp.m_bAntirutschmatte = 0;
    wp.m_fReibungMitMatte = 0.6f;
    wp.m_nMatteQualifier = 0;
    wp.m_fReibungOhneMatte = -1.0f;
    wp.m_bReibungUeber02 = 1;
}

bool CPgLgSichgPage5::OnSetActive()
{
    const bool bOk = CPgLgSichgBase2::OnSetActive();
    if (!GetWizard())
        return bOk;
    const CWizardParams& wp = GetWizard()->GetParams();
    SetChecked(kIdMatte, wp.m_bAntirutschmatte != 0);
    SetChecked(kIdUeber02, wp.m_bReibungUeber02 != 0);
    // Qualifier 0 checks kIdMatteNorm, and any other value checks kIdMatteZertifikat.
    SetChecked(wp.m_nMatteQualifier == 0 ? kIdMatteNorm : kIdMatteZertifikat, true);
    // The ranges are renewed after the 0.2 check box is restored, so they use its stored state.
    SetBereiche();
    if (CEditLast* edit = Feld(kIdMitMatte))
        edit->SetFloat(wp.m_fReibungMitMatte);
    if (CEditLast* edit = Feld(kIdOhneMatte)) {
        // A negative stored value shows as an empty field.
        if (wp.m_fReibungOhneMatte < 0.0f)
            edit->SetText(std::nullopt);
        else
            edit->SetFloat(wp.m_fReibungOhneMatte);
    }
    return bOk;
}

bool CPgLgSichgPage5::OnKillActive()
{
    if (GetWizard()) {
        CWizardParams& wp = GetWizard()->GetParams();
        wp.m_bAntirutschmatte = Checked(kIdMatte) ? 1 : 0;
        wp.m_bReibungUeber02 = Checked(kIdUeber02) ? 1 : 0;
        // The qualifier is 1 only when the certificate is checked.
        wp.m_nMatteQualifier = Checked(kIdMatteZertifikat) ? 1 : 0;
        if (CEditLast* edit = Feld(kIdMitMatte))
            wp.m_fReibungMitMatte = edit->GetFloatOr(-1.0f);
        if (CEditLast* edit = Feld(kIdOhneMatte))
            wp.m_fReibungOhneMatte = edit->GetFloatOr(-1.0f);
    }
    return CPgLgSichgBase2::OnKillActive();
}

int CPgLgSichgPage5::Validate(int nTarget)
{
    // Going back or staying needs no check, so -1 is returned at once.
    if (nTarget <= PageIndex())
        return -1;
    CEditLast* edit = Feld(GeltendesFeld());
    // A refused entry has told the user what the field takes; the page stays.
    if (edit && !edit->CommitPending())
        return -2;
    const float f = edit ? edit->GetFloatOr(-1.0f) : -1.0f;
    // The negated test also catches NaN, and the -1 of an empty field fails it.
    if (!(f >= 0.0f)) {
        IMessageBoxService::HtmlBox box;
        const quint32 nText = GeltendesFeld() == kIdMitMatte ? 463 : 464;
        std::string was = LoadResString(nText);
        // The message names the field and adds its range text, escaped.
        if (edit)
            was += ' ' + edit->RangeText().toHtmlEscaped().toStdString();
        box.text = QString::fromStdString(FormatResChecked(455, {was}));
        box.captionId = 273;
        box.buttons = {{668, 668}};
        MessageBoxes().ShowHtml(this, box, nullptr);
        if (edit) {
            edit->setFocus(Qt::OtherFocusReason);
            edit->selectAll();
        }
        return -2;
    }
    // The values are stored before the target is returned.
    OnKillActive();
    // A jump beyond the next page goes no further than the wizard has been.
    if (nTarget != PageIndex() + 1 && GetWizard())
        return std::min(nTarget, std::max(PageIndex() + 1, GetWizard()->GetReach()));
    return -1;
}

void CPgLgSichgPage5::GetNextCommandId(int nId, int* pNext)
{
    // On this page the control after Back is kIdErklaerung.
    if (nId == CPshLgSichgWizard::kIdBack && pNext)
        *pNext = kIdErklaerung;
    else
        CPgLgSichgBase2::GetNextCommandId(nId, pNext);
}

bool CPgLgSichgPage5::OnCommand(int id, int notifyCode, QObject* control)
{
    CPshLgSichgWizard* wizard = GetWizard();
    if (id == kIdUeber02)
        SetBereiche();
    switch (id) {
    case kIdUeber02:
        // Under standard 1, unchecking the box cuts values above 0.2 down to 0.2 and sets the
        // reach to this page; the focus does not move.
        if (Norm() == 1 && !Checked(kIdUeber02)) {
            for (int feld : {kIdMitMatte, kIdOhneMatte})
                if (CEditLast* edit = Feld(feld); edit && edit->GetFloatOr(-1.0f) > 0.2f)
                    edit->SetFloat(0.2f);
            if (wizard)
                wizard->SetReach(PageIndex());
            return true;
        }
        // Otherwise the box is handled like a change of qualifier.
        [[fallthrough]];
    case kIdMatteNorm:
    case kIdMatteZertifikat:
        // Under standard 1 with kIdMatteNorm, the with-mat value is fixed at 0.6, and FeldOffen
        // keeps that field closed.
        if (Norm() == 1 && Checked(kIdMatteNorm))
            if (CEditLast* edit = Feld(kIdMitMatte))
                edit->SetFloat(0.6f);
        FokusInsGeoeffneteFeld();
        return true;
    case kIdMatte:
        // Toggling the mat changes which field counts, so pages beyond this one must be passed
        // again.
        if (wizard && wizard->GetReach() > PageIndex())
            wizard->SetReach(PageIndex());
        FokusInsGeoeffneteFeld();
        return true;
    case kIdErklaerung:
        RefreshHint(0);
        return true;
    default:
        return CPgLgSichgBase2::OnCommand(id, notifyCode, control);
    }
}

int CPgLgSichgPage5::BuildHintHtml(std::intptr_t nArg, QString* pHtml)
{
    CPgLgSichgBase2::BuildHintHtml(nArg, pHtml);
    const ResourceModule* pModule = ResourceModule::Current();
    // Template 692 is used where the language offers standard 0 and the standard is not 1;
    // otherwise 789.
    const quint32 nTemplate = CPgLgSichgPage4::MitNorm0(GetProgramRun()) && Norm() != 1 ? 692 : 789;
    QString html = pModule && pHtml ? pModule->Html(nTemplate) : QString();
    if (html.isEmpty())
        return 0;
    html.replace(QStringLiteral("<!--$<body>-->"), QStringLiteral("<body>"));
    html.replace(QStringLiteral("/*$endColor*/"), QStringLiteral("#F1F5FA"));
    // A checked kIdErklaerung hides the text and puts the table first; otherwise the text comes
    // first.
    if (Checked(kIdErklaerung)) {
        html.replace(QStringLiteral("<!--$visibleText-->"), QStringLiteral("invisible"));
        html.replace(QStringLiteral("<!--$firstTabelle-->"), QStringLiteral("first"));
    } else {
        html.replace(QStringLiteral("<!--$firstText-->"), QStringLiteral("first"));
    }
    html.replace(QStringLiteral("<!--$visibleKasten2-->"), QStringLiteral("invisible"));
    // The link styles for the pseudo-classes are inserted at the template's CSS marker.
    html.replace(QStringLiteral("/*$a:pseudo*/"),
                 QStringLiteral("a:link, a:visited, a:focus { font-weight:bold; color:#0040FF; "
                                "font-size:1.0em; } a:hover { background-color:#FFDF00; } a:active { "
                                "background-color:#FFBF00; }"));
    // Markers this state does not use.
    for (const char* marker : {"<!--$visibleText-->", "<!--$firstTabelle-->", "<!--$firstText-->"})
        html.replace(QLatin1String(marker), QString());
    *pHtml = html;
    return 0;
}

void CPgLgSichgPage5::OnHintLink(int nId, QString strArg)
{
    CPshLgSichgWizard* wizard = GetWizard();
    bool bOk = false;
    if (nId == 0x8004) {
        // Link 0x8004 carries a friction value; text that is not a number, or is infinite or
        // negative, is ignored.
        const double dWert = strArg.trimmed().toDouble(&bOk);
        if (!bOk || !std::isfinite(dWert) || dWert < 0.0)
            return;
        // The same limits as a typed value: above 0.2 only where the standard or the allowance permits.
        const double dReibung = SicherungsEingaben::KlemmeReibung(dWert, Norm(), Checked(kIdUeber02));
        // The value goes into the field that counts, clamped as a typed value is: with the mat
        // checked, 0.5 goes into the with-mat field.
        CEditLast* edit = Feld(GeltendesFeld());
        if (!edit)
            return;
        edit->SetFloat(float(dReibung));
        edit->setFocus();
        edit->selectAll();
        // The value was taken from the table: the explanation beside it is shown again.
        if (Checked(kIdErklaerung)) {
            SetChecked(kIdErklaerung, false);
            RefreshHint(0);
        }
    } else if (nId == 0x8005) {
        // Link 0x8005 carries the qualifier, 0 for kIdMatteNorm and 1 for kIdMatteZertifikat; any
        // other value is ignored.
        const int nIndex = strArg.trimmed().toInt(&bOk);
        if (!bOk || nIndex < 0 || nIndex > 1)
            return;
        SetChecked(nIndex == 0 ? kIdMatteNorm : kIdMatteZertifikat, true);
    } else {
        return;
    }
    // Either accepted link sets the reach back to this page when the reach lay beyond it.
    if (wizard && wizard->GetReach() > PageIndex())
        wizard->SetReach(PageIndex());
}

bool CPgLgSichgPage5::FeldOffen(int id) const
{
    // The without-mat field is open exactly when no mat is checked.
    if (id == kIdOhneMatte)
        return !Checked(kIdMatte);
    // The with-mat field is open when a mat is checked, unless standard 1 and kIdMatteNorm fix its
    // value. So at most one of the two fields is open at a time.
    return id == kIdMitMatte && Checked(kIdMatte) && !(Norm() == 1 && Checked(kIdMatteNorm));
}

void CPgLgSichgPage5::FokusInsGeoeffneteFeld()
{
    for (int id : {kIdMitMatte, kIdOhneMatte}) {
        CEditLast* edit = Feld(id);
        // Only a field that is disabled but should now be open is changed.
        if (!edit || edit->isEnabled() || !FeldOffen(id))
            continue;
        // Opened now, not at the next idle update, so that the focus can go there.
        edit->setEnabled(true);
        edit->setFocus(Qt::OtherFocusReason);
        edit->selectAll();
    }
}

void CPgLgSichgPage5::OnUpdateCommand(CommandUpdateEvent& query)
{
    const int id = int(query.Id());
    if (id == kIdOhneMatte || id == kIdMitMatte) {
        // Both fields are enabled by FeldOffen at every update.
        query.Enable(FeldOffen(id));
        return;
    }
    CPgLgSichgBase2::OnUpdateCommand(query);
}
