#!/usr/bin/env bash
# Fails when a source file includes a header of a folder above its own, unless that header is a state header or the
# include is one of the exceptions that docs/architecture.md lists under "Layers". It fails too when an exception no
# longer happens, so that the list stays true, and when one module includes the other's code.
set -euo pipefail
cd "$(dirname "$0")/.."

doc=docs/architecture.md

grep -rnE --include='*.h' --include='*.cpp' '^[[:space:]]*#[[:space:]]*include[[:space:]]+"' src |
  awk -v doc="$doc" '
    BEGIN {
      # Each folder of src with its height; folders of one height may include each other. The second module
      # (fbw, panels) stands beside the main module and may include only what is below both.
      split("platform:0 support:1 interface:1 common:2 navdata:3 route:4 fmc:5 " \
            "cdu:6 displays:6 datalink:6 efb:6 controls:7 core:8 fbw:2 panels:2", folders, " ")
      for (i in folders) {
        split(folders[i], pair, ":")
        height[pair[1]] = pair[2]
      }
      module["fbw"] = module["panels"] = "second"

      # The exceptions: the rows of the tables in the "Layers" section whose first cell names files, each of which
      # may include the headers of the second cell.
      while ((getline row < doc) > 0) {
        if (row ~ /^## /) in_layers = (row == "## Layers")
        if (!in_layers || split(row, cell, "|") < 4 || cell[2] !~ /^ *`[^`]+\.(h|cpp)`(, `[^`]+\.(h|cpp)`)* *$/) continue
        files = cell[2]
        while (match(files, /`[^`]+`/)) {
          file = substr(files, RSTART + 1, RLENGTH - 2)
          files = substr(files, RSTART + RLENGTH)
          headers = cell[3]
          while (match(headers, /`[^`]+`/)) {
            allowed[file " " substr(headers, RSTART + 1, RLENGTH - 2)] = 1
            headers = substr(headers, RSTART + RLENGTH)
          }
        }
      }
      FS = ":"
    }

    # Plain records that a lower folder may read: state.h, *_state.h and the headers of a state/ folder. The panel
    # state is the file of a saved cockpit, and its header holds no record.
    function is_state_header(header) {
      if (header == "core/panel_state.h") return 0
      return header ~ /(^|\/)state\.h$/ || header ~ /_state\.h$/ || header ~ /\/state\//
    }

    {
      path = $1
      line = $2
      header = $0
      sub(/^[^"]*"/, "", header)
      sub(/".*/, "", header)
      file = substr(path, 5)
      from = file
      sub(/\/.*/, "", from)
      to = header
      sub(/\/.*/, "", to)
      if (!(from in height) || !(to in height)) next

      if (module[from] != module[to] && height[to] >= 2) {
        print path ":" line ": " header " belongs to the other module" > "/dev/stderr"
        ++failures
      } else if (height[to] > height[from] && !is_state_header(header)) {
        if ((file " " header) in allowed) {
          seen[file " " header] = 1
        } else {
          print path ":" line ": " from " includes " header " from a folder above it" > "/dev/stderr"
          ++failures
        }
      }
    }

    END {
      for (exception in allowed) {
        if (exception in seen) continue
        print doc ": the exception \"" exception "\" no longer happens; take it out of the table" > "/dev/stderr"
        ++failures
      }
      if (failures) {
        print "Dependencies point down; see \"Layers\" in " doc " for the rule and its exceptions." > "/dev/stderr"
        exit 1
      }
    }'
