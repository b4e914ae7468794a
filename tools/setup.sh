#!/bin/sh
# Installs the Debian packages the build needs, only those that are missing.
set -eu
pkgs="cmake ninja-build g++ qt6-base-dev libcups2-dev fonts-wqy-microhei libgtest-dev libgmock-dev libbenchmark-dev poppler-utils xvfb openbox libxcb1-dev"
missing=""
for p in $pkgs; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
[ -z "$missing" ] && exit 0
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq $missing
