#!/usr/bin/env python3
"""Writes the seed corpora for the options and high-score fuzzers, made from
scratch: sound files of each layout, and files damaged in the ways a real
disk or a hand edit damages them. Usage: make_file_seeds.py [FUZZ_FOLDER]"""
import os
import sys

GUARD = 13  # the high-score file's score guard


def five(v):
    return b"%05d" % (v % 100000)


def name20(text):
    return text.encode("latin-1").ljust(20, b" ")[:20]


def options(version=b" 3.07", p1="Player 1", p2="Player 2", colours=(100, 220, 100),
            sound=1, prompt=1, key=b"h", sensitivity=b"007.0", flags=(1, 1, 0, 1)):
    body = name20(p1) + b"".join(five(c) for c in colours)
    body += name20(p2) + b"".join(five(c) for c in colours)
    body += five(sound) + five(prompt) + key + b"\0" * 4 + sensitivity
    body += b"".join(five(f) for f in flags)
    return version + body


def option_seeds():
    good = options()
    return {
        "default.dat": good,
        "old-version.dat": options(version=b" 2.11"),
        "no-version.dat": good[5:],
        "ends-after-sensitivity.dat": good[:95],
        "ends-mid-field.dat": good[:102],
        "ends-in-name.dat": good[:17],
        "longer.dat": good + b"kept after the fields",
        "empty.dat": b"",
        "odd-values.dat": options(p1="Zoe\0zero inside", colours=(300, 0, 255), sound=7, prompt=0,
                                  key=b"\xb0", sensitivity=b"004.67"[:5], flags=(0, 0, 1, 0)),
        "bad-sensitivity-nan.dat": options(sensitivity=b"nan00"),
        "bad-sensitivity-inf.dat": options(sensitivity=b"inf00"),
        "bad-sensitivity-exp.dat": options(sensitivity=b"9e+38"),
        "bad-sensitivity-low.dat": options(sensitivity=b"001.9"),
        "finer-sensitivity.dat": options(sensitivity=b"4.675"),
        "signed-fields.dat": options(colours=(100, 220, 100), key=b" ").replace(b"00100", b"-0001", 1),
        "blank-key.dat": options(key=b"\x1f"),
    }


def high_scores(entries=None):
    if entries is None:
        entries = [[("Rim Rocket".ljust(20), 41, (255, 55, 55))] + [("Anonymous", 5, (1, 2, 3))] * 9,
                   [("Fast Break".ljust(20), 56, (55, 255, 55))] + [("Anonymous", 600, (4, 5, 6))] * 9,
                   [("..STREAKER..".ljust(20), 9, (55, 55, 255))] + [("Anonymous", 2, (7, 8, 9))] * 9]
    names = b""
    numbers = b""
    for table in entries:
        for name, _, _ in table:
            raw = name.encode("latin-1")[:20]
            names += raw + (b"\0" * (20 - len(raw)))
    for table in entries:
        for _, score, colour in table:
            numbers += five(score * GUARD) + b"".join(five(c) for c in colour)
    return names + numbers


def high_score_seeds():
    good = high_scores()
    damaged = bytearray(good)
    damaged[600:605] = b"00042"  # 42 is no multiple of the guard
    junk_after_zero = bytearray(good)
    junk_after_zero[25:40] = b"\0left over name"
    letters = bytearray(good)
    letters[805:810] = b"12a45"
    full = [[("N" * 20, 99999 // GUARD, (255, 255, 255))] * 10] * 3
    return {
        "default.dat": good,
        "damaged-guard.dat": bytes(damaged),
        "short.dat": good[:1199],
        "longer.dat": good + b"kept after the tables",
        "junk-after-zero.dat": bytes(junk_after_zero),
        "letters-in-colour.dat": bytes(letters),
        "full-names-top-scores.dat": high_scores(full),
        "empty.dat": b"",
    }


def write(folder, seeds):
    os.makedirs(folder, exist_ok=True)
    for name, data in seeds.items():
        with open(os.path.join(folder, name), "wb") as out:
            out.write(data)


if __name__ == "__main__":
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.abspath(__file__))
    write(os.path.join(root, "corpus", "options"), option_seeds())
    write(os.path.join(root, "corpus", "high_scores"), high_score_seeds())
