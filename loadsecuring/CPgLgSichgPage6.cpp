// The lashing-devices page of the load-securing wizard.
#include "loadsecuring/CPgLgSichgPage6.h"

#include "loadsecuring/CPshLgSichgWizard.h"
#include "loadsecuring/ILgSicherungView.h"
#include "loadsecuring/ZurrmittelListe.h"
#include "model/plan/CWizardParams.h"
#include "model/securing/SicherungsGrenzen.h"
#include "model/securing/ZurrmittelWahl.h"
#include "model/text/FormatArg.h"
#include "model/text/TextFormat.h"
#include "model/text/TextProvider.h"
#include "model/vehicle/CZurrmittel.h"
#include "platform/ResourceModule.h"
#include "ui/CEditLast.h"
#include "ui/ControlId.h"
#include "ui/IMessageBoxService.h"

#include <QAbstractButton>
#include <QHeaderView>
#include <QTreeWidget>

#include <algorithm>
#include <cmath>
#include <iterator>

CPgLgSichgPage6::CPgLgSichgPage6(CPshLgSichgWizard* pWizard) : CPgLgSichgBase2(kTemplate, pWizard) {}

void CPgLgSichgPage6::GetHeaderBitmapId(quint32* pId)
{
    *pId = kHeaderBitmap;
}

QTreeWidget* CPgLgSichgPage6::Liste() const
{
    return findChild<QTreeWidget*>(ControlId::ObjectName(kListeId));
}

CEditLast* CPgLgSichgPage6::Edit(int id) const
{
    return findChild<CEditLast*>(ControlId::ObjectName(id));
}

bool CPgLgSichgPage6::Angekreuzt(int id) const
{
    auto* b = findChild<QAbstractButton*>(ControlId::ObjectName(id));
    return b && b->isChecked();
}

void CPgLgSichgPage6::Kreuze(int id, bool bAn)
{
    if (auto* b = findChild<QAbstractButton*>(ControlId::ObjectName(id)))
        b->setChecked(bAn);
}

void CPgLgSichgPage6::KreuzeArt(int nTyp)
{
    for (int i = 0; i < static_cast<int>(std::size(kArtIds)); ++i) {
        // Each radio button's exclusivity is restored after the change, so the user's own clicks
        // stay exclusive. Example: nTyp 1 checks only kKetteId; a kind outside 0 to 2 leaves all
        // three unchecked.
        auto* b = findChild<QAbstractButton*>(ControlId::ObjectName(kArtIds[i]));
        if (!b)
            continue;
        // A radio button of the group is only unchecked with the group's exclusivity lifted.
        const bool bExklusiv = b->autoExclusive();
        b->setAutoExclusive(false);
        b->setChecked(i == nTyp);
        b->setAutoExclusive(bExklusiv);
    }
}

bool CPgLgSichgPage6::OnInitDialog()
{
    CPgLgSichgBase2::OnInitDialog();
    SetPageTitle(kTitle, {});
    if (CEditLast* e = Edit(kNameId))
        e->SetFormat(4, QStringLiteral("%s"));
    for (int id : {kVorspannId, kZurrkraftId, kAnzahlId}) {
        if (CEditLast* e = Edit(id)) {
            // A count of 0 is shown as the list shows it: no count given.
            const QString leer = id == kAnzahlId ? QString::fromStdString(ZurrmittelListe::AnzahlText(0))
                                                 : QStringLiteral("?");
            e->SetFormat(1, QStringLiteral("%i"), leer, leer);
            e->SetAllowedChars(CEditLast::kDigits);
            e->SetEmptyValueInt(0);
            // A typed figure outside what the page keeps is refused with the range, never cut to it.
            if (id == kVorspannId)
                e->SetRange(SicherungsGrenzen::kVorspannkraftDaN);
            else if (id == kZurrkraftId)
                e->SetRange(SicherungsGrenzen::kZurrkraftDaN);
            else
                e->SetRange(SicherungsGrenzen::kZurrmittelAnzahl);
        }
    }
    if (QTreeWidget* l = Liste()) {
        ZurrmittelListe::Einrichten(l);
        // A click on a column header re-sorts the list by that column.
        connect(l->header(), &QHeaderView::sectionClicked, this, [this](int s) { KopfKlick(s); });
        // Only a row the user selects takes its device: the list makes its first row current without
        // selecting it when it gets the focus, and that must not choose a device for the user.
        connect(l, &QTreeWidget::itemSelectionChanged, this, [this, l] {
            const QList<QTreeWidgetItem*> zeilen = l->selectedItems();
            // While m_bFuellt is set, the page itself is filling, sorting or clearing the list, so
            // the selection changes it causes never choose a device.
            if (!m_bFuellt && !zeilen.isEmpty())
                ZeileGewaehlt(zeilen.first());
        });
    }
    Fuelle();
    return true;
}

