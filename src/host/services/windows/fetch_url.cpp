#include "host/services/http_downloads.h"

#include <urlmon.h>
#include <windows.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

#include "host/services/operating_system.h"
#include "support/native_path.h"

namespace k40::sim {
namespace {

constexpr auto kAbandonCheck = std::chrono::milliseconds(20);

// One call of the system's download. It cannot be interrupted while it waits for a silent server, so it runs on a
// thread of its own, which the transfer leaves behind when it gives up; the call then ends in its own time.
struct Attempt {
  std::size_t max_bytes = 0;
  std::atomic<bool> stop = false;
  std::mutex lock;
  std::condition_variable ended;
  bool done = false;  // guarded by the lock, as are:
  bool succeeded = false;
  std::string body;
};

// The system's download reports its progress here, and stops when told to or when the body grows too big.
class Progress final : public IBindStatusCallback {
 public:
  explicit Progress(const Attempt& attempt) : attempt_(attempt) {}

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** object) override {
    if (id == IID_IUnknown || id == IID_IBindStatusCallback) {
      *object = this;
      return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return 1; }  // on the stack of the one download
  ULONG STDMETHODCALLTYPE Release() override { return 1; }

  HRESULT STDMETHODCALLTYPE OnProgress(ULONG done, ULONG, ULONG, LPCWSTR) override {
    return attempt_.stop || done > attempt_.max_bytes ? E_ABORT : S_OK;
  }
  HRESULT STDMETHODCALLTYPE OnStartBinding(DWORD, IBinding*) override { return S_OK; }
  HRESULT STDMETHODCALLTYPE GetPriority(LONG*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE OnLowResource(DWORD) override { return S_OK; }
  HRESULT STDMETHODCALLTYPE OnStopBinding(HRESULT, LPCWSTR) override { return S_OK; }
  HRESULT STDMETHODCALLTYPE GetBindInfo(DWORD*, BINDINFO*) override { return S_OK; }
  HRESULT STDMETHODCALLTYPE OnDataAvailable(DWORD, DWORD, FORMATETC*, STGMEDIUM*) override { return S_OK; }
  HRESULT STDMETHODCALLTYPE OnObjectAvailable(REFIID, IUnknown*) override { return S_OK; }

 private:
  const Attempt& attempt_;
};

bool IsWebAddress(const std::string& url) { return url.starts_with("http://") || url.starts_with("https://"); }

std::optional<std::string> Download(const std::string& url, Attempt& attempt) {
  const std::string folder = MakeTemporaryFolder();
  if (folder.empty()) return std::nullopt;
  const std::filesystem::path file = NativePath(folder) / "download";
  Progress progress(attempt);
  const HRESULT com = CoInitializeEx(nullptr, COINIT_MULTITHREADED);
  const HRESULT result = URLDownloadToFileW(nullptr, NativePath(url).c_str(), file.c_str(), 0, &progress);
  if (SUCCEEDED(com)) CoUninitialize();
  std::optional<std::string> body;
  if (result == S_OK) {
    std::ifstream input(file, std::ios::binary);
    std::string read(std::istreambuf_iterator<char>(input), {});
    if (!input.bad() && read.size() <= attempt.max_bytes) body = std::move(read);
  }
  std::error_code ignored;
  std::filesystem::remove_all(NativePath(folder), ignored);
  return body;
}

}  // namespace

bool FetchUrl(HttpDownloads::Transfer& transfer, const std::string& url, double timeout_seconds) {
  if (!IsWebAddress(url)) return false;
  const auto attempt = std::make_shared<Attempt>();
  attempt->max_bytes = transfer.max_bytes;
  std::thread([attempt, url] {
    std::optional<std::string> body = Download(url, *attempt);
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
