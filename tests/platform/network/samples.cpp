/*
 * Makes sound files with libsndfile and certificates with OpenSSL as input for tests. Both
 * libraries write to files: tone() reads its file back from a temporary folder and returns the
 * bytes, while certificate() leaves two files in the caller's folder and returns their paths.
 */
#include "samples.h"

#include <openssl/pem.h>
#include <openssl/x509v3.h>
#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "platform/owned.h"
#include "support/temporary_folder.h"

namespace samples {
namespace {

using platform::Owned;

constexpr int sample_rate = 22050;
// At 22050 frames a second this is a tone of about 351 Hz.
constexpr float radians_per_frame = 0.1F;
constexpr long seconds_valid = 3600;

void require(bool done) {
  if (!done) {
    throw std::runtime_error("cannot make a test sample");
  }
}

// The callers use the result as a temporary, so the file is flushed and closed at the end of their
// statement.
Owned<BIO, BIO_free> new_file(const std::filesystem::path& path) {
  return Owned<BIO, BIO_free>(BIO_new_file(path.c_str(), "w"));
}

}  // namespace

std::string tone(Container container, int frames, int channels) {
  std::vector<float> wave(frames * channels);
  for (int frame = 0; frame < frames; ++frame) {
    std::fill_n(&wave[frame * channels], channels, std::sin(radians_per_frame * frame) / 2);
  }
  SF_INFO info{};
  info.samplerate = sample_rate;
  info.channels = channels;
  info.format = container == Container::ogg ? SF_FORMAT_OGG | SF_FORMAT_VORBIS
                                            : SF_FORMAT_WAV | SF_FORMAT_PCM_16;
  const support::TemporaryFolder folder;
  Owned<SNDFILE, sf_close> sound(sf_open((folder / "tone").c_str(), SFM_WRITE, &info));
  // Zero frames are allowed: nothing is written, 0 == 0 holds, and the result is a file without
  // audio.
  require(sound && sf_writef_float(sound.get(), wave.data(), frames) == frames);
  // Closing writes what the library still holds back, so it must come before the file is read.
  sound.reset();
  return support::read_file(folder / "tone");
}

support::LocalHost::Tls certificate(const std::filesystem::path& folder, const std::string& name) {
  const Owned<EVP_PKEY, EVP_PKEY_free> key(EVP_EC_gen("P-256"));
  const Owned<X509, X509_free> owner(X509_new());
  X509* x509 = owner.get();
  X509_set_version(x509, X509_VERSION_3);
  // Starts an hour in the past, so a certificate made just now is already valid.
  X509_gmtime_adj(X509_getm_notBefore(x509), -seconds_valid);
  X509_gmtime_adj(X509_getm_notAfter(x509), seconds_valid);
  X509_NAME_add_entry_by_txt(X509_get_subject_name(x509), "O", MBSTRING_ASC,
                             reinterpret_cast<const unsigned char*>("Karaoke tests"), -1, -1, 0);
  // Issuer and subject are equal in a self-signed certificate, so the subject must be filled in
  // before this copy.
  X509_set_issuer_name(x509, X509_get_subject_name(x509));
  X509_set_pubkey(x509, key.get());
  const Owned<X509_EXTENSION, X509_EXTENSION_free> alternative_name(
      X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, name.c_str()));
  require(X509_add_ext(x509, alternative_name.get(), -1) == 1);
  // The signature covers the fields above, so signing comes last. It returns the signature's size,
  // hence the comparison with 0.
  require(X509_sign(x509, key.get(), EVP_sha256()) > 0);

  support::LocalHost::Tls files{folder / "certificate.pem", folder / "key.pem"};
  require(PEM_write_bio_X509(new_file(files.certificate).get(), x509) == 1);
  require(PEM_write_bio_PrivateKey(new_file(files.private_key).get(), key.get(), nullptr, nullptr,
                                   0, nullptr, nullptr) == 1);
  return files;
}

}  // namespace samples
