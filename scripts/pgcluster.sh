#!/usr/bin/env bash
# A private PostgreSQL cluster: unix socket only (no TCP), trust inside a
# socket folder that only its owner may enter.  Started as root, the server
# runs as the unprivileged 'postgres' account.
#   pgcluster.sh start DATADIR SOCKDIR PORT
#   pgcluster.sh stop  DATADIR
set -euo pipefail
bin="$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -1)"
[ -x "$bin/pg_ctl" ] || { echo "PostgreSQL não encontrado" >&2; exit 1; }

as_owner() {
  if [ "$(id -u)" -eq 0 ]; then runuser -u postgres -- "$@"; else "$@"; fi
}

cmd="$1"; data="$2"
case "$cmd" in
  start)
    sock="$3"; port="$4"
    mkdir -p "$data" "$sock"
    if [ "$(id -u)" -eq 0 ]; then chown postgres: "$data" "$sock"; fi
    chmod 700 "$data" "$sock"
    if [ ! -f "$data/PG_VERSION" ]; then
      # A cluster whose writes need not reach the disk (tests) is not synced when made either.
      semsync=()
      [ "${PG_FSYNC:-on}" = off ] && semsync=(--no-sync)
      as_owner "$bin/initdb" -D "$data" -U postgres --auth=trust -E UTF8 \
        --locale=C.UTF-8 "${semsync[@]}" >"$data/../initdb.log" 2>&1 \
        || { cat "$data/../initdb.log" >&2; exit 1; }
    fi
    if as_owner "$bin/pg_ctl" -D "$data" status >/dev/null 2>&1; then exit 0; fi
    as_owner "$bin/pg_ctl" -D "$data" -l "$data/server.log" -w -t 60 \
      -o "-k $sock -p $port -c listen_addresses='' -c fsync=${PG_FSYNC:-on} -c max_connections=200" start >/dev/null
    ;;
  stop)
    as_owner "$bin/pg_ctl" -D "$data" -m fast -w stop >/dev/null 2>&1 || true
    ;;
  *) echo "uso: $0 start|stop DATADIR [SOCKDIR PORT]" >&2; exit 2 ;;
esac
