# Shared by scripts/web and the web tests: Debian's emscripten, the libraries' sources from
# `apt-get source`, their builds (cached per source version) and the game's.
# shellcheck shell=bash

GLUMO_WEB_PACKAGES=(emscripten dpkg-dev tcl python3 libglm-dev libspdlog-dev libfmt-dev libcli11-dev
  nlohmann-json3-dev libstb-dev libtweeny-dev fonts-dejavu-core nodejs)
# What the browser tests add: Debian's Chromium, which playwright-core drives.
GLUMO_WEB_TEST_PACKAGES=(chromium)
# The libraries the game links, by Debian source package.
GLUMO_WEB_SOURCES=(freetype libsdl2 libsdl2-ttf bullet sqlite3)

# emcc runs parts of itself in node, which needs Debian's node modules at -O1 and above.
export NODE_PATH=/usr/share/nodejs
export EM_FROZEN_CACHE=1

glumo_web_root() { glumo_root; }
# Build jobs: GLUMO_JOBS when set, else the cores there are, three at most (the machine is shared).
glumo_web_jobs() {
  if [ -n "${GLUMO_JOBS:-}" ]; then
    echo "$GLUMO_JOBS"
    return
  fi
  local n
  n=$(nproc)
  echo $((n < 3 ? n : 3))
}
glumo_web_dir() { echo "$(glumo_root)/build/web"; }

glumo_web_install_packages() {
  # glumo_install_packages reads GLUMO_PACKAGES; a local copy keeps the desktop's list intact.
  local GLUMO_PACKAGES=("${GLUMO_WEB_PACKAGES[@]}" "$@")
  glumo_install_packages
}

# playwright-core for the page's tests, as tests/web/package-lock.json pins it (no browser
# download: it drives Debian's chromium).
glumo_web_test_modules() {
  local dir
  dir="$(glumo_root)/tests/web"
  command -v npm >/dev/null 2>&1 || { echo "web: npm is missing (it comes with Node.js)"; return 1; }
  if [ ! -d "$dir/node_modules/playwright-core" ] || [ "$dir/package-lock.json" -nt "$dir/node_modules" ]; then
    local log
    log="$(glumo_root)/build/web/npm.log"
    mkdir -p "$(dirname "$log")"
    (cd "$dir" && npm ci --no-audit --no-fund >"$log" 2>&1) || { cat "$log"; return 1; }
  fi
}

# Runs a command as root: directly, or through sudo; false with the command printed otherwise.
glumo_web_as_root() {
  if [ "$(id -u)" -eq 0 ]; then
    "$@"
  elif command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then
    sudo "$@"
  else
    echo "web: needs root for: $*"
    return 1
  fi
}

# `apt-get source` needs deb-src entries: the same archives and suites as the machine's deb ones,
# written once to /etc/apt/sources.list.d/glumo-deb-src.* when none is there yet.
glumo_web_ensure_deb_src() {
  if apt-cache showsrc --only-source sqlite3 2>/dev/null | grep -q '^Package:'; then
    return 0
  fi
  local tmp
  tmp=$(mktemp -d)
  # deb822 files: every stanza whose Types has deb, as deb-src.
  local f
  for f in /etc/apt/sources.list.d/*.sources; do
    [ -f "$f" ] || continue
    case $f in */glumo-deb-src.sources) continue ;; esac
    awk 'BEGIN { RS = ""; ORS = "\n\n" }
      /(^|\n)Types:[^\n]*(^|[ \t])deb([ \t]|\n|$)/ {
        n = split($0, lines, "\n"); out = ""
        for (i = 1; i <= n; i++) {
          if (lines[i] ~ /^Types:/) lines[i] = "Types: deb-src"
          if (lines[i] ~ /^#/) continue
          out = out lines[i] "\n"
        }
        printf "%s\n", out
      }' "$f" >>"$tmp/glumo-deb-src.sources"
  done
  # One-line files: each "deb" line again as "deb-src".
  for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [ -f "$f" ] || continue
    case $f in */glumo-deb-src.list) continue ;; esac
    sed -n 's/^[[:space:]]*deb[[:space:]]/deb-src /p' "$f" >>"$tmp/glumo-deb-src.list"
  done
  local wrote=0
  for f in "$tmp"/glumo-deb-src.sources "$tmp"/glumo-deb-src.list; do
    if [ -s "$f" ]; then
      echo "web: adding the source archives: /etc/apt/sources.list.d/$(basename "$f")"
      glumo_web_as_root cp "$f" /etc/apt/sources.list.d/ || return 1
      wrote=1
    fi
  done
  rm -rf "$tmp"
  [ $wrote -eq 1 ] || { echo "web: no deb entry found to mirror as deb-src"; return 1; }
  local log
  log="$(glumo_root)/build/web/apt-update.log"
  mkdir -p "$(dirname "$log")"
  glumo_web_as_root apt-get update >"$log" 2>&1 || { cat "$log"; return 1; }
}

