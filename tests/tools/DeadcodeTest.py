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

# Member tables name every method that a view may bind, so a table is no call: a binding in assets/, a "Class.Method"
# string in the code or a method looked up by name is.
TABLES = {
    "src/Board.h": """
        struct TypeInfo {
            const void* FindMethod(const char* name) const;
        };
        template <class Class, class Base>
        struct TypeBuilder {
            explicit TypeBuilder(const char*) {}
            template <auto Member>
            TypeBuilder& Add(const char*) { return *this; }
            bool Register() { return true; }
        };
        struct Panel {
            virtual ~Panel() = default;
            virtual void OnOpen() {}
            void OnDrag() {}
            void OnFold() {}
        };
        struct Board : Panel {
            void OnOpen() override {}
            void OnTap() {}
            void OnHold() {}
            void OnSwipe() {}
            void Refresh() {}
        };
        """,
    "src/Board.cpp": """
        #include "Board.h"
        static const bool panel = TypeBuilder<Panel, void>("Panel").Add<&Panel::OnOpen>("OnOpen")
            .Add<&Panel::OnDrag>("OnDrag").Add<&Panel::OnFold>("OnFold").Register();
        static const bool board = TypeBuilder<Board, Panel>("Board").Add<&Board::OnTap>("OnTap")
            .Add<&Board::OnHold>("OnHold").Add<&Board::OnSwipe>("OnSwipe").Add<&Board::Refresh>("Refresh").Register();
        int main(int, char**) {
            const TypeInfo* type = nullptr;
            return type->FindMethod("Refresh") != nullptr;
        }
        """,
    "tests/BoardTest.cpp": """
        const char* const SWIPE = "Board.OnSwipe";
        """,
    # Board's own table and its base's, with an argument; Panel::OnFold is bound by no one.
    "assets/views/Board.json": """
        { "Button": { "onClick": "Board.OnTap" }, "Pager": { "onPageChangeEnd": "Board.OnDrag",
          "onPageChangeStart": "Board.OnOpen(1)" }, "Label": { "text": "Board.OnFold is not bound here." } }
        """,
}


class DeadcodeTest(unittest.TestCase):
    def report(self, kept, files=FILES, hooks=()):
        """The tool's report on a set of files, each function on its own line."""
        with tempfile.TemporaryDirectory() as folder:
            root = Path(folder).resolve()
            for name, text in files.items():
                (root / name).parent.mkdir(parents=True, exist_ok=True)
                (root / name).write_text(textwrap.dedent(text))
            units = [str(root / name) for name in files if name.endswith(".cpp")]
            (root / "compile_commands.json").write_text(json.dumps(
                [{"directory": folder, "file": unit, "arguments": ["c++", "-std=c++20", "-c", unit]} for unit in units]))
            (root / "kept.txt").write_text("".join(f"{name} kept\n" for name in kept))
            (root / "hooks.txt").write_text("".join(f"{name} read by a test\n" for name in hooks))
            out, here = io.StringIO(), os.getcwd()
            argv = ["deadcode.py", "--build", folder, "--jobs", "1", "--list"]
            try:
                with mock.patch.object(deadcode, "ROOT", root), mock.patch.object(deadcode, "KEPT", root / "kept.txt"), \
                        mock.patch.object(deadcode, "HOOKS", root / "hooks.txt"), mock.patch.object(sys, "argv", argv), \
                        contextlib.redirect_stdout(out):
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

    def test_a_hook_that_only_tests_read_is_counted_apart_with_what_only_it_calls(self):
        # Pen::fed is read by a test and calls Pen::weigh; a hook that the game calls, or that nothing reaches, is
        # named, and one that nothing reaches still counts as called from nowhere.
        report = self.report([], hooks=["Pen::fed", "Pen::feed", "Pen::rest"])
        self.assertIn("5 functions of src/ that nothing calls, 0 called only from tests, tools or benchmarks; 0 kept on "
                      "purpose (kept.txt); 1 hooks read only by tests, the driver and the benchmarks (hooks.txt)", report)
        self.assertIn("a hook that the game calls, that no test reaches, or gone: Pen::feed\n"
                      "  a hook that the game calls, that no test reaches, or gone: Pen::rest\n", report)
        self.assertIn("called from nowhere:\n  src/Pen.cpp:26 Herd\n  src/Pen.cpp:29 Pen::rest\n", report)

    def test_a_method_that_only_a_member_table_names_is_not_called(self):
        # Bound through the base's table, the base's virtual method and its override are both reached; the method
        # looked up by name in main is reached as main is.
        report = self.report(["TypeBuilder::Add"], TABLES)
        self.assertIn("called from nowhere:\n  src/Board.h:21 Board::OnHold\n  src/Board.h:16 Panel::OnFold\n\n",
                      report)
        self.assertIn("called only from tests, tools or benchmarks:\n  src/Board.h:22 Board::OnSwipe\n", report)
        self.assertIn("2 functions of src/ that nothing calls, 1 called only from tests, tools or benchmarks; 1 kept",
                      report)


if __name__ == "__main__":
    unittest.main()
