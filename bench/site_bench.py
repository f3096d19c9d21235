"""site_bench.py SITE SITE_LOAD: the web site under load on loopback, 50
clients for 20 s reading the world-wide tables and posting transfers:
against SQLite with one server, and, when DUNKADOO_SITE_DATABASE names a
PostgreSQL server (tests/site/with_postgres.sh), against PostgreSQL with two
servers sharing the database. Prints requests per second and latencies,
then checks that every accepted entry is stored exactly once. Figures, not
a pass or fail of speed; a lost or doubled entry makes it exit 1."""
import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "site"))
import site_harness as h  # noqa: E402

SECONDS, CLIENTS = 20, 50


def run(title, database, servers, site, load):
    print("== " + title, flush=True)
    with tempfile.TemporaryDirectory() as work:
        logs = [open(os.path.join(work, "site%d.log" % i), "w") for i in range(servers)]
        sites = [h.Site(database, "--post-limit", "0", log_file=log, program=site) for log in logs]
        accepted_file = os.path.join(work, "accepted.txt")
        try:
            subprocess.run([load, ",".join(s.url for s in sites), str(SECONDS), str(CLIENTS), accepted_file],
                           check=True, timeout=SECONDS + 120)
        finally:
            codes = [s.stop() for s in sites]
            for log in logs:
                log.close()
        with open(accepted_file) as file:
            accepted = [tuple(line.split()) for line in file]
    stored = {}
    for category, name, score, count in database.query(
            "SELECT category, name, score, COUNT(*) FROM entries GROUP BY category, name, score"):
        stored[(category, name, score)] = int(count)
    lost = [a for a in accepted if a not in stored]
    doubled = [k for k, n in stored.items() if n != 1]
    extra = set(stored) - set(accepted)
    print("  %d entries accepted, %d rows stored: %d lost, %d doubled, %d not accepted; servers exited %s"
          % (len(accepted), sum(stored.values()), len(lost), len(doubled), len(extra), codes), flush=True)
    return not lost and not doubled and not extra and codes == [0] * servers


def main():
    site, load = sys.argv[1], sys.argv[2]
    ok = True
    database = h.Database(postgres="")
    try:
        ok &= run("SQLite, one server", database, 1, site, load)
    finally:
        database.remove()
    if h.POSTGRES:
        database = h.Database()
        try:
            ok &= run("PostgreSQL, two servers", database, 2, site, load)
        finally:
            database.remove()
    sys.exit(0 if ok else 1)


if __name__ == "__main__":
    main()
