# Shared steps of run.sh and test.sh.

# Debian packages the build, the tests and the programs need.
REQUIRED_PACKAGES=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev libgl-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-dejavu-core fonts-liberation2
  hunspell-ru
  xvfb xdotool x11-utils
)

ensure_packages() {
  local missing=()
  for p in "${REQUIRED_PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  if [[ ${#missing[@]} -gt 0 ]]; then
    echo "Installing: ${missing[*]}"
    local sudo=()
    [[ $(id -u) -ne 0 ]] && sudo=(sudo)
    "${sudo[@]}" apt-get update
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
  fi
}

configure_and_build() {
  local dir=$1
  shift
  if [[ ! -f "$dir/build.ninja" ]]; then
    cmake -S . -B "$dir" -G Ninja "$@"
  fi
  cmake --build "$dir" -j "$(nproc)"
}

# Makes the two word files in a play folder from Debian's Russian hunspell dictionary.
prepare_word_lists() {
  local dir=$1
  mkdir -p "$dir"
  if [[ ! -f "$dir/MORVIKD6.TXT" || ! -f "$dir/MORVI6_2.TXT" ]]; then
    local source=/usr/share/hunspell/ru_RU.dic
    if [[ -x build/tools/wordlists/wordlists && -f "$source" ]]; then
      build/tools/wordlists/wordlists "$source" "$dir"
    else
      echo "run.sh: cannot prepare the word lists ($source or the wordlists tool is missing)." >&2
    fi
  fi
}
