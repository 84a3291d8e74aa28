#pragma once

// Transcendental functions from plain arithmetic only. The C library picks
// different code paths for different processors (with and without fused
// multiply-add), which may differ in the last bit; these give the same bits
// everywhere, so the generated files do too. Accurate to about 1e-15 relative,
// far beyond what 8-bit pixels and 16-bit samples can show.
namespace assetgen::stable {

double sin(double x);
double cos(double x);
double tan(double x);
double exp2(double x);
double atan2(double y, double x);

inline float sin(float x) { return static_cast<float>(sin(static_cast<double>(x))); }
inline float cos(float x) { return static_cast<float>(cos(static_cast<double>(x))); }
inline float exp2(float x) { return static_cast<float>(exp2(static_cast<double>(x))); }
inline float atan2(float y, float x) {
  return static_cast<float>(atan2(static_cast<double>(y), static_cast<double>(x)));
}

}  // namespace assetgen::stable
