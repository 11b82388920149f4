#!/usr/bin/env bash
# Starts bibliotheques.sh in the background and returns at once: `make test` calls it as soon as the packages are
# installed, so that the web libraries build beside the native builds, at the lowest priority: they take the
# time a core would stay idle (configure and link steps, the ends of the test runs, the fuzzing, which runs on
# one core) and barely slow the rest. `make web` later runs the script again, which waits for this run through
# its lock and takes its result, or builds itself and stops with the error when this run failed.
# Once the default build has drawn its pictures, the page's copies of them are made the same way (page.py
# --images, into the folder the web build's page.py reads its cache from).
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
# Runs a command at the lowest priority in its own process group, ended when the parent process is gone.
lie() {
  (
    set -m
    nice -n 19 "$@" &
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
}
lie sh -c 'exec "$1/bibliotheques.sh" >"$2" 2>&1' sh "$here" "$journal"
# The contact sheet is drawn after every picture.
lie sh -c 'while [ ! -f "$1/build/default/planche-contact.png" ]; do sleep 5; done
  exec /usr/bin/python3 "$1/build-tools/web/page.py" --images "$1/build/default/res" "$1/build/web-cmake/page" \
    >"$1/build/images-en-fond.log" 2>&1' sh "$root"
echo "web libraries: building in the background (log: $journal)"
