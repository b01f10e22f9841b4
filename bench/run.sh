#!/usr/bin/env bash
# Measures the flight deck as a pilot meets it, and prints each figure beside its target.
#   bench/run.sh [ROOT]          on the navigation data of that simulator root, and against the sample's; the
#                                modules and all other files are always this build's
#   bench/run.sh --cases [ROOT]  the benchmarks of single parts instead, each in a process of its own
# K40_BENCH_SECONDS sets how long each cruise is flown (default 180, in real time). bench/README.md says more.
set -euo pipefail
cases=false
if [ "${1:-}" = --cases ]; then
  cases=true
  shift
fi
root=
[ $# = 0 ] || root=$(realpath "$1")
cd "$(dirname "$0")/.."
source tools/common.sh
install_listed_packages

if $cases; then
  build release k40_bench >/dev/null
  [ -z "$root" ] || export K40_ROOT=$root
  build/bench/k40_bench --benchmark_list_tests | while read -r name; do
    build/bench/k40_bench --benchmark_filter="^$name\$" 2>/dev/null | grep -F "$name"
  done
  exit 0
fi

build release k40sim k40_flight_bench k40_bench >/dev/null
project=$PWD
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
seconds=${K40_BENCH_SECONDS:-180}
sample=$project/build/root
measured=$sample
if [ -n "$root" ]; then
  # The modules and files of this build, with the navigation data of that root.
  measured=$work/measured_root
  cp -r "$sample" "$measured"
  cp -r "$root/Veltrane/ZXK40/Navdata/." "$measured/Veltrane/ZXK40/Navdata/"
fi

# measure FILE NAME: a figure that a run left in FILE.
measure() { awk -v name="$2" '$1 == "measure" && $2 == name { print $3 }' "$1" | tail -1; }
# run FILE COMMAND...: runs it, keeps its figures in FILE and what else it said on its error stream in FILE.said, and
# gives its exit status.
run() {
  local into=$1 status=0
  shift
  K40_MEASURE=1 "$@" 2>"$into.said" >/dev/null || status=$?
  grep '^measure ' "$into.said" >"$into" || true
  return $status
}
ratio() {
  awk -v a="$1" -v b="$2" 'BEGIN { if (a !~ /^[0-9.]/ || b !~ /^[0-9.]/ || b == 0) print "-"; else printf "%.2f", a / b }'
}

echo "Measuring on $(nproc) cores, load average $(cut -d' ' -f1-3 /proc/loadavg) at the start."
echo "A route of 200 legs from the airways of ${root:-the sample data}"
run "$work/route" build/bench/k40_flight_bench route "$measured/Veltrane/ZXK40/Navdata" "$work/LONGHAUL.RTE" || true
echo "  $(measure "$work/route" route_legs_on_airways) legs on airways"

echo "Cruise for $seconds s with every display drawn, on that data"
run "$work/ticks" build/bench/k40_flight_bench ticks "$measured" "$work/LONGHAUL.RTE" "$seconds" || true
if [ -n "$root" ]; then
  echo "The same cruise on the sample data"
  run "$work/sample_ticks" build/bench/k40_flight_bench ticks "$sample" "$work/LONGHAUL.RTE" "$seconds" || true
fi

echo "The demonstration flight, headless, on that data"
cp -r "$measured" "$work/demo_root"
mkdir -p "$work/demonstration"
demo_failure=
(cd "$work/demonstration" && run "$work/demo" "$project/build/k40sim" --root "$work/demo_root" --headless --cold \
  --script "$project/scenarios/seattle-portland.flight") ||
  demo_failure=$(grep -m1 '^k40sim:' "$work/demo.said" | cut -c1-300 || echo "it stopped without saying why")
[ -z "$demo_failure" ] || echo "  it did not finish, so its speed is not given: $demo_failure"

# The 32-bit Windows build under Wine: the same flight, on that data and on the sample's, and the same cruise.
echo "The 32-bit Windows build under Wine: the demonstration flight on that data$([ -z "$root" ] || echo " and on the sample's"), and the cruise"
build windows k40sim k40_flight_bench >/dev/null
under_wine=$project/build/windows/under_wine.sh
windows_path() { printf 'Z:%s' "${1//\//\\}"; }  # where Wine shows the whole Linux file system
wine_demo() {  # wine_demo FILE ROOT: flies it on a copy of that root
  cp -r "$2" "$1.root"
  mkdir -p "$1.folder"
  (cd "$1.folder" && run "$1" "$under_wine" "$project/build/windows/k40sim.exe" --root "$(windows_path "$1.root")" \
    --headless --cold --script "$(windows_path "$project/scenarios/seattle-portland.flight")") ||
    echo "  it did not finish: $(grep -m1 '^k40sim:' "$1.said" | cut -c1-300 || echo "it stopped without saying why")"
}
# That build's own root holds its DLLs; the data is the measured one's.
wine_sample=$project/build/windows/root
wine_measured=$wine_sample
if [ -n "$root" ]; then
  wine_measured=$work/wine_measured_root
  cp -r "$wine_sample" "$wine_measured"
  cp -r "$root/Veltrane/ZXK40/Navdata/." "$wine_measured/Veltrane/ZXK40/Navdata/"
fi
wine_demo "$work/wine_demo" "$wine_measured"
[ -z "$root" ] || wine_demo "$work/wine_sample_demo" "$wine_sample"
run "$work/wine_ticks" "$under_wine" "$project/build/windows/bench/k40_flight_bench.exe" ticks \
  "$(windows_path "$wine_measured")" \
  "$(windows_path "$work/LONGHAUL.RTE")" "$seconds" || true
WINEPREFIX=$project/build/windows/wine wineserver -k 2>/dev/null || true

echo "Launch to the first picture in the window, on that data"
cp -r "$measured" "$work/window_root"
launch=(build/k40sim --root "$work/window_root")
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  install_packages xvfb xauth
  launch=(xvfb-run -a "${launch[@]}")
fi
run "$work/launch" timeout 60 "${launch[@]}" || true

if [ -n "$root" ]; then
  echo "The navigation database: loaded by itself, and in a headless run of 30 simulated seconds, on both data"
  # database ROOT: the loading time and the peak memory that loading adds, from a process of its own.
  database() { K40_ROOT=$1 build/bench/k40_bench --benchmark_filter='^Load$' 2>/dev/null | grep '^Load'; }
  # files ROOT: bytes in the navigation data folder
  files() { find "$1/Veltrane/ZXK40/Navdata" -maxdepth 1 -type f -printf '%s\n' | awk '{ s += $1 } END { print s / 1048576 }'; }
  database_load=$(database "$measured")
  database_ms=$(awk '{ print $2 }' <<<"$database_load")
  database_mb=$(grep -o 'peak_MB=[0-9.]*' <<<"$database_load" | cut -d= -f2)
  sample_database_mb=$(database "$sample" | grep -o 'peak_MB=[0-9.]*' | cut -d= -f2)
  database_cost=$(awk -v a="$database_mb" -v b="$sample_database_mb" 'BEGIN { printf "%.1f", a - b }')
  files_mb=$(awk -v a="$(files "$measured")" -v b="$(files "$sample")" 'BEGIN { printf "%.1f", a - b }')
  printf 'wait 30\n' >"$work/idle.flight"
  for data in measured sample; do
    cp -r "${!data}" "$work/idle_root_$data"
    (cd "$work/demonstration" && run "$work/idle_$data" "$project/build/k40sim" --root "$work/idle_root_$data" \
      --headless --script "$work/idle.flight") || true
  done
  idle_cost=$(awk -v a="$(measure "$work/idle_measured" peak_megabytes)" -v b="$(measure "$work/idle_sample" peak_megabytes)" \
    'BEGIN { printf "%.1f", a - b }')
fi

# A route at the leg limit: 999 legs 0.002° apart in latitude, zigzagging within four miles of the way from
# Seattle to Portland, so that the maps show hundreds of legs and turns at once. 100 simulated seconds in flight on it
# against the same on KSEAKPDX, each less the same run with 10 s, so that start-up is left out.
echo "100 simulated seconds in flight on a route of 999 legs, and on KSEAKPDX, headless"
awk 'BEGIN { srand(34); print "CruiseAlt=23000\n[FlightPlan]\nKSEA 47.44900 -122.30931 APT"
  for (leg = 0; leg < 997; leg++) printf "W%05d %.5f %.5f WPT\n", leg, 47.405 - leg * 0.00182, -122.25 - rand() * 0.09
  print "KPDX 45.58872 -122.59750 APT" }' >"$work/L999.RTE"
