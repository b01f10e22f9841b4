/*
 * Carries the pilot's and the modules' inputs to the aircraft and tells the modules about them. An
 * input takes effect at once, unless a listening client masks it, while the news of it waits in
 * one of two queues: letters for the clients and key events for the handlers. Delivery empties
 * those queues later and calls the modules without the lock. The lock is recursive because the
 * methods call one another, and the hooks, while holding it.
 */
#include "host/events/event_bus.h"

#include <algorithm>
#include <utility>

#include "host/aircraft/commands.h"
#include "support/text.h"

namespace k40::sim {
namespace {

constexpr int kHostVersion = 10;
constexpr int kHostBuild = 1;
constexpr std::uint32_t kPilotPriority = 0;
constexpr std::size_t kTipsKept = 16;
constexpr int kMostMessagesAtOnce = 1000;  // ends an exchange in which each answer asks again

// The pilot's keys that the host lets a client hear first, and hold back, under the name of the host's event. A client
// that passes one on sends it under that name, and it then does what the key does.
struct HeardKey {
  KeyEvent key;
  std::string_view name;
};
constexpr HeardKey kHeardKeys[] = {{KeyEvent::TimeFaster, "SIM_RATE_INCR"}};

const HeardKey* HeardKeyOf(KeyEvent key) {
  const auto* heard = std::ranges::find(kHeardKeys, key, &HeardKey::key);
  return heard == std::end(kHeardKeys) ? nullptr : heard;
}
const HeardKey* HeardKeyNamed(std::string_view name) {
  const auto* heard = std::ranges::find(kHeardKeys, name, &HeardKey::name);
  return heard == std::end(kHeardKeys) ? nullptr : heard;
}

// A module that heard these come back would take them for a second press of the key.
bool IsEchoed(KeyEvent event) {
  using enum KeyEvent;
  return event != NoteAltitudeMode && event != ApKey && event != HeadingHoldKey && event != AtArmKey;
}

}  // namespace

// The bus keeps plain pointers to a client in its listeners, subscribers and letters. Each client
// numbers events for itself, so the same id may stand for different events in two clients.
class EventBus::Client final : public Connection {
 public:
  Client(EventBus& bus, Dispatch dispatch) : dispatch(std::move(dispatch)), bus_(bus) {}

  // Takes out each pointer to this client that the bus still holds, unread letters included. It
  // locks the bus's mutex, so the bus must outlive its clients.
  ~Client() override {
    const std::scoped_lock lock(bus_.lock_);
    const auto is_mine = [this](const Listener& listener) { return listener.client == this; };
    std::erase_if(bus_.listeners_, is_mine);
    std::erase_if(bus_.subscribers_, is_mine);
    std::erase_if(bus_.message_queue_, [this](const Letter& letter) { return letter.client == this; });
  }

  // Only queues the message. The mark `from_pilot` lets `DeliverPilotInputs` take it ahead of
  // older letters without the mark.
  void Post(SimMessage message, bool from_pilot = false) {
    const std::scoped_lock lock(bus_.lock_);
    bus_.message_queue_.push_back({this, std::move(message), from_pilot});
  }

  void Subscribe(int id, std::string_view system_event) override {
    const std::scoped_lock lock(bus_.lock_);
    bus_.subscribers_.push_back({this, id, std::string(system_event)});
    // A late subscriber gets the last announced state as its first message. An event with no kept
    // state sends nothing until it next happens.
    const auto state = bus_.states_.find(system_event);
    if (state != bus_.states_.end()) Post({.id = id, .data = state->second});
  }

  void RequestState(int id, std::string_view state) override {
    Post({.kind = SimMessage::Kind::SystemState, .id = id, .text = state == "FlightLoaded" ? bus_.flight_file_ : ""});
  }

  void MapEvent(int id, std::string_view event) override {
    const std::scoped_lock lock(bus_.lock_);
    names_[id] = event;
  }

  void Listen(int id, std::uint32_t priority, bool masking) override {
    const std::scoped_lock lock(bus_.lock_);
    // A lower number is a higher priority, and equals keep the order in which they came: with 1, 5
    // and 5 in the list, a new 3 goes second and a new 5 last. The order decides who hears an
    // event before a masking listener ends its way.
    const auto place = std::ranges::upper_bound(bus_.listeners_, priority, {}, &Listener::priority);
    // The name is copied now, so `MapEvent` must come first, and mapping the id anew later does
    // not change this listener.
    bus_.listeners_.insert(place, {this, id, names_[id], priority, masking});
  }

