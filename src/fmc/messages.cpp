/*
 * Posting, removing and clearing have no effect here, and both queries return false, so a caller
 * finds no message even straight after posting one.
 */
#include "fmc/messages.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"  // PENDING

namespace k40::deck {

void PostFmcMessage(MessageTarget target, Message message, std::string_view key, MessageClass message_class) {
  // PENDING
}

void PostFmcAlert(MessageTarget target, Message message) {
  // PENDING
}

bool FindFmcMessage(std::string_view key) {
  // PENDING
  return {};
}

bool AnyFmcMessage() {
  // PENDING
  return {};
}

void RemoveFmcMessage(std::string_view key) {
  // PENDING
}

void ClearNewestFmcMessage(Side side) {
  // PENDING
}

}  // namespace k40::deck
