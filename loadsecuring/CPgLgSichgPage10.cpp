// The lashing-points page of the load-securing wizard.
#include "loadsecuring/CPgLgSichgPage10.h"

#include "loadsecuring/CPgLgSichgPage4.h"
#include "loadsecuring/CPshLgSichgWizard.h"
#include "loadsecuring/ILgSicherungView.h"
#include "loadsecuring/SZurrschienenKlick.h"
#include "model/base/AppHelpers.h"
#include "model/plan/CLadeeinheit.h"
#include "model/plan/CQOR.h"
#include "model/securing/ZurrGeometrie.h"
#include "model/text/FormatArg.h"
#include "model/text/TextFormat.h"
#include "model/vehicle/CFahrzeug.h"
#include "model/vehicle/CZurrschiene.h"
#include "platform/ResourceModule.h"
#include "ui/CEditLast.h"
#include "ui/CommandUpdateEvent.h"
#include "ui/ControlId.h"
#include "ui/IMessageBoxService.h"
#include "ui/NotifyEvent.h"

#include <QAbstractButton>
#include <QFocusEvent>
#include <QLabel>
#include <QPainter>

#include <algorithm>
#include <iterator>
#include <list>

namespace {

// Used for both entries of the single button pair in every message box this page shows.
constexpr int kOk = 668;

// The controls shown only while the lashings go to the rails, and only while they go to points.
constexpr int kNurSchienen[] = {1314, 1316, 1317, 1247, 1318, 1191, 1192};
// ZeigeOption shows the first list and hides the second while lashings go to rails (Option() 1),
// and the reverse while they go to points; a control in neither list keeps its visibility.
constexpr int kNurPunkte[] = {1315, 1321, 1322, 1320, 1319, 1246, 1140, 1138, 1139};

// The field colours of the current corner: first and second slot.
QColor FeldFarbe(int nSub)
{
    // ColourFields paints only the current corner's field with this colour; slot 1 gives one shade
    // and any other slot value the other.
    return nSub == 1 ? QColor(255, 131, 6) : QColor(198, 90, 19);
}

// Resource text as a std::string, for the message parts assembled in Validate.
std::string Text(quint32 id)
{
    const ResourceModule* m = ResourceModule::Current();
    // Without a current resource module the text is empty, so the message is built from empty
    // parts.
    return m ? m->String(id).toStdString() : std::string();
}

} // namespace

CPgLgSichgPage10::CPgLgSichgPage10(CPshLgSichgWizard* pWizard) : CPgLgSichgBase2(kTemplate, pWizard) {}

void CPgLgSichgPage10::GetHeaderBitmapId(quint32* pId)
{
    *pId = kHeaderBitmap;
}

bool CPgLgSichgPage10::OnInitDialog()
{
    // The base dialog setup runs first so the controls exist before they are titled, configured
    // and subclassed below.
    CPgLgSichgBase2::OnInitDialog();
    SetPageTitle(kTitle, {});
    if (const ResourceModule* pModule = ResourceModule::Current()) {
        m_bildSkizze = pModule->Bitmap(kSkizze);
        // These five images are indexed by the wizard's detail value 0 to 4; Erstbetreten picks
        // one of them as the selection picture.
        const quint32 bilder[5] = {734, 790, 735, 737, 736};
        for (int i = 0; i < 5; ++i)
            m_bilder[std::size_t(i)] = pModule->Bitmap(bilder[i]);
    }
    // Each of the four corner fields takes a point name; the installed filter routes their
    // focus-in events to eventFilter and then FeldFokus.
    for (int id : kIdFeld)
        if (CEditLast* e = Feld(id)) {
            e->SetFormat(EditValue::kText);
            e->SetAllowedChars(QStringLiteral("LRV0123456789"));
            // Lower-case l, r and v are mapped to upper case, so the allowed and once-only sets
            // only need the upper-case letters.
            e->SetCharMap(QStringLiteral("lrv"), QStringLiteral("LRV"));
            e->SetOnceOnlyChars(QStringLiteral("LRV"));
            e->SetEmptyValueText(QString());
            e->installEventFilter(this);
        }
    if (CEditLast* e = Feld(kIdSchienenPos)) {
        // The rail position is whole millimetres: digits only, so no sign or decimal point can be
        // typed.
        e->SetFormat(EditValue::kDouble, QStringLiteral("%.0f"));
        e->SetAllowedChars(CEditLast::kDigits);
        // An empty field reads as -1, which SchienenPosGesetzt treats as clearing the corner's
        // rail point.
        e->SetEmptyValueDouble(-1.0);
        e->installEventFilter(this);
    }
    // Both picture controls are subclassed so their painting comes to OnPaintCtrl.
    SubclassCtrl(kIdSkizze);
    SubclassCtrl(kIdWahlBild);
    return true;
}

CEditLast* CPgLgSichgPage10::Feld(int id) const
{
    // Null when the id is missing or is not a CEditLast; every caller checks before use.
    return qobject_cast<CEditLast*>(ControlId::Find(this, id));
}

bool CPgLgSichgPage10::Checked(int id) const
{
    auto* b = qobject_cast<QAbstractButton*>(ControlId::Find(this, id));
    return b && b->isChecked();
}

void CPgLgSichgPage10::SetChecked(int id, bool on)
{
    if (auto* b = qobject_cast<QAbstractButton*>(ControlId::Find(this, id)))
        b->setChecked(on);
}

int CPgLgSichgPage10::Ecke() const
{
    CLadeeinheit* u = GetLadeeinheit();
    // The securing mode's return value is the current corner 0 to 3; -1 stands for no unit.
    return u ? u->GetSichgModus(nullptr) : -1;
}

