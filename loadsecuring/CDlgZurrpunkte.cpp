// The lashing-point editor: fields, the kind's picture, the state of its choices and the check of OK.
#include "loadsecuring/CDlgZurrpunkte.h"

#include "model/text/TextFormat.h"
#include "model/text/TextProvider.h"
#include "model/vehicle/CFahrzeug.h"
#include "model/vehicle/CZurrpunkt.h"
#include "model/vehicle/FahrzeugArt.h"
#include "model/vehicle/FahrzeugGrenzen.h"
#include "model/vehicle/ZurrpunktRegeln.h"
#include "ui/CEditLast.h"
#include "ui/ControlId.h"
#include "ui/IMessageBoxService.h"
#include "ui/ResourcePictures.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QLabel>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <list>
#include <memory>
#include <vector>

namespace {

// Reads a resource text by its number into a QString for Qt's widgets.
QString Text(std::uint32_t id)
{
    return QString::fromStdString(LoadResString(id));
}

} // namespace

CDlgZurrpunkte::CDlgZurrpunkte(QWidget* parent) : CDlgBase(kTemplateId, parent) {}

// The range starts from the general limit for a point's place, and only its upper end is lowered.
// The vehicle's load area length (kXId) or width (any other id) is turned into whole millimetres.
// For example, 13.6 m gives floor(13600 + 1e-6) = 13600, and the 1e-6 keeps a product such as
// 13599.9999999 from flooring to 13599. A missing vehicle, or a length that is negative or not
// finite, leaves the general range as it is.
WertBereich CDlgZurrpunkte::LageBereich(int id) const
{
    WertBereich bereich = FahrzeugGrenzen::kZurrpunktLageMm;
    if (m_pFahrzeug) {
        const double dMeter = id == kXId ? m_pFahrzeug->GetLFLaenge() : double(m_pFahrzeug->GetLFBreite());
        if (std::isfinite(dMeter) && dMeter >= 0.0)
            bereich.dMax = std::min(bereich.dMax, std::floor(dMeter * 1000.0 + 1e-6));
    }
    return bereich;
}

// Masking with 3 keeps the index within the four pictures whatever the other mode bits hold, so
// bit 4 (front wall) does not change the picture.
int CDlgZurrpunkte::BildId(int nMode)
{
    static constexpr int kBilder[4] = {601, 600, 599, 598};
    return kBilder[nMode & 3];
}

// Controls are found by their object name, made from the id; the result is null when the template
// has no such control.
CEditLast* CDlgZurrpunkte::Edit(int id) const
{
    return findChild<CEditLast*>(ControlId::ObjectName(id));
}

// A missing control reads as unchecked.
bool CDlgZurrpunkte::IsChecked(int id) const
{
    auto* b = findChild<QAbstractButton*>(ControlId::ObjectName(id));
    return b && b->isChecked();
}

void CDlgZurrpunkte::SetChecked(int id, bool on)
{
    if (auto* b = findChild<QAbstractButton*>(ControlId::ObjectName(id)))
        b->setChecked(on);
}

bool CDlgZurrpunkte::IsEnabled(int id) const
{
    QWidget* w = findChild<QWidget*>(ControlId::ObjectName(id));
    return w && w->isEnabled();
}

void CDlgZurrpunkte::Freigabe(int id, bool on)
{
    if (QWidget* w = findChild<QWidget*>(ControlId::ObjectName(id)))
        w->setEnabled(on);
}

// A label is tried first and a button second, so one call sets the text of either kind of control.
void CDlgZurrpunkte::SetText(int id, int nText)
{
    if (auto* l = findChild<QLabel*>(ControlId::ObjectName(id)))
        l->setText(Text(static_cast<std::uint32_t>(nText)));
    else if (auto* b = findChild<QAbstractButton*>(ControlId::ObjectName(id)))
        b->setText(Text(static_cast<std::uint32_t>(nText)));
}