dense_cpu() {  # dense_cpu PLAN SECONDS: the processor seconds of a headless flight on that plan
  local name=$1 root=$work/dense_root_$1_$2
  cp -r "$measured" "$root"
  [ "$name" = L999 ] && cp "$work/L999.RTE" "$root/Veltrane/ZXK40/FlightPlans/"
  printf 'cdu capt RTE %s 3R\ncdu capt 6R\ncdu capt EXEC\nset sim.altitude 12000\nset sim.airspeed 280\nevent GEAR_UP\nwait %s\n' \
    "$name" "$2" >"$root/dense.flight"
  (cd "$work/demonstration" && run "$root.out" "$project/build/k40sim" --root "$root" --headless \
    --script "$root/dense.flight") || true
  measure "$root.out" cpu_seconds
  rm -rf "$root"
}
dense_cost() { awk -v a="$(dense_cpu "$1" 110)" -v b="$(dense_cpu "$1" 10)" 'BEGIN { printf "%.2f", a - b }'; }
dense_route=$(dense_cost L999)
dense_sample=$(dense_cost KSEAKPDX)

median=$(measure "$work/ticks" tick_median_ms)
slowest=$(measure "$work/ticks" tick_999_ms)
if [ -n "$root" ]; then
  median_ratio=$(ratio "$median" "$(measure "$work/sample_ticks" tick_median_ms)")
  slowest_ratio=$(ratio "$slowest" "$(measure "$work/sample_ticks" tick_999_ms)")
