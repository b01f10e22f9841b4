#include "core/gauges/display_gauge.h"

#include <atomic>
#include <cmath>
#include <memory>

#include "cdu/pc_keyboard.h"
#include "common/config.h"
#include "common/remote_viewers.h"
#include "controls/systems/exchange/exchange.h"
#include "core/gauges/display_picture.h"
#include "core/module.h"
#include "efb/pictures.h"
#include "platform/pictures.h"
#include "platform/system.h"
#include "support/files.h"

namespace k40::deck {
namespace {

// Decoding is slow, so it happens between two visits to the module's state. Only a plain file is handed to the host,
// which may open it as it comes: a pipe in its place would hold the render thread up until something wrote to it.
void DecodePicture(const std::string& path) {
  const std::shared_ptr<const Picture> picture = FileExists(path) ? host->pictures->Load(RealPath(path)) : nullptr;
  edge.Enter("decoded picture", [&] { StoreEfbPicture(path, picture); });
}

// One placed display gauge. The host arms a pass with each frame, and the render thread makes it.
class DisplayGauge {
 public:
  DisplayGauge(DisplayKind kind, Surface* surface) : display_kind_(kind), surface_(surface) {}

  void Start() {
    Stop();
    if (surface_) render_thread_ = host->system->StartRenderThread([this] { return RenderPass(); });
  }
  void Stop() { render_thread_.reset(); }
  void Arm() { surface_ready_ = true; }

 private:
  // The frame's arm is taken as the pass begins: one that comes while it is drawing is kept for the next pass.
  double RenderPass() {
    if (!surface_ready_.exchange(false)) return rest_seconds_;

    bool recorded = false;
    bool viewer_waits = false;
    std::vector<std::string> wanted_pictures;
    edge.EnterToDraw("render pass", [&] {
      rest_seconds_ = SecondsBetweenPasses();
      recorded = RecordDisplayPicture(canvas_, display_kind_);
      viewer_waits = TakeRemoteRefresh(display_kind_);
      wanted_pictures = TakeWantedEfbPictures();
    });
    if (recorded) surface_->Present(canvas_.recording());
    if (viewer_waits) SendRemotePicture(display_kind_, *surface_);
    for (const std::string& path : wanted_pictures) DecodePicture(path);
    return rest_seconds_;
  }

  const DisplayKind display_kind_;
  Surface* const surface_;
  std::atomic<bool> surface_ready_ = false;
  Canvas canvas_;
  double rest_seconds_ = 1 / kDefaultRefreshRate;
  std::unique_ptr<RenderThread> render_thread_;  // last, so that the thread has ended before the rest is destroyed
};

// Runs without the state lock, which a render thread that is being stopped may still be waiting for.
void OnService(std::shared_ptr<DisplayGauge>& display, DisplayKind kind, const Gauge& gauge, Service service) {
  if (service == Service::ConnectToWindow) display = std::make_shared<DisplayGauge>(kind, gauge.surface);
  if (!display) return;
  switch (service) {
    case Service::PostInstall: display->Start(); break;
    case Service::PreUpdate: edge.Enter(gauge.name, PollKeyboardEntry); break;
    case Service::PreDraw:
      edge.Enter(gauge.name, CopySmoothedAirspeed);
      display->Arm();
      break;
    case Service::PreKill: display->Stop(); break;
    case Service::Disconnect: display.reset(); break;
    default: break;
  }
}

}  // namespace

double SecondsBetweenPasses() {
  const double rate = config.GaugeRefreshRate > 0 ? config.GaugeRefreshRate : kDefaultRefreshRate;
  return std::floor(1000 / rate) / 1000;
}

Gauge WithRenderThread(Gauge gauge, DisplayKind kind) {
  // The host copies the gauge before connecting it, so each place where it is shown gets its own object.
  gauge.on_service = [kind, display = std::shared_ptr<DisplayGauge>()](Gauge& self, Service service) mutable {
    OnService(display, kind, self, service);
  };
  return gauge;
}

}  // namespace k40::deck
