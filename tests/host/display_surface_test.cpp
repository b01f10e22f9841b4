/*
 * Presents recordings to a display surface and compares the bytes it copies out with the same
 * recording rasterised directly, without the surface.
 */
#include "host/gauges/display_surface.h"

#include <gtest/gtest.h>

#include <vector>

#include "fixture/pixels.h"
#include "host/gauges/rasteriser.h"
#include "support/canvas.h"

namespace k40::sim {
namespace {

constexpr Size kPixels{40, 30};

// The white square makes the picture uneven, so shifted or flipped rows would show.
Recording Filled(Color color) {
  Canvas canvas;
  canvas.Begin(kPixels);
  canvas.Clear(color);
  canvas.FillRectangle({5, 5, 10, 10}, Brush{Color{255, 255, 255}});
  return canvas.recording();
}

std::vector<std::uint8_t> Rasterised(const Recording& recording) {
  Image image(kPixels);
  Rasterise(recording, image, {0, 0, kPixels.width, kPixels.height});
  return {image.Bytes().begin(), image.Bytes().end()};
}

// A viewer that asks again after the picture changed must get the new one, not the pixels kept from before.
TEST(DisplaySurface, CopiesTheLatestPictureEachTime) {
  K40_NEEDS_PIXELS();
  DisplaySurface surface(kPixels);
  std::vector<std::uint8_t> bytes(kPixels.width * kPixels.height * 4);
  // The order covers a repeated picture, a changed one, and the return to an earlier one.
  for (const Color color : {Color{255, 0, 0}, Color{255, 0, 0}, Color{0, 0, 255}, Color{255, 0, 0}}) {
    surface.Present(Filled(color));
    ASSERT_TRUE(surface.CopyPixels(bytes));
    EXPECT_EQ(bytes, Rasterised(Filled(color)));
  }
}

TEST(DisplaySurface, CopiesNothingIntoABlockOfAnotherSize) {
  K40_NEEDS_PIXELS();
  DisplaySurface surface(kPixels);
  surface.Present(Filled({255, 0, 0}));
  // Four bytes, one pixel, too many: a larger block is refused as well as a smaller one, and the
  // fill of 7 shows that its start was left alone.
  std::vector<std::uint8_t> bytes(kPixels.width * kPixels.height * 4 + 4, 7);
  EXPECT_FALSE(surface.CopyPixels(bytes));
  EXPECT_EQ(bytes.front(), 7);
}

}  // namespace
}  // namespace k40::sim