# The newest source version apt would fetch for a package.
glumo_web_source_version() {
  apt-cache showsrc --only-source "$1" | sed -n 's/^Version: //p' | sort -V | tail -n 1
}

# Fetches and unpacks a source package under deps/src once per version; prints its folder.
glumo_web_fetch() {
  local pkg=$1 version=$2
  local dir
  dir="$(glumo_web_dir)/deps/src/${pkg}_${version}"
  if [ ! -f "$dir/.unpacked" ]; then
    rm -rf "$dir"
    mkdir -p "$dir"
    (cd "$dir" && apt-get source --only-source "$pkg=$version" >"$dir/../${pkg}.fetch.log" 2>&1) ||
      { cat "$dir/../${pkg}.fetch.log" >&2; return 1; }
    touch "$dir/.unpacked"
  fi
  # The unpacked tree is the one folder apt-get source made.
  find "$dir" -mindepth 1 -maxdepth 1 -type d | head -n 1
}

# Every dependency, built with emcc into deps/prefix; a stamp per package and version says it is
# there, so a new source version rebuilds that package alone.
glumo_web_deps() {
  glumo_web_ensure_deb_src
  local web prefix pkg version src stamp start
  web=$(glumo_web_dir)
  prefix="$web/deps/prefix"
  mkdir -p "$prefix" "$web/deps/build"
  for pkg in "${GLUMO_WEB_SOURCES[@]}"; do
    version=$(glumo_web_source_version "$pkg")
    [ -n "$version" ] || { echo "web: no source package $pkg"; return 1; }
    stamp="$web/deps/${pkg}_${version}.built"
    [ -f "$stamp" ] && continue
    start=$SECONDS
    echo "web: building $pkg $version with emscripten"
    src=$(glumo_web_fetch "$pkg" "$version")
    rm -f "$web/deps/${pkg}"_*.built
    "glumo_web_build_$(echo "$pkg" | tr '-' '_')" "$src" "$prefix" "$web/deps/build/$pkg" \
      >"$web/deps/$pkg.build.log" 2>&1 || {
      tail -n 60 "$web/deps/$pkg.build.log"
      echo "web: building $pkg failed; the whole log is $web/deps/$pkg.build.log"
      return 1
    }
    touch "$stamp"
    echo "web: $pkg built in $((SECONDS - start)) s"
  done
}

# The flags every dependency is built with: optimised, and JS exceptions as the game uses them.
GLUMO_WEB_DEP_FLAGS="-O2 -fexceptions"

glumo_web_cmake_dep() {
  local src=$1 prefix=$2 build=$3
  shift 3
  rm -rf "$build"
  emcmake cmake -S "$src" -B "$build" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DCMAKE_FIND_ROOT_PATH="$prefix" -DCMAKE_PREFIX_PATH="$prefix" -DBUILD_SHARED_LIBS=OFF \
    -DCMAKE_C_FLAGS="$GLUMO_WEB_DEP_FLAGS" -DCMAKE_CXX_FLAGS="$GLUMO_WEB_DEP_FLAGS" "$@"
  cmake --build "$build" -j "${GLUMO_WEB_JOBS:-$(glumo_web_jobs)}"
  cmake --install "$build"
}

