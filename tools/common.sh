# Shared by run.sh, test.sh and bench/run.sh, which source it from the project's root.

# install_packages NAME...
install_packages() {
  local missing=() package
  for package in "$@"; do
    dpkg-query -W -f '${Status}' "$package" 2>/dev/null | grep -q 'ok installed' || missing+=("$package")
  done
  [ ${#missing[@]} -gt 0 ] || return 0

  if ! command -v apt-get >/dev/null; then
    echo "This is not Debian. The build needs the equivalents of: ${missing[*]}" >&2
    return 0
  fi
  echo "Installing ${missing[*]}"
  local as_root=()
  [ "$(id -u)" = 0 ] || as_root=(sudo)
  # A package of another architecture needs that architecture known before the lists are fetched.
  for package in "${missing[@]}"; do
    case $package in
      *:*)
        dpkg --print-foreign-architectures | grep -qx "${package#*:}" ||
          "${as_root[@]}" dpkg --add-architecture "${package#*:}"
        ;;
    esac
  done
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -qq -y --no-install-recommends "${missing[@]}"
}

# install_listed_packages [LIST...]: the packages of each list, packages.txt by default
install_listed_packages() {
  local packages
  mapfile -t packages < <(grep -hEv '^(#|$)' "${@:-packages.txt}")
  install_packages "${packages[@]}"
}

# build PRESET [TARGET...]; K40_JOBS, when set, is how many jobs the build and the tests may run at once.
build() {
  local preset=$1 folder=build/$1
  shift
  [ "$preset" != release ] || folder=build
  [ -f "$folder/build.ninja" ] || cmake --preset "$preset" --log-level=WARNING >/dev/null
  CCACHE_BASEDIR=$PWD ninja -C "$folder" ${K40_JOBS:+-j "$K40_JOBS"} "$@"
}