int CPgLgSichgPage10::Sub() const
{
    int nFlag = 0;
    if (CLadeeinheit* u = GetLadeeinheit())
        u->GetSichgModus(&nFlag);
    // Only a flag of exactly 1 selects the second slot; 0, 2 or any other flag reads as the first
    // slot.
    return nFlag == 1 ? 1 : 0;
}

int CPgLgSichgPage10::Option() const
{
    // 1 means the lashings go to rails and 0 to points; without a wizard the page falls back to
    // points.
    return GetWizard() && GetWizard()->GetParams().m_nQuerQuelle == 1 ? 1 : 0;
}

CZurrschiene* CPgLgSichgPage10::Schiene(int nIndex) const
{
    CFahrzeug* f = GetFahrzeug();
    if (!f || nIndex < 0 || nIndex >= int(f->m_Zurrschienen.size()))
        return nullptr;
    // The index counts from the front of the vehicle's rail list; indexes outside it give null
    // above.
    return std::next(f->m_Zurrschienen.begin(), nIndex)->get();
}

CZurrschiene* CPgLgSichgPage10::GewaehlteSchiene() const
{
    // Rail 1's radio is tested first, so it wins if both were checked; with neither checked no
    // rail is chosen.
    if (Checked(kIdSchiene1))
        return Schiene(0);
    if (Checked(kIdSchiene2))
        return Schiene(1);
    return nullptr;
}

void CPgLgSichgPage10::RepaintView(bool)
{
    // The flag is ignored: every call repaints the view at once when there is one.
    CPshLgSichgWizard* wizard = GetWizard();
    if (wizard && wizard->GetView())
        wizard->GetView()->RepaintView();
}

void CPgLgSichgPage10::Meldung(int nText)
{
    // Shows the text with caption 273 and the single OK button; the answer is not read.
    IMessageBoxService::HtmlBox box;
    box.textId = nText;
    box.captionId = 273;
    box.buttons = {{kOk, kOk}};
    MessageBoxes().ShowHtml(this, box, nullptr);
}

// --- the geometry -------------------------------------------------------------------------------------

void CPgLgSichgPage10::UpdateZurrBereiche(int nWahl)
{
    CFahrzeug* f = GetFahrzeug();
    CLadeeinheit* u = GetLadeeinheit();
    // The zones are computed for the current corner, so SetEcke recalls this when the corner
    // changes.
    if (f && u)
        ZurrGeometrie::UpdateZurrBereiche(*f, *u, nWahl, Ecke());
}

int CPgLgSichgPage10::AutoAssignZurrpunkte(int nS)
{
    CFahrzeug* f = GetFahrzeug();
    CLadeeinheit* u = GetLadeeinheit();
    if (!f || !u || !GetWizard())
        return 0;
    // Returns 0 without vehicle, unit or wizard; Erstbetreten reads any result below 4 as an
    // incomplete assignment and warns.
    return ZurrGeometrie::AutoAssignZurrpunkte(*f, *u, GetWizard()->GetParams().m_nDetailWert, nS, m_scratch);
}

CZurrpunkt* CPgLgSichgPage10::FindBestZurrpunkt(int nEcke, bool bSchienen, double ideal, double a1, double a2,
                                                double dXGrenze, double dYGrenze)
{
    CFahrzeug* f = GetFahrzeug();
    CLadeeinheit* u = GetLadeeinheit();
    // Shares the scratch storage with AutoAssignZurrpunkte; null when vehicle or unit is missing.
    if (!f || !u)
        return nullptr;
    return ZurrGeometrie::FindBestZurrpunkt(*f, *u, nEcke, bSchienen, ideal, a1, a2, dXGrenze, dYGrenze,
                                            m_scratch);
}

bool CPgLgSichgPage10::AssignZurrpunktByName(const QString& strName, int nEcke, int nSub)
{
    CFahrzeug* f = GetFahrzeug();
    CLadeeinheit* u = GetLadeeinheit();
    // False when vehicle or unit is missing, otherwise whatever the name assignment reports.
    return f && u && ZurrGeometrie::AssignZurrpunktByName(*f, *u, strName.toStdString(), nEcke, nSub);
}

void CPgLgSichgPage10::AssignRailPoint(int nEcke, int nSub, CZurrschiene* pSchiene, double dPos)
{
    CFahrzeug* f = GetFahrzeug();
    CLadeeinheit* u = GetLadeeinheit();
    if (f && u)
        ZurrGeometrie::AssignRailPoint(*f, *u, nEcke, nSub, pSchiene, dPos);
}

void CPgLgSichgPage10::CommitZurrpunktName(int nFeldId, int nSub)
{
    CEditLast* e = Feld(nFeldId);
    CFahrzeug* f = GetFahrzeug();
    CLadeeinheit* u = GetLadeeinheit();
    const auto* it = std::find(kIdFeld.begin(), kIdFeld.end(), nFeldId);
    if (!e || !f || !u || it == kIdFeld.end())
        return;
    // The corner is the field's position in kIdFeld: the third field's id gives corner 2.
    const int nEcke = int(it - kIdFeld.begin());
    std::string strName;
    // The typed text is normalised for the vehicle's kind of side; the field then shows the
    // normalised form.
    if (ZurrGeometrie::NormalisiereName(e->GetText().toStdString(), ZurrGeometrie::SeitenArt(*f), &strName)) {
        const QString name = QString::fromStdString(strName);
        e->SetText(name);
        if (AssignZurrpunktByName(name, nEcke, nSub)) {
            e->SetText(name);
            if (GetWizard())
                GetWizard()->SetReach(kIndex);
        } else {
            // The name did not match a point: all four fields are rewritten from the unit's slots,
            // which drops the typed text.
            ShowZurrpunktNamen(nSub);
        }
    } else {
        // Not a name: the field shows the slot's point again.
        CZurrpunkt* p = u->GetZurrpunkt(nEcke, nSub);
        // Rail points are shown in the position field instead, so a rail slot leaves the name
        // field empty.
        e->SetText(p && !(p->m_nFlags & CZurrpunkt::kAnSchiene)
                       ? std::optional<QString>(QString::fromStdString(p->GetName()))
                       : std::nullopt);
    }
    // The position field and the view are refreshed whatever the outcome above.
    ShowRailPos();
    RepaintView(true);
}

