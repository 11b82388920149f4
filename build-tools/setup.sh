#!/usr/bin/env bash
# Installs the Debian packages of list files that are missing: build-tools/debian-packages.txt by default, or
# the lists given as arguments (e.g. build-tools/paquets-web.txt), all in one apt run.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
[ $# -gt 0 ] || set -- "$here/debian-packages.txt"
for list in "$@"; do
  [ -f "$list" ] || { echo "setup.sh: no package list '$list'" >&2; exit 2; }
done
# Names that installed packages provide count as installed (nodesource's nodejs provides npm, for instance).
provided=" $(dpkg-query -W -f='${db:Status-Abbrev}|${Provides}\n' 2>/dev/null |
  awk -F'|' '$1 ~ /^ii/ { n = split($2, p, /, */); for (i = 1; i <= n; i++) { sub(/ .*/, "", p[i]); print p[i] } }' |
  tr '\n' ' ') "
missing=()
while read -r pkg; do
  pkg=${pkg%%#*}; pkg=${pkg//[[:space:]]/}
  [ -n "$pkg" ] || continue
  [[ " ${missing[*]} " != *" $pkg "* ]] || continue
  if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" &&
    [[ "$provided" != *" $pkg "* ]]; then
    missing+=("$pkg")
  fi
done < <(for list in "$@"; do cat "$list"; echo; done)
[ ${#missing[@]} -eq 0 ] && exit 0
echo "Installing missing packages: ${missing[*]}"
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
