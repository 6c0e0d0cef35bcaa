/*
 * Answers HTTP or HTTPS requests from a table of pages that a test can change while transfers run.
 * The Listener holds the port, the server and its thread, and passes each request to Site::answer,
 * which picks status, headers and body under the site's lock. A body of known length then goes out
 * in pieces: the server's worker threads ask next_piece how much they may send, and can sleep
 * there until set_delivery or set_open wakes them. The site must outlive the listener, whose
 * threads use it.
 */
#include "support/local_host.h"

#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <map>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <utility>

#include "platform/storage/file_descriptor.h"
#include "support/temporary_folder.h"

namespace support {
namespace {

constexpr const char* loopback = "127.0.0.1";
constexpr const char* content_type = "application/octet-stream";
constexpr int ok = 200;
constexpr int partial_content = 206;
constexpr int found = 302;
constexpr int not_found = 404;
constexpr std::size_t threads = 16;  // Each held transfer takes one.
constexpr std::size_t trickle_pieces = 40;
constexpr std::chrono::milliseconds trickle_pause{25};

enum class Delivery { whole, held, cut, trickled, unmeasured };

// Both the reservation and the server's socket need this, or the server could not bind the port
// that the reservation still holds.
void allow_address_reuse(int socket) {
  const int yes = 1;
  ::setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
}

/// Binds without listening, which keeps the port from other programs while the host is stopped.
int reserve_free_port(int socket) {
  allow_address_reuse(socket);
  // The port stays zero, which lets the system choose a free one; getsockname then reads back
  // which it was.
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  auto* generic = reinterpret_cast<sockaddr*>(&address);
  if (::bind(socket, generic, length) != 0 || ::getsockname(socket, generic, &length) != 0) {
    throw std::runtime_error("no free loopback port");
  }
  return ntohs(address.sin_port);
}

}  // namespace

/// What the host answers.
class LocalHost::Site {
 public:
  struct Page {
    // None falls back to the folder, whereas an empty string is served as an empty file.
    std::optional<std::string> bytes;
    int status = ok;
    std::string location;
    std::size_t whole_size = 0;  ///< Of the file, when only a part is served.
    int requests = 0;
    /// Shared with the transfers that began under it.
    std::shared_ptr<Delivery> delivery = std::make_shared<Delivery>(Delivery::whole);
  };

  // Runs the action under the lock, on a page that is created if the name is new. The action must
  // not call back into the site, since the mutex is not recursive.
  template <class Action>
  auto with_page(const std::string& name, Action action) {
    const std::scoped_lock lock(mutex_);
    return action(pages_[name]);
  }

  void set_folder(std::filesystem::path folder) {
    const std::scoped_lock lock(mutex_);
    folder_ = std::move(folder);
  }

  // Transfers keep the Delivery object that they began with. If it says held, its value is
  // changed, which wakes them, and the page then gets a fresh object, so that later calls no
  // longer reach those transfers. Holding a page that is already held changes nothing.
  void set_delivery(const std::string& name, Delivery delivery) {
    with_page(name, [&](Page& page) {
      if (*page.delivery == Delivery::held) {
        *page.delivery = delivery;
      }
      if (*page.delivery != Delivery::held) {
        page.delivery = std::make_shared<Delivery>(delivery);
      }
    });
    changed_.notify_all();
  }

  void set_open(bool open) {
    const std::scoped_lock lock(mutex_);
    open_ = open;
    changed_.notify_all();
  }

