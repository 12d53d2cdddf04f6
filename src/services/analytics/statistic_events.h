// The records that the game posts to its analytics server. A field's name is its name on the wire; a record's own
// fields go first, then those of its bases, each in the order in which they are declared.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/json/record.h"
#include "services/analytics/action_event.h"

namespace bw::Core {

// Holds the values of one analytics event in plain members and gives them out as a server name and
// a form text. The virtual methods below are the interface; FirstCommonFields adds the header, and
// the final structs add their own fields. The BW_RECORD lists tie members to wire names, and
// GetPostData walks those lists through Describe. Members have defaults, so a field that nobody
// writes is still posted, in a fresh record as zero, an empty text or the default GUID.
class BaseStatisticEvent {
 public:
  virtual ~BaseStatisticEvent() = default;

  // The last segment of the address that the record is posted to.
  virtual std::string_view ServerName() const = 0;
  // The record as form text.
  virtual std::string GetPostData() const = 0;
};

// The header of every record.
struct FirstCommonFields : BaseStatisticEvent {
  std::int32_t server_time = 0, server_date = 0;  // the server's to fill
  std::int64_t client_time = 0, client_time_local = 0;
  // The consent events put the default GUID in user_id when no user id is known.
  std::string user_id, device_id;
  std::int64_t install_client_time = 0, install_client_date = 0;
  std::int32_t install_version = 0, install_soft_update = 0;
  std::int32_t app_version = 0, soft_update = 0;
  std::string session_key;
  std::int32_t session_counter = 0;
  std::int64_t session_duration = 0;  // milliseconds
  std::int64_t tsi = 0;               // seconds since install
  std::int32_t day = 0;               // whole days since install
  std::int64_t game_tsi = 0;          // seconds in the game, over all sessions
  std::int32_t event_index = 0;
  std::int32_t group = 0, group_0 = 0, group_1 = 0, group_2 = 0, group_3 = 0, group_4 = 0, group_5 = 0;
  std::int32_t temp_int1 = 0, temp_int2 = 0, temp_int3 = 0;
  std::string temp_str1, temp_str2, temp_str3;  // summaries of the wallet, the equipment and the stats
  std::string app_id, platform, country;
  std::int32_t level = 0;  // the highest completed location

  // The order here is the order of the pairs in the text. A new member has to be added to this
  // list as well, or it will not be posted; renaming one changes what the server receives.
  BW_RECORD(server_time, server_date, client_time, client_time_local, user_id, device_id, install_client_time,
            install_client_date, install_version, install_soft_update, app_version, soft_update, session_key,
            session_counter, session_duration, tsi, day, game_tsi, event_index, group, group_0, group_1, group_2,
            group_3, group_4, group_5, temp_int1, temp_int2, temp_int3, temp_str1, temp_str2, temp_str3, app_id,
            platform, country, level);
};

// Numbered slots whose meaning is left to whoever fills the action. They are posted between the
// action's own fields and the header because GetPostData names this struct explicitly; FormText
// adds only the header by itself.
struct ActionCommonFields : FirstCommonFields {
  std::int32_t int1 = 0, int2 = 0, int3 = 0, int4 = 0, int5 = 0, int6 = 0;
  std::int32_t int7 = 0, int8 = 0, int9 = 0, int10 = 0, int11 = 0, int12 = 0;
  std::string str1, str2, str3, str4, str5, str6, str7, str8, str9, str10, str11, str12;

  BW_RECORD(int1, int2, int3, int4, int5, int6, int7, int8, int9, int10, int11, int12, str1, str2, str3, str4, str5,
            str6, str7, str8, str9, str10, str11, str12);
};

struct StatisticEventActions final : ActionCommonFields {
  std::string name1, name2, name3, action;
  // The default GUID is set at construction only. In a pooled record a value written for one
  // action stays until another is written over it, so a producer that leaves a GUID unset posts
  // the earlier one.
  std::string uuid1 = StatisticEventNullValues::DefaultGuid;
  std::string uuid2 = StatisticEventNullValues::DefaultGuid;
  std::string uuid3 = StatisticEventNullValues::DefaultGuid;

  std::string_view ServerName() const override { return "actions"; }
  std::string GetPostData() const override;
  BW_RECORD(name1, name2, name3, action, uuid1, uuid2, uuid3);
};

struct StatisticEventEnter final : FirstCommonFields {
  std::int32_t enter_number = 0;
  std::int64_t loading_duration = 0;

  std::string_view ServerName() const override { return "enter"; }
  std::string GetPostData() const override;
  // With 3 and 1200 the text begins "enter_number=3&loading_duration=1200&", and the header
  // follows.
  BW_RECORD(enter_number, loading_duration);
};

struct StatisticEventError final : FirstCommonFields {
  // The error controller writes the first three and leaves str1 to str3 alone. It has already
  // shortened error_stack to 500 bytes at most.
  std::string error_stack, os_version, error_condition, str1, str2, str3;

  std::string_view ServerName() const override { return "error"; }
  std::string GetPostData() const override;
  BW_RECORD(error_stack, os_version, error_condition, str1, str2, str3);
};

struct StatisticEventLoading final : FirstCommonFields {
  std::string mode;

  std::string_view ServerName() const override { return "loading"; }
  std::string GetPostData() const override;
  BW_RECORD(mode);
};

struct StatisticEventOnline final : FirstCommonFields {
  // Holds the result of CheckInternet from just before the send; the record is sent whatever that
  // result is.
  std::int32_t is_internet = 0;

