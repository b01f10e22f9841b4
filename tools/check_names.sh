#!/usr/bin/env bash
# Fails when a named variable is spelled out in two files of the modules' sources, or in two files of the stand-in
# (src/host). A name that two files of one side use is declared once, in a header of the layer that owns it, and the
# others take its constant: the host ignores letter case and makes any name it is asked for, so a misspelt copy would
# read 0 and say nothing. The stand-in models the host and the cockpit model, which spell the names on their own, so
# it keeps its own spelling of each name, and a name may stand once on each side: a misspelling on either side then
# parts the two, and the flights that depend on the name show it.
set -euo pipefail
cd "$(dirname "$0")/.."

# Every quoted word of src/, as "file name", with the name in lower case as the host compares it.
literals=$(grep -rnoE --include='*.h' --include='*.cpp' '"[A-Za-z0-9_]+"' src |
  awk -F: '{ name = $3; gsub(/"/, "", name); print $1, tolower(name) }' | sort -u)

# The words that are named variables: the deck's own prefixes, those handed to the host's variables by call, and
# those that the headers of names declare (the interface's and the `*variables*.h` of each module and of the
# stand-in), and every `NamedVariable` constant.
names=$(
  {
    grep -rhoE --include='*.h' --include='*.cpp' '"(ZX_|zx_|zxk40_|FSDT_)[A-Za-z0-9_]*[A-Za-z0-9]"' src
    grep -rhoE --include='*.h' --include='*.cpp' \
      '\b(ReadNamed[A-Za-z]*|WriteNamed[A-Za-z]*|Register|Unregister|Publish|Find)\("[A-Za-z0-9_]+"' src | sed 's/^[^"]*//'
    find src \( -path 'src/interface/*' -o -name '*variables*.h' \) -name '*.h' -print0 | xargs -0 grep -hE '^inline constexpr .* = .*"' | grep -oE '"[A-Za-z0-9_]+"'
    grep -rhE --include='*.h' --include='*.cpp' 'NamedVariable>? k[A-Za-z0-9]+(\[\])? = .*"' src | grep -oE '"[A-Za-z0-9_]+"'
  } | tr -d '"' | tr 'A-Z' 'a-z' | sort -u)

awk -v names="$names" '
  BEGIN { n = split(names, list, "\n"); for (i = 1; i <= n; ++i) is_name[list[i]] = 1 }
  ($2 in is_name) {
    side = index($1, "src/host/") == 1 ? "the stand-in" : "the modules"
    files[side, $2] = files[side, $2] " " $1
    ++count[side, $2]
  }
  END {
    for (key in count) {
      if (count[key] < 2) continue
      split(key, part, SUBSEP)
      print "named variable \"" part[2] "\" is spelled in two files of " part[1] ":" files[key] > "/dev/stderr"
      ++failures
    }
    if (failures) {
      print "Declare each name that two files of one side use once, in a header of the layer that owns it (see" \
        " interface/ for the modules, host/cockpit/ for the stand-in)." > "/dev/stderr"
      exit 1
    }
  }' <<<"$literals"
