#!/usr/bin/env bash
# Builds the game's Debian package:
#   make-deb.sh <folder to build in> <folder for the .deb>
# The program is built afresh as Debian builds its own (hardening flags, the game in
# /usr/games); the package holds what the install rules put under /usr and the Debian
# papers (copyright, changelog), and its Depends come from the libraries the program
# links. Needs build/spiel.html. Prints the package's path.
set -euo pipefail
mkdir -p "$1" "$2"
build=$(realpath "$1")
out=$(realpath "$2")
here=$(cd "$(dirname "$0")" && pwd)

flags() { DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get "$1"; }
cmake -S "$here/.." -B "$build" -DCMAKE_BUILD_TYPE=Release -DSOLVANEI_TESTS=OFF \
  -DCMAKE_INSTALL_PREFIX=/usr -DCMAKE_INSTALL_BINDIR=games -DSOLVANEI_BIN_DIR="$build" \
  -DCMAKE_C_FLAGS="$(flags CPPFLAGS) $(flags CFLAGS)" -DCMAKE_CXX_FLAGS="$(flags CPPFLAGS) $(flags CXXFLAGS)" \
  -DCMAKE_EXE_LINKER_FLAGS="$(flags LDFLAGS)" >/dev/null
cmake --build "$build" -j"$(nproc)" >/dev/null

work=$(mktemp -d "${TMPDIR:-/tmp}/solvanei-deb-XXXXXX")
trap 'rm -rf "$work"' EXIT
stage=$work/root
umask 022
DESTDIR=$stage cmake --install "$build" --strip >/dev/null
program=$stage/usr/games/solvanei
strip --remove-section=.comment --remove-section=.note "$program"

# The version comes from the program itself, which has it from the build.
version=$("$program" --version | awk '{print $2}')
arch=$(dpkg --print-architecture)

doc=$stage/usr/share/doc/solvanei
install -d "$doc"
install -m 644 "$here/copyright" "$doc/copyright"
sed "s/@VERSION@/$version/" "$here/changelog" | gzip -9 -n > "$doc/changelog.gz"

# Depends as Debian's own packages get it: from the shared libraries the program needs.
mkdir -p "$work/src/debian"
printf 'Source: solvanei\n\nPackage: solvanei\nArchitecture: any\n' > "$work/src/debian/control"
# Its warnings about the unusual layout are noise; on a failure they are shown.
depends=$(cd "$work/src" && dpkg-shlibdeps -O -e "$program" 2>"$work/shlibdeps.log" \
  | sed -n 's/^shlibs:Depends=//p') || true
[ -n "$depends" ] || { echo "make-deb.sh: dpkg-shlibdeps found no libraries" >&2; cat "$work/shlibdeps.log" >&2; exit 1; }

install -d "$stage/DEBIAN"
(cd "$stage" && find usr -type f -print0 | sort -z | xargs -0 md5sum) > "$stage/DEBIAN/md5sums"
size=$(du -sk --apparent-size --exclude=DEBIAN "$stage" | cut -f1)
cat > "$stage/DEBIAN/control" <<CONTROL
Package: solvanei
Version: $version
Architecture: $arch
Maintainer: Solvanei-Entwickler <spiel@solvanei.de>
Installed-Size: $size
Depends: $depends
Section: games
Priority: optional
Description: rundenbasiertes Strategiespiel: eine neue Welt besiedeln
 Eine von vier europäischen Nationen erkundet von 1492 bis zum
 Unabhängigkeitskrieg einen neu entdeckten Kontinent, gründet Kolonien,
 handelt mit Europa und den Dörfern von acht Stämmen und führt am Ende
 den Krieg gegen die eigene Krone, gegen drei Computernationen.
 .
 Alle Texte sind deutsch; Bilder und Klänge entstehen im Spiel selbst.
CONTROL
chmod 644 "$stage/DEBIAN/control" "$stage/DEBIAN/md5sums"

deb=$out/solvanei_${version}_${arch}.deb
dpkg-deb --root-owner-group -Zxz --build "$stage" "$deb" >/dev/null
echo "$deb"
