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


def write_tree(source, files):
    """Writes each file's text under `source`, making its folders."""
    for name, text in files.items():
        (source / name).parent.mkdir(parents=True, exist_ok=True)
        (source / name).write_text(text)


def names_tested(source):
    """The tool's upward references in `source`, each as the place and what it names, its folder's advice left out."""
    return [line[len(str(source)) + 1:].split(" of the later")[0] for line in layering.upward_references(source)]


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
    @mock.patch.object(layering, "UPWARD_CALLS", {})
    @mock.patch.object(layering, "LATER_TYPES_NAMED", set())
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
        write_tree(source, files)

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

    def test_calls_up_the_layers_are_held_to_their_table(self):
        source = Path(self.enterContext(tempfile.TemporaryDirectory()))
        files = {
            "shop/ShopManager.h": "class ShopManager {\n};\n",
            "events/pass/PassManager.h": "class PassManager {\n};\nclass Golem {\n};\n",
            "ui/Bar.cpp": "void Open() { ShopManager::instance().Open(); ShopManager::instance().Close(); }\n",
            "ui/Menu.cpp": "void Show() { ShopManager::instance().Show(); PassManager::instance().Show(); }\n",
            "ui/Menu.h": "class Golem;\n",
            "ui/Tab.cpp": 'bool IsGolem(const Object& o) { return o.className() == "Golem"; }\n',
        }
        write_tree(source, files)

        def found(calls, named):
            with mock.patch.object(layering, "UPWARD_CALLS", calls), \
                    mock.patch.object(layering, "LATER_TYPES_NAMED", named):
                return list(layering.upward_references(source))

        # Each file counts once for each manager it calls, however often.
        listed = {("ui/Menu.h", "Golem"), ("ui/Tab.cpp", "Golem")}
        self.assertEqual(found({("ui", "shop"): 2, ("ui", "events"): 1}, listed), [])
        grown = found({("ui", "shop"): 1, ("ui", "events"): 1}, listed)
        self.assertEqual(len(grown), 1)
        self.assertIn("ui/ calls 2 managers of shop/ where 1 are allowed", grown[0])
        self.assertIn("ui/Bar.cpp calls ShopManager, ui/Menu.cpp calls ShopManager", grown[0])
        self.assertEqual(found({("ui", "shop"): 3, ("ui", "events"): 1}, listed),
                         ["ui/ calls 2 managers of shop/: lower its count in UPWARD_CALLS from 3"])
        self.assertTrue(found({("ui", "shop"): 2}, listed)[0].startswith(
            "ui/ calls 1 managers of events/ where 0 are allowed"))

        # A later type named without its header fails unless listed, and a listed one that has gone is struck.
        calls = {("ui", "shop"): 2, ("ui", "events"): 1}
        self.assertEqual(found(calls, set()), [
            f"{source}/ui/Menu.h:1: ui/ declares Golem of the later events/: include its manager, or hear its event",
            f"{source}/ui/Tab.cpp:1: ui/ tests by its name Golem of the later events/: include its manager, or hear "
            "its event"])
        self.assertEqual(found(calls, listed | {("ui/Bar.cpp", "Golem")}),
                         [f"{source}/ui/Bar.cpp: Golem is no longer named there; strike it from LATER_TYPES_NAMED"])

    @mock.patch.object(layering, "UPWARD_CALLS", {})
    @mock.patch.object(layering, "LATER_TYPES_NAMED", set())
    def test_calls_through_a_name_a_reference_or_a_pointer_count_and_comments_do_not(self):
        source = Path(self.enterContext(tempfile.TemporaryDirectory()))
        files = {
            "shop/ShopManager.h": "class ShopManager {\n};\nclass ShopScreen {\n};\n",
            "shop/ShopNames.h": "using Shops = ShopManager;\n",
            # Calls in comments and texts count for nothing.
            "ui/Note.cpp": '// ShopManager::instance().Open();\n/* ShopManager::instance().Close(); */\n'
                           'const char* HINT = "ShopManager::instance().Open()";\n',
            # A name given to the manager, here or in a header included, and a call through it.
            "ui/Alias.cpp": "using Store = ShopManager;\nvoid Open() { Store::instance().Open(); }\n",
            "ui/Typedef.cpp": "typedef ShopManager Store;\nvoid Open() { Store::Open(); }\n",
            "ui/Named.cpp": '#include "shop/ShopNames.h"\nvoid Open() { Shops::instance().Open(); }\n',
            # A reference held by a parameter, a pointer by a member of the header of the same name.
            "ui/Held.cpp": "void Show(ShopManager& shops) { shops.Open(); }\n",
            "ui/Member.h": "class Member {\n    const ShopManager* m_shops = nullptr;\n};\n",
            "ui/Member.cpp": "void Member::Show() { m_shops->Open(); }\n",
            # Held and never called through.
            "ui/Idle.cpp": "void Keep(ShopManager& shops) { Remember(&shops); }\n",
            # A later type declared indented inside a namespace, or named by an elaborated type; not in a comment.
            "ui/Ahead.h": "namespace ui {\n    class ShopScreen;\n}\nvoid Show(class ShopScreen* screen);\n"
                          "void Hide(const struct ShopScreen& screen);\n// class ShopScreen;\n",
        }
        write_tree(source, files)
        found = list(layering.upward_references(source))
        self.assertIn("ui/ calls 5 managers of shop/ where 0 are allowed", found[0])
        self.assertIn("ui/Alias.cpp calls ShopManager, ui/Held.cpp calls ShopManager, ui/Member.cpp calls ShopManager, "
                      "ui/Named.cpp calls ShopManager, ui/Typedef.cpp calls ShopManager)", found[0])
        self.assertEqual(names_tested(source)[1:], ["ui/Ahead.h:2: ui/ declares ShopScreen",
                                                    "ui/Ahead.h:4: ui/ declares ShopScreen",
                                                    "ui/Ahead.h:5: ui/ declares ShopScreen"])

    @mock.patch.object(layering, "LATER_TYPES_NAMED", set())
    def test_hearing_a_later_managers_static_event_counts_as_a_call(self):
        source = Path(self.enterContext(tempfile.TemporaryDirectory()))
        files = {
            "events/pass/PassManager.h": "class PassManager {\n    static inline Event<> passBoughtEvent;\n"
                                         "    static inline VoidDelegate passEndedEvent;\n"
                                         "    static constexpr int MOST = 3;\n};\n",
            # Heard by two files, of which one calls the manager too and counts once.
            "ui/Badge.cpp": "void Watch() { Listen(PassManager::passBoughtEvent, [] {}); }\n",
            "ui/Menu.cpp": "void Show() {\n    Listen(PassManager::passEndedEvent, Hide);\n"
                           "    PassManager::instance().Show();\n}\n",
            # A constant of a manager is no event.
            "ui/Count.cpp": "int Most() { return PassManager::MOST; }\n",
        }
        write_tree(source, files)

        def found(calls):
            with mock.patch.object(layering, "UPWARD_CALLS", calls):
                return list(layering.upward_references(source))

        self.assertEqual(found({("ui", "events"): 2}), [])
        grown = found({("ui", "events"): 1})
        self.assertEqual(len(grown), 1)
        self.assertIn("ui/Badge.cpp calls PassManager, ui/Menu.cpp calls PassManager", grown[0])

    @mock.patch.object(layering, "UPWARD_CALLS", {})
    @mock.patch.object(layering, "LATER_TYPES_NAMED", set())
    def test_a_later_type_named_by_a_constant_a_list_a_lookup_or_an_enum_declaration(self):
        source = Path(self.enterContext(tempfile.TemporaryDirectory()))
        files = {
            "shop/ShopScreen.h": "class ShopScreen {\n};\nenum class Tier : int {\n};\nclass ShopManager {\n};\n",
            "ui/Tab.cpp": 'constexpr const char* SHOP = "ShopScreen";\nbool A(const Object& o) { return o.className() != SHOP; }\n',
            "ui/List.cpp": 'constexpr std::string_view UNDER[] = {"ShopScreen", "Board"};\n'
                           "bool B(const Object& o) { return Contains(UNDER, o.className()); }\n",
            "ui/Find.cpp": 'const TypeInfo* t = TypeInfo::Find("ShopScreen");\n',
            "ui/Tier.h": "enum class Tier : int;\n",
            # A function that compares a class's name with its parameter, and the names passed to it.
            "ui/Point.cpp": "Node* Target(const Bar* bar, std::string_view buttonClass) {\n"
                            "    for (const Button* button : bar->buttons) {\n"
                            "        if (button->className() == buttonClass)\n            return button;\n    }\n}\n"
                            'constexpr const char* BOARD = "Board";\n'
                            'Node* Shop(const Bar* bar) { return Target(Find(bar, 1), "ShopScreen"); }\n'
                            "Node* Board(const Bar* bar) { return Target(bar, BOARD); }\n",
            # A type found by a name held in a constant, walked in a list, or passed down through parameters.
            "ui/Cache.h": 'constexpr const char* CACHED[] = {"ShopScreen"};\n',
            "ui/Cache.cpp": "void Build() {\n    for (const char* name : CACHED)\n        TypeInfo::Find(name);\n}\n",
            "ui/Links.cpp": "bool IsKind(const TypeInfo& t, const char* name) { return TypeInfo::Find(name) == &t; }\n"
                            "bool Shown(const char* screen) { return IsKind(Active(), screen); }\n"
                            'constexpr const char* SHOP = "ShopScreen";\nvoid Go() { Shown(SHOP); }\n',
            # Naming a manager hides nothing, and a text beside a class's name that is not compared with it is none.
            "ui/Gather.cpp": 'bool C(const Object& o) { return o.className() == "ShopManager"; }\n'
                             'void D(const Object& o) { Track(o ? o.className() : "ShopScreen"); }\n',
        }
        write_tree(source, files)
        self.assertEqual([line.split(": ", 1)[1] for line in layering.upward_references(source)], [
            "ui/ finds by its name ShopScreen of the later shop/: include its manager, or hear its event",
            "ui/ finds by its name ShopScreen of the later shop/: include its manager, or hear its event",
            "ui/ finds by its name ShopScreen of the later shop/: include its manager, or hear its event",
            "ui/ tests by its name ShopScreen of the later shop/: include its manager, or hear its event",
            "ui/ tests by its name ShopScreen of the later shop/: include its manager, or hear its event",
            "ui/ tests by its name ShopScreen of the later shop/: include its manager, or hear its event",
            "ui/ declares Tier of the later shop/: include its manager, or hear its event"])
        places = [line.split(": ", 1)[0][len(str(source)) + 1:] for line in layering.upward_references(source)]
        self.assertEqual(places[:3],
                         ["ui/Cache.cpp:3", "ui/Find.cpp:1", "ui/Links.cpp:4"])

    @mock.patch.object(layering, "UPWARD_CALLS", {})
    @mock.patch.object(layering, "LATER_TYPES_NAMED", set())
    def test_a_name_passed_is_followed_to_the_function_of_that_class_or_file_alone(self):
        source = Path(self.enterContext(tempfile.TemporaryDirectory()))
        files = {
            "shop/ShopScreen.h": "class ShopScreen {\n};\n",
            # Two members of one name in two classes, of which only the tabs' compares a class's name, and passes
            # on what each is given.
            "ui/Tabs.h": "class Tabs {\n    bool Shows(const Object& o, std::string_view name) const {\n"
                         "        return o.className() == name;\n    }\n};\n",
            "ui/Tabs.cpp": 'void Tabs::Open() { Shows(Active(), "ShopScreen"); }\n'
                           "void Tabs::Pick(std::string_view screen) { Shows(Active(), screen); }\n",
            "ui/Rows.h": "class Rows {\n    bool Shows(const Object& o, std::string_view name) const;\n};\n",
            "ui/Rows.cpp": "bool Rows::Shows(const Object& o, std::string_view name) const {\n"
                           "    return o.label() == name;\n}\n"
                           'void Rows::Open() { Shows(Active(), "ShopScreen"); }\n'
                           "void Rows::Pick(std::string_view screen) { Shows(Active(), screen); }\n",
            # Called on objects whose declarations tell their classes.
            "ui/Bar.cpp": "void Bar::Open(Tabs& tabs, Rows* rows) {\n"
                          '    rows->Pick("ShopScreen");\n    tabs.Pick("ShopScreen");\n}\n',
            # Two free functions of one name, each of its own file, of which only one finds a type by the name.
            "ui/Find.cpp": "namespace {\nbool Is(std::string_view name) { return TypeInfo::Find(name); }\n}\n"
                           'void Go() {\n    // A comment that ends in a dot.\n    Is("ShopScreen");\n}\n',
            "ui/Label.cpp": "namespace {\nbool Is(std::string_view name) { return name.empty(); }\n}\n"
                            'void Go() { Is("ShopScreen"); }\n',
        }
        write_tree(source, files)
        found = names_tested(source)
        self.assertEqual(found, ["ui/Bar.cpp:3: ui/ tests by its name ShopScreen",
                                 "ui/Find.cpp:6: ui/ finds by its name ShopScreen",
                                 "ui/Tabs.cpp:1: ui/ tests by its name ShopScreen"])

    @mock.patch.object(layering, "UPWARD_CALLS", {})
    @mock.patch.object(layering, "LATER_TYPES_NAMED", set())
    def test_a_class_name_tested_in_a_lambda_a_list_by_its_start_or_through_a_variable(self):
        source = Path(self.enterContext(tempfile.TemporaryDirectory()))
        files = {
            "meta/Dialogs.h": "class ExpeditionDialog {\n};\nclass TimeWarpDialog {\n};\nclass InboxDialog {\n};\n"
                              "class WorkerInfoDialog {\n};\nclass WorkerInfoPanel {\n};\nclass ShopScreen {\n};\n",
            # A lambda kept in a variable is followed as a function of that name.
            "ui/Lambda.cpp": "bool Lambda(const Object& c) {\n"
                             "    const auto isKind = [&](const std::string& kind) { return c.className() == kind; };\n"
                             '    return isKind("ExpeditionDialog");\n}\n',
            # Looked for in a list of names, by its start, or compared with what it is compared with.
            "ui/Lists.cpp": 'const std::set<std::string> NAMES = {"TimeWarpDialog"};\n'
                            "bool A(const Object& c) { return NAMES.contains(c.className()); }\n"
                            "bool B(const Object& c) { return NAMES.count(c->className()) > 0; }\n"
                            "bool C(const Object& c) { return std::ranges::find(NAMES, c.className()) != end; }\n"
                            'bool D(const Object& c) { return c.className().starts_with("WorkerInfo"); }\n'
                            'bool E(const Object& c) { return c.className().compare("InboxDialog") == 0; }\n',
            # A class's name kept in a variable, in the rest of its body; a parameter of that name elsewhere is none.
            "ui/Held.cpp": "bool Held(const Object& c) {\n    const std::string kind = c.className();\n"
                           '    return kind == "ShopScreen";\n}\n'
                           'bool Other(std::string_view kind) { return kind == "ShopScreen"; }\n',
            # The same forms against a parameter, followed to the names passed.
            "ui/Passed.cpp": 'const std::set<std::string> SHOWN = {"TimeWarpDialog"};\n'
                             "bool Has(const Object& c, std::string_view start) {\n"
                             "    return c.className().starts_with(start);\n}\n"
                             "bool In(const Object& c, const Names& names) { return names.contains(c.className()); }\n"
                             "bool Is(const Object& c, std::string_view name) {\n    const auto kind = c.className();\n"
                             "    return kind == name;\n}\n"
                             'void Go(const Object& c) {\n    Has(c, "WorkerInfo");\n    In(c, SHOWN);\n'
                             '    Is(c, "InboxDialog");\n}\n',
            # Neither a name that is not a class's, nor a member set of names with nothing of a later folder in it.
            "ui/Not.cpp": 'bool N(const Object& c) { return c.name().starts_with("ShopScreen"); }\n'
                          "bool M(const Object& c) { return m_cached.contains(c.className()); }\n",
        }
        write_tree(source, files)
        found = names_tested(source)
        self.assertEqual(found, [
            "ui/Held.cpp:3: ui/ tests by its name ShopScreen",
            "ui/Lambda.cpp:3: ui/ tests by its name ExpeditionDialog",
            "ui/Lists.cpp:2: ui/ tests by its name TimeWarpDialog",
            "ui/Lists.cpp:3: ui/ tests by its name TimeWarpDialog",
            "ui/Lists.cpp:4: ui/ tests by its name TimeWarpDialog",
            "ui/Lists.cpp:5: ui/ tests by its name WorkerInfoDialog",
            "ui/Lists.cpp:5: ui/ tests by its name WorkerInfoPanel",
            "ui/Lists.cpp:6: ui/ tests by its name InboxDialog",
            "ui/Passed.cpp:11: ui/ tests by its name WorkerInfoDialog",
            "ui/Passed.cpp:11: ui/ tests by its name WorkerInfoPanel",
            "ui/Passed.cpp:12: ui/ tests by its name TimeWarpDialog",
            "ui/Passed.cpp:13: ui/ tests by its name InboxDialog",
        ])

    @mock.patch.object(layering, "UPWARD_CALLS", {})
    @mock.patch.object(layering, "LATER_TYPES_NAMED", set())
    def test_a_class_name_held_by_initialisation_or_a_member_named_by_a_constant_before_or_a_loop(self):
        source = Path(self.enterContext(tempfile.TemporaryDirectory()))
        files = {
            "meta/Dialogs.h": "class ExpeditionDialog {\n};\nclass TimeWarpDialog {\n};\nclass InboxDialog {\n};\n"
                              "class ShopScreen {\n};\nclass HomebaseScreen {\n};\n",
            # Held by direct and by brace initialisation; a call that is handed a class's name holds none.
            "ui/Held.cpp": "bool A(const Object& c) {\n    const std::string kind(c.className());\n"
                           '    return kind == "ShopScreen";\n}\n'
                           "bool B(const Object& c) {\n    std::string kind{c.className()};\n"
                           '    return kind.starts_with("Expedition");\n}\n'
                           "std::string C(const Object& c) {\n    return wrap(c.className());\n}\n"
                           'bool D() { return wrap == "InboxDialog"; }\n',
            # A constant of names on the line before the test, in the same statement.
            "ui/Before.cpp": 'constexpr std::string_view ANY_NAMES[] = {"TimeWarpDialog"};\n'
                             "bool E(const Object& c) {\n    return std::ranges::any_of(ANY_NAMES,\n"
                             "        [&](const std::string& name) { return name == c.className(); });\n}\n",
            # A member given a class's name in one method and compared in another, before it or after.
            "ui/Member.cpp": 'bool Tab::Shows() const { return m_kind == "HomebaseScreen"; }\n'
                             "void Tab::Open(const Object& c) { m_kind = c.className(); }\n"
                             'bool Tab::Hides() const { return m_kind != "InboxDialog"; }\n',
            # A loop's variable over a constant list, compared with a class's name.
            "ui/Loop.cpp": 'const std::vector<std::string> LOOP_NAMES = {"ShopScreen", "TimeWarpDialog"};\n'
                           "bool F(const Object& c) {\n    for (const std::string& name : LOOP_NAMES) {\n"
                           "        if (c.className() == name)\n            return true;\n    }\n"
                           "    for (const auto& label : LOOP_NAMES)\n        if (c.label() == label)\n"
                           "            return true;\n    return false;\n}\n",
        }
        write_tree(source, files)
        found = names_tested(source)
        self.assertEqual(found, [
            "ui/Before.cpp:4: ui/ tests by its name TimeWarpDialog",
            "ui/Held.cpp:3: ui/ tests by its name ShopScreen",
            "ui/Held.cpp:7: ui/ tests by its name ExpeditionDialog",
            "ui/Loop.cpp:4: ui/ tests by its name ShopScreen",
            "ui/Loop.cpp:4: ui/ tests by its name TimeWarpDialog",
            "ui/Member.cpp:1: ui/ tests by its name HomebaseScreen",
            "ui/Member.cpp:3: ui/ tests by its name InboxDialog",
        ])

    def test_the_facades_and_the_exceptions_are_capped(self):
        source = Path(self.enterContext(tempfile.TemporaryDirectory()))
        with mock.patch.object(layering, "MOST_FACADES", len(layering.FACADES) - 1), \
                mock.patch.object(layering, "MOST_EXCEPTIONS", len(layering.EXCEPTIONS) - 1), \
                mock.patch.object(layering, "stale_exceptions", lambda source: iter(())):
            found = [line for line in layering.problems(source) if "are the most" in line]
        self.assertEqual(len(found), 2)
        self.assertTrue(found[0].startswith(f"{len(layering.FACADES)} facades"))
        self.assertTrue(found[1].startswith(f"{len(layering.EXCEPTIONS)} exceptions"))


if __name__ == "__main__":
    unittest.main()
