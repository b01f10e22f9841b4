#include <cmath>
#include <limits>
#include <random>

#include <gtest/gtest.h>

#include "fbw/readout_text.h"
#include "support/text.h"

namespace k40::fbw {
namespace {

// Each readout's layout, and what printf makes of it.
struct Layout {
  int decimals;
  int width;
  Padding padding;
  const char* printf_format;
};
constexpr Layout kLayouts[] = {
    {2, 3, Padding::Spaces, "%3.2f"}, {3, 5, Padding::Spaces, "%5.3f"}, {3, 6, Padding::Spaces, "%6.3f"},
    {0, 3, Padding::Spaces, "%3.0f"}, {0, 5, Padding::Spaces, "%5.0f"}, {0, 3, Padding::Zeros, "%03.0f"},
    {1, 6, Padding::Zeros, "%06.1f"},
};

void ExpectSameAsPrintf(double value) {
  for (const Layout& layout : kLayouts) {
    EXPECT_EQ(FixedPoint(value, layout.decimals, layout.width, layout.padding), Format(layout.printf_format, value))
        << layout.printf_format << " of " << value;
  }
}

TEST(FixedPoint, WritesWhatPrintfWrites) {
  constexpr double kInfinity = std::numeric_limits<double>::infinity();
  // Halves that are exact in binary go to the even digit; the others to the nearer one.
  for (const double value :
       {0.0,   -0.0,  0.5,    1.5,    2.5,      -2.5, 0.125,  0.375,     0.0625,     118.275,     121.5,
        359.5, 0.005, -0.004, -0.006, 999.9995, 1e21, -1e300, kInfinity, -kInfinity, std::nan("")}) {
    ExpectSameAsPrintf(value);
  }
  std::mt19937_64 random(40);
  std::uniform_real_distribution<double> spread(-50000, 50000);
  for (int i = 0; i < 20000; ++i) ExpectSameAsPrintf(spread(random));
  for (int i = 0; i < 20000; ++i) ExpectSameAsPrintf(std::round(spread(random)) / 1000);  // on the edge of rounding
}

TEST(FixedPoint, WritesWholeNumbersAsPrintfWritesIntegers) {
  for (const int code : {0, 7, 1200, 7777, 12345, -5, -1234}) {
    EXPECT_EQ(FixedPoint(code, 0, 4, Padding::Zeros), Format("%04d", code)) << code;
  }
}

}  // namespace
}  // namespace k40::fbw
