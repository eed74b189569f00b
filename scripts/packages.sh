# The Debian packages that each job needs, and how to get them. Sourced by the other scripts.

desktop_packages=(g++ cmake ninja-build pkg-config libsdl2-dev libcairo2-dev libpng-dev
  libpugixml-dev libgtest-dev libgmock-dev libbenchmark-dev)
web_packages=(emscripten node-acorn python3)
test_packages=(clang-format xvfb xauth xdotool chromium)

# Installs those of the named packages that are missing, and says so.
install_missing() {
  local package missing=() as_root=()
  if ! command -v dpkg-query >/dev/null; then
    echo "This is not Debian; going on in the hope that these are installed: $*" >&2
    return
  fi
  for package in "$@"; do
    dpkg-query -W -f '${db:Status-Status}\n' "$package" 2>/dev/null | grep -qx installed ||
      missing+=("$package")
  done
  ((${#missing[@]})) || return 0
  echo "Installing missing Debian packages: ${missing[*]}"
  ((EUID == 0)) || as_root=(sudo)
  "${as_root[@]}" apt-get update
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y --no-install-recommends "${missing[@]}"
}
