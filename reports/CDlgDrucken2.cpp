// The report dialog: the choices per vehicle and scope, their enabling, and Run, which writes the chosen
// reports into the report folder and hands the written ones to the PDF export.
#include "reports/CDlgDrucken2.h"

#include "model/base/ProgramFolders.h"
#include "model/plan/CLadeeinheit.h"
#include "model/plan/CQOR.h"
#include "model/plan/SicherungsStand.h"
#include "model/text/TextFormat.h"
#include "model/text/TextProvider.h"
#include "model/vehicle/CFahrzeug.h"
#include "model/vehicle/FahrzeugArt.h"
#include "reports/LgspsReport.h"
#include "reports/PdfExport.h"
#include "reports/PlanReport.h"
#include "reports/ReportTexts.h"
#include "ui/CDlgMsgboxHtml.h"
#include "ui/CRibBtnContainer.h"
#include "ui/CommandUpdateEvent.h"
#include "ui/ControlId.h"
#include "ui/IMessageBoxService.h"
#include "ui/ProgramRun.h"
#include "ui/RibBtnStrip.h"

#include <QAbstractButton>
#include <QLabel>

#include <algorithm>
#include <utility>

#include <system_error>

namespace {

using ReportTexts::Caption;
using ReportTexts::Text;

// Yields the container only for a RibBtnStrip; any other IButtonStrip gives null, which every
// caller checks.
CRibBtnContainer* Concrete(IButtonStrip* strip)
{
    auto* face = dynamic_cast<RibBtnStrip*>(strip);
    return face ? face->Strip() : nullptr;
}

} // namespace

// The report folder is fixed at construction, and m_export starts as the PDF export; Run calls
// whatever m_export holds and skips it when empty.
CDlgDrucken2::CDlgDrucken2(CQOR1Doc* pDoc, CFahrzeug* pVorn, CFahrzeug* pAnhaenger, QWidget* parent)
    : CDlgBase(kTemplateId, parent), m_pDoc(pDoc), m_pVorn(pVorn), m_pAnhaenger(pAnhaenger),
      m_ordner(GetReportFolder()), m_export(&PdfExport::ExportHtmlAsPdf)
{
}

std::string CDlgDrucken2::BerichtName(std::uint32_t textId, const std::vector<std::string>& fahrzeugNamen)
{
    // Put together as they are, so a "%" or "$S" in a name stays as it is.
    std::string name = LoadResString(textId);
    // Each vehicle name is quoted and appended; e.g. names "Truck" and "Trailer" give the text
    // followed by 'Truck', 'Trailer'.
    for (std::size_t i = 0; i < fahrzeugNamen.size(); ++i)
        name += (i == 0 ? " '" : ", '") + fahrzeugNamen[i] + "'";
    // Cleaned after joining, so a slash inside a vehicle name cannot create a subfolder.
    return SichererName(name);
}

