/*
 * Fetches one http or https address into the transfer's body, blocking the calling thread until it
 * ends, fails, times out or is abandoned. It drives curl through a multi handle, so that the
 * abandoned flag is looked at between steps.
 */
#include "host/services/http_downloads.h"

#include <curl/curl.h>

namespace k40::sim {
namespace {

using Transfer = HttpDownloads::Transfer;

constexpr long kMostRedirections = 5;
constexpr int kAbandonCheckMs = 20;

std::size_t Receive(char* data, std::size_t, std::size_t length, void* context) {
  Transfer& transfer = *static_cast<Transfer*>(context);
  // Taking fewer bytes than offered makes curl end the transfer with an error, so a body over the
  // limit fails as a whole.
  if (transfer.body.size() + length > transfer.max_bytes) return 0;
  transfer.body.append(data, length);
  return length;
}

}  // namespace

bool FetchUrl(Transfer& transfer, const std::string& url, double timeout_seconds) {
  const std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi(curl_multi_init(), curl_multi_cleanup);
  const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> owner(curl_easy_init(), curl_easy_cleanup);
  CURL* curl = owner.get();
  if (!multi || !curl) return false;
  curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(curl, CURLOPT_MAXREDIRS, kMostRedirections);
  curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_NOPROXY, "localhost,127.0.0.1");
  // Zero would mean no time limit to curl, hence the added millisecond: 2.5 seconds gives 2501.
  curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(timeout_seconds * 1000) + 1);
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Receive);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);

  curl_multi_add_handle(multi.get(), curl);
  int running = 1;
  while (!transfer.abandoned && curl_multi_perform(multi.get(), &running) == CURLM_OK && running > 0) {
    curl_multi_poll(multi.get(), nullptr, 0, kAbandonCheckMs, nullptr);
  }
  int unread = 0;
  // Read before the handle is removed, which invalidates the message. An abandoned transfer has
  // none, and so counts as failed.
  const CURLMsg* end = curl_multi_info_read(multi.get(), &unread);
  const bool succeeded = end && end->data.result == CURLE_OK;
  curl_multi_remove_handle(multi.get(), curl);
  return succeeded;
}

}  // namespace k40::sim
