// The print commands every view that prints answers, by their number in the menus and the ribbon.
#pragma once

namespace DruckBefehle {

// Prints after the print dialog.
inline constexpr int kCmdDrucken = 57607;
// Prints without the dialog.
inline constexpr int kCmdDruckenDirekt = 57608;
// Shows the print preview.
inline constexpr int kCmdDruckvorschau = 57609;

} // namespace DruckBefehle
