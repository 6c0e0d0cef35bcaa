#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/network/connectivity.h"
#include "runtime/log.h"
#include "runtime/network.h"

namespace platform {

class Downloader;

/// Downloads over HTTP and HTTPS. Called from one thread; the work is done on another.
class HttpNetwork final : public runtime::Network {
 public:
  static constexpr std::chrono::seconds default_stall_limit{30};

  struct Options {
    std::filesystem::path folder;  ///< Where downloads land.
    std::string host_url;          ///< The build's host. On loopback it needs no network.
    /// A transfer fails once it has brought under 1 kB a second for this long.
    std::chrono::milliseconds stall_limit = default_stall_limit;
    /// Certificates to trust, in place of the system's bundle.
    std::optional<std::filesystem::path> ca_file = std::nullopt;
  };

  /// Clears the partial files that a killed run left in the folder.
  HttpNetwork(const Options& options, runtime::Log& log);

  /// Abandons the running transfers, which leave nothing behind.
  ~HttpNetwork() override;

  bool is_connected() override;
  runtime::DownloadId download(std::string_view url, std::string_view file_name,
                               runtime::Payload payload) override;
  std::vector<runtime::DownloadAnswer> take_answers() override;

 private:
  std::filesystem::path folder_;
  Connectivity connectivity_;
  std::unique_ptr<Downloader> downloader_;
  std::uint64_t downloads_started_ = 0;
};

}  // namespace platform