// --- showing ------------------------------------------------------------------------------------------

void CPgLgSichgPage10::ShowZurrpunktNamen(int nSub)
{
    CLadeeinheit* u = GetLadeeinheit();
    // The wizard learns which slot the fields now show before they are filled.
    if (GetWizard())
        GetWizard()->SetEckeSub(nSub);
    for (int i = 0; i < 4; ++i)
        if (CEditLast* e = Feld(kIdFeld[std::size_t(i)])) {
            CZurrpunkt* p = u ? u->GetZurrpunkt(i, nSub) : nullptr;
            // Empty slots and rail points both leave the field empty; only slots holding a vehicle
            // point show a name.
            if (p && !(p->m_nFlags & CZurrpunkt::kAnSchiene))
                e->SetText(QString::fromStdString(p->GetName()));
            else
                e->SetText(std::nullopt);
        }
}

void CPgLgSichgPage10::ColourFields()
{
    // With no current corner (-1) no index matches, so all four fields turn white.
    const int nEcke = Ecke();
    for (int i = 0; i < 4; ++i)
        if (CEditLast* e = Feld(kIdFeld[std::size_t(i)]))
            e->SetBkColor(i == nEcke ? FeldFarbe(Sub()) : QColor(Qt::white));
}

void CPgLgSichgPage10::ShowRailPos()
{
    CEditLast* e = Feld(kIdSchienenPos);
    CLadeeinheit* u = GetLadeeinheit();
    if (!e)
        return;
    // The allowed range is refreshed first so the value set below is checked against the current
    // rail.
    SetSchienenPosBereich();
    const CFahrzeug* f = GetFahrzeug();
    CZurrpunkt* p = u && f ? u->GetZurrpunkt(Ecke(), Sub()) : nullptr;
    // Positions are shown in millimetres: a point at 1.25 along the loading length shows as 1250.
    if (p && (p->m_nFlags & CZurrpunkt::kAnSchiene))
        e->SetDouble(p->GetPosX(f->GetLFLaenge()) * 1000.0);
    else
        e->SetText(std::nullopt);
    // The rail radios follow the slot's rail.
    if (p && p->GetZurrschiene()) {
        // The radios move only when the slot has a rail; otherwise the user's choice is kept for
        // the next typed position.
        SetChecked(kIdSchiene1, p->GetZurrschiene() == Schiene(0));
        SetChecked(kIdSchiene2, p->GetZurrschiene() == Schiene(1));
    }
}

void CPgLgSichgPage10::ZeigeOption()
{
    const bool bSchienen = Option() == 1;
    // One of the two control lists is always visible and the other hidden, depending on the
    // lashing source.
    for (int id : kNurSchienen)
        if (QWidget* w = ControlId::Find(this, id))
            w->setVisible(bSchienen);
    for (int id : kNurPunkte)
        if (QWidget* w = ControlId::Find(this, id))
            w->setVisible(!bSchienen);
    // The radio matching the stored source is checked, so the radios agree with the wizard's
    // parameter.
    SetChecked(bSchienen ? kIdSchienen : kIdPunkte, true);
}

void CPgLgSichgPage10::SetEcke(int nEcke, int nSub)
{
    CLadeeinheit* u = GetLadeeinheit();
    if (!u)
        return;
    // The old corner is read before the mode is overwritten, so the change test below compares two
    // different values.
    const int nAlt = Ecke();
    u->SetSichgModus(nEcke, nSub);
    if (GetWizard())
        GetWizard()->SetEcke(nEcke);
    SetChecked(kIdZweiter, nSub == 1);
    // An out-of-range corner leaves the corner radios as they were.
    if (nEcke >= 0 && nEcke <= 3)
        SetChecked(kIdEcke0 + nEcke, true);
    // Zones are recomputed only on a corner change; switching slots within a corner keeps them.
    if (nAlt != nEcke && GetWizard())
        UpdateZurrBereiche(GetWizard()->GetParams().m_nDetailWert);
    ColourFields();
    ShowRailPos();
}

void CPgLgSichgPage10::Aktualisiere(bool bSofort)
{
    ShowZurrpunktNamen(Sub());
    ColourFields();
    ShowRailPos();
    RepaintView(bSofort);
}

// --- entering -----------------------------------------------------------------------------------------

