import importlib.machinery
import tempfile
import types
import unittest
from pathlib import Path
from unittest import mock

TOOL = Path(__file__).resolve().parents[2] / "tools/layering.py"
# The tool is a script, not a package, so it is loaded from its file.
layering = types.ModuleType("layering")
layering.__file__ = str(TOOL)
importlib.machinery.SourceFileLoader("layering", str(TOOL)).exec_module(layering)

EXCEPTIONS = {("ui/core/Canvas.cpp", "gameboard/Board.h"): "the canvas holds the board"}


def problem(path, target):
    path = Path(path)
    return layering.problem_in(f'#include "{target}"', path, path.parts[0])


class LayeringTest(unittest.TestCase):
    @mock.patch.object(layering, "EXCEPTIONS", EXCEPTIONS)
    def test_what_a_file_may_include_from_a_later_folder(self):
        allowed = [
            ("ui/core/Canvas.h", "framework/BaseModel.h"),
            ("ui/core/Canvas.cpp", "ui/core/Panel.h"),
            ("state/Save.cpp", "production/investments/InvestmentManager.h"),
            ("content/Downloads.cpp", "ui/dialogs/DialogHelper.h"),
            ("state/Save.cpp", "services/analytics/AnalyticsHelper.h"),
            ("ui/core/Canvas.cpp", "gameboard/Board.h"),
        ]
        for path, target in allowed:
            with self.subTest(path=path, target=target):
                self.assertIsNone(problem(path, target))
        refused = [
            ("ui/core/Canvas.h", "gameboard/GameboardManager.h"),
            ("ui/core/Canvas.h", "gameboard/Board.h"),
            ("platform/Store.cpp", "framework/config/ConfigManager.h"),
            ("state/Save.cpp", "production/investments/InvestmentConfig.h"),
            ("state/Save.cpp", "production/investments/InvestmentManagerHelp.h"),
            ("ui/core/Panel.cpp", "gameboard/Board.h"),
            ("ui/core/Canvas.cpp", "gameboard/Other.h"),
        ]
        for path, target in refused:
            with self.subTest(path=path, target=target):
                self.assertIn(f'"{target}" from a later folder', problem(path, target))

    @mock.patch.object(layering, "EXCEPTIONS", EXCEPTIONS)
    def test_names_an_exception_whose_include_has_gone(self):
        source = Path(self.enterContext(tempfile.TemporaryDirectory()))
        canvas = source / "ui/core/Canvas.cpp"
        canvas.parent.mkdir(parents=True)
        canvas.write_text('#include "gameboard/Board.h"\n')
        self.assertEqual(list(layering.problems(source)), [])

        canvas.write_text('#include "ui/core/Panel.h"\n')
        self.assertEqual(list(layering.problems(source)),
                         [f'{canvas}: the exception for "gameboard/Board.h" is no longer used'])


if __name__ == "__main__":
    unittest.main()
