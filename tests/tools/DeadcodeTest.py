import contextlib
import importlib.machinery
import io
import json
import os
import sys
import tempfile
import textwrap
import types
import unittest
from pathlib import Path
from unittest import mock

TOOL = Path(__file__).resolve().parents[2] / "tools/deadcode.py"
# The tool is a script, not a package, so it is loaded from its file.
deadcode = types.ModuleType("deadcode")
deadcode.__file__ = str(TOOL)
importlib.machinery.SourceFileLoader("deadcode", str(TOOL)).exec_module(deadcode)
sys.modules["deadcode"] = deadcode  # for the tool's pool of workers to find its function

FILES = {
    "src/Pen.h": """
        struct Pen {
            int size() const;
            int fed() const;
            void feed();
            void graze();
            void water();
            void rest();
            void wake();
            int weigh() const;
        };
        struct Stall {
            int size = 0;
        };
        """,
    "src/Pen.cpp": """
        #include "Pen.h"
        int Pen::size() const { return 1; }
        int Pen::fed() const { return weigh(); }
        void Pen::feed() {}
        void Pen::graze() {}
        void Pen::water() {}
        static int water = 3;

        template <typename T>
        void Tend(T& animal) {
            animal.graze();
        }

        int Tally(const Stall& stall, int fed) { return stall.size + fed + water; }

        int main() {
            Pen pen;
            pen.feed();
            Tend(pen);
            return Tally(Stall{}, 1);
        }

        // Called only by themselves or by each other, so by nothing that runs.
        template <typename T>
        void Herd(T& animal, int count) {
            if (count > 0) Herd(animal, count - 1);
        }
        void Pen::rest() { wake(); }
        void Pen::wake() { rest(); }
        int Pen::weigh() const { return 4; }
        """,
    "tests/PenTest.cpp": """
        #include "../src/Pen.h"
        int Check() { return Pen{}.fed(); }
        """,
}


class DeadcodeTest(unittest.TestCase):
    def report(self, kept):
        """The tool's report on the files above, each function on its own line."""
        with tempfile.TemporaryDirectory() as folder:
            root = Path(folder).resolve()
            for name, text in FILES.items():
                (root / name).parent.mkdir(parents=True, exist_ok=True)
                (root / name).write_text(textwrap.dedent(text))
            units = [str(root / name) for name in FILES if name.endswith(".cpp")]
            (root / "compile_commands.json").write_text(json.dumps(
                [{"directory": folder, "file": unit, "arguments": ["c++", "-std=c++20", "-c", unit]} for unit in units]))
            (root / "kept.txt").write_text("".join(f"{name} kept\n" for name in kept))
            out, here = io.StringIO(), os.getcwd()
            argv = ["deadcode.py", "--build", folder, "--jobs", "1", "--list"]
            try:
                with mock.patch.object(deadcode, "ROOT", root), mock.patch.object(deadcode, "KEPT", root / "kept.txt"), \
                        mock.patch.object(sys, "argv", argv), contextlib.redirect_stdout(out):
                    deadcode.main()
            finally:
                os.chdir(here)
        return out.getvalue().replace(folder + "/", "")

    def test_a_field_variable_or_parameter_of_a_functions_name_is_no_call_of_it(self):
        # Stall::size, the parameter fed and the variable water are read in src/; a call the template's parameter
        # decides is known by its name only, and counts for every function of that name.
        report = self.report([])
        self.assertIn("  src/Pen.cpp:3 Pen::size\n  src/Pen.cpp:30 Pen::wake\n  src/Pen.cpp:7 Pen::water\n\n", report)
        self.assertNotIn("Tally", report)

    def test_only_what_the_game_reaches_counts_as_called(self):
        # A template that calls itself by name, and a pair that call only each other, are reached from nothing; what
        # a function that only a test calls calls is reached only from tests.
        report = self.report([])
        self.assertIn("5 functions of src/ that nothing calls, 2 called only from tests, tools or benchmarks; 0 kept",
                      report)
        self.assertIn("called from nowhere:\n  src/Pen.cpp:26 Herd\n  src/Pen.cpp:29 Pen::rest\n", report)
        self.assertIn("called only from tests, tools or benchmarks:\n  src/Pen.cpp:4 Pen::fed\n"
                      "  src/Pen.cpp:31 Pen::weigh\n", report)

    def test_a_kept_function_is_left_out_of_the_counts_and_one_that_is_called_is_named(self):
        # What a kept function calls is live.
        report = self.report(["Pen::size", "Pen::fed", "Pen::feed", "Pen::rest"])
        self.assertIn("2 functions of src/ that nothing calls, 0 called only from tests, tools or benchmarks; 3 kept",
                      report)
        self.assertIn("kept but called, or gone: Pen::feed\n", report)


if __name__ == "__main__":
    unittest.main()