void CPgLgSichgPage10::Erstbetreten()
{
    // Set before anything else, so OnFirstActivate never repeats this, even when the wizard is
    // missing.
    m_bErstGetan = true;
    CPshLgSichgWizard* wizard = GetWizard();
    CLadeeinheit* u = GetLadeeinheit();
    if (!wizard)
        return;
    const int nWahl = wizard->GetParams().m_nDetailWert;
    // A detail value outside 0 to 4 falls back to image 0: a value of 7 shows the first image.
    m_bildWahl = m_bilder[std::size_t(nWahl >= 0 && nWahl <= 4 ? nWahl : 0)];
    if (auto* text = qobject_cast<QLabel*>(ControlId::Find(this, kIdWahlText)))
        text->setText(QString::fromStdString(FormatAuswahlText(unsigned(std::max(nWahl, 0)), false)));
    // A unit with no corner yet starts at corner 0, first slot.
    if (u && u->GetSichgModus(nullptr) < 0)
        u->SetSichgModus(0, 0);
    ShowZurrpunktNamen(0);
    ShowRailPos();
    UpdateZurrBereiche(nWahl);
    // Points are proposed only when the wizard asks for it; the fields are then refilled with the
    // result.
    if (wizard->IsZurrpunkteVorschlagen() && u) {
        const int n = AutoAssignZurrpunkte(Option());
        ShowZurrpunktNamen(Sub());
        ShowRailPos();
        // Fewer than four corners got a point, so the user is told to finish the rest.
        if (n < 4)
            Meldung(551);
    }
}

void CPgLgSichgPage10::OnFirstEnter(int)
{
    Erstbetreten();
}

void CPgLgSichgPage10::OnFirstActivate()
{
    // Only in a non-zero start mode, and only when OnFirstEnter has not already done the first
    // entry.
    if (GetWizard() && GetWizard()->GetStartMode() != 0 && !m_bErstGetan)
        Erstbetreten();
}

bool CPgLgSichgPage10::OnSetActive()
{
    // The base activation runs first; its result is returned after the page has been brought up to
    // date.
    const bool bOk = CPgLgSichgBase2::OnSetActive();
    CLadeeinheit* u = GetLadeeinheit();
    if (u) {
        int nFlag = 0;
        int nEcke = u->GetSichgModus(&nFlag);
        // Flag 2 is not kept on this page: the corner falls back to its first slot.
        if (nFlag == 2)
            nFlag = 0;
        // A corner outside 0 to 3 resets both values, so mode (5, 1) becomes (0, 0) and is written
        // back below.
        if (nEcke < 0 || nEcke > 3) {
            nEcke = 0;
            nFlag = 0;
        }
        u->SetSichgModus(nEcke, nFlag);
        if (GetWizard())
            GetWizard()->SetEcke(nEcke);
        SetChecked(kIdZweiter, nFlag == 1);
        SetChecked(kIdEcke0 + nEcke, true);
    }
    ShowZurrpunktNamen(Sub());
    ColourFields();
    ShowRailPos();
    if (GetWizard())
        UpdateZurrBereiche(GetWizard()->GetParams().m_nDetailWert);
    ZeigeOption();
    // The view learns the lashing source each time the page becomes active.
    NotifyView(false, LgSichgSeitenHinweis::kQuerQuelleGewaehlt, Option());
    return bOk;
}

int CPgLgSichgPage10::BuildHintHtml(std::intptr_t nArg, QString* pHtml)
{
    // The base text is built first but replaced by this page's own hint whenever a resource module
    // is current; the result is always 0.
    CPgLgSichgBase2::BuildHintHtml(nArg, pHtml);
    const ResourceModule* pModule = ResourceModule::Current();
    if (pModule && pHtml)
        *pHtml = pModule->Html(kHint);
    return 0;
}

void CPgLgSichgPage10::GetNextCommandId(int nId, int* pNext)
{
    // For the back command the answer is the fourth corner field; every other command goes to the
    // base.
    if (nId == CPshLgSichgWizard::kIdBack && pNext)
        *pNext = kIdFeld[3];
    else
        CPgLgSichgBase2::GetNextCommandId(nId, pNext);
}

// --- the fields ---------------------------------------------------------------------------------------

bool CPgLgSichgPage10::eventFilter(QObject* watched, QEvent* event)
{
    // The rail and the corner a typed position goes to are those of the moment the field is entered.
    if (event->type() == QEvent::FocusIn && watched == Feld(kIdSchienenPos))
        SetSchienenPosBereich();
    // A focus-in on one of the four corner fields selects that corner through FeldFokus; the event
    // still goes on to the base filter, whose answer is returned.
    if (event->type() == QEvent::FocusIn)
        for (int i = 0; i < 4; ++i)
            if (watched == Feld(kIdFeld[std::size_t(i)]))
                FeldFokus(i);
    return CPgLgSichgBase2::eventFilter(watched, event);
}

void CPgLgSichgPage10::FeldFokus(int nEcke)
{
    // Set below when this method moves the focus itself; the redirected field's own focus-in is
    // swallowed once.
    if (m_bFokusUeberspringen) {
        m_bFokusUeberspringen = false;
        return;
    }
    // The pending corner comes from a corner click in the view and is used up by the very next
    // focus-in.
    const int nPending = m_nPending;
    m_nPending = -1;
    // When the view chose another corner and focus landed on a third field, the focus goes to the
    // chosen corner's field instead.
    if (nPending >= 0 && nPending != nEcke && Ecke() != nEcke) {
        // A corner was clicked in the view: its field takes the focus instead.
        if (CEditLast* e = Feld(kIdFeld[std::size_t(nPending)])) {
            m_bFokusUeberspringen = true;
            e->setFocus(Qt::OtherFocusReason);
        }
        return;
    }
    // A plain focus change selects the field's corner, keeping the slot the second-slot box shows.
    SetEcke(nEcke, Checked(kIdZweiter) ? 1 : 0);
    RepaintView(false);
}

