/*
 * Runs each HTTP exchange on a curl multi handle of its own, so that it advances in steps that do
 * not block. The constructor sets the options and `Post` adds the form, but nothing is sent until
 * `Poll` drives the transfer. A write callback gathers the answer in the body, and the first end
 * or failure sets `done` for good. A counter shared by all requests goes up when a transfer starts
 * its life and down when it ends or is abandoned. The counter is a plain int, so requests must be
 * created, polled and destroyed on one thread.
 */
#include "engine/net/WebRequest.h"

#include <algorithm>

#include "engine/net/NetworkLibrary.h"

namespace {

// These options go through a variadic call from which curl reads a `long`, so the constants must
// keep that type.
constexpr long CONNECT_TIMEOUT_SECONDS = 10;
// Together with the next limit: curl ends a transfer that stays below 64 bytes per second for 20
// seconds. There is no limit on the total time, so a long download that keeps moving is not cut
// off.
constexpr long STALL_TIMEOUT_SECONDS = 20;
constexpr long STALL_BYTES_PER_SECOND = 64;
constexpr long MAX_REDIRECTS = 5;
/// The default of 16 KB would let the frame rate limit the download rate.
constexpr long RECEIVE_BUFFER_BYTES = 512 << 10;

int requestsInFlight = 0;

// The signature is curl's: the unnamed argument is an element size of 1, and `size` is the number
// of bytes. Returning fewer bytes than were offered makes curl end the transfer with a write
// error, which is how a body above the limit becomes a failed request.
std::size_t AppendToBody(char* data, std::size_t, std::size_t size, void* target) {
    std::string& body = *static_cast<std::string*>(target);
    if (body.size() + size > WebRequest::MAX_BODY_BYTES)
        return 0;
    body.append(data, size);
    return size;
}

std::string Escape(const NetworkLibrary& curl, CURL* handle, const std::string& text) {
    // curl allocates the escaped text, so curl's own `free` must release it, here after the result
    // has been copied into the string.
    const std::unique_ptr<char, decltype(curl.free)> escaped(
        curl.easyEscape(handle, text.c_str(), static_cast<int>(text.size())), curl.free);
    return escaped ? escaped.get() : "";
}

} // namespace

/// Without the network library it is over from the start, with the reason as its error.
struct WebRequest::Transfer {
    Transfer() {
        if (!curl) {
            done = true;
            error = NetworkLibrary::Error();
            return;
        }
        easy = curl->easyInit();
        multi = curl->multiInit();
        curl->multiAdd(multi, easy);
        // Without the library this is not reached, so such a request does not count as in flight.
        ++requestsInFlight;
    }
    // A copy would clean up the same handles a second time.
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    ~Transfer() {
        if (!curl)
            return;
        // Takes away 1 if the transfer is abandoned midway, and 0 if `Poll` has already counted
        // its end.
        requestsInFlight -= !done;
        // The easy handle must leave the multi handle before it is cleaned up, and the multi
        // handle goes last.
        curl->multiRemove(multi, easy);
        curl->easyCleanup(easy);
        curl->multiCleanup(multi);
    }

    // This initializer runs before the constructor's body, which already tests the pointer.
    const NetworkLibrary* curl = NetworkLibrary::Get();
    CURL* easy = nullptr;
    CURLM* multi = nullptr;
    bool done = false;
    std::string error;
    std::string body;
};