bool CDlgZurrpunkte::OnInitDialog()
{
    CDlgBase::OnInitDialog();
    // The pictures are stored by mode & 3, the same index OnPaintCtrl uses, so m_bilder[i] is the
    // picture BildId(i) names.
    for (int i = 0; i < 4; ++i)
        m_bilder[static_cast<std::size_t>(i)] =
            LoadCxImageFromResource(static_cast<quint32>(BildId(i)), PICTURE_FORMAT_BITMAP);
    // Subclassing the picture control routes its painting to OnPaintCtrl.
    SubclassCtrl(kBildId);
    // Three pairs of radio buttons, each exclusive on its own.
    for (const auto& [a, b] :
         {std::pair{kRechtsId, kLinksId}, std::pair{kVornId, kHintenId}, std::pair{kEinzelnId, kReiheId}}) {
        auto* gruppe = new QButtonGroup(this);
        for (int id : {a, b})
            if (auto* knopf = findChild<QAbstractButton*>(ControlId::ObjectName(id)))
                gruppe->addButton(knopf);
    }
    // The radio buttons are set from the caller's mode: bit 1 chooses from the front, bit 2 the
    // other side, and bit 4 the front wall.
    SetChecked(m_nMode & 1 ? kVornId : kHintenId, true);
    SetChecked(m_nMode & 2 ? kLinksId : kRechtsId, true);
    SetChecked(kStirnId, (m_nMode & 4) != 0);
    // The length, height, strength and spacing fields take digits only, so no sign or decimal
    // point can be typed.
    for (int id : {kXId, kYId, kDritteId, kKraftId, kAbstandId}) {
        if (CEditLast* e = Edit(id)) {
            e->SetFormat(3, QStringLiteral("%.0f"));
            e->SetAllowedChars(CEditLast::kDigits);
        }
    }
    if (CEditLast* e = Edit(kAnzahlId)) {
        e->SetFormat(1, QStringLiteral("%i"));
        e->SetAllowedChars(CEditLast::kDigits);
    }
    // What each field takes: a figure outside is refused naming the range.
    for (const auto& [id, bereich] : {std::pair{kXId, LageBereich(kXId)}, std::pair{kYId, LageBereich(kYId)},
                                      std::pair{kDritteId, FahrzeugGrenzen::kZurrpunktHoeheMm},
                                      std::pair{kKraftId, FahrzeugGrenzen::kZurrpunktKraftDaN},
                                      std::pair{kAbstandId, FahrzeugGrenzen::kZurrpunktAbstandMm},
                                      std::pair{kAnzahlId, FahrzeugGrenzen::kZurrpunktAnzahl}})
        if (CEditLast* e = Edit(id))
            e->SetRange(bereich);
    // The defaults below apply only to a new point, so an edited point keeps its stored values.
    const bool bNeu = !m_bEdit;
    // A new point gets the vehicle's default strength unless its caller preset one.
    if (bNeu && m_pFahrzeug && m_dKraft <= 0.0)
        m_dKraft = StandardZurrkraft(m_pFahrzeug->m_dZulGesamtgewicht);
    // A new point without a lateral value starts 100 mm from the edge.
    if (bNeu && m_dY == 0.0)
        m_dY = 0.1;
    // The stored metres are shown as millimetres, e.g. m_dX 2.5 shows 2500, while the strength
    // stays in daN. The spacing field always starts at 1000 and the count at 1.
    Edit(kXId)->SetDouble(m_dX * 1000.0);
    Edit(kYId)->SetDouble(m_dY * 1000.0);
    Edit(kDritteId)->SetDouble(m_dDritte * 1000.0);
    Edit(kKraftId)->SetDouble(m_dKraft);
    Edit(kAbstandId)->SetDouble(1000.0);
    Edit(kAnzahlId)->SetInt(1);
    // When editing, the title carries the point's name in place of $S. The point is forced to a
    // single one, and row, both sides and front wall are disabled while replacing stays available.
    // A front-wall point then gets the front-wall field state from Stirn(), and focus goes to the
    // across field because the along field is disabled.
    if (m_bEdit) {
        const QString name = m_pPunkt ? QString::fromStdString(m_pPunkt->GetName()) : QString();
        setWindowTitle(Text(356).replace(QStringLiteral("$S"), name));
        SetChecked(kEinzelnId, true);
        SetChecked(kReiheId, false);
        Freigabe(kReiheId, false);
        SetText(kEinzelnId, 358);
        Freigabe(kBeideId, false);
        Freigabe(kErsetzenId, true);
        Freigabe(kStirnId, false);
        if (m_nMode & 4)
            Stirn();
        CEditLast* erstes = Edit(m_nMode & 4 ? kYId : kXId);
        erstes->setFocus();
        erstes->selectAll();
    } else {
        setWindowTitle(Text(359));
        SetChecked(kEinzelnId, m_nReihe == 0);
        SetChecked(kReiheId, m_nReihe == 1);
        if (m_nReihe == 1)
            SetText(kReiheTextId, 361);
        SetChecked(kBeideId, true);
        Beide();
    }
    // Unless a row is being entered, spacing, count and without-limit are disabled, and
    // without-limit is left checked.
    if (m_bEdit || m_nReihe != 1) {
        Freigabe(kAbstandId, false);
        Freigabe(kAnzahlId, false);
        Freigabe(kOhneGrenzeId, false);
        SetChecked(kOhneGrenzeId, true);
    }
    // Seite() relabels the fields and rebuilds m_nMode from the buttons set above, so the picture
    // matches them.
    Seite();
    YText();
    KickIdle();
    return true;
}