  void answer(const httplib::Request& request, httplib::Response& response) {
    const std::string name = request.path.substr(1);
    const std::scoped_lock lock(mutex_);
    Page& page = pages_[name];
    ++page.requests;
    // The page's own bytes win over the folder. A name with neither becomes a 404, unless the test
    // has set another status.
    auto bytes = page.bytes ? page.bytes : file_in_folder(name);
    response.status = page.status == ok && !bytes ? not_found : page.status;
    if (!page.location.empty()) {
      response.set_header("Location", page.location);
    }
    if (response.status == partial_content && bytes) {
      // Four bytes of a file of ten give "bytes 0-3/10".
      response.set_header("Content-Range", "bytes 0-" + std::to_string(bytes->size() - 1) + "/" +
                                               std::to_string(page.whole_size));
      response.set_content(*bytes, content_type);
    } else if (response.status != ok || !bytes) {
      response.set_content("<html>Not here</html>", "text/html");
    } else if (*page.delivery == Delivery::unmeasured) {
      // No size is given here, so done() has to mark the end of the body.
      response.set_content_provider(
          content_type,
          [body = std::move(*bytes)](std::size_t /*offset*/, httplib::DataSink& sink) {
            const bool written = sink.write(body.data(), body.size());
            sink.done();
            return written;
          });
    } else if (const std::size_t size = bytes->size(); size > 0) {
      // An empty file does not get here, and is answered with status 200 and no body. The provider
      // owns its bytes, so serving others under the name does not alter a transfer under way.
      response.set_content_provider(
          size, content_type,
          [this, body = std::move(*bytes), delivery = page.delivery](
              std::size_t offset, std::size_t /*length*/, httplib::DataSink& sink) {
            const auto length = next_piece(*delivery, offset, body.size());
            return length && sink.write(body.data() + offset, *length);
          });
    }
  }

 private:
  std::optional<std::string> file_in_folder(const std::string& name) const {
    if (folder_ && std::filesystem::is_regular_file(*folder_ / name)) {
      return read_file(*folder_ / name);
    }
    return std::nullopt;
  }

  /// Waits until more may be sent and says how much. None to cut the connection.
  std::optional<std::size_t> next_piece(const Delivery& delivery, std::size_t sent,
                                        std::size_t size) {
    // The delivery comes by reference because set_delivery may change it during the wait. Both
    // sides touch it under this lock.
    std::unique_lock lock(mutex_);
    if (delivery == Delivery::trickled) {
      // A stop ends the pause early, and the rest then goes out without delay.
      changed_.wait_for(lock, trickle_pause, [&] { return !open_; });
      // Of 1000 bytes, a piece is 1000 / 40 + 1 = 26, so 39 pieces go out 25 ms apart. The added
      // byte keeps pieces from being empty when the body is shorter than 40 bytes.
      return std::min(size - sent, size / trickle_pieces + 1);
    }
    // The first half goes at once, 500 of 1001 bytes. A body of one byte has an empty half, so a
    // held one waits before anything is sent.
    if (sent < size / 2) {
      return size / 2 - sent;
    }
    changed_.wait(lock, [&] { return delivery != Delivery::held || !open_; });
    // Still held at this point means that the host is stopping. A transfer that waited and was let
    // go sends its rest in one piece, even if it was turned to trickled.
    if (delivery == Delivery::held || delivery == Delivery::cut) {
      return std::nullopt;
    }
    return size - sent;
  }

  std::mutex mutex_;
  std::condition_variable changed_;
  std::map<std::string, Page> pages_;
  std::optional<std::filesystem::path> folder_;
  bool open_ = false;
};

/// The port, and the server that listens on it while the host runs.
class LocalHost::Listener {
 public:
  Listener(Site& site, std::optional<Tls> tls) : site_(site), tls_(std::move(tls)) {}

  std::string url() const {
    return std::string(tls_ ? "https://" : "http://") + loopback + ":" + std::to_string(port_);
  }

  void start() {
    const std::scoped_lock lock(mutex_);
    if (server_) {
      return;
    }
    // Opened before the server runs, or next_piece would cut the first held transfer.
    site_.set_open(true);
    server_ = bound_server();
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    while (!server_->is_running()) {  // Until then it would ignore a stop.
      std::this_thread::yield();
    }
  }

  void stop() {
    const std::scoped_lock lock(mutex_);
    if (!server_) {
      return;
    }
    // The server stops listening first, so that a client whose transfer is cut cannot simply
    // connect again. Closing the site then wakes the waiting workers, without which the join would
    // never return.
    server_->stop();
    site_.set_open(false);
    thread_.join();
    server_.reset();
  }

