// The start of load securing from the securing view (its command "Secure loads"), which it reaches
// through ILgSichgStartQuelle.
#pragma once

class ILgSichgStartQuelle;

class CLgSichgStart
{
public:
    // The index of the plan's tab in the view's tab host.
    static constexpr int kTabPlan = 1;

    // With the wizard made: shows it. Otherwise, in this order: asks what an active unit is to do,
    // explains securing (unless the user asked not to see it again), sends an empty plan to the plan
    // tab, offers the editors of lashing points and rails and of lashing devices where the vehicle has
    // none, makes the plan's only unit that holds every load active or gives a single free load a unit,
    // and opens the wizard.
    static void Starte(ILgSichgStartQuelle& v);
};
