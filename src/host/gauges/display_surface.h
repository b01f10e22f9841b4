#pragma once

#include <functional>
#include <mutex>

#include "host/gauges/image.h"
#include "platform/gauge.h"
#include "platform/recording.h"

namespace k40::sim {

// Keeps a display's last recording, and makes pixels of it only for those who look.
class DisplaySurface final : public Surface {
 public:
  explicit DisplaySurface(Size pixels) : pixels_(pixels) {}

  Size PixelSize() const override { return pixels_; }
  void Present(const Recording& recording) override;
  bool CopyPixels(std::span<std::uint8_t> bytes) override;

  Recording Latest();

  // The window shows the display at this size, or not at all when it is empty. The presenting thread then rasterises
  // each new picture, and `TakeView` hands it to `use` once.
  void SetViewSize(Size size);
  void TakeView(const std::function<void(const Image&)>& use);

 private:
  const Size pixels_;
  std::mutex lock_;
  Recording latest_;
  Size view_size_;
  Image view_;
  Image draft_;  // the presenting thread's own
  bool view_is_new_ = false;

  std::mutex copy_lock_;  // the pixels that were last copied out, and what they show
  Image copy_;
  Recording copied_;
  bool copy_is_drawn_ = false;
};

}  // namespace k40::sim
