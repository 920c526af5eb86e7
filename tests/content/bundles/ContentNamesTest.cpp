/*
 * Checks that a content version is read as the Unix seconds of the UTC stamp it ends in, and that
 * other text yields no value.
 */
#include "content/bundles/ContentNames.h"

#include <gtest/gtest.h>

TEST(ContentNames, AVersionIsAPlainNameThatEndsInATimeStamp) {
    EXPECT_EQ(ParseContentVersion("a_1.2_20200131T235959Z"), 1580515199);
    EXPECT_EQ(ParseContentVersion("20200131T235959Z"), 1580515199);
    // The right shape is not enough: 30 February and hour 24 are refused, as is a line break after
    // a good stamp.
    for (const char* version : {"", "spring", "20200131T235959Z\n", "20200230T000000Z", "20200131T240000Z",
                                "99990101T000000Z", "../x_20200131T235959Z", "a/b_20200131T235959Z",
                                "%2e%2e_20200131T235959Z", "a?_20200131T235959Z", "@host_20200131T235959Z"})
        EXPECT_EQ(ParseContentVersion(version), std::nullopt) << version;
}