  void Transmit(int id, int data, std::uint32_t priority) override {
    const std::scoped_lock lock(bus_.lock_);
    if (const auto name = names_.find(id); name != names_.end()) bus_.Route(name->second, data, priority);
  }

  void SetQuantity(std::string_view name, double value) override {
    bus_.aircraft_.With([&](AircraftState& state) { ApplyQuantity(state, name, value); });
  }

  void SetPosition(const InitialPosition& position) override {
    bus_.aircraft_.Reposition(position);
    bus_.Announce("PositionChanged");
  }

  // Client data is for network programs running beside a simulator; none runs beside this one.
  void SetClientData(std::string_view, int, std::uint8_t) override {}

  void SaveFlight(std::string_view name, std::string_view title, std::string_view description) override {
    bus_.SaveFlight(std::string(name) + ".flt", title, description);
  }

  void ShowTip(std::string_view text, double seconds) override { bus_.ShowTip(text, seconds); }

  // Constant, so that `DeliverMessages` can call it after letting go of the lock.
  const Dispatch dispatch;

 private:
  EventBus& bus_;
  std::map<int, std::string> names_;
};

EventBus::EventBus(SimulatedAircraft& aircraft, Windows& windows, std::string flight_file)
    : aircraft_(aircraft), windows_(windows), flight_file_(std::move(flight_file)) {}

std::unique_ptr<Connection> EventBus::Open(std::string_view, Dispatch dispatch) {
  auto client = std::make_unique<Client>(*this, std::move(dispatch));
  // Posted before the caller has the connection, so it comes ahead of the answers to anything the
  // client asks.
  client->Post({.kind = SimMessage::Kind::Open, .host_version = kHostVersion, .host_build = kHostBuild});
  return client;
}

void EventBus::PilotKey(KeyEvent event, int value) {
  const std::scoped_lock lock(lock_);
  // A heard key takes effect only if `Route` finds no masking listener. Other keys act at once and
  // are queued even where `Send` would not echo them, since here the press is news to the modules.
  if (const HeardKey* heard = HeardKeyOf(event)) return Route(heard->name, value, kPilotPriority);
  Act(event, value);
  key_queue_.emplace_back(event, value);
}

void EventBus::Send(KeyEvent event, int value) {
  const std::scoped_lock lock(lock_);
  Act(event, value);
  if (IsEchoed(event)) key_queue_.emplace_back(event, value);
}

void EventBus::Act(KeyEvent event, int value) {
  if (on_key_event) on_key_event(event, value);
  if (event == KeyEvent::FlipGearLever) {
    // "GEAR_TOGGLE" is not among the heard keys, so `Route` does not lead back here.
    PilotControl("GEAR_TOGGLE", 0);  // so that the lever's ground lock applies to it
  } else if (event == KeyEvent::FlipWindowA || event == KeyEvent::FlipWindowB) {
    windows_.Toggle(value);
  } else {
    aircraft_.With([&](AircraftState& state) { ApplyKeyEvent(state, event, value); });
  }
}

void EventBus::PilotControl(std::string_view name, int data) {
  const std::scoped_lock lock(lock_);
  Route(name, data, kPilotPriority);
}

// Offers the event to listeners from the given priority on, then to the aircraft. If a client at 1
// masks an event and passes it on at 2, the event skips that client, goes to those from 2 on and
// then reaches the aircraft.
void EventBus::Route(std::string_view event, int data, std::uint32_t priority) {
  for (const Listener& listener : listeners_) {
    if (listener.priority < priority || listener.event != event) continue;
    listener.client->Post({.id = listener.id, .data = data}, priority == kPilotPriority);
    if (listener.masking) return;
  }
  // Nobody held the key back, so it now does its work. Returning here keeps the name from being
  // applied as a control event as well.
  if (const HeardKey* heard = HeardKeyNamed(event)) {
    Act(heard->key, data);
    key_queue_.emplace_back(heard->key, data);
    return;
  }
  if (on_control_event) on_control_event(event, data);
  aircraft_.With([&](AircraftState& state) { ApplyControlEvent(state, event, data); });
  // These are only queued, without `Act`, because the aircraft has just had the event by its name.
  if (event == "PARKING_BRAKES") key_queue_.emplace_back(KeyEvent::FlipParkBrake, 0);
  if (event == "AUTO_THROTTLE_TO_GA") key_queue_.emplace_back(KeyEvent::GoAroundKey, 0);
}

void EventBus::Announce(std::string_view system_event, SimMessage message) {
  const std::scoped_lock lock(lock_);
  for (const Listener& subscriber : subscribers_) {
    message.id = subscriber.id;
    if (subscriber.event == system_event) subscriber.client->Post(message);
  }
}

void EventBus::AnnounceState(std::string_view system_event, int state) {
  const std::scoped_lock lock(lock_);
  const auto [entry, is_new] = states_.emplace(system_event, state);
  // The exchange returns the old value, which for a new entry equals the state just stored; hence
  // `is_new`. A first 0 is announced, a second 0 is not, and a 1 after it is.
  if (std::exchange(entry->second, state) != state || is_new) Announce(system_event, {.data = state});
}

void EventBus::SaveFlight(std::string_view file, std::string_view title, std::string_view description) {
  constexpr double kSavedNoticeSeconds = 4;
  if (!title.empty())
    ShowTip(Format("Saved the flight \"%s\": %s", std::string(title).c_str(), std::string(description).c_str()),
            kSavedNoticeSeconds);
  Announce("FlightSaved", {.kind = SimMessage::Kind::FileEvent, .text = "Flights\\" + std::string(file)});
}

void EventBus::ShowTip(std::string_view text, double seconds) {
  const std::scoped_lock lock(lock_);
  // A repeated text moves to the end with a new time. Removing it before the count is checked
  // means that a repeat among 16 tips pushes out no other.
  std::erase_if(tips_, [&](const Tip& tip) { return tip.text == text; });
  if (tips_.size() == kTipsKept) tips_.erase(tips_.begin());
  tips_.push_back({std::string(text), aircraft_.Read(Token::SimSeconds) + seconds});
}

void EventBus::AddHandler(Handler handler) {
  const std::scoped_lock lock(lock_);
  handlers_.push_back(handler);
}

void EventBus::RemoveHandler(Handler handler) {
  const std::scoped_lock lock(lock_);
  std::erase(handlers_, handler);
}

void EventBus::Deliver() {
  // Messages go first, so keys that a client sends in answer still go out in this delivery.
  DeliverMessages(false);
  DeliverKeyEvents();
}

void EventBus::DeliverPilotInputs() {
  DeliverMessages(true);
  DeliverKeyEvents();
}

// The lock is never held while a module runs: its render threads may be waiting for it with the module's lock in hand.
// The pilot's inputs keep their order among themselves; what else waits stays for the next full delivery.
void EventBus::DeliverMessages(bool pilots_only) {
  // Searches afresh for each letter, since the client may have changed the queue. Answers are thus
  // delivered in the same run, and what is left after 1000 letters stays queued.
  for (int count = 0; count < kMostMessagesAtOnce; ++count) {
    std::unique_lock lock(lock_);
    const auto next =
        std::ranges::find_if(message_queue_, [&](const Letter& l) { return !pilots_only || l.from_pilot; });
    if (next == message_queue_.end()) return;
    const Letter letter = std::move(*next);
    message_queue_.erase(next);
    lock.unlock();
    letter.client->dispatch(letter.message);
  }
}

// What the handlers send in reply waits for the next delivery.
void EventBus::DeliverKeyEvents() {
  std::unique_lock lock(lock_);
  if (key_queue_.empty()) return;
  const auto events = std::exchange(key_queue_, {});
  // A copy, since a handler may add or remove handlers while it runs. One removed midway still
  // hears the rest of this batch.
  const std::vector<Handler> handlers = handlers_;
  lock.unlock();
  for (const auto& [event, value] : events) {
    for (const Handler handler : handlers) handler(event, value);
  }
}

std::vector<EventBus::Tip> EventBus::Tips() {
  const std::scoped_lock lock(lock_);
  return tips_;
}

}  // namespace k40::sim
