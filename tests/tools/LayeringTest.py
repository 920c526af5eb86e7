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
    @mock.patch.object(layering, "VIEWS_THAT_CHANGE_STATE", {})
    def test_names_an_exception_whose_include_has_gone(self):
        source = Path(self.enterContext(tempfile.TemporaryDirectory()))
        canvas = source / "ui/core/Canvas.cpp"
        canvas.parent.mkdir(parents=True)
        canvas.write_text('#include "gameboard/Board.h"\n')
        self.assertEqual(list(layering.problems(source)), [])

        canvas.write_text('#include "ui/core/Panel.h"\n')
        self.assertEqual(list(layering.problems(source)),
                         [f'{canvas}: the exception for "gameboard/Board.h" is no longer used'])


    def test_a_view_that_changes_state_fails_unless_listed(self):
        source = Path(self.enterContext(tempfile.TemporaryDirectory()))
        files = {
            # A view by its folder, by its name, and by a base that is one.
            "shop/views/Offer.cpp": "void Offer::OnTap() {\n    SessionManager::instance().SaveUser();\n}\n",
            "ui/core/RowPanel.h": "class RowPanel : public BaseBehaviour {};\n",
            "meta/map/Plot.h": "class Plot final : public RowPanel {};\n",
            "meta/map/Plot.cpp": "void Plot::OnClick() {\n    reward->Apply(1, true);\n"
                                 "    UserManager::instance()\n        .SetFlag(key, true);\n}\n",
            # Asking is allowed; so are a comment and a transform's Apply.
            "meta/map/PlotCell.cpp": "bool PlotCell::Enabled() {\n    // never SaveUser() here\n"
                                     "    return !Buy().Query() && world.Inverse().Apply(p).y > 0;\n}\n",
            # A manager changes state through its transaction.
            "meta/map/MapManager.cpp": "void MapManager::Claim() {\n    Transaction(\"x\", mode).Execute();\n}\n",
        }
        for name, text in files.items():
            (source / name).parent.mkdir(parents=True, exist_ok=True)
            (source / name).write_text(text)

        def found(listed):
            with mock.patch.object(layering, "VIEWS_THAT_CHANGE_STATE", listed):
                return sorted(layering.views_that_change_state(source))

        self.assertEqual(found({}), [
            f"{source}/meta/map/Plot.cpp:2: a view changes game state (Apply); it asks a manager, whose transaction "
            "does it",
            f"{source}/meta/map/Plot.cpp:4: a view changes game state (UserSetter); it asks a manager, whose "
            "transaction does it",
            f"{source}/shop/views/Offer.cpp:2: a view changes game state (SaveUser); it asks a manager, whose "
            "transaction does it",
        ])
        # Listed, each kind on its own; a listed kind that the file no longer calls is struck.
        listed = {("meta/map/Plot.cpp", "Apply"): "why", ("meta/map/Plot.cpp", "UserSetter"): "why",
                  ("shop/views/Offer.cpp", "SaveUser"): "why", ("shop/views/Offer.cpp", "Deduct"): "why"}
        self.assertEqual(found(listed), [
            f"{source}/shop/views/Offer.cpp: the view no longer changes state (Deduct); strike it from the list"])


if __name__ == "__main__":
    unittest.main()
