// The align popup: border and description lists, the distance field, the apply button.
#include "catalogue/CDlgTooltipLgAusrichten.h"

#include "catalogue/FigurFeld.h"

#include "model/plan/PlanEingabe.h"
#include "model/text/TextProvider.h"
#include "model/vehicle/FigurBeschreibung.h"
#include "ui/CEditLast.h"
#include "ui/ControlId.h"
#include "views/IAusrichtenOwner.h"

#include <QAbstractButton>
#include <QComboBox>

namespace {

// Replaces a list's items with the resource texts in the given order. A missing list is ignored.
void Fuellen(QComboBox* box, std::initializer_list<std::uint32_t> texte)
{
    if (!box)
        return;
    box->clear();
    for (std::uint32_t id : texte)
        box->addItem(QString::fromStdString(LoadResString(id)));
}

} // namespace

CDlgTooltipLgAusrichten::CDlgTooltipLgAusrichten(QWidget* ownerWidget, IAusrichtenOwner* owner)
    : CDlgTooltip(ownerWidget, kTemplate), m_pOwner(owner)
{
    m_pSeite = qobject_cast<QComboBox*>(ControlId::Find(this, kIdSeite));
    m_pBeschreibung = qobject_cast<QComboBox*>(ControlId::Find(this, kIdBeschreibung));
    m_pAbstand = qobject_cast<CEditLast*>(ControlId::Find(this, kIdAbstand));
    m_pKnopf = qobject_cast<QAbstractButton*>(ControlId::Find(this, kIdAnwenden));
    // Both lists get five entries, so one index chooses matching rows in the two lists;
    // SeiteGewaehlt and ShowAtCursor keep them on the same index.
    Fuellen(m_pSeite, {108, 114, 117, 124, 125});
    Fuellen(m_pBeschreibung, {126, 832, 131, 137, 833});
    if (m_pAbstand) {
        m_pAbstand->SetFormat(EditValue::kDouble, QStringLiteral("%.0f"));
        m_pAbstand->SetAllowedChars(CEditLast::kDigits);
        // An emptied field reads as -1, which Anwenden takes to mean there is nothing to apply.
        m_pAbstand->SetEmptyValueDouble(-1.0);
        BindeFeld(*m_pAbstand, {Figur::kAusrichtAbstand});
    }
    if (m_pSeite)
        connect(m_pSeite, &QComboBox::currentIndexChanged, this, [this](int n) {
            // The flag is set while ShowAtCursor moves the list itself. Without it, that change
            // would run SeiteGewaehlt, which fetches a new distance from the owner and moves the
            // focus.
            if (!m_bSchreibt)
                SeiteGewaehlt(n);
        });
    if (m_pKnopf)
        connect(m_pKnopf, &QAbstractButton::clicked, this, [this] { Anwenden(); });
}

// The values are only stored here. They reach the controls at the next ShowAtCursor, and a
// negative distance shows an empty field.
void CDlgTooltipLgAusrichten::SetWerte(int nEintrag, double dAbstand)
{
    m_nEintrag = nEintrag;
    m_dAbstand = dAbstand;
}

void CDlgTooltipLgAusrichten::ShowAtCursor(int dx, int dy, int placement)
{
    m_bSchreibt = true;
    if (m_pSeite)
        m_pSeite->setCurrentIndex(m_nEintrag);
    if (m_pBeschreibung)
        m_pBeschreibung->setCurrentIndex(m_nEintrag);
    m_bSchreibt = false;
    if (m_pAbstand) {
        // A stored distance below 0 means there is none to show. Any other value is in metres and
        // is converted to millimetres for the field.
        if (m_dAbstand < 0.0)
            m_pAbstand->SetText(std::nullopt);
        else
            m_pAbstand->SetDouble(PlanAusrichtAbstandMm(m_dAbstand));
    }
    // The controls are filled before the base shows the panel, so it never appears with stale
    // values.
    CDlgTooltip::ShowAtCursor(dx, dy, placement);
}

void CDlgTooltipLgAusrichten::SeiteGewaehlt(int nEintrag)
{
    m_nEintrag = nEintrag;
    if (m_pBeschreibung)
        m_pBeschreibung->setCurrentIndex(nEintrag);
    // The owner's answer is the distance plus one, with 0 meaning none. An answer of 251 shows
    // 250, while 0, or no owner at all, gives -1 and an empty field.
    const int nVorschlag = (m_pOwner ? m_pOwner->AusrichtenAbstand(nEintrag) : 0) - 1;
    if (m_pAbstand) {
        if (nVorschlag < 0)
            m_pAbstand->SetText(std::nullopt);
        else
            m_pAbstand->SetDouble(nVorschlag);
        m_pAbstand->setFocus(Qt::OtherFocusReason);
        m_pAbstand->selectAll();
    }
}

void CDlgTooltipLgAusrichten::Anwenden()
{
    if (!m_pAbstand)
        return;
    // Commits the text being typed, so the distance read next includes it.
    m_pAbstand->CommitText(false);
    const double dMm = m_pAbstand->GetDoubleOr(-1.0);
    // Nothing moves when the field is empty or negative, or when there is no owner.
    if (dMm < 0.0 || !m_pOwner)
        return;
    // The move puts the loads on the step of a load's place: the field shows the figure it takes so,
    // and once the selection moved, the distance it then has.
    const double dMeter = PlanAusrichtWert(dMm);
    m_pAbstand->SetDouble(PlanAusrichtAbstandMm(dMeter));
    // The side comes from the list, or from the stored entry when the list is missing.
    const int nSeite = m_pSeite ? m_pSeite->currentIndex() : m_nEintrag;
    m_pOwner->Ausrichten(nSeite, dMeter);
    // This uses the same plus-one answer as SeiteGewaehlt. When the owner reports 0, the field
    // keeps the rounded figure set above.
    if (const int nJetzt = m_pOwner->AusrichtenAbstand(nSeite) - 1; nJetzt >= 0)
        m_pAbstand->SetDouble(nJetzt);
}
