/*
 * Opens the SDL window with its renderer and Dear ImGui context, and frames each picture. The
 * scene is drawn between BeginFrame, which clears the window, and EndFrame, which puts the widgets
 * on top and presents the result. DrawWidgets passes Dear ImGui's triangles to SDL, with the font
 * atlas that LoadFont made as their texture. Textures belong to the renderer, so they can be used
 * only while the Screen lives.
 */
#include "host/window/screen.h"

#include <backends/imgui_impl_sdl.h>
#include <fontconfig/fontconfig.h>
#include <imgui.h>

#include <algorithm>
#include <span>
#include <utility>

#include "host/usage_error.h"
#include "support/numbers.h"

namespace k40::sim {
namespace {

constexpr Size kPreferredSize{1920, 1080};
constexpr Size kLeastSize{1024, 576};
constexpr float kFontPixels = 17;

[[noreturn]] void CannotOpen() {
  throw UsageError(std::string("cannot open a window (") + SDL_GetError() + "): give --headless");
}

// Without a display SDL settles for a driver that shows nothing, which is of use only to those who ask for it.
bool IsUnseen() {
  // SDL gives a null name until its video subsystem is up, so this must follow SDL_InitSubSystem.
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  return (driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER");
}

// Asks fontconfig for the closest match, which may be a file of another family. Empty when it
// finds none.
std::string FontFile(const char* family) {
  const std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)> wanted(
      FcNameParse(reinterpret_cast<const FcChar8*>(family)), FcPatternDestroy);
  // FcFontMatch expects both substitutions to have been made on the pattern.
  FcConfigSubstitute(nullptr, wanted.get(), FcMatchPattern);
  FcDefaultSubstitute(wanted.get());
  FcResult result{};
  const decltype(wanted) found(FcFontMatch(nullptr, wanted.get(), &result), FcPatternDestroy);
  FcChar8* file = nullptr;
  if (!found || FcPatternGetString(found.get(), FC_FILE, 0, &file) != FcResultMatch) return {};
  // The name belongs to the pattern `found`, so it is copied into the string before the pattern
  // goes.
  return reinterpret_cast<const char*>(file);
}

// Debian's library has Dear ImGui's input back end for SDL, but not the one for SDL's renderer.
void DrawWidgets(SDL_Renderer* renderer, const ImDrawList& list) {
  for (const ImDrawCmd& command : list.CmdBuffer) {
    const ImVec4 box = command.ClipRect;
    // ClipRect holds two corners, not a size: (10, 20, 110, 70) is a box 100 wide and 50 high.
    const SDL_Rect clip = PixelsOf(Rect::Between({box.x, box.y}, {box.z, box.w}));
    if (SDL_RectEmpty(&clip)) continue;
    SDL_RenderSetClipRect(renderer, &clip);
    const ImDrawVert* vertices = list.VtxBuffer.Data;
    constexpr int kStride = sizeof(ImDrawVert);
    // Position, texture coordinates and colour lie interleaved in one vertex, hence the same
    // stride for all three.
    SDL_RenderGeometryRaw(renderer, static_cast<SDL_Texture*>(command.GetTexID()), &vertices->pos.x, kStride,
                          reinterpret_cast<const SDL_Color*>(&vertices->col), kStride, &vertices->uv.x, kStride,
                          list.VtxBuffer.Size, list.IdxBuffer.Data + command.IdxOffset, command.ElemCount,
                          sizeof(ImDrawIdx));
  }
  SDL_RenderSetClipRect(renderer, nullptr);
}

}  // namespace

// The size is rounded by itself, not from the far edge, so a box 10.4 wide is 10 pixels wide
// wherever it lies.
SDL_Rect PixelsOf(Rect box) { return {Round(box.x), Round(box.y), Round(box.width), Round(box.height)}; }

// The texture is made anew only when the size changes; otherwise its pixels are replaced.
void Texture::Load(SDL_Renderer* renderer, const Image& image) {
  if (size_ != image.PixelSize()) {
    size_ = image.PixelSize();
    texture_.reset(
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, size_.width, size_.height));
    // The colours are already multiplied by their alpha: half-transparent white is stored as 0.5
    // and must be added as it is. The plain mode multiplies again, which gives 0.25 over black.
    const SDL_BlendMode premultiplied =
        SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                   SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    // The software renderer has only the plain mode, in which soft edges come out a little dark.
    if (SDL_SetTextureBlendMode(texture_.get(), premultiplied) != 0) {
      SDL_SetTextureBlendMode(texture_.get(), SDL_BLENDMODE_BLEND);
    }
  }
  SDL_UpdateTexture(texture_.get(), nullptr, image.Bytes().data(), 4 * size_.width);
}

