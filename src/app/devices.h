/*
 * Gathers references to the services the app uses and owns none of them, so whoever builds one
 * must keep them all alive until the app is gone.
 */
#pragma once

#include "ads/advertising.h"
#include "runtime/audio.h"
#include "runtime/files.h"
#include "runtime/log.h"
#include "runtime/network.h"
#include "runtime/recorder.h"
#include "runtime/screen.h"
#include "runtime/system.h"

namespace app {

/// All that the app reaches outside itself.
struct Devices {
  runtime::Screen& screen;
  const runtime::Typeface& typeface;
  runtime::Audio& audio;
  runtime::Recorder& recorder;
  runtime::Files& files;
  runtime::Network& network;
  ads::Advertising& advertising;
  runtime::System& system;
  runtime::Log& log;
};

}  // namespace app
