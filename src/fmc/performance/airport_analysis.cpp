/*
 * Fills one table from two sources: columns 0 to 9 from the variant's text file, the tailwind and
 * temperature corrections from constants. The two parts share rows but not meaning, so a row's
 * file values have nothing to do with its corrections.
 */
#include "fmc/performance/airport_analysis.h"

#include "core/state.h"
#include "support/files.h"
#include "support/numbers.h"
#include "support/text.h"

namespace k40::deck {
namespace {

constexpr std::uint64_t kLargestAnalysis = 256 * kMegabyte;  // every runway of the world

constexpr int kFileColumns = 10;
constexpr int kTailwindColumn = 10;
constexpr int kTemperatureColumn = 12;

constexpr double kTailwindsKt[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 16, 17, 19, 20};

// Degrees C and pounds.
constexpr Breakpoint kTemperatureCorrections[] = {
    {-30, 0},     {15, 0},      {16, -2000},  {17, -4000},  {18, -6000},  {19, -8000},  {20, -10000}, {21, -12000},
    {22, -14000}, {23, -16000}, {24, -18000}, {25, -20000}, {26, -24500}, {27, -29000}, {28, -33500}, {29, -38000},
    {30, -42500}, {31, -47000}, {32, -51500}, {33, -56000}, {34, -60500}, {35, -65000}, {36, -69500},
};

void ReadFileColumns() {
  // An unknown variant reads the Dash10 file.
  const Variant variant = AircraftVariant() == Variant::Unknown ? Variant::Dash10 : AircraftVariant();
  const auto lines =
      ReadLines(ProductPath(Format("Navdata\\Airport_Analysis-%d.txt", static_cast<int>(variant))), kLargestAnalysis);
  // Without a file the row count stays 0, yet the built-in columns are still filled.
  if (!lines) return;
  for (const std::string& line : *lines) {
    // Tested before the increment, so the highest index used is 108, the last of the 109 rows.
    if (airport_analysis.airport_analysis_rows == kMaxAirportAnalysisRows) return;
    AirportAnalysisRow& row = airport_analysis.airport_analysis_table[++airport_analysis.airport_analysis_rows];
    const std::vector<std::string_view> words = SplitWords(line);
    for (int column = 0; column < kFileColumns; ++column) row[column] = LeadingNumber(Field(words, column));
  }
}

void SetPair(int row, int key_column, double key, double value) {
  airport_analysis.airport_analysis_table[row][key_column] = key;
  airport_analysis.airport_analysis_table[row][key_column + 1] = value;
}

void FillBuiltInColumns() {
  // The correction grows with the row: row 5, for 5 kt, gets -7500 lb on the Dash8 and -12500 lb
  // otherwise.
  const int pounds_per_row = AircraftVariant() == Variant::Dash8 ? -1500 : -2500;
  for (int row = 0; row < Count(kTailwindsKt); ++row) {
    SetPair(row, kTailwindColumn, kTailwindsKt[row], pounds_per_row * row);
  }
  // Temperatures start at row 1, while the tailwinds start at row 0.
  int row = 0;
  for (const auto [temperature, correction] : kTemperatureCorrections) {
    SetPair(++row, kTemperatureColumn, temperature, correction);
  }
}

}  // namespace

void LoadAirportAnalysis() {
  // The reader counts up from the stored row number, so without this reset a second load would
  // append to the first.
  airport_analysis = {};
  ReadFileColumns();
  FillBuiltInColumns();
}

}  // namespace k40::deck
