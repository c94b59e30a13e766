# Shared by scripts/play and scripts/test: makes sure the Debian packages are there.
# shellcheck shell=bash

GLUMO_PACKAGES=(
  cmake g++ make pkg-config
  libsdl2-dev libsdl2-ttf-dev libgles-dev libegl-dev libglm-dev libbullet-dev libopenal-dev
  libsqlite3-dev libspdlog-dev libfmt-dev libcli11-dev nlohmann-json3-dev libstb-dev libtweeny-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth openbox x11-utils fonts-dejavu-core fontconfig libfontconfig-dev clang-format
  dpkg-dev file desktop-file-utils appstream lintian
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
  local log
  log="$(glumo_root)/build/apt.log"
  mkdir -p "$(dirname "$log")"
  echo "glumo: installing ${missing[*]}"
  if [ "$(id -u)" -eq 0 ]; then
    bash -c "$command" >"$log" 2>&1 || { cat "$log"; echo "glumo: package install failed"; return 1; }
  elif command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then
    sudo bash -c "$command" >"$log" 2>&1 || { cat "$log"; echo "glumo: package install failed"; return 1; }
  else
    echo "glumo: some packages are missing; install them with:"
    echo "  sudo bash -c '$command'"
    return 1
  fi
}

# Runs a long step as one stage: "glumo: NAME..." when it starts and "glumo: NAME: done in N s"
# (or "failed after N s") when it ends, so a slow run shows where it is.
glumo_stage() {
  local name=$1
  shift
  local start=$SECONDS
  echo "glumo: $name..."
  if "$@"; then
    echo "glumo: $name: done in $((SECONDS - start)) s"
  else
    local status=$?
    echo "glumo: $name: failed after $((SECONDS - start)) s"
    return $status
  fi
}

# Passes the build's "[ 40%]" lines on once per tenth, so the terminal shows it moving.
glumo_build_progress() {
  local shown=-1 line percent
  while IFS= read -r line; do
    [[ $line =~ ^\[\ *([0-9]+)%\] ]] || continue
    percent=${BASH_REMATCH[1]}
    if [ $((percent / 10)) -gt "$shown" ]; then
      shown=$((percent / 10))
      echo "glumo:   ${percent}%"
    fi
  done
}

# Configures the preset once (again when the presets change), then builds incrementally, as a
# stage of its own. Everything the tools say goes to build/PRESET/build.log (configure.log for the
# configuring), inside the build folder, so two checkouts never share a log; on failure its end is
# shown.
glumo_build() {
  glumo_stage "building $1" glumo_build_quietly "$@"
}

glumo_build_quietly() {
  local preset=$1
  shift
  local root
  root=$(glumo_root)
  cd "$root" || return 1
  local folder="build/$preset"
  mkdir -p "$folder"
  # Again when the presets changed since, so a build folder never keeps an old preset's options.
  if [ ! -f "$folder/CMakeCache.txt" ] || [ CMakePresets.json -nt "$folder/CMakeCache.txt" ]; then
    cmake --preset "$preset" >"$folder/configure.log" 2>&1 ||
      { cat "$folder/configure.log"; return 1; }
  fi
  # pipefail (every script sets it) makes the pipe fail when the build does.
  cmake --build "$folder" -j "${GLUMO_JOBS:-$(nproc)}" "$@" 2>&1 | tee "$folder/build.log" | glumo_build_progress && return 0
  tail -n 80 "$folder/build.log"
  echo "glumo: the whole log is $root/$folder/build.log"
  return 1
}
