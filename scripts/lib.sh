# Shared by scripts/play and scripts/test: makes sure the Debian packages are there.
# shellcheck shell=bash

GLUMO_PACKAGES=(
  cmake g++ make pkg-config
  libsdl2-dev libsdl2-ttf-dev libgles-dev libegl-dev libglm-dev libbullet-dev libopenal-dev
  libsqlite3-dev libspdlog-dev libfmt-dev libcli11-dev nlohmann-json3-dev libstb-dev libtweeny-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth fonts-dejavu-core fontconfig libfontconfig-dev clang-format
  dpkg-dev file desktop-file-utils appstream
  python3 python3-matplotlib
)

glumo_root() { cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd; }

# Installs whatever of GLUMO_PACKAGES is missing: apt-get as root, sudo otherwise; when neither
# works, prints the exact command and fails. Says nothing when all is there.
glumo_install_packages() {
  local missing=()
  local pkg
  for pkg in "${GLUMO_PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' || missing+=("$pkg")
  done
  [ ${#missing[@]} -eq 0 ] && return 0

  local command="apt-get update && DEBIAN_FRONTEND=noninteractive apt-get install -y ${missing[*]}"
  echo "glumo: installing ${missing[*]}"
  if [ "$(id -u)" -eq 0 ]; then
    bash -c "$command" >/tmp/glumo-apt.log 2>&1 || { cat /tmp/glumo-apt.log; echo "glumo: package install failed"; return 1; }
  elif command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then
    sudo bash -c "$command" >/tmp/glumo-apt.log 2>&1 || { cat /tmp/glumo-apt.log; echo "glumo: package install failed"; return 1; }
  else
    echo "glumo: some packages are missing; install them with:"
    echo "  sudo bash -c '$command'"
    return 1
  fi
}

# Configures the preset once (again when the presets change), then builds incrementally.
glumo_build() {
  local preset=$1
  shift
  local root
  root=$(glumo_root)
  cd "$root" || return 1
  # Again when the presets changed since, so a build folder never keeps an old preset's options.
  if [ ! -f "build/$preset/CMakeCache.txt" ] || [ CMakePresets.json -nt "build/$preset/CMakeCache.txt" ]; then
    cmake --preset "$preset" >"/tmp/glumo-configure-$preset.log" 2>&1 ||
      { cat "/tmp/glumo-configure-$preset.log"; return 1; }
  fi
  cmake --build "build/$preset" -j "$(nproc)" "$@"
}