// The along label and the without-limit text follow the direction chosen. Bits 1 and 2 of the mode
// are rebuilt from the buttons, and bit 4 is kept. For example, Links and Vorn checked with the
// front wall set gives 2 | 1 | 4 = 7. update() repaints the picture for the new mode.
void CDlgZurrpunkte::Seite()
{
    const bool bHinten = IsChecked(kHintenId);
    if (auto* l = findChild<QLabel*>(ControlId::ObjectName(kXTextId)))
        l->setText(QStringLiteral("%1 (x):").arg(Text(bHinten ? 363 : 365)));
    SetText(kOhneGrenzeId, bHinten ? 364 : 366);
    m_nMode = (IsChecked(kLinksId) ? 2 : 0) | (IsChecked(kVornId) ? 1 : 0) | (m_nMode & 4);
    if (QWidget* w = findChild<QWidget*>(ControlId::ObjectName(kBildId)))
        w->update();
    YText();
}

// The across label reads 485 for both sides, 368 for right and 367 for left. It is set only when
// its text differs.
void CDlgZurrpunkte::YText()
{
    const int n = IsChecked(kBeideId) ? 485 : IsChecked(kRechtsId) ? 368 : 367;
    auto* l = findChild<QLabel*>(ControlId::ObjectName(kYTextId));
    if (l && l->text() != Text(static_cast<std::uint32_t>(n)))
        l->setText(Text(static_cast<std::uint32_t>(n)));
}

// The count can be typed only for a row without the without-limit choice.
void CDlgZurrpunkte::Anzahl()
{
    Freigabe(kAnzahlId, IsChecked(kReiheId) && !IsChecked(kOhneGrenzeId));
}

// A front-wall point lies at the front at x = 0, so Hinten and the along field are disabled. The
// strength becomes 1000 daN when the permitted total weight exceeds 3.5, and the height is raised
// to at least 800 mm. Seite() runs afterwards because Vorn may just have been checked. Unchecking
// restores the controls, the vehicle's standard strength and a height of 0. Bit 4 of m_nMode is
// set only in OnOK.
void CDlgZurrpunkte::Stirn()
{
    if (IsChecked(kStirnId)) {
        SetChecked(kVornId, true);
        Freigabe(kHintenId, false);
        Edit(kXId)->SetDouble(0.0);
        Freigabe(kXId, false);
        if (m_pFahrzeug && m_pFahrzeug->m_dZulGesamtgewicht > 3.5)
            Edit(kKraftId)->SetDouble(1000.0);
        if (Edit(kDritteId)->GetDoubleOr(0.0) < 800.0)
            Edit(kDritteId)->SetDouble(800.0);
        Seite();
    } else {
        Freigabe(kHintenId, true);
        Freigabe(kXId, true);
        if (m_pFahrzeug)
            Edit(kKraftId)->SetDouble(StandardZurrkraft(m_pFahrzeug->m_dZulGesamtgewicht));
        Edit(kDritteId)->SetDouble(0.0);
    }
}

