# Set-up and build steps shared by ./dev; sourced, not run.
# Installs only what is missing and says what it does.

BUILD_PKGS=(g++ make cmake pkg-config libgtk-3-dev libwebkit2gtk-4.1-dev libgl1-mesa-dri dbus-daemon dbus-bin ca-certificates)
TEST_PKGS=(libgtest-dev xvfb xauth chromium firefox-esr imagemagick matchbox-window-manager fonts-dejavu-core git
  python3-gi gir1.2-webkit2-4.1
  desktop-file-utils appstream dpkg-dev lintian sox)
# Building the Debian package: Depends computed from the program's libraries.
PACKAGE_PKGS=(dpkg-dev)

say() { printf '\033[1m▸ %s\033[0m\n' "$*"; }

as_root() {
  if [ "$(id -u)" = 0 ]; then "$@"; else sudo "$@"; fi
}

missing_packages() {
  local p
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || echo "$p"
  done
}

ensure_packages() {
  local want
  mapfile -t want < <(missing_packages "$@")
  [ ${#want[@]} -eq 0 ] && return 0
  say "installiere Debian-Pakete: ${want[*]}"
  as_root apt-get update -qq
  DEBIAN_FRONTEND=noninteractive as_root apt-get install -y -qq --no-install-recommends "${want[@]}" >/dev/null
}

ensure_node() {
  if ! command -v node >/dev/null || ! command -v npm >/dev/null; then
    say "installiere Node.js und npm (Debian)"
    ensure_packages nodejs npm
  fi
  # npm ci only when the lock file changed since the last install.
  if [ ! -f node_modules/.package-lock.json ] || [ package-lock.json -nt node_modules/.package-lock.json ]; then
    say "npm ci"
    npm ci --no-audit --no-fund --loglevel=error
  fi
}

ensure_setup() {
  case "$1" in
    test) ensure_packages "${BUILD_PKGS[@]}" "${TEST_PKGS[@]}" ;;
    package) ensure_packages "${BUILD_PKGS[@]}" "${PACKAGE_PKGS[@]}" ;;
    *) ensure_packages "${BUILD_PKGS[@]}" ;;
  esac
  ensure_node
}

build_page() {
  say "baue build/spiel.html"
  npx tsx tools/build.ts
}

build_host() {
  say "baue build/solvanei"
  cmake -S host -B build/host -DCMAKE_BUILD_TYPE=Release >/dev/null
  cmake --build build/host -j"$(nproc)"
}

# The Debian package from its own hardened build in build/deb, next to the others in build/.
build_package() {
  say "baue das Debian-Paket"
  local deb
  deb=$(host/package/make-deb.sh build/deb build)
  say "$deb ($(du -k "$deb" | cut -f1) KB)"
}

build_all() {
  build_page
  build_host
}

run_tests() {
  say "Typprüfung (tsc --noEmit)"
  npx tsc --noEmit
  say "Architekturregeln (eslint)"
  npx eslint .
  say "Einheitstests (vitest)"
  npx vitest run
  say "Dauerprobe (3 kurze Spiele nur mit Computerspielern)"
  npm run -s soak -- --games 3 --len 0
  say "Host-Tests (ctest)"
  ctest --test-dir build/host --output-on-failure
  say "Browser-Tests (Chromium, Firefox)"
  npx vitest run -c vitest.e2e.config.ts
  say "alle Tests bestanden"
}
