"""Shared pieces of the site's tests: a dunkadoo-site of its own on a free
loopback port with a fresh database (SQLite in a temporary folder, or a new
PostgreSQL database when DUNKADOO_SITE_DATABASE names a server), plain HTTP
helpers, and the game on the simulated desktop."""
import os
import re
import shutil
import signal
import subprocess
import tempfile
import threading
import urllib.error
import urllib.parse
import urllib.request
import uuid

SITE = os.environ.get("DUNKADOO_SITE", "")
SIM = os.environ.get("DUNKADOO_SIM", "")
# postgresql://USER@HOST:PORT/ of a running server; each site gets a new database.
POSTGRES = os.environ.get("DUNKADOO_SITE_DATABASE", "")
HERE = os.path.dirname(os.path.abspath(__file__))

OFFSET_NAME, OFFSET_DIGIT = 0x80, 17


def scrambled(name, score):
    """One name and score field pair as the game writes it (Latin-1 str)."""
    sent = "".join(chr((ord(c) + OFFSET_NAME) & 0xFF) for c in name) if name else "."
    digits = "".join(chr(ord(d) + OFFSET_DIGIT) for d in "%05d" % (score % 100000))
    return sent + "~" + digits + "~"


def transfer_text(clock, to21, in_row, noise="ABCDEFGHIJKLM"):
    """A transfer text from (name, score) pairs; scores as sent."""
    return "&QZT211" + noise + "".join(scrambled(*p) for p in (clock, to21, in_row)) + "....STEP 2 Done."


def psql(url, sql):
    """Rows of a statement as lists of strings; fields and rows are split by
    control characters, so texts may hold line breaks."""
    out = subprocess.run(["psql", "-X", "-q", "-t", "-A", "-F", "\x1f", "-R", "\x1e", "-v", "ON_ERROR_STOP=1",
                          url, "-c", sql], check=True, capture_output=True, text=True)
    text = out.stdout.rstrip("\n")
    return [row.split("\x1f") for row in text.split("\x1e")] if text else []


class Database:
    """A fresh database: SQLite in a folder, or a new PostgreSQL database."""

    def __init__(self, postgres=POSTGRES):
        self.folder = tempfile.mkdtemp(prefix="dunkadoo-site-")
        self.postgres = postgres
        self.url = ""
        if postgres:
            name = "site_" + uuid.uuid4().hex[:12]
            psql(postgres + "postgres", "CREATE DATABASE " + name)
            self.url = postgres + name

    def arguments(self):
        return ["--database", self.url] if self.url else ["--data", self.folder]

    def query(self, sql):
        """Rows of a query, as lists of strings."""
        if self.url:
            return psql(self.url, sql)
        import sqlite3
        with sqlite3.connect(os.path.join(self.folder, "dunkadoo-site.sqlite")) as db:
            return [[str(v) for v in row] for row in db.execute(sql)]

    def remove(self):
        shutil.rmtree(self.folder, ignore_errors=True)
        if self.url:
            psql(self.postgres + "postgres", "DROP DATABASE IF EXISTS " + self.url.rsplit("/", 1)[1] + " WITH (FORCE)")


class Site:
    """dunkadoo-site on a free loopback port; its log lines are collected,
    or written to log_file."""

    def __init__(self, database, *extra, log_file=None, program=None):
        self.database = database
        self.process = subprocess.Popen([program or SITE, "--listen", "127.0.0.1:0", *database.arguments(), *extra],
                                        stdout=subprocess.PIPE, stderr=log_file or subprocess.PIPE, text=True)
        line = self.process.stdout.readline()
        match = re.search(r"serving (http://\S+/)", line)
        if not match:
            self.process.kill()
            raise RuntimeError("dunkadoo-site did not start: " + line + self.process.stderr.read())
        self.url = match.group(1).rstrip("/")
        self.log = []
        self.reader = threading.Thread(target=self._read_log, daemon=True)
        if not log_file:
            self.reader.start()

    def _read_log(self):
        for line in self.process.stderr:
            self.log.append(line.rstrip("\n"))

    def stop(self):
        """SIGTERM, as a service manager stops it; returns the exit code."""
        if self.process.poll() is None:
            self.process.send_signal(signal.SIGTERM)
        code = self.process.wait(timeout=20)
        self.process.stdout.close()
        if self.process.stderr:
            self.reader.join(timeout=5)
            self.process.stderr.close()
        return code


def request(url, data=None, headers=None, method=None):
    """(status, headers, body text) of one request; errors are answers too."""
    req = urllib.request.Request(url, data=data, headers=headers or {}, method=method)
    try:
        with urllib.request.urlopen(req, timeout=20) as response:
            return response.status, response.headers, response.read().decode("utf-8", "replace")
    except urllib.error.HTTPError as error:
        return error.code, error.headers, error.read().decode("utf-8", "replace")


def post_form(url, fields, charset="utf-8"):
    body = urllib.parse.urlencode(fields, encoding=charset).encode("ascii")
    return request(url, body, {"Content-Type": "application/x-www-form-urlencoded"})


def post_transfer(site, text, charset="utf-8"):
    return post_form(site.url + "/Transfer.htm", {"transfer": text}, charset)


class Game:
    """dunkadoo-sim driven line by line: commands in, answers out."""

    def __init__(self, home, website):
        env = dict(os.environ, DUNKADOO_WEBSITE=website)
        self.process = subprocess.Popen([SIM], stdin=subprocess.PIPE, stdout=subprocess.PIPE, env=env)
        self.send("home " + home)

    def send(self, *commands):
        for command in commands:
            self.process.stdin.write((command + "\n").encode())
        self.process.stdin.flush()

    def answer(self, command):
        """The line a printing command answers with (bytes, Latin-1)."""
        self.send(command)
        return self.process.stdout.readline().rstrip(b"\n")

    def click(self, x, y, wait=500):
        self.send("move %d %d" % (x, y), "down left", "up left", "run %d" % wait)

    def links(self, count):
        self.send("links")
        return [self.process.stdout.readline().decode("latin-1").strip() for _ in range(count)]

    def clipboard(self):
        line = self.answer("clipboard")
        return line[line.index(b'"') + 1:line.rindex(b'"')].decode("latin-1")

    def quit(self):
        self.process.stdin.close()
        self.process.wait(timeout=20)
        self.process.stdout.close()


def game_home():
    """A home folder holding the known high-score file."""
    home = tempfile.mkdtemp(prefix="dunkadoo-home-")
    shutil.copy(os.path.join(HERE, "home", "Serocs.dat"), home)
    return home
