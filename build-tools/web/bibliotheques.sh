#!/usr/bin/env bash
# Builds, once per toolchain and source versions, the static libraries the web build of the game links against
# (SDL2, freetype, SDL2_ttf, SDL2_image, SDL2_mixer, SQLite, plus the nlohmann JSON headers), from the Debian
# source packages of the archive this machine already uses. The last line of stdout is the prefix holding
# include/ and lib/; everything else goes to stderr.
#   JOBS=n            parallel jobs (default: nproc)
#   ORIBELLE_WEB_KEEP=1  keep the temporary build tree after a failure
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
# shellcheck source=env.sh
. "$here/env.sh"

jobs=${JOBS:-$(nproc 2>/dev/null || echo 2)}
packages=(libsdl2 freetype libsdl2-ttf libsdl2-image libsdl2-mixer sqlite3)
sources="$root/build/web-sources"
apt_dir="$sources/apt"
downloads="$sources/paquets"
logs="$sources/journaux"

say() { echo "bibliotheques: $*" >&2; }
fail() {
  echo "bibliotheques: ERROR: $*" >&2
  exit 1
}
# The end of a failed step's log, then the error line.
fail_log() {
  local name=$1 log=$2
  if [ -f "$log" ]; then
    echo "---- last lines of $log ----" >&2
    tail -n 40 "$log" >&2
    echo "----" >&2
  fi
  fail "$name failed (full log: $log)"
}

for tool in emcc em++ emar emcmake cmake make cc apt-get dpkg-source tclsh flock; do
  command -v "$tool" >/dev/null 2>&1 ||
    fail "'$tool' not found: install the web packages with build-tools/setup.sh build-tools/paquets-web.txt"
done
[ -d /usr/include/nlohmann ] || fail "/usr/include/nlohmann missing: install nlohmann-json3-dev"

mkdir -p "$ORIBELLE_WEB_CACHE" "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial" \
  "$apt_dir/sources.list.d" "$downloads" "$logs"

# --- A private apt configuration reading only deb-src entries made from the machine's own Debian sources.
codename=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
[ -n "$codename" ] || fail "no VERSION_CODENAME in /etc/os-release"

