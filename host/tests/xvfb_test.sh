#!/usr/bin/env bash
# The real window under a virtual X display: test pages that quit, stay on their
# file, start sound, keep local storage across starts and switch full screen; later
# starts that hand over and bring a minimised window back; full screen left through
# the desktop; a crashed page process;
# and the game itself with its page, photographed.
#   xvfb_test.sh <probe program> <game program> <xwin helper> <folder for results>
#                "<application id> <window class>"
# The probe is the game's host reading its page from SOLVANEI_TEST_PAGE.
set -uo pipefail

if [ -z "${SOLVANEI_IN_XVFB:-}" ]; then
  # Bounded as a whole; xvfb-run -a picks a free display number.
  exec env SOLVANEI_IN_XVFB=1 timeout 270 \
    xvfb-run -a -s "-screen 0 1600x1000x24 -nolisten tcp" "$0" "$@"
fi

probe=$1 game=$2 xwin=$3 results=$4 wmclass=$5
root=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d "${TMPDIR:-/tmp}/solvanei-xvfb-XXXXXX")
export NO_AT_BRIDGE=1  # no accessibility bus to look for
failures=0
pids=()

cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null; done
  rm -rf "$work"
}
trap cleanup EXIT

ok() { echo "ok    $*"; }
fail() { echo "FAIL  $*"; failures=$((failures + 1)); }
now_ms() { date +%s%3N; }

# A cache folder whose name a sloppy file URL would break.
cache="$work/C# Spiele 100% fertig? ü"
folder="$cache/Solvanei"

page() { cat > "$work/$1.html"; }
# Runs the probe on a page with a bound on its time; prints nothing, returns its code.
play() { SOLVANEI_TEST_PAGE="$work/$1.html" XDG_CACHE_HOME="$cache" timeout "${2:-30}" "$probe" 2>>"$work/log"; }
start_bg() { SOLVANEI_TEST_PAGE="$work/$1.html" XDG_CACHE_HOME="$cache" "$probe" 2>>"$work/log" & }
# Waits for a process started here to end, killing it after the given seconds (124).
finish() {
  for _ in $(seq $(($2 * 10))); do kill -0 "$1" 2>/dev/null || { wait "$1"; return; }; sleep 0.1; done
  kill -KILL "$1"; wait "$1"; return 124
}
# Waits up to 30 s until the game's window is in the given state (Normal, Iconic).
await_window() { for _ in $(seq 300); do [ "$("$xwin" state)" = "$1" ] && return 0; sleep 0.1; done; return 1; }
# Waits up to 30 s for a file to appear.
await() { for _ in $(seq 300); do [ -e "$1" ] && return 0; sleep 0.1; done; return 1; }

matchbox-window-manager -use_titlebar yes 2>/dev/null &
pids+=($!)

# 1. Both functions exist before the page's first script; appQuit ends with 0.
page quit <<'HTML'
<!doctype html><html><head><meta charset="utf-8"><script>
if (typeof window.appQuit === 'function' && typeof window.appFull === 'function') window.appQuit();
</script></head><body></body></html>
HTML
t0=$(now_ms); play quit; rc=$?; t1=$(now_ms)
[ $rc = 0 ] && ok "appQuit ends the game with 0 (start to exit $((t1 - t0)) ms)" || fail "quit page: exit $rc"
cmp -s "$work/quit.html" "$folder/spiel.html" && ok "page written byte for byte" || fail "page file differs"

# The page keeps its own file: jumps within it work, leaving it is refused. Were
# the page replaced, its timer would never fire and the run would time out.
page stays <<'HTML'
<!doctype html><meta charset="utf-8"><script>
location.hash = 'karte';
if (location.hash === '#karte') {
  location.href = 'file:///etc/hostname';
  setTimeout(function () { if (location.hash === '#karte') appQuit(); }, 1500);
}
</script>
HTML
play stays; rc=$?
[ $rc = 0 ] && ok "the page may not navigate away" || fail "navigation: exit $rc"

# Sound may start without a key press.
page sound <<'HTML'
<!doctype html><meta charset="utf-8"><script>
var ctx = new AudioContext();
setInterval(function () { if (ctx.state === 'running') appQuit(); }, 50);
</script>
HTML
play sound; rc=$?
[ $rc = 0 ] && ok "sound starts without a gesture" || fail "sound: exit $rc"

