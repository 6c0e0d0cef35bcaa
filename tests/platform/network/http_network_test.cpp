/*
 * Runs HttpNetwork against a web server on this machine and checks three results: the answers, the
 * target folder and the log. The fixture serves one known body as "file" and lets the network
 * store into a temporary folder. Answers are polled, so the helpers drain them into a map by id
 * until a download reaches the state a test waits for. Failure cases mostly share expect_failure,
 * which also empties the log, so that the next case sees just its own line. Tests that change the
 * options call restart() to build a network with them.
 */
#include "platform/network/http_network.h"

#include <gmock/gmock.h>

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "samples.h"
#include "support/folder_listing.h"
#include "support/full_disk.h"
#include "support/local_host.h"
#include "support/memory_log.h"
#include "support/temporary_folder.h"

namespace platform {
namespace {

using namespace std::chrono_literals;
using namespace std::string_literals;
using runtime::DownloadAnswer;
using runtime::DownloadId;
using runtime::DownloadStatus;
using runtime::Payload;
using samples::Container;
using support::names_in;
using support::read_file;
using support::write_file;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

using Clock = std::chrono::steady_clock;

constexpr auto patience = 20s;  // Below the stall limit, so that a stall explains no answer.
constexpr int body_size = 200'000;

// Polls, since answers arrive from a transfer that runs beside the test. The condition may do work
// of its own, as outcome() does when it collects answers. Running out of time throws, which ends
// the test instead of letting it hang.
void wait_until(const std::function<bool()>& condition) {
  const auto deadline = Clock::now() + patience;
  while (!condition()) {
    if (Clock::now() > deadline) {
      throw std::runtime_error("waited in vain");
    }
    std::this_thread::sleep_for(1ms);
  }
}

/// Holds every byte value, in an order that shows a misplaced piece.
std::string make_body() {
  std::string body;
  for (int index = 0; index < body_size; ++index) {
    // With 257 the pattern does not line up with blocks of a power of two. The byte at 4096 is
    // 4096 % 257 = 241 and not 0, so a block that is lost, doubled or swapped changes the body.
    body += static_cast<char>(index % 257);
  }
  return body;
}

class HttpNetworkTest : public testing::Test {
 protected:
  HttpNetworkTest() {
    host.serve("file", body);
    restart();
  }

  void restart() {
    // The new network is built before the assignment destroys the old one. The answers are dropped
    // afterwards because their ids belong to the old network.
    network = std::make_unique<HttpNetwork>(options, log);
    latest.clear();
  }

  void take_answers() {
    for (const DownloadAnswer& answer : network->take_answers()) {
      // Checked before storing, while the map still holds the previous answer. Progress after the
      // end and a second final answer are both caught.
      EXPECT_FALSE(has_ended(answer.id)) << "an answer after the last";
      latest[answer.id] = answer;
    }
  }

  bool has_ended(DownloadId id) const {
    // An id without an answer counts as running. contains() has to come first, as at() throws for
    // an unknown id.
    return latest.contains(id) && latest.at(id).status != DownloadStatus::progress;
  }

  // Waits for the last answer and keeps the newest one in `latest`, where tests can read its
  // sizes.
  DownloadStatus outcome(DownloadId id) {
    wait_until([&] {
      take_answers();
      return has_ended(id);
    });
    return latest[id].status;
  }

  DownloadStatus fetch(const std::string& url, Payload payload = Payload::any) {
    return outcome(network->download(url, "target", payload));
  }

  // Returns with 100,000 of the 200,000 bytes received. The exact comparison can succeed because
  // the held host sends nothing more, so the count stays put. The caller then releases or stops
  // the host, or destroys the network.
  DownloadId start_and_hold_half_way() {
    host.hold("file");
    const DownloadId id = network->download(host.url_of("file"), "target", Payload::any);
    wait_until([&] {
      take_answers();
      return latest.contains(id) && latest[id].sizeDownloaded == body_size / 2;
    });
    return id;
  }

  // Gives a plain bool, so a mismatch does not print two bodies of 200,000 bytes.
  bool target_is_whole() const { return read_file(folder / "target") == body; }

  /// A failed answer, the old file untouched and alone, and one line that gives the reason.
  void expect_failure(const std::string& url, const std::string& reason,
                      Payload payload = Payload::any) {
    // Shortened, as one of the links tried has more than a million characters.
    SCOPED_TRACE(url.substr(0, 80));
    write_file(folder / "target", "old");
    EXPECT_EQ(fetch(url, payload), DownloadStatus::failed);
    EXPECT_TRUE(read_file(folder / "target") == "old");
    EXPECT_THAT(names_in(folder.path()), ElementsAre("target"));
    EXPECT_THAT(log.take(), ElementsAre(AllOf(HasSubstr("target"), HasSubstr(reason))));
  }