// The transfer lives on the heap, so moving a `WebRequest` does not change the address of the body
// that curl holds.
WebRequest::WebRequest(const std::string& url) : m_transfer(std::make_unique<Transfer>()) {
    if (!m_transfer->curl)
        return;
    // curl copies the text options, so `url` need not outlive this call. An address that starts
    // with "https:" may be redirected to https only, so the exchange does not drop to plain HTTP
    // on the way.
    const auto set = m_transfer->curl->easySetOption;
    CURL* easy = m_transfer->easy;
    set(easy, CURLOPT_URL, url.c_str());
    set(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    set(easy, CURLOPT_REDIR_PROTOCOLS_STR, url.starts_with("https:") ? "https" : "http,https");
    set(easy, CURLOPT_FOLLOWLOCATION, 1L);
    set(easy, CURLOPT_MAXREDIRS, MAX_REDIRECTS);
    set(easy, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
    set(easy, CURLOPT_CONNECTTIMEOUT, CONNECT_TIMEOUT_SECONDS);
    set(easy, CURLOPT_LOW_SPEED_TIME, STALL_TIMEOUT_SECONDS);
    set(easy, CURLOPT_LOW_SPEED_LIMIT, STALL_BYTES_PER_SECOND);
    set(easy, CURLOPT_BUFFERSIZE, RECEIVE_BUFFER_BYTES);
    set(easy, CURLOPT_WRITEFUNCTION, AppendToBody);
    set(easy, CURLOPT_WRITEDATA, &m_transfer->body);
}

// Defaulted here because `unique_ptr` needs the complete `Transfer` to destroy it. A request that
// was moved from holds no transfer and may only be assigned to or destroyed.
WebRequest::WebRequest(WebRequest&&) noexcept = default;
WebRequest& WebRequest::operator=(WebRequest&&) noexcept = default;
WebRequest::~WebRequest() = default;

WebRequest WebRequest::Get(const std::string& url) {
    return WebRequest(url);
}

WebRequest WebRequest::Post(const std::string& url, const Form& fields) {
    WebRequest request(url);
    const NetworkLibrary* curl = request.m_transfer->curl;
    if (!curl)
        return request;
    CURL* easy = request.m_transfer->easy;
    // The fields {"a", "1 2"} and {"b", "&"} give "a=1%202&b=%26".
    std::string form;
    for (const auto& [name, value] : fields)
        form += (form.empty() ? "" : "&") + Escape(*curl, easy, name) + "=" + Escape(*curl, easy, value);
    // This option also turns the request into a POST. It makes curl copy the text, which is needed
    // because `form` ends with this function.
    curl->easySetOption(easy, CURLOPT_COPYPOSTFIELDS, form.c_str());
    return request;
}

bool WebRequest::Poll() {
    Transfer& transfer = *m_transfer;
    if (transfer.done)
        return true;

    // `curl` is not null here, since a transfer without the library is done from the start.
    const NetworkLibrary& curl = *transfer.curl;
    int count = 0;
    // Both curl calls demand a place for a count, but its value is not used. The multi handle
    // holds a single transfer, so the first message read is the end of this one.
    if (const CURLMcode code = curl.multiPerform(transfer.multi, &count); code != CURLM_OK) {
        transfer.done = true;
        transfer.error = curl.multiError(code);
    } else if (const CURLMsg* ended = curl.multiInfoRead(transfer.multi, &count)) {
        transfer.done = true;
        // The division keeps the first digit: 204 gives 2 and passes, 404 gives 4 and sets the
        // error "HTTP 404". The body is kept in either case.
        if (ended->data.result != CURLE_OK)
            transfer.error = curl.easyError(ended->data.result);
        else if (status() / 100 != 2)
            transfer.error = "HTTP " + std::to_string(status());
    }
    // `done` was false on entry, so the end of a transfer is subtracted exactly once.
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
    // curl writes a `long` through the pointer, so the variable must have that type.
    long code = 0;
    if (m_transfer->curl)
        m_transfer->curl->easyGetInfo(m_transfer->easy, CURLINFO_RESPONSE_CODE, &code);
    return static_cast<int>(code);
}

const std::string& WebRequest::body() const {
    return m_transfer->body;
}

float WebRequest::downloadProgress() const {
    // This also covers a missing library, where `curl` is null and must not be used below. A
    // failed request reports 1 as well.
    if (isDone())
        return 1;
    curl_off_t length = 0;
    m_transfer->curl->easyGetInfo(m_transfer->easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    // curl gives -1 for an unknown length, which yields 0 here. With 512 of 2048 bytes the result
    // is 0.25.
    return length > 0 ? std::min(1.0f, static_cast<float>(body().size()) / static_cast<float>(length)) : 0;
}
