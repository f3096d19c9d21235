"""The game's whole internet side in a real browser: the game on the
simulated desktop opens its four pages on a local dunkadoo-site, TRANSFER
puts its text on the clipboard, Chromium pastes it into the transfer page,
and the results stand in the world-wide tables in their places. A
suggestion with a script in it comes back as text. Every page is
photographed into DUNKADOO_SCREENSHOTS (default: the current folder).
Skips (77) without chromium, chromium-driver or python3-selenium."""
import os
import shutil
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import site_harness as h  # noqa: E402

try:
    from selenium import webdriver
    from selenium.webdriver.chrome.service import Service
    from selenium.webdriver.common.by import By
except ImportError:
    webdriver = None

CHROMIUM, DRIVER = "/usr/bin/chromium", "/usr/bin/chromedriver"
SHOTS = os.environ.get("DUNKADOO_SCREENSHOTS", os.getcwd())


def browser(width, height):
    options = webdriver.ChromeOptions()
    options.binary_location = CHROMIUM
    for argument in ["--headless=new", "--no-sandbox", "--disable-dev-shm-usage", "--disable-gpu",
                     "--window-size=%d,%d" % (width, height), "--lang=en-US"]:
        options.add_argument(argument)
    # The installed driver, named outright: nothing is looked up or downloaded.
    return webdriver.Chrome(service=Service(executable_path=DRIVER), options=options)


def table_rows(driver, table):
    rows = driver.find_elements(By.CSS_SELECTOR, "#table%d tbody tr" % table)
    return [tuple(cell.text for cell in row.find_elements(By.TAG_NAME, "td")[:3]) + ("mine" in row.get_attribute("class"),)
            for row in rows]


class BrowserTest(unittest.TestCase):
    def setUp(self):
        self.db = h.Database()
        self.site = h.Site(self.db)
        self.home = h.game_home()
        self.driver = browser(1280, 900)

    def tearDown(self):
        self.driver.quit()
        code = self.site.stop()
        self.db.remove()
        shutil.rmtree(self.home, ignore_errors=True)
        self.assertEqual(code, 0, "\n".join(self.site.log[-30:]))

    def shot(self, name):
        path = os.path.join(SHOTS, "site-%s%s.png" % ("postgresql-" if h.POSTGRES else "", name))
        self.driver.save_screenshot(path)
        return path

    def test_the_game_transfers_through_chromium_into_the_world_wide_tables(self):
        # Others are in the tables already: a better clock, a slower GAME TO 21, a shorter streak.
        status, _, _ = h.post_transfer(self.site, h.transfer_text(("Max Power", 80), ("Slow Sam", 120), ("Streaky", 5)))
        self.assertEqual(status, 200)

        game = h.Game(self.home, self.site.url)
        game.send("start")
        game.click(339, 379, 300)  # the title
        game.send("move 900 600", "down right", "up right", "run 100")  # the menu, from the net
        game.click(586, 468)  # INTERNET
        for y in [372, 452, 565, 492]:  # world-wide scores, VISIT, suggestions, TRANSFER
            game.click(586, y)
        links = game.links(4)
        text = game.clipboard()
        # The high-score view's TRANSFER opens the same page with the same leaders.
        game.click(586, 572)  # LAST MENU
        game.click(586, 511)  # HIGH SCORES
        x, y = (int(v) for v in game.answer("window ball").split()[1:3])
        game.click(x + 395, y + 375)  # TRANSFER
        view_links = game.links(1)
        again = game.clipboard()
        game.quit()
        self.assertEqual(links, [self.site.url + page for page in ["/HighScor.htm", "", "/FeedTop.htm", "/Transfer.htm"]])
        self.assertEqual(view_links, [self.site.url + "/Transfer.htm"])
        self.assertEqual((again[:7], again[20:]), (text[:7], text[20:]))  # only the noise differs

        for link, name in zip(links, ["scores-before", "home", "suggestions-form"]):
            self.driver.get(link)
            self.assertIn("Dunkadoo", self.driver.title)
            self.shot(name)

        self.driver.get(links[3])
        self.shot("transfer-form")
        box = self.driver.find_element(By.ID, "transfer")
        box.send_keys(text)
        self.assertEqual(box.get_attribute("value"), text)
        box.find_element(By.XPATH, "ancestor::form").submit()
        results = [self.driver.find_element(By.ID, "result%d" % c).text for c in range(3)]
        self.shot("transfer-done")
        self.assertEqual(results, ["2 MIN CLOCK: Zo\u00eb Ball, 57: stored, place 2 in the world.",
                                   "GAME TO 21: Ann Hoops, 0:48: stored, place 1 in the world.",
                                   "CONSECUTIVE SHOTS: <b>Cy</b>, 23: stored, place 1 in the world."])

        self.driver.find_element(By.PARTIAL_LINK_TEXT, "See the world-wide tables").click()
        self.assertEqual(table_rows(self.driver, 0), [("1", "Max Power", "80", False), ("2", "Zo\u00eb Ball", "57", True)])
        self.assertEqual(table_rows(self.driver, 1), [("1", "Ann Hoops", "0:48", True), ("2", "Slow Sam", "2:00", False)])
        self.assertEqual(table_rows(self.driver, 2), [("1", "<b>Cy</b>", "23", True), ("2", "Streaky", "5", False)])
        self.shot("scores-after")
        self.driver.set_window_size(390, 844)  # a phone
        self.shot("scores-phone")
        self.driver.set_window_size(1280, 900)

        message = "Make the rim <script>document.title='owned'</script> bigger, please!"
        self.driver.get(links[2])
        self.driver.find_element(By.ID, "message").send_keys(message)
        self.driver.find_element(By.ID, "name").send_keys("<i>Tester</i>")
        self.driver.find_element(By.ID, "message").find_element(By.XPATH, "ancestor::form").submit()
        self.assertEqual(self.driver.find_element(By.ID, "stored").text, message)
        self.assertEqual(self.driver.find_element(By.TAG_NAME, "h1").text, "Thank you, <i>Tester</i>!")
        self.assertIn("&lt;script&gt;document.title=", self.driver.page_source)
        self.assertNotIn("owned", self.driver.title)
        self.shot("suggestion-thanks")

        # A text that is not the game's is refused, and shown back for mending.
        self.driver.get(links[3])
        box = self.driver.find_element(By.ID, "transfer")
        box.send_keys(text[:-5])
        box.find_element(By.XPATH, "ancestor::form").submit()
        self.assertIn("Nothing was stored. The text does not end with",
                      self.driver.find_element(By.CLASS_NAME, "refused").text)
        self.assertEqual(self.driver.find_element(By.ID, "transfer").get_attribute("value"), text[:-5])
        self.shot("transfer-refused")
        self.driver.get(self.site.url + "/no/such/page")
        self.assertEqual(self.driver.find_element(By.TAG_NAME, "h1").text, "Page not found")
        self.shot("not-found")
        self.assertEqual(self.db.query("SELECT name, message FROM suggestions"), [["<i>Tester</i>", message]])


if __name__ == "__main__":
    missing = [p for p in (CHROMIUM, DRIVER) if not os.path.exists(p)]
    if webdriver is None or missing or not h.SIM:
        print("skipped: needs chromium, chromium-driver, python3-selenium and dunkadoo-sim")
        sys.exit(77)
    unittest.main()
