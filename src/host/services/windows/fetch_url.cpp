#include "host/services/http_downloads.h"

#include <urlmon.h>
#include <windows.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "host/services/operating_system.h"
#include "support/native_path.h"

namespace k40::sim {
namespace {

// The system's download reports its progress here, and stops when told to: when the transfer is abandoned, has run out
// of time, or has grown too big.
class Progress final : public IBindStatusCallback {
 public:
  Progress(const HttpDownloads::Transfer& transfer, double timeout_seconds)
      : transfer_(transfer),
        deadline_(std::chrono::steady_clock::now() + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                                         std::chrono::duration<double>(timeout_seconds))) {}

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
    const bool stop = transfer_.abandoned || std::chrono::steady_clock::now() > deadline_ || done > transfer_.max_bytes;
    return stop ? E_ABORT : S_OK;
  }
  HRESULT STDMETHODCALLTYPE OnStartBinding(DWORD, IBinding*) override { return S_OK; }
  HRESULT STDMETHODCALLTYPE GetPriority(LONG*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE OnLowResource(DWORD) override { return S_OK; }
  HRESULT STDMETHODCALLTYPE OnStopBinding(HRESULT, LPCWSTR) override { return S_OK; }
  HRESULT STDMETHODCALLTYPE GetBindInfo(DWORD*, BINDINFO*) override { return S_OK; }
  HRESULT STDMETHODCALLTYPE OnDataAvailable(DWORD, DWORD, FORMATETC*, STGMEDIUM*) override { return S_OK; }
  HRESULT STDMETHODCALLTYPE OnObjectAvailable(REFIID, IUnknown*) override { return S_OK; }

 private:
  const HttpDownloads::Transfer& transfer_;
  const std::chrono::steady_clock::time_point deadline_;
};

bool IsWebAddress(const std::string& url) { return url.starts_with("http://") || url.starts_with("https://"); }

}  // namespace

bool FetchUrl(HttpDownloads::Transfer& transfer, const std::string& url, double timeout_seconds) {
  if (!IsWebAddress(url)) return false;
  const std::string folder = MakeTemporaryFolder();
  if (folder.empty()) return false;
  const std::filesystem::path file = NativePath(folder) / "download";
  Progress progress(transfer, timeout_seconds);
  const HRESULT com = CoInitializeEx(nullptr, COINIT_MULTITHREADED);
  const HRESULT result = URLDownloadToFileW(nullptr, NativePath(url).c_str(), file.c_str(), 0, &progress);
  if (SUCCEEDED(com)) CoUninitialize();
  bool succeeded = false;
  if (result == S_OK && !transfer.abandoned) {
    std::ifstream body(file, std::ios::binary);
    transfer.body.assign(std::istreambuf_iterator<char>(body), std::istreambuf_iterator<char>());
    succeeded = body.good() || body.eof();
    if (transfer.body.size() > transfer.max_bytes) {
      transfer.body.clear();
      succeeded = false;
    }
  }
  std::error_code ignored;
  std::filesystem::remove_all(NativePath(folder), ignored);
  return succeeded;
}

}  // namespace k40::sim
