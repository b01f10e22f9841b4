#!/usr/bin/env bash
# Synthesises the sounds of a manifest (assets/sounds.txt) into a simulator root, the same to the bit on every run.
#
#   make_sounds.sh MANIFEST ROOT
#
# A recipe leaves layers in the current folder, which are then mixed. Times are seconds, pitches and cut-offs hertz.
set -euo pipefail
export LC_ALL=C

readonly RATE=22050
readonly WORKERS=4

sox() { command sox --single-threaded -R -D -V1 "$@"; }
calc() { awk "BEGIN { print $* }"; }
next_layer() { layers+=("layer${#layers[@]}.sox"); }

# layer SOX_EFFECT...
layer() {
  next_layer
  sox -r $RATE -c 1 -n "${layers[-1]}" "$@"
}

# speech FLITE_VOICE STRETCH MEAN_PITCH TEXT SOX_EFFECT...: without the silence around it
speech() {
  flite -voice "$1" --setf duration_stretch="$2" --setf int_f0_target_mean="$3" -t "$4" -o speech.wav
  next_layer
  sox speech.wav "${layers[-1]}" gain -n -12 silence 1 1s 0.05% reverse silence 1 1s 0.05% reverse rate $RATE "${@:5}"
}

# say VOICE WORD...
recipe_say() {
  local text="${*:2}"
  local loudspeaker=(highpass 250 lowpass 4500)
  local address_system=(highpass 350 lowpass 3400 pad 0 0.3 reverb 25 60 30)
  case $1 in
    alert) speech kal16 1.25 105 "$text" "${loudspeaker[@]}" ;;
    traffic) speech kal16 1.25 150 "$text" speed 1.08 "${loudspeaker[@]}" ;;
    flying) speech rms 0.95 100 "$text" highpass 90 ;;
    monitoring) speech awb 1.0 125 "$text" highpass 90 ;;
    captain) speech rms 1.0 100 "$text" "${address_system[@]}" ;;
    cabin) speech slt 1.08 180 "$text" "${address_system[@]}" ;;
    *) echo "no voice is called $1" >&2 && return 1 ;;
  esac
}

# whoop WORD...: two rising sweeps, then the alert voice
recipe_whoop() {
  layer synth 0.35 triangle 350:1000 fade 0.02 0.35 0.03 vol 0.12 pad 0 0.08 repeat 1
  speech kal16 1.6 115 "$*" highpass 250 lowpass 4500 pad 0.9
}

# screams PITCH...: a voice for each, heard through the flight deck door
recipe_screams() {
  local pitch
  for pitch; do
    speech slt 7 "$pitch" "Ah!" tremolo $((pitch / 60)) 30 lowpass 2500 pad "0.$((${#layers[@]} * 2))" 0.5 reverb 60
  done
}

