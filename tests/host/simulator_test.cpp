#include <atomic>
#include <chrono>
#include <memory>
#include <thread>
#include <utility>
#include <vector>

#include "fixture/flight_deck.h"
#include "host/gauges/mouse.h"
#include "host/services/operating_system.h"
#include "platform/variables.h"
#include "support/module_edge.h"
#include "support/numbers.h"
#include "support/units.h"

namespace k40 {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// A module of the test's own, with one gauge that notes what it is told.
std::vector<int> services;
Import probe_imports[] = {{kHostImportId}, {}};
const ModuleLinkage kProbe = {
    .init = [] {},
    .deinit = [] {},
    .gauges =
        [] {
          return std::vector<Gauge>{{.name = "SERVER", .on_service = [](Gauge& gauge, Service service) {
                                       EXPECT_NE(gauge.parameter, "VC");
                                       services.push_back(static_cast<int>(service));
                                     }}};
        }};

TEST_F(FlightDeck, GaugesGetTheirServicesInOrder) {
  StartHostOnly();
  simulator().Load({{&kProbe, probe_imports}});
  Frames(2);
  simulator().Unload();
  EXPECT_THAT(services, ElementsAre(14, 2, 3, 4, 5, 6, 10, 6, 10, 12, 15));
  EXPECT_EQ(probe_imports[0].host, &simulator().services);
}

// One that offers to hold its state for the host's work, and notes which services came while it held it.
std::vector<std::pair<int, bool>> held_services;
bool holding = false;
int holds = 0;
Import holding_imports[] = {{kHostImportId}, {}};
const ModuleLinkage kHoldingProbe = {
    .init = [] {},
    .deinit = [] {},
    .gauges =
        [] {
          return std::vector<Gauge>{{.name = "SERVER", .on_service = [](Gauge&, Service service) {
                                       held_services.emplace_back(static_cast<int>(service), holding);
                                     }}};
        },
    .hold =
        [](void (*work)(void*), void* context) {
          EXPECT_FALSE(std::exchange(holding, true));
          ++holds;
          work(context);
          holding = false;
        },
};

TEST_F(FlightDeck, ATicksServicesComeWhileTheModuleHoldsItsState) {
  StartHostOnly();
  simulator().Load({{&kHoldingProbe, holding_imports}, {&kProbe, probe_imports}});
  Frames(2);
  simulator().Unload();
  const std::vector<std::pair<int, bool>> expected = {{14, false}, {2, false},  {3, false}, {4, false},
                                                      {5, false},  {6, true},   {10, true}, {6, true},
                                                      {10, true},  {12, false}, {15, false}};
  EXPECT_EQ(held_services, expected);
  EXPECT_EQ(holds, 2);
}

// A module whose gauge reads a named variable at each service, and notes which services it read it through.
std::vector<const NamedVariables*> read_through;
Import reading_imports[] = {{kHostImportId}, {}};
const ModuleLinkage kReadingProbe = {
    .init = [] {},
    .deinit = [] {},
    .gauges =
        [] {
          return std::vector<Gauge>{{.name = "SERVER", .on_service = [](Gauge&, Service) {
                                       NamedVariables* variables = reading_imports[0].host->variables;
                                       variables->Get("ZX_PROBE");
                                       read_through.push_back(variables);
                                     }}};
        }};

// The meter counts every call of a metered tick, and a tick that is not metered reaches the services directly.
TEST_F(FlightDeck, OnlyAMeteredTickGoesThroughTheMeter) {
  options.meter_host_calls = true;
  StartHostOnly();
  simulator().Load({{&kReadingProbe, reading_imports}});
  const NamedVariables* store = &simulator().variables;
  for (const bool metered : {true, false, true}) {
    read_through.clear();
    simulator().MeterNextTicks(metered);
    simulator().Tick();
    EXPECT_EQ(simulator().last_tick_metered(), metered);
    ASSERT_FALSE(read_through.empty());
    for (const NamedVariables* variables : read_through) EXPECT_EQ(variables == store, !metered);
    if (metered) {
      EXPECT_EQ(simulator().host_calls(), static_cast<int>(read_through.size()));
    }
    EXPECT_EQ(simulator().services.variables, store);  // between ticks, as the render passes find them
  }
  simulator().Unload();
}

TEST_F(FlightDeck, TheSharedLibrariesUnloadAndLoadAgain) {
  for (int round = 0; round < 2; ++round) {
    Restart();
    EXPECT_EQ(Get("zxk40_variant"), 8);
    EXPECT_EQ(Get("sim.mcp_altitude"), 10000);  // the second module's doing
    simulator().Unload();
    for (const char* module : {"zxk40", "ZXK40_2"}) {
      EXPECT_FALSE(sim::IsLibraryLoaded(PathOf("Gauges/" + sim::ModuleFileName(module)))) << module;
    }
  }
}

TEST_F(FlightDeck, AMaskingListenerSwallowsPilotInputButNotItsOwnSends) {
  StartHostOnly();
  std::vector<int> masker_heard, bystander_heard;
  const auto listen = [&](std::vector<int>& heard, std::uint32_t priority, bool masking) {
    auto connection = simulator().events.Open("test", [&heard](const SimMessage& message) {
      if (message.kind == SimMessage::Kind::Event) heard.push_back(message.data);
    });
    connection->MapEvent(7, "THROTTLE_SET");
    connection->Listen(7, priority, masking);
    return connection;
  };
  const auto bystander = listen(bystander_heard, kHighestMaskablePriority + 1, false);
  const auto masker = listen(masker_heard, kHighestMaskablePriority, true);

  Event("THROTTLE_SET", 16383);
  EXPECT_EQ(Get("sim.lever_left"), 0);
  masker->Transmit(7, -16383, kStandardPriority);
  Frames(1);
  EXPECT_EQ(Get("sim.lever_left"), -1);
  EXPECT_THAT(masker_heard, ElementsAre(16383));
  EXPECT_THAT(bystander_heard, IsEmpty());
}

TEST_F(FlightDeck, AKeyEventActsAtOnceAndIsHeardAfterwards) {
  StartHostOnly();
  static std::vector<KeyEvent> heard;
  simulator().events.AddHandler([](KeyEvent event, int) { heard.push_back(event); });
  SendKeyEvent(KeyEvent::FlipBeacon);
  SendKeyEvent(KeyEvent::ApKey);  // its echo would be a second press
  EXPECT_TRUE(ReadFlag(Token::BeaconOn));
  EXPECT_THAT(heard, IsEmpty());
  Frames(1);
  EXPECT_THAT(heard, ElementsAre(KeyEvent::FlipBeacon));
}

// A host calls the key handlers as it takes the pilot's key, between two frames, so that what they send applies from
// the next frame.
TEST_F(FlightDeck, APilotsKeyIsHeardBeforeTheNextFrameFlies) {
  StartHostOnly();
  static double heard_at_s = -1;
  static sim::Simulator* host = &simulator();
  simulator().events.AddHandler([](KeyEvent, int) { heard_at_s = host->aircraft.Read(Token::SimSeconds); });
  Frames(2);
  const double pressed_at_s = Get("sim.seconds");
  simulator().events.PilotKey(KeyEvent::ApOffKey, 0);
  Frames(1);
  EXPECT_EQ(heard_at_s, pressed_at_s);
  EXPECT_GT(Get("sim.seconds"), pressed_at_s);
}

// So are the pilot's control events that a module takes before the aircraft: what its handler sends back applies
// from the next frame. What the module itself sends in its frame waits for the frame, as before.
TEST_F(FlightDeck, APilotsInterceptedControlIsHeardBeforeTheNextFrameFlies) {
  StartHostOnly();
  static double heard_at_s = -1;
  static sim::Simulator* host = &simulator();
  std::unique_ptr<Connection> masker;
  masker = simulator().events.Open("test", [&masker](const SimMessage& message) {
    if (message.kind != SimMessage::Kind::Event) return;
    heard_at_s = host->aircraft.Read(Token::SimSeconds);
    masker->Transmit(7, message.data, kStandardPriority);
  });
  masker->MapEvent(7, "THROTTLE_SET");
  masker->Listen(7, kHighestMaskablePriority, true);
  Frames(2);
  const double moved_at_s = Get("sim.seconds");
  simulator().events.PilotControl("THROTTLE_SET", 16383);
  EXPECT_EQ(Get("sim.lever_left"), 0);
  Frames(1);
  EXPECT_EQ(heard_at_s, moved_at_s);
  EXPECT_EQ(Get("sim.lever_left"), 1);
  EXPECT_GT(Get("sim.seconds"), moved_at_s);
}

TEST_F(FlightDeck, TokensAndExpressionsComeInTheHostsUnits) {
  StartHostOnly();
  EXPECT_NEAR(ReadToken(Token::HeadingMag), 161, 0.01);
  EXPECT_NEAR(ReadToken(Token::HeightOverGround), 4.11, 0.01);

  PutInFlight({47, -122}, 35000, 90, 280);
  Set("sim.bank", 10);
  SendKeyEvent(KeyEvent::TuneNav1, 0x11680);
  SendKeyEvent(KeyEvent::TuneAdf1, 0x13505000);
  WriteNamed("DoorL3", 1);
  Frames(1);
  EXPECT_NEAR(ReadToken(Token::LongitudeScaled) / 781874935307.4, 238, 1e-9);
  EXPECT_NEAR(ReadToken(Token::MachScaled) / 20480, 0.821, 0.002);
  EXPECT_NEAR(ReadToken(Token::StaticTemp), -54.3, 0.1);
  EXPECT_EQ(ReadToken(Token::BankLeft), -10);
  EXPECT_EQ(ReadToken(Token::Nav1Tuned), 0x1680);
  EXPECT_EQ(ReadToken(Token::Adf1MainDigits), 0x350);
  EXPECT_EQ(ReadToken(Token::Adf1ExtraDigits), 0x105);
  EXPECT_EQ(ReadToken(Token{12345}), 0);
  EXPECT_NEAR(ReadExpression("(a:Barometer Pressure,  mbar)"), 238.4, 0.2);
  EXPECT_NEAR(ReadExpression("(A:INDICATED ALTITUDE, feet)"), 35000, 1);
  EXPECT_EQ(ReadExpression("(L:doorl3,bool)"), 1);
  EXPECT_EQ(ReadExpressionText("(A:NAV IDENT:1,string)"), "SEA");
}

// A speedbrake that comes out, by itself or by hand, is no longer armed; a handle left stowed keeps the arming.
TEST_F(FlightDeck, TheSpeedbrakeHandleLeavesTheArmDetentAsItComesOut) {
  StartHostOnly();
  const struct {
    const char* event;
    int value;
    bool still_armed;
  } kMoves[] = {
      {"SpeedbrakeOut", 0, false},        {"AXIS_SPOILER_SET", 0, false}, {"SPOILERS_SET", 4000, false},
      {"AXIS_SPOILER_SET", -16383, true}, {"SpeedbrakeIn", 0, true},
  };
  for (const auto& move : kMoves) {
    Event("SPOILERS_ARM_ON");
    Event(move.event, move.value);
    EXPECT_EQ(ReadFlag(Token::SpeedbrakeArmed), move.still_armed) << move.event << " " << move.value;
  }
}

// The stand-in's pitch trim window and the engine display read one trim, 4.25 units at the start, in the same steps,
// each showing the quarter that it is set to.
// Its gear and parking brake keys name their levers' positions, without a light that would seem to need power.
TEST_F(FlightDeck, TheLeversAgreeWithTheFlightDeck) {
  Start();
  Wait(2);
  ASSERT_EQ(Get("elev_trim_ind"), 4.25);
  EXPECT_TRUE(Shows("LEVERS", "4.25") && Shows("du2", "4.25"));
  EXPECT_TRUE(Shows("LEVERS", "SET"));
  Event("PARKING_BRAKES");
  Frames(3);
  EXPECT_TRUE(Shows("LEVERS", "OFF"));
}

// Switches that only a 3D cockpit would have reach the crew alerts through the switch list.
// Near idle the engines burn more than the flight deck shows, and it puts the surplus back into the tanks: frozen,
// they hold still; running, they lose what the fuel flow shows.
TEST_F(FlightDeck, ParkedAtIdleTheTanksLoseOnlyWhatTheFuelFlowShows) {
  Start();
  const auto tanks = [this] { return Get("sim.fuel_left") + Get("sim.fuel_right") + Get("sim.fuel_center"); };
  const double frozen = tanks();
  Wait(60);
  EXPECT_NEAR(tanks(), frozen, 2);

  Set("sim.frozen", 0);
  const double shown_pph = Get("zx_eng1_fuel_flow") + Get("zx_eng2_fuel_flow");
  ASSERT_GT(shown_pph, 0);
  const double running = tanks();
  Wait(60);
  EXPECT_NEAR(running - tanks(), shown_pph / 60, shown_pph / 60 * 0.05);
}

TEST_F(FlightDeck, TheSwitchListCutsOutTheStabiliser) {
  Start();
  Run(R"(
    expect-no-text du2 "STABILIZER"
    click SWITCHES 1412 371
    expect-text du2 "STABILIZER L2" within 3
    click SWITCHES 1412 414
    expect-text du2 "STABILIZER CUTOUT" within 3
    expect-no-text du2 "STABILIZER L2"
    click SWITCHES 1270 371
    expect-no-text du2 "STABILIZER CUTOUT" within 3
    expect-text du2 "STABILIZER R2" within 3)");
}

TEST_F(FlightDeck, TheIlsNeedlesPointTheWay) {
  PutNavdata("apts.txt", "XAAA TEST 0 0.01 0 36_6076_0_0_360_110.30_IAAA_360 18_6076_0.016667_0_180_110.30_IBBB_180\n");
  options.at = "XAAA/36";
  StartHostOnly();
  SendKeyEvent(KeyEvent::TuneNav1, 0x11030);
  PutInFlight({-5.0 / 60, -0.1 / 60}, 1800, 0, 150);  // 5 NM out, 0.1 NM left, 170 ft high
  EXPECT_EQ(ReadExpressionText("(A:NAV IDENT:1,string)"), "IAAA");
  EXPECT_EQ(ReadToken(Token::Nav1StationBits), 0xC0);
  EXPECT_NEAR(ReadToken(Token::Nav1LateralNeedle), 47, 1);   // 0.93 of 2.5 degrees
  EXPECT_NEAR(ReadToken(Token::Nav1VerticalNeedle), 56, 2);  // 0.31 of 0.7 degrees
  EXPECT_EQ(ReadToken(Token::MarkerPassed), 1);
}

// Both ends of a runway 1 NM long share 110.30. Each localizer's antenna stands 1,000 ft beyond the far end, and is
// heard to 25 NM within 10 degrees of its course and to 17 NM within 35 degrees.
TEST_F(FlightDeck, AReceiverHearsTheLocalizerWhoseSectorTheAircraftIsIn) {
  PutNavdata("apts.txt", "XAAA TEST 0 0.01 0 36_6076_0_0_360_110.30_IAAA_360 18_6076_0.016667_0_180_110.30_IBBB_180\n");
  options.at = "XAAA/36";
  StartHostOnly();
  SendKeyEvent(KeyEvent::TuneNav1, 0x11030);
  constexpr double kNm = 1.0 / 60;  // degrees at the equator
  constexpr double kAntenna36 = (1 + 1000 / kFeetPerNm) * kNm, kAntenna18 = -1000 / kFeetPerNm * kNm;
  // d NM from an antenna, the given degrees off its course
  const auto from_36 = [](double d, double off) {
    return LatLon{kAntenna36 - d * kNm * CosDeg(off), d * kNm * SinDeg(off)};
  };
  const auto from_18 = [](double d, double off) {
    return LatLon{kAntenna18 + d * kNm * CosDeg(off), d * kNm * SinDeg(off)};
  };
  struct Case {
    const char* where;
    LatLon position;
    double true_heading;
    const char* ident;  // empty: no localizer heard
  };
  const Case cases[] = {
      {"on final for 36", {-8 * kNm, 0.3 * kNm}, 10, "IAAA"},
      {"on final for 18", {9 * kNm, -0.5 * kNm}, 190, "IBBB"},
      {"abeam the field, downwind for 36", {0.5 * kNm, 5 * kNm}, 180, ""},
      {"north-east of the field, heading for the 36 final", {4 * kNm, 6 * kNm}, 122, ""},
      {"over the runway, landing on 36", {0.6 * kNm, 0}, 0, "IAAA"},
      {"over the runway, landing on 18", {0.6 * kNm, 0}, 180, "IBBB"},
      {"behind the 36 localizer's antenna", {kAntenna36 + 2 * kNm, 0}, 0, "IBBB"},
      {"24 NM out, 8 degrees off the 36 course", from_36(24, 8), 0, "IAAA"},
      {"24 NM out, 20 degrees off the 36 course", from_36(24, 20), 0, ""},
      {"16 NM out, 33 degrees off the 18 course", from_18(16, -33), 180, "IBBB"},
      {"16 NM out, 40 degrees off the 18 course", from_18(16, -40), 180, ""},
      {"18 NM out, 20 degrees off the 18 course", from_18(18, 20), 180, ""},
      {"26 NM out on the 36 course", from_36(26, 0), 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    PutInFlight(c.position, 3000, c.true_heading, 180);
    EXPECT_EQ(ReadExpressionText("(A:NAV IDENT:1,string)"), c.ident);
    EXPECT_EQ(ReadToken(Token::Nav1StationBits), *c.ident ? 0xC0 : 0);
  }
}

TEST_F(FlightDeck, AnExceptionStopsAtTheModulesEdge) {
  StartHostOnly();
  ModuleEdge edge;
  sim::HostSystem system({});
  simulator().services.system = &system;
  Gauge gauge = edge.Guard({.on_service = [](Gauge&, Service) { throw std::out_of_range("as the test wants"); }});
  gauge.on_service(gauge, Service::PreUpdate);
  EXPECT_EQ(system.fault_count(), 1);
}

TEST(RenderThreads, HaveTheStackThatThePlatformStates) {
  for (const bool ticked : {false, true}) {
    sim::HostSystem system({.real_time = !ticked, .ticked_threads = ticked});
    std::atomic<std::size_t> stack_bytes = 0;
    const std::unique_ptr<RenderThread> thread = system.StartRenderThread([&] {
      stack_bytes = sim::ThisThreadStackBytes();
      return 0.001;
    });
    if (ticked) system.StepRenderPasses();
    for (int wait = 0; stack_bytes == 0 && wait < 5000; ++wait)
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_EQ(stack_bytes, kRenderThreadStackBytes) << (ticked ? "ticked" : "free");
  }
}

TEST(Mouse, NestedBoxesMasksRepeatsAndDrags) {
  using namespace mouse;
  std::vector<std::string> log;
  const auto note = [&](const char* name) {
    return [&log, name](Point at, MouseFlags event) {
      const char* kind = event == kLeftClick     ? "left"
                         : event == kLeftDrag    ? "drag"
                         : event == kLeftRelease ? "up"
                                                 : "other";
      log.push_back(std::string(name) + " " + kind + " " + std::to_string(static_cast<int>(at.x)));
    };
  };
  const Gauge gauge{
      .mouse_rects = {
          {{0, 0, 100, 100}, kEitherClick | kWheelUp, note("back")},
          {.box = {50, 0, 50, 50},
           .children = {{{10, 0, 20, 20}, kLeftClick | kRepeat | kLeftDrag | kLeftRelease, note("knob")}}},
      }};
  sim::Mouse pointer;
  pointer.Press(gauge, {65, 5}, kLeftClick);
  pointer.Hold(0.1);
  pointer.Hold(0.5);
  pointer.Move(gauge, {160, 5});
  pointer.Release();
  pointer.Press(gauge, {65, 5}, kRightClick);
  pointer.Hold(1);
  pointer.Press(gauge, {55, 5}, kLeftClick);
  sim::Mouse::Wheel(gauge, {1, 1}, false);
  EXPECT_THAT(
      log, ElementsAre("knob left 5", "knob left 5", "knob drag 100", "knob up 100", "back other 65", "back left 55"));
}

// The thread sanitizer's test: the displays draw freely while keys are pressed and the aircraft flies.
TEST_F(FlightDeck, RenderThreadsDrawBesideTheSimulation) {
  options.real_time = true;
  Configure("GaugeRefreshRate=200");
  Start();
  pilot().after_tick = [] { std::this_thread::sleep_for(std::chrono::milliseconds(3)); };
  PutInFlight({47, -122.4}, 12000, 180, 250);
  Set("sim.frozen", 0);
  for (const char* key : {"RTE", "LEGS", "PROG", "VNAV", "INIT_REF", "NAV_RAD"}) {
    Cdu(key);
    Cdu(key, Side::Fo);
    Wait(1);
  }
  Cdu("THREADS");
  EXPECT_TRUE(WaitUntil([&] { return pilot().Shows("du5", "THREADS"); }, 120));
}

}  // namespace
}  // namespace k40
