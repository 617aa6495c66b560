#!/usr/bin/env bash
# Installs what is missing, builds, brings up the database and opens the
# main window.  The program folder is $PASTA_SISTEMA (default ./programa).
set -euo pipefail
root="$(cd "$(dirname "$0")" && pwd)"
"$root/scripts/setup.sh"
# Only the program and its libraries; the tests are built by test.sh.
"$root/scripts/build.sh" norvel
pasta="${PASTA_SISTEMA:-$root/programa}"
"$root/scripts/pasta.sh" "$root" "$pasta"
exe="$root/build/app/norvel"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  exec xvfb-run -a "$exe" --pasta "$pasta" "$@"
fi
exec "$exe" --pasta "$pasta" "$@"
