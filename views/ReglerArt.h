// The kinds of the value slider, named by the value each sets; the slider reports a kind's value with the
// kind's message (CWndSlider::NotifyMessageOfKind).
#pragma once

namespace ReglerArt {

enum Art
{
    kKeiner = 0,
    kAchslast = 1,      // an axle's or its group's empty or permissible load (the kind-1 selector)
    kMindestanteil = 2, // the minimum share of the front or the rear axles (the kind-2 flag)
    kReserve3 = 3,      // values the vehicle does not hold: no slider opens for them
    kReserve4 = 4,
    kAchsabstand = 5,         // the target axle's distance from the one before it
    kAchsabstandDahinter = 6, // the distance from the target axle to the one behind it
    kKupplungsabstand = 7,    // the coupling's distance (a fifth wheel's shown with its sign turned)
    kAchse1Abstand = 8,       // the first axle's distance from the load area's front
    kLFLaenge = 9, // the load area's length (a semi-trailer tractor's with the first axle's distance)
    kZulGesamtgewicht = 10, // the permissible total weight
    kZLPosition = 11,       // an additional item's position on the load area
    kLadungX = 12,          // the loading plan: a load's place along the load area
    kLadungY = 13,          // the loading plan: a load's place across it
    kLFBreite = 14,         // the loading plan: the load area's width
    kSattelVersatz = 15,    // the fifth wheel's position ahead of the rear axle
    kLadungMasse = 16,      // the loading plan: a load's mass
    kReserve17 = 17,        // a value the vehicle does not hold: no slider opens for it
    kZLMasse = 18,          // an additional item's mass
    kSattellast = 19,       // a semi-trailer tractor's permissible fifth-wheel load
    kZuggesamtgewicht = 20, // the combination's permissible total weight, a figure of the front vehicle
};

} // namespace ReglerArt
