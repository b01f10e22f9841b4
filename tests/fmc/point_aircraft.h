/*
 * Offers the aircraft, variable and key event services from one object, so that a test drives the
 * flight management step by setting public fields. Tick turns those fields into host tokens and
 * runs one step; FlyUntil then turns and moves the point as that step commanded, while Wait leaves
 * it where it stands. The global host pointer refers to this object from construction to
 * destruction, so it must outlive each step run on it, and two must not overlap.
 */
#pragma once

#include <map>
#include <string>
#include <vector>

#include "fmc/guidance_state.h"
#include "fmc/step.h"
#include "navdata/geodesy.h"
#include "platform/aircraft.h"
#include "platform/key_events.h"
#include "platform/variables.h"
#include "support/numbers.h"
#include "support/text.h"
#include "support/units.h"

namespace k40::deck {

// A host for the flight management step alone: a point that turns onto the commanded heading, in still air and without
// variation, and a record of the key events sent.
class PointAircraft final : Aircraft, KeyEvents, NamedVariables {
 public:
  PointAircraft() { host = &services_; }
  ~PointAircraft() { host = nullptr; }

  void Tick() {
    ++tokens[Token::TickCount];
    tokens[Token::SimSeconds] += 1.0 / kTicksPerSecond;
    tokens[Token::LatitudeScaled] = position.lat * 111130.555557;
    tokens[Token::LongitudeScaled] = Wrap360(position.lon) * 781874935307.4;
    tokens[Token::HeadingMag] = tokens[Token::HeadingTrue] = heading;
    tokens[Token::ForwardSpeed] = speed * 1.68781;
    tokens[Token::HeightOverGround] = altitude / kFeetPerMetre;
    UpdateFlightManagement();
  }

  void Wait(double seconds) {
    // A part of a tick runs as a whole one: at 18 ticks a second, 0.1 s is 1.8 ticks and runs two.
    for (int tick = 0; tick < seconds * kTicksPerSecond; ++tick) Tick();
  }

  // Follows the guidance at a standard rate of turn; false when the time runs out first.
  bool FlyUntil(auto done, double most_seconds) {
    for (int tick = 0; tick < most_seconds * kTicksPerSecond; ++tick) {
      // The condition is asked after the step and before the point moves, so on true the position
      // and heading are still those the step read.
      Tick();
      if (done()) return true;
      const double command = holding.InPattern() ? holding.hold_heading_cmd : lnav.fms_heading;
      // Wrap180 takes the shorter way round: from 350 to a command of 10 the turn is 20 degrees
      // right, not 340 left.
      heading = Wrap360(heading + MoveToward(0, Wrap180(command - heading), 3.0 / kTicksPerSecond));
      position = PointFromCourseDistance(position, heading, speed / 3600 / kTicksPerSecond);
    }
    return false;
  }

  std::vector<int> Sent(KeyEvent event) { return sent_[event]; }

  LatLon position;
  double heading = 90;
  double speed = 240;
  double altitude = 10000;
  double decision_height = 200;
  std::map<Token, double> tokens = {{Token::TimeScale, 256}};

 private:
  // A token that was not set reads as zero, since the map creates it on first use.
  double Read(Token token) override { return token == Token::MinimumsOld ? decision_height : tokens[token]; }
  double Evaluate(std::string_view expression) override {
    if (Contains(expression, "INDICATED ALTITUDE")) return altitude;
    if (Contains(expression, "DECISION HEIGHT")) return decision_height;
    return Contains(expression, "AIRSPEED TRUE") ? speed : 0;
  }
  std::string EvaluateText(std::string_view) override { return {}; }

  void Send(KeyEvent event, int value) override { sent_[event].push_back(value); }
  void AddHandler(Handler) override {}
  void RemoveHandler(Handler) override {}

  void Register(std::string_view) override {}
  void Unregister(std::string_view) override {}
  double Get(std::string_view) override { return 0; }
  void Set(std::string_view, double) override {}
  // The id carries this object's number, and Read and Write accept no other.
  VariableId Check(std::string_view) override { return {.host = serial_}; }
  bool Read(VariableId id, double& value) override {
    value = 0;
    return id.host == serial_;
  }
  bool Write(VariableId id, double) override { return id.host == serial_; }
  void Publish(std::string_view, const void*) override {}
  const void* Find(std::string_view) override { return nullptr; }

  const std::uint32_t serial_ = NumberAHost();
  Host services_{.aircraft = this, .variables = this, .key_events = this};
  std::map<KeyEvent, std::vector<int>> sent_;
};

}  // namespace k40::deck
