// The lashing-rail editor: fields and their ranges, the change test and the checks of OK.
#include "loadsecuring/CDlgZurrschiene.h"

#include "model/text/TextFormat.h"
#include "model/text/TextProvider.h"
#include "model/vehicle/CFahrzeug.h"
#include "model/vehicle/FahrzeugGrenzen.h"
#include "model/vehicle/ZurrpunktRegeln.h"
#include "ui/CEditLast.h"
#include "ui/CommandUpdateEvent.h"
#include "ui/ControlId.h"
#include "ui/IMessageBoxService.h"
#include "ui/ResourcePictures.h"

#include <QPainter>

#include <cmath>

namespace {

QString Text(std::uint32_t id)
{
    return QString::fromStdString(LoadResString(id));
}

} // namespace

CDlgZurrschiene::CDlgZurrschiene(QWidget* parent) : CDlgBase(kTemplateId, parent) {}

CEditLast* CDlgZurrschiene::Edit(int id) const
{
    return findChild<CEditLast*>(ControlId::ObjectName(id));
}

// The largest distance is half of the load area's width less 0.1 m, in millimetres. For example, a
// width of 2.48 m gives 2.38 × 0.5 × 1000 = 1190 mm. A null vehicle gives -1, and OnInitDialog
// then sets no range.
double CDlgZurrschiene::MaxAbstandMm(const CFahrzeug* pFahrzeug)
{
    return pFahrzeug ? (pFahrzeug->GetLFBreite() - 0.1) * 0.5 * 1000.0 : -1.0;
}

bool CDlgZurrschiene::OnInitDialog()
{
    CDlgBase::OnInitDialog();
    m_bild = LoadCxImageFromResource(754, PICTURE_FORMAT_BITMAP);
    SubclassCtrl(kBildId);
    setWindowTitle(Text(m_bEdit ? 492 : 493));
    const QString frage = QStringLiteral("?");
    for (int id : {kAbstandId, kRasterId}) {
        if (CEditLast* e = Edit(id)) {
            e->SetFormat(3, QStringLiteral("%.0f"), frage, frage);
            e->SetAllowedChars(CEditLast::kDigits);
            // An empty field reads as -1, which OnOK refuses as missing.
            e->SetEmptyValueDouble(-1.0);
        }
    }
    // A distance beyond half the load area's width less the rail, or a spacing beyond the longest, is
    // refused with the range, never brought to it.
    // The field shows whole millimetres: it takes the whole ones up to the largest distance.
    if (CEditLast* e = Edit(kAbstandId); e && MaxAbstandMm(m_pFahrzeug) >= 0.0)
        e->SetRange(0.0, std::floor(MaxAbstandMm(m_pFahrzeug) + 1e-6));
    if (CEditLast* e = Edit(kRasterId))
        e->SetRange(FahrzeugGrenzen::kZurrschieneRasterMm);
    if (CEditLast* e = Edit(kAnzahlId)) {
        e->SetFormat(1, QStringLiteral("%i"), frage, frage);
        e->SetAllowedChars(CEditLast::kDigits);
        e->SetEmptyValueInt(0);
        // The rail's anchors are a row of lashing points: as many as such a row takes.
        e->SetRange(FahrzeugGrenzen::kZurrpunktAnzahl);
    }
    // A negative stored distance is shown as -1, the value an empty field reads as.
    if (CEditLast* e = Edit(kAbstandId))
        e->SetDouble(m_dAbstand < 0.0 ? -1.0 : m_dAbstand * 1000.0);
    if (CEditLast* e = Edit(kRasterId))
        e->SetDouble(m_dRaster * 1000.0);
    if (CEditLast* e = Edit(kAnzahlId))
        e->SetInt(m_nAnzahl);
    KickIdle();
    return true;
}

