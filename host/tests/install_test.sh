#!/usr/bin/env bash
# The install rules, run into a scratch DESTDIR at two prefixes: exactly the expected
# files, a menu entry and metadata that the desktop's own checkers accept and that
# point at each other, icons of the sizes their folders claim, and --version agreeing
# with the metadata's release.
#   install_test.sh <host build folder>
set -uo pipefail
build=$1
id=de.solvanei.Solvanei
work=$(mktemp -d "${TMPDIR:-/tmp}/solvanei-install-XXXXXX")
trap 'rm -rf "$work"' EXIT
failures=0
ok() { echo "ok    $*"; }
fail() { echo "FAIL  $*"; failures=$((failures + 1)); }

# Width and height from a PNG's header chunk.
png_size() { od -An -tu1 -j16 -N8 "$1" | awk '{ printf "%dx%d", $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8 }'; }
is_png() { [ "$(od -An -tx1 -N8 "$1" | tr -d ' ')" = 89504e470d0a1a0a ]; }

for prefix in /usr /opt/solvanei; do
  dest=$work/dest${prefix//\//-}
  if ! DESTDIR=$dest cmake --install "$build" --prefix "$prefix" >"$work/log" 2>&1; then
    fail "install to $prefix"; cat "$work/log"; continue
  fi
  root=$dest$prefix
  expected=$(
    echo bin/solvanei
    echo share/applications/$id.desktop
    for n in 16 22 24 32 48 64 128 256 512; do echo share/icons/hicolor/${n}x${n}/apps/$id.png; done
    echo share/icons/hicolor/scalable/apps/$id.svg
    echo share/man/man6/solvanei.6.gz
    echo share/metainfo/$id.metainfo.xml
  )
  actual=$(cd "$dest" && find . -type f -o -type l | sed "s#^\./${prefix#/}/##" | sort)
  if [ "$actual" = "$(sort <<<"$expected")" ]; then ok "$prefix: the expected files, nothing else"
  else fail "$prefix: files differ"; diff <(sort <<<"$expected") <(echo "$actual"); fi

  desktop=$root/share/applications/$id.desktop
  metainfo=$root/share/metainfo/$id.metainfo.xml
  desktop-file-validate "$desktop" && ok "$prefix: desktop-file-validate accepts the entry" \
    || fail "$prefix: desktop-file-validate"
  appstreamcli validate --no-net "$metainfo" >"$work/as" 2>&1 && ok "$prefix: appstreamcli accepts the metadata" \
    || { fail "$prefix: appstreamcli validate"; cat "$work/as"; }

  key() { sed -n "s/^$1=//p" "$desktop"; }
  [ "$(key Exec)" = "$prefix/bin/solvanei" ] && [ -x "$root/bin/solvanei" ] \
    && ok "$prefix: the entry starts the installed program" || fail "$prefix: Exec is '$(key Exec)'"
  [ "$(key Icon)" = "$id" ] && ok "$prefix: the entry's icon is the installed one" || fail "$prefix: Icon '$(key Icon)'"
  grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" \
    && ok "$prefix: the metadata launches the entry" || fail "$prefix: launchable"

  wrong=0
  for png in "$root"/share/icons/hicolor/*/apps/$id.png; do
    claim=$(basename "$(dirname "$(dirname "$png")")")
    if ! is_png "$png" || [ "$(png_size "$png")" != "$claim" ]; then
      fail "$prefix: the $claim icon is $(png_size "$png")"; wrong=1
    fi
  done
  [ $wrong = 0 ] && ok "$prefix: every icon is a PNG of the size its folder names"
  svg=$root/share/icons/hicolor/scalable/apps/$id.svg
  grep -q '<svg [^>]*viewBox="0 0 256 256"' "$svg" && ok "$prefix: the scalable icon is an SVG" \
    || fail "$prefix: the SVG icon"

  gzip -t "$root/share/man/man6/solvanei.6.gz" && ok "$prefix: manual page" || fail "$prefix: manual page"

  release=$(sed -n 's/.*<release version="\([^"]*\)".*/\1/p' "$metainfo")
  shown=$("$root/bin/solvanei" --version)
  [ -n "$release" ] && [ "$shown" = "Solvanei $release" ] && ok "$prefix: --version says $release as the metadata does" \
    || fail "$prefix: --version '$shown', metadata release '$release'"
done

# A prefix with a space and signs a shell would read: the desktop's own launcher must
# start the program from the entry. Without a display the game writes its page and
# ends with its message, which is enough to see that it ran.
prefix="$work/Jörg's Spiele (alt) \$1"
if DESTDIR= cmake --install "$build" --prefix "$prefix" >"$work/log" 2>&1; then
  cache=$work/cache
  env -u DISPLAY -u WAYLAND_DISPLAY XDG_CACHE_HOME="$cache" \
    gio launch "$prefix/share/applications/$id.desktop" 2>"$work/launch"
  for _ in $(seq 100); do [ -s "$cache/Solvanei/spiel.html" ] && break; sleep 0.1; done
  [ -s "$cache/Solvanei/spiel.html" ] && ok "the entry starts the program from a folder named '${prefix#"$work/"}'" \
    || { fail "the entry at a prefix with a space: $(sed -n 's/^Exec=//p' "$prefix/share/applications/$id.desktop")"
         cat "$work/launch"; }
else
  fail "install to $prefix"; cat "$work/log"
fi

[ $failures -eq 0 ]
