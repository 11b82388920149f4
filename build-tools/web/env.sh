# shellcheck shell=sh
# Sourced (bash or sh) by the web recipes: the cache folder of the web libraries and emscripten's own cache
# (EM_CACHE), so that the libraries and the game are built against the same system libraries.
ORIBELLE_WEB_CACHE="${XDG_CACHE_HOME:-$HOME/.cache}/oribelle/web"
# One system-library cache per emscripten version: a newer emscripten must not reuse older objects.
ORIBELLE_EMCC_VERSION=$(emcc -dumpversion 2>/dev/null || echo inconnue)
EM_CACHE="$ORIBELLE_WEB_CACHE/emcache-$ORIBELLE_EMCC_VERSION"
# Debian's emscripten freezes its cache; ours may grow when a link asks for a variant not built yet.
EM_FROZEN_CACHE=
# emcc's JS optimizer needs acorn, which Debian's node-acorn puts where only Debian's own node looks by default.
case ":${NODE_PATH:-}:" in
  *:/usr/share/nodejs:*) ;;
  *) [ ! -d /usr/share/nodejs ] || export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}" ;;
esac
export ORIBELLE_WEB_CACHE ORIBELLE_EMCC_VERSION EM_CACHE EM_FROZEN_CACHE
