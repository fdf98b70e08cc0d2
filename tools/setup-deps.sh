#!/usr/bin/env bash
# Installs the Debian packages TORVI needs to build, run and test, when any of them is missing, and
# makes the German locale (decimal comma) available for the tests that check that no number in a file
# follows the locale.
set -euo pipefail
# apt-get, dpkg and locale-gen need the system folders: a shell started by plain `su` or with a short PATH
# (PATH=/usr/bin:/bin) has none of the sbin folders, where locale-gen, ldconfig and start-stop-daemon lie.
for dir in /usr/local/sbin /usr/sbin /sbin; do
  case ":$PATH:" in *":$dir:"*) ;; *) PATH="$PATH:$dir" ;; esac
done
export PATH
# qt6-qpa-plugins: the platform plugins (xcb, offscreen); qt6-translations-l10n: Qt's own texts in
# Japanese; fonts-vlgothic: the fixed-pitch Japanese Gothic of the result viewer; locales: the data
# from which de_DE.UTF-8 is generated; clang-format: the formatting check of the test command.
packages=(build-essential cmake g++ libgtest-dev libgmock-dev googletest qt6-base-dev qt6-qpa-plugins
          qt6-translations-l10n clang-format fonts-ipafont-gothic fonts-vlgothic fonts-liberation locales)
SUDO=""
[ "$(id -u)" -eq 0 ] || SUDO="sudo"
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq "${missing[@]}" >/dev/null
fi
if ! locale -a 2>/dev/null | grep -qix 'de_DE\.utf-\?8'; then
  echo "Generating the locale de_DE.UTF-8"
  if grep -q '^# *de_DE\.UTF-8 UTF-8' /etc/locale.gen; then
    $SUDO sed -i 's/^# *\(de_DE\.UTF-8 UTF-8\)/\1/' /etc/locale.gen
  elif ! grep -q '^de_DE\.UTF-8 UTF-8' /etc/locale.gen; then
    echo 'de_DE.UTF-8 UTF-8' | $SUDO tee -a /etc/locale.gen >/dev/null
  fi
  $SUDO locale-gen >/dev/null
fi
