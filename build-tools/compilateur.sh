#!/bin/sh
# The presets' compiler launcher: through ccache when it is installed, else the compiler itself.
if command -v ccache >/dev/null 2>&1; then
  # Precompiled headers are used by the tests: ccache caches their users only when told these are safe to skip.
  CCACHE_SLOPPINESS=${CCACHE_SLOPPINESS:-pch_defines,time_macros,include_file_mtime,include_file_ctime}
  # Paths under the source folder hashed relative to it: another checkout of the tree hits the same entries.
  CCACHE_BASEDIR=${CCACHE_BASEDIR:-$(cd "$(dirname "$0")/.." && pwd)}
  export CCACHE_SLOPPINESS CCACHE_BASEDIR
  exec ccache "$@"
fi
exec "$@"
