/*
 * Measures how strong each frequency is in a stretch of samples. magnitudeSpectrum copies a
 * windowed frame into complex values, transforms it in place with fft and keeps the lower half,
 * whose bins binHz turns into frequencies.
 */
#include "fft.hpp"

#include <cmath>
#include <stdexcept>
#include <utility>

namespace audio {

void fft(std::vector<std::complex<double>>& data) {
  const std::size_t size = data.size();
  // A power of two has a single bit set, so clearing its lowest bit leaves zero; zero itself needs
  // the separate test.
  if (size == 0 || (size & (size - 1)) != 0) throw std::invalid_argument("FFT size not 2^n");
  // Bit-reversed reordering: j counts with its bits mirrored, so for size 8 index 1 swaps with 4
  // and 3 with 6. Testing i < j stops a pair from being swapped back.
  for (std::size_t i = 1, j = 0; i < size; ++i) {
    std::size_t bit = size >> 1;
    for (; j & bit; bit >>= 1) j ^= bit;
    j ^= bit;
    if (i < j) std::swap(data[i], data[j]);
  }
  for (std::size_t length = 2; length <= size; length <<= 1) {
    const std::complex<double> step = std::polar(1.0, -2.0 * kPi / static_cast<double>(length));
    for (std::size_t start = 0; start < size; start += length) {
      std::complex<double> twiddle(1.0, 0.0);
      for (std::size_t k = 0; k < length / 2; ++k) {
        const std::complex<double> even = data[start + k];
        const std::complex<double> odd = data[start + k + length / 2] * twiddle;
        data[start + k] = even + odd;
        data[start + k + length / 2] = even - odd;
        twiddle *= step;
      }
    }
  }
}

std::vector<double> magnitudeSpectrum(const Mono& samples, std::size_t start, std::size_t size) {
  std::vector<std::complex<double>> frame(size);
  for (std::size_t i = 0; i < size && start + i < samples.size(); ++i) {
    const double window = 0.5 - 0.5 * std::cos(2.0 * kPi * static_cast<double>(i) / size);
    frame[i] = samples[start + i] * window;
  }
  fft(frame);
  // Real input makes the upper half a mirror image, so size 8 needs just 5 bins.
  std::vector<double> magnitudes(size / 2 + 1);
  for (std::size_t bin = 0; bin < magnitudes.size(); ++bin) magnitudes[bin] = std::abs(frame[bin]);
  return magnitudes;
}

double binHz(std::size_t bin, std::size_t size, int sampleRate) {
  return static_cast<double>(bin) * sampleRate / static_cast<double>(size);
}

}  // namespace audio
