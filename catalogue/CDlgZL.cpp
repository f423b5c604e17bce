// The ZL-item editor: kinds with their pictures and default names, field states and the checks of OK.
#include "catalogue/CDlgZL.h"

#include "catalogue/FigurFeld.h"
#include "draw2d/RasterOp.h"
#include "model/text/TextProvider.h"
#include "ui/CEditLast.h"
#include "ui/ControlId.h"
#include "ui/FileNameValidator.h"

#include <QButtonGroup>
#include <QPainter>
#include <QRadioButton>

namespace {

// One row per kind: the kind's number is its index in kArten.
struct SArt
{
    int nRadio;
    quint32 nBild;
    quint32 nName;
};

// Kinds 0 to 6: radio button, picture and default name.
constexpr SArt kArten[CDlgZL::kArtAnzahl] = {
    {1019, 214, 623}, {1020, 213, 629}, {1021, 215, 626}, {1023, 212, 630},
    {1024, 211, 627}, {1025, 216, 622}, {1029, 219, 628},
};

// The three fields only kind 0 may edit; WaehleArt zeroes and greys them for every other kind.
constexpr int kGroessenIds[] = {CDlgZL::kIdGroesse1, CDlgZL::kIdGroesse2, CDlgZL::kIdHoehe};
// The distance field with its label and unit, shown for kinds 1 and 5 only.
constexpr int kAbstandIds[] = {1086, 1336, CDlgZL::kIdAbstand};

// The figure each number field edits.
Figur FigurVon(int id)
{
    switch (id) {
    case CDlgZL::kIdGroesse1:
        return Figur::kZLLaenge;
    case CDlgZL::kIdGroesse2:
        return Figur::kZLBreite;
    case CDlgZL::kIdMasse:
        return Figur::kZLMasse;
    case CDlgZL::kIdHoehe:
        return Figur::kZLHoehe;
    // Every other id, which here means kIdAbstand, edits the distance.
    default:
        return Figur::kZLAbstand;
    }
}

QString Text(quint32 id)
{
    return QString::fromStdString(LoadResString(id));
}

} // namespace

// Keeps every lookup into kArten in range: -1 and 7 both give kind 0.
int CDlgZL::NormArt(int nArt)
{
    return nArt >= 0 && nArt < kArtAnzahl ? nArt : 0;
}

int CDlgZL::RadioId(int nArt)
{
    return kArten[NormArt(nArt)].nRadio;
}

quint32 CDlgZL::BildId(int nArt)
{
    return kArten[NormArt(nArt)].nBild;
}

// Unlike its neighbours this does not normalise, so an unchecked kind (-1) gets 625 instead of
// kind 0's name.
quint32 CDlgZL::StandardNameId(int nArt)
{
    return nArt >= 0 && nArt < kArtAnzahl ? kArten[nArt].nName : 625;
}

// The checks run in a fixed order and the first failure is returned. Its field is the one the
// refusal points to.
FormAblehnung CDlgZL::Pruefe(const Eingabe& e)
{
    // Every number refusal has the same form: the refused field, 168, the bounds text and a
    // warning icon.
    auto ablehnen = [](int feld, QString text) {
        return FormAblehnung{feld, 168, std::move(text), IMessageBoxService::Icon::Warning};
    };
    // A name made only of spaces counts as empty.
    if (e.name.trimmed().isEmpty())
        return FormAblehnung{kIdName, 263, Text(79), IMessageBoxService::Icon::Warning};
    const int art = e.nArt;
    auto grenzen = [](quint32 textId, const WertBereich& b) {
        // The bounds are cut to whole numbers for the message.
        return FormAblehnung::MitGrenzen(textId, int(b.dMin), int(b.dMax));
    };
    // Each field's figure as its one description bounds it.
    auto bereich = [](int id) { return BeschreibeFigur(FigurVon(id), nullptr).bereich; };
    // Sizes are checked only for kind 0; every other kind has them greyed at 0.
    if (art == 0 && !bereich(kIdGroesse1).Enthaelt(e.dGroesse1))
        return ablehnen(kIdGroesse1, grenzen(290, bereich(kIdGroesse1)));
    if (art == 0 && !bereich(kIdGroesse2).Enthaelt(e.dGroesse2))
        return ablehnen(kIdGroesse2, grenzen(99, bereich(kIdGroesse2)));
    // Mass is checked for every kind, including when no kind is checked.
    if (!bereich(kIdMasse).Enthaelt(e.dMasse))
        return ablehnen(kIdMasse, grenzen(291, bereich(kIdMasse)));
    // Height is checked only for kind 0 with the height choice set. Otherwise the field is emptied
    // and reads as 0.
    if (art == 0 && e.bMitHoehe && !bereich(kIdHoehe).Enthaelt(e.dHoehe))
        return ablehnen(kIdHoehe, grenzen(340, bereich(kIdHoehe)));
    if (HatAbstand(art) && !bereich(kIdAbstand).Enthaelt(e.dAbstand))
        return ablehnen(kIdAbstand, grenzen(341, bereich(kIdAbstand)));
    // An empty answer means the entries are accepted.
    return {};
}

