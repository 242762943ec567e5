#!/usr/bin/env python3
"""scripts/check-layers on a small tree of three layers: it passes on the
clean tree and fails, naming file and include, on each kind of fault."""

import os
import shutil
import subprocess
import sys
import tempfile
import unittest

SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'scripts', 'check-layers')

LAYOUT = """\
# ---- core
tarvo_layer(core)
tarvo_library(tarvo_core_base core/base DEPS Qt6::Core)
# ---- model
tarvo_layer(model)
tarvo_library(tarvo_model model EXCLUDE model/databases
              DEPS tarvo_core_base)
tarvo_library(tarvo_databases model/databases DEPS tarvo_model)
# ---- shell
tarvo_layer(shell)
tarvo_library(tarvo_shell shell DEPS tarvo_databases)
tarvo_layer(standins)
"""

FILES = {
    'core/base/Types.h': '#pragma once\n',
    'model/ModelDossier.h': '#pragma once\n#include "core/base/Types.h"\n#include <QString>\n',
    'model/ModelDossier.cpp': '#include "model/ModelDossier.h"\n#include "ModelDossier.h"\n',
    'model/databases/HypotheekDatabase.h': '#pragma once\n#include "model/ModelDossier.h"\n',
    'shell/browse/BrowseForm.h': '#pragma once\n#include "model/databases/HypotheekDatabase.h"\n',
    'shell/main.cpp': '#include "shell/browse/BrowseForm.h"\n',
    'standins/aegon/Ingangen.cpp': '#include "core/base/Types.h"\n',
    'tests/model/TestDossier.cpp': '#include "shell/browse/BrowseForm.h"\n',
}


class CheckLayersTest(unittest.TestCase):
    def setUp(self):
        self.root = tempfile.mkdtemp(prefix='check-layers-')
        self.write('cmake/Layout.cmake', LAYOUT)
        for path, text in FILES.items():
            self.write(path, text)

    def tearDown(self):
        shutil.rmtree(self.root)

    def write(self, path, text):
        full = os.path.join(self.root, path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, 'w', encoding='utf-8') as f:
            f.write(text)

    def plant(self, path, include):
        with open(os.path.join(self.root, path), 'a', encoding='utf-8') as f:
            f.write(f'#include "{include}"\n')

    def run_check(self):
        result = subprocess.run([sys.executable, SCRIPT, '--root', self.root], capture_output=True, text=True)
        return result.returncode, result.stdout

    def test_the_clean_tree_passes_and_prints_the_order(self):
        code, out = self.run_check()
        self.assertEqual(code, 0, out)
        self.assertIn('core < model < shell < standins', out)
        self.assertIn('0 upward includes', out)

    def test_an_include_from_the_model_into_the_shell_fails(self):
        self.plant('model/ModelDossier.cpp', 'shell/browse/BrowseForm.h')
        code, out = self.run_check()
        self.assertEqual(code, 1)
        self.assertIn('model/ModelDossier.cpp: includes "shell/browse/BrowseForm.h" of the layer shell', out)
        self.assertIn('1 upward includes', out)

    def test_a_library_of_the_same_layer_that_is_not_listed_fails(self):
        self.plant('model/ModelDossier.h', 'model/databases/HypotheekDatabase.h')
        code, out = self.run_check()
        self.assertEqual(code, 1)
        self.assertIn('model/ModelDossier.h: includes "model/databases/HypotheekDatabase.h" of tarvo_databases, '
                      'which tarvo_model does not list', out)

    def test_a_library_reached_through_another_counts_as_listed(self):
        self.plant('shell/main.cpp', 'core/base/Types.h')
        code, out = self.run_check()
        self.assertEqual(code, 0, out)

    def test_program_code_may_not_include_tests(self):
        self.write('tests/support/TestSupport.h', '#pragma once\n')
        self.plant('shell/main.cpp', 'tests/support/TestSupport.h')
        code, out = self.run_check()
        self.assertEqual(code, 1)
        self.assertIn('lies outside the layers', out)

    def test_the_program_may_not_include_a_stand_in(self):
        self.plant('shell/main.cpp', 'standins/aegon/Ingangen.cpp')
        code, out = self.run_check()
        self.assertEqual(code, 1)
        self.assertIn('of the layer standins, above its own layer shell', out)

    def test_a_source_outside_every_library_fails(self):
        self.write('model/databases/../../core/Loose.cpp', '')
        code, out = self.run_check()
        self.assertEqual(code, 1)
        self.assertIn('core/Loose.cpp: belongs to no library', out)

    def test_faults_of_the_layout_itself(self):
        self.write('cmake/Layout.cmake', LAYOUT.replace('DEPS tarvo_core_base)', 'DEPS tarvo_shell)')
                   + 'tarvo_layer(model)\ntarvo_library(tarvo_late core/late)\n')
        code, out = self.run_check()
        self.assertEqual(code, 1)
        self.assertIn('tarvo_model lists tarvo_shell, which is declared after it', out)
        self.assertIn('layer model is opened twice', out)
        self.assertIn('tarvo_late (core/late) is not in the layer model', out)


if __name__ == '__main__':
    unittest.main()