# 2. Local storage written on one start is read on the next, after the page was rewritten.
token="gespeichert-$$-$RANDOM"
page store <<HTML
<!doctype html><meta charset="utf-8"><script>
localStorage.setItem('probe', '$token'); appQuit();
</script>
HTML
page check <<HTML
<!doctype html><meta charset="utf-8"><script>
/* Another page than the one that saved: only a match quits, anything else times out. */
if (localStorage.getItem('probe') === '$token') appQuit();
</script>
HTML
play store; rc1=$?; play check; rc2=$?
[ $rc1 = 0 ] && [ $rc2 = 0 ] && ok "local storage survives a restart" || fail "local storage: exits $rc1, $rc2"

# 3. Full screen covers the whole screen, and the second call brings the frame back.
page full <<'HTML'
<!doctype html><meta charset="utf-8"><script>
var stage = 0;
function whole() { return innerWidth === screen.width && innerHeight === screen.height; }
setInterval(function () {
  if (stage === 0 && document.readyState === 'complete') { stage = 1; appFull(); }
  else if (stage === 1 && whole()) { stage = 2; appFull(); }
  else if (stage === 2 && !whole()) { stage = 3; appQuit(); }
}, 50);
</script>
HTML
play full; rc=$?
[ $rc = 0 ] && ok "appFull enters full screen and leaves it" || fail "full screen: exit $rc"

# The desktop may take the window out of full screen by itself (its own key or
# menu); the next appFull then enters full screen again instead of doing nothing.
page desktop <<'HTML'
<!doctype html><meta charset="utf-8"><script>
var stage = 0;
function whole() { return innerWidth === screen.width && innerHeight === screen.height; }
setInterval(function () {
  if (stage === 0 && document.readyState === 'complete') { stage = 1; appFull(); }
  else if (stage === 1 && whole()) stage = 2;
  else if (stage === 2 && !whole()) { stage = 3; appFull(); }
  else if (stage === 3 && whole()) { stage = 4; appQuit(); }
}, 50);
</script>
HTML
start_bg desktop; d=$!; pids+=($d)
for _ in $(seq 300); do [ "$("$xwin" full)" = full ] && break; sleep 0.1; done
if [ "$("$xwin" full)" = full ]; then
  sleep 0.3
  "$xwin" unfull
  finish "$d" 20; rc=$?
  [ $rc = 0 ] && ok "full screen left through the desktop: the next appFull enters it again" \
    || fail "full screen after the desktop left it: exit $rc"
else
  fail "the window never went full screen"; kill "$d" 2>/dev/null
fi

# 4. A later start while the game runs, minimised, brings its window back and ends
#    at once with 0; the running game ends with 0 on SIGTERM. A page that never
#    quits shows a wrongly opened second window as a timeout.
page stay <<'HTML'
<!doctype html><meta charset="utf-8"><p>läuft</p>
HTML
start_bg stay; first=$!; pids+=($first)
if await_window Normal; then
  "$xwin" iconify
  await_window Iconic || fail "could not minimise the window"
  play stay 10; rc=$?
  [ $rc = 0 ] && ok "a later start hands over with 0" || fail "later start: exit $rc"
  await_window Normal && ok "the running game's window comes back from minimised" \
    || fail "the window stayed minimised"
  kill -0 "$first" 2>/dev/null && ok "the first game still runs" || fail "the first game ended"
  kill -TERM "$first"; wait "$first"; rc=$?
  [ $rc = 0 ] && ok "SIGTERM ends the game with 0" || fail "SIGTERM: exit $rc"
else
  fail "the first game shows no window"
fi

