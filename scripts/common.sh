# Shared steps of run.sh and test.sh.

# Debian packages the build, the tests, the programs and the Debian package need.
REQUIRED_PACKAGES=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev libgl-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-dejavu-core fonts-liberation2
  hunspell-ru
  xvfb xdotool x11-utils
  dpkg-dev file desktop-file-utils appstream man-db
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

# Configures when the folder is new or the options differ from those it was configured
# with, so that a changed option takes effect; then builds.
configure_and_build() {
  local dir=$1
  shift
  local options="$*"
  if [[ ! -f "$dir/build.ninja" || "$(cat "$dir/.configure-options" 2>/dev/null)" != "$options" ]]; then
    cmake -S . -B "$dir" -G Ninja "$@"
    printf '%s' "$options" >"$dir/.configure-options"
  fi
  cmake --build "$dir" -j "$(nproc)"
}

# Puts the default word files, which the build makes (build/words), into a play folder. A
# stamp beside them records the defaults and the files put there, so that files of older
# defaults are replaced, while files a player has since written there are left alone.
#   prepare_word_lists DIR [FROM]
prepare_word_lists() {
  local dir=$1
  local from=${2:-build/words}
  local stamp="$dir/.wordlists-stamp"
  local names=(MORVIKD6.TXT MORVI6_2.TXT)
  local files=("$dir/${names[0]}" "$dir/${names[1]}")
  mkdir -p "$dir"
  if [[ ! -f $from/${names[0]} || ! -f $from/${names[1]} ]]; then
    echo "run.sh: no default word files in $from (the build makes them when hunspell-ru is installed)." >&2
    return
  fi
  local recipe
  recipe="recipe $(cat "$from/${names[0]}" "$from/${names[1]}" | sha256sum | cut -d' ' -f1)"
  if [[ -f ${files[0]} && -f ${files[1]} && -f $stamp ]]; then
    local made
    made="files $(cat "${files[@]}" | sha256sum | cut -d' ' -f1)"
    if [[ $(sed -n 2p "$stamp") != "$made" ]]; then
      echo "run.sh: keeping your own word files in $dir (delete them to get the default ones)." >&2
      return
    fi
    [[ $(sed -n 1p "$stamp") == "$recipe" ]] && return
  fi
  # Both are copied beside their targets first, and the stamp goes before either is
  # replaced: an interrupted copy is made again next time, not taken for the player's own.
  local name
  for name in "${names[@]}"; do cp "$from/$name" "$dir/.$name.new"; done
  rm -f "$stamp"
  for name in "${names[@]}"; do mv -f "$dir/.$name.new" "$dir/$name"; done
  printf '%s\nfiles %s\n' "$recipe" "$(cat "${files[@]}" | sha256sum | cut -d' ' -f1)" >"$stamp"
}
