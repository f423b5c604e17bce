// The coefficients page: the standard's radios, the ten coefficient fields, their limits and the
// user's own set.
#include "loadsecuring/CPgLgSichgPage4.h"

#include "loadsecuring/CPshLgSichgWizard.h"
#include "model/files/CustomNormParamsFile.h"
#include "model/securing/SicherungsEingaben.h"
#include "model/text/FormatArg.h"
#include "model/text/HtmlText.h"
#include "model/text/TextFormat.h"
#include "model/text/TextProvider.h"
#include "platform/ResourceModule.h"
#include "platform/SystemInfo.h"
#include "ui/CEditLast.h"
#include "ui/CommandUpdateEvent.h"
#include "ui/ControlId.h"
#include "ui/IButtonStrip.h"
#include "ui/IMessageBoxService.h"
#include "ui/PendingEdits.h"
#include "ui/ResourcePictures.h"
#include "ui/RibBtnStrip.h"

#include <QPainter>
#include <QRadioButton>

// Shows the securing standard as three radios and its coefficients c0..c9 as ten fields, and keeps
// the chosen standard (m_nNorm) and its set (m_Norm) in the wizard's params. The user's own set,
// its changed flag, standard 0's edited c5 and the file path are kept in the program run's
// GetNormen(), so they outlast the page; each is filled on first use. A radio switch goes through
// WechsleNorm, which first commits pending edits and keeps typed values when the user's set is
// left, then reloads ranges and fields. Only standard 2, the user's set, takes typing and can be
// saved to its file.
CPgLgSichgPage4::CPgLgSichgPage4(CPshLgSichgWizard* pWizard) : CPgLgSichgBase2(kTemplate, pWizard) {}

void CPgLgSichgPage4::GetHeaderBitmapId(quint32* pId)
{
    *pId = kHeaderBitmap;
}

int CPgLgSichgPage4::BuildHintHtml(std::intptr_t nArg, QString* pHtml)
{
    CPgLgSichgBase2::BuildHintHtml(nArg, pHtml);
    const ResourceModule* pModule = ResourceModule::Current();
    // A null pHtml or an empty template leaves pHtml unchanged, and 0 is returned either way.
    QString html = pModule && pHtml ? pModule->Html(kHint) : QString();
    if (html.isEmpty())
        return 0;
    // The note on typing and saving stands only while the user's own set is chosen.
    html.replace(QStringLiteral("<!--$<body>-->"), QStringLiteral("<body>"));
    html.replace(QStringLiteral("/*$endColor*/"), QStringLiteral("#C8D8ED"));
    html.replace(QStringLiteral("<!--$firstText-->"), QStringLiteral("first"));
    html.replace(QStringLiteral("<!--$visibleKasten1-->"),
                 Norm() == 2 ? QStringLiteral("first") : QStringLiteral("invisible"));
    *pHtml = html;
    return 0;
}

SNormParams& CPgLgSichgPage4::EigenerSatz()
{
    // On first use the set is made from SatzVon(0), which includes the edited c5. SatzVon(0) does
    // not read this optional, so nothing recurses. The reference returned points into the program
    // run.
    std::optional<SNormParams>& set = GetProgramRun().GetNormen().eigenerSatz;
    if (!set)
        set = SatzVon(0);
    return *set;
}

bool& CPgLgSichgPage4::EigenerSatzGeaendert()
{
    return GetProgramRun().GetNormen().bEigenerSatzGeaendert;
}

float& CPgLgSichgPage4::Norm0C5()
{
    std::optional<float>& c5 = GetProgramRun().GetNormen().fNorm0C5;
    // Until it is edited, c5 of standard 0 is the built-in value.
    if (!c5) {
        SNormParams s;
        SNormParams::GetStandard(0, &s);
        c5 = s.m_fKoeff[5];
    }
    return *c5;
}

QString& CPgLgSichgPage4::DateiPfad()
{
    return GetProgramRun().GetNormen().strDateiPfad;
}

QString CPgLgSichgPage4::SprachCode(const ProgramRun& run)
{
    // A code set in the run wins over the running module's; with neither, the code is empty.
    if (!run.GetNormen().strSprachCode.isEmpty())
        return run.GetNormen().strSprachCode;
    const ResourceModule* module = ResourceModule::Current();
    return module ? module->Code() : QString();
}

