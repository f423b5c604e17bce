// The editing dialogs the plan views open: each form filled from the view's values and read back on OK.
#include "catalogue/CPlanEditDialogs.h"

#include "catalogue/CDlgAddZLs.h"
#include "catalogue/CDlgBemerkungenFhzg.h"
#include "catalogue/CDlgEditGewicht.h"
#include "catalogue/CDlgLgRename.h"
#include "catalogue/CDlgLgUeberstand.h"
#include "catalogue/CDlgNutzbareLF.h"
#include "catalogue/CDlgZL.h"
#include "catalogue/CLastDlg.h"
#include "model/document/CQOR1Doc.h"
#include "ui/DialogPlacement.h"
#include "views/CGetAnsView.h"

namespace {

// The vehicle active in the view's document, for the forms that depend on it.
const CFahrzeug* AktivFahrzeug(QWidget* pParent)
{
    // A parent that is not a CGetAnsView, or a view without a document, gives no vehicle, and the
    // form gets nullptr.
    auto* view = dynamic_cast<CGetAnsView*>(pParent);
    CQOR1Doc* doc = view ? view->GetDocument() : nullptr;
    return doc ? doc->GetAktivFahrzeug(false) : nullptr;
}

} // namespace

CPlanEditDialogs::CPlanEditDialogs() = default;

CPlanEditDialogs::~CPlanEditDialogs()
{
    // Deleting an open payload dialog runs its destructor, which clears the pick line of every
    // template view and repaints it.
    delete m_pLastDlg.data();
}

int CPlanEditDialogs::Ausfuehre(QDialog& dialog) const
{
    // When m_ausfuehren is set, it runs the dialog in place of the modal exec(). Either result is
    // compared with QDialog::Accepted, so every Edit method reads its form back only on OK and
    // leaves the caller's values untouched otherwise.
    return m_ausfuehren ? m_ausfuehren(dialog) : dialog.exec();
}

bool CPlanEditDialogs::EditAddZL(QWidget* pParent, AddZLValues& values)
{
    CDlgAddZLs dlg(pParent);
    dlg.m_nWahl1 = values.nFlag1;
    dlg.m_nWahl2 = values.nFlag2;
    dlg.Vorbereiten(true);
    if (Ausfuehre(dlg) != QDialog::Accepted)
        return false;
    values.nFlag1 = dlg.m_nWahl1;
    values.nFlag2 = dlg.m_nWahl2;
    return true;
}

bool CPlanEditDialogs::EditBemerkungen(QWidget* pParent, const std::string& caption, std::string& text,
                                       bool& changed, const QRect& rcAnker)
{
    CDlgBemerkungenFhzg dlg(QString::fromStdString(caption), QString::fromStdString(text), pParent);
    // An empty anchor leaves the dialog where Qt would place it. Otherwise it goes beside the
    // anchor, opening downwards, within the screen that holds the anchor's centre.
    if (!rcAnker.isEmpty())
        dlg.move(PlaceBesideAnchorDownwards(dlg.size(), rcAnker, AvailableScreenAt(rcAnker.center())));
    if (Ausfuehre(dlg) != QDialog::Accepted)
        return false;
    changed = dlg.m_bGeaendert;
    text = dlg.Text().toStdString();
    return true;
}

bool CPlanEditDialogs::EditGewicht(QWidget* pParent, double& dTonnen)
{
    CDlgEditGewicht dlg(pParent);
    dlg.m_dMasse = dTonnen;
    if (Ausfuehre(dlg) != QDialog::Accepted)
        return false;
    dTonnen = dlg.m_dMasse;
    return true;
}

bool CPlanEditDialogs::EditName(QWidget* pParent, std::string& name)
{
    CDlgLgRename dlg(pParent);
    dlg.m_strName = QString::fromStdString(name);
    if (Ausfuehre(dlg) != QDialog::Accepted)
        return false;
    name = dlg.m_strName.toStdString();
    return true;
}

bool CPlanEditDialogs::EditUeberstand(QWidget* pParent, double (&dWerte)[4], int& nFlag)
{
    CDlgLgUeberstand dlg(pParent);
    for (std::size_t i = 0; i < 4; ++i)
        dlg.m_dWerte[i] = dWerte[i];
    dlg.m_bNullWarnung = nFlag != 0;
    if (Ausfuehre(dlg) != QDialog::Accepted)
        return false;
    // The flag follows the edited values, not the flag passed in. For example, {0, 0, 0.5, 0}
    // gives 1, and four zeros give 0 even when nFlag came in as 1.
    bool bUeberstand = false;
    for (std::size_t i = 0; i < 4; ++i) {
        dWerte[i] = dlg.m_dWerte[i];
        bUeberstand = bUeberstand || dWerte[i] != 0.0;
    }
    nFlag = bUeberstand ? 1 : 0;
    return true;
}

