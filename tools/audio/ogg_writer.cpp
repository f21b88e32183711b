/*
 * Encodes stereo samples as an Ogg Vorbis stream in memory. encodeOgg writes the headers first,
 * then feeds the samples in chunks and finally an empty chunk that closes the stream. Within
 * VorbisEncoder, libvorbis turns samples into blocks and packets, and libogg gathers the packets
 * into pages that are appended to the output.
 */
#include "ogg_writer.hpp"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <stdexcept>
#include <string>

namespace audio {

namespace {

// FNV-1a: a fixed stream serial per title.
std::uint32_t serialFor(std::string_view title) {
  std::uint32_t hash = 2166136261u;
  // The cast keeps bytes above 127 from being sign-extended, and the unsigned product wraps by
  // design.
  for (char c : title) hash = (hash ^ static_cast<std::uint8_t>(c)) * 16777619u;
  return hash;
}

// The page points into memory owned by the stream, so its bytes are copied before the next libogg
// call.
void appendPage(Bytes& out, const ogg_page& page) {
  out.insert(out.end(), page.header, page.header + page.header_len);
  out.insert(out.end(), page.body, page.body + page.body_len);
}

// The libvorbis encoder's state, released in one place.
class VorbisEncoder {
 public:
  VorbisEncoder(float quality, std::string_view title) {
    vorbis_info_init(&info_);
    if (vorbis_encode_init_vbr(&info_, 2, kSampleRate, quality) != 0) {
      // A constructor that throws never reaches the destructor, so the info has to be released
      // here.
      vorbis_info_clear(&info_);
      throw std::runtime_error("libvorbis refused the encoder settings");
    }
    vorbis_comment_init(&comment_);
    const std::string name(title);
    vorbis_comment_add_tag(&comment_, "TITLE", name.c_str());
    // Each layer builds on the one before: the analysis state needs the configured info, and the
    // block needs the analysis state.
    vorbis_analysis_init(&dsp_, &info_);
    vorbis_block_init(&dsp_, &block_);
    ogg_stream_init(&stream_, static_cast<int>(serialFor(title)));
  }
  // Released in reverse order of setup, with the info last because the analysis state refers to
  // it.
  ~VorbisEncoder() {
    ogg_stream_clear(&stream_);
    vorbis_block_clear(&block_);
    vorbis_dsp_clear(&dsp_);
    vorbis_comment_clear(&comment_);
    vorbis_info_clear(&info_);
  }
  VorbisEncoder(const VorbisEncoder&) = delete;
  VorbisEncoder& operator=(const VorbisEncoder&) = delete;

  void writeHeaders(Bytes& out) {
    ogg_packet identification, comments, codebooks;
    vorbis_analysis_headerout(&dsp_, &comment_, &identification, &comments, &codebooks);
    ogg_stream_packetin(&stream_, &identification);
    ogg_stream_packetin(&stream_, &comments);
    ogg_stream_packetin(&stream_, &codebooks);
    // The audio must start on a fresh page.
    ogg_page page;
    while (ogg_stream_flush(&stream_, &page) != 0) appendPage(out, page);
  }

  // An empty span of samples marks the end of the stream.
  void encode(const Stereo& samples, std::size_t from, std::size_t count, Bytes& out) {
    if (count > 0) {
      // The library lends one array per channel with room for count samples; the call to
      // vorbis_analysis_wrote then says how many were filled, where zero means the end.
      float** buffer = vorbis_analysis_buffer(&dsp_, static_cast<int>(count));
      std::copy_n(samples.left.begin() + static_cast<long>(from), count, buffer[0]);
      std::copy_n(samples.right.begin() + static_cast<long>(from), count, buffer[1]);
    }
    vorbis_analysis_wrote(&dsp_, static_cast<int>(count));
    drain(out);
  }

 private:
  void drain(Bytes& out) {
    // One chunk may complete no block or several, so each stage is emptied before the next is fed.
    while (vorbis_analysis_blockout(&dsp_, &block_) == 1) {
      vorbis_analysis(&block_, nullptr);
      vorbis_bitrate_addblock(&block_);
      ogg_packet packet;
      while (vorbis_bitrate_flushpacket(&dsp_, &packet) != 0) {
        ogg_stream_packetin(&stream_, &packet);
        ogg_page page;
        while (ogg_stream_pageout(&stream_, &page) != 0) appendPage(out, page);
      }
    }
    ogg_page page;
    // Once the final packet is in, a partly filled page must be forced out or the end of the music
    // would be lost.
    if (stream_.e_o_s)
      while (ogg_stream_flush(&stream_, &page) != 0) appendPage(out, page);
  }

  vorbis_info info_;
  vorbis_comment comment_;
  vorbis_dsp_state dsp_;
  vorbis_block block_;
  ogg_stream_state stream_;
};

}  // namespace

Bytes encodeOgg(const Stereo& samples, float quality, std::string_view title) {
  constexpr std::size_t kChunk = 4096;
  VorbisEncoder encoder(quality, title);
  Bytes out;
  encoder.writeHeaders(out);
  // 10000 frames go in as 4096, 4096 and 1808. With no frames the loop is skipped and the stream
  // is still closed properly.
  for (std::size_t from = 0; from < samples.frames(); from += kChunk)
    encoder.encode(samples, from, std::min(kChunk, samples.frames() - from), out);
  encoder.encode(samples, 0, 0, out);
  return out;
}

}  // namespace audio
