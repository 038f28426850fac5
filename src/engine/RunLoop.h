#pragma once

#include <chrono>
#include <functional>

namespace brisquel {

class Engine;
class Window;

// How long a hidden window waits between two looks at its events.
inline constexpr std::chrono::milliseconds kHiddenNap{50};

// Plays until the window is closed, the program is told to end, or the game quits.
void RunLoop(Engine& engine, Window& window);
// While its window is hidden, asked after each nap, the game stands still as on a phone: it neither steps nor draws,
// and its sounds hold. Only its network transfers go on, so that a download in flight does not wait for the window;
// their callbacks run at the game's next step.
void PauseWhile(const std::function<bool()>& isHidden);
// Pauses so for as long as the window is hidden, and looks at its events after each nap.
void PauseWhileHidden(const Window& window);

}  // namespace brisquel
