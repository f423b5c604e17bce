// The keys of the plan view: the arrows move the selection (or, with Ctrl, turn it or change its mass),
// Delete deletes it, the weight key opens its mass edit and Tab switches between the vehicles.
#pragma once

class CQOR2View;
class IPlanDialogQuelle;
class QKeyEvent;

class PlanTasten
{
public:
    // Handles the key `e` on the view `v` (which asks its questions through `dialoge`) after closing the
    // open sliders; false for a key the view passes on.
    static bool Taste(CQOR2View& v, IPlanDialogQuelle& dialoge, const QKeyEvent& e);
    // Tab: with a trailer other than a semi-trailer the view switches between the towing vehicle and
    // the trailer, after closing the open sliders.
    static void Tab(CQOR2View& v);
};
