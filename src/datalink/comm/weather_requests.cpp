/*
 * Draws the weather request page and handles its clicks. Station boxes belong to each side and are
 * filled from that side's CDU, while the chosen source is shared by both. The kSources table ties
 * a source to its label, its row and the function that SEND calls, so drawing and clicking go by
 * the same rows.
 */
#include "cdu/state.h"
#include "datalink/comm/pages.h"
#include "datalink/weather/uplinks.h"
#include "support/numbers.h"
#include "support/text.h"

namespace k40::deck {
namespace {

using enum CommSoftKey;

struct SourceChoice {
  WeatherSource source;
  const char* label;
  int y;
  void (*uplink)(Side);
};

constexpr SourceChoice kSources[] = {
    {WeatherSource::AddOn, "ACTIVESKY", 285, UplinkActiveSkyWeather},
    {WeatherSource::Vatsim, "VATSIM", 305, UplinkVatsimMetar},
    {WeatherSource::Ivao, "IVAO", 325, UplinkIvaoMetarTaf},
};

constexpr int StationY(int index) { return 155 + 20 * index; }

}  // namespace

void DrawCommWeatherRequests(CommScreen& screen) {
  screen.TimeAndTitle({99, 63}, "WEATHER REQUESTS");
  screen.InertOption({16, 93}, "SURFACE ACTUAL");
  screen.InertOption({166, 93}, "FORECAST 1");
  screen.InertOption({16, 123}, "FORECAST 2");
  screen.Option({166, 123}, true);
  screen.Text({176, 125}, "ACTUAL & FORECAST", White(), 10);

  for (int index = 0; index < Count(screen.state.wx_station); ++index) {
    screen.Text({66, StationY(index)}, Format("STATION %d:", index + 1));
    screen.EntryBox({126, StationY(index) - 2, 30, 12}, screen.state.wx_station[index]);
  }
  screen.Text({209, 260}, "WXR SOURCE:");
  for (const SourceChoice& choice : kSources) {
    screen.Text({201, choice.y}, choice.label);
    screen.Option({271, choice.y}, comm.wx_source == choice.source);
  }
  screen.SoftKeys({Send, Reset, Return, Exit});
}

void ClickCommWeatherRequests(DuPoint point, Side side) {
  auto& stations = comm.sides[side].wx_station;
  for (int index = 0; index < Count(stations); ++index) {
    // The zone is slightly larger than the drawn box: for the first station it spans y 151 to 165,
    // and the next begins at 171.
    const DuZone box{125, 158, StationY(index) - 4, StationY(index) + 10};
    if (box.Contains(point)) stations[index] = cdus[side].TakeEntry();
  }
  for (const SourceChoice& choice : kSources) {
    if (DuZone{267, 277, choice.y - 1, choice.y + 12}.Contains(point)) comm.wx_source = choice.source;
    // Sources differ from row to row, so at most one request starts; with WeatherSource::None no
    // row matches and SEND does nothing.
    if (kCommSendZone.Contains(point) && comm.wx_source == choice.source) choice.uplink(side);
  }
}

}  // namespace k40::deck
