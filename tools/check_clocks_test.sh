#!/usr/bin/env bash
# The clock check (tools/check_clocks.sh) against declarations that a hurried developer would write: each is flown in a
# file of its own, and the check must take it for a timer kept as a bare number, or leave it. A case that it takes
# wrongly, or misses, fails this.
set -euo pipefail
cd "$(dirname "$0")/.."

# taken|left  file  declaration
cases=$(
  cat <<'EOF2'
taken  a.cpp  double apu_timer = 0;
taken  a.cpp  int key_flash_cnt = 0;
taken  a.cpp  static double box_countdown = 0;
taken  a.cpp  PerSide<int> lamp_test_frames{};
taken  a.cpp  std::array<double, 18> bank_ring{};
taken  a.cpp  float sink_sum = 0;
taken  a.cpp  int airborne_passes = 0;
taken  a.h  double gear_seconds;
taken  a.cpp  double retune_wait = 0;
taken  a.cpp  float countdown_s = 0;
taken  a.cpp  std::array<double,18> ring{};
taken  a.h  unsigned int hold_timer = 0;
taken  a.h  long long blink_counter = 0;
taken  a.cpp  int a_timer = 0, b_timer = 0;
taken  a.h  static constexpr int kHoldFrames = 36;
taken  a.cpp  const double spool_time = 4;
taken  a.cpp  int x_timer(0);
taken  a.h  std::vector<double> speed_history;
taken  a.h  std::deque<float> samples;
left  a.h  double elapsed = 0;
taken  a.h  int frames_left = 0;
taken  a.h  double since_tod_s = 0;
taken  a.h  int step_count = 0;
taken  a.h  size_t flash_count = 0;
taken  a.h  double lag_filter = 0;
taken  a.h  double pitch_integ = 0;
taken  a.h  double rate_hold_s = 0;
left  a.h  int hold = 0;
taken  a.cc  int gear_timer = 0;
left  a.cpp  SimCountdown retune_wait;
left  a.cpp  RealStopwatch flash_count;
left  a.cpp  int page_count = 0;
left  a.cpp  constexpr int kStepsPerCycle = 18;
left  a.cpp  constexpr double kTrafficRingNm = 6;
left  a.cpp  double integral_limit = 10;
left  a.cpp  int Timer(int seconds);
left  a.cpp  double step_seconds();
left  a.cpp  void F() { double seconds = 1; }
left  a.cpp  // int commented_timer = 0;
EOF2
)

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0
number=0
while read -r expected file declaration; do
  number=$((number + 1))
  mkdir -p "$scratch/$number"
  printf 'namespace k40 {\n%s\n}  // namespace k40\n' "$declaration" >"$scratch/$number/$file"
  seen=$(tools/check_clocks.sh --list "$scratch/$number")
  # A list declares several names; the case is taken when the check takes its last.
  last=$(sed -E 's/.*[ *&,]([A-Za-z_][A-Za-z0-9_]*)[ ]*(=|\(|\{|\[|;).*/\1/' <<<"${declaration%%;*};")
  if grep -q ":$last\$" <<<"$seen"; then outcome=taken; else outcome=left; fi
  if [[ "$outcome" != "$expected" ]]; then
    echo "check_clocks.sh should have $expected '$declaration' (in a $file file), and has $outcome it" >&2
    failures=$((failures + 1))
  fi
done <<<"$cases"
echo "check_clocks_test.sh: $number declarations, $failures wrong"
exit $((failures > 0))
