# Shared by ./run, ./test and ./bench. Sourced, with the project's root as the working directory.

install_missing_packages() {
  local package missing=() as_root=()
  for package in $(grep -v '^#' packages.txt); do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'ok installed' || missing+=("$package")
  done
  [ ${#missing[@]} -gt 0 ] || return 0

  echo "Installing: ${missing[*]}"
  [ "$(id -u)" -eq 0 ] || as_root=(sudo)
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET FOLDER [TARGET...]; JOBS limits the parallel jobs.
build() {
  local preset=$1 folder=$2
  shift 2
  install_missing_packages
  [ -f "$folder/build.ninja" ] || cmake --preset "$preset" --log-level=WARNING
  cmake --build "$folder" --parallel "${JOBS:-$(nproc)}" ${1:+--target "$@"}
}