void CPgLgSichgPage6::Fuelle()
{
    // The guard keeps setCurrentItem below from reaching ZeileGewaehlt.
    m_bFuellt = true;
    QTreeWidget* l = Liste();
    // The list is rebuilt with the page's current sort column and direction.
    ZurrmittelListe::Fuelle(l, GetFahrzeug(), m_nSortSpalte, m_bAufsteigend);
    // The row of the entry's device is the chosen one.
    if (l && GetWizard()) {
        for (int r = 0; r < l->topLevelItemCount(); ++r) {
            const CZurrmittel* p = ZurrmittelListe::Geraet(l->topLevelItem(r));
            if (p && ZurrmittelWahl::Gleich(GetWizard()->GetParams(), *p)) {
                // Only the first row whose device equals the entry is made current; with no match
                // no row is current.
                l->setCurrentItem(l->topLevelItem(r));
                break;
            }
        }
    }
    m_bFuellt = false;
}

void CPgLgSichgPage6::KopfKlick(int nSpalte)
{
    m_bFuellt = true;
    // The list's helper updates the page's sort column and direction from the clicked column. The
    // list is then sorted by them, under the guard so that reordering chooses no device.
    ZurrmittelListe::KopfKlick(nSpalte, m_nSortSpalte, m_bAufsteigend);
    ZurrmittelListe::Sortiere(Liste(), m_nSortSpalte, m_bAufsteigend);
    m_bFuellt = false;
}

void CPgLgSichgPage6::ZeigeEintrag()
{
    if (!GetWizard())
        return;
    // The working settings are written into the fields. This runs on activation and after a row
    // was chosen, so a field shows the entry rather than what was typed before.
    const CWizardParams& wp = GetWizard()->GetParams();
    if (CEditLast* e = Edit(kNameId))
        e->SetText(QString::fromStdString(wp.m_strText));
    if (CEditLast* e = Edit(kVorspannId))
        e->SetInt(wp.m_nVorspannkraft);
    if (CEditLast* e = Edit(kZurrkraftId))
        e->SetInt(wp.m_nZurrkraft);
    if (CEditLast* e = Edit(kAnzahlId))
        e->SetInt(wp.m_nZurrmittelAnzahl);
    KreuzeArt(wp.m_nZurrmittelTyp);
}

void CPgLgSichgPage6::ZeileGewaehlt(QTreeWidgetItem* pZeile)
{
    const CZurrmittel* p = ZurrmittelListe::Geraet(pZeile);
    if (!p || !GetWizard())
        return;
    CWizardParams& wp = GetWizard()->GetParams();
    // Choosing the row of the device already in the entry changes nothing and keeps the reach.
    if (ZurrmittelWahl::Gleich(wp, *p))
        return;
    ZurrmittelWahl::Uebernimm(wp, *p);
    ZeigeEintrag();
    // The entry now holds a different device, so the reach restarts at this page.
    GetWizard()->SetReach(PageIndex());
    m_bHintDirty = true;
}