glumo_web_build_freetype() {
  glumo_web_cmake_dep "$@" -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
    -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
}

glumo_web_build_libsdl2() {
  # Single-threaded, as the game is in the browser; SDL's own Emscripten back ends for video,
  # events and audio.
  glumo_web_cmake_dep "$@" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_THREADS=OFF \
    -DSDL_PTHREADS=OFF
}

glumo_web_build_libsdl2_ttf() {
  glumo_web_cmake_dep "$@" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_SAMPLES=OFF \
    -DSDL2TTF_INSTALL=ON
}

glumo_web_build_bullet() {
  # The parts the engine links, in single precision as Debian's desktop build.
  glumo_web_cmake_dep "$@" -DUSE_DOUBLE_PRECISION=OFF -DBUILD_BULLET2_DEMOS=OFF -DBUILD_CPU_DEMOS=OFF \
    -DBUILD_OPENGL3_DEMOS=OFF -DBUILD_EXTRAS=OFF -DBUILD_UNIT_TESTS=OFF -DBUILD_PYBULLET=OFF \
    -DBUILD_BULLET3=OFF -DINSTALL_LIBS=ON -DUSE_GRAPHICAL_BENCHMARK=OFF -DUSE_GLUT=OFF
}

glumo_web_build_sqlite3() {
  # The amalgamation is generated by the source tree's own tools (native), then compiled with emcc.
  local src=$1 prefix=$2 build=$3
  rm -rf "$build"
  mkdir -p "$build" "$prefix/include" "$prefix/lib"
  (cd "$build" && "$src/configure" --disable-tcl --disable-readline >/dev/null && make sqlite3.c sqlite3.h)
  # One thread, no extensions loaded from files: the browser has neither.
  emcc $GLUMO_WEB_DEP_FLAGS -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION -c "$build/sqlite3.c" \
    -o "$build/sqlite3.o"
  emar rcs "$prefix/lib/libsqlite3.a" "$build/sqlite3.o"
  cp "$build/sqlite3.h" "$src/src/sqlite3ext.h" "$prefix/include/" 2>/dev/null ||
    cp "$build/sqlite3.h" "$prefix/include/"
}

# The header-only libraries, each by its own folder: never all of /usr/include, whose glibc
# headers are not emscripten's.
glumo_web_private_includes() {
  local inc
  inc="$(glumo_web_dir)/deps/include"
  mkdir -p "$inc"
  local name
  for name in glm spdlog fmt nlohmann CLI stb tweeny; do
    [ -e "/usr/include/$name" ] && ln -sfn "/usr/include/$name" "$inc/$name"
  done
  # tweeny's top header sits beside its folder.
  for name in /usr/include/tweeny*.h; do
    [ -e "$name" ] && ln -sf "$name" "$inc/$(basename "$name")"
  done
  echo "$inc"
}

# The game: the web preset (emscripten's toolchain) builds the page's program and the headless
# one that node runs.
glumo_web_build_game() {
  local root web
  root=$(glumo_root)
  web=$(glumo_web_dir)
  glumo_web_private_includes >/dev/null
  cd "$root" || return 1
  if [ ! -f "$web/game/CMakeCache.txt" ] || [ CMakePresets.json -nt "$web/game/CMakeCache.txt" ]; then
    cmake --preset web >"$web/configure.log" 2>&1 || { cat "$web/configure.log"; return 1; }
  fi
  cmake --build "$web/game" -j "${GLUMO_WEB_JOBS:-$(glumo_web_jobs)}" >"$web/build.log" 2>&1 ||
    { { grep -B2 -A12 -m5 'error' "$web/build.log" || tail -n 60 "$web/build.log"; } | cut -c1-400
      echo "web: the build failed; the whole log is $web/build.log"
      return 1; }
  echo "web: the page is in $web/site"
}