# Keeps the suites of this release (not backports, whose sources would win over the release's).
deb_src_lists() {
  local f
  for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [ -f "$f" ] || continue
    awk -v c="$codename" '
      function kept(s) { return s == c || s == c "-updates" || s == c "-security" || s == c "/updates" }
      $1 == "deb" {
        i = 2; opts = ""
        if ($2 ~ /^\[/) { while (i <= NF) { opts = opts " " $i; if ($i ~ /\]$/) break; i++ } i++ }
        uri = $i; suite = $(i + 1)
        if (!kept(suite)) next
        line = "deb-src" opts " " uri " " suite
        for (j = i + 2; j <= NF && $j !~ /^#/; j++) line = line " " $j
        print line
      }' "$f" >>"$apt_dir/sources.list.d/machine.list.new"
  done
  for f in /etc/apt/sources.list.d/*.sources; do
    [ -f "$f" ] || continue
    awk -v c="$codename" '
      function kept(s) { return s == c || s == c "-updates" || s == c "-security" || s == c "/updates" }
      BEGIN { RS = ""; FS = "\n" }
      {
        n = 0
        for (i = 1; i <= NF; i++) {
          if ($i ~ /^#/) continue
          if ($i ~ /^[ \t]/ && n > 0) { field[n] = field[n] "\n" $i; continue }
          field[++n] = $i
        }
        deb = 0; enabled = 1; suites = ""; body = ""
        for (j = 1; j <= n; j++) {
          key = tolower(substr(field[j], 1, index(field[j], ":") - 1))
          value = substr(field[j], index(field[j], ":") + 1)
          if (key == "types") { if (value ~ /(^|[ \t])deb([ \t]|$)/) deb = 1; continue }
          if (key == "enabled") { if (value ~ /no/) enabled = 0; continue }
          if (key == "architectures") continue
          if (key == "suites") {
            m = split(value, s, /[ \t]+/)
            for (k = 1; k <= m; k++) if (s[k] != "" && kept(s[k])) suites = suites " " s[k]
            continue
          }
          body = body field[j] "\n"
        }
        if (deb && enabled && suites != "") printf "Types: deb-src\nSuites:%s\n%s\n", suites, body
      }' "$f" >>"$apt_dir/sources.list.d/machine.sources.new"
  done
}
rm -f "$apt_dir"/sources.list.d/*.new
touch "$apt_dir/sources.list.d/machine.list.new" "$apt_dir/sources.list.d/machine.sources.new"
deb_src_lists
[ -s "$apt_dir/sources.list.d/machine.list.new" ] || [ -s "$apt_dir/sources.list.d/machine.sources.new" ] ||
  fail "no '$codename' Debian entry in /etc/apt/sources.list{,.d}: cannot find the source packages"
changed=0
for kind in list sources; do
  new="$apt_dir/sources.list.d/machine.$kind.new"
  old="$apt_dir/sources.list.d/machine.$kind"
  if [ -s "$new" ]; then
    cmp -s "$new" "$old" || changed=1
    mv "$new" "$old"
  else
    [ -e "$old" ] && changed=1
    rm -f "$new" "$old"
  fi
done
cat >"$apt_dir/apt.conf" <<EOF
Dir::State::Lists "$apt_dir/lists";
Dir::Etc::SourceList "/dev/null";
Dir::Etc::SourceParts "$apt_dir/sources.list.d";
Dir::Cache "$apt_dir/cache";
EOF
export APT_CONFIG="$apt_dir/apt.conf"

apt_update() {
  say "reading the Debian source lists"
  apt-get update >"$logs/apt.log" 2>&1 || fail_log "apt-get update" "$logs/apt.log"
}
# Once per build folder, or when the machine's sources change: later runs need no network.
if [ "$changed" = 1 ] || ! compgen -G "$apt_dir/lists/*Sources*" >/dev/null; then
  apt_update
fi

# --- Versions of the source packages apt would fetch, and the cache key they make.
declare -A version dsc
source_versions() {
  local out pkg name
  out=$(apt-get source --print-uris -qq "${packages[@]}" 2>>"$logs/apt.log") || return 1
  for pkg in "${packages[@]}"; do
    name=$(awk -v p="$pkg" '$2 ~ "^" p "_.*\\.dsc$" { print $2 }' <<<"$out" | head -n 1)
    [ -n "$name" ] || return 1
    dsc[$pkg]=$name
    version[$pkg]=${name#"${pkg}_"}
    version[$pkg]=${version[$pkg]%.dsc}
  done
}
if ! source_versions; then
  apt_update
  source_versions || fail_log "finding the source packages ${packages[*]}" "$logs/apt.log"
fi

json_version=$(dpkg-query -W -f='${Version}' nlohmann-json3-dev 2>/dev/null || echo inconnue)
# The recipe below is part of the key: a change of options must not reuse libraries built with the old ones.
recipe=$(sha256sum "$0" | cut -c1-10)
key="emcc-$ORIBELLE_EMCC_VERSION"
for pkg in "${packages[@]}"; do key="${key}_${pkg}-${version[$pkg]}"; done
key="${key}_nlohmann-json-${json_version}_r${recipe}"
key=${key//[^A-Za-z0-9._+-]/_}
prefix="$ORIBELLE_WEB_CACHE/$key"
em_ready="$EM_CACHE/.oribelle-pret"

if [ -d "$prefix" ] && [ -f "$em_ready" ]; then
  say "libraries up to date"
  echo "$prefix"
  exit 0
fi

# --- One build at a time per cache folder; the second run finds the first one's result.
exec 9>"$ORIBELLE_WEB_CACHE/.verrou"
if ! flock -n 9; then
  say "another build of the web libraries is running: waiting for it"
  flock 9
fi
if [ -d "$prefix" ] && [ -f "$em_ready" ]; then
  say "libraries built by another run"
  echo "$prefix"
  exit 0
fi

start=$(date +%s)
# Builds interrupted before their rename leave only these.
rm -rf "$ORIBELLE_WEB_CACHE"/.travail-*
work=$(mktemp -d "$ORIBELLE_WEB_CACHE/.travail-XXXXXX")
cleanup() {
  local status=$?
  # Builds running beside the one that failed.
  local running
  mapfile -t running < <(jobs -p)
  [ ${#running[@]} -eq 0 ] || kill "${running[@]}" 2>/dev/null || true
  wait 2>/dev/null || true
  if [ $status -ne 0 ] && [ "${ORIBELLE_WEB_KEEP:-0}" = 1 ]; then
    say "build tree kept in $work"
  else
    rm -rf "$work"
  fi
  exit $status
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM
# Installed with DESTDIR so that the paths written into the config files are already the final prefix.
stage="$work/etage"
staged="$stage$prefix"

# --- Emscripten's system libraries: Debian ships them prebuilt in its frozen cache, so ours starts as links
# to them; anything missing is built into ours on first use (the test link below asks for what the game needs).
if [ ! -f "$em_ready" ]; then
  say "preparing emscripten's cache in $EM_CACHE"
  mkdir -p "$EM_CACHE"
  shipped=$(env -u EM_CACHE -u EM_FROZEN_CACHE em-config CACHE 2>/dev/null || true)
  if [ -n "$shipped" ] && [ -d "$shipped/sysroot" ] && [ "$shipped" != "$EM_CACHE" ]; then
    cp -rsn "$shipped/sysroot" "$EM_CACHE/"
    if [ -f "$shipped/sysroot_install.stamp" ]; then cp -n "$shipped/sysroot_install.stamp" "$EM_CACHE/"; fi
  fi
fi

# --- Sources.
say "fetching the source packages into $downloads"
(cd "$downloads" && apt-get source --download-only -qq "${packages[@]}") >>"$logs/apt.log" 2>&1 || {
  apt_update
  (cd "$downloads" && apt-get source --download-only -qq "${packages[@]}") >>"$logs/apt.log" 2>&1 ||
    fail_log "apt-get source" "$logs/apt.log"
}
mkdir -p "$work/src" "$work/build"
for pkg in "${packages[@]}"; do
  dpkg-source -x "$downloads/${dsc[$pkg]}" "$work/src/$pkg" >"$logs/$pkg.log" 2>&1 ||
    fail_log "unpacking ${dsc[$pkg]}" "$logs/$pkg.log"
done

export PKG_CONFIG_LIBDIR="$staged/lib/pkgconfig:$staged/share/pkgconfig"
export PKG_CONFIG_SYSROOT_DIR="$stage"
common=(
  -DCMAKE_BUILD_TYPE=Release
  "-DCMAKE_C_FLAGS_RELEASE=-O2 -DNDEBUG"
  "-DCMAKE_CXX_FLAGS_RELEASE=-O2 -DNDEBUG"
  -DBUILD_SHARED_LIBS=OFF
  -DCMAKE_POSITION_INDEPENDENT_CODE=OFF
  "-DCMAKE_INSTALL_PREFIX=$prefix"
  -DCMAKE_INSTALL_LIBDIR=lib
  "-DCMAKE_PREFIX_PATH=$staged"
  "-DCMAKE_FIND_ROOT_PATH=$staged"
)

# name, then the CMake options of that library.
build_cmake() {
  local pkg=$1 t0=$SECONDS
  shift
  local log="$logs/$pkg.log"
  say "building $pkg ${version[$pkg]}"
  {
    emcmake cmake -S "$work/src/$pkg" -B "$work/build/$pkg" "${common[@]}" "$@" &&
      cmake --build "$work/build/$pkg" -j "$jobs" &&
      DESTDIR="$stage" cmake --install "$work/build/$pkg"
  } >>"$log" 2>&1 || fail_log "building $pkg" "$log"
  say "$pkg built in $((SECONDS - t0)) s"
}

# The game runs on the browser's main thread: no pthreads, so it links without -pthread.
# Built for size (the wasm is most of what a phone downloads before the first frame), without the joystick,
# haptic and sensor subsystems the game never opens.
build_sdl2() {
  build_cmake libsdl2 -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_THREADS=OFF -DSDL_PTHREADS=OFF \
    "-DCMAKE_C_FLAGS_RELEASE=-Os -DNDEBUG" -DSDL_JOYSTICK=OFF -DSDL_HAPTIC=OFF -DSDL_HIDAPI=OFF -DSDL_SENSOR=OFF
}

# For size too: fonts are rasterised once per text, not every frame.
build_freetype() {
  build_cmake freetype -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON \
    -DFT_DISABLE_BROTLI=ON "-DCMAKE_C_FLAGS_RELEASE=-Os -DNDEBUG"
}

build_ttf() {
  build_cmake libsdl2-ttf -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF
}

# The game's pictures are all PNG: stb_image reads them, miniz writes the screenshots.
build_image() {
  build_cmake libsdl2-image -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_DEPS_SHARED=OFF \
    -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_BMP=ON -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_GIF=OFF \
    -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_LBM=OFF -DSDL2IMAGE_PCX=OFF -DSDL2IMAGE_PNM=OFF \
    -DSDL2IMAGE_QOI=OFF -DSDL2IMAGE_SVG=OFF -DSDL2IMAGE_TGA=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF \
    -DSDL2IMAGE_XCF=OFF -DSDL2IMAGE_XPM=OFF -DSDL2IMAGE_XV=OFF
}

# Sounds are MP3 (dr_mp3, carried by the Debian source) and WAVE; no Vorbis, which only weighed on the wasm.
build_mixer() {
  build_cmake libsdl2-mixer -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_DEPS_SHARED=OFF \
    -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF \
    -DSDL2MIXER_MP3=ON -DSDL2MIXER_MP3_DRMP3=ON -DSDL2MIXER_MP3_MPG123=OFF -DSDL2MIXER_VORBIS=OFF \
    -DSDL2MIXER_WAVE=ON "-DCMAKE_C_FLAGS_RELEASE=-Os -DNDEBUG"
}

# --- SQLite: the Debian source is the full tree; its amalgamation is generated on the host (tclsh), then compiled
# alone for the web, single threaded and without extension loading (no dlopen in the browser); for size, and
# without what a game reading its questions never calls (JSON, UTF-16, tracing, shared cache).
build_sqlite() {
  local pkg=sqlite3 t0=$SECONDS
  local log="$logs/$pkg.log" b="$work/build/$pkg"
  say "building $pkg ${version[$pkg]}"
  mkdir -p "$b" "$staged/include" "$staged/lib/pkgconfig"
  {
    (cd "$b" && "$work/src/$pkg/configure" --disable-tcl --disable-readline --disable-load-extension) &&
      make -C "$b" -j "$jobs" sqlite3.c &&
      emcc -Oz -DNDEBUG -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_OMIT_JSON \
        -DSQLITE_OMIT_DEPRECATED -DSQLITE_OMIT_SHARED_CACHE -DSQLITE_OMIT_UTF16 \
        -DSQLITE_OMIT_COMPLETE -DSQLITE_OMIT_GET_TABLE -DSQLITE_OMIT_TRACE -DSQLITE_DEFAULT_MEMSTATUS=0 \
        -c "$b/sqlite3.c" -o "$b/sqlite3.o" &&
      emar rcs "$staged/lib/libsqlite3.a" "$b/sqlite3.o" &&
      cp "$b/sqlite3.h" "$work/src/$pkg/src/sqlite3ext.h" "$staged/include/"
  } >>"$log" 2>&1 || fail_log "building $pkg" "$log"
  cat >"$staged/lib/pkgconfig/sqlite3.pc" <<PC
prefix=$prefix
libdir=\${prefix}/lib
includedir=\${prefix}/include

Name: SQLite
Description: SQL database engine
Version: ${version[$pkg]%%[-+]*}
Libs: -L\${libdir} -lsqlite3
Cflags: -I\${includedir}
PC
  say "$pkg built in $((SECONDS - t0)) s"
}

# --- The order: SDL2's configure step is long and serial (each check is a whole emcc link), so freetype and
# SQLite, which need nothing else, are built beside it; SDL2_ttf needs both SDL2 and freetype.
build_sqlite &
sqlite_job=$!
build_freetype &
freetype_job=$!
build_sdl2
wait "$freetype_job" || exit 1
build_ttf &
ttf_job=$!
build_image &
image_job=$!
build_mixer
wait "$ttf_job" || exit 1
wait "$image_job" || exit 1
wait "$sqlite_job" || exit 1

# --- nlohmann JSON: header only, the same version as the desktop build's, with its CMake and pkg-config files.
mkdir -p "$staged/include" "$staged/share/cmake" "$staged/lib/pkgconfig"
cp -r /usr/include/nlohmann "$staged/include/"
if [ -d /usr/share/cmake/nlohmann_json ]; then
  cp -r /usr/share/cmake/nlohmann_json "$staged/share/cmake/"
fi
if [ -f /usr/share/pkgconfig/nlohmann_json.pc ]; then
  sed "s|^prefix=.*|prefix=$prefix|" /usr/share/pkgconfig/nlohmann_json.pc >"$staged/lib/pkgconfig/nlohmann_json.pc"
fi

# A path of the staging tree left in an installed file would point into a folder deleted below.
{ grep -rlI --null -F "$stage" "$staged" || true; } | xargs -0 -r sed -i "s|$stage||g"

# --- A link of every library, with the flags the game needs, run under node: proves the prefix usable and builds
# into EM_CACHE the system libraries such a link asks for. Node has no audio: a silent AudioContext stands in.
say "test link of every library"
t0=$SECONDS
mkdir -p "$work/essai"
cat >"$work/essai/audio.js" <<'JS'
if (typeof navigator === 'undefined') globalThis.navigator = { userAgent: 'node' };
if (typeof document === 'undefined') {
  const cible = { addEventListener() {}, removeEventListener() {} };
  globalThis.document = { addEventListener() {}, removeEventListener() {}, getElementById: () => cible };
}
globalThis.AudioContext = class {
  constructor() { this.sampleRate = 44100; this.currentTime = 0; this.destination = {}; this.state = 'running'; }
  createScriptProcessor() { return { connect() {}, disconnect() {} }; }
  resume() { return Promise.resolve(); }
  suspend() { return Promise.resolve(); }
  close() { return Promise.resolve(); }
};
JS
cat >"$work/essai/essai.cpp" <<'CPP'
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>
#include <sqlite3.h>

#include <cstdio>
#include <nlohmann/json.hpp>

int main() {
  if (SDL_Init(SDL_INIT_AUDIO) != 0) return 1;
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) return 2;
  if ((Mix_Init(MIX_INIT_MP3) & MIX_INIT_MP3) == 0 || (IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) return 3;
  if (TTF_Init() != 0) return 4;
  sqlite3* db = nullptr;
  if (sqlite3_open(":memory:", &db) != SQLITE_OK) return 5;
  if (sqlite3_exec(db, "CREATE TABLE t(x); INSERT INTO t VALUES (1);", nullptr, nullptr, nullptr) != SQLITE_OK) return 6;
  sqlite3_close(db);
  int code = 7;
  try {
    (void)nlohmann::json::parse("{");
  } catch (const nlohmann::json::exception&) {
    code = 0;
  }
  std::printf("sqlite %s, SDL_image %d, SDL_ttf %d, SDL_mixer %d\n", sqlite3_libversion(), IMG_Linked_Version()->minor,
              TTF_Linked_Version()->minor, Mix_Linked_Version()->minor);
  Mix_CloseAudio();
  TTF_Quit();
  SDL_Quit();
  return code;
}
CPP
{
  em++ -std=c++20 -O2 -fwasm-exceptions -sUSE_SDL=0 -I"$staged/include" -I"$staged/include/SDL2" \
    -c "$work/essai/essai.cpp" -o "$work/essai/essai.o" &&
    em++ -O2 -fwasm-exceptions -sUSE_SDL=0 -sALLOW_MEMORY_GROWTH=1 -sFETCH=1 -lidbfs.js \
      "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=['\$autoResumeAudioContext','\$dynCall']" \
      --pre-js "$work/essai/audio.js" "$work/essai/essai.o" \
      "$staged/lib/libSDL2_image.a" "$staged/lib/libSDL2_ttf.a" "$staged/lib/libSDL2_mixer.a" \
      "$staged/lib/libfreetype.a" "$staged/lib/libSDL2.a" "$staged/lib/libsqlite3.a" -o "$work/essai/essai.js" &&
    node --no-experimental-fetch "$work/essai/essai.js"
} >"$logs/essai.log" 2>&1 || fail_log "the test link" "$logs/essai.log"
say "test link passed in $((SECONDS - t0)) s: $(grep '^sqlite' "$logs/essai.log" || true)"
touch "$em_ready"

mv "$staged" "$prefix"
du_total=$(du -sh "$prefix" | cut -f1)
say "libraries built in $(($(date +%s) - start)) s into $prefix ($du_total)"
echo "$prefix"