CDlgZL::CDlgZL(QWidget* parent) : CDlgBase(kTemplateId, parent) {}

CEditLast* CDlgZL::Feld(int id) const
{
    return qobject_cast<CEditLast*>(ControlId::Find(this, id));
}

bool CDlgZL::OnInitDialog()
{
    CDlgBase::OnInitDialog();
    if (CEditLast* name = Feld(kIdName)) {
        name->SetFormat(EditValue::kText);
        SubclassFileNameEdit(name);
    }
    // Each number field shows whole numbers, reads 0 when emptied, is bound to its figure's bounds
    // and starts at 0.
    for (int id : {kIdGroesse1, kIdGroesse2, kIdMasse, kIdHoehe, kIdAbstand}) {
        CEditLast* feld = Feld(id);
        if (!feld)
            continue;
        feld->SetFormat(EditValue::kDouble, QStringLiteral("%.0f"));
        feld->SetEmptyValueDouble(0.0);
        BindeFeld(*feld, {FigurVon(id)});
        feld->SetDouble(0.0);
    }
    // The number fields keep every typed key: what is no whole number is refused when the field is
    // left. The distance may lie ahead of its reference point (a negative is a distance too).
    // The kinds and the two height choices are separate radio groups.
    auto* arten = new QButtonGroup(this);
    for (const SArt& a : kArten)
        if (auto* radio = qobject_cast<QRadioButton*>(ControlId::Find(this, a.nRadio)))
            arten->addButton(radio);
    auto* hoehen = new QButtonGroup(this);
    for (int id : {kIdOhneHoehe, kIdMitHoehe})
        if (auto* radio = qobject_cast<QRadioButton*>(ControlId::Find(this, id)))
            hoehen->addButton(radio);
    SubclassCtrl(kIdBild);
    // The caller's kind, 5 by default, is brought into range before it is shown.
    m_nArt = NormArt(m_nArt);
    WaehleArt(m_nArt);
    // Kind 0 opens with the height chosen and its field enabled. Any other kind starts with the
    // height field empty.
    if (m_nArt == 0)
        ZeigeHoehe(true);
    else if (CEditLast* hoehe = Feld(kIdHoehe))
        hoehe->SetText(std::nullopt);
    return true;
}

// Every call writes the kind's default name into the name field, so a typed name is lost when the
// kind changes.
void CDlgZL::WaehleArt(int nArt)
{
    nArt = NormArt(nArt);
    m_nArt = nArt;
    for (int i = 0; i < kArtAnzahl; ++i)
        if (auto* radio = qobject_cast<QRadioButton*>(ControlId::Find(this, kArten[i].nRadio)))
            radio->setChecked(i == nArt);
    // The old picture is dropped before the new one loads, and the control is invalidated so it is
    // painted again.
    m_bild.Destroy();
    m_bild.LoadBitmap(kArten[nArt].nBild);
    InvalidateCtrl(kIdBild);
    if (CEditLast* name = Feld(kIdName))
        name->SetText(Text(kArten[nArt].nName));

    auto* ohne = qobject_cast<QRadioButton*>(ControlId::Find(this, kIdOhneHoehe));
    auto* mit = qobject_cast<QRadioButton*>(ControlId::Find(this, kIdMitHoehe));
    const bool frei = nArt == 0;
    for (int id : kGroessenIds) {
        if (CEditLast* feld = Feld(id)) {
            if (!frei)
                feld->SetDouble(0.0);
            feld->setEnabled(frei);
        }
    }
    if (ohne && mit) {
        ohne->setEnabled(frei);
        mit->setEnabled(frei);
        // Every kind but 0 and 2 is forced to no height. Kind 2 keeps the height choice already
        // checked, but greyed.
        if (!frei && nArt != 2) {
            ohne->setChecked(true);
            mit->setChecked(false);
        }
    }
    // For kind 0 the height field follows the checked choice. After a switch from kind 3, which
    // forced no height, kind 0 stays without height.
    if (frei)
        ZeigeHoehe(mit && mit->isChecked());
    for (int id : kAbstandIds)
        if (QWidget* w = ControlId::Find(this, id))
            w->setVisible(HatAbstand(nArt));
}

