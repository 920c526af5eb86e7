#include "reliability/Damage.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Template.h"
#include "support/InterfaceTest.h"
#include "support/LongRun.h"

namespace {

class DamagedTemplatesTest : public InterfaceTest {
protected:
    /// Under a key of its own, so that the game around it stays sound.
    Template Load(const Damage& damage) {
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
    for (const std::string& path : ShippedFiles("views"))
        for (const Damage& damage : MakeUnreadable(ReadShipped(path))) {
            const Template damaged = Load(damage);
            EXPECT_EQ(damaged.Instantiate(), nullptr) << path << " " << damage.how;
            EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(testing::HasSubstr(damaged.name() + ".json")));
        }
}

TEST_F(DamagedTemplatesTest, AnAbsurdOneIsRefusedOrCanBeLaidOutAndDrawn) {
    Start();
    const std::vector<std::string> paths = ShippedFiles("views");
    const std::size_t stride = IsLongRun() ? 1 : 8;
    for (std::size_t index = 0; index < paths.size(); index += stride)
        for (const Damage& damage : MakeAbsurd(ReadShipped(paths[index]))) {
            const Template damaged = Load(damage);
            if (!damaged.Check().empty() || !damage.how.starts_with("every"))
                continue;
            std::cout << paths[index];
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
