#!/usr/bin/env bash
# with_postgres.sh COMMAND...: runs COMMAND with DUNKADOO_SITE_DATABASE naming
# a PostgreSQL server of its own (a fresh cluster in a temporary folder on a
# free loopback port, stopped afterwards). Exits 77 (skipped) without
# PostgreSQL's server programs.
set -euo pipefail
bin=$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -n 1 || true)
if [ -z "$bin" ] || [ ! -x "$bin/initdb" ]; then
  echo "PostgreSQL's server is not installed: skipped"; exit 77
fi
as_owner=()
if [ "$(id -u)" = 0 ]; then as_owner=(runuser -u postgres --); fi
work=$(mktemp -d /tmp/dunkadoo-pg.XXXXXX)
chmod 755 "$work"
[ "$(id -u)" = 0 ] && chown postgres: "$work"
stop() {
  "${as_owner[@]}" "$bin/pg_ctl" -D "$work/data" -m fast -w stop >/dev/null 2>&1 || true
  rm -rf "$work"
}
trap stop EXIT
port=$(/usr/bin/python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
"${as_owner[@]}" "$bin/initdb" -D "$work/data" -U postgres --auth=trust -E UTF8 --locale=C.UTF-8 >"$work/initdb.log" 2>&1 ||
  { cat "$work/initdb.log"; exit 1; }
"${as_owner[@]}" "$bin/pg_ctl" -D "$work/data" -l "$work/server.log" -w -t 60 \
  -o "-c listen_addresses=127.0.0.1 -p $port -k $work -c fsync=off -c max_connections=200" start >/dev/null ||
  { cat "$work/server.log"; exit 1; }
export DUNKADOO_SITE_DATABASE="postgresql://postgres@127.0.0.1:$port/"
# How a test restarts the server (arguments separated by blanks).
export DUNKADOO_SITE_DATABASE_RESTART="${as_owner[*]} $bin/pg_ctl -D $work/data -l $work/server.log -m fast -w restart"
"$@"
