// What the keys of a tuning and control panel do on each page. `screen` is the panel whose key was pressed.
#pragma once

#include "fbw/tuning/state.h"
#include "interface/own_aircraft.h"
#include "platform/key_events.h"
#include "platform/variables.h"

namespace k40::fbw {

enum class TcpLineKey { L1, L2, L3, L4, R1, R2, R3, R4 };

void TcpVhfRadiosKey(TcpScreen& screen, TcpLineKey key);
void TcpVhfStoredKey(TcpScreen& screen, TcpLineKey key);
void TcpHfKey(TcpScreen& screen, TcpLineKey key);
void TcpSatPhoneKey(TcpLineKey key);
void TcpCabinKey(TcpLineKey key);
void TcpAltnNavKey(TcpLineKey key);
void TcpAltnNavRadioKey(TcpScreen& screen, TcpLineKey key);
void TcpTransponderKey(TcpScreen& screen, TcpLineKey key);
void TcpWeatherRadarKey(TcpLineKey key);
void TcpGpwsKey(TcpLineKey key);

void TcpTransferKey(TcpScreen& screen);
// Puts the next (1) or the previous (-1) stored frequency into the first radio's standby window.
void TcpStepKey(int way);

// The entry stays, to be corrected.
inline void RejectEntry(TcpScreen& screen) { screen.tcp_msg_invalid = true; }

inline void FlipAndPublish(bool& setting, const NamedVariable& variable) {
  setting = !setting;
  WriteNamed(variable, setting);
}

// The host takes frequencies and codes as binary-coded decimals.
inline void SendDigits(KeyEvent event, int number) {
  SendKeyEvent(event, static_cast<int>(RebaseDigits(number, 10, 16)));
}

}  // namespace k40::fbw