void CPgLgSichgPage10::OnNotify(NotifyEvent& event)
{
    // Only change notifications are handled here; everything else goes to the base.
    if (event.Code() != CEditLast::kNotifyChanged)
        return CPgLgSichgBase2::OnNotify(event);
    const int id = int(event.Id());
    // A changed corner field commits its name into the slot the second-slot box selects.
    if (std::find(kIdFeld.begin(), kIdFeld.end(), id) != kIdFeld.end()) {
        CommitZurrpunktName(id, Checked(kIdZweiter) ? 1 : 0);
        return;
    }
    // Change notifications from other controls end here without reaching the base.
    if (id == kIdSchienenPos)
        SchienenPosGesetzt();
}

std::optional<NumberRange> CPgLgSichgPage10::SchienenPosBereich(const CZurrschiene* s) const
{
    CFahrzeug* f = GetFahrzeug();
    if (!s || !f)
        return std::nullopt;
    double von = 0.0, bis = 0.0;
    // A rail with its own range is cut to the rail's start and end: range 0.5 to 3.0 on a rail
    // from 1.0 to 2.5 gives 1.0 to 2.5.
    if (ZurrGeometrie::RailHasRange(*s)) {
        s->GetBereich(&von, &bis);
        von = std::max(von, ZurrGeometrie::SchienenAnfang(*s));
        bis = std::min(bis, ZurrGeometrie::SchienenEnde(*f, *s));
    } else {
        von = ZurrGeometrie::SchienenAnfang(*s);
        bis = ZurrGeometrie::SchienenEnde(*f, *s);
    }
    // An empty overlap collapses to its start, so 3.0 to 2.0 becomes 3.0 to 3.0.
    if (bis < von)
        bis = von;
    // The range is returned in millimetres, matching the position field.
    return WholeNumberRange(von * 1000.0, bis * 1000.0);
}

CZurrschiene* CPgLgSichgPage10::SchieneFuerPos() const
{
    // The checked radio decides; without one, the rail is guessed from which rails have a usable
    // range.
    if (CZurrschiene* s = GewaehlteSchiene())
        return s;
    CZurrschiene* a = Schiene(0);
    CZurrschiene* b = Schiene(1);
    const bool bA = a && ZurrGeometrie::RailHasRange(*a), bB = b && ZurrGeometrie::RailHasRange(*b);
    // Only when exactly one rail has a range is it taken; with both or neither there is no rail.
    return bA == bB ? nullptr : bA ? a : b;
}

void CPgLgSichgPage10::SetSchienenPosBereich()
{
    CEditLast* e = Feld(kIdSchienenPos);
    if (!e)
        return;
    // Without a rail the field has no limits at all.
    if (const std::optional<NumberRange> bereich = SchienenPosBereich(SchieneFuerPos()))
        e->SetRange(bereich->first, bereich->second, Beschriftung(kBeschriftungSchienenPos));
    else
        e->ClearRange();
}

double CPgLgSichgPage10::BegrenzeSchienenPos(double dMm) const
{
    const std::optional<NumberRange> bereich = SchienenPosBereich(GewaehlteSchiene());
    // Only the chosen rail's range limits the value: 4200 on a rail allowing 1000 to 2500 becomes
    // 2500; with no chosen rail it passes unchanged.
    return bereich ? std::clamp(dMm, bereich->first, bereich->second) : dMm;
}

void CPgLgSichgPage10::OnEditCommit(int ctrlId, EditValue& value, int reserved)
{
    // Only non-negative numbers typed into the rail field are handled here; empty or negative
    // entries and all other fields go to the base.
    if (ctrlId == kIdSchienenPos && value.mode == EditValue::kDouble && value.d >= 0.0) {
        if (!GewaehlteSchiene()) {
            // Without a rail chosen, the only rail with a usable range is taken.
            if (CZurrschiene* s = SchieneFuerPos())
                SetChecked(s == Schiene(0) ? kIdSchiene1 : kIdSchiene2, true);
        }
        // A typed position lies in the field's range already (the field refuses any other); the limits
        // guard what the page shows of a point from elsewhere.
        value.d = BegrenzeSchienenPos(value.d);
        return;
    }
    CPgLgSichgBase2::OnEditCommit(ctrlId, value, reserved);
}

void CPgLgSichgPage10::SchienenPosGesetzt()
{
    CEditLast* e = Feld(kIdSchienenPos);
    CFahrzeug* f = GetFahrzeug();
    CLadeeinheit* u = GetLadeeinheit();
    const int nEcke = Ecke();
    // Without field, vehicle, unit, any rail or a current corner nothing is stored and the field
    // is only redrawn.
    if (!e || !f || !u || f->m_Zurrschienen.empty() || nEcke < 0) {
        ShowRailPos();
        return;
    }
    bool bLeer = false;
    const double d = e->GetDoubleOrEx(-1.0, &bLeer);
    // An empty or negative entry removes the corner's point from the first slot.
    if (bLeer || d < 0.0) {
        u->SetZurrpunkt(nEcke, 0, nullptr);
    } else if (CZurrschiene* s = GewaehlteSchiene()) {
        // Rail points always go to the first slot; the millimetres are converted back to the
        // geometry's units (1250 becomes 1.25). Without a chosen rail nothing is assigned.
        AssignRailPoint(nEcke, 0, s, BegrenzeSchienenPos(d) / 1000.0);
        if (GetWizard())
            GetWizard()->SetReach(kIndex);
    }
    ShowZurrpunktNamen(Sub());
    ShowRailPos();
    RepaintView(false);
}

