#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/base/Math.h"
#include "engine/render/Bitmap.h"
#include "engine/render/window/Mesh.h"

struct SDL_Window;

namespace brisquel {

class Painter;
class Sprite;

struct WindowOptions {
  std::string title;
  // With a size in pixels it needs no display and is never shown: for pictures and benchmarks.
  std::optional<Vec2> offscreenSize;
};

// Shows the scene as large as fits, between margins of the night colour. There is one at a time.
class Window {
 public:
  // Throws when there is no display.
  explicit Window(const WindowOptions& options);
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;
  ~Window();

  // Null when there is none.
  static Window* Current();

  void SetIcon(const Sprite& sprite);
  bool IsHidden() const;

  Vec2 PixelSize() const;
  // What the mouse's position is counted in: fewer than the pixels on a HiDPI display.
  Vec2 PointSize() const;
  // Pixels count from the top left.
  Affine WorldToPixels() const;
  Vec2 PixelToWorld(Vec2 pixel) const { return WorldToPixels().Inverse().Point(pixel); }

  // Hands the scene to the renderer; Present has it carried out and shown.
  void Draw();
  void Present();
  // Waits until all that was handed over has been carried out, for timing it.
  void Finish();
  // These draw the scene anew.
  Bitmap TakePicture();
  void SavePicture(const std::filesystem::path& png);

  // What the last Draw submitted. Its textures are good until the next.
  const Mesh& LastMesh() const;
  void SubmitLastMesh();
  Painter& GetPainter();

 private:
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
  std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> _renderer;
  std::unique_ptr<Painter> _painter;
};

}  // namespace brisquel
