# Shared by the Windows build scripts (sourced, not run).

as_root() { if [ "$(id -u)" = 0 ]; then "$@"; else sudo "$@"; fi; }

# Installs the Debian packages named that are not there yet.
install_missing() {
  local need=() p
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'ok installed' || need+=("$p")
  done
  if [ ${#need[@]} -gt 0 ]; then
    as_root apt-get update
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

# ccache in front of the compilers, where it is installed.
ccache_launcher=()
if command -v ccache >/dev/null 2>&1; then
  ccache_launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi

# debian_source PACKAGE VERSION WORK: fetches Debian's source package PACKAGE of
# VERSION and unpacks it under WORK (once; an interrupted fetch starts again), and
# sets debian_source_dir to its folder. The deb-src entries are those of the
# machine's own suites of its Debian release, read from its one-line (.list) and
# deb822 (.sources) entries into a private sources list, lists folder and cache:
# the machine's apt configuration and state are left as they are.
debian_source() {
  local package=$1 version=$2 work=$3
  local codename apt_dir src f version_dir
  local apt_private
  codename=$(. /etc/os-release && echo "$VERSION_CODENAME")
  apt_dir=$work/apt
  mkdir -p "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial" "$apt_dir/parts"
  {
    for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do if [ -f "$f" ]; then cat "$f"; fi; done |
      awk -v c="$codename" '$1 == "deb" {
        i = 2; opts = ""
        if ($2 ~ /^\[/) { while ($i !~ /\]$/) { opts = opts " " $i; i++ } opts = opts " " $i; i++ }
        if ($(i + 1) ~ "^" c) { $1 = "deb-src" opts; for (j = 2; j < i; j++) $j = ""; print }
      }'
    for f in /etc/apt/sources.list.d/*.sources; do
      [ -f "$f" ] || continue
      awk -v c="$codename" '
        function flush() {
          if (types ~ /(^| )deb( |$)/ && enabled != "no")
            for (u in uris) for (s in suites) if (suites[s] ~ "^" c)
              print "deb-src" (key ? " [signed-by=" key "]" : "") " " uris[u] " " suites[s] " " comps
          types = ""; comps = ""; key = ""; enabled = ""; delete uris; delete suites
        }
        /^[ \t]*#/ { next }
        /^[ \t]*$/ { flush(); next }
        { field = tolower($1); sub(/:$/, "", field); $1 = "" ; sub(/^ +/, "") }
        field == "types" { types = $0 }
        field == "uris" { n = split($0, a, " "); for (k = 1; k <= n; k++) uris[k] = a[k] }
        field == "suites" { n = split($0, a, " "); for (k = 1; k <= n; k++) suites[k] = a[k] }
        field == "components" { comps = $0 }
        field == "signed-by" { key = $0 }
        field == "enabled" { enabled = tolower($0) }
        END { flush() }' "$f"
    done
  } | sed 's/  */ /g' | sort -u >"$apt_dir/sources.list"
  if ! [ -s "$apt_dir/sources.list" ]; then
    echo "No Debian $codename suite found in the machine's apt sources." >&2
    return 1
  fi
  apt_private=(
    -o "Dir::Etc::sourcelist=$apt_dir/sources.list"
    -o "Dir::Etc::sourceparts=$apt_dir/parts"
    -o "Dir::State::Lists=$apt_dir/lists"
    -o "Dir::Cache=$apt_dir/cache"
  )
  # dpkg-source unpacks into PACKAGE-<version without the Debian revision or epoch>.
  version_dir=${version#*:}
  src=$work/$package-${version_dir%-*}
  if ! [ -f "$src/.korvane-source-complete" ]; then
    rm -rf "$src" "$work/${package}_"*
    apt-get "${apt_private[@]}" update
    (cd "$work" && apt-get "${apt_private[@]}" source "$package=$version")
    touch "$src/.korvane-source-complete"
  fi
  debian_source_dir=$src
}

# start_wine_for_tests: the Wine server of WINEPREFIX up for a run of tests, the
# prefix made the first time (WINEDEBUG and WINEDLLOVERRIDES set by the caller). The
# server stays up while the tests run (each program then starts in a fraction of a
# second) and is stopped when the script ends; a server left by an earlier run is
# stopped first, so that Wine's desktop process starts with this run's display.
start_wine_for_tests() {
  wineserver -k >/dev/null 2>&1 || true
  if [ ! -f "$WINEPREFIX/system.reg" ]; then
    wineboot -i >/dev/null 2>&1 || true
    wineserver -w
  fi
  wineserver -p
  trap 'wineserver -k >/dev/null 2>&1 || true' EXIT
  # Wine's own services (started by the first program of a server) outlive it and
  # keep the output it was given: started here, they hold /dev/null, not a test's
  # pipe, which ctest would otherwise wait on until the test's time runs out.
  wineboot >/dev/null 2>&1 </dev/null || true
}
