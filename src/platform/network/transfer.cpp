#include "platform/network/transfer.h"

#include <utility>

#include "platform/network/link.h"
#include "platform/network/ogg_check.h"

namespace platform {
namespace {

using runtime::Failure;

constexpr const char* protocols = "http,https";
constexpr long max_redirects = 10;

bool is_success(long http_status) { return http_status >= 200 && http_status < 300; }

}  // namespace

Transfer::Transfer(Request request, CURLM* multi, const Settings& settings, AnswerQueue& progress)
    : request_(std::move(request)), multi_(multi), settings_(settings), progress_(progress) {}

// Removing a handle that was never added does nothing.
Transfer::~Transfer() { curl_multi_remove_handle(multi_, easy_.get()); }

std::optional<Failure> Transfer::start() {
  if (!is_web_link(request_.url)) {
    return Failure{"the link is no http or https URL"};
  }
  auto file = PartialFile::create_in(request_.target.parent_path());
  if (!file) {
    return file.failure();
  }
  file_ = std::make_unique<PartialFile>(std::move(*file));
  if (!configure() || curl_multi_add_handle(multi_, easy_.get()) != CURLM_OK) {
    return Failure{"libcurl cannot set the transfer up"};
  }
  return std::nullopt;
}

std::optional<Failure> Transfer::finish(CURLcode result) {
  if (write_error_) {
    return Failure{write_error_.message()};
  }
  if (result != CURLE_OK && result != CURLE_HTTP_RETURNED_ERROR) {
    return Failure{curl_easy_strerror(result)};
  }
  long http_status = 0;
  curl_easy_getinfo(easy_.get(), CURLINFO_RESPONSE_CODE, &http_status);
  if (result != CURLE_OK || !is_success(http_status)) {
    return Failure{"the host answered with status " + std::to_string(http_status)};
  }
  if (request_.payload == runtime::Payload::ogg_audio && !is_ogg_audio(file_->path())) {
    return Failure{"what the host sent is not Ogg audio"};
  }
  if (const auto error = file_->publish_as(request_.target)) {
    return Failure{error.message()};
  }
  return std::nullopt;
}

runtime::DownloadAnswer Transfer::answer(runtime::DownloadStatus status) const {
  return {request_.id, status, announced_, received_};
}

bool Transfer::configure() {
  const auto set = [this](CURLoption option, auto value) {
    return curl_easy_setopt(easy_.get(), option, value) == CURLE_OK;
  };
  if (settings_.ca_file && !set(CURLOPT_CAINFO, settings_.ca_file->c_str())) {
    return false;
  }
  return set(CURLOPT_URL, request_.url.c_str()) && set(CURLOPT_PROTOCOLS_STR, protocols) &&
         set(CURLOPT_FOLLOWLOCATION, 1L) && set(CURLOPT_MAXREDIRS, max_redirects) &&
         set(CURLOPT_REDIR_PROTOCOLS_STR, protocols) &&
         set(CURLOPT_FAILONERROR, 1L) &&  // An error page is not progress.
         set(CURLOPT_NOSIGNAL, 1L) &&     // Signal handlers belong to the whole process.
         set(CURLOPT_QUICK_EXIT, 1L) &&   // Giving up does not wait for a hanging name look-up.
         set(CURLOPT_HEADERFUNCTION, &on_header) && set(CURLOPT_HEADERDATA, this) &&
         set(CURLOPT_WRITEFUNCTION, &on_body) && set(CURLOPT_WRITEDATA, this);
}

std::size_t Transfer::on_header(char* /*bytes*/, std::size_t /*one*/, std::size_t count,
                                void* self) {
  static_cast<Transfer*>(self)->last_heard_ = Clock::now();
  return count;
}

std::size_t Transfer::on_body(char* bytes, std::size_t /*one*/, std::size_t count, void* self) {
  Transfer& transfer = *static_cast<Transfer*>(self);
  transfer.write_error_ = transfer.file_->append({bytes, count});
  if (transfer.write_error_) {
    return CURL_WRITEFUNC_ERROR;
  }
  transfer.last_heard_ = Clock::now();
  transfer.received_ += static_cast<std::int64_t>(count);
  curl_easy_getinfo(transfer.easy_.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &transfer.announced_);
  transfer.progress_.post(transfer.answer(runtime::DownloadStatus::progress));
  return count;
}

}  // namespace platform