else
  median_ratio="- (no ROOT)"
  slowest_ratio="-"
fi
speed="- (did not finish)"
cpu_speed=-
if [ -z "$demo_failure" ]; then
  speed=$(ratio "$(measure "$work/demo" simulated_seconds)" "$(measure "$work/demo" run_seconds)")
  cpu_speed=$(ratio "$(measure "$work/demo" simulated_seconds)" "$(measure "$work/demo" cpu_seconds)")
fi
wine_speed=$(ratio "$(measure "$work/wine_demo" simulated_seconds)" "$(measure "$work/wine_demo" run_seconds)")
wine_against_linux=$(ratio "$wine_speed" "${speed% *}")
wine_sample_peak=$(measure "$work/wine_demo" peak_megabytes)
[ -z "$root" ] || wine_sample_peak=$(measure "$work/wine_sample_demo" peak_megabytes)
peak=$(printf '%s\n' "$(measure "$work/ticks" peak_megabytes)" "$(measure "$work/demo" peak_megabytes)" | sort -g | tail -1)
faults=$(measure "$work/ticks" module_faults)

echo
printf '%-58s %-22s %s\n' figure measured target
printf '%-58s %-22s %s\n' "modules' time on the simulation thread, median" "$median ms" "under 0.25 ms"
printf '%-58s %-22s %s\n' "  the same, 99.9th percentile ($(measure "$work/ticks" ticks) ticks)" "$slowest ms" "under 3 ms"
if [ -n "$root" ]; then
  printf '%-58s %-22s\n' "  on the sample data, median and 99.9th percentile" \
    "$(measure "$work/sample_ticks" tick_median_ms), $(measure "$work/sample_ticks" tick_999_ms) ms"
fi
printf '%-58s %-22s %s\n' "  the given data against the sample, median and 99.9th" "$median_ratio, $slowest_ratio" \
  "at most 1.5 times"
