/*
 * Brings up the push messaging component in a scene and follows it through the process-wide state
 * and the log. With its dependencies present it starts the SDK, stores a token and logs the sender
 * of a delivered message; with one missing it logs the status as an error and leaves the rest
 * undone.
 */
#include "engine/reflect/TypeInfo.h"
#include "services/ProcessState.h"
#include "support/PlatformTest.h"

namespace {

using testing::Contains;

struct PushMessagingInitTest : PlatformTest {
    /// The component stands in the first scene and is known to the code by its name alone.
    void Start() {
        const TypeInfo* type = TypeInfo::Find("PushMessagingInit");
        ASSERT_NE(type, nullptr);
        // The factory hands back an untyped pointer, so the cast comes first and the unique_ptr
        // then passes ownership to the node.
        Node::Create("Push").AddComponent(std::unique_ptr<Component>(static_cast<Component*>(type->create())));
        Step(5);
    }
};

TEST_F(PushMessagingInitTest, KeepsTheTokenAndLogsWhoSentAMessage) {
    Start();
    EXPECT_TRUE(ProcessState::Get().pushSdkStarted);
    EXPECT_FALSE(ProcessState::Get().pushToken.empty());

    local.push.Deliver("Thornkeep");
    Step(2);
    EXPECT_THAT(log.infos, Contains("Received a new message from: Thornkeep"));
}

TEST_F(PushMessagingInitTest, StartsNothingWhileADependencyIsMissing) {
    // The status has to be set before Start, whose steps already let the component check it.
    local.push.status = "MissingPlayServices";
    Start();
    EXPECT_THAT(log.TakeErrors(), Contains(testing::HasSubstr("MissingPlayServices")));
    EXPECT_FALSE(ProcessState::Get().pushSdkStarted);

    local.push.Deliver("Thornkeep");
    Step(2);
    EXPECT_TRUE(ProcessState::Get().pushToken.empty());
    EXPECT_THAT(log.infos, testing::Not(Contains(testing::HasSubstr("Received a new message"))));
}

} // namespace
