/*
 * Holds a display's latest recording and rasterises it on two independent paths. Present draws
 * into a draft without holding the lock, then swaps it in as the view for TakeView. CopyPixels
 * draws at the display's own size on request and keeps the result under a second lock; where both
 * locks are held, `copy_lock_` is taken first.
 */
#include "host/gauges/display_surface.h"

#include <algorithm>
#include <utility>

#include "host/gauges/rasteriser.h"

namespace k40::sim {

void DisplaySurface::Present(const Recording& recording) {
  std::unique_lock lock(lock_);
  const Size size = view_size_;
  if (size != Size{} && view_.PixelSize() == size && SamePicture(latest_, recording)) return;
  latest_ = recording;
  if (size == Size{}) return;
  lock.unlock();

  if (draft_.PixelSize() != size) draft_ = Image(size);
  draft_.Erase();
  Rasterise(recording, draft_, {0, 0, size.width, size.height});

  lock.lock();
  // The old view becomes the next draft, so its pixels are reused.
  std::swap(view_, draft_);
  view_is_new_ = true;
}

// Remote viewers ask several times a second, mostly for the picture that they had before.
bool DisplaySurface::CopyPixels(std::span<std::uint8_t> bytes) {
  if (!kHasRasteriser) return false;
  const std::scoped_lock copying(copy_lock_);
  if (copy_.PixelSize() != pixels_) {
    copy_ = Image(pixels_);
    copy_is_drawn_ = false;
  }
  if (bytes.size() != copy_.Bytes().size()) return false;
  std::unique_lock lock(lock_);
  if (!copy_is_drawn_ || !SamePicture(copied_, latest_)) {
    copied_ = latest_;
    lock.unlock();
    copy_.Erase();
    Rasterise(copied_, copy_, {0, 0, pixels_.width, pixels_.height});
    copy_is_drawn_ = true;
  }
  std::ranges::copy(copy_.Bytes(), bytes.begin());
  return true;
}

Recording DisplaySurface::Latest() {
  const std::scoped_lock lock(lock_);
  return latest_;
}

void DisplaySurface::SetViewSize(Size size) {
  const std::scoped_lock lock(lock_);
  // Without a view of the right size, Present draws even an unchanged picture again.
  if (std::exchange(view_size_, size) != size) view_ = Image();
}

void DisplaySurface::TakeView(const std::function<void(const Image&)>& use) {
  const std::scoped_lock lock(lock_);
  // `use` runs under the lock, so it must not call this surface's locking methods.
  if (std::exchange(view_is_new_, false) && view_.PixelSize() != Size{}) use(view_);
}

}  // namespace k40::sim
