#pragma once

#include "platform/aircraft.h"
#include "platform/host.h"

namespace k40 {

enum class KeyEvent {
  // Doors: the prefix, then the exit
  DoorPrefix = 0x10355,
  PickDoor0 = 0x10002,
  PickDoor1 = 0x10003,
  PickDoor2 = 0x10004,
  PickDoor3 = 0x10005,

  // Lights and switches
  FlipStrobe = 0x10018,
  StrobeDark = 0x10205,
  PutStrobe = 0x10206,
  FlipBeacon = 0x102BF,
  FlipTaxiLight = 0x102C0,
  FlipNavLight = 0x1034B,
  FlipLogoLight = 0x10348,
  FlipWingLight = 0x1034A,
  LandingLampsLit = 0x1020B,
  LandingLampsDark = 0x1020C,
  CockpitLampsLit = 0x10208,
  FlipBattery = 0x102C1,
  FlipProbeHeat = 0x10218,
  FlipDirector = 0x102F0,

  // Time
  FreezeTime = 0x10019,
  TimeFaster = 0x100FD,
  TimeSlower = 0x100FE,
  PutUtcHour = 0x1021B,
  PutUtcMinute = 0x1021C,

  // Gear, brakes and speedbrake
  FlipGearLever = 0x10022,
  LowerGear = 0x10220,
  FlipParkBrake = 0x100D8,
  AutobrakeMore = 0x102FA,
  AutobrakeLess = 0x102FB,
  SpeedbrakeOut = 0x10210,
  SpeedbrakeIn = 0x10211,
  SpeedbrakeArm = 0x10212,
  SpeedbrakeDisarm = 0x10213,

  // Engines and fuel
  PutBothLevers = 0x100A1,  // 0..16383
  FuelOpen1 = 0x101BF,
  FuelOpen2 = 0x101C4,
  FuelOpenBoth = 0x100EE,
  FuelShut1 = 0x101C3,
  FuelShut2 = 0x101C8,
  FuelShutBoth = 0x100F2,
  FlipCrank1 = 0x102FC,
  FlipCrank2 = 0x102FD,
  StartAllEngines = 0x102B0,
  Feed1Off = 0x101A3,
  Feed1Left = 0x101A5,
  Feed1Right = 0x101A6,
  Feed1Centre = 0x101A9,
  Feed2Off = 0x103D4,
  Feed2Left = 0x103D6,
  Feed2Right = 0x103D7,
  Feed2Centre = 0x103DA,
  FireBottle = 0x10494,  // 11 left engine, 12 right

  // Mode control panel windows, altimeter and minimums
  DialSpeed = 0x101F5,
  DialHeading = 0x101FA,
  DialAltitude = 0x1024C,
  DialAltitudeUp = 0x10164,
  DialAltitudeDown = 0x10165,
  DialClimbRate = 0x101F4,
  DialClimbRateUp = 0x10166,
  DialClimbRateDown = 0x10167,
  DialMach = 0x101F6,  // hundredths
  DialMachUp = 0x1017C,
  DialMachDown = 0x1017D,
  PutBaro = 0x101F8,  // hPa x 16
  BaroUp = 0x1015B,
  BaroDown = 0x1015C,
  MinimumsUp = 0x10311,
  MinimumsDown = 0x10312,

  // Radios. Frequencies are BCD with the leading 1: 0x11030 is 110.30 MHz.
  TuneNav1 = 0x100AC,
  TuneNav2 = 0x100AD,
  PutCourse1 = 0x100B4,
  PutCourse2 = 0x100B5,
  TuneAdf1 = 0x103AF,  // BCD tenths of a hertz: 0x03505000 is 350.5 kHz
  TuneAdf2 = 0x103FC,
  PutVhfActive1 = 0x100AB,
  PutVhfStandby1 = 0x10343,
  PutVhfStandby2 = 0x1038B,
  SwapVhf1 = 0x10344,
  SwapVhf2 = 0x1038C,
  TalkOnVhf1 = 0x1039F,
  TalkOnVhf2 = 0x103A0,
  HfPageKey = 0x103A1,
  PutSquawk = 0x100B3,  // BCD
  HearNav1 = 0x10137,
  HearNav2 = 0x10138,
  HearAdf1 = 0x1013B,
  HearAdf2 = 0x10400,
  HearMarker = 0x103AE,

  // Panel windows, by ident
  FlipWindowA = 0x103CA,
  FlipWindowB = 0x103CC,

  // The host's own autopilot, which is only flags
  ApKey = 0x1002C,
  ApOffKey = 0x100FF,
  ApOnKey = 0x10100,
  ApproachKey = 0x100BC,
  HeadingHoldKey = 0x100BD,
  AltitudeHoldKey = 0x100BE,
  AtKey = 0x10143,
  AtArmKey = 0x10144,
  HostSpeedOn = 0x1022D,
  HostSpeedOff = 0x1022E,
  HostMachOn = 0x10230,
  HostMachOff = 0x10231,
  NoteHeadingHold = 0x10117,
  NoteHeadingSelect = 0x1010F,
  NoteAltitudeMode = 0x10110,

  // Keys on which the host does nothing: the modules watch for them
  FlchKey = 0x100BA,
  LocKey = 0x100BB,
  VnavKey = 0x100BF,
  LnavKey = 0x100C1,
  HeadingSelectKey = 0x10106,
  VsKey = 0x10107,
  VsFpaKey = 0x1010C,
  HdgTrkKey = 0x1023A,
  GoAroundKey = 0x10145,
  AtDropKey = 0x10241,
  IasMachKey = 0x1017E,
  SpeedPushKey = 0x10240,
  BankLimitMore = 0x10495,
  BankLimitLess = 0x10496,
  ClimbConKey = 0x10497,
  BeforeJump = 0x100AA,
  AfterJumpA = 0x100A4,
  AfterJumpB = 0x10102,
  HostApTrigger = 0x10101,
  HostApAnswer = 0x10215,
  HeldSwitch = 0x1048D,
  HeldSwitchPoke = 0x102F5,

  // The modules' own, from 0x11000 up: the host does nothing with them but hand them to every handler, as it hands
  // on any key, before it flies its next frame.
  DisengageBarPulled = 0x11040,  // ap_master_disconnect or the bar already says so; the event only hurries it
};

// An event acts at once. Every handler hears of it afterwards, between gauge callbacks, the sender's included.
class KeyEvents {
 public:
  using Handler = void (*)(KeyEvent event, int value);

  virtual void Send(KeyEvent event, int value) = 0;
  virtual void AddHandler(Handler handler) = 0;
  virtual void RemoveHandler(Handler handler) = 0;

 protected:
  ~KeyEvents() = default;
};

// The event may move the aircraft, and be handled at once by a module that reads it.
inline void SendKeyEvent(KeyEvent event, int value = 0) {
  aircraft_readings.Forget();
  host->key_events->Send(event, value);
  aircraft_readings.Forget();
}

}  // namespace k40
