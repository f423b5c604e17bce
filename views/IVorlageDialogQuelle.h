// What the template view's forms and questions ask of the view: the vehicle worked on, the selected
// additional item, where the forms open and what follows a change.
#pragma once

#include "draw2d/IPlanDrawView.h"

#include <QRect>

class CFahrzeug;
class CQOR1Doc;
class ProgramRun;
class QWidget;
class tagZLINFO;

// The template view lets its forms (CVorlageDialoge) edit the document's vehicle worked on.
class IVorlageDialogQuelle
{
public:
    virtual ~IVorlageDialogQuelle() = default;

    // The document edited (null: none) and its vehicle worked on.
    virtual CQOR1Doc* GetDialogDokument() const = 0;
    virtual CFahrzeug* GetAktivFahrzeug() const = 0;
    // The selected additional item (null: none); 1 when an item of the kind may be added, else 0.
    virtual tagZLINFO* GetSelZL() const = 0;
    virtual int CanAddZL(int nKind) const = 0;
    // The window the forms and questions open over, its drawing area (client coordinates), a place the
    // last paint left there (the remarks link) and the program run whose dialogs open.
    virtual QWidget* GetDialogFenster() = 0;
    virtual QWidget* GetDialogFlaeche() = 0;
    virtual QRect GetHotSpot(IPlanDrawView::HotSpot which) const = 0;
    virtual ProgramRun& GetDialogProgramRun() = 0;
    // Before an item is deleted: the sliders, the hover and the selection forget it, and the vehicle's
    // drawing is made anew, since its records point at the item. The edits themselves are the
    // document's operations (model/document/FormularBearbeitung.h).
    virtual void VergissZL(tagZLINFO* pZL) = 0;
    virtual void ResetDIBFahrzeug() = 0;
};
