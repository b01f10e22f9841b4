// The pages of a tuning and control panel. Texts on the right are padded to their field: 12 characters of data, or 16
// of a label.
#include <cmath>
#include <optional>

#include "fbw/cycle.h"
#include "fbw/readers.h"
#include "fbw/readout_text.h"
#include "panels/frequency_memory.h"
#include "panels/tcp/fields.h"
#include "support/start_values.h"
#include "support/text.h"

namespace k40::fbw {
namespace {

// Lines are named as their keys are, from 1.
void Prompt(const TcpFields& fields, std::initializer_list<int> left, std::initializer_list<int> right = {}) {
  // Keys count from 1 but the arrays from 0. Keys not listed are left untouched, so a page can
  // call this again to add prompts for a state.
  for (const int key : left) fields.left[key - 1].prompt.Write("<");
  for (const int key : right) fields.right[key - 1].prompt.Write("           >");
}

void WriteLine(const TcpLine& line, std::string_view label, std::string_view data, Color color = kTcpWhite) {
  // Both fields take the colour, white unless given. Since a field keeps its colour from page to
  // page, leaving it out would let the last page's green or cyan show through.
  line.label.Write(label, color);
  line.data.Write(data, color);
}

// One option of a group that takes several lines.
void WriteOption(const TcpField& field, const char* text, bool selected) {
  // The lower-case copy is a temporary that lives until Write has returned, which is long enough
  // because Write copies the characters into the element.
  field.Write(selected ? text : ToLower(text), selected ? kTcpGreen : kTcpWhite);
}

// A line with two options: the texts of its two layers in each state. The chosen option is green.
struct Choice {
  struct Layers {
    const char* first;
    const char* second;
  };
  Layers first_chosen;
  Layers second_chosen;
};
// The layers lie over each other, so each has blanks where the other has text: here OVRD fills
// columns 2 to 5, the brackets 6 and 7, and norm 8 to 11. The brackets belong to the layer of the
// option not chosen, and so turn white with it. A new pair must keep its columns apart in both
// states.
constexpr Choice kOverride{{"  OVRD      ", "      []norm"}, {"  ovrd[]    ", "        NORM"}};
constexpr Choice kRightSystem{{"   R", "l[]"}, {" []r", "L"}};
constexpr Choice kAutomaticTilt{{"        AUTO", "   man[]    "}, {"      []auto", "   MAN      "}};
constexpr Choice kRelativeAltitude{{"         REL", "    abs[]   "}, {"       []rel", "    ABS     "}};
constexpr Choice kSouth{{"   S", "n[]"}, {" []s", "N"}};
constexpr Choice kEast{{"           E", "        w[] "}, {"         []e", "        W   "}};
constexpr Choice kControlOn{{"     ON     ", "       []off"}, {"     on[]   ", "         OFF"}};

void WriteChoice(const TcpLine& line, const char* label, const Choice& choice, bool first) {
  // `first` says which option is chosen, not which layer is written: both layers are written, and
  // only the green one changes sides.
  const Choice::Layers& layers = first ? choice.first_chosen : choice.second_chosen;
  line.label.Write(label, kTcpWhite);
  line.data.Write(layers.first, first ? kTcpGreen : kTcpWhite);
  line.second_layer.Write(layers.second, first ? kTcpWhite : kTcpGreen);
}

std::string LeftFrequency(double mhz) { return FixedPoint(mhz, 3, 6); }
// Five blanks and the seven characters of a value such as 118.000 fill the 12 of the data field.
std::string RightFrequency(double mhz) { return "     " + FixedPoint(mhz, 3, 6); }
bool IsFirstOfficers(const TcpScreen& screen) { return NumberOf(screen) == 3; }

// VHF

std::string StandbyLabel(VhfRadio radio) {
  // Counts up to the last slot in use, so a gap still counts: 118.1, 0, 121.9 and then zeros give
  // 3. At step 2 the label ends in STBY-2/3. Only the left radio shows the step, and not while the
  // index is 0 or the memory is empty.
  int filled = Count(tcp_stored_freq);
  while (filled > 0 && tcp_stored_freq[filled - 1] == 0) --filled;
  if (radio != VhfRadio::Left || tcp_radios.tcp_step_index == 0 || filled == 0) return "            STBY";
  return Format("        STBY-%d/%d", tcp_radios.tcp_step_index, filled);
}

void WriteRadio(const TcpFields& fields, VhfRadio radio, std::string_view active, double standby_mhz) {
  // The radio's value serves as the line and as the index into "LCR", so the enumeration has to
  // run left, centre, right from 0.
  const int line = static_cast<int>(radio);
  const bool selected = tcp_radios.tcp_vhf_select == radio;
  fields.left[line].label.Write(selected ? "ACTIVE" : "", kTcpCyan);
  fields.left[line].data.Write(active, kTcpWhite);
  std::string centre = selected ? "  L  " : "- L -";
  // Both templates have their letter at index 2, where the radio's own letter replaces it: the
  // centre radio shows "- C -" when it is not selected.
  centre[2] = "LCR"[line];
  fields.centre[line].Write(centre);
  fields.right[line].label.Write(selected ? StandbyLabel(radio) : "", kTcpCyan);
  fields.right[line].data.Write(RightFrequency(standby_mhz), kTcpWhite);
}

void WriteVhfRadios(const TcpFields& fields) {
  WriteRadio(fields, VhfRadio::Left, LeftFrequency(ReadComActiveMhz(Side::Left)), ReadComStandbyMhz(Side::Left));
  // The centre radio has no active frequency to read: it shows the word DATA, and its standby side
  // comes from the panels' own state.
  WriteRadio(fields, VhfRadio::Centre, "DATA", tcp_radios.tcp_data_freq);
  WriteRadio(fields, VhfRadio::Right, LeftFrequency(ReadComActiveMhz(Side::Right)), ReadComStandbyMhz(Side::Right));
  Prompt(fields, {1, 2, 3}, {1, 2, 3});
  const bool stored = tcp_radios.tcp_store_active_shown;
  fields.left[3].data.Write(stored ? "STORE ACTIVE " : "STORE ACTIVE", stored ? kTcpGreen : kTcpWhite);
  fields.left[3].prompt.Write(stored ? "< " : "<", stored ? kTcpGreen : kTcpWhite);
}

// Dashes invite the next entry.
void WriteVhfStored(const TcpFields& fields) {
  for (int slot = 0; slot < Count(tcp_stored_freq); ++slot) {
    const bool left = slot < Count(fields.left);
    const TcpLine& line = left ? fields.left[slot] : fields.right[slot - Count(fields.left)];
    if (const double mhz = tcp_stored_freq[slot]; mhz != 0) {
      WriteLine(line, Format(left ? "%d" : "%16d", slot + 1), left ? LeftFrequency(mhz) : RightFrequency(mhz));
    } else if (slot == 0 || tcp_stored_freq[slot - 1] != 0) {
      WriteLine(line, "", left ? "-------" : "     -------");
    }
  }
}

void WriteHf(const TcpFields& fields) {
  fields.left[1].data.Write(" SYSTEM NOT", kTcpWhite);
  fields.right[1].data.Write(" INSTALLED", kTcpWhite);
}

// Telephones

// Nobody ever answers.
const char* CallStatus(const SatPhone& phone) {
  const RealSeconds since = phone.tcp_sat_timer.Elapsed();
  // An active call whose timer stands at exactly zero still reads READY. After that both limits
  // are inclusive: 10 s is still DIALING and 50 s still RINGING.
  if (!phone.tcp_sat_active || since == RealSeconds{}) return "READY";
  return since <= RealSeconds(10) ? "DIALING" : since <= RealSeconds(50) ? "RINGING" : "CALL FAIL";
}

const char* CallAction(const SatPhone& phone, const SatPhone& other, const TcpScreen& screen) {
  // The other phone's call is tested first, so PREEMPT wins over whatever this phone could offer.
  if (other.tcp_sat_active) return "PREEMPT";
  if (phone.tcp_sat_active) return "END CALL";
  return screen.tcp_entry.empty() ? "MAKE CALL" : "MANUAL ENTRY";
}

void WriteSatPhone(const TcpFields& fields, const TcpScreen& screen) {
  constexpr const char* kPriorities[] = {"         LOW", "         HGH", "         EMG"};
  const auto& phones = tcp_radios.sat_phones;
  for (int i = 0; i < Count(phones); ++i) {
    const TcpLine& line = fields.left[2 * i];
    line.label.Write(Format("SAT-%d:%s", i + 1, CallStatus(phones[i])), kTcpWhite);
    line.data.Write(CallAction(phones[i], phones[1 - i], screen));
    // Only panel 1 shows the priority that was set; the others show High. The value indexes
    // kPriorities, so the two must keep the same order.
    const SatPriority priority = NumberOf(screen) == 1 ? phones[i].tcp_sat_priority : SatPriority::High;
    WriteLine(fields.right[2 * i], "        PRIORITY", kPriorities[static_cast<int>(priority)]);
  }
  // The typed number takes the place of the first preset only while phone 1 is in a call and the
  // entry is not empty.
  const bool dialled = phones[0].tcp_sat_active && !screen.tcp_entry.empty();
  fields.left[1].label.Write(dialled ? screen.tcp_entry : "DISPATCH DESK 16", kTcpGreen);
  fields.left[3].label.Write("DISPATCH DESK 3", kTcpGreen);
  Prompt(fields, {1, 2, 3}, {1, 3});
}

void WriteCabin(const TcpFields& fields) {
  const bool calling = tcp_radios.tcp_cabin_call != CabinCall::None;
  WriteLine(fields.left[0], "SPEED DIAL", "DOOR 1/2");
  fields.left[1].data.Write("PA CALL", kTcpWhite);
  fields.left[2].data.Write("GND CREW");
  WriteLine(fields.left[3], "----------------", calling ? "END CALL" : "");
  WriteLine(fields.right[0], "      CALL QUEUE", "  GALLEY FWD");
  fields.right[3].label.Write("----------------");
  Prompt(fields, {1, 2, 3}, {1});
  // The fourth key gets its prompt only together with the END CALL text, so that no prompt stands
  // beside an empty line.
  if (calling) Prompt(fields, {4});
}

// Surveillance

void WriteGpws(const TcpFields& fields) {
  WriteChoice(fields.right[0], "       FLAP OVRD", kOverride, tcp_settings.gpws_flap_ovrd);
  WriteChoice(fields.right[1], "       GEAR OVRD", kOverride, tcp_settings.gpws_gear_ovrd);
  WriteChoice(fields.right[2], "       TERR OVRD", kOverride, tcp_settings.gpws_terr_ovrd);
  // R is the first option of kRightSystem, so the test is for the right side; testing for the left
  // would turn the wrong letter green.
  WriteChoice(fields.left[3], "GND PROX SYS", kRightSystem, tcp_settings.gpws_sys_select == Side::Right);
  Prompt(fields, {4}, {1, 2, 3});
}

void WriteWeatherRadar(const TcpFields& fields, const TcpScreen& screen) {
  const bool fo = IsFirstOfficers(screen);
  const bool manual = tcp_settings.wxr_manual;
  // A plus sign would be printed for zero too, so zero has its own format, with one more blank to
  // keep the digit in its column.
  WriteLine(fields.left[0], fo ? "FO GAIN" : "CAPT GAIN", "INCR");
  WriteLine(fields.left[1], Format(tcp_settings.wxr_gain == 0 ? "      %1.1d" : "     %+1.1d", tcp_settings.wxr_gain),
            "DECR");
  // The tilt lines are written empty while the tilt is automatic, and the last line of this page
  // adds their prompts only when it is manual.
  WriteLine(fields.left[2], !manual ? "" : fo ? "FO TILT" : "CAPT TILT", manual ? "UP" : "");
  WriteLine(fields.left[3], manual ? Format("    %+04.2f\xB0", tcp_settings.wxr_tilt) : "", manual ? "DOWN" : "");
  fields.right[0].label.Write(fo ? "         FO MODE" : "       CAPT MODE", kTcpWhite);
  WriteOption(fields.right[0].data, "          WX", tcp_settings.wxr_mode == WxrMode::Wx);
  WriteOption(fields.right[1].data, "        WX+T", tcp_settings.wxr_mode == WxrMode::WxTurbulence);
  WriteOption(fields.right[2].data, "         MAP", tcp_settings.wxr_mode == WxrMode::Map);
  WriteChoice(fields.right[3], "       TILT CTRL", kAutomaticTilt, !manual);
  Prompt(fields, {1, 2}, {1, 2, 3, 4});
  if (manual) Prompt(fields, {3, 4});
}

void WriteTransponder(const TcpFields& fields, const TcpScreen& screen) {
  // Leading zeros belong to the code, so 21 is shown as 0021.
  WriteLine(fields.left[0], "XPDR CODE", FixedPoint(ReadTransponderCode(), 0, 4, Padding::Zeros));
  fields.left[1].data.Write("IDENT", kTcpWhite);
  WriteChoice(fields.left[3], "XPDR SYS", kRightSystem, tcp_settings.xpdr_sys_select == Side::Right);
  fields.right[0].label.Write(IsFirstOfficers(screen) ? "         FO TCAS" : "       CAPT TCAS", kTcpWhite);
  WriteOption(fields.right[0].data, "       ABOVE", tcp_settings.tcas_range_mode == TcasRange::Above);
  WriteOption(fields.right[1].data, "        NORM", tcp_settings.tcas_range_mode == TcasRange::Normal);
  WriteOption(fields.right[2].data, "       BELOW", tcp_settings.tcas_range_mode == TcasRange::Below);
  // REL is the first option while the setting records absolute altitude, hence the negation.
  WriteChoice(fields.right[3], "        TCAS ALT", kRelativeAltitude, !tcp_settings.tcas_abs_alt);
  Prompt(fields, {1, 2, 4}, {1, 2, 3, 4});
}

// Alternate navigation

// Once a second, so that the digits can be read; and afresh when the page opens, so that it never opens on the position
// of the last time it was shown.
struct PositionSample {
  LatLon position;
  // The tick at which the page was last written, by which a page that stays open is told from one
  // that has just been opened.
  double shown_at_tick = 0;
};
// One sample serves all the panels, so two that show this page together agree on the digits.
std::optional<PositionSample> tcp_position_sample;
[[maybe_unused]] const bool kept = start_values.Keep(tcp_position_sample);

std::string CoordinateText(double degrees, char positive, char negative) {
  constexpr int kTenthsPerDegree = 600;
  // Rounding to tenths of a minute before splitting lets the carry reach the degrees: 47.9999
  // becomes 28800 tenths, shown as 48 degrees 0.0 minutes and not 47 degrees 60.0. The sign is
  // kept in the letter, as the whole degrees of -0.5 would lose it.
  const int tenths = Round(std::abs(degrees) * kTenthsPerDegree);
  return Format("%c%02d\xB0%1.1f", degrees < 0 ? negative : positive, tenths / kTenthsPerDegree,
                tenths % kTenthsPerDegree / 10.0);
}

std::string PresentPositionText() {
  const double tick = ReadTickCounter();
  // The screen writes this page on every frame, so a gap of more than one tick means that it was
  // away in between.
  const bool opened = !tcp_position_sample || tick - tcp_position_sample->shown_at_tick > 1;
  if (opened || AtStep(kTcpPositionStep)) tcp_position_sample = PositionSample{.position = ReadPlanePosition()};
  // Has to follow the line above, as a new sample starts with a tick of 0, and has to run on every
  // call, or the next frame would pass for a new opening. By now the sample always holds a value.
  tcp_position_sample->shown_at_tick = tick;
  const LatLon& position = tcp_position_sample->position;
  return "   " + CoordinateText(position.lat, 'N', 'S') + " " + CoordinateText(position.lon, 'E', 'W');
}

// The ground track, which the wind turns away from the heading.
double TrueTrack() { return Wrap360(ReadMagneticTrack() + ReadToken(Token::Variation)); }

void WriteAltnNav(const TcpFields& fields) {
  // Metres a second to knots: 100 gives 360000 / 1852, about 194.
  const double knots = ReadGroundSpeedMps() * 3600 / kMetresPerNm;
  WriteLine(fields.left[0], "       PRESENT POSITION", PresentPositionText());
  WriteLine(fields.left[1], "TO LAT", "--------");
  WriteChoice(fields.left[2], "", kSouth, tcp_radios.altn_nav_hemisphere_south);
  // The hexadecimal escape ends at the "t" only because that is no hexadecimal digit; a letter
  // from a to f or a digit there would be taken into it.
  WriteLine(fields.left[3], " GTK   GS", Format("%03.0f\xB0t %3.0fkt", TrueTrack(), knots));
  WriteLine(fields.right[1], "         TO LONG", "    --------");
  WriteChoice(fields.right[2], "", kEast, !tcp_radios.altn_nav_hemisphere_west);
  Prompt(fields, {3}, {3});
}

void WriteAltnNavRadio(const TcpFields& fields) {
  const bool on = tcp_radios.tcp_nav_ctrl_on;
  // With control off, the values become dashes, labels and values turn cyan, and the left keys
  // lose their prompts. The CTRL choice itself is written either way.
  const Color color = on ? kTcpWhite : kTcpCyan;
  WriteLine(fields.left[0], "ILS-GLS", on ? LeftFrequency(ReadNav1ActiveMhz()) : "-------", color);
  WriteLine(fields.left[1], "COURSE", on ? Format("%03.0f", ReadNav1Course()) : "---", color);
  WriteChoice(fields.right[0], "            CTRL", kControlOn, on);
  if (on) Prompt(fields, {1, 2});
}

void WriteMenu(const TcpFields& fields) {
  constexpr const char* kLeft[] = {"VHF", "HF", "SAT", "CAB"};
  constexpr const char* kRight[] = {"        GPWS", "         WXR", "        XPDR", "         NAV"};
  // The left list sets the count for both sides, so the two lists must stay equally long and
  // within the four lines.
  for (int line = 0; line < Count(kLeft); ++line) {
    fields.left[line].data.Write(kLeft[line], kTcpWhite);
    fields.right[line].data.Write(kRight[line], kTcpWhite);
  }
  Prompt(fields, {1, 2, 3, 4}, {1, 2, 3, 4});
}

}  // namespace

void WriteTcpPage(const TcpFields& fields, const TcpScreen& screen) {
  // Without a default, a compiler that checks switches can point out a page that has no writer. A
  // simulator value newly read by a writer also belongs in the screen's ShownValueBits, or a
  // change in it alone would leave the old text standing; AltnNav is exempt, as it is rewritten on
  // every frame.
  switch (screen.tcp_page) {
    case TcpPage::VhfRadios: return WriteVhfRadios(fields);
    case TcpPage::VhfStored: return WriteVhfStored(fields);
    case TcpPage::Hf: return WriteHf(fields);
    case TcpPage::SatPhone: return WriteSatPhone(fields, screen);
    case TcpPage::Cabin: return WriteCabin(fields);
    case TcpPage::Gpws: return WriteGpws(fields);
    case TcpPage::WeatherRadar: return WriteWeatherRadar(fields, screen);
    case TcpPage::Transponder: return WriteTransponder(fields, screen);
    case TcpPage::AltnNav: return WriteAltnNav(fields);
    case TcpPage::AltnNavRadio: return WriteAltnNavRadio(fields);
    case TcpPage::Menu: return WriteMenu(fields);
  }
}

}  // namespace k40::fbw
