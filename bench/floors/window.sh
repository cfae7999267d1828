# Shared by the window rows: the bare window beside the game, both under a virtual display of their own
# per run, and the figures picked out of their reports. Sourced, not run.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
bare="$build/bench/floors/recess_floor_window"
[[ -x $bare ]] || { echo "$bare is missing: build the release preset first" >&2; exit 1; }

# Runs a program under Xvfb + llvmpipe, its report on standard output.
on_display() {
  xvfb-run -a -s "-screen 0 1080x1920x24" "$@" 2>/dev/null
}

# The value after NAME in a report; with a LABEL, the one after that ("frame_ms median 9.1").
figure() {
  awk -v name="$1" -v label="${2:-}" '$1 == name { if (label == "") print $2; else for (i = 2; i < NF; i++) if ($i == label) print $(i + 1) }'
}
