#pragma once

#include <curl/curl.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "platform/network/answer_queue.h"
#include "platform/owned.h"
#include "platform/storage/partial_file.h"
#include "runtime/network.h"
#include "runtime/result.h"

namespace platform {

/// One link on its way into one file. Destroying it abandons the transfer.
class Transfer {
 public:
  using Clock = std::chrono::steady_clock;

  struct Request {
    runtime::DownloadId id{};
    std::string url;
    std::filesystem::path target;
    runtime::Payload payload = runtime::Payload::any;
  };

  struct Settings {
    Clock::duration stall_limit;
    std::optional<std::filesystem::path> ca_file;
  };

  Transfer(Request request, CURLM* multi, const Settings& settings, AnswerQueue& progress);
  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;
  ~Transfer();

  /// Hands the transfer to the multi handle, which drives it from then on.
  [[nodiscard]] std::optional<runtime::Failure> start();

  /// Given libcurl's verdict, checks what has come and puts it under the target's name.
  [[nodiscard]] std::optional<runtime::Failure> finish(CURLcode result);

  const CURL* handle() const { return easy_.get(); }
  const std::filesystem::path& target() const { return request_.target; }
  Clock::time_point stall_deadline() const { return last_milestone_ + settings_.stall_limit; }
  runtime::DownloadAnswer answer(runtime::DownloadStatus status) const;

 private:
  bool configure();
  bool is_whole_answer(long http_status) const;
  std::optional<runtime::Failure> check_payload() const;
  std::error_code store(std::string_view bytes);
  static std::size_t on_body(char* bytes, std::size_t one, std::size_t count, void* self);

  Request request_;
  CURLM* multi_;
  const Settings& settings_;
  AnswerQueue& progress_;
  std::unique_ptr<PartialFile> file_;
  Owned<CURL, curl_easy_cleanup> easy_{curl_easy_init()};
  /// When the transfer last had brought enough to be given another stall limit's time.
  Clock::time_point last_milestone_ = Clock::now();
  std::int64_t received_at_milestone_ = 0;
  curl_off_t announced_ = 0;
  std::int64_t received_ = 0;
  std::error_code write_error_;
};

}  // namespace platform
