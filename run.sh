#!/usr/bin/env bash
# ./run.sh [K40SIM OPTIONS]
# Installs what is missing, builds, and opens the flight deck; without a display, flies the demonstration from Seattle
# to Portland headless, refusing an --at or --frames-per-second that it cannot fly. The options go to k40sim.
# K40_JOBS=N in the environment limits the build's jobs.
set -euo pipefail
project=$(cd "$(dirname "$0")" && pwd)

# Answered before any build: this script's own lines, then k40sim's options once there is a k40sim to ask.
if [[ " $* " =~ \ (--help|-h)\  ]]; then
  sed -n '2,/^set -/{/^set -/d;s/^# \{0,1\}//;p}' "$0"
  echo
  if [ -x "$project/build/k40sim" ]; then
    exec "$project/build/k40sim" --help
  fi
  # Not built yet: the options as docs/scripts.md gives them, which says what each does.
  echo "k40sim's options (docs/scripts.md says what each does; the first build lists them in full):"
  awk '/^```/ { if (shown++) exit; next } shown' "$project/docs/scripts.md"
  exit 0
fi

# Without a display the flight is the demonstration, which starts on 16L at Seattle on a host that draws its full 18
# frames a second. An option that would change that is refused here, before anything is installed or built.
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] && [[ ! " $* " =~ \ --headless\  ]] && [[ " $* " != *" --script"* ]]; then
  refuse() {
    echo "run.sh: there is no display, so the demonstration from KSEA/16L is flown without a window, and it $1." \
      "Fly with a display for the window, or give a script of your own: ./run.sh --headless $2 --script FILE" >&2
    exit 2
  }
  arguments=("$@")
  for ((i = 0; i < ${#arguments[@]}; i++)); do
    option=${arguments[i]%%=*}
    if [ "$option" != "${arguments[i]}" ]; then
      value=${arguments[i]#*=}
    else
      value=${arguments[i + 1]:-}
    fi
    case "$option" in
      --at | --frames-per-second)
        if [ -z "$value" ] || [[ "$value" == -* ]]; then
          echo "run.sh: $option wants a value (--help lists the options)" >&2
          exit 2
        fi
        ;;&
      --at) [[ "${value^^}" =~ ^KSEA(/16L)?$ ]] || refuse "cannot start at $value" "--at $value" ;;
      --frames-per-second)
        [ "$value" = 18 ] || refuse "cannot be flown at $value frames a second" "--frames-per-second $value"
        ;;
    esac
  done
fi

(
  cd "$project"
  source tools/common.sh
  install_listed_packages
  # Quiet when there is nothing to build; a build shows its progress.
  build release k40sim | { grep --line-buffered -v -e '^ninja: Entering directory' -e '^\[0/[0-9]*\] Re-checking globbed' \
    -e '^ninja: no work to do' || true; }
)

if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] || [[ " $* " =~ \ --headless\  ]]; then
  exec "$project/build/k40sim" "$@"
elif [[ " $* " == *" --script"* ]]; then
  exec "$project/build/k40sim" --headless "$@"
fi

mkdir -p "$project/build/demonstration"
cd "$project/build/demonstration"
"$project/build/k40sim" --headless --cold --script "$project/scenarios/seattle-portland.flight" "$@" | {
  # Announced with the flight's first line, once k40sim has taken the options: a mistyped one is refused first.
  if IFS= read -r first; then
    echo "There is no display, so the demonstration flight from Seattle to Portland is flown without a window."
    printf '%s\n' "$first"
    cat
  fi
}
echo "Landed at Portland and shut down. The pictures are in $PWD/pictures, the last of them after the shutdown."
