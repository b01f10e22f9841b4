#include "cdu/page.h"
#include "cdu/performance_state.h"
#include "datalink/wind_uplink.h"
#include "fmc/predictions/route_predictions.h"

namespace k40::deck {
namespace {

using enum CduKeyCode;

constexpr int kHighestTransitionLevelFt = 45000;
constexpr int kLowestForecastFt = 1000;
constexpr int kHighestForecastFt = 43100;
constexpr double kWindLimit = 360;  // of the direction and of the speed; itself too much
constexpr int kFirstWindRow = 2;

void RefreshPredictions() {
  if (HasActiveRoute()) ComputeRoutePredictions();
}

void EnterTransitionLevel(Cdu& cdu) {
  if (TakeDelete(cdu)) return RejectEntry(cdu, Message::InvalidDelete, "INVALID DELETE");
  if (const auto feet = TakeAltitude(cdu, 1, kHighestTransitionLevelFt, Message::TransitionLevelHelp)) {
    descent_forecast.trans_lvl = *feet;
  }
}

void EnterAntiIceAltitude(Cdu& cdu) {
  if (TakeDelete(cdu)) {
    descent_forecast.tai_on_alt = 0;
  } else if (const auto feet = TakeAltitude(cdu, kLowestForecastFt, kHighestForecastFt, Message::AntiIceAltitudeHelp)) {
    descent_forecast.tai_on_alt = *feet;
  }
}

void DeleteLevel(DescForecastWind& level) {
  level = {};
  RefreshPredictions();
}

void EnterLevelAltitude(Cdu& cdu, DescForecastWind& level) {
  if (TakeDelete(cdu)) return DeleteLevel(level);
  const auto feet = TakeAltitude(cdu, kLowestForecastFt, kHighestForecastFt, Message::WindAltitudeHelp);
  if (!feet) return;
  level.altitude = *feet;
  RefreshPredictions();
}

void EnterLevelWind(Cdu& cdu, DescForecastWind& level) {
  if (TakeDelete(cdu)) return DeleteLevel(level);
  const SlashEntry entry = SplitAtSlash(cdu.scratchpad);
  if (!entry.has_slash || entry.left.empty()) return;
  const double direction = LeadingNumber(entry.left);
  const double speed = LeadingNumber(entry.right);
  if (direction < 0 || direction >= kWindLimit || speed < 0 || speed >= kWindLimit) {
    return RejectEntry(cdu, Message::WindHelp, "INVALID WIND ENTRY");
  }
  level.direction = direction;
  level.speed = speed;
  cdu.ClearEntry();
  RefreshPredictions();
}

void RequestWinds(Cdu& cdu) {
  if (!UplinkDescentWinds()) PostFmcMessage(cdu.side, Message::WeatherDataNotFound, "INVALID WIND DATA UPLINK");
}

// The third level's flight level is written without leading zeros, unlike the other three.
constexpr int kUnpaddedLevel = 2;

std::string LevelAltitudeText(int feet, int level) {
  if (feet == 0) return "-----";
  if (feet < descent_forecast.trans_lvl) return Format("%d", feet);
  return Format(level == kUnpaddedLevel ? "FL%d" : "FL%03d", feet / 100);
}

std::string WindFigure(double value) { return value == 0 ? "---" : Format("%.0f", value); }

void DrawLevel(CduScreen& screen, int row, DescForecastWind& level) {
  const int index = row - kFirstWindRow;
  screen.OnKey(LeftKey(row), [&level](Cdu& cdu) { EnterLevelAltitude(cdu, level); });
  screen.OnKey(RightKey(row), [&level](Cdu& cdu) { EnterLevelWind(cdu, level); });

  const int y = CduDataY(row);
  screen.EntryBox({34, y - 2, 34, 12});
  screen.Data(LeftKey(row), LevelAltitudeText(level.altitude, index));
  screen.EntryBox({183, y - 2, 56, 12});
  screen.Large({185, y}, WindFigure(level.direction));
  screen.Large({203, y}, "\xB0/");
  screen.Large({217, y}, WindFigure(level.speed));
  screen.Small({241, y + 2}, "KT");
}

}  // namespace

void DrawDescentForecastPage(CduScreen& screen) {
  screen.MoveFocus();
  screen.OnKeys({{L1, EnterTransitionLevel}, {L6, RequestWinds, HasActiveRoute()}, {R1, EnterAntiIceAltitude}});

  screen.Large({93, 25}, "DESCENT FORECAST");
  const int trans_lvl = descent_forecast.trans_lvl;
  screen.Label(L1, "TRANS LVL");
  screen.EntryBox({34, 46, 34, 12});
  screen.Data(L1, trans_lvl > 0 ? Format("FL%03d", trans_lvl / 100) : "-----");
  screen.Label(R1, "TAI/ON ALT");
  screen.EntryBox({216, 46, 34, 12});
  screen.Large({216, 48}, descent_forecast.tai_on_alt != 0 ? Format("%d", descent_forecast.tai_on_alt) : "-----");

  screen.Label(L2, "ALT");
  screen.Label(R2, "WIND DIR/SPD");
  int row = kFirstWindRow;
  for (DescForecastWind& level : descent_forecast.desc_forecast_winds) DrawLevel(screen, row++, level);
  screen.Data(L6, "<REQUEST");
  screen.Prompt(R6, "DES>", OpenCduPage<CduPageId::Vnav>);
}

}  // namespace k40::deck
