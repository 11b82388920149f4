#!/bin/sh
# The Debian package of this build: lintian finds no error and no warning, apt installs it in a throw-away Debian
# root with the packages it declares, and the installed game starts headless there and draws what the build's
# own program draws. Run by ctest: test_paquet.sh BUILD_DIR; exit 77 when it cannot run here.
set -eu

construction=$(cd "$1" && pwd)
cache=${XDG_CACHE_HOME:-$HOME/.cache}/oribelle/paquet
mkdir -p "$cache"
travail=$(mktemp -d "${TMPDIR:-/tmp}/oribelle-paquet.XXXXXX")
racine=$travail/racine
nettoyer() {
  for m in proc dev/pts; do umount "$racine/$m" 2>/dev/null || true; done
  rm -rf "$travail"
}
trap nettoyer EXIT INT TERM

sauter() {
  echo "SKIPPED: $*"
  exit 77
}
echouer() {
  echo "ECHEC : $*" >&2
  exit 1
}

for outil in cpack lintian appstreamcli dpkg-deb; do
  command -v "$outil" >/dev/null || sauter "$outil is missing (build-tools/debian-packages.txt lists its package)"
done

# The package, built apart from the build tree's own.
cpack --config "$construction/CPackConfig.cmake" -B "$travail/cpack" >"$travail/cpack.log" 2>&1 ||
  { cat "$travail/cpack.log"; echouer "cpack"; }
paquet=$(ls "$travail"/cpack/oribelle_*.deb)
echo "paquet : $(basename "$paquet"), $(stat -c %s "$paquet") octets"

# Lintian: no error, no warning (informations and pedantic notes are allowed).
lintian --tag-display-limit 0 "$paquet" >"$travail/lintian.log" 2>&1 || true
if grep -E '^(E|W): ' "$travail/lintian.log"; then echouer "lintian"; fi

# What the package holds, as Debian wants it.
dpkg-deb -x "$paquet" "$travail/contenu"
dpkg-deb -f "$paquet" Section Depends Description >"$travail/champs"
grep -qx 'Section: games' "$travail/champs" || echouer "section"
for police in fonts-comic-neue fonts-leckerli-one fonts-cabin fonts-dejavu-core; do
  grep -q "$police" "$travail/champs" || echouer "no dependency on $police"
done
grep -q "XXe siècle" "$travail/champs" || echouer "the description names the twentieth century, with its accents"
for f in usr/games/oribelle usr/share/doc/oribelle/copyright usr/share/doc/oribelle/changelog.gz \
  usr/share/man/man6/oribelle.6.gz usr/share/metainfo/fr.oribelle.oribelle.metainfo.xml \
  usr/share/applications/oribelle.desktop usr/share/oribelle/Donnees/antiquefacile.db; do
  [ -e "$travail/contenu/$f" ] || [ -L "$travail/contenu/$f" ] || echouer "$f is missing from the package"
done
if find "$travail/contenu/usr/share/oribelle/Polices" -type f | grep .; then
  echouer "fonts copied into the package instead of linked to Debian's"
fi
appstreamcli validate --no-net "$travail/contenu/usr/share/metainfo/fr.oribelle.oribelle.metainfo.xml" ||
  echouer "appstreamcli validate"

# The build's own program draws the reference picture.
(cd "$travail" && "$construction/oribelle" --headless --frames 30 --screenshot reference.png \
  --resources "$construction/res" --documents docs-reference >reference.sortie 2>reference.erreurs) ||
  echouer "the build's program"

