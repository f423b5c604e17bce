// The plan view's forms and questions on the selection and the vehicle: delete, rename, overhangs.
#pragma once

class CQOR2View;

class CPlanDialoge
{
public:
    // Deletes the selection after the question unless Shift is held or the user stopped the question.
    static bool LoeschenMitFrage(CQOR2View& v, bool bShift);
    // Renames the selection (or the current load) by the name dialog, numbering equal names on.
    static void Umbenennen(CQOR2View& v);
    // The overhang dialog: overhangs free the borders they lie on; loads counted from side B keep
    // their place.
    static void EditUeberstand(CQOR2View& v);
};