// Both radios are set here because this also runs from code, not just from a click. Height is
// editable only when chosen and the kind is 0.
void CDlgZL::ZeigeHoehe(bool bMitHoehe)
{
    auto* ohne = qobject_cast<QRadioButton*>(ControlId::Find(this, kIdOhneHoehe));
    auto* mit = qobject_cast<QRadioButton*>(ControlId::Find(this, kIdMitHoehe));
    if (ohne && mit) {
        mit->setChecked(bMitHoehe);
        ohne->setChecked(!bMitHoehe);
    }
    if (CEditLast* hoehe = Feld(kIdHoehe)) {
        if (!bMitHoehe)
            hoehe->SetText(std::nullopt);
        hoehe->setEnabled(bMitHoehe && m_nArt == 0);
    }
}

// Returns the index of the first checked kind, or -1 when none is checked; Pruefe and OnOK allow
// for -1.
int CDlgZL::GewaehlteArt() const
{
    for (int i = 0; i < kArtAnzahl; ++i)
        if (auto* radio = qobject_cast<QRadioButton*>(ControlId::Find(this, kArten[i].nRadio));
            radio && radio->isChecked())
            return i;
    return -1;
}

bool CDlgZL::OnCommand(int id, int notifyCode, QObject* control)
{
    for (int i = 0; i < kArtAnzahl; ++i) {
        if (id == kArten[i].nRadio) {
            WaehleArt(i);
            return true;
        }
    }
    if (id == kIdOhneHoehe || id == kIdMitHoehe) {
        ZeigeHoehe(id == kIdMitHoehe);
        return true;
    }
    return CDlgBase::OnCommand(id, notifyCode, control);
}

// Draws on white, scales the picture inside a 4-pixel margin keeping its aspect, centres it and
// treats white as transparent. For example, a 200×100 picture in a 108×68 control scales to 100×50
// and is drawn at 53-50=3, 33-25=8.
bool CDlgZL::OnPaintCtrl(QWidget* ctrl, int id, QPainter& painter)
{
    if (id != kIdBild)
        return CDlgBase::OnPaintCtrl(ctrl, id, painter);
    const QRect area = ctrl->rect();
    painter.fillRect(area, Qt::white);
    if (m_bild.IsLoaded()) {
        const QSize s = m_bild.GetSize().scaled(area.size() - QSize(8, 8), Qt::KeepAspectRatio);
        m_bild.DrawTransparent(painter, area.center().x() - s.width() / 2, area.center().y() - s.height() / 2,
                               s.width(), s.height(), RGB(255, 255, 255));
    }
    painter.setPen(QColor(160, 160, 160));
    // Shrinking the rect by one keeps the one-pixel frame inside the control.
    painter.drawRect(area.adjusted(0, 0, -1, -1));
    return true;
}

// Raw values as shown, in mm and kg; a missing field reads as 0.
CDlgZL::Eingabe CDlgZL::LeseEingabe() const
{
    Eingabe e;
    e.nArt = GewaehlteArt();
    auto wert = [this](int id) {
        CEditLast* feld = Feld(id);
        return feld ? feld->GetDouble() : 0.0;
    };
    if (CEditLast* name = Feld(kIdName))
        e.name = name->text();
    e.dGroesse1 = wert(kIdGroesse1);
    e.dGroesse2 = wert(kIdGroesse2);
    e.dMasse = wert(kIdMasse);
    e.dHoehe = wert(kIdHoehe);
    e.dAbstand = wert(kIdAbstand);
    auto* mit = qobject_cast<QRadioButton*>(ControlId::Find(this, kIdMitHoehe));
    e.bMitHoehe = mit && mit->isChecked();
    return e;
}

void CDlgZL::OnOK()
{
    const Eingabe e = LeseEingabe();
    const FormAblehnung ablehnung = Pruefe(e);
    if (ablehnung.Abgelehnt()) {
        // On a refusal the dialog stays open.
        ablehnung.Zeige(this);
        // An empty name is replaced by the default name of the checked kind.
        if (ablehnung.nFeld == kIdName)
            if (CEditLast* name = Feld(kIdName)) {
                // Uses the checked kind's default name, or 625 when no kind is checked.
                name->SetText(Text(StandardNameId(e.nArt)));
                name->selectAll();
            }
        return;
    }
    // An unchecked kind (-1) is stored as kind 0.
    m_nArt = e.nArt < 0 ? 0 : e.nArt;
    m_strName = e.name.trimmed();
    // Millimetres and kilograms are divided by 1000, so 1500 is stored as 1.5 metres or tonnes.
    m_dGroesse1 = e.dGroesse1 / 1000.0;
    m_dGroesse2 = e.dGroesse2 / 1000.0;
    m_dMasse = e.dMasse / 1000.0;
    m_dHoehe = e.dHoehe / 1000.0;
    m_dAbstand = e.dAbstand / 1000.0;
    m_bMitHoehe = e.bMitHoehe;
    CDlgBase::OnOK();
}
