/*
 * Keeps key states and the capture flag behind one lock. Whoever feeds keys calls SetKey and
 * IsCaptured, and users of the Keyboard interface call Read and SetCapture; Read returns a copy.
 */
#pragma once

#include <mutex>

#include "platform/keyboard.h"

namespace k40::sim {

class PcKeyboard final : public Keyboard {
 public:
  void SetKey(int key, bool down) {
    const std::scoped_lock lock(lock_);
    keys_.set(key, down);
  }

  bool IsCaptured() {
    const std::scoped_lock lock(lock_);
    return captured_;
  }

  std::optional<KeysDown> Read() override {
    const std::scoped_lock lock(lock_);
    return keys_;
  }

  void SetCapture(bool captured) override {
    const std::scoped_lock lock(lock_);
    captured_ = captured;
  }

 private:
  std::mutex lock_;
  KeysDown keys_;
  bool captured_ = false;
};

}  // namespace k40::sim
