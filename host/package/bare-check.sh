#!/usr/bin/env bash
# The package on a bare Debian, as a player meets it. Run as root in a fresh system,
# e.g. from the project's root, with the package built beforehand (./dev package):
#   mkdir -p /dev/shm/solvanei && cp build/solvanei_*.deb /dev/shm/solvanei/
#   ../shared/tools/bare-debian-check bash host/package/bare-check.sh /dev/shm/solvanei/solvanei_1.0_amd64.deb
# Installs the package with apt-get (which must bring the libraries itself), starts
# the game as a user under Xvfb, photographs the screen next to the package, quits
# the game and removes the package, which must leave none of its files behind.
set -euo pipefail
deb=$(realpath "$1")
out=$(dirname "$deb")
export DEBIAN_FRONTEND=noninteractive
step() { echo "== $*"; }

apt-get update -qq
if dpkg -s libwebkit2gtk-4.1-0 >/dev/null 2>&1; then
  echo "WebKitGTK is already installed: this is no bare system"; exit 1
fi
step "apt-get install ./$(basename "$deb")"
cp "$deb" /root/
(cd /root && apt-get install -y -q "./$(basename "$deb")") | grep -E '^(Need to get|After this|Setting up solvanei)' || true
dpkg -s libwebkit2gtk-4.1-0 libgtk-3-0 | grep -E '^(Package|Status)'
files=$(dpkg -L solvanei)

step "the tools to look at the screen"
apt-get install -y -qq --no-install-recommends xvfb xauth imagemagick x11-utils >/dev/null

step "solvanei --version, solvanei --help, as a player"
chmod 755 /  # a system made in a private temporary folder keeps its mode
id spieler >/dev/null 2>&1 || useradd -m spieler
su - spieler -c 'command -v solvanei; solvanei --version; solvanei --help | head -1'
rc=0; su - spieler -c 'solvanei --falsch' || rc=$?
echo "an unknown argument: exit $rc"
step "the game under Xvfb"
cat > /tmp/play.sh <<'PLAY'
solvanei 2>/tmp/solvanei.log & game=$!
for _ in $(seq 60); do xwininfo -root -tree | grep -q '"Solvanei"' && break; sleep 0.5; done
sleep 20  # a first start on a fresh system takes a while to lay out and paint
xwininfo -root -tree | grep '"Solvanei"' | head -1
import -window root /tmp/bare-shot.png
kill -TERM $game; wait $game; echo "the game ended with $?"
cat /tmp/solvanei.log
PLAY
chmod 755 /tmp/play.sh
su - spieler -c 'xvfb-run -a -s "-screen 0 1440x900x24" sh /tmp/play.sh'
cp /tmp/bare-shot.png "$out/bare-shot.png" && echo "screenshot: $out/bare-shot.png"

step "apt-get remove solvanei"
apt-get remove -y -q solvanei | grep -E '^(Removing|The following packages will be REMOVED)' || true
echo "status: $(dpkg-query -W -f='${db:Status-Abbrev}' solvanei 2>/dev/null || echo 'not known to dpkg')"
left=0
while read -r f; do
  if [ -f "$f" ] || [ -L "$f" ]; then echo "left behind: $f"; left=1; fi
done <<<"$files"
[ -d /usr/share/doc/solvanei ] && { echo "left behind: /usr/share/doc/solvanei"; left=1; }
[ $left = 0 ] && echo "nothing of the package is left"
exit $left
