/*
 * Tunes the VOR, ADF and ILS receivers from typed entries and shows what each is tuned to. Entries
 * become integers in hundredths of a MHz, are checked against the VOR or localizer part of the
 * band, and are stored in the tuning state. SendFrequency passes them to the simulator as key
 * events. DrawNavRadioPage walks a table with one column per side, binding the keys and drawing
 * from the same shared state, while the ILS has its own key and line.
 */
#include <algorithm>

#include "cdu/navigation_state.h"
#include "cdu/page.h"
#include "controls/state/radios.h"
#include "fmc/radio_tuning.h"
#include "interface/own_aircraft.h"
#include "navdata/nearest.h"
#include "platform/key_events.h"

namespace k40::deck {
namespace {

using enum CduKeyCode;

// Hundredths of a MHz. Below kFirstVorOnlyFrequency the odd tenths belong to the localizers.
constexpr int kLowestFrequency = 10800;
constexpr int kFirstVorOnlyFrequency = 11200;
constexpr int kHighestFrequency = 11799;

constexpr double kHighestAdfKhz = 9999.9;  // what the event's eight digits hold
constexpr double kAdfReceptionSignal = 1;

// "116", "116.8" or "116.80"; 0 for anything else.
int FrequencyFromEntry(std::string_view entry) {
  // The first three characters must be digits, and a fourth must be a point. "116" and "116.8"
  // pass this check, "1168" does not.
  const std::string megahertz = Slice(entry, 0, 3);
  const std::string fraction = Slice(entry, 4);
  const bool has_point = entry.size() > 3 && entry[3] == '.';
  const bool is_well_formed = AllDigits(megahertz) && (entry.size() == 3 || has_point) &&
                              (fraction.empty() || (fraction.size() <= 2 && AllDigits(fraction)));
  return is_well_formed ? FrequencyFromText(entry) : 0;
}

bool IsLocalizerFrequency(int frequency) {
  // Dividing by 10 drops the hundredths and leaves the tenths digit to decide. 110.30 is 11030,
  // then 1103, which is odd: a localizer. 110.20 gives 1102, which is even and left to the VORs.
  return frequency >= kLowestFrequency && frequency < kFirstVorOnlyFrequency && frequency / 10 % 2 == 1;
}

bool IsVorFrequency(int frequency) {
  return frequency >= kLowestFrequency && frequency <= kHighestFrequency && !IsLocalizerFrequency(frequency);
}

// The event takes its number as binary-coded decimal, one digit to four bits: 11030 is sent as
// hexadecimal 11030.
void SendFrequency(KeyEvent event, int digits) { SendKeyEvent(event, static_cast<int>(RebaseDigits(digits, 10, 16))); }

// The stored tuning is dropped first and the automatic choice comes last. In between, the navaids
// are collected again around the present position, so the choice does not rest on where the
// aircraft was earlier.
void ResumeAutomaticTuning(Side receiver) {
  vor_tuning[receiver] = {};
  CollectNearbyNavaids(flight.plane_pos);
  CollectMapNavaids(flight.plane_pos);
  UpdateNearestVorTable();
  AutoTuneVorFrequencies();
}

void EnterVor(Cdu& cdu, Side receiver) {
  if (TakeDelete(cdu)) return ResumeAutomaticTuning(receiver);
  if (cdu.scratchpad.empty()) return;
  const int frequency = FrequencyFromEntry(Trim(cdu.scratchpad));
  // A malformed entry arrives here as 0, which is below the band, so bad text and frequencies out
  // of range get the same message.
  if (!IsVorFrequency(frequency)) return RejectEntry(cdu, Message::EntryNotAllowed);
  vor_tuning[receiver] = {VorTuneMode::Manual, frequency};
  // DrawVor prints this identifier beside the frequency, so the old station's name must not stay
  // next to the new number.
  receivers.vor[receiver].ident.clear();
  // The right VOR waits for the periodic outputs to share out the receivers.
  if (receiver == Side::Left) SendFrequency(KeyEvent::TuneNav2, frequency);
  cdu.ClearEntry();
}

void EnterCourse(Cdu& cdu, Side receiver) {
  if (!cdu.scratchpad.empty()) SendNavRadioEvent(receiver, LeadingInt(cdu.TakeEntry()));
}

void EnterAdf(Cdu& cdu, Side receiver) {
  if (cdu.scratchpad.empty()) return;
  // Values outside the range are pulled to its ends, not refused: a negative number becomes 0 and
  // 12000 becomes 9999.9.
  const double khz = std::clamp(LeadingNumber(cdu.TakeEntry()), 0.0, kHighestAdfKhz);
  // The event wants the kHz in the upper digits with four places after them. 350.5 becomes 3505,
  // then 3505000.
  SendFrequency(receiver == Side::Left ? KeyEvent::TuneAdf1 : KeyEvent::TuneAdf2, Round(khz * 10) * 1000);
}

void EnterIls(Cdu& cdu) {
  if (TakeDelete(cdu)) {
    // A frequency of 0 means not tuned, and DrawIls shows it as PARK. The course is left alone.
    ils_tuning.ilsfreq = 0;
    return;
  }
  if (cdu.scratchpad.empty()) return;
  const SlashEntry entry = SplitAtSlash(cdu.scratchpad);
  // The slash is required, so a frequency by itself is refused.
  if (!entry.has_slash) return RejectEntry(cdu, Message::InvalidIlsEntry);
  const int frequency = FrequencyFromEntry(Trim(entry.left));
  if (!IsLocalizerFrequency(frequency)) return RejectEntry(cdu, Message::EntryNotAllowed);

  // A course outside 0 to 360 is ignored without a message while the frequency is still tuned:
  // "110.30/400" keeps the previous course.
  if (const int course = LeadingInt(entry.right); course >= 0 && course <= 360) ils_tuning.ils_course = course;
  ils_tuning.ilsfreq = frequency;
  receivers.ils_ident.clear();
  SendFrequency(KeyEvent::TuneNav1, frequency);
  cdu.ClearEntry();
}

// Each receiver has its own side of the screen.
struct ReceiverColumn {
  Side receiver;
  // Turns a row number into the key on this column's side, so one set of drawing code serves both
  // receivers.
  CduKeyCode (*key)(int row);
  const char* vor_label;
  const char* adf_label;
  double box_x;
  double frequency_x;
  double mode_x;
  double ident_x;
  double course_x;
  double radial_x;
  double dashes_x;
};

// Also used for the ILS box and the preselect boxes.
constexpr double kBoxWidth = 70;
constexpr ReceiverColumn kColumns[] = {
    {Side::Left, LeftKey, "VOR L", "ADF L", 34, 34, 71, 78, 34, 120, 40},
    {Side::Right, RightKey, "VOR R", "ADF R", 179, 211, 203, 179, 227, 142, 200},
};

// Any mode other than Auto and Procedure shows as M.
const char* ModeLetter(VorTuneMode mode) {
  if (mode == VorTuneMode::Auto) return "A";
  return mode == VorTuneMode::Procedure ? "P" : "M";
}

void DrawVor(CduScreen& screen, const ReceiverColumn& column) {
  const VorTuning& tuning = vor_tuning[column.receiver];
  const VorStation& station = receivers.vor[column.receiver];
  screen.Label(column.key(1), column.vor_label);
  screen.EntryBox({column.box_x, 46, kBoxWidth, 12});
  if (tuning.freq > 0) {
    screen.Large({column.frequency_x, 48}, Format("%3.2f", tuning.freq / 100.0), Green());
    screen.Small({column.mode_x, 50}, ModeLetter(tuning.tune_mode));
    screen.Large({column.ident_x, 48}, station.ident, Green());
  }

  screen.Label(column.key(2), "CRS");
  // The course field appears in manual mode, the same condition under which DrawNavRadioPage
  // enables its key. It shows dashes because the entered course goes straight to the receiver and
  // is not read back here.
  if (tuning.tune_mode == VorTuneMode::Manual) {
    screen.EntryBox({column.course_x, 75, 22, 12});
    screen.Large({column.course_x + 1, 77}, "---");
  }
  // The radial is shown only while a DME distance is being received.
  if (station.dme_nm > 0) screen.Large({column.radial_x, 76}, Format("%03.0f", station.bearing));
}

void DrawAdf(CduScreen& screen, const ReceiverColumn& column) {
  const AdfReceiver& adf = nav_signals.adf[column.receiver];
  screen.Label(column.key(3), column.adf_label);
  screen.EntryBox({column.box_x, 102, kBoxWidth, 12});
  // An untuned receiver shows dashes and no identifier.
  if (adf.frequency_khz <= 0) return screen.Dashes({column.dashes_x, 104}, "-----");
  screen.Large({column.frequency_x, 104}, Format("%06.1f", adf.frequency_khz), Cyan());
  // The left receiver shows its identifier once the signal exceeds the threshold, the right one
  // whatever its signal.
  if (column.receiver == Side::Right || adf.signal > kAdfReceptionSignal) {
    screen.Large({column.ident_x, 104}, adf.ident, Cyan());
  }
}

void DrawIls(CduScreen& screen) {
  screen.Label(L4, "ILS-GLS");
  screen.EntryBox({34, 130, kBoxWidth, 12});
  if (ils_tuning.ilsfreq <= 0) return screen.Data(L4, "PARK");
  screen.Data(L4, Format("%3.2f/%03d", ils_tuning.ilsfreq / 100.0, ils_tuning.ils_course), Green());
}

}  // namespace

void DrawNavRadioPage(CduScreen& screen) {
  screen.MoveFocus();
  screen.OnKey(L4, EnterIls);

  screen.Large({116, 25}, "NAV RADIO");
  screen.Small({125, 63}, "RADIAL");
  screen.Small({120, 175}, "PRESELECT");
  for (const ReceiverColumn& column : kColumns) {
    const Side receiver = column.receiver;
    // Passed as the third value of the CRS key below, so a course can be entered only for a
    // receiver tuned by hand.
    const bool is_manual = vor_tuning[receiver].tune_mode == VorTuneMode::Manual;
    screen.OnKeys({
        {column.key(1), [receiver](Cdu& cdu) { EnterVor(cdu, receiver); }},
        {column.key(2), [receiver](Cdu& cdu) { EnterCourse(cdu, receiver); }, is_manual},
        {column.key(3), [receiver](Cdu& cdu) { EnterAdf(cdu, receiver); }},
    });
    DrawVor(screen, column);
    DrawAdf(screen, column);
    // The preselect boxes hold dashes and have no key bound to them here.
    screen.EntryBox({column.box_x, 186, kBoxWidth, 12});
    screen.Dashes({column.dashes_x, 188}, "-----");
  }
  DrawIls(screen);
}

}  // namespace k40::deck
