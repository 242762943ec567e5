#!/usr/bin/env python3
"""No secret is read from a settings file: every read of a setting
(RegistryT and the installation's settings, QSettings, the INI reader of the
HDN software's files) in the program's sources whose key looks like a
password is one of the few that move an older secret out of its file and
into the secret store. Those are listed here with the file they live in;
each must still be there and still put what it read into the store."""

import hashlib
import os
import re
import sys
import unittest

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..')

# The program's own layers (README's table); tests, stand-ins, benchmarks
# and scripts are no part of the program.
LAYERS = ['core', 'persistence', 'products', 'calculation', 'insurers', 'model', 'analysis', 'ui', 'reports',
          'hdn', 'exchange', 'pages', 'tools', 'modules', 'shell']

# The passwords older installations had built in (the test server's demo
# account, the valuation service's FTP account), by their SHA-256 so that
# this check does not carry them either: no string of the program's sources
# or of its stand-ins may be one.
BUILT_IN = {
    '88998957d5ba056e8ccce1aa890d878ee083fec1a7a274f1807d1d0b08ffaff8',
    '13c878b0242052280035f141ac87c084ca386525bf9d000ca73b9fd2106d374b',
}
STRING = re.compile(r'"((?:[^"\\\n]|\\.)*)"')

# Calls that read a setting, the program's own helpers around them
# ("instelling") included.
READ = r'\b(?:readString|readInteger|readBool|readValue|readDouble|value|lees|instelling)\s*\('
SECRET = re.compile(r'(wachtwoord|password|passwd|\bpass\b|secret|geheim|pincode|\bpwd\b)', re.IGNORECASE)
LITERAL_READ = re.compile(READ + r'[^;]*?"([^"]*)"')
CONSTANT = re.compile(r'\b(k[A-Z]\w*)\s*=\s*(?:QStringLiteral\()?"([^"]*)"')

# file -> the secret-looking keys it reads only to move them into the store.
MIGRATIONS = {
    'core/platform/EnvironmentInstellingen.cpp': {'UitwisselWachtwoord'},
    'hdn/exchange/incoming/FTPChecker.cpp': {'password'},
    'shell/startup/KantoorBeheerStart.cpp': {'KTOBeheerWachtwoord', 'EDRDemoWachtwoord'},
}
# What a migration must do with what it read.
INTO_STORE = re.compile(r'\.put\s*\(')


def sources(layers=LAYERS):
    for layer in layers:
        for folder, _, files in os.walk(os.path.join(ROOT, layer)):
            for name in files:
                if name.endswith(('.cpp', '.h')):
                    path = os.path.join(folder, name)
                    yield os.path.relpath(path, ROOT).replace(os.sep, '/'), path


def read_by_constant(names):
    """A read of a setting whose key is one of the named constants, also as a
    member of a namespace."""
    return re.compile(READ + r'\s*(?:QString::fromLatin1\(|QLatin1String\()?\s*(?:\w+::)*(' +
                      '|'.join(map(re.escape, names) or ['$^']) + r')\b')


def secret_reads():
    """(file, line number, key) of every read of a setting with a secret-looking key."""
    texts = {}
    constants = {}
    for rel, path in sources():
        with open(path, encoding='utf-8', errors='replace') as f:
            texts[rel] = f.read().splitlines()
        for line in texts[rel]:
            for name, value in CONSTANT.findall(line):
                if SECRET.search(value):
                    constants[name] = value
    by_constant = read_by_constant(constants)
    found = []
    for rel, lines in texts.items():
        for number, line in enumerate(lines, 1):
            for key in LITERAL_READ.findall(line):
                if SECRET.search(key):
                    found.append((rel, number, key))
            for name in by_constant.findall(line):
                found.append((rel, number, constants[name]))
    return found, texts


class NoSecretFromSettings(unittest.TestCase):
    def test_every_secret_read_is_a_migration_into_the_store(self):
        found, texts = secret_reads()
        unexpected = [f'{rel}:{number}: "{key}"' for rel, number, key in found
                      if key not in MIGRATIONS.get(rel, set())]
        self.assertEqual(unexpected, [], 'a secret read from a settings file')

    def test_the_migrations_are_still_there_and_put_into_the_store(self):
        found, texts = secret_reads()
        seen = {(rel, key) for rel, _, key in found}
        for rel, keys in MIGRATIONS.items():
            for key in keys:
                self.assertIn((rel, key), seen, f'{rel} no longer reads "{key}": drop it from the list')
            self.assertTrue(any(INTO_STORE.search(line) for line in texts[rel]),
                            f'{rel} reads a secret but puts nothing into the store')

    def test_no_built_in_password_is_left(self):
        found = []
        for rel, path in sources(LAYERS + ['standins']):
            with open(path, encoding='utf-8', errors='replace') as f:
                for number, line in enumerate(f, 1):
                    for text in STRING.findall(line):
                        if hashlib.sha256(text.encode('utf-8')).hexdigest() in BUILT_IN:
                            found.append(f'{rel}:{number}')
        self.assertEqual(found, [], 'a built-in password')
        # The comparison itself, on a line as the program would write it.
        self.assertEqual(STRING.findall('x = QStringLiteral("a\\"b");'), ['a\\"b'])

    def test_the_check_sees_a_read_of_a_password(self):
        # The patterns themselves, on lines as the program would write them.
        self.assertTrue(SECRET.search(LITERAL_READ.search('x = reg.readString(QStringLiteral("SMTPWachtwoord"));')
                                      .group(1)))
        self.assertTrue(SECRET.search(LITERAL_READ.search('ini.value("Proxy/Pass").toString();').group(1)))
        self.assertFalse(SECRET.search('InvPasseerdatum'))

    def test_the_check_sees_a_password_read_through_a_helper_and_a_named_constant(self):
        # A setting read through the program's own helper, by a constant of
        # a namespace, with a default in the code.
        constants = dict(CONSTANT.findall('inline const QString kDemoWachtwoord = QStringLiteral("DemoWachtwoord");'))
        self.assertEqual(constants, {'kDemoWachtwoord': 'DemoWachtwoord'})
        self.assertEqual(read_by_constant(constants).findall('d.w = instelling(KantoorInstellingNamen::kDemoWachtwoord, '
                                             'QStringLiteral("x"));'), ['kDemoWachtwoord'])


if __name__ == '__main__':
    unittest.main(argv=[sys.argv[0]] + sys.argv[1:])
