#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace support {

/// A real web host on a free loopback port, running from its construction on. Thread-safe.
///
/// Files go by their plain names ("global link.ini"); a request's query is ignored, and an unknown
/// name is answered with 404.
class LocalHost {
 public:
  /// PEM files that make the host speak HTTPS.
  struct Tls {
    std::filesystem::path certificate;
    std::filesystem::path private_key;
  };

  explicit LocalHost(std::optional<Tls> tls = std::nullopt);
  ~LocalHost();

  /// "http://127.0.0.1:<port>", without a final slash.
  std::string url() const;
  /// The link to one file, escaped and with the query "?dl=1".
  std::string url_of(const std::string& name) const;
  /// How many requests for the name have arrived, whatever their answer.
  int requests(const std::string& name) const;

  // What is answered. The latest call for a name holds.
  void serve(const std::string& name, std::string bytes);
  /// With a short error page. Status 200 goes back to serving the file.
  void answer_with(const std::string& name, int status);
  /// With status 206, as the first bytes of a file of that size.
  void serve_part(const std::string& name, std::string bytes, std::size_t whole_size);
  void redirect(const std::string& name, std::string location);
  /// For every name that has no bytes of its own.
  void serve_folder(std::filesystem::path folder);

  // How a file is sent. The latest call for a name holds, and also decides its held transfers.
  /// Sends half of the body, then waits.
  void hold(const std::string& name);
  /// Sends half of the body, then closes the connection.
  void cut_short(const std::string& name);
  /// Sends the body in many small pieces, over about a second.
  void trickle(const std::string& name);
  /// Sends all of the body, without saying how long it is.
  void hide_length(const std::string& name);
  /// Sends all of the body, as at first.
  void release(const std::string& name);

  /// Cuts the held transfers and refuses connections. The port, files and counts are kept.
  void stop();
  void start();

 private:
  class Site;
  class Listener;

  std::unique_ptr<Site> site_;
  std::unique_ptr<Listener> listener_;
};

}  // namespace support
