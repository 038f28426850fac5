#pragma once

namespace brisquel {

class Engine;
class Window;

// Plays until the window is closed, the program is told to end, or the game quits.
void RunLoop(Engine& engine, Window& window);

}  // namespace brisquel
