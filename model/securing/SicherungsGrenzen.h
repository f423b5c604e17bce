// The bounds of a lashing device's ratings: what the lashing-device editor and the securing wizard's
// device page take, and what a unit's securing settings are calculated with.
#pragma once

#include "model/base/WertBereich.h"

class SicherungsGrenzen
{
public:
    // The standard tension force STF of a lashing device in daN, whole numbers; 0 is a device without
    // one (a device pulled tight by hand). Frictional lashing needs one: there the wizard takes
    // kVorspannkraftNoetigDaN.
    static constexpr WertBereich kVorspannkraftDaN{0.0, 99999.0};
    static constexpr WertBereich kVorspannkraftNoetigDaN{1.0, kVorspannkraftDaN.dMax};
    // The lashing capacity LC of a lashing device in daN, whole numbers; a device the securing counts
    // on has one (kZurrkraftNoetigDaN), a wizard's entry may go on without it for direct lashing.
    static constexpr WertBereich kZurrkraftDaN{0.0, 99999.0};
    static constexpr WertBereich kZurrkraftNoetigDaN{1.0, kZurrkraftDaN.dMax};
    // A blocking force typed on the wizard's blocking page, in whole daN (0: blocks nothing).
    static constexpr WertBereich kBlockierkraftDaN{0.0, 99999.0};
    // How many of a device the vehicle carries (0: as many as needed, shown "~"), and how many are
    // added or taken off at once.
    static constexpr WertBereich kZurrmittelAnzahl{0.0, 9999.0};
};
