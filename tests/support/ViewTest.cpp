/*
 * Turns a view's text into live nodes and drives them with pointer input, running a frame after
 * each change so that the scene has reacted before the test looks.
 */
#include "support/ViewTest.h"

#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Template.h"

Node& ViewTest::Show(const std::string& json) {
    // The count gives each view its own key, so a second Show never meets the first one's
    // template.
    const std::string key = fmt::format("TestView{}", ++m_viewCount);
    AddFiles({{"views/" + key + ".json", json}});
    const Ref<Node> root = Template::Find(key).Instantiate();
    Step();
    return *root;
}

Node& ViewTest::Find(std::string_view name) {
    return *Ref(scene.root().FindDescendant(name));
}

void ViewTest::Press(Vec2 point) {
    Input::Current().PressPointer(point);
    Step();
}

void ViewTest::MoveTo(Vec2 point) {
    Input::Current().MovePointer(point);
    Step();
}

void ViewTest::Release(Vec2 point) {
    Input::Current().ReleasePointer(point);
    Step();
}

void ViewTest::Tap(Vec2 point) {
    Press(point);
    Release(point);
}

void ViewTest::Swipe(Vec2 from, Vec2 offset) {
    Press(from);
    // An offset of 100 moves by 10 a frame; the tenth move already reaches the point of release.
    for (int step = 1; step <= 10; ++step)
        MoveTo(from + offset * float(step) / 10);
    Release(from + offset);
}

uint32_t ViewTest::ColorAt(Vec2 point) {
    // Drawn at half size, with rows counted from the top while y goes up: point (100, 200) is
    // column 50, row 860. y must be above 0, as 0 would give row 960, one past the last.
    const Bitmap picture(540, 960, true);
    Renderer::Current().Draw(picture);
    return picture.Row(int(960 - point.y / 2))[int(point.x / 2)] & 0xffffff;
}
