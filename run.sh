#!/usr/bin/env bash
# Installs what is missing, builds, and opens the flight deck. The arguments go to k40sim (see --help).
set -euo pipefail
project=$(cd "$(dirname "$0")" && pwd)

(
  cd "$project"
  source tools/common.sh
  install_listed_packages
  # Quiet when there is nothing to build, so that --help answers at once; a build shows its progress.
  build release k40sim | { grep --line-buffered -v -e '^ninja: Entering directory' -e '^\[0/[0-9]*\] Re-checking globbed' \
    -e '^ninja: no work to do' || true; }
)

if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] || [[ " $* " =~ \ (--headless|--help|-h)\  ]]; then
  exec "$project/build/k40sim" "$@"
elif [[ " $* " == *" --script"* ]]; then
  exec "$project/build/k40sim" --headless "$@"
fi

echo "There is no display, so the demonstration flight from Seattle to Portland is flown without a window."
mkdir -p "$project/build/demonstration"
cd "$project/build/demonstration"
"$project/build/k40sim" --headless --cold --script "$project/scenarios/seattle-portland.flight" "$@"
echo "Landed at Portland and shut down. The pictures are in $PWD/pictures, the last of them after the shutdown."