void CPgLgSichgPage10::SchienenGewaehlt(int id)
{
    CEditLast* e = Feld(kIdSchienenPos);
    const int nEcke = Ecke();
    CZurrschiene* s = id == kIdSchiene1 ? Schiene(0) : Schiene(1);
    // Starts as empty so a missing field counts as no position.
    bool bLeer = true;
    const double d = e ? e->GetDoubleOrEx(-1.0, &bLeer) : -1.0;
    // The point moves only when a corner is current and the field holds a non-negative position.
    if (nEcke >= 0 && s && !bLeer && d >= 0.0) {
        // The slot's rail point moves to the chosen rail at the (limited) position.
        AssignRailPoint(nEcke, 0, s, BegrenzeSchienenPos(d) / 1000.0);
        if (GetWizard())
            GetWizard()->SetReach(kIndex);
    }
    Aktualisiere(false);
}

bool CPgLgSichgPage10::OnCommand(int id, int notifyCode, QObject* control)
{
    CPshLgSichgWizard* wizard = GetWizard();
    // Corner radios form a block of four consecutive ids; corner = id minus the first id.
    if (id >= kIdEcke0 && id <= kIdEcke0 + 3) {
        // Only the radio becoming checked acts; the one being unchecked is ignored.
        if (Checked(id)) {
            SetEcke(id - kIdEcke0, Checked(kIdZweiter) ? 1 : 0);
            RepaintView(false);
        }
        return true;
    }
    switch (id) {
    case kIdPunkte:
    case kIdSchienen:
        if (Checked(id) && wizard) {
            // The lashing source is stored in the wizard: 1 for rails, 0 for points.
            wizard->GetParams().m_nQuerQuelle = id == kIdSchienen ? 1 : 0;
            InvalidateCtrl(kIdSkizze);
            ZeigeOption();
            ShowRailPos();
            NotifyView(false, LgSichgSeitenHinweis::kQuerQuelleGewaehlt, Option());
        }
        return true;
    case kIdSchiene1:
    case kIdSchiene2:
        if (Checked(id))
            SchienenGewaehlt(id);
        return true;
    case kIdZweiter: {
        // The second-slot box switches the slot of the current corner; the fields then show that
        // slot's points.
        const int nSub = Checked(kIdZweiter) ? 1 : 0;
        ShowZurrpunktNamen(nSub);
        if (CLadeeinheit* u = GetLadeeinheit())
            u->SetSichgModus(Ecke(), nSub);
        ColourFields();
        ShowRailPos();
        RepaintView(true);
        return true;
    }
    default:
        return CPgLgSichgBase2::OnCommand(id, notifyCode, control);
    }
}

void CPgLgSichgPage10::OnUpdateCommand(CommandUpdateEvent& query)
{
    const int id = int(query.Id());
    CFahrzeug* f = GetFahrzeug();
    const auto* it = std::find(kIdFeld.begin(), kIdFeld.end(), id);
    if (it != kIdFeld.end()) {
        // A corner field is enabled only in points mode, and only for the current corner.
        query.Enable(Option() == 0 && Ecke() == int(it - kIdFeld.begin()));
        return;
    }
    switch (id) {
    case kIdPunkte:
        // Points mode is offered only when the vehicle has lashing points, rails mode only when it
        // has rails.
        query.Enable(f && !f->GetZurrpunktListe().empty());
        return;
    case kIdSchienen:
        query.Enable(f && !f->m_Zurrschienen.empty());
        return;
    case kIdSchiene1:
    case kIdSchiene2: {
        CZurrschiene* s = Schiene(id == kIdSchiene1 ? 0 : 1);
        // A rail radio is usable only in rails mode and only for a rail with a usable range.
        query.Enable(Option() == 1 && s && ZurrGeometrie::RailHasRange(*s));
        CLadeeinheit* u = GetLadeeinheit();
        CZurrpunkt* p = u ? u->GetZurrpunkt(Ecke(), Sub()) : nullptr;
        // The slot's rail is shown; without a rail point the user's choice stands for the next entry.
        if (p && p->GetZurrschiene())
            query.SetCheck(p->GetZurrschiene() == s ? 1 : 0);
        return;
    }
    case kIdSchienenPos:
        // The position field follows the rails radio itself rather than the stored source.
        query.Enable(Checked(kIdSchienen));
        return;
    default:
        CPgLgSichgBase2::OnUpdateCommand(query);
    }
}

