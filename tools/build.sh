#!/usr/bin/env bash
# Usage: tools/build.sh PRESET [TARGET...]
# Installs what tools/packages.txt lists and the machine lacks, then builds. All it says goes to standard error.
set -euo pipefail
cd "$(dirname "$0")/.."
exec >&2

install_missing_packages() {
  if ! command -v dpkg-query >/dev/null; then
    echo "This is not Debian: see that you have what tools/packages.txt lists."
    return
  fi
  local installed missing=() sudo=()
  installed=$(dpkg-query -W -f '${db:Status-Status} ${Package}\n')
  for package in $(sed 's/#.*//' tools/packages.txt); do
    grep -qxF "installed $package" <<<"$installed" || missing+=("$package")
  done
  ((${#missing[@]})) || return 0
  echo "Installing ${missing[*]}"
  ((EUID == 0)) || sudo=(sudo)
  "${sudo[@]}" apt-get update -qq
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

preset=$1
shift
# Standard input belongs to whatever runs after the build.
install_missing_packages </dev/null
cmake --preset "$preset" --log-level=WARNING >/dev/null
cmake --build --preset "$preset" --target "${@:-all}"