printf '%-58s %-22s %s\n' "all displays at 18 pictures a second, units at 1128x848" \
  "$(measure "$work/ticks" displays_cores) cores" "under one core"
printf '%-58s %-22s %s\n' "demonstration flight headless, pictures recorded" "${speed} times real time" \
  "100 times or more"
printf '%-58s %-22s\n' "  the same, against its processor time" "${cpu_speed} times"
printf '%-58s %-22s\n' "  in the 32-bit Windows build under Wine" "${wine_speed} times, ${wine_against_linux} of the 64-bit"
printf '%-58s %-22s\n' "  peak memory of that 32-bit process, on that data" "$(measure "$work/wine_demo" peak_megabytes) MB"
printf '%-58s %-22s\n' "  the same on the sample data" "${wine_sample_peak} MB"
printf '%-58s %-22s\n' "modules' time in a tick, 32-bit build, median and 99.9th" \
  "$(measure "$work/wine_ticks" tick_median_ms), $(measure "$work/wine_ticks" tick_999_ms) ms"
printf '%-58s %-22s\n' "  peak memory of that 32-bit cruise" "$(measure "$work/wine_ticks" peak_megabytes) MB"
# What a host would see of each build's tick: its tail, and how much of it is the simulator's services, whose cost on
# a real host is the host's own.
echo
printf '%-58s %-22s %s\n' "a tick in each build's cruise" "64-bit" "32-bit under Wine"
tail_figure() {  # tail_figure LABEL FORMAT NAME...: one line, each build's figures
  local label=$1 format=$2 line=() file name values
  shift 2
  for file in "$work/ticks" "$work/wine_ticks"; do
    values=()
    for name in "$@"; do values+=("$(measure "$file" "$name")"); done
    # shellcheck disable=SC2059
    line+=("$(printf "$format" "${values[@]}")")
  done
  printf '%-58s %-22s %s\n' "$label" "${line[0]}" "${line[1]}"
}
tail_figure "  median, 99th and 99.9th percentile" "%s, %s, %s ms" tick_median_ms tick_99_ms tick_999_ms
tail_figure "  the slowest, and the ticks over 1 ms" "%s ms, %s" tick_max_ms ticks_over_1ms
tail_figure "  inside the simulator's services: median, 99.9th" "%s, %s ms" host_median_ms host_999_ms
tail_figure "  the modules' own, the rest: median, 99th, 99.9th" "%s, %s, %s ms" own_median_ms own_99_ms own_999_ms
tail_figure "  calls to those services in a tick, median and most" "%s, %s" host_calls_median host_calls_max
printf '%-58s %-22s %s\n' "launch to first picture" "$(measure "$work/launch" first_picture_seconds) s" "under 1 s"
printf '%-58s %-22s %s\n' "peak memory, cruise and demonstration" "$peak MB" "under 200 MB"
printf '%-58s %-22s\n' "  the window's, with the libraries of its display" "$(measure "$work/launch" window_peak_megabytes) MB"
if [ -n "$root" ]; then
  printf '%-58s %-22s %s\n' "the database's peak memory, the data's less the sample's" \
    "$database_cost MB, $(ratio "$database_cost" "$files_mb") times" "twice its files' $files_mb MB at most"
  printf '%-58s %-22s\n' "  the same in a headless run of 30 s, stand-in included" "$idle_cost MB"
  printf '%-58s %-22s\n' "  loading the database" "$database_ms ms"
fi
printf '%-58s %-22s %s\n' "100 simulated seconds on 999 legs, against KSEAKPDX" \
  "$(ratio "$dense_route" "$dense_sample") times" "at most 3 times"
printf '%-58s %-22s\n' "  the processor seconds of each" "$dense_route, $dense_sample s"
echo "Load average $(cut -d' ' -f1-3 /proc/loadavg) at the end."
[ "${faults:-0}" = 0 ] || echo "The modules reported $faults faults during the cruise."
