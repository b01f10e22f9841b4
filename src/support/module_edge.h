#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string_view>

#include "platform/gauge.h"

namespace k40 {

// Every way into a module leads through its edge, which holds the one state lock and lets no exception out.
class ModuleEdge {
 public:
  // `where` names the entry in the fault report. It may be entered again from inside.
  void Enter(std::string_view where, const std::function<void()>& work);

  // The same for a render pass. It leaves the count of changes as it was: what a pass alters of the state, a reader
  // of that count compares by value.
  void EnterToDraw(std::string_view where, const std::function<void()>& work);

  // How many times the module was entered other than to draw: between two equal counts only render passes ran.
  std::uint64_t Changes() const { return changes_; }
  // Drawing that carries out what the crew asked for, as a CDU page does with its keys, counts as a change.
  void NoteChange() { ++changes_; }
  // Inside a render pass, and inside nothing else.
  bool IsDrawing() const { return drawing_ > 0 && drawing_ == depth_; }

  // Called by a render pass between two parts of its page, where it holds no reference, pointer, span or iterator
  // into the module's state. When another thread waits to enter the module, that thread goes first: the pass takes
  // the state lock back only once that thread has had it. When none waits, nothing happens. A pass made on the thread
  // that enters the module, as a headless run makes them, never finds one waiting.
  void GiveWay();
  // For a check of that rule: lets `entry` in wherever GiveWay could let a waiting thread in, whether one waits or
  // not, on the pass's own thread and as that thread would enter.
  void GiveWayTo(std::string_view where, const std::function<void()>& entry);
  // Whether a thread waits to enter, which GiveWay would let in.
  bool IsAwaited() const { return waiting_ > 0; }

  // Holds the state lock for the whole of a host's work, which calls the module's callbacks.
  void Hold(void (*work)(void* context), void* context);

  // The same gauge, with each of its callbacks entering through this edge. A gauge with a surface takes its services
  // without the lock, because it must be able to wait for its render thread: it enters by itself where it needs to.
  Gauge Guard(Gauge gauge);

 private:
  // Takes the state lock, counted among those that wait for it when another thread holds it.
  void TakeLock();

  std::recursive_mutex state_lock_;
  std::uint64_t changes_ = 0;  // these four are kept under the lock
  int depth_ = 0;
  int drawing_ = 0;
  int holds_ = 0;

  std::atomic<int> waiting_ = 0;  // threads in TakeLock that found the lock taken
  std::mutex admitted_lock_;
  std::condition_variable admitted_moved_;
  std::uint64_t admitted_ = 0;  // how many of them have had it, kept under admitted_lock_
};

}  // namespace k40
