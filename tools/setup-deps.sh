#!/usr/bin/env bash
# Installs the Debian packages TORVI needs to build, run and test, when any of them is missing.
set -euo pipefail
# qt6-qpa-plugins: the platform plugins (xcb, offscreen); qt6-translations-l10n: Qt's own texts in
# Japanese; fonts-vlgothic: the fixed-pitch Japanese Gothic of the result viewer.
packages=(build-essential cmake g++ libgtest-dev libgmock-dev googletest qt6-base-dev qt6-qpa-plugins
          qt6-translations-l10n fonts-ipafont-gothic fonts-vlgothic fonts-liberation)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  SUDO=""
  [ "$(id -u)" -eq 0 ] || SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq "${missing[@]}" >/dev/null
fi
