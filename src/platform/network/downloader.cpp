/*
 * Runs transfers on one worker thread around a libcurl multi handle. `add` queues a request and
 * wakes the thread, which starts it, drives it and ends it when it finishes, stalls or fails to
 * start. All three ways out pass through `end`, which posts the answer that `take_answers` later
 * collects. While the thread runs, other threads may only call `curl_multi_wakeup` on the handle.
 */
#include "platform/network/downloader.h"

#include <algorithm>
#include <new>
#include <utility>

namespace platform {
namespace {

using runtime::DownloadStatus;
using runtime::Failure;

// As 3,600,000 milliseconds this still fits the `int` that `curl_multi_poll` takes.
constexpr std::chrono::hours idle_sleep{1};  // libcurl has no way to say "until woken".

}  // namespace

Downloader::Downloader(Transfer::Settings settings, runtime::Log& log)
    : settings_(std::move(settings)), log_(log) {
  if (!multi_) {
    throw std::bad_alloc();
  }
  // Started only after the handle is checked, because `run` uses it at once.
  thread_ = std::jthread([this](const std::stop_token& stop) { run(stop); });
}

void Downloader::add(Transfer::Request request) {
  {
    const std::scoped_lock lock(requests_mutex_);
    requests_.push_back(std::move(request));
  }
  // Comes after the push. libcurl remembers a wakeup sent while nobody polls, so a request added
  // just before the poll is not left waiting.
  curl_multi_wakeup(multi_.get());
}

void Downloader::run(const std::stop_token& stop) {
  // Without this, the destructor's join could wait for the whole poll timeout.
  const std::stop_callback wake_on_stop(stop, [this] { curl_multi_wakeup(multi_.get()); });
  while (!stop.stop_requested()) {
    start_requested();
    int running = 0;
    curl_multi_perform(multi_.get(), &running);
    end_finished();
    end_stalled();
    curl_multi_poll(multi_.get(), nullptr, 0, static_cast<int>(time_to_next_deadline().count()),
                    nullptr);
  }
}

std::vector<Transfer::Request> Downloader::take_requests() {
  const std::scoped_lock lock(requests_mutex_);
  // Takes the whole batch, so the lock is not held while transfers start.
  return std::exchange(requests_, {});
}

void Downloader::start_requested() {
  for (Transfer::Request& request : take_requests()) {
    // Listed before it starts, so that a failed start can leave through `end` like any other
    // transfer.
    const auto transfer =
        transfers_.emplace(transfers_.end(), std::move(request), multi_.get(), settings_, answers_);
    if (const auto failure = transfer->start()) {
      end(transfer, failure);
    }
  }
}

void Downloader::end_finished() {
  int left = 0;
  while (const CURLMsg* done = curl_multi_info_read(multi_.get(), &left)) {
    const auto transfer = std::ranges::find(transfers_, done->easy_handle, &Transfer::handle);
    // The result is read before `end` erases the transfer, as libcurl's message does not outlive
    // its handle's removal.
    end(transfer, transfer->finish(done->data.result));
  }
}

// libcurl's own low-speed limit does not cover connecting, and a short burst resets it.
void Downloader::end_stalled() {
  const auto now = Transfer::Clock::now();
  for (auto next = transfers_.begin(); next != transfers_.end();) {
    // `next` moves on first, because `end` erases the element; other list iterators stay valid.
    if (const auto transfer = next++; now >= transfer->stall_deadline()) {
      end(transfer, Failure{"the host is silent or too slow"});
    }
  }
}

void Downloader::end(Transfers::iterator transfer, const std::optional<Failure>& failure) {
  // Built now, while the transfer still exists.
  const auto answer = transfer->answer(failure ? DownloadStatus::failed : DownloadStatus::complete);
  if (failure) {
    // Without the link, which may hold any bytes.
    log_.write("cannot download " + transfer->target().filename().string() + ": " +
               failure->message);
  }
  transfers_.erase(transfer);  // First, so that whoever hears of the end finds no partial file.
  answers_.post(answer);
}

std::chrono::milliseconds Downloader::time_to_next_deadline() const {
  const auto now = Transfer::Clock::now();
  auto deadline = now + idle_sleep;
  for (const Transfer& transfer : transfers_) {
    deadline = std::min(deadline, transfer.stall_deadline());
  }
  // Rounded up, since 0.4 ms cut to 0 would make the loop spin until the deadline. A deadline
  // already past gives 0, not a negative timeout.
  return std::chrono::ceil<std::chrono::milliseconds>(std::max(deadline, now) - now);
}

}  // namespace platform
