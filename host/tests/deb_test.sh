#!/usr/bin/env bash
# The Debian package, built into scratch folders as ./dev package builds it: its
# files, its computed Depends on the GTK and WebKitGTK runtime, its fields, and
# lintian without errors (its warnings are printed).
#   deb_test.sh
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d "${TMPDIR:-/tmp}/solvanei-debtest-XXXXXX")
trap 'rm -rf "$work"' EXIT
failures=0
ok() { echo "ok    $*"; }
fail() { echo "FAIL  $*"; failures=$((failures + 1)); }
id=de.solvanei.Solvanei

if ! deb=$("$here/../package/make-deb.sh" "$work/build" "$work/out"); then
  fail "make-deb.sh"; exit 1
fi
ok "built $(basename "$deb") ($(du -k "$deb" | cut -f1) KB)"

expected=$(
  echo usr/games/solvanei
  echo usr/share/applications/$id.desktop
  echo usr/share/doc/solvanei/changelog.gz
  echo usr/share/doc/solvanei/copyright
  for n in 16 22 24 32 48 64 128 256 512; do echo usr/share/icons/hicolor/${n}x${n}/apps/$id.png; done
  echo usr/share/icons/hicolor/scalable/apps/$id.svg
  echo usr/share/man/man6/solvanei.6.gz
  echo usr/share/metainfo/$id.metainfo.xml
)
actual=$(dpkg-deb --fsys-tarfile "$deb" | tar -t | grep -v '/$' | sed 's#^\./##' | sort)
if [ "$actual" = "$(sort <<<"$expected")" ]; then ok "the package holds the installed files and its papers only"
else fail "package files differ"; diff <(sort <<<"$expected") <(echo "$actual"); fi

field() { dpkg-deb -f "$deb" "$1"; }
depends=$(field Depends)
for lib in libgtk-3-0 libwebkit2gtk-4.1-0 libc6; do
  grep -qE "(^|, )$lib( |,|$)" <<<"$depends" && ok "Depends names $lib" || fail "Depends lacks $lib: $depends"
done
[ "$(field Section)" = games ] && ok "section games" || fail "section '$(field Section)'"
[[ "$(field Maintainer)" =~ ^[^\<]+\ \<[^@]+@[^\>]+\>$ ]] && ok "maintainer $(field Maintainer)" || fail "maintainer"
[ "$(field Version)" = "$(dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/share/metainfo/$id.metainfo.xml \
  | sed -n 's/.*<release version="\([^"]*\)".*/\1/p')" ] && ok "version $(field Version) as in the metadata" \
  || fail "version $(field Version) differs from the metadata"

# Root runs lintian here as well; it only warns about that.
lintian --fail-on error --pedantic -I "$deb" >"$work/lintian" 2>&1; rc=$?
grep -v 'running with root privileges' "$work/lintian" | sed 's/^/      lintian: /'
[ $rc = 0 ] && ok "lintian reports no errors" || fail "lintian: exit $rc"

# Without its Depends the package is not built, and the reason is shown.
mkdir -p "$work/fake"
printf '#!/bin/sh\necho "dpkg-shlibdeps: error: Probe-Fehler" >&2\nexit 2\n' > "$work/fake/dpkg-shlibdeps"
chmod 755 "$work/fake/dpkg-shlibdeps"
if PATH="$work/fake:$PATH" "$here/../package/make-deb.sh" "$work/build" "$work/out2" >/dev/null 2>"$work/err"; then
  fail "a package without Depends was built"
elif grep -q 'Probe-Fehler' "$work/err" && ! ls "$work/out2"/*.deb >/dev/null 2>&1; then
  ok "a failing dpkg-shlibdeps stops the build and says why"
else
  fail "a failing dpkg-shlibdeps: $(cat "$work/err")"
fi

[ $failures -eq 0 ]
