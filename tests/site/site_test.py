"""dunkadoo-site over HTTP: the pages, the transfer and suggestion forms, the
limits, the log and a clean stop. The same tests run on SQLite and, with
DUNKADOO_SITE_DATABASE set, on PostgreSQL."""
import concurrent.futures
import os
import re
import subprocess
import sys
import tempfile
import time
import unittest
import uuid

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import site_harness as h  # noqa: E402


def multipart(fields):
    boundary = uuid.uuid4().hex
    body = b""
    for name, value in fields.items():
        body += ("--%s\r\nContent-Disposition: form-data; name=\"%s\"\r\n\r\n" % (boundary, name)).encode()
        body += value.encode("utf-8") + b"\r\n"
    body += ("--%s--\r\n" % boundary).encode()
    return body, {"Content-Type": "multipart/form-data; boundary=" + boundary}


def rows_of(page, table):
    """(place, name, score) rows of one world-wide table of /HighScor.htm."""
    section = page.split('id="table%d"' % table)[1].split("</section>")[0]
    return re.findall(r'<tr[^>]*><td class="place">(\d+)</td><td class="name">(.*?)</td><td class="score">(.*?)</td>',
                      section)


class SiteTest(unittest.TestCase):
    def setUp(self):
        self.db = h.Database()
        self.sites = []

    def tearDown(self):
        codes = [site.stop() for site in self.sites]
        self.db.remove()
        # A clean stop, and nothing reported by the sanitizers at exit.
        self.assertEqual(codes, [0] * len(codes), "\n".join(line for s in self.sites for line in s.log[-30:]))

    def start(self, *extra):
        site = h.Site(self.db, *extra)
        self.sites.append(site)
        return site

    def entries(self):
        return self.db.query("SELECT category, name, score FROM entries ORDER BY id")

    def test_pages_answer_at_the_games_paths_without_scripts(self):
        site = self.start()
        for path, title in [("/", "Home"), ("/HighScor.htm", "World-wide high scores"),
                            ("/Transfer.htm", "Transfer your high scores"), ("/FeedTop.htm", "Suggestions")]:
            status, headers, body = h.request(site.url + path)
            self.assertEqual(status, 200, path)
            self.assertEqual(headers["Content-Type"], "text/html; charset=utf-8")
            self.assertIn("<title>%s - Dunkadoo</title>" % title, body)
            self.assertIn("default-src 'none'", headers["Content-Security-Policy"])
            self.assertNotIn("<script", body.lower(), path)
            for link in re.findall(r'href="(/[^"]*)"', body):
                self.assertEqual(h.request(site.url + link)[0], 200, link)
        status, headers, _ = h.request(site.url + "/HighScor.htm", method="HEAD")
        self.assertEqual(status, 200)
        with h.urllib.request.urlopen(site.url + "/ball.png") as png:
            self.assertEqual(png.headers["Content-Type"], "image/png")
            self.assertEqual(png.read(8), b"\x89PNG\r\n\x1a\n")
        for path in ["/nothing.htm", "/../../etc/passwd", "/%2e%2e/etc/passwd", "/HighScor.htm/x"]:
            status, _, body = h.request(site.url + path)
            self.assertEqual(status, 404, path)
            self.assertIn("Page not found", body)

    def test_transfers_land_in_their_tables_in_order_and_once(self):
        site = self.start()
        first = h.transfer_text(("Al", 50), ("Bo", 90), ("Cy", 12))
        status, _, body = h.post_transfer(site, first)
        self.assertEqual(status, 200, body)
        self.assertEqual(body.count(": stored, place 1 in the world"), 3, body)
        # The same results again, with other noise: stored once.
        status, _, body = h.post_transfer(site, h.transfer_text(("Al", 50), ("Bo", 90), ("Cy", 12), "rrrrrrrrrrrrr"))
        self.assertEqual(status, 200)
        self.assertEqual(body.count("already in the table"), 3, body)
        # A better clock, a slower GAME TO 21 and an empty name, which is no result.
        status, _, body = h.post_transfer(site, h.transfer_text(("Di", 70), ("Ed", 100), ("", 30)))
        self.assertIn("Di, 70: stored, place 1", body)
        self.assertIn("Ed, 1:40: stored, place 2", body)
        self.assertIn("CONSECUTIVE SHOTS:</b> no result", body)
        # Default leaders are sent as 0, 600 and 0: no results either.
        status, _, body = h.post_transfer(site, h.transfer_text(("Fay", 0), ("Gil", 600), ("Hu", 0)))
        self.assertEqual(status, 200)
        self.assertEqual(body.count("no result"), 3)
        self.assertEqual(self.entries(), [["0", "Al", "50"], ["1", "Bo", "90"], ["2", "Cy", "12"],
                                          ["0", "Di", "70"], ["1", "Ed", "100"]])
        mine = re.search(r'href="/HighScor.htm\?mine=([\d,]+)"', body)
        self.assertIsNone(mine)  # nothing stored, nothing to highlight
        _, _, page = h.request(site.url + "/HighScor.htm")
        self.assertEqual(rows_of(page, 0), [("1", "Di", "70"), ("2", "Al", "50")])
        self.assertEqual(rows_of(page, 1), [("1", "Bo", "1:30"), ("2", "Ed", "1:40")])
        self.assertEqual(rows_of(page, 2), [("1", "Cy", "12")])

    def test_own_entries_are_highlighted_after_a_transfer(self):
        site = self.start()
        h.post_transfer(site, h.transfer_text(("Al", 50), ("Bo", 90), ("Cy", 12)))
        _, _, body = h.post_transfer(site, h.transfer_text(("Di", 70), ("Gil", 600), ("Ed", 3)))
        link = re.search(r'href="(/HighScor.htm\?mine=[\d,]+)"', body).group(1)
        _, _, page = h.request(site.url + link)
        self.assertEqual(re.findall(r'<tr class="mine"><td class="place">\d+</td><td class="name">(.*?)</td>', page),
                         ["Di", "Ed"])
        _, _, page = h.request(site.url + "/HighScor.htm?mine=1;DROP%20TABLE%20entries,abc,99999999999999999999")
        self.assertEqual(len(rows_of(page, 0)), 2)

    def test_both_encodings_of_a_paste_are_read(self):
        site = self.start()
        text = h.transfer_text(("Jörg Éloi", 61), ("Zoë", 44), ("Ørn", 9 + 1))
        for charset in ["utf-8", "latin-1"]:
            status, _, body = h.post_transfer(site, "  \r\n" + text + "\n ", charset)
            self.assertEqual(status, 200, charset + ": " + body)
        self.assertEqual(self.entries(), [["0", "Jörg Éloi", "61"], ["1", "Zoë", "44"], ["2", "Ørn", "10"]])
        _, _, page = h.request(site.url + "/HighScor.htm")
        self.assertEqual(rows_of(page, 0), [("1", "Jörg Éloi", "61")])

    def test_a_damaged_text_is_refused_with_its_reason_and_stores_nothing(self):
        site = self.start()
        good = h.transfer_text(("Al", 50), ("Bo", 90), ("Cy", 12))
        cases = [
            ("", "The text is empty"),
            (good[:-3], "does not end with"),
            (good.replace("QZT211", "QZT311"), "the game&#39;s tag"),
            (good.replace("~", "", 1), "this text has 5"),
            (good.replace(h.scrambled("Bo", 90), h.scrambled("Bo", 90).replace("J", "x")), "Score 2 (GAME TO 21)"),
            (good + "x" * 200, "longer than the game"),
        ]
        for text, reason in cases:
            status, _, body = h.post_transfer(site, text)
            self.assertEqual(status, 422, reason)
            self.assertIn("Nothing was stored.", body)
            self.assertIn(reason, body)
        self.assertEqual(self.entries(), [])

    def test_player_texts_are_escaped(self):
        site = self.start()
        h.post_transfer(site, h.transfer_text(("<script>x</script>", 50), ("a\"b'c&d", 90), ("Cy", 12)))
        _, _, page = h.request(site.url + "/HighScor.htm")
        self.assertIn("&lt;script&gt;x&lt;/script&gt;", page)
        self.assertIn("a&quot;b&#39;c&amp;d", page)
        self.assertNotIn("<script", page)
        # A refused paste is shown again in the form, escaped.
        _, _, body = h.post_transfer(site, "</textarea><script>alert(1)</script>")
        self.assertIn("&lt;/textarea&gt;&lt;script&gt;", body)
        self.assertNotIn("<script", body)

    def test_suggestions_are_stored_thanked_and_checked(self):
        site = self.start()
        body, headers = multipart({"message": "More <script>alert('wind')</script>\nand nets", "name": "Ann & Co"})
        status, _, page = h.request(site.url + "/FeedTop.htm", body, headers)
        self.assertEqual(status, 200, page)
        self.assertIn("Thank you, Ann &amp; Co!", page)
        self.assertIn("More &lt;script&gt;alert(&#39;wind&#39;)&lt;/script&gt;\nand nets", page)
        self.assertNotIn("<script", page)
        # The longest message in characters that take two bytes each.
        body, headers = multipart({"message": "é" * 2000, "name": ""})
        self.assertEqual(h.request(site.url + "/FeedTop.htm", body, headers)[0], 200)
        status, _, page = h.post_form(site.url + "/FeedTop.htm", {"message": "plain form post"})
        self.assertEqual(status, 200)
        for fields, reason in [({"message": "x" * 2001}, "has 2001 characters"),
                               ({"message": "  \n "}, "The suggestion is empty"),
                               ({"message": "hi", "name": "n" * 61}, "at most 60 characters"),
                               ({"message": "bell\x07"}, "cannot be stored")]:
            body, headers = multipart(fields)
            status, _, page = h.request(site.url + "/FeedTop.htm", body, headers)
            self.assertEqual(status, 422, reason)
            self.assertIn(reason, page)
        self.assertEqual(self.db.query("SELECT name, message FROM suggestions ORDER BY id"),
                         [["Ann & Co", "More <script>alert('wind')</script>\nand nets"], ["", "é" * 2000],
                          ["", "plain form post"]])

    def test_large_bodies_and_fast_posters_are_refused(self):
        site = self.start("--post-limit", "3")
        status, _, page = h.request(site.url + "/FeedTop.htm", b"message=" + b"x" * 100000,
                                    {"Content-Type": "application/x-www-form-urlencoded"})
        self.assertEqual(status, 413)
        self.assertIn("Too much text", page)
        text = h.transfer_text(("Al", 50), ("Bo", 90), ("Cy", 12))
        self.assertEqual([h.post_transfer(site, text)[0] for _ in range(3)], [200, 200, 200])
        status, headers, page = h.post_transfer(site, text)
        self.assertEqual(status, 429)
        self.assertGreaterEqual(int(headers["Retry-After"]), 1)
        self.assertIn("Too many requests", page)
        self.assertEqual(h.request(site.url + "/HighScor.htm")[0], 200)  # reading is not limited

    def test_one_log_line_per_request_and_a_clean_stop_keeps_every_accepted_entry(self):
        site = self.start("--post-limit", "0")
        h.request(site.url + "/Transfer.htm")
        h.request(site.url + "/nope%0Aforged")

        def transfer(i):
            return i, h.post_transfer(site, h.transfer_text(("P%d" % i, 1000 + i), ("Q%d" % i, 1 + i), ("R", i)))[0]

        accepted = []
        with concurrent.futures.ThreadPoolExecutor(8) as pool:
            futures = [pool.submit(transfer, i) for i in range(200)]
            time.sleep(0.2)
            self.assertEqual(site.stop(), 0)
            for future in futures:
                try:
                    i, status = future.result()
                except OSError:
                    continue  # refused once the server had stopped
                if status == 200:
                    accepted.append(i)
        self.assertGreater(len(accepted), 0)
        stored = {row[1] for row in self.entries() if row[0] == "0"}
        self.assertTrue({"P%d" % i for i in accepted} <= stored)
        log = site.log
        # The line is written once the answer is out, so lines of two requests may swap.
        self.assertRegex("\n".join(log), r"(?m)^\S+Z 127\.0\.0\.1 GET /Transfer\.htm 200 \d+\.\d+ms$")
        self.assertRegex("\n".join(log), r"(?m)^\S+Z 127\.0\.0\.1 GET /nope\\x0Aforged 404 \d+\.\d+ms$")
        self.assertEqual(len([l for l in log if " POST /Transfer.htm 200 " in l]), len(accepted))
        self.assertEqual(log[-1], "dunkadoo-site: stopped")
        # The next start finds its schema and the entries.
        again = self.start()
        _, _, page = h.request(again.url + "/HighScor.htm")
        self.assertEqual(len(rows_of(page, 0)), min(100, len(stored)))


    @unittest.skipUnless(h.POSTGRES, "needs PostgreSQL")
    def test_a_vanished_database_gives_a_page_not_a_crash(self):
        site = self.start()
        self.assertEqual(h.post_transfer(site, h.transfer_text(("Al", 50), ("Bo", 90), ("Cy", 12)))[0], 200)
        name = self.db.url.rsplit("/", 1)[1]
        h.psql(self.db.postgres + "postgres", "DROP DATABASE " + name + " WITH (FORCE)")
        for answer in [h.request(site.url + "/HighScor.htm"),
                       h.post_transfer(site, h.transfer_text(("Di", 70), ("Ed", 100), ("Fy", 3)))]:
            self.assertEqual(answer[0], 503)
            self.assertIn("nothing was stored", answer[2])
        self.assertEqual(h.request(site.url + "/")[0], 200)
        h.psql(self.db.postgres + "postgres", "CREATE DATABASE " + name)  # for the tear-down


    @unittest.skipUnless(os.environ.get("DUNKADOO_SITE_DATABASE_RESTART"), "needs a PostgreSQL server of its own")
    def test_the_site_carries_on_after_the_database_restarts(self):
        site = self.start()
        text = h.transfer_text(("Al", 50), ("Bo", 90), ("Cy", 12))
        with concurrent.futures.ThreadPoolExecutor(8) as pool:  # several connections in the pool
            self.assertEqual(set(pool.map(lambda _: h.request(site.url + "/HighScor.htm")[0], range(32))), {200})
        subprocess.run(os.environ["DUNKADOO_SITE_DATABASE_RESTART"].split(), check=True, capture_output=True)
        self.assertEqual(h.post_transfer(site, text)[0], 200)
        self.assertEqual([h.request(site.url + "/HighScor.htm")[0] for _ in range(10)], [200] * 10)
        self.assertEqual(len(self.entries()), 3)