// Works byte by byte: bytes below 0x20, DEL and both slashes become '_', while UTF-8 multi-byte
// characters pass unchanged because all their bytes are 0x80 or above.
std::string CDlgDrucken2::SichererName(std::string name)
{
    for (char& c : name)
        if (c == '/' || c == '\\' || static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            c = '_';
    // An empty name, ".", or ".." gets a leading '_', e.g. ".." becomes "_..", so the name is
    // never a directory reference.
    if (name.empty() || name == "." || name == "..")
        name = "_" + name;
    return name;
}

// Zero for no vehicle, a tractor, or a vehicle without a plan; otherwise it counts the non-null
// units whose securing state has a report.
int CDlgDrucken2::Einheiten(const CFahrzeug* f) const
{
    if (!f || f->GetArt() == FahrzeugArt::kSattelzugmaschine || !f->GetQor())
        return 0;
    // Only units with a verdict of a calculation have a securing report.
    const auto& einheiten = f->GetQor()->GetLadeeinheiten();
    return static_cast<int>(std::count_if(einheiten.begin(), einheiten.end(), [f](const CLadeeinheit* le) {
        return le && HatSicherungsBericht(GetSicherungsStand(*le, *f));
    }));
}

// An id that is not found, or is not a button, is ignored.
void CDlgDrucken2::SetChecked(int id, bool on)
{
    if (auto* b = qobject_cast<QAbstractButton*>(ControlId::Find(this, id)))
        b->setChecked(on);
}

// A missing control reads as unticked.
bool CDlgDrucken2::IsChecked(int id) const
{
    auto* b = qobject_cast<QAbstractButton*>(ControlId::Find(this, id));
    return b && b->isChecked();
}

// Tries a label first, then a button; an id that matches neither is ignored.
void CDlgDrucken2::SetCtrlText(int id, const QString& text)
{
    if (auto* label = qobject_cast<QLabel*>(ControlId::Find(this, id)))
        label->setText(text);
    else if (auto* b = qobject_cast<QAbstractButton*>(ControlId::Find(this, id)))
        b->setText(text);
}

// A vehicle's name may be longer than its field: it is shortened in the middle and shown whole in the
// field's tooltip.
void CDlgDrucken2::SetNameText(int id, const QString& name)
{
    auto* label = qobject_cast<QLabel*>(ControlId::Find(this, id));
    if (!label)
        return;
    // Elided to the label's content width at the time of the call, so the result depends on the
    // label's current size.
    const QString shown =
        label->fontMetrics().elidedText(name, Qt::ElideMiddle, label->contentsRect().width());
    label->setText(shown);
    // The tooltip is set only when something was cut; a name that fits leaves it empty.
    label->setToolTip(shown == name ? QString() : name);
}

void CDlgDrucken2::HideCtrl(int id)
{
    if (QWidget* w = ControlId::Find(this, id))
        w->hide();
}

bool CDlgDrucken2::OnInitDialog()
{
    // The base runs first, so the controls exist before they are looked up by id.
    CDlgBase::OnInitDialog();
    const bool bSattel = m_pVorn && m_pVorn->GetArt() == FahrzeugArt::kSattelzugmaschine;
    SetNameText(kIdNameVorn, QString::fromStdString(m_pVorn ? m_pVorn->m_strName : std::string()));
    // The load-plan report holds every section the vehicles offer: the vehicle data, the loading plan and
    // the load distribution (a tractor has the vehicle data only).
    for (int id : {kIdA1, kIdB1, kIdC1, kIdA2, kIdB2, kIdC2})
        SetChecked(id, IsAngeboten(id));

    // Without a trailer, its column is hidden, and the preview and the run strip move up by
    // kOhneAnhaengerVersatz as the dialog shrinks by the same amount.
    if (m_pAnhaenger) {
        SetNameText(kIdNameAnhaenger, QString::fromStdString(m_pAnhaenger->m_strName));
    } else {
        SetCtrlText(kIdGruppeVorn, QString::fromStdString(FormatS("$S:", 1, 267u)));
        for (int id : {kIdGruppeAnhaenger, kIdA2, kIdB2, kIdC2, kIdLgs2, kIdNameAnhaenger})
            HideCtrl(id);
        // Widgets are collected first and then moved, so each one found moves once; a missing one
        // is skipped.
        QList<QWidget*> unten;
        if (QWidget* w = ControlId::Find(this, kIdVorschau))
            unten.append(w);
        if (IButtonStrip* strip = FindRibBtnContainer(kIdRun))
            unten.append(strip->Window());
        for (QWidget* w : unten)
            w->move(w->x(), w->y() - kOhneAnhaengerVersatz);
        resize(width(), height() - kOhneAnhaengerVersatz);
    }

    // Export mode, the only one.
    setWindowTitle(Caption(145));
    HideCtrl(kIdVorschau);
    if (CRibBtnContainer* strip = Concrete(FindRibBtnContainer(kIdInfo)))
        strip->ShowButton(kIdInfo, false);
    if (QWidget* beide = ControlId::Find(this, kIdBeide))
        beide->show();

    // A tractor never has its securing box ticked; any other vehicle shows its unit count, e.g.
    // three units give the text with [3], and is ticked when the count is at least one.
    const int nVorn = Einheiten(m_pVorn);
    SetCtrlText(kIdLgs1,
                QString::fromStdString(bSattel ? FormatS("$S [$S]", 2, 185u, 559u)
                                               : FormatChecked("%s [%i]", {LoadResString(185), nVorn})));
    SetChecked(kIdLgs1, !bSattel && nVorn > 0);
    if (m_pAnhaenger) {
        const int nHinten = Einheiten(m_pAnhaenger);
        SetCtrlText(kIdLgs2, QString::fromStdString(FormatChecked("%s [%i]", {LoadResString(185), nHinten})));
        SetChecked(kIdLgs2, nHinten > 0);
    }
    // Plan scope is the default; WahlZurueck may then replace the scope and sections with the
    // choice remembered in this run.
    SetChecked(kIdPlan, true);
    WahlZurueck();
    // Triggers the enable pass, so the controls match the ticks set above.
    KickIdle();
    return true;
}

void CDlgDrucken2::WahlZurueck()
{
    // Acts only when a run exists and has remembered a scope. Each scope button is set, so only
    // the button matching the remembered scope stays ticked.
    if (!m_pRun || !m_pRun->GetBerichtswahl().nUmfang)
        return;
    const ProgramRun::Berichtswahl& w = m_pRun->GetBerichtswahl();
    const std::pair<int, int> umfaenge[] = {
        {kPlanBericht, kIdPlan}, {kSicherungsBericht, kIdSicherung}, {kBeide, kIdBeide}};
    for (const auto& [nUmfang, id] : umfaenge)
        SetChecked(id, nUmfang == *w.nUmfang);
    // A section these vehicles offer keeps its tick; the others stay as the vehicles set them.
    for (const auto& [id, bHaken] : w.abschnitte)
        if (IsAngeboten(id))
            SetChecked(id, bHaken);
}

// Only offered sections are written, so a section these vehicles lack keeps the value remembered
// from earlier vehicles.
void CDlgDrucken2::WahlMerken()
{
    if (!m_pRun)
        return;
    ProgramRun::Berichtswahl& w = m_pRun->GetBerichtswahl();
    w.nUmfang = GetUmfang();
    for (int id : {kIdA1, kIdB1, kIdC1, kIdLgs1, kIdA2, kIdB2, kIdC2, kIdLgs2})
        if (IsAngeboten(id))
            w.abschnitte[id] = IsChecked(id);
}

void CDlgDrucken2::OnRibBtnAdded(IButtonStrip* strip, int buttonId)
{
    CDlgBase::OnRibBtnAdded(strip, buttonId);
    CRibBtnContainer* concrete = Concrete(strip);
    if (!concrete)
        return;
    // Run becomes the default button with its caption and resources; Info only gets an icon.
    if (buttonId == kIdRun) {
        concrete->SetDefaultButton(kIdRun, this);
        concrete->SetButtonResource(kIdRun, 892);
        concrete->SetButtonText(kIdRun, Caption(113));
        concrete->SetButtonValue(kIdRun, 892);
    } else if (buttonId == kIdInfo) {
        concrete->SetButtonIcon(kIdInfo, 722);
    }
}

// Beide wins over Sicherung; with neither ticked, plan scope is assumed.
int CDlgDrucken2::GetUmfang() const
{
    if (IsChecked(kIdBeide))
        return kBeide;
    return IsChecked(kIdSicherung) ? kSicherungsBericht : kPlanBericht;
}

// The trailer's sections are read only when there is a trailer; otherwise they keep
// PlanReportAuswahl's initial values.
PlanReportAuswahl CDlgDrucken2::GetPlanAuswahl() const
{
    PlanReportAuswahl a;
    a.bA1 = IsChecked(kIdA1);
    a.bB1 = IsChecked(kIdB1);
    a.bC1 = IsChecked(kIdC1);
    if (m_pAnhaenger) {
        a.bA2 = IsChecked(kIdA2);
        a.bB2 = IsChecked(kIdB2);
        a.bC2 = IsChecked(kIdC2);
    }
    return a;
}

// Needs a scope that is not securing-only and at least one ticked section.
bool CDlgDrucken2::WillPlanBericht() const
{
    return GetUmfang() != kSicherungsBericht && GetPlanAuswahl().Irgendeine();
}

bool CDlgDrucken2::WillSicherungsBericht() const
{
    // Needs a scope that is not plan-only and a ticked securing box; the trailer's box counts only
    // when a trailer exists.
    return GetUmfang() != kPlanBericht && (IsChecked(kIdLgs1) || (m_pAnhaenger && IsChecked(kIdLgs2)));
}

bool CDlgDrucken2::IsRunEnabled() const
{
    return WillPlanBericht() || WillSicherungsBericht();
}

// B and C of the front vehicle are not offered for a tractor, the trailer's sections need a
// trailer, and each securing box needs at least one unit; A1 and any other id count as offered.
bool CDlgDrucken2::IsAngeboten(int id) const
{
    switch (id) {
    case kIdB1:
    case kIdC1:
        return !(m_pVorn && m_pVorn->GetArt() == FahrzeugArt::kSattelzugmaschine);
    case kIdLgs1:
        return Einheiten(m_pVorn) > 0;
    case kIdA2:
    case kIdB2:
    case kIdC2:
        return m_pAnhaenger != nullptr;
    case kIdLgs2:
        return Einheiten(m_pAnhaenger) > 0;
    default:
        return true;
    }
}

// Section boxes are enabled only when offered and included in the scope; e.g. with securing scope,
// A1 to C2 are disabled and each securing box depends on its unit count.
bool CDlgDrucken2::IsCtrlEnabled(int id) const
{
    const int umfang = GetUmfang();
    switch (id) {
    case kIdRun:
        return IsRunEnabled();
    case kIdA1:
    case kIdB1:
    case kIdC1:
    case kIdA2:
    case kIdB2:
    case kIdC2:
        return IsAngeboten(id) && umfang != kSicherungsBericht;
    case kIdLgs1:
    case kIdLgs2:
        return IsAngeboten(id) && umfang != kPlanBericht;
    default:
        return true;
    }
}

void CDlgDrucken2::OnUpdateCommand(CommandUpdateEvent& query)
{
    // Only Run and the section boxes are decided here; the scope buttons and every other id go to
    // the base.
    switch (query.Id()) {
    case kIdRun:
    case kIdA1:
    case kIdB1:
    case kIdC1:
    case kIdLgs1:
    case kIdA2:
    case kIdB2:
    case kIdC2:
    case kIdLgs2:
        query.Enable(IsCtrlEnabled(int(query.Id())));
        return;
    default:
        CDlgBase::OnUpdateCommand(query);
    }
}

bool CDlgDrucken2::OnCommand(int id, int notifyCode, QObject* control)
{
    // Only a notify code of 0 counts as a click for these ids.
    if (notifyCode == 0) {
        switch (id) {
        case kIdRun:
            Run();
            return true;
        case kIdInfo:
            Info();
            return true;
        case kIdPlan:
        case kIdSicherung:
        case kIdBeide:
            // The scope changes what is enabled at once.
            KickIdle();
            return true;
        default:
            break;
        }
    }
    // Everything else goes to the base, then to the enable pass, so enabling follows any tick
    // change.
    const bool handled = CDlgBase::OnCommand(id, notifyCode, control);
    KickIdle();
    return handled;
}

void CDlgDrucken2::Info()
{
    CDlgMsgboxHtml box(this);
    box.SetIconImage(814, CDlgMsgboxHtml::kIconPng);
    box.DoModalIds(214, 273, kIdOk, kIdOk);
}

std::vector<std::string> CDlgDrucken2::PlanBerichtFahrzeuge() const
{
    // Named after the vehicles whose sections it holds, so a combination's report is not the tractor's.
    const PlanReportAuswahl a = GetPlanAuswahl();
    std::vector<std::string> namen;
    // E.g. with only the trailer's sections ticked, the report is named after the trailer alone.
    if (m_pVorn && (a.bA1 || a.bB1 || a.bC1))
        namen.push_back(m_pVorn->m_strName);
    if (m_pAnhaenger && (a.bA2 || a.bB2 || a.bC2))
        namen.push_back(m_pAnhaenger->m_strName);
    return namen;
}

void CDlgDrucken2::Run()
{
    // The choice is remembered first, so it is kept even if a report fails.
    if (!IsRunEnabled())
        return;
    WahlMerken();
    const bool bPlan = WillPlanBericht();
    const bool bSicherung = WillSicherungsBericht();
    // Cleared, so a previous run's paths never reach the export.
    m_planPfad.clear();
    m_sicherungsPfad.clear();
    std::error_code ec;
    // create_directories reports through ec instead of throwing; a folder that cannot be made
    // shows up later as a report with no path.
    std::filesystem::create_directories(m_ordner, ec);
    const std::string vornName = m_pVorn ? m_pVorn->m_strName : std::string();
    const bool bLgsVorn = IsChecked(kIdLgs1);
    const bool bLgsAnhaenger = m_pAnhaenger && IsChecked(kIdLgs2);

    QStringList fehler;
    if (bPlan) {
        const std::string name = BerichtName(kTextPlanBericht, PlanBerichtFahrzeuge());
        // A false result and an empty path both count as failure and put the report's name on the
        // error list.
        if (!PlanReport::CreatePlanReport(m_pDoc, name, m_pVorn, m_pAnhaenger, GetPlanAuswahl(), m_ordner,
                                          &m_planPfad))
            m_planPfad.clear();
        if (m_planPfad.empty())
            fehler.append(QString::fromStdString(FormatResChecked(1383, {name})));
    }
    if (bSicherung) {
        // Named after the vehicles whose units it holds.
        std::vector<std::string> namen;
        if (bLgsVorn)
            namen.push_back(vornName);
        if (bLgsAnhaenger)
            namen.push_back(m_pAnhaenger->m_strName);
        const std::string name = BerichtName(kTextSicherungsBericht, namen);
        if (!LgspsReport::BuildLgspsReport(m_pDoc, name, bLgsVorn, bLgsAnhaenger, true, 3, 800,
                                           &m_sicherungsPfad, m_ordner, m_skizze))
            m_sicherungsPfad.clear();
        if (m_sicherungsPfad.empty())
            fehler.append(QString::fromStdString(FormatResChecked(1383, {name})));
    }

    QStringList html;
    // The plan report comes before the securing report, and only written reports are passed on.
    for (const std::string* pfad : {&m_planPfad, &m_sicherungsPfad})
        if (!pfad->empty())
            html.append(QString::fromStdString(*pfad));
    // Errors with no report written give the error icon and an extra line; with some written, a
    // warning is shown and the export still runs.
    if (!fehler.isEmpty()) {
        if (html.isEmpty())
            fehler.append(Text(1385));
        MessageBoxes().Show(this, Text(273), fehler.join(QLatin1Char('\n')),
                            html.isEmpty() ? IMessageBoxService::Icon::Error
                                           : IMessageBoxService::Icon::Warning,
                            IMessageBoxService::Buttons::Ok);
    }
    if (!html.isEmpty() && m_export)
        m_export(m_pDoc, html, QString::fromStdString(m_ordner.string()), this);
    // The dialog closes with kIdRun as its result, whether or not anything was written.
    done(kIdRun);
}
