// Taking the pending entries of a window's edit fields.
#include "ui/PendingEdits.h"

#include "ui/CEditLast.h"

#include <QWidget>

bool CommitPendingEdits(QWidget* window)
{
    if (!window)
        return true;
    // findChildren searches nested pages too; the loop stops at the first refusal, so later fields
    // keep their pending text.
    for (CEditLast* edit : window->findChildren<CEditLast*>())
        if (!edit->CommitPending())
            return false;
    return true;
}

bool CheckKeptFigures(QWidget* window)
{
    if (!window)
        return true;
    // Hidden or disabled fields are skipped, so they never block the window.
    for (CEditLast* edit : window->findChildren<CEditLast*>())
        if (edit->isVisibleTo(window) && edit->isEnabled() && !edit->CheckKeptFigure())
            return false;
    return true;
}
