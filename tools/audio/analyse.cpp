/*
 * Decodes each sound and track, reduces it to a Measurement and compares that with the fixed
 * Limits. checkAssets takes the expected names from the game's own lists and runs checkFolder on
 * each folder, which passes files one by one through measure, printLine and problems. The Use
 * value travels along the whole path: it picks the decoder, the extra columns in the report and
 * the limits that apply. Failures are added up as counts of files, so a file with three faults
 * still counts once.
 */
#include "analyse.hpp"

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <ostream>
#include <sstream>

#include "fft.hpp"
#include "music.hpp"
#include "ogg_reader.hpp"
#include "sfx.hpp"
#include "wav_file.hpp"

namespace audio {

namespace {

double rmsOf(const Mono& samples, std::size_t from, std::size_t count) {
  double sum = 0.0;
  // A range running past the end is averaged over the samples that exist, and an empty one gives 0
  // instead of dividing by zero.
  const std::size_t end = std::min(samples.size(), from + count);
  for (std::size_t i = from; i < end; ++i) sum += static_cast<double>(samples[i]) * samples[i];
  return end > from ? std::sqrt(sum / static_cast<double>(end - from)) : 0.0;
}

// The largest step between neighbours within `reach` samples of the loop's
// join, not counting the join itself.
double largestStepNearJoin(const Mono& samples, std::size_t reach) {
  double largest = 0.0;
  const std::size_t count = samples.size();
  // Each turn checks one pair from the start and its mirror from the end. Stopping below count
  // keeps count - i - 1 from going under zero.
  for (std::size_t i = 1; i < std::min(count, reach + 1); ++i) {
    largest = std::max<double>(largest, std::fabs(samples[i] - samples[i - 1]));
    largest = std::max<double>(largest, std::fabs(samples[count - i] - samples[count - i - 1]));
  }
  return largest;
}

Mono mixDown(const Recording& recording) {
  Mono mono(recording.frames(), 0.0f);
  for (const Mono& channel : recording.channels)
    for (std::size_t i = 0; i < mono.size(); ++i)
      mono[i] += channel[i] / static_cast<float>(recording.channels.size());
  return mono;
}

std::size_t frameSizeFor(std::size_t frames) {
  // Halves from 4096 down to 256 until the block fits, so the size stays a power of two: 3000
  // frames give 2048, and 100 frames still give 256.
  std::size_t size = 4096;
  while (size > 256 && size > frames) size /= 2;
  return size;
}

double strongestHz(const Mono& mono, std::size_t centre, std::size_t size, int rate) {
  // Centres the block on the wanted spot, but starts at 0 when half a block would reach before the
  // beginning.
  const std::size_t start = centre > size / 2 ? centre - size / 2 : 0;
  const std::vector<double> spectrum = magnitudeSpectrum(mono, start, size);
  // Bin 0 is the constant offset, not a pitch, so the search starts at bin 1. The answer is no
  // finer than one bin, about 10.8 Hz for 4096 samples at 44100 Hz.
  const auto loudest = std::max_element(spectrum.begin() + 1, spectrum.end());
  return binHz(static_cast<std::size_t>(loudest - spectrum.begin()), size, rate);
}

void measureSpectrum(const Recording& recording, Measurement& out) {
  const Mono mono = mixDown(recording);
  const std::size_t size = frameSizeFor(mono.size());
  // The centroid is the average frequency weighted by magnitude over all blocks: 3 at 100 Hz and 1
  // at 500 Hz give 800 / 4 = 200 Hz. Silence has no weight and gives 0.
  double weighted = 0.0, total = 0.0;
  for (std::size_t start = 0; start < mono.size(); start += size) {
    const std::vector<double> spectrum = magnitudeSpectrum(mono, start, size);
    for (std::size_t bin = 1; bin < spectrum.size(); ++bin) {
      weighted += spectrum[bin] * binHz(bin, size, recording.sampleRate);
      total += spectrum[bin];
    }
  }
  out.centroidHz = total > 0.0 ? weighted / total : 0.0;
  out.earlyPitchHz = strongestHz(mono, mono.size() / 4, size, recording.sampleRate);
  out.latePitchHz = strongestHz(mono, 3 * mono.size() / 4, size, recording.sampleRate);
}

}  // namespace

Measurement measure(const Recording& recording) {
  Measurement out;
  const std::size_t frames = recording.frames();
  // An empty recording keeps the default values, and its zero length is what problems() reports as
  // "no audio".
  if (frames == 0) return out;
  out.seconds = static_cast<double>(frames) / recording.sampleRate;
  // 50 ms, or 2205 samples at 44100 Hz; a fifth of it, 441 samples, is the 10 ms reach used around
  // the join.
  const auto edge = static_cast<std::size_t>(0.05 * recording.sampleRate);
  double energy = 0.0, peak = 0.0, first = 0.0, last = 0.0, quietest = 1e9;
  for (const Mono& channel : recording.channels) {
    // Each figure keeps the worst channel, so a fault on one side isn't averaged away by the
    // other; only the RMS combines the channels.
    peak = std::max<double>(peak, peakOf(channel));
    double sum = 0.0;
    for (float s : channel) sum += s;
    out.dcPercent = std::max(out.dcPercent, 100.0 * std::fabs(sum) / static_cast<double>(frames));
    const double rms = rmsOf(channel, 0, frames);
    energy += rms * rms;
    first = std::max<double>(first, std::fabs(channel.front()));
    last = std::max<double>(last, std::fabs(channel.back()));
    out.joinStep = std::max<double>(out.joinStep, std::fabs(channel.front() - channel.back()));
    out.nearbyStep = std::max(out.nearbyStep, largestStepNearJoin(channel, edge / 5));
    // Takes the quieter end. The inner min keeps the start from wrapping below zero when the clip
    // is shorter than 50 ms, in which case both ends are the whole channel.
    const double edges =
        std::min(rmsOf(channel, 0, edge), rmsOf(channel, frames - std::min(frames, edge), edge));
    // A silent channel counts as ratio 1, or 0 dB, since it has no level for its edges to fall
    // below.
    quietest = std::min(quietest, rms > 0.0 ? edges / rms : 1.0);
  }
  out.peakDb = gainToDb(peak);
  // Channel powers are averaged before the square root; averaging the RMS values themselves would
  // give a lower figure for unequal channels.
  out.rmsDb = gainToDb(std::sqrt(energy / static_cast<double>(recording.channels.size())));
  out.firstDb = gainToDb(first);
  out.lastDb = gainToDb(last);
  out.edgeQuietnessDb = gainToDb(quietest);
  measureSpectrum(recording, out);
  return out;
}

std::vector<std::string> problems(const Measurement& m, Use use) {
  std::vector<std::string> found;
  auto say = [&found](const std::string& what, double value, const char* unit) {
    std::ostringstream text;
    text << what << " (" << std::fixed << std::setprecision(2) << value << unit << ")";
    found.push_back(text.str());
  };
  if (m.seconds <= 0.0) found.push_back("no audio");
  if (m.peakDb > Limits::kPeakDb) say("clips: peak above -1 dBFS", m.peakDb, " dBFS");
  if (m.dcPercent > Limits::kDcPercent) say("DC offset", m.dcPercent, " %");
  if (use == Use::OneShot) {
    if (m.firstDb > Limits::kOneShotEdgeDb) say("starts with a click", m.firstDb, " dBFS");
    if (m.lastDb > Limits::kOneShotEdgeDb) say("ends with a click", m.lastDb, " dBFS");
  } else {
    // The join is judged against the sound around it: a nearby step of 0.01 allows 0.015, while
    // one of 0.001 would allow only 0.0015, so the floor of 0.002 applies.
    if (m.joinStep > std::max(Limits::kJoinOverNearby * m.nearbyStep, Limits::kJoinFloor))
      say("clicks where it loops", m.joinStep, " step");
    if (m.edgeQuietnessDb < Limits::kEdgeQuietnessDb)
      say("falls silent where it loops", m.edgeQuietnessDb, " dB");
    if (m.seconds < Limits::kShortestLoopSeconds) say("repeats too soon", m.seconds, " s");
  }
  return found;
}

namespace {

// Levels for the report; digital silence reads as -inf rather than a number.
std::string db(double value) {
  std::ostringstream text;
  // gainToDb returns -200 for zero gain, so anything this low is silence. The text is six
  // characters wide, like the numbers, to keep the columns aligned.
  if (value <= -199.0)
    text << "  -inf";
  else
    text << std::fixed << std::setprecision(1) << std::setw(6) << value;
  return text.str();
}

void printLine(std::ostream& report, const std::string& name, const Measurement& m, Use use) {
  // The precision of 3 stays on the stream and also shapes the dc figure; db() formats in a stream
  // of its own and so doesn't disturb it.
  report << std::left << std::setw(22) << name << std::right << std::fixed << std::setprecision(3)
         << std::setw(7) << m.seconds << " s  peak" << db(m.peakDb) << "  rms" << db(m.rmsDb)
         << "  dc " << m.dcPercent << "%  first" << db(m.firstDb) << "  last" << db(m.lastDb)
         << "  centroid " << std::setw(5) << std::lround(m.centroidHz) << " Hz  pitch "
         << std::lround(m.earlyPitchHz) << " -> " << std::lround(m.latePitchHz) << " Hz";
  if (use == Use::Loop)
    report << std::setprecision(4) << "  join " << m.joinStep << " (nearby " << m.nearbyStep
           << ")  edges" << db(m.edgeQuietnessDb) << " dB";
  report << '\n';
}

int checkFile(const std::filesystem::path& path, const std::string& name, Use use,
              std::ostream& report) {
  const Bytes bytes = readBytes(path);
  const std::optional<Recording> recording =
      use == Use::OneShot ? decodeWav(bytes) : decodeOgg(bytes);
  if (!recording) {
    report << name << ": cannot be read\n";
    return 1;
  }
  const Measurement m = measure(*recording);
  printLine(report, name, m, use);
  const std::vector<std::string> faults = problems(m, use);
  for (const std::string& fault : faults) report << "  FAIL " << name << ": " << fault << '\n';
  return faults.empty() ? 0 : 1;
}

int checkFolder(const std::filesystem::path& folder, const char* extension,
                const std::vector<std::string>& expected, Use use, std::ostream& report) {
  int failures = 0;
  // Missing names are counted first; the files found are then all measured, including those no
  // list mentions.
  for (const std::string& name : expected)
    if (!std::filesystem::exists(folder / (name + extension))) {
      report << "  FAIL " << name << extension << ": missing\n";
      ++failures;
    }
  std::vector<std::filesystem::path> files;
  if (std::filesystem::is_directory(folder))
    for (const auto& entry : std::filesystem::directory_iterator(folder))
      if (entry.path().extension() == extension) files.push_back(entry.path());
  // Directory order is unspecified, so sorting keeps the report the same from run to run.
  std::sort(files.begin(), files.end());
  for (const auto& file : files)
    failures +=
        checkFile(file, folder.filename().string() + "/" + file.filename().string(), use, report);
  return failures;
}

}  // namespace

int checkAssets(const std::filesystem::path& directory, std::ostream& report) {
  std::vector<std::string> sounds, tracks;
  for (const SoundEffect& sound : soundEffects()) sounds.emplace_back(sound.name);
  for (const MusicTrack& track : musicTracks()) tracks.emplace_back(track.name);
  return checkFolder(directory / "sounds", ".wav", sounds, Use::OneShot, report) +
         checkFolder(directory / "music", ".ogg", tracks, Use::Loop, report);
}

}  // namespace audio
