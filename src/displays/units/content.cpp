/*
 * Translates between content codes and pairs of formats. LayoutOfContent does the decoding by
 * arithmetic and one table, and ContentOfLayout searches through it, so the two directions cannot
 * disagree. The arithmetic casts numbers to DuFormat, so the order of its first eight values must
 * not change.
 */
#include "displays/units/content.h"

#include <iterator>

namespace k40::deck {
namespace {

constexpr int kMfdFormatCount = 8;
constexpr DuContentCode kFirstPair = 3;
constexpr DuContentCode kLastPair = 65;
constexpr DuContentCode kFirstPairAfterGap = 30;  // EICAS | EICAS would stand here and has no code
constexpr DuContentCode kFirstPfdLeft = 80;
constexpr DuContentCode kFirstPfdRight = 88;

constexpr DuFormat kLeftOfPfd[] = {DuFormat::Eicas, DuFormat::Cdu, DuFormat::Chkl,      DuFormat::Comm,
                                   DuFormat::Info,  DuFormat::Nd,  DuFormat::SelectMfd, DuFormat::Sys};

}  // namespace

DuLayout LayoutOfContent(DuContentCode code) {
  if (code == kAuxPfdContent) return {DuFormat::Aux, DuFormat::Pfd};
  if (code == kPfdAuxContent) return {DuFormat::Pfd, DuFormat::Aux};
  if (code == kEfbChartContent) return {DuFormat::EfbChart, DuFormat::EfbChart};
  if (code >= kFirstPair && code <= kLastPair) {
    // Cells run row by row, left format first: code 47 gives cell 45, which is 5 and 5, ND | ND;
    // code 30 gives cell 28, EICAS | Info.
    const int cell = code - kFirstPair + (code >= kFirstPairAfterGap ? 1 : 0);
    return {static_cast<DuFormat>(cell / kMfdFormatCount), static_cast<DuFormat>(cell % kMfdFormatCount)};
  }
  if (code >= kFirstPfdLeft && code < kFirstPfdRight) {
    return {DuFormat::Pfd, static_cast<DuFormat>(code - kFirstPfdLeft)};
  }
  if (code >= kFirstPfdRight && code < kFirstPfdRight + std::ssize(kLeftOfPfd)) {
    return {kLeftOfPfd[code - kFirstPfdRight], DuFormat::Pfd};
  }
  return {};
}

std::optional<DuContentCode> ContentOfLayout(DuLayout layout) {
  // Unused codes such as 66 decode to None | None, so without this test the search would return
  // one of them.
  if (layout == DuLayout{}) return std::nullopt;
  for (DuContentCode code = kAuxPfdContent; code <= kEfbChartContent; ++code) {
    if (LayoutOfContent(code) == layout) return code;
  }
  return std::nullopt;
}

}  // namespace k40::deck