bool CPlanEditDialogs::EditNutzbareLF(QWidget* pParent, NutzbareLFValues& values, bool bMode1)
{
    CDlgNutzbareLF dlg(pParent);
    for (std::size_t i = 0; i < 4; ++i) {
        dlg.m_Werte.dLaengen[i] = values.dLaengen[i];
        dlg.m_Werte.nRaster[i] = values.nWerte[i];
        dlg.m_Werte.fWerte[i] = values.fWerte[i];
        // The enabled flags only go into the form; the loop after OK copies back just the lengths,
        // grid values and f values.
        dlg.m_bFreigegeben[i] = values.bFreigegeben[i];
    }
    dlg.m_bErsteGesperrt = bMode1;
    // The form may get nullptr here when the parent has no active vehicle.
    dlg.m_pAktivFahrzeug = AktivFahrzeug(pParent);
    if (Ausfuehre(dlg) != QDialog::Accepted)
        return false;
    for (std::size_t i = 0; i < 4; ++i) {
        values.dLaengen[i] = dlg.m_Werte.dLaengen[i];
        values.nWerte[i] = dlg.m_Werte.nRaster[i];
        values.fWerte[i] = dlg.m_Werte.fWerte[i];
    }
    return true;
}

bool CPlanEditDialogs::EditZL(QWidget* pParent, ZLValues& values)
{
    CDlgZL dlg(pParent);
    dlg.m_nArt = values.nArt;
    if (Ausfuehre(dlg) != QDialog::Accepted)
        return false;
    values.nArt = dlg.m_nArt;
    values.strName = dlg.m_strName.toStdString();
    // The item's length and width, then the distance that places kinds 1 and 5 on the vehicle; the
    // height, used by kind 0 only, is the item's further value.
    values.dLaengen[0] = dlg.m_dGroesse1;
    values.dLaengen[1] = dlg.m_dGroesse2;
    values.dLaengen[2] = dlg.m_dAbstand;
    values.dMasse = dlg.m_dMasse;
    values.nWert = dlg.m_bMitHoehe ? 1 : 0;
    values.dHoehe = dlg.m_dHoehe;
    return true;
}

std::unique_ptr<ILoadingRamp> CPlanEditDialogs::CreateLoadingRamp()
{
    // Without m_pRampen, the base IPlanDialogs implementation answers.
    return m_pRampen ? m_pRampen->CreateLoadingRamp() : IPlanDialogs::CreateLoadingRamp();
}

void CPlanEditDialogs::ShowAddMultiPopup(QWidget* pView, QPoint at)
{
    // Without m_pRampen the popup is simply not shown, and the call does nothing.
    if (m_pRampen)
        m_pRampen->ShowAddMultiPopup(pView, at);
}

void CPlanEditDialogs::ShowAlignPopup(QWidget* pView, QPoint at, double dDistance)
{
    if (m_pRampen)
        m_pRampen->ShowAlignPopup(pView, at, dDistance);
}

ILastDlg* CPlanEditDialogs::GetLastDlg()
{
    return m_pLastDlg.data();
}

void CPlanEditDialogs::ToggleLastDlg(CGetAnsView* pView, double dPositionMm)
{
    // A second call closes the dialog that the first one opened, so the same command opens and
    // closes it.
    if (m_pLastDlg) {
        delete m_pLastDlg.data();
        return;
    }
    if (!pView)
        return;
    m_pLastDlg = new CLastDlg(pView);
    // SetPosition writes the position into the field as whole millimetres. UpdateFromPosition then
    // reads that same text back, so it is taken without a refusal box. It clamps the position to
    // the load area and fills in the payload figures. With false, no pick position is sent to the
    // view.
    m_pLastDlg->SetPosition(dPositionMm);
    m_pLastDlg->UpdateFromPosition(false);
    // The dialog is shown only after its figures and caption are set, so it opens at the view's
    // top-right with its final width and does not take the keyboard focus.
    m_pLastDlg->ZeigeOhneAktivierung();
}
