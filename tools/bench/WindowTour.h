#pragma once

namespace brisquel {

// The flag that makes the bench program take the tour in a real window and print its resident memory, alone.
inline constexpr char kWindowTourFlag[] = "--window-tour";

// On the X server that DISPLAY names. Prints the megabytes, and returns the program's exit status.
int TakeWindowTour();

}  // namespace brisquel