# ORIBELLE_PAQUET_SANS_ROOT=1 takes the path of a user without root.
if [ "$(id -u)" -ne 0 ] || [ "${ORIBELLE_PAQUET_SANS_ROOT:-}" = 1 ]; then
  # Without root: dpkg unpacks into a private root, the files are checked and the game starts from there with
  # the fonts where Debian's packages put them.
  mkdir -p "$racine/var/lib/dpkg/updates" "$racine/var/lib/dpkg/info" "$racine/usr/share"
  : >"$racine/var/lib/dpkg/status"
  dpkg --force-not-root --force-depends --force-script-chrootless --root="$racine" --log=/dev/null \
    -i "$paquet" >"$travail/dpkg.log" 2>&1 || { cat "$travail/dpkg.log"; echouer "dpkg --root"; }
  ln -s /usr/share/fonts "$racine/usr/share/fonts"
  for p in "$racine"/usr/share/oribelle/Polices/*; do
    [ -f "$p" ] || echouer "$(basename "$p") does not lead to a Debian font"
  done
  (cd "$travail" && "$racine/usr/games/oribelle" --headless --frames 30 --screenshot installe.png \
    --documents docs-installe >installe.sortie 2>installe.erreurs) || echouer "the installed game"
  cmp -s "$travail/reference.png" "$travail/installe.png" || echouer "the installed game draws another picture"
  echo "installed with dpkg --root (not root: no Debian root made with debootstrap)"
  exit 0
fi

command -v debootstrap >/dev/null || sauter "debootstrap is missing"
command -v chroot >/dev/null || sauter "chroot is missing"

# A minimal Debian 12 root, made once with debootstrap and kept as a tarball with its package lists; apt's
# downloads are kept too, so a later run fetches only what changed.
base=$cache/bookworm-minbase.tar
exec 9>"$cache/verrou"
flock 9
if [ ! -s "$base" ] || [ -n "$(find "$base" -mtime +7)" ]; then
  echo "making a Debian 12 root with debootstrap (once; kept in $cache)"
  rm -rf "$racine"
  debootstrap --variant=minbase bookworm "$racine" http://deb.debian.org/debian >"$travail/debootstrap.log" 2>&1 ||
    { tail -20 "$travail/debootstrap.log"; sauter "debootstrap could not reach deb.debian.org"; }
  cp /etc/resolv.conf "$racine/etc/resolv.conf"
  chroot "$racine" apt-get update -q >"$travail/apt.log" 2>&1 || { cat "$travail/apt.log"; echouer "apt-get update"; }
  chroot "$racine" apt-get clean
  tar -C "$racine" -cf "$base.tmp" . && mv "$base.tmp" "$base"
  rm -rf "$racine"
fi
mkdir -p "$racine" "$cache/archives"
tar -C "$racine" -xf "$base"
cp /etc/resolv.conf "$racine/etc/resolv.conf"
find "$cache/archives" -name '*.deb' -exec cp {} "$racine/var/cache/apt/archives/" \;
flock -u 9
mount -t proc proc "$racine/proc" 2>/dev/null || true

cp "$paquet" "$racine/tmp/"
if ! chroot "$racine" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends \
  "/tmp/$(basename "$paquet")" >"$travail/apt.log" 2>&1; then
  # Stale package lists: refresh them once.
  chroot "$racine" apt-get update -q >>"$travail/apt.log" 2>&1 || { cat "$travail/apt.log"; echouer "apt-get update"; }
  chroot "$racine" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends \
    "/tmp/$(basename "$paquet")" >>"$travail/apt.log" 2>&1 || { cat "$travail/apt.log"; echouer "apt-get install"; }
fi
flock 9
find "$racine/var/cache/apt/archives" -maxdepth 1 -name '*.deb' -newer "$base" -exec cp -n {} "$cache/archives/" \;
flock -u 9

chroot "$racine" dpkg -s oribelle | grep -qx 'Status: install ok installed' || echouer "not installed"
for police in fonts-comic-neue fonts-leckerli-one fonts-cabin fonts-dejavu-core; do
  chroot "$racine" dpkg -s "$police" >/dev/null 2>&1 || echouer "apt did not bring $police"
done
for p in "$racine"/usr/share/oribelle/Polices/*; do
  chroot "$racine" test -f "/usr/share/oribelle/Polices/$(basename "$p")" ||
    echouer "$(basename "$p") does not lead to a Debian font"
done
[ "$(chroot "$racine" /usr/games/oribelle --version)" = "oribelle $(dpkg-deb -f "$paquet" Version)" ] ||
  echouer "oribelle --version"
chroot "$racine" sh -c 'mkdir -p /tmp/maison && cd /tmp && HOME=/tmp/maison /usr/games/oribelle --headless \
  --frames 30 --screenshot /tmp/installe.png >/tmp/installe.sortie 2>/tmp/installe.erreurs' ||
  { cat "$racine/tmp/installe.erreurs"; echouer "the installed game does not start"; }
[ -f "$racine/tmp/maison/.local/share/oribelle/Oribelle/firstplay" ] || echouer "no documents in the user's folder"
if grep -i 'police' "$racine/tmp/installe.erreurs"; then echouer "a font is missing"; fi
cmp -s "$travail/reference.png" "$racine/tmp/installe.png" || echouer "the installed game draws another picture"
echo "installed with apt in a Debian 12 root; the game starts headless there"