bool CPgLgSichgPage4::MitNorm0(const ProgramRun& run)
{
    return ResourceModule::IsGermanCode(SprachCode(run));
}

SNormParams CPgLgSichgPage4::SatzVon(int nNorm)
{
    // Standard 2 returns a copy of the user's set.
    if (nNorm == 2)
        return EigenerSatz();
    SNormParams s;
    SNormParams::GetStandard(nNorm, &s);
    if (nNorm == 0)
        s.m_fKoeff[5] = Norm0C5();
    return s;
}

int CPgLgSichgPage4::Norm() const
{
    // Without a wizard, standard 1 is assumed.
    return GetWizard() ? GetWizard()->GetParams().m_nNorm : 1;
}

bool CPgLgSichgPage4::OnInitDialog()
{
    CPgLgSichgBase2::OnInitDialog();
    SetPageTitle(kTitle, {});
    for (int i = 0; i < SNormParams::kAnzahl; ++i) {
        auto* edit = qobject_cast<CEditLast*>(ControlId::Find(this, kFelder[i]));
        if (!edit)
            continue;
        // c4 and c9 are read-only and show "n/a" while the standard has none.
        const bool bNurLesen = i == 4 || i == 9;
        // The read-only fields show resource string 559 when empty.
        edit->SetFormat(EditValue::kFloat, QStringLiteral("%.2f"),
                        bNurLesen ? std::optional<QString>(QString::fromStdString(LoadResString(559)))
                                  : std::nullopt);
        if (bNurLesen)
            edit->setReadOnly(true);
    }
    for (int i = 0; i < 3; ++i)
        if (auto* radio = qobject_cast<QRadioButton*>(ControlId::Find(this, kRadios[i])))
            radio->setText(QString::fromStdString(SNormParams::GetNormName(i)));
    // Without the first standard its radio goes and the others move up.
    if (!MitNorm0()) {
        if (QWidget* r0 = ControlId::Find(this, kRadios[0]))
            r0->hide();
        for (int id : {kRadios[1], kRadios[2]})
            if (QWidget* w = ControlId::Find(this, id))
                w->move(w->x(), w->y() - 24);
    }
    // kIdBild is the control that OnPaintCtrl draws.
    SubclassCtrl(kIdBild);
    return true;
}

void CPgLgSichgPage4::OnFirstEnter(int)
{
    if (!GetWizard())
        return;
    CWizardParams& wp = GetWizard()->GetParams();
    // On the first visit the standard is 0 where the language offers it, else 1, and its set is
    // copied into the params.
    wp.m_nNorm = MitNorm0() ? 0 : 1;
    wp.m_Norm = SatzVon(wp.m_nNorm);
}

void CPgLgSichgPage4::OnFirstActivate()
{
    // The default path is the CustomNormParamsFile name in the user's data folder.
    if (DateiPfad().isEmpty())
        DateiPfad() = GetUserDataPath(QString::fromLatin1(CustomNormParamsFile::kDateiName));
    SNormParams set;
    const auto status = CustomNormParamsFile::Load(DateiPfad().toStdString(), &set);
    // Whatever Load leaves in set becomes the user's set, which then counts as unchanged.
    EigenerSatz() = set;
    EigenerSatzGeaendert() = false;
    // Only a damaged file is reported, with its path escaped; any other status passes without a
    // message.
    if (status == CustomNormParamsFile::Status::kBeschaedigt) {
        IMessageBoxService::HtmlBox box;
        box.text = QString::fromStdString(FormatResChecked(61391, {EscapeHtml(DateiPfad().toStdString())}));
        box.captionId = 273;
        box.buttons = {{668, 668}};
        MessageBoxes().ShowHtml(this, box, nullptr);
    }
}

bool CPgLgSichgPage4::OnSetActive()
{
    const bool bOk = CPgLgSichgBase2::OnSetActive();
    const int nNorm = Norm();
    for (int i = 0; i < 3; ++i)
        if (auto* radio = qobject_cast<QRadioButton*>(ControlId::Find(this, kRadios[i])))
            radio->setChecked(i == nNorm);
    // The ranges are set for the chosen standard before the values go into the fields.
    SetBereiche();
    if (GetWizard())
        FelderAusSatz(GetWizard()->GetParams().m_Norm);
    return bOk;
}

