#pragma once

#include <SDL.h>

#include <memory>

#include "host/gauges/image.h"

namespace k40::sim {

// An image on the graphics card.
class Texture {
 public:
  void Load(SDL_Renderer* renderer, const Image& image);
  // Pixel for pixel, and not at all before the first load.
  void Draw(SDL_Renderer* renderer, Point corner) const;

 private:
  std::unique_ptr<SDL_Texture, decltype(&SDL_DestroyTexture)> texture_{nullptr, SDL_DestroyTexture};
  Size size_;
};

// The desktop window, its renderer and its Dear ImGui context. Throws UsageError when there is no display.
class Screen {
 public:
  Screen();
  Screen(const Screen&) = delete;
  ~Screen();

  SDL_Renderer* renderer() const { return renderer_; }
  Size PixelSize() const;
  void SetCursor(SDL_SystemCursor shape);
  void ToggleFullScreen();

  void BeginFrame();
  // Draws the widgets over the rest, and shows the frame.
  void EndFrame();

 private:
  void LoadFont();

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Cursor* cursor_ = nullptr;
  SDL_SystemCursor cursor_shape_ = SDL_SYSTEM_CURSOR_ARROW;
};

SDL_Rect PixelsOf(Rect box);

}  // namespace k40::sim
