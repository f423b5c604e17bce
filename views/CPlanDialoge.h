// The plan view's forms and questions on the selection and the vehicle: delete, rename, overhangs; they
// reach the view through IPlanDialogQuelle and edit through the document's operations.
#pragma once

class CQOR;
class IPlanDialogQuelle;

class CPlanDialoge
{
public:
    // The load unit whose loads are marked (a press marks a whole unit), or that of a selected load of a
    // unit; 0 when none.
    static int GewaehlteEinheit(const CQOR& q);
    // Tells that the loads of load unit nLeId are moved and deleted only with their unit, which is
    // dissolved in the load-securing view first.
    static void MeldeEinheitFest(IPlanDialogQuelle& v, int nLeId);
    // Deletes the selection after the question unless Shift is held or the user stopped the question; a
    // selection of a load unit's loads is refused with the reason (MeldeEinheitFest).
    static bool LoeschenMitFrage(IPlanDialogQuelle& v, bool bShift);
    // Renames the selection (or the current load) by the name dialog, numbering equal names on.
    static void Umbenennen(IPlanDialogQuelle& v);
    // The overhang dialog: overhangs free the borders they lie on; loads counted from side B keep
    // their place.
    static void EditUeberstand(IPlanDialogQuelle& v);
};