void CPgLgSichgPage6::Vergleiche()
{
    QTreeWidget* l = Liste();
    if (!l || !GetWizard())
        return;
    // The current row is compared with the entry. If the entry was edited away from that row's
    // device, the row is no longer shown as chosen.
    const CZurrmittel* p = ZurrmittelListe::Geraet(l->currentItem());
    if (p && !ZurrmittelWahl::Gleich(GetWizard()->GetParams(), *p)) {
        m_bFuellt = true;
        // Under the guard, clearing the current item and the selection leaves the entry as typed.
        l->setCurrentItem(nullptr);
        l->clearSelection();
        m_bFuellt = false;
    }
}

void CPgLgSichgPage6::OnFirstActivate()
{
    // A plain start (mode 0) begins with the "without lashing capacity" box unchecked on the
    // page's first activation.
    if (GetWizard() && GetWizard()->GetStartMode() == 0)
        Kreuze(kOhneZurrkraftId, false);
}

bool CPgLgSichgPage6::OnSetActive()
{
    ZeigeEintrag();
    // The rail box is only open when the working settings have a cross source other than 0.
    // Otherwise it is unchecked as well as disabled, so that no hidden choice stays set.
    const bool bSchiene = GetWizard() && GetWizard()->GetParams().m_nQuerQuelle != 0;
    if (!bSchiene)
        Kreuze(kSchieneId, false);
    if (auto* b = findChild<QWidget*>(ControlId::ObjectName(kSchieneId)))
        b->setEnabled(bSchiene);
    // The list is refilled on every activation, since the vehicle's devices or the entry may have
    // changed on other pages.
    Fuelle();
    if (ILgSicherungView* v = GetView()) {
        v->ClearLoadMarks();
        v->RepaintView();
    }
    return CPgLgSichgBase2::OnSetActive();
}

int CPgLgSichgPage6::OnViewNotify(LgSichgMeldung eMeldung, const LgSichgWert&)
{
    // The vehicle's devices changed in the device editor.
    if (eMeldung == LgSichgMeldung::kZurrmittelGeaendert) {
        Fuelle();
        // Returning 1 claims the notice; 0 lets the wizard offer it to the other pages.
        return 1;
    }
    return 0;
}

bool CPgLgSichgPage6::OnCommand(int id, int notifyCode, QObject* control)
{
    // The button's place in kArtIds is the kind stored in the settings: kDrahtseilId gives 2.
    const auto* art = std::find(std::begin(kArtIds), std::end(kArtIds), id);
    if (art != std::end(kArtIds) && GetWizard()) {
        GetWizard()->GetParams().m_nZurrmittelTyp = static_cast<int>(art - std::begin(kArtIds));
        // A changed kind may no longer match the chosen row's device, so that row is dropped.
        Vergleiche();
        return true;
    }
    return CPgLgSichgBase2::OnCommand(id, notifyCode, control);
}

void CPgLgSichgPage6::OnEditCommit(int ctrlId, EditValue& value, int reserved)
{
    // The base handles the commit first; the figure arrives here already inside the field's range.
    CPgLgSichgBase2::OnEditCommit(ctrlId, value, reserved);
    if (!GetWizard())
        return;
    CWizardParams& wp = GetWizard()->GetParams();
    // The field took the figure inside its range: it is kept as typed.
    switch (ctrlId) {
    case kVorspannId:
        wp.m_nVorspannkraft = value.i;
        break;
    case kZurrkraftId:
        wp.m_nZurrkraft = value.i;
        break;
    case kAnzahlId:
        wp.m_nZurrmittelAnzahl = value.i;
        return;
    case kNameId:
        wp.m_strText = value.s.toStdString();
        break;
    default:
        return;
    }
    // A changed force or name needs a fresh hint, and the chosen row may no longer match.
    m_bHintDirty = true;
    Vergleiche();
}

