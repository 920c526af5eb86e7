#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <vector>

/// One HTTP or HTTPS exchange. It advances only while it is polled, never blocks, and is abandoned when destroyed.
/// A server that cannot be reached or falls silent ends it with an error.
class WebRequest {
public:
    using Form = std::vector<std::pair<std::string, std::string>>;

    /// A longer answer is an error.
    static constexpr std::size_t MAX_BODY_BYTES = 256 << 20;

    static WebRequest Get(const std::string& url);
    /// Posts the fields URL-encoded.
    static WebRequest Post(const std::string& url, const Form& fields);

    /// Whether any request exists that has not ended.
    static bool AnyInFlight();

    WebRequest(WebRequest&&) noexcept;
    WebRequest& operator=(WebRequest&&) noexcept;
    ~WebRequest();

    /// Moves the bytes that are ready, and tells whether the request has ended.
    bool Poll();

    bool isDone() const;
    /// Empty unless the request failed. Any status but 2xx is a failure.
    const std::string& error() const;
    /// 0 until the server has answered.
    int status() const;
    const std::string& body() const;
    /// From 0 to 1. It stays 0 until the end if the server does not announce a length.
    float downloadProgress() const;

private:
    struct Transfer;

    explicit WebRequest(const std::string& url);

    std::unique_ptr<Transfer> m_transfer;
};
