/*
 * Sends web requests to a server on this machine, polls each to its end and checks the form sent
 * or the error reported.
 */
#include "engine/net/WebRequest.h"

#include <gtest/gtest.h>

#include <thread>

#include "support/LoopbackServer.h"

namespace {

WebRequest Finish(WebRequest request) {
    while (!request.Poll())
        std::this_thread::yield();
    return request;
}

} // namespace

TEST(WebRequest, PostsAnEscapedForm) {
    LoopbackServer server({});
    const WebRequest request = Finish(WebRequest::Post(server.url() + "/log", {{"a b", "1&2=ü"}, {"empty", ""}}));
    EXPECT_EQ(request.error(), "");
    // The two UTF-8 bytes of ü are escaped one by one, and a space becomes %20.
    EXPECT_EQ(request.body(), "a%20b=1%262%3D%C3%BC&empty=");
}

TEST(WebRequest, EndsWithAnErrorWhenThereIsNothingToGet) {
    LoopbackServer server({});
    EXPECT_EQ(Finish(WebRequest::Get(server.url() + "/absent")).error(), "HTTP 404");
    server.Stop();
    // A stopped server, a file address and an empty one.
    for (const std::string& url : {server.url(), std::string("file:///proc/self/status"), std::string()})
        EXPECT_NE(Finish(WebRequest::Get(url)).error(), "") << url;
}
