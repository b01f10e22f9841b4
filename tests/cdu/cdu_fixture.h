#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "../route/route_fixture.h"
#include "cdu/cdu.h"
#include "cdu/keypad.h"
#include "cdu/pc_keyboard.h"
#include "cdu/state.h"
#include "common/messages.h"
#include "platform/host.h"
#include "platform/keyboard.h"
#include "support/canvas.h"

namespace k40::deck {

// One CDU over the small world of RouteTest. Nothing else runs, so what a test sets stays as it is.
class CduTest : public RouteTest, private Keyboard {
 protected:
  void SetUp() override {
    RouteTest::SetUp();
    services_ = *host;
    services_.keyboard = this;
    host = &services_;
  }

  deck::Cdu& cdu() { return cdus[side]; }

  void Draw() {
    canvas_.Begin({kHalfWidth, kDuHeight});
    DrawCdu(canvas_, side);
  }

  void Open(CduPageId page) {
    cdu().fms_page = page;
    Draw();
  }

  // One frame to act on the key, and one to show the page that it led to.
  void Press(CduKeyCode key) {
    PressCduKey(side, key);
    Draw();
    Draw();
  }

  void Type(std::string_view keys) {
    for (const char key : keys) OnFmcKey(side, key);
  }

  // Starts from an empty scratchpad and no messages.
  void Put(std::string_view entry, CduKeyCode key) {
    cdu().ClearEntry();
    cdu().ClearMessage();
    message_queues = {};
    Type(entry);
    Press(key);
  }

  void Delete(CduKeyCode key) { Put({&kKeypadDel, 1}, key); }

  // An entry that a field takes leaves the scratchpad and shows as `shown`; one that it rejects (`shown` null) stays
  // there, under INVALID ENTRY.
  void ExpectEntry(std::string_view entry, CduKeyCode key, const char* shown) {
    Put(entry, key);
    EXPECT_EQ(Shows("INVALID ENTRY"), shown == nullptr) << entry;
    EXPECT_EQ(cdu().scratchpad, shown ? "" : entry) << entry;
    EXPECT_TRUE(shown == nullptr || Shows(shown)) << entry;
  }

  // The same for a table of entries on the sub-pages of one page, each opened first.
  struct PageEntry {
    int page;
    CduKeyCode key;
    const char* entry;
    const char* shown;  // null: rejected
  };
  void ExpectEntries(std::span<const PageEntry> entries, const std::function<void(int page)>& open) {
    for (const auto& [page, key, entry, shown] : entries) {
      open(page);
      ExpectEntry(entry, key, shown);
    }
  }

  // The PC keyboard: holds just these keys down for one poll.
  void HoldKeys(std::initializer_list<int> keys) {
    keys_down_.reset();
    for (const int key : keys) keys_down_.set(key);
    PollKeyboardEntry();
  }

  void Strike(int key) {
    HoldKeys({key});
    HoldKeys({});
    Draw();
  }

  // The colour of the text that reads exactly so in the last frame.
  std::optional<Color> ColorOf(std::string_view wanted) const {
    const Recording& picture = canvas_.recording();
    for (const Recording::Text& text : picture.texts) {
      if (picture.characters.substr(text.characters.first, text.characters.count) == wanted) return text.color;
    }
    return std::nullopt;
  }
  bool Shows(std::string_view text) const { return ColorOf(text).has_value(); }

  // Where the text that reads exactly so stands in the last frame.
  std::optional<Point> PlaceOf(std::string_view wanted) const {
    const Recording& picture = canvas_.recording();
    for (const Recording::Text& text : picture.texts) {
      if (picture.characters.substr(text.characters.first, text.characters.count) == wanted) return text.at;
    }
    return std::nullopt;
  }

  // The title and text of this side's newest message; empty when there is none.
  std::string NewestMessage() const {
    const auto& messages = message_queues.fms_messages[side];
    return messages.empty() ? "" : messages.back().key + "\n" + messages.back().text;
  }

  Side side = Side::Capt;
  bool keyboard_captured = false;

 private:
  std::optional<KeysDown> Read() override { return keys_down_; }
  void SetCapture(bool captured) override { keyboard_captured = captured; }

  Host services_;
  KeysDown keys_down_;
  Canvas canvas_;
};

}  // namespace k40::deck
