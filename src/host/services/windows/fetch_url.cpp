#include "host/services/http_downloads.h"

#include <windows.h>
#include <winhttp.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <condition_variable>
#include <optional>

#include "support/native_path.h"

namespace k40::sim {
namespace {

constexpr auto kAbandonCheck = std::chrono::milliseconds(20);
constexpr DWORD kMostRedirections = 5;
constexpr DWORD kReadBytes = 64 << 10;  // at most, each time

// One transfer through the system's HTTP client, which keeps no cache and writes no file: the body goes straight into
// memory. Its calls cannot be interrupted while they wait for a silent server, so it runs on a thread of its own,
// which the transfer leaves behind when it gives up; each call then ends within the time-out, and the thread stops.
struct Attempt {
  std::size_t max_bytes = 0;
  std::atomic<bool> stop = false;
  std::mutex lock;
  std::condition_variable ended;
  bool done = false;  // guarded by the lock, as are:
  bool succeeded = false;
  std::string body;
};

struct CloseInternetHandle {
  void operator()(HINTERNET handle) const { WinHttpCloseHandle(handle); }
};
using InternetHandle = std::unique_ptr<void, CloseInternetHandle>;

bool IsWebAddress(const std::string& url) { return url.starts_with("http://") || url.starts_with("https://"); }

struct Address {
  bool secure = false;
  std::wstring host;
  INTERNET_PORT port = 0;
  std::wstring path;  // with the query
};

std::optional<Address> ParseAddress(const std::wstring& url) {
  URL_COMPONENTS parts{};
  parts.dwStructSize = sizeof parts;
  parts.dwHostNameLength = parts.dwUrlPathLength = parts.dwExtraInfoLength = static_cast<DWORD>(-1);
  if (!WinHttpCrackUrl(url.c_str(), 0, 0, &parts)) return std::nullopt;
  if (parts.nScheme != INTERNET_SCHEME_HTTP && parts.nScheme != INTERNET_SCHEME_HTTPS) return std::nullopt;
  Address address{parts.nScheme == INTERNET_SCHEME_HTTPS, {parts.lpszHostName, parts.dwHostNameLength}, parts.nPort};
  address.path.assign(parts.lpszUrlPath, parts.dwUrlPathLength).append(parts.lpszExtraInfo, parts.dwExtraInfoLength);
  if (address.path.empty()) address.path = L"/";
  return address;
}

std::optional<DWORD> StatusCode(HINTERNET request) {
  DWORD status = 0;
  DWORD size = sizeof status;
  if (!WinHttpQueryHeaders(request, WINHTTP_QUERY_STATUS_CODE | WINHTTP_QUERY_FLAG_NUMBER, WINHTTP_HEADER_NAME_BY_INDEX,
                           &status, &size, WINHTTP_NO_HEADER_INDEX)) {
    return std::nullopt;
  }
  return status;
}

// The length that the server announced, if it did; a text that is no length announces one that is never met.
std::optional<std::uint64_t> AnnouncedLength(HINTERNET request) {
  wchar_t text[32] = {};
  DWORD size = sizeof text;
  if (!WinHttpQueryHeaders(request, WINHTTP_QUERY_CONTENT_LENGTH, WINHTTP_HEADER_NAME_BY_INDEX, text, &size,
                           WINHTTP_NO_HEADER_INDEX)) {
    return std::nullopt;
  }
  std::string digits;
  for (const wchar_t* c = text; *c; ++c) digits += *c >= L'0' && *c <= L'9' ? static_cast<char>(*c) : 'x';
  std::uint64_t length = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), length);
  return error == std::errc() && end == digits.data() + digits.size() ? length : UINT64_MAX;
}

