# Shared by ./run, ./test and ./bench. Sourced, with the project's root as the working directory.

# The packages of packages.txt that this machine lacks, one a line.
missing_packages() {
  local package
  for package in $(grep -v '^#' packages.txt); do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'ok installed' || echo "$package"
  done
}

# Installs them: as root straight away, otherwise through sudo, in the plain form that a sudo rule for apt-get allows.
# Without a way to install, it says in one line what to run, and stops.
install_missing_packages() {
  local missing as_root=()
  mapfile -t missing < <(missing_packages)
  [ ${#missing[@]} -gt 0 ] || return 0

  local install=(apt-get install -y -qq --no-install-recommends "${missing[@]}")
  local by_hand="Brisquel needs the Debian packages of packages.txt: as root, run apt-get update && ${install[*]}"
  if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null || { echo "$by_hand" >&2 && return 1; }
    # Before sudo asks for a password, which it does here if it wants one, the user learns why.
    echo "Installing: ${missing[*]}, through sudo apt-get"
    # Tells whether apt-get is allowed at all.
    if ! sudo -l apt-get >/dev/null 2>&1; then
      echo "$by_hand" >&2
      return 1
    fi
    as_root=(sudo)
  else
    echo "Installing: ${missing[*]}"
  fi

  if ! DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get update -qq ||
    ! DEBIAN_FRONTEND=noninteractive "${as_root[@]}" "${install[@]}"; then
    echo "$by_hand" >&2
    return 1
  fi
}

# build PRESET FOLDER [TARGET...]; JOBS limits the parallel jobs.
build() {
  local preset=$1 folder=$2
  shift 2
  install_missing_packages || return
  [ -f "$folder/build.ninja" ] || cmake --preset "$preset" --log-level=WARNING
  cmake --build "$folder" --parallel "${JOBS:-$(nproc)}" ${1:+--target "$@"}
}
