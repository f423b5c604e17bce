// The plan view's forms and questions on the selection and the vehicle: delete, rename, overhangs; they
// reach the view through IPlanDialogQuelle and edit through the document's operations.
#pragma once

class IPlanDialogQuelle;

class CPlanDialoge
{
public:
    // Deletes the selection after the question unless Shift is held or the user stopped the question.
    static bool LoeschenMitFrage(IPlanDialogQuelle& v, bool bShift);
    // Renames the selection (or the current load) by the name dialog, numbering equal names on.
    static void Umbenennen(IPlanDialogQuelle& v);
    // The overhang dialog: overhangs free the borders they lie on; loads counted from side B keep
    // their place.
    static void EditUeberstand(IPlanDialogQuelle& v);
};
