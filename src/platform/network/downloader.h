#pragma once

#include <curl/curl.h>

#include <chrono>
#include <list>
#include <mutex>
#include <optional>
#include <stop_token>
#include <thread>
#include <vector>

#include "platform/network/answer_queue.h"
#include "platform/network/transfer.h"
#include "platform/owned.h"
#include "runtime/log.h"

namespace platform {

/// Runs all transfers on one thread of its own, which sleeps while there is nothing to do.
class Downloader {
 public:
  Downloader(Transfer::Settings settings, runtime::Log& log);

  void add(Transfer::Request request);
  std::vector<runtime::DownloadAnswer> take_answers() { return answers_.take(); }

 private:
  /// Keeps libcurl initialised.
  struct Library {
    Library() { curl_global_init(CURL_GLOBAL_DEFAULT); }
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;
    ~Library() { curl_global_cleanup(); }
  };
  using Transfers = std::list<Transfer>;

  void run(const std::stop_token& stop);
  std::vector<Transfer::Request> take_requests();
  void start_requested();
  void end_finished();
  void end_stalled();
  void end(Transfers::iterator transfer, const std::optional<runtime::Failure>& failure);
  std::chrono::milliseconds time_to_next_deadline() const;

  const Transfer::Settings settings_;
  runtime::Log& log_;
  Library library_;
  Owned<CURLM, curl_multi_cleanup> multi_{curl_multi_init()};
  AnswerQueue answers_;
  std::mutex requests_mutex_;
  std::vector<Transfer::Request> requests_;
  Transfers transfers_;  ///< Touched by the thread alone while it runs.
  std::jthread thread_;  ///< Last, so that it ends before anything it uses.
};

}  // namespace platform
