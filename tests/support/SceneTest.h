#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/assets/Assets.h"
#include "engine/scene/Scene.h"
#include "support/LogCapture.h"

/// An empty scene on a virtual clock, stepped by hand. An error in the log that the test has not taken fails it.
class SceneTest : public testing::Test {
protected:
    static constexpr double FRAME = 1.0 / 60;

    SceneTest();
    ~SceneTest() override;

    /// Lays files over the assets, by path: `AddFiles({{"views/Box.json", "{}"}})`.
    void AddFiles(MemorySource::Files files);
    /// Lays the game's baked assets over the assets, which start empty.
    void AddBuiltInAssets();

    void Step(int frames = 1);
    void RunFor(double seconds);
    /// Steps until the condition holds; false when it did not within the time.
    bool RunUntil(const std::function<bool()>& condition, double seconds = 60);
    /// Runs a routine to its end on a node of its own; false when it was stopped or did not end.
    bool Finish(Routine routine);

    /// A new node at the top of the scene with one component.
    template <class T>
    T& Spawn(std::string name = ClassNameOf<T>()) {
        return Node::Create(std::move(name)).AddComponent<T>();
    }

    LogCapture log;
    std::shared_ptr<VirtualClock> clock = std::make_shared<VirtualClock>();
    std::shared_ptr<Assets> assets = std::make_shared<Assets>();
    Scene scene;

private:
    Services MakeServices() const;
};