void Texture::Draw(SDL_Renderer* renderer, Point corner) const {
  const SDL_Rect place = PixelsOf({corner.x, corner.y, size_.width, size_.height});
  if (texture_) SDL_RenderCopy(renderer, texture_.get(), nullptr, &place);
}

Screen::Screen() {
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) CannotOpen();
  if (IsUnseen()) throw UsageError("there is no display: give --headless");
  // Stands as the answer if SDL cannot tell the usable bounds.
  SDL_Rect desktop{0, 0, kPreferredSize.width, kPreferredSize.height};
  SDL_GetDisplayUsableBounds(0, &desktop);
  window_ = SDL_CreateWindow("K40 flight deck", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             std::min(desktop.w, kPreferredSize.width), std::min(desktop.h, kPreferredSize.height),
                             SDL_WINDOW_RESIZABLE);
  if (window_) renderer_ = SDL_CreateRenderer(window_, -1, 0);
  // One check for both: without a window there is no renderer either.
  if (!renderer_) CannotOpen();
  SDL_SetWindowMinimumSize(window_, kLeastSize.width, kLeastSize.height);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  SDL_StopTextInput();

  ImGui::CreateContext();
  ImGui::GetIO().IniFilename = nullptr;
  // Otherwise the back end would set the cursor itself each frame, over the one from SetCursor.
  ImGui::GetIO().ConfigFlags |= ImGuiConfigFlags_NoMouseCursorChange;
  ImGui_ImplSDL2_InitForSDLRenderer(window_);
  LoadFont();
}

// The renderer takes its textures with it.
Screen::~Screen() {
  // The reverse of the construction: the back end goes before the context it is attached to, and
  // the renderer before its window.
  ImGui_ImplSDL2_Shutdown();
  ImGui::DestroyContext();
  SDL_FreeCursor(cursor_);
  SDL_DestroyRenderer(renderer_);
  SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Screen::LoadFont() {
  ImFontAtlas& fonts = *ImGui::GetIO().Fonts;
  // With no font added, Dear ImGui builds the atlas from its own built-in font.
  if (const std::string file = FontFile("Liberation Sans"); !file.empty()) {
    fonts.AddFontFromFileTTF(file.c_str(), kFontPixels);
  }
  unsigned char* pixels = nullptr;
  Size size;
  fonts.GetTexDataAsRGBA32(&pixels, &size.width, &size.height);
  SDL_Texture* atlas =
      SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, size.width, size.height);
  SDL_UpdateTexture(atlas, nullptr, pixels, 4 * size.width);
  SDL_SetTextureBlendMode(atlas, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(atlas, SDL_ScaleModeLinear);
  fonts.SetTexID(atlas);
}

// The window is not opened for high DPI, so its size is in the same units as the pixels and the
// mouse.
Size Screen::PixelSize() const {
  Size size;
  SDL_GetWindowSize(window_, &size.width, &size.height);
  return size;
}

void Screen::SetCursor(SDL_SystemCursor shape) {
  // The first request for an arrow makes nothing either, as the system's own arrow already shows.
  if (std::exchange(cursor_shape_, shape) == shape) return;
  // The new cursor is set before the old one is freed, so the one in use is never the one freed.
  SDL_Cursor* former = std::exchange(cursor_, SDL_CreateSystemCursor(shape));
  SDL_SetCursor(cursor_);
  SDL_FreeCursor(former);
}

void Screen::ToggleFullScreen() {
  // The desktop full-screen flag contains this bit, so the test also recognises the mode that is
  // set below.
  const bool full = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN;
  SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void Screen::BeginFrame() {
  ImGui_ImplSDL2_NewFrame();
  ImGui::NewFrame();
  SDL_SetRenderDrawColor(renderer_, 16, 17, 19, SDL_ALPHA_OPAQUE);
  SDL_RenderClear(renderer_);
}

void Screen::EndFrame() {
  ImGui::Render();
  const ImDrawData& widgets = *ImGui::GetDrawData();
  for (const ImDrawList* list : std::span(widgets.CmdLists, widgets.CmdListsCount)) DrawWidgets(renderer_, *list);
  SDL_RenderPresent(renderer_);
}

}  // namespace k40::sim