# click PITCH DECAY [DELAY PITCH DECAY]...: parts that strike one another, each with a snap and a thud
recipe_click() {
  set -- 0 "$@"
  while (($#)); do
    layer synth "$3" whitenoise synth "$3" sine mix $(($2 / 5)) bandpass "$2" 2.5q fade l 0 "$3" "$3" pad "$1"
    shift 3
  done
}

# chime PITCH...: struck bars, one after the other
recipe_chime() {
  local pitch delay=0
  for pitch; do
    layer synth 4 sine "$pitch" vol 0.4 fade l 0.003 4 3.99 trim 0 3 pad "$delay"
    layer synth 1 sine "$(calc "$pitch * 2.76")" vol 0.08 fade l 0.003 1 0.99 pad "$delay"
    delay=$(calc "$delay + 0.5")
  done
}

# chord SECONDS PITCH...
recipe_chord() {
  local pitch
  for pitch in "${@:2}"; do layer synth "$1" triangle "$pitch" vol 0.3 fade 0.02 "$1" 0.2; done
}

# beeps COUNT SECONDS PITCH
recipe_beeps() {
  layer synth "$2" square "$3" vol 0.3 lowpass 2500 fade 0.005 "$2" 0.02 pad 0 0.07 repeat $(($1 - 1))
}

# siren SECONDS LOW HIGH: two tones in turn, twice; it loops
recipe_siren() {
  local tone
  tone=$(calc "$1 / 4")
  layer synth "$tone" square "$3" vol 0.3 lowpass 2800 fade 0.005 "$tone" 0.005 pad 0 "$tone" repeat 1
  layer synth "$tone" square "$2" vol 0.3 lowpass 2800 fade 0.005 "$tone" 0.005 pad "$tone" repeat 1
}

# wailer COUNT SECONDS LOW HIGH
recipe_wailer() {
  layer synth "$2" sawtooth "$3:$4" vol 0.3 lowpass 2500 fade 0.02 "$2" 0.04 repeat $(($1 - 1))
}

# bell SECONDS PITCH: a gong under a fast hammer
recipe_bell() {
  local overtone
  for overtone in 1 1.58 2.31 3.17 4.4; do
    layer synth "$1" sine "$(calc "$2 * $overtone")" synth "$1" sawtooth amod 19 20 reverse \
      vol "$(calc "0.3 / $overtone")" fade 0.003 "$1" 0.4
  done
}

# motor SECONDS PITCH: a small geared one
recipe_motor() {
  layer synth "$1" sawtooth "$2" vol 0.3 lowpass 1400 tremolo 23 25 fade 0.12 "$1" 0.15
  layer synth "$1" whitenoise vol 0.3 bandpass $(($2 * 9)) 2q fade 0.12 "$1" 0.15
}

# hiss SECONDS
recipe_hiss() { layer synth "$1" whitenoise vol 0.4 highpass 1800 lowpass 6000 fade 0.04 "$1" 0.5; }

# wiper SECONDS: out and back, with a knock at each end of the stroke; it loops
recipe_wiper() {
  local half sweep
  half=$(calc "$1 / 2")
  sweep=(fade h "$(calc "$half * 0.4")" "$half" "$(calc "$half * 0.4")")
  layer synth "$half" whitenoise vol 0.5 bandpass 1300 1q "${sweep[@]}"
  layer synth "$half" whitenoise vol 0.5 bandpass 950 1q "${sweep[@]}" pad "$half"
  layer synth "$half" sawtooth 95 vol 0.08 lowpass 600 "${sweep[@]}" repeat 1
  layer synth 0.12 sine 85 vol 0.3 fade l 0.004 0.12 0.11 pad 0 "$(calc "$half - 0.12")" repeat 1
}

# machine start|loop|stop SECONDS PITCH WHINE CUT_OFF: rushing air up to the cut-off, and a whine of that strength.
# A loop needs whole seconds and a whole pitch. Its noise is filtered twice over and the second round kept, so that
# its end leads into its start.
recipe_machine() {
  local phase=$1 seconds=$2 pitch=$3 whine=$4 cut_off=$5 from=100 to=100 shape=() tones=() harmonic
  case $phase in
    start) from=15 shape=(fade q "$seconds-0.2" "$seconds" 0.19) ;;
    stop) to=15 shape=(fade t 0.02 "$seconds" "$seconds-0.03") ;;
  esac
  # Skipping some of the noise gives each machine its own.
  layer synth "$seconds+${cut_off}0s" whitenoise trim "${cut_off}0s" vol 0.5 repeat 1 \
    lowpass -1 $((cut_off / 3)) lowpass "$cut_off" highpass 30 trim "$seconds" gain -n -14 "${shape[@]}"
  for harmonic in 1 2 3; do tones+=(sine $((pitch * harmonic * from / 100)):$((pitch * harmonic * to / 100))); done
  layer channels 3 synth "$seconds" "${tones[@]}" remix 1v0.2,2v0.07,3v0.04 vol "$whine" "${shape[@]}"
}

# make_sound FILE LEVEL RECIPE
make_sound() {
  local file=$1 level=$2 words layer inputs=() layers=()
  read -ra words <<<"$3"
  "recipe_${words[0]}" "${words[@]:1}"
  for layer in "${layers[@]}"; do inputs+=(-v 0.5 "$layer"); done
  if ((${#layers[@]} > 1)); then inputs=(-m "${inputs[@]}"); fi
  [[ -d ${file%/*} ]] || mkdir -p "${file%/*}"
  sox "${inputs[@]}" -b 16 -e signed "$file" gain -n "$level"
}

# read_manifest MANIFEST ROOT: prints the three arguments of make_sound for each sound, a line each
read_manifest() {
  awk -v root="$2" -F ' *[|] *' '
    /^#/ || !NF { next }
    /^\[/ { folder = substr($0, 2, length - 2); next }
    /^ / { printf "%s", $0; next }
    { printf "%s%s/%s/%s\n%s\n%s", count++ ? "\n" : "", root, folder, $1, $2, $3 }' "$1"
}

# make_share WORKER: its share of the sounds, in a folder of the worker's own
make_share() {
  local first
  mkdir "$scratch/$1"
  cd "$scratch/$1"
  for ((first = 3 * $1; first < ${#fields[@]}; first += 3 * WORKERS)); do make_sound "${fields[@]:first:3}"; done
}

if (($# != 2)); then
  echo "usage: $0 MANIFEST ROOT" >&2
  exit 2
fi

manifest=$(read_manifest "$1" "$(realpath -m "$2")")
mapfile -t fields <<<"$manifest"
scratch=$(mktemp -d)
trap 'wait; rm -rf "$scratch"' EXIT

workers=()
for ((worker = 0; worker < WORKERS; worker++)); do
  make_share $worker &
  workers+=($!)
done
for worker in "${workers[@]}"; do wait "$worker"; done
