// A radix-2 FFT for looking at what the synthesiser made.
#pragma once

#include <complex>
#include <cstddef>
#include <vector>

#include "buffer.hpp"

namespace audio {

// In place; the size must be a power of two.
void fft(std::vector<std::complex<double>>& data);

// Magnitudes of bins 0..size/2 of a Hann-windowed frame of `size` samples
// from `start` (zero beyond the end of the samples).
std::vector<double> magnitudeSpectrum(const Mono& samples, std::size_t start, std::size_t size);

double binHz(std::size_t bin, std::size_t size, int sampleRate = kSampleRate);

}  // namespace audio
