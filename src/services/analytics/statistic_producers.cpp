/*
 * Turns game moments into analytics records. Each producer takes the record of its type from the
 * events pool by reference, fills in its fields and passes it to Send. Sessions follow the focus:
 * a regained focus renews the timer, key and count and then sends the enter event, while the other
 * notices and the quit only store the last in-game time.
 */
#include "services/analytics/statistic_producers.h"

#include "engine/platform/device.h"
#include "engine/platform/screen.h"
#include "services/analytics/statistic_data_access.h"
#include "services/analytics/statistic_errors_controller.h"
#include "services/analytics/statistic_events_pool.h"

namespace bw::Core {
namespace {

// Writes through the DeviceFields part alone, so a whole capabilities record can be passed in. The
// resolution is read from Screen at the moment of the call, and the casts cut off any fraction.
void DescribeDevice(DeviceFields& record, const DeviceFacts& facts) {
  record.device_model = facts.Model;
  record.device_type = facts.Kind;
  record.device_name = facts.Name;
  record.device_unique_identifier = facts.UniqueId;
  record.operating_system = facts.OperatingSystem;
  record.operating_system_family = facts.OperatingSystemFamily;
  record.system_memory_size = facts.MemoryMegabytes;
  record.battery_level = facts.BatteryLevel;
  record.battery_status = facts.BatteryStatus;
  record.processor_count = facts.ProcessorCount;
  record.processor_frequency = facts.ProcessorMegahertz;
  record.processor_type = facts.ProcessorType;
  record.resolution_width = static_cast<int>(Screen::Size().x);
  record.resolution_height = static_cast<int>(Screen::Size().y);
  record.graphics_device_name = facts.GraphicsName;
  record.graphics_device_type = facts.GraphicsType;
  record.graphics_device_vendor = facts.GraphicsVendor;
  record.graphics_device_version = facts.GraphicsVersion;
  record.max_texture_size = facts.MaxTextureSize;
}

// The engine draws textured triangles in two dimensions; whatever else the hardware can do is out of its reach.
void DescribeEngine(StatisticEventCapabilities& record) {
  record.copy_texture_support = "None";
  record.npot_support = "Full";
  record.supported_render_target_count = 1;
  record.graphics_uv_starts_at_top = 1;
  record.supports_32bits_index_buffer = 1;
  record.supports_audio = 1;
}

}  // namespace

// The first notice after the start is a gain; like a loss, it only stores the time.
void StatisticEnterController::OnApplicationFocus(bool hasFocus) {
  try {
    // For the notices gain, loss, gain, the first two leave the flag set and store the time; the
    // last finds it set, clears it and begins a session.
    const bool isRegained = hasFocus && _focusLost;
    _focusLost = !isRegained;
    if (isRegained) {
      BeginSession();
    } else {
      _statisticDataAccess->UpdateLastInGameTime();
    }
  } catch (const std::exception& error) {
    // A failure in storing or in starting the session is reported here, so that it does not travel
    // on into whoever delivers the focus notice.
    _statisticErrorsController->Report(LogLevel::Error, error.what());
  }
}

void StatisticEnterController::OnApplicationQuit() { _statisticDataAccess->UpdateLastInGameTime(); }

void StatisticEnterController::BeginSession() {
  // The timer, key and count are renewed before SendEnter, so the enter event is made when all
  // three already belong to the new session.
  _statisticDataAccess->ResetTimer();
  _statisticDataAccess->UpdateSessionKey();
  _statisticDataAccess->IncrementSessionCount();
  SendEnter(IncrementEvent());
}

void StatisticLoadingController::SendLoadingEventByMode(std::string mode) {
  // Fields not assigned here go out as the pool handed them over.
  auto& record = _statisticEventsPool->GetEventByType<StatisticEventLoading>();
  record.mode = std::move(mode);
  Send(record);
}

void StatisticCapabilitiesController::SendCapabilities() {
  auto& record = _statisticEventsPool->GetEventByType<StatisticEventCapabilities>();
  DescribeDevice(record, _device->Facts());
  DescribeEngine(record);
  Send(record);
}

void StatisticPurchaseController::SendPurchaseEvent(float price, std::string currency, std::string productId,
                                                    std::string internalId, bool isTest) {
  auto& record = _statisticEventsPool->GetEventByType<StatisticEventRealPurchase>();
  record.value = price;
  record.currency = std::move(currency);
  record.goods_id = std::move(productId);
  record.internal_id = std::move(internalId);
  record.is_test = isTest;
  Send(record);
}

}  // namespace bw::Core
