// The program's dialogs of the load-securing view.
#include "loadsecuring/CLgSichgDialoge.h"

#include "loadsecuring/CDlgZurrmittel.h"
#include "loadsecuring/CDlgZurrpunkte.h"
#include "loadsecuring/CDlgZurrschiene.h"
#include "loadsecuring/CQORLgSicherungView.h"
#include "views/Befehle.h"

bool CLgSichgDialoge::HasEditor(int nCommand) const
{
    using namespace Befehle;
    return nCommand == kCmdZurrschienen || nCommand == kCmdZurrmittel || nCommand == kCmdZurrpunkte ||
           nCommand == kCmdNeuerZurrpunkt || nCommand == kCmdZurrpunktBearbeiten;
}

bool CLgSichgDialoge::EditZurrpunkt(QWidget* pParent, ZurrpunktWerte& werte)
{
    CDlgZurrpunkte dlg(pParent);
    dlg.m_pFahrzeug = werte.pFahrzeug;
    dlg.m_pPunkt = werte.pPunkt;
    // Only an existing point opens the dialog in edit mode; a null point means a new one.
    dlg.m_bEdit = werte.pPunkt ? 1 : 0;
    // The dialog's mode bits are the point's flags 1, 2 and 4.
    dlg.m_nMode = werte.nFlags & 7;
    dlg.m_dX = werte.dX;
    dlg.m_dY = werte.dY;
    dlg.m_dDritte = werte.dDritte;
    dlg.m_dKraft = werte.dKraft;
    // An existing point goes in with row -1, and only a new point takes the caller's row.
    dlg.m_nReihe = werte.pPunkt ? -1 : werte.nReihe;
    if (dlg.exec() != CDlgBase::kIdOk)
        return false;
    // Only the low three bits come back from the dialog, and the point's other flags are kept. For
    // example, flags 0x1A with mode 5 give (0x1A & ~7) | 5 = 0x1D.
    werte.nFlags = (werte.nFlags & ~7) | (dlg.m_nMode & 7);
    werte.dX = dlg.m_dX;
    werte.dY = dlg.m_dY;
    werte.dDritte = dlg.m_dDritte;
    werte.dKraft = dlg.m_dKraft;
    werte.nReihe = dlg.m_nReihe;
    werte.bBeideSeiten = dlg.m_bBeide != 0;
    werte.bErsetzen = dlg.m_bErsetzen != 0;
    werte.dAbstand = dlg.m_dAbstand;
    // The count is kept as a double in the dialog and cut toward zero here, so 3.9 becomes 3.
    werte.nAnzahl = static_cast<int>(dlg.m_dAnzahl);
    werte.bOhneGrenze = dlg.m_bOhneGrenze != 0;
    return true;
}

int CLgSichgDialoge::EditZurrschiene(QWidget* pParent, ZurrschieneWerte& werte)
{
    CDlgZurrschiene dlg(pParent);
    dlg.m_pFahrzeug = werte.pFahrzeug;
    dlg.m_bEdit = werte.bEdit ? 1 : 0;
    dlg.m_dAbstand = werte.dAbstand;
    dlg.m_dRaster = werte.dRaster;
    dlg.m_nAnzahl = werte.nAnzahl;
    // Values are written back only on OK, so after the delete answer the caller's values stay as
    // they were.
    const int r = dlg.exec();
    if (r == CDlgBase::kIdOk) {
        werte.dAbstand = dlg.m_dAbstand;
        werte.dRaster = dlg.m_dRaster;
        werte.nAnzahl = dlg.m_nAnzahl;
    }
    // Every answer other than OK or delete, including a closed window, reaches the caller as
    // cancel.
    return r == CDlgBase::kIdOk || r == CDlgZurrschiene::kIdLoeschen ? r : CDlgBase::kIdCancel;
}

bool CLgSichgDialoge::EditZurrmittel(QWidget* pParent, CFahrzeug& fahrzeug)
{
    CDlgZurrmittel dlg(pParent);
    dlg.m_pFahrzeug = &fahrzeug;
    // This is null when the parent is not the securing view. Only m_bChanged decides the result;
    // exec's answer is ignored.
    dlg.m_pView = dynamic_cast<CQORLgSicherungView*>(pParent);
    dlg.exec();
    return dlg.m_bChanged != 0;
}