  // The order of these members matters. The options are made from the folder and the host, and the
  // network is destroyed before the log, folder and host it works with.
  const std::string body = make_body();
  support::LocalHost host;
  support::TemporaryFolder folder;
  support::MemoryLog log;
  HttpNetwork::Options options{folder.path(), host.url()};
  std::unique_ptr<HttpNetwork> network;
  std::map<DownloadId, DownloadAnswer> latest;
};

TEST_F(HttpNetworkTest, ReportsProgressAndNamesTheFileOnlyWhenWhole) {
  EXPECT_TRUE(network->is_connected());
  const DownloadId id = start_and_hold_half_way();
  EXPECT_EQ(latest[id].status, DownloadStatus::progress);
  EXPECT_EQ(latest[id].contentLength, body_size);
  // Until the transfer is complete, its bytes lie in the folder under another name.
  EXPECT_FALSE(std::filesystem::exists(folder / "target"));

  host.release("file");
  EXPECT_EQ(outcome(id), DownloadStatus::complete);
  EXPECT_TRUE(target_is_whole());
  EXPECT_THAT(names_in(folder.path()), ElementsAre("target"));
  EXPECT_THAT(log.take(), IsEmpty());
}

TEST_F(HttpNetworkTest, FollowsARedirectToANameWithBlanks) {
  const support::TemporaryFolder published;
  write_file(published / "global link.ini", body);
  host.serve_folder(published.path());
  host.redirect("moved", host.url_of("global link.ini"));
  EXPECT_EQ(fetch(host.url_of("moved")), DownloadStatus::complete);
  EXPECT_TRUE(target_is_whole());
  // The request is counted under the name with the blank, so the blank survived the redirect.
  EXPECT_EQ(host.requests("global link.ini"), 1);
}

TEST_F(HttpNetworkTest, BadAnswersFail) {
  host.answer_with("broken", 500);
  host.answer_with("choices", 300);
  host.cut_short("file");
  // Points to itself, so the download can end only by a limit on redirects.
  host.redirect("loop", host.url_of("loop"));
  // The first link is http in both of these cases, so the protocol has to be checked again at the
  // redirect.
  host.redirect("to a file", "file:///etc/passwd");
  host.redirect("to ftp", "ftp://127.0.0.1:1/file");
  const std::pair<const char*, const char*> cases[] = {
      {"missing", "404"},    {"broken", "500"},         {"choices", "300"},    {"file", "partial"},
      {"loop", "redirects"}, {"to a file", "protocol"}, {"to ftp", "protocol"}};
  for (const auto& [name, reason] : cases) {
    expect_failure(host.url_of(name), reason);
  }
}

TEST_F(HttpNetworkTest, WhatIsNoWebLinkFailsWithoutARequest) {
  const std::string good = host.url_of("file");
  // The last three links begin with one that works, so cutting them at the zero byte, the line
  // break or some length would fetch the file. The s suffix keeps the zero byte in the string.
  for (const std::string& link :
       {""s, "link"s, good.substr("http://"s.size()), "file:///etc/passwd"s, "ftp://127.0.0.1:1/"s,
        good + "\0x"s, good + "\r\nHeader: x", good + std::string(1 << 20, 'x')}) {
    expect_failure(link, "no http or https URL");
  }
  EXPECT_EQ(host.requests("file"), 0);
}

TEST_F(HttpNetworkTest, OnlyWholeOggAudioThatCanBePlayedPassesForASong) {
  const std::string song = samples::tone(Container::ogg, 400'000);
  // The third Vorbis header starts with a byte of 5 and "vorbis". The next "OggS" after it opens
  // the first page of audio, so everything before that is headers.
  const std::size_t headers_size = song.find("OggS", song.find("\5vorbis"));
  const std::size_t last_page = song.rfind("OggS");
  const std::size_t page_before = song.rfind("OggS", last_page - 1);
  // Makes sure that the page left out below holds audio and is not the first such page, so the
  // headers stay whole.
  ASSERT_GT(page_before, headers_size);
  const std::pair<const char*, std::string> cases[] = {
      {"page", "<html>Sign in</html>"},
      {"empty", ""},
      {"wav", samples::tone(Container::wav, 1000)},
      {"cut header", song.substr(0, headers_size / 2)},
      {"headers alone", song.substr(0, headers_size)},
      {"no frames", samples::tone(Container::ogg, 0)},
      {"cut between pages", song.substr(0, last_page)},
      {"last byte missing", song.substr(0, song.size() - 1)},
      {"page missing", song.substr(0, page_before) + song.substr(last_page)},
      {"end never written", song.substr(0, song.size() - 20) + std::string(20, '\0')},
      {"ten channels", samples::tone(Container::ogg, 20'000, 10)}};
  for (const auto& [name, bytes] : cases) {
    host.serve(name, bytes);
    expect_failure(host.url_of(name), "Ogg audio", Payload::ogg_audio);
  }
  host.hide_length("song");
  // Bytes behind the last page do not spoil a song, and they are stored with it.
  for (const std::string& bytes : {song, song + "TAG of an editor"}) {
    host.serve("song", bytes);
    EXPECT_EQ(fetch(host.url_of("song"), Payload::ogg_audio), DownloadStatus::complete);
    EXPECT_TRUE(read_file(folder / "target") == bytes);
  }
}

TEST_F(HttpNetworkTest, OnlyWhatTheReaderAcceptsPassesForAnIniFile) {
  // The text before the filler has 13 characters, so the file has exactly 4 << 20 = 4,194,304
  // bytes, the largest size accepted below.
  const std::string largest = "[global]\nkey=" + std::string((4 << 20) - 13, 'x');
  std::string too_many_lines = "[global]\n";
  // Makes 10,001 lines with the section, but just 100,009 bytes, so it is the number of lines that
  // fails and not the size.
  for (int line = 0; line < 10'000; ++line) {
    too_many_lines += "key=value\n";
  }
  const std::pair<const char*, std::string> cases[] = {
      {"page", "<html>No [global] here</html>"},
      {"empty", ""},
      {"other section", "[other]\nglobal.info=x\n"},
      {"too many lines", too_many_lines}};
  for (const auto& [name, bytes] : cases) {
    host.serve(name, bytes);
    expect_failure(host.url_of(name), "INI file", Payload::global_ini);
  }

  // Half of this is 4,194,305 bytes, one more than the largest file accepted.
  host.serve("endless", largest + "x" + largest + "x");
  host.hold("endless");  // Half way, so only the app can end it.
  expect_failure(host.url_of("endless"), "too large", Payload::global_ini);

  // A section without a line end, a byte order mark with Windows line ends, and the exact size
  // limit are all accepted, and stored unchanged.
  for (const std::string& bytes : {"[global]"s, "\xEF\xBB\xBF[global]\r\nkey=1\r\n"s, largest}) {
    host.serve("good", bytes);
    EXPECT_EQ(fetch(host.url_of("good"), Payload::global_ini), DownloadStatus::complete);
    EXPECT_TRUE(read_file(folder / "target") == bytes);
  }
}

TEST_F(HttpNetworkTest, APartOfAFileCountsOnlyIfItIsAllOfIt) {
  // The stated total is one byte more than the part holds. Below, part and total agree.
  host.serve_part("file", body, body_size + 1);
  expect_failure(host.url_of("file"), "206");
  host.serve_part("file", body, body_size);
  EXPECT_EQ(fetch(host.url_of("file")), DownloadStatus::complete);
}

TEST_F(HttpNetworkTest, FailsWhenTheHostDiesAndSucceedsOnceItIsBack) {
  const DownloadId id = start_and_hold_half_way();
  host.stop();
  EXPECT_EQ(outcome(id), DownloadStatus::failed);
  // Takes the line of the broken transfer out of the log, as expect_failure wants to find one line
  // of its own.
  EXPECT_THAT(log.take(), SizeIs(1));
  expect_failure(host.url_of("file"), "connect");

  host.release("file");
  host.start();
  EXPECT_EQ(fetch(host.url_of("file")), DownloadStatus::complete);
}

TEST_F(HttpNetworkTest, GivesUpOnASilentOrDrippingHostButNotOnASlowOne) {
  options.stall_limit = 700ms;  // Shorter than a whole trickle.
  restart();
  host.hold("file");
  expect_failure(host.url_of("file"), "too slow");
  host.trickle("file");
  host.serve("file", body.substr(0, 400));
  expect_failure(host.url_of("file"), "too slow");
  // Under the same trickle and limit a larger body passes, so the limit is not one on the total
  // time.
  host.serve("file", body.substr(0, 8000));
  EXPECT_EQ(fetch(host.url_of("file")), DownloadStatus::complete);
}

TEST_F(HttpNetworkTest, FailsWhenTheFileCannotBeStored) {
  {
    // One byte too few for the body, so nearly all of it is stored before the failure. The block
    // gives the space back for the steps below.
    const support::FullDisk full(body_size - 1);
    expect_failure(host.url_of("file"), "too large");
  }
  std::filesystem::remove(folder / "target");
  // A folder now bears the target's name, so the finished file cannot take it. These steps use
  // fetch because expect_failure would first write an old file there.
  std::filesystem::create_directory(folder / "target");
  EXPECT_EQ(fetch(host.url_of("file")), DownloadStatus::failed);
  std::filesystem::remove_all(folder.path());
  EXPECT_EQ(fetch(host.url_of("file")), DownloadStatus::failed);
}

TEST_F(HttpNetworkTest, TwoTransfersToOneTargetEachLeaveAWholeCopy) {
  const DownloadId slow = start_and_hold_half_way();
  host.serve("other", "other bytes");
  // Finishes while the slow transfer is half way, so the two cannot share one partial file. The
  // later finisher then replaces the target.
  EXPECT_EQ(fetch(host.url_of("other")), DownloadStatus::complete);
  EXPECT_EQ(read_file(folder / "target"), "other bytes");

  host.release("file");
  EXPECT_EQ(outcome(slow), DownloadStatus::complete);
  EXPECT_TRUE(target_is_whole());
  EXPECT_THAT(names_in(folder.path()), ElementsAre("target"));
}

TEST_F(HttpNetworkTest, ProgressDoesNotPileUpWhileNobodyAsks) {
  network->download(host.url_of("file"), "target", Payload::any);
  // Watches the folder and not the answers, because taking answers would keep them from piling up.
  wait_until([&] { return std::filesystem::exists(folder / "target"); });
  const auto answers = network->take_answers();
  ASSERT_THAT(answers, SizeIs(testing::AnyOf(1, 2)));  // The last answer may be on its way.
  EXPECT_EQ(answers.front().sizeDownloaded, body_size);
}

TEST_F(HttpNetworkTest, ClosingMidTransferDoesNotWaitAndLeavesNothing) {
  start_and_hold_half_way();
  const auto before = Clock::now();
  network.reset();
  // The host still holds the file, so waiting for the transfer would last until the stall limit,
  // which is longer than this.
  EXPECT_LT(Clock::now() - before, patience);
  EXPECT_THAT(names_in(folder.path()), IsEmpty());
}

TEST_F(HttpNetworkTest, AStartClearsLeftoversButSparesARunningCopy) {
  const DownloadId id = start_and_hold_half_way();
  const std::string partial = names_in(folder.path()).at(0);
  // Named like a partial file but belonging to no running transfer, as a crash would leave it.
  std::filesystem::copy_file(folder / partial, folder / (partial + "dead"));
  write_file(folder / "song1.ogg", "kept");

  // Construction alone does the clearing, while the first network still writes its partial file.
  const HttpNetwork second_copy(options, log);
  EXPECT_THAT(names_in(folder.path()), ElementsAre(partial, "song1.ogg"));
  host.release("file");
  EXPECT_EQ(outcome(id), DownloadStatus::complete);
}

TEST_F(HttpNetworkTest, HttpsNeedsATrustedCertificateInTheHostsName) {
  const support::TemporaryFolder keys;
  const auto rightly_named = samples::certificate(keys.path(), "IP:127.0.0.1");
  support::LocalHost secure(rightly_named);
  secure.serve("file", body);
  expect_failure(secure.url_of("file"), "certificate");

  // A self-signed certificate is its own authority, so naming it here makes it trusted.
  options.ca_file = rightly_named.certificate;
  restart();
  EXPECT_EQ(fetch(secure.url_of("file")), DownloadStatus::complete);
  EXPECT_TRUE(target_is_whole());

  // Overwrites the first certificate's files in the same folder, so it comes after the last use of
  // `secure`.
  const auto wrongly_named = samples::certificate(keys.path(), "DNS:songs.example");
  support::LocalHost impostor(wrongly_named);
  impostor.serve("file", body);
  // Trusted as well, which leaves the wrong name as the reason to fail.
  options.ca_file = wrongly_named.certificate;
  restart();
  expect_failure(impostor.url_of("file"), "certificate");
}

}  // namespace
}  // namespace platform
