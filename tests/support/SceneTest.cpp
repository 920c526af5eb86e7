/*
 * Gives each test a scene whose time moves only through Step, one FRAME at a time; RunFor,
 * RunUntil and Finish all come down to it. The scene is built from the clock and assets members,
 * which must therefore be declared before it.
 */
#include "support/SceneTest.h"

SceneTest::SceneTest() : scene(MakeServices()) {
    Log::SetConsole(false);
}

SceneTest::~SceneTest() {
    EXPECT_THAT(log.errors, testing::IsEmpty()) << "errors were logged";
}

Services SceneTest::MakeServices() const {
    Services services;
    services.Provide<Clock>(clock);
    services.Provide<Random>(std::make_shared<Random>(1));
    services.Provide<Assets>(assets);
    return services;
}

void SceneTest::AddFiles(MemorySource::Files files) {
    assets->AddSource(std::make_shared<MemorySource>(std::move(files)));
}

void SceneTest::AddBuiltInAssets() {
    assets->AddSource(std::make_shared<FolderSource>(ProgramFolder() / "assets"));
}

void SceneTest::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        clock->Advance(FRAME);
        scene.Step();
    }
}

// Rounds to the nearest frame: 0.99 seconds is 59.4 frames, so 59 steps.
void SceneTest::RunFor(double seconds) {
    Step(static_cast<int>(std::lround(seconds / FRAME)));
}

// A condition that already holds costs no frame, and it is asked once more after the last step.
bool SceneTest::RunUntil(const std::function<bool()>& condition, double seconds) {
    for (double waited = 0; waited < seconds && !condition(); waited += FRAME)
        Step();
    return condition();
}

bool SceneTest::Finish(Routine routine) {
    const RoutineHandle handle = Spawn<Component>().StartRoutine(std::move(routine));
    RunUntil([&] { return !handle.running(); });
    return handle.ended();
}
