# Shared steps of run.sh and test.sh.

# Debian packages the build, the tests, the programs and the Debian package need.
REQUIRED_PACKAGES=(
  cmake ninja-build g++ pkg-config
  # The review's chart; Qt Charts' CMake files look for Qt's OpenGL ones, which Debian ships apart.
  qt6-base-dev qt6-charts-dev libqt6opengl6-dev libgl-dev qt6-tools-dev qt6-l10n-tools
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-dejavu-core fonts-liberation2
  hunspell-ru
  xvfb xdotool x11-utils
  strace
  dpkg-dev file desktop-file-utils appstream man-db shared-mime-info
  qt6-translations-l10n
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

# Puts the default word files, which the build makes (build/words), into a play folder;
# with --extended, files that also hold the extended list of rarer nouns, made beside them
# (build/words-extended) by the wordlists tool ($WORDLISTS_TOOL, else the build's). A stamp
# beside the files records the defaults and the files put there, so that files of other
# defaults are replaced, while files a player has since written there are left alone.
#   prepare_word_lists [--extended] DIR [FROM]
prepare_word_lists() {
  local extended=0
  if [[ ${1:-} == --extended ]]; then
    extended=1
    shift
  fi
  local dir=$1
  local from=${2:-build/words}
  local stamp="$dir/.wordlists-stamp"
  local names=(MORVIKD6.TXT MORVI6_2.TXT)
  local files=("$dir/${names[0]}" "$dir/${names[1]}")
  mkdir -p "$dir"
  if [[ $extended == 1 ]]; then
    make_extended_word_files "$from-extended" || return 1
    from="$from-extended"
  fi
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

# The word files with the extended list too, in DIR; made again when an input is newer.
make_extended_word_files() {
  local dir=$1
  local tool=${WORDLISTS_TOOL:-build/tools/wordlists/wordlists}
  local source=/usr/share/hunspell/ru_RU.dic
  local inputs=("$source" words/added.txt words/extended.txt words/dropped.txt "$tool")
  if [[ -f $dir/MORVIKD6.TXT && -f $dir/MORVI6_2.TXT ]]; then
    local input newer=0
    for input in "${inputs[@]}"; do [[ $input -nt $dir/MORVIKD6.TXT ]] && newer=1; done
    [[ $newer == 0 ]] && return
  fi
  if [[ ! -x $tool || ! -f $source ]]; then
    echo "run.sh: cannot make the extended word lists ($source or the wordlists tool is missing)." >&2
    return 1
  fi
  mkdir -p "$dir"
  "$tool" "$source" "$dir" --add words/added.txt --add words/extended.txt --drop words/dropped.txt
}
