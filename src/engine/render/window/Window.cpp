/*
 * Opens an SDL window with a renderer and draws the scene into it. Draw has PaintScene turn the
 * DrawOrder entries into the painter's mesh, then SubmitLastMesh clears the window and submits
 * that mesh, and Present shows the result. Painting and the conversion of pixels to world
 * positions share the mapping of WorldToPixels, which follows the current output size.
 */
#include "engine/render/window/Window.h"

#include <SDL_render.h>

#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "engine/render/DrawOrder.h"
#include "engine/render/Painter.h"
#include "engine/render/window/Video.h"

namespace brisquel {
namespace {

constexpr SDL_Color kNight{0x2a, 0x14, 0x48, SDL_ALPHA_OPAQUE};
constexpr SDL_Point kSmallestSize{180, 320};
// Rounding may leave a full-screen picture this far short of the edge.
constexpr Rect kAlmostView{{kView.min.x + 0.001f, kView.min.y + 0.001f}, {kView.max.x - 0.001f, kView.max.y - 0.001f}};

Window* current = nullptr;

// Whether an entry hides all that lies beneath it within the view. A turned one is refused because
// its bounds reach beyond the shape itself: a unit square turned by 45 degrees has bounds about
// 1.41 wide.
bool CoversView(const DrawOrder::Entry& entry) {
  const auto& [graphic, placement] = entry;
  const bool upright = placement.toWorld.x.y == 0 && placement.toWorld.y.x == 0;
  if (!upright || placement.alpha < 1) return false;
  return Encloses(Overlap(BoundsOf(graphic->OpaqueBox(), placement.toWorld), placement.clip), kAlmostView);
}

void PaintScene(Painter& painter) {
  const std::vector<DrawOrder::Entry> entries = DrawOrder::List();
  // Searches from the topmost entry down. If entry 3 of 5 is the first found to cover the view,
  // cover stops at 3 and entries 0 to 2 may be skipped. If none covers it, cover ends at 0 and
  // nothing is skipped.
  size_t cover = entries.size();
  while (cover > 0 && !CoversView(entries[--cover])) continue;

  for (size_t index = 0; index < entries.size(); ++index) {
    const DrawOrder::Entry& entry = entries[index];
    // An entry whose clip reaches beyond the view may still show in the margins, so it is drawn
    // even when covered.
    if (index < cover && Encloses(kView, entry.placement.clip)) continue;
    if (entry.placement.alpha * entry.graphic->GetColor().a <= 0 || !HasArea(entry.placement.clip)) continue;
    painter.Place(entry.placement);
    Guarded([&] { entry.graphic->Draw(painter); });
  }
}

}  // namespace

Window::Window(const WindowOptions& options)
    : _window(nullptr, SDL_DestroyWindow), _renderer(nullptr, SDL_DestroyRenderer) {
  const bool shown = !options.offscreenSize;
  // Must come before FittedSize, which asks the video driver about the display and is evaluated
  // even when a size is given.
  Video::Start(!shown);
  const glm::ivec2 size(options.offscreenSize.value_or(Video::FittedSize()));
  _window.reset(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                 SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
  if (!_window) throw Error("cannot open a window: {}", SDL_GetError());
  if (shown) SDL_SetWindowMinimumSize(_window.get(), kSmallestSize.x, kSmallestSize.y);

  // Waiting for the refresh of a display slower than the game would hold its frames back.
  const int sync = shown && Video::KeepsUp() ? SDL_RENDERER_PRESENTVSYNC : 0;
  _renderer.reset(SDL_CreateRenderer(_window.get(), -1, SDL_RENDERER_ACCELERATED | sync));
  if (!_renderer) throw Error("cannot draw in the window: {}", SDL_GetError());
  _painter = std::make_unique<Painter>(_renderer.get());
  // Set last, so that a constructor that throws leaves no pointer to a window that never came to
  // be.
  current = this;
}

Window::~Window() {
  current = nullptr;
}

Window* Window::Current() {
  return current;
}

void Window::SetIcon(const Sprite& sprite) {
  Bitmap icon = sprite.Decode(0);
  // SDL expects straight alpha here, while the engine's pixels are premultiplied. The surface only
  // borrows the pixels, so the bitmap must outlive it.
  icon.Unpremultiply();
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(icon.pixels.data(), icon.width, icon.height, 0,
                                                            icon.Pitch(), SDL_PIXELFORMAT_RGBA32);
  SDL_SetWindowIcon(_window.get(), surface);
  SDL_FreeSurface(surface);
}

bool Window::IsHidden() const {
  return SDL_GetWindowFlags(_window.get()) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED);
}

Vec2 Window::PixelSize() const {
  glm::ivec2 size{};
  SDL_GetRendererOutputSize(_renderer.get(), &size.x, &size.y);
  return size;
}

Vec2 Window::PointSize() const {
  glm::ivec2 size{};
  SDL_GetWindowSize(_window.get(), &size.x, &size.y);
  return size;
}

Affine Window::WorldToPixels() const {
  const Vec2 size = PixelSize();
  // The smaller ratio lets the whole view fit and leaves margins along the other axis. A view of 9
  // by 16 units in 1080 by 2400 pixels would get min(120, 150) = 120. The y scale is negative
  // because pixels count downwards.
  const float scale = std::min(size.x / kView.Size().x, size.y / kView.Size().y);
  return Affine::From(size / 2.0f, 0, {scale, -scale});
}

void Window::Draw() {
  _painter->BeginFrame();
  PaintScene(GetPainter());
  SubmitLastMesh();
}

void Window::SubmitLastMesh() {
  SDL_SetRenderDrawColor(_renderer.get(), kNight.r, kNight.g, kNight.b, kNight.a);
  SDL_RenderClear(_renderer.get());
  LastMesh().Submit(_renderer.get());
}

void Window::Present() {
  SDL_RenderPresent(_renderer.get());
}

void Window::Finish() {
  const SDL_Rect corner{0, 0, 1, 1};
  uint32_t pixel = 0;
  // Reading back makes SDL flush its queued commands and wait for them. The pixel itself is not
  // used.
  SDL_RenderReadPixels(_renderer.get(), &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
}

Bitmap Window::TakePicture() {
  Draw();
  const glm::ivec2 size(PixelSize());
  Bitmap picture(size.x, size.y);
  // Read before any Present, after which the content of the back buffer is undefined.
  if (SDL_RenderReadPixels(_renderer.get(), nullptr, SDL_PIXELFORMAT_RGBA32, picture.pixels.data(), picture.Pitch()))
    throw Error("cannot read the window's picture: {}", SDL_GetError());
  return picture;
}

void Window::SavePicture(const std::filesystem::path& png) {
  TakePicture().SavePng(png);
}

const Mesh& Window::LastMesh() const {
  return _painter->GetMesh();
}

Painter& Window::GetPainter() {
  // Set at each call, so that painting follows a resized window.
  _painter->SetView(WorldToPixels());
  return *_painter;
}

}  // namespace brisquel
