// The loading plan's context menu: a popup of menu 245 with the marks and captions of the plan's state.
#pragma once

#include <QPoint>

class CFahrzeug;
class CQOR;
class CQOR2View;
class QMenu;
class QWidget;
struct tagLGINFO;

class PlanKontextMenue
{
public:
    // What the marks read besides the plan and its vehicle: the loads' labels shown, ramp mode.
    struct SZustand
    {
        bool bBeschriftung = true;
        bool bRampenModus = false;
    };
    // The menu of plan view `view` at its client point `pt` (owned by the caller; the load clicked becomes
    // the view's context load): null where none shows (Ctrl held, outside the load area, a load not
    // selected). A load of a load unit gets the load's menu with its commands off (SperreFuerEinheit).
    static QMenu* AnPunkt(CQOR2View& view, QPoint pt);
    // Turns off the commands of a load's menu `m` that would move, change or delete it (the display
    // switches stay), under a first line that says they wait for load unit nLeId to be dissolved.
    static void SperreFuerEinheit(QMenu& m, int nLeId);
    // Popup nPopup of menu 245 (0 the load area, 1 a load, 2 a form-fit item; `pLg` the load clicked)
    // marked for plan `q` of vehicle `f`, owned by the caller; null when the menu cannot be read.
    static QMenu* Baue(int nPopup, const CQOR& q, const CFahrzeug& f, const tagLGINFO* pLg, const SZustand& z,
                       QWidget* parent);
};