 private:
  std::unique_ptr<httplib::Server> bound_server() {
    std::unique_ptr<httplib::Server> server =
        tls_ ? std::make_unique<httplib::SSLServer>(tls_->certificate.c_str(),
                                                    tls_->private_key.c_str())
             : std::make_unique<httplib::Server>();
    server->new_task_queue = [] { return new httplib::ThreadPool(threads); };
    server->set_keep_alive_max_count(1);  // An idle connection would delay a stop.
    server->set_tcp_nodelay(true);
    server->Get("/.*", [this](const httplib::Request& request, httplib::Response& response) {
      site_.answer(request, response);
    });
    // The library calls this during bind_to_port, so the descriptor is known by the time of the
    // listen below.
    server->set_socket_options([this](int socket) {
      allow_address_reuse(socket);
      listening_socket_ = socket;
    });
    if (!server->bind_to_port(loopback, port_)) {
      throw std::runtime_error("cannot listen on " + url());
    }
    // With the library's backlog of five, a burst of requests waits a second for a retry.
    ::listen(listening_socket_, SOMAXCONN);
    return server;
  }

  Site& site_;
  const std::optional<Tls> tls_;
  // Kept for the listener's whole life, so that a restart finds the same port. It must be declared
  // before port_, whose initializer uses it.
  const platform::FileDescriptor reservation_{::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)};
  const int port_ = reserve_free_port(reservation_.get());
  std::mutex mutex_;
  std::unique_ptr<httplib::Server> server_;
  int listening_socket_ = 0;  ///< Owned by the server.
  std::thread thread_;
};

LocalHost::LocalHost(std::optional<Tls> tls)
    : site_(std::make_unique<Site>()),
      listener_(std::make_unique<Listener>(*site_, std::move(tls))) {
  start();
}

// A thread that is still joinable when it is destroyed would end the program.
LocalHost::~LocalHost() { stop(); }

std::string LocalHost::url() const { return listener_->url(); }

std::string LocalHost::url_of(const std::string& name) const {
  // "global link.ini" becomes "/global%20link.ini?dl=1"; the server decodes the path before the
  // name is looked up.
  return url() + "/" + httplib::detail::encode_query_param(name) + "?dl=1";
}

int LocalHost::requests(const std::string& name) const {
  return site_->with_page(name, [](const Site::Page& page) { return page.requests; });
}

void LocalHost::serve(const std::string& name, std::string bytes) {
  site_->with_page(name, [&](Site::Page& page) { page.bytes = std::move(bytes); });
  // Also clears an earlier redirect or error status, which would otherwise hide the new bytes.
  answer_with(name, ok);
}

void LocalHost::answer_with(const std::string& name, int status) {
  site_->with_page(name, [&](Site::Page& page) {
    page.status = status;
    page.location.clear();
  });
}

void LocalHost::serve_part(const std::string& name, std::string bytes, std::size_t whole_size) {
  site_->with_page(name, [&](Site::Page& page) {
    page.bytes = std::move(bytes);
    page.whole_size = whole_size;
  });
  answer_with(name, partial_content);
}

void LocalHost::redirect(const std::string& name, std::string location) {
  site_->with_page(name, [&](Site::Page& page) {
    // The page's bytes stay, and answer_with(name, 200) brings them back.
    page.status = found;
    page.location = std::move(location);
  });
}

void LocalHost::serve_folder(std::filesystem::path folder) { site_->set_folder(std::move(folder)); }

void LocalHost::hold(const std::string& name) { site_->set_delivery(name, Delivery::held); }
void LocalHost::cut_short(const std::string& name) { site_->set_delivery(name, Delivery::cut); }
void LocalHost::trickle(const std::string& name) { site_->set_delivery(name, Delivery::trickled); }
void LocalHost::hide_length(const std::string& name) {
  site_->set_delivery(name, Delivery::unmeasured);
}
void LocalHost::release(const std::string& name) { site_->set_delivery(name, Delivery::whole); }

void LocalHost::stop() { listener_->stop(); }
void LocalHost::start() { listener_->start(); }

}  // namespace support
