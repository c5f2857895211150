#!/usr/bin/env bash
# Installs what the project needs from Debian's packages, only what is missing.
#   scripts/setup.sh          build and run
#   scripts/setup.sh --test   also what the tests need
#   scripts/setup.sh --bench  also what the benchmarks need
set -euo pipefail

test_locale=""  # a locale with ',' as decimal point: numbers must not follow it
packages=(g++ cmake ninja-build libcurl4-openssl-dev python3 python3-pyftpdlib ghostscript
          pkg-config libqpdf-dev qt6-base-dev fonts-dejavu-core)
for arg in "$@"; do
  case "$arg" in
    --test) packages+=(libgtest-dev qpdf poppler-utils libtasn1-doc clang libclang-rt-14-dev
                       xvfb xauth dbus at-spi2-core python3-pyatspi imagemagick locales)
            test_locale=de_DE.UTF-8 ;;
    --bench) packages+=(time bc curl qpdf poppler-utils) ;;
    *) echo "setup.sh: unknown option $arg" >&2; exit 2 ;;
  esac
done

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$p")
done
sudo=""
[[ $(id -u) -eq 0 ]] || sudo="sudo"
if [[ ${#missing[@]} -gt 0 ]]; then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get update -qq >/dev/null
  $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi
if [[ -n "$test_locale" ]] && ! locale -a | grep -qix "${test_locale/UTF-8/utf8}"; then
  echo "Generating the locale $test_locale"
  $sudo sed -i "s/^# *${test_locale} UTF-8/${test_locale} UTF-8/" /etc/locale.gen
  $sudo locale-gen >/dev/null
fi
