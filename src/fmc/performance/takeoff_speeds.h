#pragma once

namespace k40::deck {

enum class TakeoffDerate { None = 0, To1 = 1, To2 = 2 };

struct TakeoffConditions {
  double weight_kg = 0;
  int flaps = 5;  // 5, 10, 15, 17, 18 or 20
  TakeoffDerate derate = TakeoffDerate::None;
  bool wet = false;
  double wind_direction = 0;  // degrees
  double wind_speed = 0;      // kt
  double runway_heading = 0;  // degrees
};

// Whole knots at the present temperature and altitude. V1 is never above VR.
double TakeoffV1(const TakeoffConditions& conditions);
double TakeoffVr(const TakeoffConditions& conditions);
double TakeoffV2(const TakeoffConditions& conditions);

// Sets V1, VR and V2 for the present weight and the takeoff flaps, all but those the crew entered.
void ComputeTakeoffSpeeds();

// Stabilizer units, in quarters, at the present gross weight.
double ComputeTakeoffTrim(int flaps, double cg_percent_mac);

}  // namespace k40::deck