# 5. A crashed page process is started again with the page, which keeps its saves.
page reload <<'HTML'
<!doctype html><meta charset="utf-8"><script>
var n = Number(localStorage.getItem('ladungen') || 0) + 1;
localStorage.setItem('ladungen', String(n));
if (n >= 2) appQuit();
</script>
HTML
ccache="$work/absturz"
SOLVANEI_TEST_PAGE="$work/reload.html" XDG_CACHE_HOME="$ccache" "$probe" 2>>"$work/log" & r=$!; pids+=($r)
if await "$ccache/Solvanei/Daten/localstorage/file__0.localstorage"; then
  sleep 0.5
  webproc=""
  for c in $(cat /proc/"$r"/task/*/children 2>/dev/null); do
    [ "$(cat /proc/"$c"/comm 2>/dev/null)" = WebKitWebProces ] && webproc=$c
  done
  if [ -n "$webproc" ]; then kill -KILL "$webproc"; fi
  finish "$r" 30; rc=$?
  [ -n "$webproc" ] && [ $rc = 0 ] && ok "the page comes back after its process crashed" \
    || fail "crash: page process '${webproc}', exit $rc"
else
  fail "crash: the page stored nothing"
fi

# 6. Two starts at the same moment: one keeps running, the other hands over with 0.
start_bg stay; a=$!; start_bg stay; b=$!; pids+=($a $b)
ended="" running=""
for _ in $(seq 100); do
  if ! kill -0 "$a" 2>/dev/null; then ended=$a running=$b; break; fi
  if ! kill -0 "$b" 2>/dev/null; then ended=$b running=$a; break; fi
  sleep 0.1
done
if [ -n "$ended" ]; then
  wait "$ended"; rc=$?
  sleep 1
  if [ $rc = 0 ] && kill -0 "$running" 2>/dev/null; then ok "two starts at once: one game"; else fail "two starts: exit $rc"; fi
  kill -TERM "$running"; wait "$running"
else
  fail "two starts at once: both still run"
fi

# 7. The game itself with its page: it starts, shows its window, and ends on SIGTERM.
gcache="$work/spiel"
rm -f "$results/xvfb-shot.png"
XDG_CACHE_HOME="$gcache" "$game" 2>>"$work/log" & g=$!; pids+=($g)
if await "$gcache/Solvanei/spiel.html"; then
  # The window opens on the start screen: a picture of more than one colour, and the
  # title's brass lettering where the centred start window (1180 px of the 1600 px
  # screen) has its title, while the veil's corner holds none of it. A page still
  # being laid out is photographed again, for up to 20 s.
  shot="$results/xvfb-shot.png"
  brass() { convert "$shot" -crop "$1" +repage -fuzz 6% -fill black +opaque '#d6a648' -fill white -opaque '#d6a648' \
    -format '%[fx:round(mean*w*h)]' info: 2>/dev/null || echo 0; }
  for _ in $(seq 20); do
    sleep 1
    import -window root "$shot" 2>/dev/null
    spread=$(convert "$shot" -colorspace gray -format '%[fx:round(1000*standard_deviation)]' info: 2>/dev/null || echo 0)
    title=$(brass 290x780+230+20) corner=$(brass 100x100+20+40)
    [ "$spread" -gt 50 ] && [ "$title" -gt 2000 ] && [ "$corner" = 0 ] && break
  done
  if [ "$spread" -gt 50 ] && [ "$title" -gt 2000 ] && [ "$corner" = 0 ]; then
    ok "the window shows the start screen (brass of the title: $title pixels)"
  else
    fail "no start screen in the picture (spread $spread, title $title, corner $corner)"
  fi
  if cmp -s "$root/build/spiel.html" "$gcache/Solvanei/spiel.html"; then ok "the game writes its own page"
  elif [ "$root/build/spiel.html" -nt "$game" ]; then fail "build/spiel.html is newer than the game: build the host again"
  else fail "the game's page file differs from build/spiel.html"; fi
  kill -0 "$g" 2>/dev/null && ok "the game runs (picture in $results/xvfb-shot.png)" || fail "the game ended early"
  # The desktop groups the running game under its menu entry by these names.
  shown=$("$xwin" class)
  [ "$shown" = "$wmclass" ] && ok "the window's class is the menu entry's ($shown)" \
    || fail "window class '$shown', the menu entry expects '$wmclass'"
  kill -TERM "$g"; wait "$g"; rc=$?
  [ $rc = 0 ] && ok "the game ends with 0" || fail "the game: exit $rc"
else
  fail "the game did not write its page"
fi

if [ $failures -gt 0 ]; then
  echo "--- host messages"; tail -n 40 "$work/log"
  exit 1
fi
