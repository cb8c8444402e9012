#!/usr/bin/env python3
"""Runs the ubrr program as a user or a script would: exit codes, messages,
JSON that a standard parser reads, a header that a compiler accepts.

Usage: program_test.py UBRR CXX_COMPILER GROFF MANUAL_PAGE
UBRR_RUNNER, when set, is the command that runs the program, e.g. "wine" for
ubrr.exe.
"""
import json
import os
import pathlib
import re
import subprocess
import sys
import tempfile
import unittest

UBRR, CXX, GROFF, MANUAL_PAGE = sys.argv[1:5]
PROGRAM = [*os.environ.get("UBRR_RUNNER", "").split(), UBRR]

# One line on stderr and exit code 2, nothing on stdout.
BAD_ARGUMENTS = [
    ([], "brak częstotliwości zegara (ubrr --help pokazuje użycie)"),
    ([""], "częstotliwość zegara: pusty argument"),
    (["16MHz", ""], "prędkość transmisji: pusty argument"),
    (["-16MHz"], "częstotliwość zegara „-16MHz”: wartość nie może być ujemna"),
    (["16MHz", "-9600"], "prędkość transmisji „-9600”: wartość nie może być ujemna"),
    (["0MHz"], "częstotliwość zegara „0MHz”: wartość musi być większa od zera"),
    (["16MHz", "0"], "prędkość transmisji „0”: wartość musi być większa od zera"),
    (["16XHz"], "częstotliwość zegara „16XHz”: nieznana jednostka „XHz” "
                "(dozwolone: Hz, k, kHz, M, MHz)"),
    (["16MHz", "9600Hz"], "prędkość transmisji „9600Hz”: nieznana jednostka „Hz” "
                          "(dozwolone: k, M)"),
    (["abc"], "częstotliwość zegara „abc”: to nie jest liczba"),
    (["16MHz", "9600x1"], "prędkość transmisji „9600x1”: to nie jest liczba"),
    (["16MHz", "9600.5"], "prędkość transmisji „9600.5”: wartość musi być całkowitą liczbą bit/s"),
    (["4295MHz"], "częstotliwość zegara „4295MHz”: wartość za duża (największa to 4294967295 Hz)"),
    (["16MHz", "99999999999"], "prędkość transmisji „99999999999”: wartość za duża "
                               "(największa to 4294967295 bit/s)"),
    (["16MHz", "--bits", "4"], "--bits „4”: liczba bitów danych i parzystości musi wynosić "
                               "od 5 do 10"),
    (["16MHz", "--bits=11"], "--bits „11”: liczba bitów danych i parzystości musi wynosić "
                             "od 5 do 10"),
    (["16MHz", "--bits", "8.0"], "--bits „8.0”: liczba bitów danych i parzystości musi wynosić "
                                 "od 5 do 10"),
    (["16MHz", "--bits"], "opcja --bits wymaga wartości"),
    (["16MHz", "--format", "xml"], "--format „xml”: dozwolone text, tsv, json"),
    (["16MHz", "--frobnicate"], "nieznana opcja „--frobnicate” (ubrr --help pokazuje użycie)"),
    (["16MHz", "--header=yes", "9600"], "opcja --header nie przyjmuje wartości"),
    (["16MHz", "--header"], "--header wymaga dokładnie jednej prędkości transmisji"),
    (["16MHz", "9600", "--header", "--format", "json"], "opcje --header i --format wykluczają się"),
    (["--window", "16MHz"], "--window nie przyjmuje innych argumentów"),
    # Control characters are shown escaped: the message stays one line and
    # cannot send escape sequences to the terminal.
    (["16\nMHz"], "częstotliwość zegara „16\\x0AMHz”: to nie jest liczba"),
    (["16MHz", "--format", "\x1b[2Jjson"], "--format „\\x1B[2Jjson”: dozwolone text, tsv, json"),
    (["16MHz", "--\u009b31m"], "nieznana opcja „--\\xC2\\x9B31m” (ubrr --help pokazuje użycie)"),
]


def run(*arguments, locale_env=None):
    # The C locale pins the decimal mark to '.' unless a test brings its own; in
    # its UTF-8 form, since wine reads the arguments of ubrr.exe in its charset.
    env = dict(os.environ, **(locale_env or {"LC_ALL": "C.UTF-8"}))
    return subprocess.run([*PROGRAM, *arguments], capture_output=True, text=True, env=env,
                          check=False)


class BadArguments(unittest.TestCase):
    def test_one_line_naming_the_argument_and_exit_code_2(self):
        for arguments, message in BAD_ARGUMENTS:
            with self.subTest(arguments=arguments):
                result = run(*arguments)
                self.assertEqual(result.returncode, 2)
                self.assertEqual(result.stderr, "ubrr: " + message + "\n")
                self.assertEqual(result.stdout, "")


