/*
 * Fetches one link through a shared libcurl multi handle into a partial file, which takes the
 * target's name only after all checks have passed. start() comes first: it makes the file, sets
 * the easy handle up and adds it to the multi handle. While that is driven, libcurl calls
 * on_body() with each piece, which stores and counts the bytes and posts progress. finish() then
 * weighs a write error, libcurl's result, the HTTP status and the content, in that order, before
 * it publishes.
 */
#include "platform/network/transfer.h"

#include <utility>

#include "platform/network/link.h"
#include "platform/network/ogg_check.h"
#include "platform/storage/data_folder.h"

namespace platform {
namespace {

using runtime::Failure;
using runtime::Payload;

constexpr const char* protocols = "http,https";
constexpr long max_redirects = 10;
constexpr long partial_content = 206;
constexpr std::chrono::milliseconds most_time_per_byte{1};  // 1 kB a second.

}  // namespace

// The multi handle, settings and progress queue are borrowed, not copied, so they must outlive the
// transfer.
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
  // on_body() appends through file_ without a null check, so the file must be there before the
  // handle is added.
  file_ = std::make_unique<PartialFile>(std::move(*file));
  if (!configure() || curl_multi_add_handle(multi_, easy_.get()) != CURLM_OK) {
    return Failure{"libcurl cannot set the transfer up"};
  }
  return std::nullopt;
}

std::optional<Failure> Transfer::finish(CURLcode result) {
  // This goes first because libcurl knows a refused write only as a general write error, while
  // write_error_ holds the cause.
  if (write_error_) {
    return Failure{write_error_.message()};
  }
  // An HTTP error is let through here so that the message below can name its status.
  if (result != CURLE_OK && result != CURLE_HTTP_RETURNED_ERROR) {
    return Failure{curl_easy_strerror(result)};
  }
  long http_status = 0;
  curl_easy_getinfo(easy_.get(), CURLINFO_RESPONSE_CODE, &http_status);
  if (result != CURLE_OK || !is_whole_answer(http_status)) {
    return Failure{"the host answered with status " + std::to_string(http_status)};
  }
  if (auto failure = check_payload()) {
    return failure;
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
         set(CURLOPT_WRITEFUNCTION, &on_body) && set(CURLOPT_WRITEDATA, this);
}

bool Transfer::is_whole_answer(long http_status) const {
  if (http_status != partial_content) {
    return http_status >= 200 && http_status < 300;
  }
  // No range was asked for, so only one that spans the file will do.
  curl_header* range = nullptr;
  // Request -1 means the last one, so after redirects the final answer's header counts. With 500
  // bytes received, "bytes 0-499/500" passes; with 400 received, "bytes 100-499/500" fails, as it
  // does not end in "/400".
  return curl_easy_header(easy_.get(), "Content-Range", 0, CURLH_HEADER, -1, &range) == CURLHE_OK &&
         std::string_view(range->value).ends_with("/" + std::to_string(received_));
}

std::optional<Failure> Transfer::check_payload() const {
  if (request_.payload == Payload::ogg_audio && !is_whole_ogg_audio(file_->path())) {
    return Failure{"what the host sent is not whole, playable Ogg audio"};
  }
  if (request_.payload == Payload::global_ini && !is_ini_with_section(file_->path(), "global")) {
    return Failure{"what the host sent is not a readable INI file with the section [global]"};
  }
  return std::nullopt;
}

std::error_code Transfer::store(std::string_view bytes) {
  // Tested before the append, so an INI file on disk never outgrows the limit, though it may reach
  // it exactly.
  if (request_.payload == Payload::global_ini && received_ + bytes.size() > max_ini_bytes) {
    return std::make_error_code(std::errc::file_too_large);
  }
  if (const auto error = file_->append(bytes)) {
    return error;
  }
  received_ += std::ssize(bytes);
  // With a stall limit of 30 s, 30,000 bytes must come after the last milestone before the
  // deadline moves. A mere trickle of bytes therefore does not keep a transfer alive.
  if ((received_ - received_at_milestone_) * most_time_per_byte >= settings_.stall_limit) {
    received_at_milestone_ = received_;
    last_milestone_ = Clock::now();
  }
  return {};
}

std::size_t Transfer::on_body(char* bytes, std::size_t /*one*/, std::size_t count, void* self) {
  Transfer& transfer = *static_cast<Transfer*>(self);
  transfer.write_error_ = transfer.store({bytes, count});
  if (transfer.write_error_) {
    // This makes libcurl end the transfer; finish() then reports the stored error.
    return CURL_WRITEFUNC_ERROR;
  }
  // libcurl gives -1 here when the host has announced no length.
  curl_easy_getinfo(transfer.easy_.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &transfer.announced_);
  transfer.progress_.post(transfer.answer(runtime::DownloadStatus::progress));
  return count;
}

}  // namespace platform