bool CPgLgSichgPage4::OnKillActive()
{
    if (GetWizard())
        FelderInSatz(&GetWizard()->GetParams().m_Norm);
    // Under standard 2 the typed values also go into the user's set, not only into the params.
    if (Norm() == 2)
        FelderInSatz(&EigenerSatz());
    return CPgLgSichgBase2::OnKillActive();
}

void CPgLgSichgPage4::FelderAusSatz(const SNormParams& set)
{
    for (int i = 0; i < SNormParams::kAnzahl; ++i) {
        auto* edit = qobject_cast<CEditLast*>(ControlId::Find(this, kFelder[i]));
        if (!edit)
            continue;
        // c4 and c9 at 0.0 are shown as empty, which displays their read-only text.
        if ((i == 4 || i == 9) && set.m_fKoeff[i] == 0.0f)
            edit->SetText(std::nullopt);
        else
            edit->SetFloat(set.m_fKoeff[i]);
    }
}

void CPgLgSichgPage4::FelderInSatz(SNormParams* pSet) const
{
    for (int i = 0; i < SNormParams::kAnzahl; ++i)
        if (auto* edit = qobject_cast<CEditLast*>(ControlId::Find(this, kFelder[i]))) {
            const float fWert = edit->GetFloatOr(0.0f);
            // The value is read first, but a refused entry keeps the old coefficient.
            if (!edit->IsRefused())
                pSet->m_fKoeff[i] = fWert;
        }
}

void CPgLgSichgPage4::SetBereiche()
{
    const int nNorm = Norm();
    for (int i = 0; i < SNormParams::kAnzahl; ++i) {
        auto* edit = qobject_cast<CEditLast*>(ControlId::Find(this, kFelder[i]));
        if (!edit)
            continue;
        // A coefficient that has no range under this standard has its range cleared.
        if (const auto bereich = SicherungsEingaben::KoeffizientBereich(i, nNorm))
            edit->SetRange(bereich->first, bereich->second, Beschriftung(kBeschriftungen[i]));
        else
            edit->ClearRange();
    }
}

bool CPgLgSichgPage4::WechsleNorm(int nNorm)
{
    // Rejects an index outside 0..2, standard 0 where the language lacks it, and a missing wizard.
    if (nNorm < 0 || nNorm > 2 || (nNorm == 0 && !MitNorm0()) || !GetWizard())
        return false;
    CWizardParams& wp = GetWizard()->GetParams();
    if (!CommitPendingEdits(this)) {
        // The refused entry stays for correction under the standard it was typed for.
        for (int i = 0; i < 3; ++i)
            if (auto* radio = qobject_cast<QRadioButton*>(ControlId::Find(this, kRadios[i])))
                radio->setChecked(i == wp.m_nNorm);
        return false;
    }
    // When leaving the user's set, its typed values are saved into it before the fields are
    // overwritten.
    if (wp.m_nNorm == 2 && nNorm != 2)
        FelderInSatz(&EigenerSatz());
    wp.m_nNorm = nNorm;
    // The new standard's set replaces the set in the params; ranges, fields, radios and the
    // picture then follow it.
    wp.m_Norm = SatzVon(nNorm);
    SetBereiche();
    FelderAusSatz(wp.m_Norm);
    for (int i = 0; i < 3; ++i)
        if (auto* radio = qobject_cast<QRadioButton*>(ControlId::Find(this, kRadios[i])))
            radio->setChecked(i == nNorm);
    InvalidateCtrl(kIdBild);
    // Only the user's set is typed in: the fields say so at once.
    KickIdle();
    // The reach falls back to this page, so later pages must be passed again with the new set; for
    // example, reach 6 with this page at 4 becomes 4.
    if (GetWizard()->GetReach() > PageIndex())
        GetWizard()->SetReach(PageIndex());
    RefreshHint(0);
    return true;
}

