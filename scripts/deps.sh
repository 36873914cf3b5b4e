# Sourced by run.sh and test.sh: installs the Debian packages the build needs, only those
# that are missing, and says so when it does.
ARCADE_PACKAGES=(
  cmake g++ ninja-build pkg-config
  libsdl2-dev libsdl2-ttf-dev libepoxy-dev libgles-dev libegl-dev libegl1 libegl-mesa0 libgles2 libgl1-mesa-dri
  libbox2d-dev libbullet-dev libopenal-dev libfreetype-dev libvorbis-dev
  nlohmann-json3-dev libglm-dev libstb-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-dejavu-core fonts-font-awesome
)

arcade_install_deps() {
  local missing=()
  local p
  for p in "${ARCADE_PACKAGES[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
      missing+=("$p")
    fi
  done
  if [ ${#missing[@]} -eq 0 ]; then
    return 0
  fi
  echo "Installing missing packages: ${missing[*]}"
  local sudo=""
  if [ "$(id -u)" -ne 0 ]; then
    if command -v sudo >/dev/null 2>&1; then
      sudo="sudo"
    else
      echo "These packages are missing and this user cannot install them: ${missing[*]}" >&2
      return 1
    fi
  fi
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get update -q || true
  $sudo apt-get install -y -q "${missing[@]}"
}

# Configures and builds a preset incrementally: every target, or the ones named after the
# preset. Configuring each time (about a second) finds source files added since the last
# run; the build itself does nothing when nothing changed.
arcade_build() {
  local preset=$1
  shift
  cmake --preset "$preset" >/dev/null
  local targets=()
  [ $# -gt 0 ] && targets=(--target "$@")
  cmake --build --preset "$preset" -j "$(nproc)" "${targets[@]}"
}