class Results(unittest.TestCase):
    def test_one_rate_shows_both_modes_with_verdict(self):
        result = run("16MHz", "9600")
        self.assertEqual(result.returncode, 0)
        self.assertRegex(result.stdout, r"9600  normalny   103  0x067  0x00  0x67 +9615\.385  "
                                        r"\+0\.160  w tolerancji, zalecany\n")
        self.assertRegex(result.stdout, r"9600  podwójny   207  0x0CF  0x00  0xCF +9615\.385  "
                                        r"\+0\.160  w tolerancji\n")

    def test_exit_code_1_when_a_rate_is_out_of_reach(self):
        result = run("20MHz", "9600", "300")
        self.assertEqual(result.returncode, 1)
        self.assertIn("nie do osiągnięcia", result.stdout)

    def test_json_of_the_standard_rates_parses(self):
        result = run("16MHz", "--format", "json")
        self.assertEqual(result.returncode, 0)
        reports = json.loads(result.stdout)
        self.assertEqual([r["baud"] for r in reports],
                         [300, 600, 1200, 2400, 4800, 9600, 14400, 19200, 28800, 38400, 57600,
                          76800, 115200, 230400, 250000, 500000, 1000000])
        for report in reports:
            self.assertEqual(report["clock_hz"], 16000000)
            self.assertEqual(report["bits"], 8)
            self.assertIn(report["recommended"], ("normal", "double"))
        self.assertEqual(reports[0]["double"], {"ubrr": None, "actual_baud": None,
                                                "error_percent": None,
                                                "within_tolerance": False})
        self.assertEqual(reports[5]["normal"], {"ubrr": 103, "actual_baud": 9615.385,
                                                "error_percent": 0.16, "within_tolerance": True})
        self.assertEqual(reports[12]["normal"]["error_percent"], -3.549)

    def test_header_compiles_with_the_register_value(self):
        result = run("16MHz", "9600", "--header")
        self.assertEqual(result.returncode, 0)
        with tempfile.TemporaryDirectory() as directory:
            folder = pathlib.Path(directory)
            (folder / "ubrr_settings.h").write_text(result.stdout)
            (folder / "use.cpp").write_text(
                '#include "ubrr_settings.h"\n'
                '#include "ubrr_settings.h"\n'
                "static_assert(UBRR_VALUE == 103, \"register\");\n"
                "static_assert(UBRR_HIGH == 0x00 && UBRR_LOW == 0x67, \"bytes\");\n"
                "static_assert(UBRR_USE_2X == 0, \"speed mode\");\n"
                "static_assert(UBRR_CLOCK_HZ == 16000000 && UBRR_BAUD == 9600, \"inputs\");\n")
            compiled = subprocess.run([CXX, "-fsyntax-only", str(folder / "use.cpp")],
                                      capture_output=True, text=True, check=False)
            self.assertEqual(compiled.returncode, 0, compiled.stderr)

    def test_no_header_for_a_rate_out_of_reach(self):
        result = run("20MHz", "300", "--header")
        self.assertEqual(result.returncode, 1)
        self.assertEqual(result.stdout, "")
        self.assertEqual(result.stderr, "ubrr: 300 bit/s: żaden tryb nie osiąga tej prędkości, "
                                        "nagłówka nie utworzono\n")

    def test_failed_write_is_no_success(self):
        with open("/dev/full", "w", encoding="utf-8") as full:
            result = subprocess.run([*PROGRAM, "16MHz"], stdout=full, stderr=subprocess.PIPE,
                                    text=True, check=False)
        self.assertEqual(result.returncode, 3)
        self.assertEqual(result.stderr, "ubrr: nie można zapisać wyników\n")

    def test_window_lists_every_pair(self):
        result = run("--window")
        self.assertEqual(result.returncode, 0)
        lines = result.stdout.splitlines()
        self.assertEqual(len(lines), 126)
        self.assertEqual(lines[0], "1 MHz\t300\t207.333333333333\t207  0xCF\t0.161030595813209")

    def test_help_and_version(self):
        help_result = run("--help")
        self.assertEqual(help_result.returncode, 0)
        self.assertTrue(help_result.stdout.startswith("Użycie: ubrr ZEGAR"))
        version = run("--version")
        self.assertEqual(version.returncode, 0)
        self.assertRegex(version.stdout, r"^ubrr \d+\.\d+\.\d+\n$")


class PolishLocale(unittest.TestCase):
    """The decimal mark comes from the user's locale, built here so that the
    test needs no locale installed system-wide."""

    @classmethod
    def setUpClass(cls):
        cls.directory = tempfile.TemporaryDirectory()
        subprocess.run(["localedef", "-i", "pl_PL", "-f", "UTF-8",
                        os.path.join(cls.directory.name, "pl_PL.UTF-8")],
                       check=True, capture_output=True)
        cls.env = {"LOCPATH": cls.directory.name, "LC_ALL": "pl_PL.UTF-8"}

    @classmethod
    def tearDownClass(cls):
        cls.directory.cleanup()

    def test_text_and_window_use_the_comma(self):
        self.assertIn("9615,385  +0,160", run("16MHz", "9600", locale_env=self.env).stdout)
        self.assertTrue(run("--window", locale_env=self.env).stdout.startswith(
            "1 MHz\t300\t207,333333333333\t207  0xCF\t0,161030595813209\n"))

    def test_formats_for_scripts_keep_the_point(self):
        self.assertIn("\t9615.385\t0.160\t",
                      run("16MHz", "9600", "--format", "tsv", locale_env=self.env).stdout)
        reports = json.loads(run("16MHz", "9600", "--format", "json",
                                 locale_env=self.env).stdout)
        self.assertEqual(reports[0]["normal"]["actual_baud"], 9615.385)


class ManualPage(unittest.TestCase):
    def test_formats_without_warnings(self):
        result = subprocess.run([GROFF, "-man", "-Tutf8", "-K", "utf8", "-ww", "-z", MANUAL_PAGE],
                                capture_output=True, text=True, check=False)
        self.assertEqual(result.returncode, 0)
        self.assertEqual(result.stderr, "")


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