bool CPgLgSichgPage4::SpeichereEigenenSatz()
{
    if (!CommitPendingEdits(this))
        return false;
    // Typed values reach the user's set only under standard 2; otherwise the set is saved as it
    // stands.
    if (Norm() == 2)
        FelderInSatz(&EigenerSatz());
    if (DateiPfad().isEmpty())
        DateiPfad() = GetUserDataPath(QString::fromLatin1(CustomNormParamsFile::kDateiName));
    std::string error;
    if (!CustomNormParamsFile::Save(DateiPfad().toStdString(), EigenerSatz(), &error)) {
        // The set stays modified and the old file stays as it was.
        IMessageBoxService::HtmlBox box;
        box.text = QString::fromStdString(
            FormatResChecked(61392, {EscapeHtml(DateiPfad().toStdString()), EscapeHtml(error)}));
        box.captionId = 273;
        box.iconId = 814;
        box.buttons = {{668, 668}};
        MessageBoxes().ShowHtml(this, box, nullptr);
        return false;
    }
    // The cleared flag disables the save button until the next edit.
    EigenerSatzGeaendert() = false;
    return true;
}

bool CPgLgSichgPage4::OnCommand(int id, int notifyCode, QObject* control)
{
    for (int i = 0; i < 3; ++i)
        if (id == kRadios[i]) {
            // The result is ignored, because a rejected switch has already reset the radios or
            // changed nothing.
            WechsleNorm(i);
            return true;
        }
    if (id == kIdSave) {
        SpeichereEigenenSatz();
        return true;
    }
    return CPgLgSichgBase2::OnCommand(id, notifyCode, control);
}

void CPgLgSichgPage4::OnEditCommit(int ctrlId, EditValue& value, int)
{
    const int nNorm = Norm();
    for (int i = 0; i < SNormParams::kAnzahl; ++i) {
        if (kFelder[i] != ctrlId)
            continue;
        // A typed coefficient lies in the field's range already (the field refuses any other); the limits
        // guard what the page shows from elsewhere.
        value.f = float(SicherungsEingaben::KlemmeKoeffizient(i, value.f, nNorm));
        // The clamped value goes into the params' set, whatever the standard.
        if (GetWizard())
            GetWizard()->GetParams().m_Norm.m_fKoeff[i] = value.f;
        // c5 under standard 0 is remembered, so switching away and back keeps it.
        if (i == 5 && nNorm == 0)
            Norm0C5() = value.f;
        // Under standard 2 the user's set takes the value too and is marked changed, which enables
        // saving.
        if (nNorm == 2) {
            EigenerSatz().m_fKoeff[i] = value.f;
            EigenerSatzGeaendert() = true;
        }
    }
}

void CPgLgSichgPage4::OnUpdateCommand(CommandUpdateEvent& query)
{
    const int id = int(query.Id());
    // c4 and c9 are never typed in: they are greyed as their neighbours are outside the user's set.
    for (int i = 0; i < SNormParams::kAnzahl; ++i)
        if (kFelder[i] == id) {
            query.Enable(Norm() == 2 && i != 4 && i != 9);
            return;
        }
    if (id == kIdSave) {
        // Saving needs the user's set to be chosen and changed since the last load or save.
        query.Enable(Norm() == 2 && EigenerSatzGeaendert());
        return;
    }
    CPgLgSichgBase2::OnUpdateCommand(query);
}

bool CPgLgSichgPage4::OnPaintCtrl(QWidget* ctrl, int id, QPainter& painter)
{
    if (id != kIdBild)
        return CPgLgSichgBase2::OnPaintCtrl(ctrl, id, painter);
    // The background is filled in every case.
    painter.fillRect(ctrl->rect(), QColor(200, 216, 237));
    // The picture appears only for standard 1, centred: a 64×32 image in a 200×100 control is
    // drawn at (68, 34).
    if (Norm() == 1) {
        const QImage bild = LoadCxImageFromResource(772, PICTURE_FORMAT_BITMAP);
        if (!bild.isNull())
            painter.drawImage(
                QPoint((ctrl->width() - bild.width()) / 2, (ctrl->height() - bild.height()) / 2), bild);
    }
    return true;
}

void CPgLgSichgPage4::OnRibBtnAdded(IButtonStrip* strip, int buttonId)
{
    CPgLgSichgBase2::OnRibBtnAdded(strip, buttonId);
    // After the base has run, the button's text is cleared, but only on a RibBtnStrip that has a
    // Strip(); other strips keep the text.
    if (auto* own = dynamic_cast<RibBtnStrip*>(strip); own && own->Strip())
        own->Strip()->SetButtonText(quint32(buttonId), QString());
}
