// What the template view's value slider or drag works on: the figure whose range and record it takes.
#pragma once

namespace VorlageZiel {

// The axles count from kAchse1: kAchse1 + n is axle n + 1 (n = 0..9), as in the hit kinds.
enum Ziel
{
    kKeins = 0,
    kAchse1Abstand = 1,     // the first axle's distance from the load area's front
    kLFLaenge = 2,          // the load area's length
    kAchse1 = 3,            // the first axle
    kKupplungsabstand = 14, // the rear coupling's distance ahead of the load area's end
    kSattelVersatz = 15,    // the fifth wheel's position ahead of the rear axle
    kZulGesamtgewicht = 16, // the permissible total weight
    kSattellast = 17,       // the permissible fifth-wheel load
    kZuggesamtgewicht = 18, // the combination's permissible total weight
};

// The target of axle n + 1.
constexpr int Achse(int n)
{
    return kAchse1 + n;
}

} // namespace VorlageZiel