// With both sides chosen, the side buttons no longer apply and are disabled.
void CDlgZurrpunkte::Beide()
{
    const bool b = IsChecked(kBeideId);
    Freigabe(kRechtsId, !b);
    Freigabe(kLinksId, !b);
    YText();
}

bool CDlgZurrpunkte::OnCommand(int id, int notifyCode, QObject* control)
{
    switch (id) {
    case kRechtsId:
    case kLinksId:
    case kVornId:
    case kHintenId:
        Seite();
        return true;
    // Switching between single and row is ignored while editing. Choosing a row clears the height
    // and unchecks the front wall through Stirn(), because a row cannot lie at the front wall.
    case kEinzelnId:
    case kReiheId:
        if (m_bEdit)
            return true;
        if (IsChecked(kEinzelnId)) {
            Freigabe(kAbstandId, false);
            Freigabe(kAnzahlId, false);
            Freigabe(kOhneGrenzeId, false);
            // Text 369 is also the string of a command of the template view; the label stays empty.
            if (auto* l = findChild<QLabel*>(ControlId::ObjectName(kReiheTextId)))
                l->clear();
            Freigabe(kStirnId, true);
        } else {
            Freigabe(kAbstandId, true);
            Freigabe(kOhneGrenzeId, true);
            Anzahl();
            SetText(kReiheTextId, 361);
            Edit(kDritteId)->SetDouble(0.0);
            Freigabe(kStirnId, false);
            if (IsChecked(kStirnId)) {
                SetChecked(kStirnId, false);
                Stirn();
            }
        }
        return true;
    case kOhneGrenzeId:
        Anzahl();
        return true;
    case kStirnId:
        Stirn();
        return true;
    case kBeideId:
        Beide();
        return true;
    default:
        return CDlgBase::OnCommand(id, notifyCode, control);
    }
}

bool CDlgZurrpunkte::OnPaintCtrl(QWidget* ctrl, int id, QPainter& painter)
{
    if (id != kBildId)
        return CDlgBase::OnPaintCtrl(ctrl, id, painter);
    // The picture follows bits 1 and 2 of the mode.
    const QImage& bild = m_bilder[static_cast<std::size_t>(m_nMode & 3)];
    if (!bild.isNull()) {
        // White is transparent.
        QImage maske = bild.convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < maske.height(); ++y) {
            auto* zeile = reinterpret_cast<QRgb*>(maske.scanLine(y));
            for (int x = 0; x < maske.width(); ++x)
                if ((zeile[x] & 0xFFFFFF) == 0xFFFFFF)
                    zeile[x] = 0;
        }
        painter.drawImage(QPoint(0, 0), maske);
    }
    return true;
}

