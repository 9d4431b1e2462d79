# Shared steps of run.sh and test.sh.

# Debian packages the build, the tests and the programs need.
REQUIRED_PACKAGES=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev libgl-dev qt6-tools-dev qt6-l10n-tools
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-dejavu-core fonts-liberation2
  hunspell-ru
  xvfb xdotool x11-utils
  strace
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

# Makes the two word files in a play folder: the nouns of Debian's Russian hunspell
# dictionary with the committed corrections in words/, and with --extended the extended list
# of rarer nouns too. A stamp beside them records the recipe (the lists applied and a checksum
# of every input) and the files it made, so that files of another recipe are made again,
# while files a player has since written there are left alone.
#   prepare_word_lists [--extended] DIR [WORDLISTS_TOOL]
prepare_word_lists() {
  local added=(words/added.txt)
  if [[ ${1:-} == --extended ]]; then
    added+=(words/extended.txt)
    shift
  fi
  local dir=$1
  local tool=${2:-build/tools/wordlists/wordlists}
  local source=/usr/share/hunspell/ru_RU.dic
  local stamp="$dir/.wordlists-stamp"
  local files=("$dir/MORVIKD6.TXT" "$dir/MORVI6_2.TXT")
  local list lists=()
  for list in "${added[@]}"; do lists+=(--add "$list"); done
  lists+=(--drop words/dropped.txt)
  mkdir -p "$dir"
  if [[ ! -x $tool || ! -f $source ]]; then
    echo "run.sh: cannot prepare the word lists ($source or the wordlists tool is missing)." >&2
    return
  fi
  local recipe
  recipe="recipe ${lists[*]} $(cat "$source" "${added[@]}" words/dropped.txt tools/wordlists/*.h tools/wordlists/*.cpp |
    sha256sum | cut -d' ' -f1)"
  if [[ -f ${files[0]} && -f ${files[1]} && -f $stamp ]]; then
    local made
    made="files $(cat "${files[@]}" | sha256sum | cut -d' ' -f1)"
    if [[ $(sed -n 2p "$stamp") != "$made" ]]; then
      echo "run.sh: keeping your own word files in $dir (delete them to get the default ones)." >&2
      return
    fi
    [[ $(sed -n 1p "$stamp") == "$recipe" ]] && return
  fi
  "$tool" "$source" "$dir" "${lists[@]}" || return 1
  printf '%s\nfiles %s\n' "$recipe" "$(cat "${files[@]}" | sha256sum | cut -d' ' -f1)" >"$stamp"
}
