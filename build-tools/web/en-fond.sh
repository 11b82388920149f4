#!/usr/bin/env bash
# Starts bibliotheques.sh in the background and returns at once: `make test` calls it as soon as the packages are
# installed, so that the web libraries build beside the native builds, at the lowest priority: they take the
# time a core would stay idle (configure and link steps, the ends of the test runs, the fuzzing, which runs on
# one core) and barely slow the rest. `make web` later runs the script again, which waits for this run through
# its lock and takes its result, or builds itself and stops with the error when this run failed.
# The run ends with the process that started it (the make of `make test`): nothing is left behind on an error.
#   build-tools/web/en-fond.sh PID  (PID: the process it is tied to)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
parent=${1:?pid of the process the build is tied to}
journal="$root/build/bibliotheques-en-fond.log"
mkdir -p "$root/build"
# Without emscripten there is nothing to start: `make web` says what is missing.
command -v emcc >/dev/null 2>&1 || exit 0
(
  # Its own process group, so that the watcher below ends it with its children.
  set -m
  # shellcheck source=env.sh
  . "$here/env.sh"
  nice -n 19 "$here/bibliotheques.sh" >"$journal" 2>&1 &
  job=$!
  while kill -0 "$job" 2>/dev/null; do
    if ! kill -0 "$parent" 2>/dev/null; then
      kill -TERM -- "-$job" 2>/dev/null || true
      break
    fi
    sleep 2
  done
  wait "$job" 2>/dev/null || true
) </dev/null >/dev/null 2>&1 &
echo "web libraries: building in the background (log: $journal)"