// m_bChanged is only ever set here, never cleared. Distances are compared in metres with
// EqualsWithin5mm, and the count is compared exactly.
void CDlgZurrschiene::OnEditCommit(int ctrlId, EditValue& value, int /*reserved*/)
{
    switch (ctrlId) {
    case kAbstandId:
        // The stored value is in metres: compare in one unit.
        if (!EqualsWithin5mm(value.d / 1000.0, m_dAbstand))
            m_bChanged = 1;
        break;
    case kRasterId:
        if (!EqualsWithin5mm(value.d / 1000.0, m_dRaster))
            m_bChanged = 1;
        break;
    case kAnzahlId:
        if (value.i != m_nAnzahl)
            m_bChanged = 1;
        break;
    default:
        break;
    }
}

// The message names what is missing through "$S!" and adds the field's range text. Focus then
// returns to the field.
void CDlgZurrschiene::Verweigere(int id, int nText)
{
    QString text = QString::fromStdString(FormatS("$S!", 1, static_cast<std::uint32_t>(nText)));
    if (const CEditLast* e = Edit(id))
        text += QLatin1Char(' ') + e->RangeText();
    MessageBoxes().Show(this, Text(273), text, IMessageBoxService::Icon::Warning,
                        IMessageBoxService::Buttons::Ok);
    if (CEditLast* e = Edit(id)) {
        e->setFocus();
        e->selectAll();
    }
}

void CDlgZurrschiene::OnOK()
{
    CEditLast* abstand = Edit(kAbstandId);
    CEditLast* raster = Edit(kRasterId);
    CEditLast* anzahl = Edit(kAnzahlId);
    // Without all three fields, OK does nothing and the dialog stays open.
    if (!abstand || !raster || !anzahl)
        return;
    const double a = abstand->GetDoubleOr(-1.0);
    // The window around -1 catches the empty value of the field without needing an exact
    // floating-point match.
    if (a > -1.005 && a < -0.995) {
        Verweigere(kAbstandId, 494);
        return;
    }
    const double r = raster->GetDoubleOr(-1.0);
    if (r > -1.005 && r < -0.995) {
        Verweigere(kRasterId, 495);
        return;
    }
    const int n = anzahl->GetIntOr(0);
    // An empty count reads as 0 and is refused too.
    if (n == 0) {
        Verweigere(kAnzahlId, 497);
        return;
    }
    // Millimetres are stored back as metres.
    m_dAbstand = a / 1000.0;
    m_dRaster = r / 1000.0;
    m_nAnzahl = n;
    done(kIdOk);
}

bool CDlgZurrschiene::OnCommand(int id, int notifyCode, QObject* control)
{
    // Delete closes the dialog with kIdLoeschen only for an existing rail, and only for notify
    // code 0.
    if (id == kIdLoeschen && notifyCode == 0) {
        if (m_bEdit)
            done(kIdLoeschen);
        return true;
    }
    if (id == kIdCancel && notifyCode == 0) {
        done(kIdCancel);
        return true;
    }
    return CDlgBase::OnCommand(id, notifyCode, control);
}

void CDlgZurrschiene::OnUpdateCommand(CommandUpdateEvent& query)
{
    // Delete is enabled only while editing, and its query skips the base class. OK's text reads
    // 498 when editing and 490 for a new rail.
    if (query.Id() == static_cast<quint32>(kIdLoeschen)) {
        query.Enable(m_bEdit != 0);
        return;
    }
    if (query.Id() == static_cast<quint32>(kIdOk))
        query.SetText(Text(m_bEdit ? 498 : 490));
    CDlgBase::OnUpdateCommand(query);
}

bool CDlgZurrschiene::OnPaintCtrl(QWidget* ctrl, int id, QPainter& painter)
{
    if (id != kBildId || m_bild.isNull())
        return CDlgBase::OnPaintCtrl(ctrl, id, painter);
    // The picture is stretched to the control's rectangle. Without a picture, the base class
    // paints.
    painter.drawImage(ctrl->rect(), m_bild);
    return true;
}
