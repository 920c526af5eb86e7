/*
 * Damages the text of shipped view templates and feeds each variant to the running game as an
 * in-memory asset. Unreadable variants must give no node and one error; absurd ones need only be
 * survived, through layout and drawing where they pass the check.
 */
#include "reliability/Damage.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Template.h"
#include "support/InterfaceTest.h"
#include "support/LongRun.h"

namespace {

/// Every eighth template, or all in a long run.
std::vector<std::string> ChosenFiles() {
    const std::vector<std::string> paths = ShippedFiles("views");
    std::vector<std::string> chosen;
    // The first path is always taken: 20 paths give indices 0, 8 and 16 in a short run.
    for (std::size_t index = 0; index < paths.size(); index += IsLongRun() ? 1 : 8)
        chosen.push_back(paths[index]);
    return chosen;
}

class DamagedTemplatesTest : public InterfaceTest {
protected:
    /// Under a key of its own, so that the game around it stays sound.
    Template Load(const Damage& damage) {
        // Counting up before use gives Damaged1, Damaged2 and so on, so no key repeats within a
        // test.
        const std::string key = fmt::format("Damaged{}", ++m_count);
        Service<Assets>().AddSource(
            std::make_shared<MemorySource>(MemorySource::Files{{"views/" + key + ".json", damage.text}}));
        return Template::Find(key);
    }

private:
    int m_count = 0;
};

TEST_F(DamagedTemplatesTest, AnUnreadableOneIsRefusedByName) {
    Start();
    for (const std::string& path : ChosenFiles())
        for (const Damage& damage : MakeUnreadable(ReadShipped(path))) {
            const Template damaged = Load(damage);
            EXPECT_EQ(damaged.Instantiate(), nullptr) << path << " " << damage.how;
            // Exactly one error may be logged per damage, and it must name the generated file, not
            // the shipped path.
            EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(testing::HasSubstr(damaged.name() + ".json")));
        }
}

TEST_F(DamagedTemplatesTest, AnAbsurdOneIsRefusedOrCanBeLaidOutAndDrawn) {
    Start();
    for (const std::string& path : ChosenFiles())
        for (const Damage& damage : MakeAbsurd(ReadShipped(path))) {
            const Template damaged = Load(damage);
            // Every variant is loaded and checked, but only those without findings whose
            // description starts with "every" are drawn.
            if (!damaged.Check().empty() || !damage.how.starts_with("every"))
                continue;
            std::cout << path;
            damage.Announce();
            const Ref<Node> view = damaged.Instantiate();
            game().Step(2);
            game().Picture();
            if (view)
                view->Destroy();
        }
    // A view that nobody fills may well complain.
    Kill();
    log.TakeErrors();
}

} // namespace
