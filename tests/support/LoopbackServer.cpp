/*
 * Serves a folder's files over HTTP on the local machine from a thread of its own, and records
 * what was asked and posted. The handlers run on the server's threads while the test reads the
 * records, so both sides take the mutex in State.
 */
#include "support/LoopbackServer.h"

#include <httplib.h>

#include <fstream>
#include <utility>

struct LoopbackServer::State {
    void Serve(const httplib::Request& request, httplib::Response& response) {
        // Drops the leading slash; with it the path would be absolute and replace `folder`.
        const std::filesystem::path path = folder / request.path.substr(1);
        const std::scoped_lock lock(mutex);
        // Recorded before the file is opened, so requests answered with 404 are listed too.
        requests.push_back(path.filename());

        std::ifstream file(path, std::ios::binary);
        if (!file) {
            response.status = 404;
            return;
        }
        const std::string content(std::istreambuf_iterator<char>(file), {});
        // A count of 2 cuts the next two answers for that name; a name without a count starts at 0
        // and is sent whole.
        const bool cut = cutsByFileName[path.filename()]-- > 0;
        // The full size is announced even for a cut: of 10 bytes, 5 are sent, and returning false
        // then breaks the connection. The content is captured by copy because it is sent after
        // Serve has returned.
        response.set_content_provider(content.size(), "application/octet-stream",
                                      [=](std::size_t, std::size_t, httplib::DataSink& sink) {
                                          sink.write(content.data(), cut ? content.size() / 2 : content.size());
                                          return !cut;
                                      });
    }

    std::filesystem::path folder;
    httplib::Server server;
    int port = 0;
    std::thread thread;

    std::mutex mutex;
    std::map<std::string, int> cutsByFileName;
    std::vector<std::string> requests;
    std::vector<Post> posts;
};

LoopbackServer::LoopbackServer(std::filesystem::path folder) : m_state(std::make_unique<State>()) {
    State& state = *m_state;
    state.folder = std::move(folder);
    state.server.set_tcp_nodelay(true);
    state.server.Get(".*", [&state](const auto& request, auto& response) { state.Serve(request, response); });
    state.server.Post(".*", [&state](const auto& request, auto& response) {
        const std::scoped_lock lock(state.mutex);
        state.posts.push_back({request.path, {request.params.begin(), request.params.end()}});
        response.body = request.body;
    });
    // Bound before the thread starts, so that the port is known to url().
    state.port = state.server.bind_to_any_port("127.0.0.1");
    state.thread = std::thread([&state] { state.server.listen_after_bind(); });
    // Stop can only end a server that is already running, so the constructor waits for that.
    while (!state.server.is_running())
        std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
    Stop();
}

std::string LoopbackServer::url() const {
    return "http://127.0.0.1:" + std::to_string(m_state->port);
}

void LoopbackServer::Stop() {
    // Lets the destructor call Stop again after a test has done so.
    if (m_state->thread.joinable()) {
        m_state->server.stop();
        m_state->thread.join();
    }
}

void LoopbackServer::CutConnection(const std::string& fileName, int times) {
    const std::scoped_lock lock(m_state->mutex);
    m_state->cutsByFileName[fileName] = times;
}

std::vector<LoopbackServer::Post> LoopbackServer::TakePosts() {
    const std::scoped_lock lock(m_state->mutex);
    return std::exchange(m_state->posts, {});
}

std::vector<std::string> LoopbackServer::TakeRequests() {
    const std::scoped_lock lock(m_state->mutex);
    // Parallel requests arrive in no fixed order, so they are answered sorted by name.
    std::ranges::sort(m_state->requests);
    return std::exchange(m_state->requests, {});
}
