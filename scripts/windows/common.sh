# Shared by the Windows build scripts (sourced, not run).

as_root() { if [ "$(id -u)" = 0 ]; then "$@"; else sudo "$@"; fi; }

# Installs the Debian packages named that are not there yet.
install_missing() {
  local need=() p
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'ok installed' || need+=("$p")
  done
  if [ ${#need[@]} -gt 0 ]; then
    as_root apt-get install -y --no-install-recommends "${need[@]}"
  fi
}

# The Debian version of the installed Qt host tools (moc, rcc, uic): the Qt for
# Windows is built from the same source version; its default folder is named after
# the upstream part.
qt_host_version() { dpkg-query -W -f='${Version}' qt6-base-dev-tools; }
qt_upstream_version() {
  local version
  version=$(qt_host_version)
  version=${version%%+*}
  echo "${version%%-*}"
}

korvane_cache=${XDG_CACHE_HOME:-$HOME/.cache}/korvane
