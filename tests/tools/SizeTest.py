import importlib.machinery
import tempfile
import textwrap
import types
import unittest
from pathlib import Path

TOOL = Path(__file__).resolve().parents[2] / "tools/size.py"
# The tool is a script, not a package, so it is loaded from its file.
size = types.ModuleType("size")
size.__file__ = str(TOOL)
importlib.machinery.SourceFileLoader("size", str(TOOL)).exec_module(size)

# Each function is marked at its first line by "// NAME lines" for the count it must be given; nothing else is one.
# A macro is measured as a function, under the name "#define NAME".
SOURCE = textwrap.dedent(r"""
    #include <map>
    #define BODY(x) { return x; } // #define BODY 1
    namespace town {

    // A table, an enum and a concept hold braces but are no function.
    const std::map<int, Row> ROWS = {
        {1, Row{"{", '}'}},
    };
    enum class Kind : decltype(sizeof(int)) { A, B };
    template <typename T>
    concept Named = requires(T value) { value.name; };
    constexpr int MOST = 1'000'000;
    std::enable_if_t<MOST == 1, int> Once() { return 1; } // Once 1

    template <typename T, int N = 2> // Pick 4
    [[nodiscard]] T Pick(T value) {
        return value; /* } */
    }

    class Mill final : public Building<Mill> {
    public:
        Mill() : m_kind(Kind::A), m_rows{1, 2} { // Mill 3
            Run([] { return '{'; });
        }
        int Size() const override { return 1; } // Size 1
        bool operator==(const Mill& other) const = default;
        auto operator()(int x) const -> decltype(x) { return x; } // operator 1
        template <class T> // Take 5
            requires requires(const T& row) { row.a; }
        void Take(const T& row) {
            Run(row);
        }
        template <int N> // Spread 4
        void Spread() requires(N > 0) {
            Run(N);
        }
        template <class T> // Weigh 2
        T Weigh(T value) const noexcept requires std::integral<T> { return value; }
        struct Row {
            int a{};
            std::string text = "}";
        };

    private:
        std::vector<int> m_rows;
        Kind m_kind{};
    };

    Mill::~Mill() = default;

    // A lambda outside any function is measured as one: given to a call, to a variable, in a table, as a member's
    // default; a subscript or an array's bound before a brace is none.
    static const auto registered = Register("Mill", [](Node& node) { // lambda 3
        node.AddComponent<Mill>();
    });
    const auto describe = []<class T>(const T& row) -> std::string { // describe 4
        const auto inner = [&] { return row.text; };
        return inner();
    };
    const std::pair<const char*, Action> ACTIONS[] = {
        {"sow", [] { Sow(); }}, // lambda 1
        {"reap", [](int n) mutable noexcept { // lambda 3
             Reap(n);
         }},
    };
    int BOUNDS[2] {1, 2};
    struct Barn {
        std::function<void()> onFull = [this] { // onFull 3
            Empty();
        };
        std::function<void()> onEmpty{[] { Fill(); }}; // lambda 1
        int slots[4] {};
    };

    auto Mill::Describe() const -> std::string { // Mill::Describe 8
        const char* raw = R"(a } brace
    and { another)";
        const auto inner = [&] {
            struct Local { int x; };
        };
        return raw;
    }

    } // namespace town

    extern "C" {
    int Plain() { return 0; } // Plain 1
    }

    extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) { // LLVMFuzzerTestOneInput 3
        return BODY(0)
    }
""")


class SizeTest(unittest.TestCase):
    def test_counts_each_function_from_its_declaration_to_its_closing_brace(self):
        expected = []
        for number, line in enumerate(SOURCE.splitlines(), 1):
            if "// " in line and line.split("// ")[-1].split()[-1].isdigit():
                *name, lines = line.split("// ")[-1].split()
                expected.append((" ".join(name), number, int(lines)))
        self.assertEqual(size.functions(SOURCE), expected)

    def test_measures_a_macro_from_its_define_to_its_last_continued_line(self):
        source = textwrap.dedent(r"""
            #define ONE 1
            #  define STEPS(x) \
                step(x);     \
                step(x + 1);
            /* #define COMMENTED(x) \
                  x */
            const char* TEXT = R"(
            #define QUOTED \
            )";
            void Run() {
            #define LOCAL(x) \
                x
                STEPS(LOCAL(1))
            }
        """)
        self.assertEqual(size.functions(source), [
            ("#define ONE", 2, 1), ("#define STEPS", 3, 3), ("Run", 11, 5), ("#define LOCAL", 12, 2)])

    def test_fails_a_file_or_function_over_the_limits(self):
        root = Path(self.enterContext(tempfile.TemporaryDirectory()))
        (root / "src/shop").mkdir(parents=True)

        def write(name, body_lines, extra_lines=0):
            body = "".join(f"    step({i});\n" for i in range(body_lines - 2))
            (root / name).write_text("void Buy() {\n" + body + "}\n" + "\n" * extra_lines)

        def define(name, lines):
            (root / name).write_text("#define STEPS(x) \\\n" + "    step(x); \\\n" * (lines - 2) + "    step(x)\n")

        write("src/shop/Short.cpp", 60, 340)  # 400 lines, and a function of 60
        define("src/shop/Steps.h", 60)
        self.assertEqual(list(size.problems(root, ["src"])), [])
        write("src/shop/Long.cpp", 61)
        write("src/shop/Large.cpp", 3, 398)
        define("src/shop/Steps.h", 61)
        self.assertEqual(list(size.problems(root, ["src"])), [
            "src/shop/Large.cpp: 401 lines, where 400 are the most: split it by the jobs of its class",
            "src/shop/Long.cpp:1: Buy is 61 lines long, where 60 are the most: split it into named steps",
            "src/shop/Steps.h:1: #define STEPS is 61 lines long, where 60 are the most: split it into named steps",
        ])

if __name__ == "__main__":
    unittest.main()