  std::string_view ServerName() const override { return "online"; }
  std::string GetPostData() const override;
  BW_RECORD(is_internet);
};

struct StatisticEventRealPurchase final : FirstCommonFields {
  std::string goods_id, internal_id;
  // Formatted as a float, with the shortest digits that give the same float back: 4.99 goes out as
  // "value=4.99", without the tail that widening to double would show.
  float value = 0;
  std::string currency;
  std::int32_t is_test = 0;

  std::string_view ServerName() const override { return "realpurchase"; }
  std::string GetPostData() const override;
  BW_RECORD(goods_id, internal_id, value, currency, is_test);
};

// Has no BW_RECORD, so its Describe is the header's, inherited. That is why its GetPostData names
// no class: naming this one would write the header twice.
struct StatisticEventInstall final : FirstCommonFields {
  std::string_view ServerName() const override { return "install"; }
  std::string GetPostData() const override;
};

// What the device is.
struct DeviceFields {
  // Neither this struct nor FeatureFields derives from BaseStatisticEvent, so the capabilities
  // record that joins them to the header has one set of virtual methods and one header.
  std::string device_model, device_type, operating_system;
  std::int32_t system_memory_size = 0;
  float battery_level = 0;
  std::string battery_status;
  std::int32_t resolution_width = 0, resolution_height = 0;
  std::string copy_texture_support, device_name, device_unique_identifier;
  std::int64_t graphics_device_id = 0;
  std::string graphics_device_name, graphics_device_type, graphics_device_vendor;
  std::int64_t graphics_device_vendor_id = 0;
  std::string graphics_device_version;
  std::int64_t graphics_memory_size = 0;
  std::int32_t graphics_multi_threaded = 0, graphics_shader_level = 0, graphics_uv_starts_at_top = 0;
  std::int32_t has_dynamic_uniform_array_indexing_in_fragment_shaders = 0;
  std::int32_t has_hidden_surface_removal_on_gpu = 0, has_mip_max_level = 0;
  std::int64_t max_cubemap_size = 0, max_texture_size = 0;
  std::int32_t min_constant_buffer_offset_alignment = 0;
  std::string npot_support, operating_system_family;
  std::int32_t processor_count = 0, processor_frequency = 0;
  std::string processor_type;
  std::int32_t supported_render_target_count = 0;

  BW_RECORD(device_model, device_type, operating_system, system_memory_size, battery_level, battery_status,
            resolution_width, resolution_height, copy_texture_support, device_name, device_unique_identifier,
            graphics_device_id, graphics_device_name, graphics_device_type, graphics_device_vendor,
            graphics_device_vendor_id, graphics_device_version, graphics_memory_size, graphics_multi_threaded,
            graphics_shader_level, graphics_uv_starts_at_top, has_dynamic_uniform_array_indexing_in_fragment_shaders,
            has_hidden_surface_removal_on_gpu, has_mip_max_level, max_cubemap_size, max_texture_size,
            min_constant_buffer_offset_alignment, npot_support, operating_system_family, processor_count,
            processor_frequency, processor_type, supported_render_target_count);
};

// What the device can do, as 1 or 0.
struct FeatureFields {
  // Integers rather than bool, since the formatter would write a bool as "true" or "false".
  std::int32_t supports_2d_array_textures = 0, supports_32bits_index_buffer = 0, supports_3d_render_textures = 0;
  std::int32_t supports_3d_textures = 0, supports_async_compute = 0, supports_async_gpu_readback = 0;
  std::int32_t supports_audio = 0, supports_compute_shaders = 0, supports_cubemap_array_textures = 0;
  std::int32_t supports_graphics_fence = 0, supports_hardware_quad_topology = 0, supports_instancing = 0;
  std::int32_t supports_location_service = 0, supports_mip_streaming = 0, supports_motion_vectors = 0;
  std::int32_t supports_multisample_auto_resolve = 0, supports_multisampled_textures = 0;
  std::int32_t supports_raw_shadow_depth_sampling = 0, supports_separated_render_targets_blend = 0;
  std::int32_t supports_set_constant_buffer = 0, supports_shadows = 0, supports_sparse_textures = 0;
  std::int32_t supports_texture_wrap_mirror_once = 0, uses_reversed_z_buffer = 0;

  BW_RECORD(supports_2d_array_textures, supports_32bits_index_buffer, supports_3d_render_textures, supports_3d_textures,
            supports_async_compute, supports_async_gpu_readback, supports_audio, supports_compute_shaders,
            supports_cubemap_array_textures, supports_graphics_fence, supports_hardware_quad_topology,
            supports_instancing, supports_location_service, supports_mip_streaming, supports_motion_vectors,
            supports_multisample_auto_resolve, supports_multisampled_textures, supports_raw_shadow_depth_sampling,
            supports_separated_render_targets_blend, supports_set_constant_buffer, supports_shadows,
            supports_sparse_textures, supports_texture_wrap_mirror_once, uses_reversed_z_buffer);
};

// Each base brings a Describe; the one declared here hides them and covers available_memory alone,
// so GetPostData has to name DeviceFields and FeatureFields too. The text runs device, features,
// available_memory, header.
struct StatisticEventCapabilities final : DeviceFields, FeatureFields, FirstCommonFields {
  std::int32_t available_memory = 0;

  std::string_view ServerName() const override { return "capabilities"; }
  // Driver texts are full of punctuation that the server does not want, so this text is cleaned.
  std::string GetPostData() const override;
  BW_RECORD(available_memory);
};

}  // namespace bw::Core
