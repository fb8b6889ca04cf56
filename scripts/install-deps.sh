#!/usr/bin/env bash
# Installs the Debian 12 packages the project builds, tests and runs with.
# Idempotent: apt-get runs only when something is missing.
set -euo pipefail

PKGS=(
  build-essential cmake ninja-build pkg-config git
  qtbase5-dev qtmultimedia5-dev qttools5-dev qttools5-dev-tools libqt5svg5-dev
  qt5keychain-dev
  libavcodec-dev libavformat-dev libswscale-dev libavutil-dev
  libsqlite3-dev sqlite3
  libspandsp-dev
  nettle-dev
  ffmpeg
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-dev lld
  xvfb xauth
  python3
  iproute2 iptables
  tinyproxy dante-server
)

# Further packages of a folder: one name per line in scripts/packages.d/*.list.
for f in "$(dirname "$0")"/packages.d/*.list; do
  [ -e "$f" ] || continue
  while read -r p _; do
    case "$p" in ''|'#'*) ;; *) PKGS+=("$p") ;; esac
  done < "$f"
done

missing=()
for p in "${PKGS[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""
  if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -q
  $SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
# The proxy daemons are started by the tests themselves, not as services.
for svc in tinyproxy danted; do
  if command -v systemctl >/dev/null 2>&1 && systemctl is-active --quiet "$svc" 2>/dev/null; then
    systemctl stop "$svc" 2>/dev/null || true
  fi
done
exit 0
