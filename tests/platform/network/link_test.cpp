/*
 * Checks which links is_loopback_link takes as leading to this machine.
 */
#include "platform/network/link.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(Link, KnowsAHostOnLoopback) {
  for (const char* link :
       {"http://127.0.0.1:8450", "https://127.8.9.1/a", "http://localhost", "http://[::1]:80/"}) {
    EXPECT_TRUE(is_loopback_link(link)) << link;
  }
  // Loopback counts only as the host itself, not as the start of a longer name, a user name or a
  // path.
  for (const char* link : {"", "http://192.0.2.1", "https://127.0.0.1.example/",
                           "http://localhost@songs.example/127.0.0.1"}) {
    EXPECT_FALSE(is_loopback_link(link)) << link;
  }
}

}  // namespace
}  // namespace platform
