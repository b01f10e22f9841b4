#pragma once

namespace k40 {

class Aircraft;
class Connections;
class Downloads;
class GpsPlan;
class HostInternals;
class KeyEvents;
class Keyboard;
class NamedVariables;
class Pictures;
class RunwaysInUse;
class SharedMemory;
class Sound;
class System;
class Terrain;
class Traffic;
class RadarSource;
class Windows;

// All that a module can ask of the world. Each service is declared in its own header in this folder.
struct Host {
  // Every host has these.
  Aircraft* aircraft = nullptr;
  NamedVariables* variables = nullptr;
  KeyEvents* key_events = nullptr;
  Connections* connections = nullptr;
  Windows* windows = nullptr;
  System* system = nullptr;
  Keyboard* keyboard = nullptr;
  Pictures* pictures = nullptr;
  Downloads* downloads = nullptr;
  SharedMemory* shared_memory = nullptr;

  // These are null when the host lacks them.
  Sound* sound = nullptr;
  Terrain* terrain = nullptr;
  RadarSource* weather_radar = nullptr;
  Traffic* traffic = nullptr;
  GpsPlan* gps_plan = nullptr;
  RunwaysInUse* runways_in_use = nullptr;
  HostInternals* internals = nullptr;
};

// The module's copy of the pointer in its import table.
inline const Host* host = nullptr;

}  // namespace k40
