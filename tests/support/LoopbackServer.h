#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

/// A real HTTP server on a free local port. It serves a folder, echoes the body of a post, and can misbehave.
class LoopbackServer {
public:
    struct Post {
        std::string path;
        std::map<std::string, std::string> fields;
    };

    explicit LoopbackServer(std::filesystem::path folder);
    ~LoopbackServer();

    /// Without a slash at the end. It stays valid, and refuses connections, after `Stop`.
    std::string url() const;
    void Stop();

    /// The next answers for a file of that name break off half way.
    void CutConnection(const std::string& fileName, int times);
    /// The file names asked for since the last call, sorted.
    std::vector<std::string> TakeRequests();
    /// The forms posted since the last call.
    std::vector<Post> TakePosts();

private:
    struct State;
    std::unique_ptr<State> m_state;
};