// The body of a reply that came whole, with a status of success, and within the size.
std::optional<std::string> ReadBody(HINTERNET request, Attempt& attempt) {
  const std::optional<DWORD> status = StatusCode(request);
  if (!status || *status < 200 || *status > 299) return std::nullopt;
  const std::optional<std::uint64_t> announced = AnnouncedLength(request);
  if (announced && *announced > attempt.max_bytes) return std::nullopt;

  std::string body;
  while (!attempt.stop) {
    // Only what has come, so that each call returns as soon as anything arrives, and the thread sees when to stop.
    DWORD available = 0;
    if (!WinHttpQueryDataAvailable(request, &available)) return std::nullopt;
    if (available == 0) break;
    const std::size_t offset = body.size();
    const auto wanted =
        static_cast<DWORD>(std::min<std::size_t>({available, kReadBytes, attempt.max_bytes - offset + 1}));
    body.resize(offset + wanted);
    DWORD read = 0;
    if (!WinHttpReadData(request, body.data() + offset, wanted, &read)) return std::nullopt;
    body.resize(offset + read);
    if (body.size() > attempt.max_bytes) return std::nullopt;
    if (read == 0) break;
  }
  if (attempt.stop || (announced && *announced != body.size())) return std::nullopt;
  return body;
}

std::optional<std::string> Download(const std::string& url, int timeout_ms, Attempt& attempt) {
  const std::optional<Address> address = ParseAddress(NativePath(url).native());
  if (!address) return std::nullopt;
  const InternetHandle session(
      WinHttpOpen(L"k40sim", WINHTTP_ACCESS_TYPE_DEFAULT_PROXY, WINHTTP_NO_PROXY_NAME, WINHTTP_NO_PROXY_BYPASS, 0));
  if (!session || !WinHttpSetTimeouts(session.get(), timeout_ms, timeout_ms, timeout_ms, timeout_ms)) {
    return std::nullopt;
  }
  const InternetHandle connection(WinHttpConnect(session.get(), address->host.c_str(), address->port, 0));
  if (!connection) return std::nullopt;
  const InternetHandle request(WinHttpOpenRequest(connection.get(), L"GET", address->path.c_str(), nullptr,
                                                  WINHTTP_NO_REFERER, WINHTTP_DEFAULT_ACCEPT_TYPES,
                                                  address->secure ? WINHTTP_FLAG_SECURE : 0));
  if (!request) return std::nullopt;
  DWORD redirections = kMostRedirections;
  WinHttpSetOption(request.get(), WINHTTP_OPTION_MAX_HTTP_AUTOMATIC_REDIRECTS, &redirections, sizeof redirections);
  if (!WinHttpSendRequest(request.get(), WINHTTP_NO_ADDITIONAL_HEADERS, 0, WINHTTP_NO_REQUEST_DATA, 0, 0, 0) ||
      !WinHttpReceiveResponse(request.get(), nullptr)) {
    return std::nullopt;
  }
  return ReadBody(request.get(), attempt);
}

}  // namespace

bool FetchUrl(HttpDownloads::Transfer& transfer, const std::string& url, double timeout_seconds) {
  if (!IsWebAddress(url)) return false;
  const auto attempt = std::make_shared<Attempt>();
  attempt->max_bytes = transfer.max_bytes;
  const int timeout_ms = static_cast<int>(timeout_seconds * 1000) + 1;
  std::thread([attempt, url, timeout_ms] {
    std::optional<std::string> body = Download(url, timeout_ms, *attempt);
    const std::scoped_lock lock(attempt->lock);
    attempt->done = true;
    attempt->succeeded = body.has_value();
    if (body) attempt->body = std::move(*body);
    attempt->ended.notify_all();
  }).detach();

  const auto deadline =
      std::chrono::steady_clock::now() +
      std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(timeout_seconds));
  std::unique_lock lock(attempt->lock);
  while (!attempt->done && !transfer.abandoned && std::chrono::steady_clock::now() < deadline) {
    attempt->ended.wait_for(lock, kAbandonCheck);
  }
  if (!attempt->done || !attempt->succeeded) {
    attempt->stop = true;
    return false;
  }
  transfer.body = std::move(attempt->body);
  return true;
}

}  // namespace k40::sim