bool CPgLgSichgPage10::OnPaintCtrl(QWidget* ctrl, int id, QPainter& painter)
{
    if (id == kIdSkizze) {
        // The sketch is stretched to fill its control; true keeps the base from painting over it.
        if (!m_bildSkizze.isNull())
            painter.drawImage(ctrl->rect(), m_bildSkizze);
        return true;
    }
    if (id == kIdWahlBild) {
        if (m_bildWahl.isNull())
            return true;
        // The selection image is drawn at half size, framed: a 200×120 image is drawn 100×60 at
        // (1, 1) inside a 101×61 black frame.
        const QSize halb = m_bildWahl.size() / 2;
        painter.drawImage(QRect(QPoint(1, 1), halb), m_bildWahl);
        painter.setPen(QPen(Qt::black, 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRect(0, 0, halb.width() + 1, halb.height() + 1));
        return true;
    }
    // Every other control is painted by the base.
    return CPgLgSichgBase2::OnPaintCtrl(ctrl, id, painter);
}

// --- the view -----------------------------------------------------------------------------------------

int CPgLgSichgPage10::QueryViewAction(LgSichgAktion eAktion, const LgSichgWert& wert, QString* pMessage)
{
    CLadeeinheit* u = GetLadeeinheit();
    CPshLgSichgWizard* wizard = GetWizard();
    if (eAktion == LgSichgAktion::kZurrpunktZuordnen) {
        if (!wizard || !IsActivePage() || !u)
            return CPgLgSichgBase2::QueryViewAction(eAktion, wert, pMessage);
        CZurrpunkt* p = u->GetZurrpunkt(Ecke(), Sub());
        // For point assignment the answer is 0 when the current slot was copied from the given
        // vehicle point, else 1.
        return p && p->m_pFahrzeugPunkt == LgSichgZeiger<CZurrpunkt*>(wert) ? 0 : 1;
    }
    if (eAktion == LgSichgAktion::kSchienenpunktZuordnen) {
        if (!IsActivePage() || !u)
            return CPgLgSichgBase2::QueryViewAction(eAktion, wert, pMessage);
        // For rail points the given point is compared with the slot's point itself.
        return u->GetZurrpunkt(Ecke(), Sub()) == LgSichgZeiger<CZurrpunkt*>(wert) ? 0 : 1;
    }
    return CPgLgSichgBase2::QueryViewAction(eAktion, wert, pMessage);
}

int CPgLgSichgPage10::OnViewNotify(LgSichgMeldung eMeldung, const LgSichgWert& wert)
{
    CLadeeinheit* u = GetLadeeinheit();
    CFahrzeug* f = GetFahrzeug();
    CPshLgSichgWizard* wizard = GetWizard();
    // Every notification needs unit, vehicle and wizard here; without them the base handles it.
    if (!u || !f || !wizard)
        return CPgLgSichgBase2::OnViewNotify(eMeldung, wert);
    const int nWahl = wizard->GetParams().m_nDetailWert;
    switch (eMeldung) {
    case LgSichgMeldung::kZurrpunktGewaehlt: {
        auto* p = LgSichgZeiger<CZurrpunkt*>(wert);
        const int nEcke = Ecke();
        if (!IsActivePage() || nEcke < 0 || !p)
            return 0;
        CZurrpunkt* pSlot = u->GetZurrpunkt(nEcke, Sub());
        // Choosing the point the slot already holds clears the slot; any other point is assigned
        // by name, which also replaces a rail point.
        if (pSlot && !(pSlot->m_nFlags & CZurrpunkt::kAnSchiene) && pSlot->GetName() == p->GetName())
            u->SetZurrpunkt(nEcke, Sub(), nullptr);
        else
            AssignZurrpunktByName(QString::fromStdString(p->GetName()), nEcke, Sub());
        Aktualisiere(true);
        wizard->SetReach(kIndex);
        return 1;
    }
    case LgSichgMeldung::kEckeGeklickt: {
        const std::intptr_t nValue = LgSichgZahl(wert);
        if (!IsActivePage() || nValue < 0 || nValue > 3)
            return 0;
        const int nEcke = int(nValue);
        // Remembered so the field focus this click may cause is sent to this corner's field by
        // FeldFokus.
        m_nPending = nEcke;
        // Clicking the current corner again flips its slot (corner 2 slot 0 becomes slot 1);
        // another corner takes the slot shown by the second-slot box.
        const int nSub = nEcke == Ecke() ? 1 - Sub() : (Checked(kIdZweiter) ? 1 : 0);
        SetEcke(nEcke, nSub);
        ShowZurrpunktNamen(nSub);
        RepaintView(true);
        return 1;
    }
    case LgSichgMeldung::kSchienenpunktGeklickt: {
        if (!IsActivePage())
            return 0;
        auto* p = LgSichgZeiger<CZurrpunkt*>(wert);
        // All eight slots are searched; a clicked point already used by the unit is handled here
        // and nothing is placed.
        for (int e = 0; e < 4; ++e)
            for (int s = 0; s < 2; ++s)
                if (p && u->GetZurrpunkt(e, s) == p) {
                    // A point of the unit: its slot becomes current, or is cleared when it was.
                    if (e == Ecke() && s == Sub()) {
                        u->SetZurrpunkt(e, s, nullptr);
                        wizard->SetReach(kIndex);
                    } else {
                        SetEcke(e, s);
                    }
                    Aktualisiere(true);
                    return 1;
                }
        CZurrschiene* pSchiene = nullptr;
        double x = 0.0;
        ILgSicherungView* pView = wizard->GetView();
        // Otherwise the clicked spot on a rail becomes the current corner's rail point, if the
        // view can name rail and position.
        if (Ecke() >= 0 && pView && pView->GetRailPosAtCursor(&pSchiene, &x) && pSchiene) {
            AssignRailPoint(Ecke(), 0, pSchiene, x);
            wizard->SetReach(kIndex);
        }
        Aktualisiere(true);
        return 1;
    }
    case LgSichgMeldung::kSchieneGeklickt: {
        if (!IsActivePage())
            return 0;
        const auto* k = LgSichgZeiger<const SZurrschienenKlick*>(wert);
        if (k && k->pSchiene && Ecke() >= 0) {
            // The click's offset is counted from the rail's start.
            AssignRailPoint(Ecke(), 0, k->pSchiene,
                            ZurrGeometrie::SchienenAnfang(*k->pSchiene) + k->dVersatz);
            wizard->SetReach(kIndex);
        }
        Aktualisiere(true);
        return 1;
    }
    case LgSichgMeldung::kSchienenGeaendert: {
        const auto* liste = LgSichgZeiger<const std::list<std::unique_ptr<CZurrschiene>>*>(wert);
        // A null list stands for every rail, so then each rail point of the unit is rebuilt.
        const auto inListe = [liste](const CZurrschiene* s) {
            return std::any_of(liste->begin(), liste->end(), [s](const auto& p) { return p.get() == s; });
        };
        for (int e = 0; e < 4; ++e) {
            CZurrpunkt* p = u->GetZurrpunkt(e, 0);
            CZurrschiene* s = p ? p->GetZurrschiene() : nullptr;
            if (s && (!liste || inListe(s))) {
                // The rail point is rebuilt from a copy, keeping its longitudinal distance, and
                // written back into the first slot.
                CZurrpunkt neu(*p);
                ZurrGeometrie::MacheSchienenpunkt(*f, s, p->m_dAbstandLaengs, neu);
                u->SetZurrpunkt(e, 0, &neu);
            }
        }
        UpdateZurrBereiche(nWahl);
        Aktualisiere(false);
        return 0;
    }
    case LgSichgMeldung::kSchienenGeloescht:
        // Only first slots are examined; every rail point there is cleared.
        for (int e = 0; e < 4; ++e)
            if (CZurrpunkt* p = u->GetZurrpunkt(e, 0); p && (p->m_nFlags & CZurrpunkt::kAnSchiene))
                u->SetZurrpunkt(e, 0, nullptr);
        Aktualisiere(false);
        return 0;
    case LgSichgMeldung::kZurrpunktVerschoben: {
        auto* pQuelle = LgSichgZeiger<CZurrpunkt*>(wert);
        // Each first slot copied from the moved vehicle point takes a fresh copy of it.
        for (int e = 0; e < 4; ++e)
            if (CZurrpunkt* p = u->GetZurrpunkt(e, 0); p && pQuelle && p->m_pFahrzeugPunkt == pQuelle)
                ZurrGeometrie::AssignKopie(*u, e, 0, pQuelle);
        UpdateZurrBereiche(nWahl);
        Aktualisiere(false);
        return 0;
    }
    case LgSichgMeldung::kZurrpunkteHinzugefuegt: {
        // Points were added: the vehicle's points are numbered anew, and every copy takes its
        // source's number again.
        if (CQOR* q = f->GetQor())
            for (CLadeeinheit* le : q->GetLadeeinheiten())
                for (int e = 0; le && e < 4; ++e)
                    if (CZurrpunkt* p = le->GetZurrpunkt(e, 0); p && p->m_pFahrzeugPunkt) {
                        // Every unit of the plan is updated; a copy takes its source's new number
                        // only while that source is still in the vehicle's list.
                        const auto& liste = f->GetZurrpunktListe();
                        if (std::find(liste.begin(), liste.end(), p->m_pFahrzeugPunkt) != liste.end())
                            p->m_nNummer = p->m_pFahrzeugPunkt->m_nNummer;
                    }
        UpdateZurrBereiche(nWahl);
        Aktualisiere(false);
        return 0;
    }
    case LgSichgMeldung::kZurrpunktGeloescht:
    case LgSichgMeldung::kAlleZurrpunkteGeloescht: {
        auto* pQuelle = LgSichgZeiger<CZurrpunkt*>(wert);
        for (int e = 0; e < 4; ++e) {
            CZurrpunkt* p = u->GetZurrpunkt(e, 0);
            // A null source clears every vehicle point in the first slots; rail points are kept in
            // both cases.
            if (p && !(p->m_nFlags & CZurrpunkt::kAnSchiene) && (!pQuelle || p->m_pFahrzeugPunkt == pQuelle))
                u->SetZurrpunkt(e, 0, nullptr);
        }
        Aktualisiere(false);
        return 0;
    }
    // New rails change only the zones and the view; no slot is touched.
    case LgSichgMeldung::kSchienenHinzugefuegt:
        UpdateZurrBereiche(nWahl);
        RepaintView(false);
        return 0;
    default:
        return CPgLgSichgBase2::OnViewNotify(eMeldung, wert);
    }
}

// --- leaving ------------------------------------------------------------------------------------------

int CPgLgSichgPage10::Validate(int nTarget)
{
    CPshLgSichgWizard* wizard = GetWizard();
    // Going back one page skips the direction checks.
    if (!wizard || nTarget == PageIndex() - 1)
        return CPgLgSichgBase2::Validate(nTarget);
    struct Richtung
    {
        int nRichtung;
        quint32 nName;
    };
    // Directions are checked in this order; each carries its name text for the message.
    static constexpr Richtung kReihe[] = {{2, 426}, {0, 427}, {3, 377}, {1, 376}};
    for (const Richtung& r : kReihe) {
        int a = 0, b = 0;
        // A direction fails when the check reports a problem and one of its two results is 0.
        const bool bRutschen = wizard->CheckRutschen(r.nRichtung, &a, &b) && (a == 0 || b == 0);
        // Both results are reset so the tipping check does not start with the sliding values.
        a = b = 0;
        const bool bKippen = wizard->CheckKippen(r.nRichtung, &a, &b) && (a == 0 || b == 0);
        if (!bRutschen && !bKippen)
            continue;
        // Both problems give text 505, tipping alone 504, sliding alone 507.
        const quint32 nText = bRutschen && bKippen ? 505 : bKippen ? 504 : 507;
        const std::string strMeldung = Text(nText), strRichtung = Text(r.nName);
        // German texts take the direction first and the problem second; other languages the
        // reverse.
        const bool bDeutsch = ResourceModule::IsGermanCode(CPgLgSichgPage4::SprachCode(GetProgramRun()));
        const std::string strText = bDeutsch ? FormatResChecked(503, {strRichtung, strMeldung})
                                             : FormatResChecked(503, {strMeldung, strRichtung});
        IMessageBoxService::HtmlBox box;
        box.text = QString::fromStdString(strText);
        box.captionId = 273;
        box.buttons = {{kOk, kOk}};
        MessageBoxes().ShowHtml(this, box, nullptr);
        // -2 stops the page change at the first failing direction; later directions are not
        // checked.
        return -2;
    }
    return CPgLgSichgBase2::Validate(nTarget);
}
