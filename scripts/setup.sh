#!/usr/bin/env bash
# Installs the Debian packages the calculator needs to build, run and test.
set -euo pipefail
pkgs=(build-essential cmake ninja-build qt6-base-dev libgl-dev libgtest-dev libgmock-dev
      googletest libbenchmark-dev fonts-dejavu-core fonts-dejavu-extra fonts-liberation2
      fonts-urw-base35)
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""; [ "$(id -u)" -eq 0 ] || SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq "${missing[@]}"
fi
