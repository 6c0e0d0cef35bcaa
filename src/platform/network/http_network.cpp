/*
 * Joins the connectivity check and the download thread behind the `runtime::Network` interface,
 * and numbers the downloads so that callers can match answers to requests.
 */
#include "platform/network/http_network.h"

#include "platform/network/downloader.h"
#include "platform/storage/partial_file.h"

namespace platform {

HttpNetwork::HttpNetwork(const Options& options, runtime::Log& log)
    : folder_(options.folder),
      connectivity_(options.host_url),
      downloader_(std::make_unique<Downloader>(
          Transfer::Settings{options.stall_limit, options.ca_file}, log)) {
  // No download can have started yet, so a partial file found now belongs to an earlier run.
  PartialFile::clear_leftovers(folder_);
}

// Defined here because `Downloader` is incomplete in the header.
HttpNetwork::~HttpNetwork() = default;

bool HttpNetwork::is_connected() { return connectivity_.is_connected(); }

runtime::DownloadId HttpNetwork::download(std::string_view url, std::string_view file_name,
                                          runtime::Payload payload) {
  // Incremented first, so ids start at 1.
  const runtime::DownloadId id{++downloads_started_};
  // The text is copied, as the thread uses it after the caller's views may have ended.
  downloader_->add({id, std::string(url), folder_ / file_name, payload});
  return id;
}

std::vector<runtime::DownloadAnswer> HttpNetwork::take_answers() {
  return downloader_->take_answers();
}

}  // namespace platform
