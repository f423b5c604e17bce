// The values the plan view's dialogs edit, read from and written back to the vehicle, its plan and its loads.
#pragma once

#include "views/IPlanDialogs.h"

#include "model/vehicle/SNutzbareLF.h"

#include <memory>
#include <optional>
#include <string>

class CFahrzeug;
class CQOR;
class CQOR1Doc;
class ILastDlg;
class tagZLINFO;
struct tagLGINFO;

class PlanDialogWerte
{
public:
    // The form-fit edit's values of `lg`: its own, and the side, contact kind and cells that the place where
    // it lies on `f` (null: none) offers. The anchor is left empty.
    static IPlanDialogs::FsmValues FsmWerte(tagLGINFO& lg, const CFahrzeug* f, CQOR* q);
    // Takes the edited values into `lg`.
    static void UebernimmFsm(tagLGINFO& lg, const IPlanDialogs::FsmValues& werte);

    // The borders of the stored usable load area of `f`, and the values of a usable-area record.
    static IPlanDialogs::NutzbareLFValues NutzbareLF(const CFahrzeug& f);
    static IPlanDialogs::NutzbareLFValues NutzbareLF(const SNutzbareLF& lf);
    // The record the edited values make of `alt`; none when every value is as it was or a border is not
    // a length.
    static std::optional<SNutzbareLF> NeueNutzbareLF(const SNutzbareLF& alt,
                                                     const IPlanDialogs::NutzbareLFValues& werte);
    // Takes the edited values as the usable load area of `f`, a vehicle of `doc`, through the document's
    // one operation (BearbeiteNutzbareLF), whichever way led to the form, and has the load dialog (null:
    // none open) re-evaluate its position. False, with nothing changed and nobody told, when every value
    // is as stored or a border is not a length.
    static bool UebernimmNutzbareLF(CQOR1Doc& doc, CFahrzeug& f, const IPlanDialogs::NutzbareLFValues& werte,
                                    ILastDlg* pLastDlg);

    // Whether an additional item of kind nArt may be added to the vehicle worked on of `doc`: a small
    // vehicle takes one tail lift (kind 1) only; a semi-trailer tractor neither a tail lift nor a loading
    // crane (kind 5), nor a towing vehicle with a trailer a crane; each of the two once.
    static bool KannZLDazu(const CQOR1Doc& doc, int nArt);
    // The item the dialog gave: the tail lift and the loading crane at the load area's end (the lift as
    // kind 1 of its group), any other 3.5 m from the front.
    static std::unique_ptr<tagZLINFO> NeuesZL(const IPlanDialogs::ZLValues& werte);
    // The place dialog's values of item `zl` of `f`.
    static IPlanDialogs::AddZLValues ZLWerte(const CFahrzeug& f, const tagZLINFO& zl);
};