void CPgLgSichgPage6::Verweigere(int id, quint32 nText, const WertBereich& bereich)
{
    IMessageBoxService::HtmlBox box;
    // The refusal puts the field's subject into text 455, with line breaks made into HTML breaks
    // and the field's required range added below.
    box.text = QString::fromStdString(FormatResChecked(455, {LoadResString(nText)}))
                   .toHtmlEscaped()
                   .replace(QLatin1Char('\n'), QStringLiteral("<br>")) +
               QStringLiteral("<br>") + NumberRangeText(true, ToNumberRange(bereich), 0);
    box.captionId = 273;
    box.buttons = {{668, 668}};
    MessageBoxes().ShowHtml(this, box, nullptr);
    // The refused field gets the focus with its text selected, ready to be typed over.
    if (CEditLast* e = Edit(id)) {
        e->setFocus();
        e->selectAll();
    }
}

int CPgLgSichgPage6::Validate(int nTarget)
{
    // Only a step forward to the next page is checked; going back or jumping elsewhere passes
    // unchanged.
    if (nTarget != PageIndex() + 1 || !GetWizard())
        return nTarget;
    const CWizardParams& wp = GetWizard()->GetParams();
    // An emptied field holds no force, whatever the working settings kept from before.
    auto kraft = [this](int id, int nGespeichert) {
        CEditLast* e = Edit(id);
        // Example: the settings keep 2000 but the field was emptied, so the force counts as 0.
        return e && e->IsEmpty() ? 0 : nGespeichert;
    };
    const int nVorspannkraft = kraft(kVorspannId, wp.m_nVorspannkraft);
    const bool bZurrkraftFehlt = kraft(kZurrkraftId, wp.m_nZurrkraft) <= 0;
    // Under method 1, a missing lashing capacity is accepted if the box is checked or the user
    // agrees. The tension force is not checked there.
    if (wp.m_nVerfahren == 1) {
        if (bZurrkraftFehlt && !Angekreuzt(kOhneZurrkraftId)) {
            IMessageBoxService::HtmlBox box;
            box.textId = 560;
            box.captionId = 263;
            box.buttons = {{668, 668}, {798, 799}};
            // Any answer but 798 keeps the page and puts the focus in the capacity field. With 798
            // the box is checked, so the question is not asked again on the next attempt.
            if (MessageBoxes().ShowHtml(this, box, nullptr) != 798) {
                if (CEditLast* e = Edit(kZurrkraftId)) {
                    e->setFocus();
                    e->selectAll();
                }
                return -2;
            }
            Kreuze(kOhneZurrkraftId, true);
        }
        return nTarget;
    }
    // Under the other methods both forces are needed, the capacity first. With both fields empty
    // only the capacity is refused, and the tension force is refused on the next attempt.
    if (bZurrkraftFehlt) {
        Verweigere(kZurrkraftId, 456, SicherungsGrenzen::kZurrkraftNoetigDaN);
        return -2;
    }
    if (nVorspannkraft <= 0) {
        Verweigere(kVorspannId, 458, SicherungsGrenzen::kVorspannkraftNoetigDaN);
        return -2;
    }
    return nTarget;
}

void CPgLgSichgPage6::GetNextCommandId(int nId, int* pNext)
{
    // Only the Back button gets a next command, the "without lashing capacity" box; for any other
    // id *pNext is left as it was.
    if (nId == CPshLgSichgWizard::kIdBack)
        *pNext = kOhneZurrkraftId;
}

int CPgLgSichgPage6::BuildHintHtml(std::intptr_t nArg, QString* pHtml)
{
    CPgLgSichgBase2::BuildHintHtml(nArg, pHtml);
    // The base builds its hint first; this page's template then replaces it, with its end-colour
    // placeholder filled. The hint is empty when no resource module is loaded.
    if (pHtml)
        *pHtml = (ResourceModule::Current() ? ResourceModule::Current()->Html(kHintTemplate) : QString())
                     .replace(QStringLiteral("/*$endColor*/"), QStringLiteral("#CAD9EF"));
    return 0;
}