void CDlgZurrpunkte::OnOK()
{
    // The millimetre fields are turned back into metres to compare them with the load area.
    const double x = Edit(kXId)->GetDoubleOr(0.0) / 1000.0;
    const double y = Edit(kYId)->GetDoubleOr(0.0) / 1000.0;
    if (m_pFahrzeug && (x > m_pFahrzeug->GetLFLaenge() || y > m_pFahrzeug->GetLFBreite())) {
        // When both values lie beyond the load area, the along field is the one named and given
        // focus.
        const int id = x > m_pFahrzeug->GetLFLaenge() ? kXId : kYId;
        MessageBoxes().Show(this, Text(371),
                            Text(370) + QLatin1Char(' ') +
                                NumberRangeText(true, ToNumberRange(LageBereich(id)), 0),
                            IMessageBoxService::Icon::Error, IMessageBoxService::Buttons::Ok);
        CEditLast* e = Edit(id);
        e->setFocus();
        e->selectAll();
        return;
    }
    // The members are stored before the checks below, because HatNahePunkte reads them. A refused
    // entry therefore leaves them changed while the dialog stays open.
    m_dX = x;
    m_dY = y;
    m_dDritte = Edit(kDritteId)->GetDoubleOr(0.0) / 1000.0;
    m_dKraft = Edit(kKraftId)->GetDoubleOr(0.0);
    // m_nReihe is -1 while editing, else 1 for a row and 0 for a single point.
    m_nReihe = m_bEdit ? -1 : (IsChecked(kReiheId) ? 1 : 0);
    // A row needs a spacing: 0 would never reach the end of the load area.
    if (m_nReihe == 1 && !(Edit(kAbstandId)->GetDoubleOr(0.0) > 0.0)) {
        MessageBoxes().Show(this, Text(273), QString::fromStdString(FormatS("$S!", 1, 4122u)),
                            IMessageBoxService::Icon::Warning, IMessageBoxService::Buttons::Ok);
        Edit(kAbstandId)->setFocus();
        Edit(kAbstandId)->selectAll();
        return;
    }
    // Bit 4 comes from the front-wall box, and bits 1 and 2 keep what Seite() set.
    m_nMode = (IsChecked(kStirnId) ? 4 : 0) | (m_nMode & 3);
    m_bBeide = IsChecked(kBeideId) ? 1 : 0;
    m_bErsetzen = IsChecked(kErsetzenId) ? 1 : 0;
    // The row values are stored only for a row, so otherwise the earlier values stay.
    if (m_nReihe == 1) {
        m_dAbstand = Edit(kAbstandId)->GetDoubleOr(0.0) / 1000.0;
        m_dAnzahl = Edit(kAnzahlId)->GetIntOr(0);
        m_bOhneGrenze = IsChecked(kOhneGrenzeId) ? 1 : 0;
    }
    // A point that would lie near another one is put in only in place of it: without that choice the
    // entry is refused here, with what was typed kept, rather than dropped after the dialog.
    if (!m_bErsetzen && HatNahePunkte()) {
        MessageBoxes().Show(this, Text(273), Text(kTextNahePunkte), IMessageBoxService::Icon::Warning,
                            IMessageBoxService::Buttons::Ok);
        CEditLast* e = Edit(IsChecked(kStirnId) ? kYId : kXId);
        e->setFocus();
        e->selectAll();
        return;
    }
    done(kIdOk);
}

bool CDlgZurrpunkte::HatNahePunkte() const
{
    // No check is made without a vehicle or for a semitrailer tractor.
    if (!m_pFahrzeug || m_pFahrzeug->GetFahrzeugTyp() == FahrzeugArt::kSattelzugmaschine)
        return false;
    const double L = m_pFahrzeug->GetLFLaenge();
    const double W = m_pFahrzeug->GetLFBreite();
    // The points as the load-securing view puts them in; a point near one of the vehicle's other points
    // or near one put in before it by the same entry is refused.
    SZurrpunktEintrag e;
    // The entry is built from the members just stored by OnOK, including all three mode bits.
    e.nFlags = m_nMode & 7;
    e.dX = m_dX;
    e.dY = m_dY;
    e.bEdit = m_bEdit != 0;
    e.bReihe = m_nReihe == 1;
    e.dAbstand = m_dAbstand;
    e.nAnzahl = static_cast<int>(m_dAnzahl);
    e.bOhneGrenze = m_bOhneGrenze != 0;
    e.bBeideSeiten = m_bBeide != 0;
    std::list<std::unique_ptr<CZurrpunkt>> schon;
    // Each candidate point the entry yields, with its across distance, is built and compared with
    // the vehicle's points. m_pPunkt is passed so the edited point is excluded. The candidate is
    // also compared with the entry's own earlier points held in `schon`, which owns them until
    // return. The callback returns false at the first point with a near neighbour, and the walk's
    // result is negated.
    return !FuerJedenZurrpunktDesEintrags(e, L, W, [&](const SNeuerZurrpunkt& neu, double dQuer) {
        auto p = std::make_unique<CZurrpunkt>(neu.nFlags);
        p->m_dAbstandLaengs = neu.dLaengs;
        p->m_dAbstandQuer = dQuer;
        if (!FindNearZurrpunkte(m_pFahrzeug->m_Zurrpunkte, *p, m_pPunkt, L, W).empty() ||
            !FindNearZurrpunkte(schon, *p, nullptr, L, W).empty())
            return false;
        schon.push_back(std::move(p));
        return true;
    });
}
