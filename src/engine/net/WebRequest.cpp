#include "engine/net/WebRequest.h"

#include <curl/curl.h>

#include <algorithm>

namespace {

constexpr long CONNECT_TIMEOUT_SECONDS = 10;
constexpr long STALL_TIMEOUT_SECONDS = 20;
constexpr long STALL_BYTES_PER_SECOND = 64;
constexpr long MAX_REDIRECTS = 5;
/// The default of 16 KB would let the frame rate limit the download rate.
constexpr long RECEIVE_BUFFER_BYTES = 512 << 10;

int requestsInFlight = 0;

std::size_t AppendToBody(char* data, std::size_t, std::size_t size, void* target) {
    std::string& body = *static_cast<std::string*>(target);
    if (body.size() + size > WebRequest::MAX_BODY_BYTES)
        return 0;
    body.append(data, size);
    return size;
}

std::string Escape(CURL* handle, const std::string& text) {
    const std::unique_ptr<char, decltype(&curl_free)> escaped(
        curl_easy_escape(handle, text.c_str(), static_cast<int>(text.size())), curl_free);
    return escaped ? escaped.get() : "";
}

} // namespace

struct WebRequest::Transfer {
    Transfer() {
        curl_multi_add_handle(multi, easy);
        ++requestsInFlight;
    }
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    ~Transfer() {
        requestsInFlight -= !done;
        curl_multi_remove_handle(multi, easy);
        curl_easy_cleanup(easy);
        curl_multi_cleanup(multi);
    }

    CURL* easy = curl_easy_init();
    CURLM* multi = curl_multi_init();
    bool done = false;
    std::string error;
    std::string body;
};

WebRequest::WebRequest(const std::string& url) : m_transfer(std::make_unique<Transfer>()) {
    CURL* easy = m_transfer->easy;
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, url.starts_with("https:") ? "https" : "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, MAX_REDIRECTS);
    curl_easy_setopt(easy, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, CONNECT_TIMEOUT_SECONDS);
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, STALL_TIMEOUT_SECONDS);
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, STALL_BYTES_PER_SECOND);
    curl_easy_setopt(easy, CURLOPT_BUFFERSIZE, RECEIVE_BUFFER_BYTES);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, AppendToBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &m_transfer->body);
}

WebRequest::WebRequest(WebRequest&&) noexcept = default;
WebRequest& WebRequest::operator=(WebRequest&&) noexcept = default;
WebRequest::~WebRequest() = default;

WebRequest WebRequest::Get(const std::string& url) {
    return WebRequest(url);
}

WebRequest WebRequest::Post(const std::string& url, const Form& fields) {
    WebRequest request(url);
    CURL* easy = request.m_transfer->easy;
    std::string form;
    for (const auto& [name, value] : fields)
        form += (form.empty() ? "" : "&") + Escape(easy, name) + "=" + Escape(easy, value);
    curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, form.c_str());
    return request;
}

bool WebRequest::Poll() {
    Transfer& transfer = *m_transfer;
    if (transfer.done)
        return true;

    int count = 0;
    if (const CURLMcode code = curl_multi_perform(transfer.multi, &count); code != CURLM_OK) {
        transfer.done = true;
        transfer.error = curl_multi_strerror(code);
    } else if (const CURLMsg* ended = curl_multi_info_read(transfer.multi, &count)) {
        transfer.done = true;
        if (ended->data.result != CURLE_OK)
            transfer.error = curl_easy_strerror(ended->data.result);
        else if (status() / 100 != 2)
            transfer.error = "HTTP " + std::to_string(status());
    }
    requestsInFlight -= transfer.done;
    return transfer.done;
}

bool WebRequest::AnyInFlight() {
    return requestsInFlight > 0;
}

bool WebRequest::isDone() const {
    return m_transfer->done;
}

const std::string& WebRequest::error() const {
    return m_transfer->error;
}

int WebRequest::status() const {
    long code = 0;
    curl_easy_getinfo(m_transfer->easy, CURLINFO_RESPONSE_CODE, &code);
    return static_cast<int>(code);
}

const std::string& WebRequest::body() const {
    return m_transfer->body;
}

float WebRequest::downloadProgress() const {
    if (isDone())
        return 1;
    curl_off_t length = 0;
    curl_easy_getinfo(m_transfer->easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    return length > 0 ? std::min(1.0f, static_cast<float>(body().size()) / static_cast<float>(length)) : 0;
}