class CommandLineTest(unittest.TestCase):
    def run_site(self, *args):
        return subprocess.run([h.SITE, *args], capture_output=True, text=True, timeout=20)

    def test_help_version_and_bad_options(self):
        result = self.run_site("--help")
        self.assertEqual(result.returncode, 0)
        for option in ["--listen HOST:PORT", "--data DIR", "--database URL", "--version"]:
            self.assertIn(option, result.stdout)
        self.assertRegex(self.run_site("--version").stdout, r"^dunkadoo-site \d+\.\d+")
        for args, message in [(["--listen", "nowhere"], "--listen takes HOST:PORT"),
                              (["--listen", "127.0.0.1:99999"], "--listen takes HOST:PORT"),
                              (["--database", "mysql://x"], "postgresql://"),
                              (["--data"], "needs a value"), (["--frobnicate"], "unknown option")]:
            result = self.run_site(*args)
            self.assertEqual(result.returncode, 2, args)
            self.assertIn(message, result.stderr)

    def test_the_data_folder_is_made_on_first_start(self):
        with tempfile.TemporaryDirectory() as top:
            folder = os.path.join(top, "new", "data")
            unused = h.Database(postgres="")
            site = h.Site(unused, "--data", folder)  # the last --data counts
            self.assertEqual(h.request(site.url + "/HighScor.htm")[0], 200)
            self.assertEqual(site.stop(), 0)
            unused.remove()
            self.assertTrue(os.path.isfile(os.path.join(folder, "dunkadoo-site.sqlite")))

    def test_a_data_folder_that_cannot_be_made_is_reported(self):
        with tempfile.NamedTemporaryFile() as file:
            result = self.run_site("--listen", "127.0.0.1:0", "--data", file.name + "/sub")
        self.assertEqual(result.returncode, 1)
        self.assertIn("cannot create the data folder", result.stderr)


if __name__ == "__main__":
    unittest.main()
