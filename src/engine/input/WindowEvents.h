#pragma once

namespace brisquel {

class Window;

// Feeds Input with what has happened to the window. Closing it, or a signal to end, quits the engine.
void PollWindowEvents(const Window& window);

}  // namespace brisquel
