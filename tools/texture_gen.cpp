// texture-gen: draws the background pictures of the board layouts as 24-bit BMP files.
//
//   texture-gen [FOLDER]   writes marble3.bmp, yellow.bmp, glacier.bmp, wood.bmp, tundra.bmp and
//                          subdued.bmp into FOLDER (default: the current folder)
//
// The pictures are procedural: value noise summed over octaves (fractal noise), bent into veins,
// ripples, cracks or growth rings, then coloured through a small gradient. Only +, -, *, / and
// sqrt on doubles and integer hashing are used, so every machine draws the same bytes.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

namespace {

constexpr int Size = 192;

struct TColour {
  double R, G, B;
};

// A gradient: colour stops at increasing positions from 0 to 1.
struct TStop {
  double At;
  TColour Colour;
};

TColour Mix(const TColour& a, const TColour& b, double t) {
  return {a.R + (b.R - a.R) * t, a.G + (b.G - a.G) * t, a.B + (b.B - a.B) * t};
}

TColour Gradient(std::initializer_list<TStop> stops, double t) {
  const TStop* previous = stops.begin();
  if (t <= previous->At) return previous->Colour;
  for (const TStop& stop : stops) {
    if (t <= stop.At) return Mix(previous->Colour, stop.Colour, (t - previous->At) / (stop.At - previous->At));
    previous = &stop;
  }
  return previous->Colour;
}

double Clamp01(double v) { return v < 0 ? 0 : v > 1 ? 1 : v; }

// A repeatable pseudo-random value in [0, 1) for a lattice point and a seed.
double Lattice(int x, int y, uint32_t seed) {
  uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u + seed * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  h ^= h >> 16;
  return (h & 0xFFFFFF) / 16777216.0;
}

double Smooth(double t) { return t * t * (3 - 2 * t); }

int Floor(double v) {
  int i = static_cast<int>(v);
  return v < i ? i - 1 : i;
}

// Value noise: the lattice values smoothly interpolated; in [0, 1).
double Noise(double x, double y, uint32_t seed) {
  const int x0 = Floor(x), y0 = Floor(y);
  const double fx = Smooth(x - x0), fy = Smooth(y - y0);
  const double top = Lattice(x0, y0, seed) + (Lattice(x0 + 1, y0, seed) - Lattice(x0, y0, seed)) * fx;
  const double bottom = Lattice(x0, y0 + 1, seed) + (Lattice(x0 + 1, y0 + 1, seed) - Lattice(x0, y0 + 1, seed)) * fx;
  return top + (bottom - top) * fy;
}

// Fractal noise: octaves of halving amplitude and doubling frequency; about [0, 1).
double Fractal(double x, double y, uint32_t seed, int octaves) {
  double sum = 0, amplitude = 0.5, norm = 0;
  for (int i = 0; i < octaves; ++i) {
    sum += Noise(x, y, seed + i) * amplitude;
    norm += amplitude;
    amplitude /= 2;
    x *= 2;
    y *= 2;
  }
  return sum / norm;
}

// A triangle wave of period 1 between 0 and 1: the smooth-enough stand-in for a sine.
double Triangle(double t) {
  t -= Floor(t);
  return t < 0.5 ? 2 * t : 2 - 2 * t;
}

// Distance from the point to the nearest and second-nearest feature point of a jittered grid
// (one feature per cell): their difference is small along the borders between cells.
double CellBorder(double x, double y, uint32_t seed) {
  const int cx = Floor(x), cy = Floor(y);
  double first = 1e9, second = 1e9;
  for (int dy = -1; dy <= 1; ++dy) {
    for (int dx = -1; dx <= 1; ++dx) {
      const double px = cx + dx + Lattice(cx + dx, cy + dy, seed);
      const double py = cy + dy + Lattice(cx + dx, cy + dy, seed + 101);
      const double d = std::sqrt((px - x) * (px - x) + (py - y) * (py - y));
      if (d < first) {
        second = first;
        first = d;
      } else if (d < second) {
        second = d;
      }
    }
  }
  return second - first;
}

// --- The pictures: each maps a point of the unit square to a colour. ---

// White-grey marble with soft dark veins.
TColour Marble(double u, double v) {
  const double turbulence = Fractal(u * 2.5, v * 2.5, 11, 6);
  const double vein = Triangle(u * 2.4 + v * 1.4 + turbulence * 2.2);
  const double faint = Triangle(u * 1.1 - v * 2.6 + turbulence * 3.0);
  const double sharp = vein * vein * vein * vein * vein * vein + faint * faint * faint * faint * 0.25;
  const double cloud = Fractal(u * 6, v * 6, 23, 5);
  return Gradient({{0.0, {238, 236, 230}}, {0.5, {220, 218, 214}}, {0.8, {182, 180, 184}}, {1.0, {128, 126, 134}}},
                  Clamp01(sharp * 0.85 + cloud * 0.35));
}

// Golden water: crossing ripples over a slow swell.
TColour YellowWater(double u, double v) {
  const double swell = Fractal(u * 3, v * 3, 31, 5);
  const double ripple = Triangle(u * 7 + swell * 2.5) * 0.5 + Triangle(v * 5 - u * 2 + swell * 1.8) * 0.5;
  return Gradient({{0.0, {120, 82, 18}}, {0.45, {196, 150, 44}}, {0.8, {238, 204, 96}}, {1.0, {252, 238, 170}}},
                  Clamp01(ripple * ripple * 0.8 + swell * 0.35));
}

// Glacier ice: blue-white crystal with fine cracks.
TColour Glacier(double u, double v) {
  const double frost = Fractal(u * 5, v * 5, 41, 5);
  const double crack = Clamp01(CellBorder(u * 6 + frost, v * 6 - frost, 43) * 6);
  const TColour ice = Gradient({{0.0, {150, 190, 222}}, {0.5, {200, 226, 244}}, {1.0, {244, 250, 255}}}, frost);
  return Mix({92, 136, 176}, ice, crack * 0.75 + 0.25);
}

// Dark wood: growth rings bent by the grain.
TColour Wood(double u, double v) {
  const double grain = Fractal(u * 1.5, v * 3, 51, 5);
  const double dx = (u - 0.4) * 0.25, dy = v + 0.8;
  const double ring = Triangle(std::sqrt(dx * dx + dy * dy) * 9 + grain * 3);
  const double fibre = Fractal(u * 40, v * 3, 53, 3);
  return Gradient({{0.0, {42, 24, 12}}, {0.5, {78, 46, 24}}, {1.0, {120, 74, 38}}},
                  Clamp01(ring * ring * 0.75 + fibre * 0.3));
}

// Tundra: lichen patches, moss and grey stone.
TColour Tundra(double u, double v) {
  const double ground = Fractal(u * 5, v * 5, 61, 6);
  const double speckle = Fractal(u * 24, v * 24, 67, 2);
  return Gradient({{0.0, {92, 98, 84}},
                   {0.35, {122, 128, 100}},
                   {0.5, {150, 146, 112}},
                   {0.65, {128, 136, 118}},
                   {1.0, {176, 176, 160}}},
                  Clamp01(ground * 0.85 + speckle * 0.25 - 0.05));
}

// Subdued: a quiet grey-beige linen weave.
TColour Subdued(double u, double v) {
  const double weave = Triangle(u * 48) * 0.5 + Triangle(v * 48) * 0.5;
  const double cloud = Fractal(u * 4, v * 4, 71, 5);
  return Gradient({{0.0, {150, 144, 136}}, {0.5, {178, 172, 162}}, {1.0, {204, 198, 188}}},
                  Clamp01(cloud * 0.8 + weave * 0.2));
}

int Byte(double v) { return static_cast<int>(Clamp01(v / 255) * 255 + 0.5); }

void PutLe(std::vector<uint8_t>& out, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

// A bottom-up 24-bit BMP: rows of blue, green, red, each padded to four bytes.
bool WriteBmp(const std::string& path, const std::function<TColour(double, double)>& picture) {
  const uint32_t rowBytes = (Size * 3 + 3) / 4 * 4;
  const uint32_t pixelBytes = rowBytes * Size;
  std::vector<uint8_t> out;
  out.push_back('B');
  out.push_back('M');
  PutLe(out, 54 + pixelBytes, 4);
  PutLe(out, 0, 4);
  PutLe(out, 54, 4);
  PutLe(out, 40, 4);
  PutLe(out, Size, 4);
  PutLe(out, Size, 4);
  PutLe(out, 1, 2);
  PutLe(out, 24, 2);
  PutLe(out, 0, 4);
  PutLe(out, pixelBytes, 4);
  PutLe(out, 2835, 4);  // 72 dots per inch
  PutLe(out, 2835, 4);
  PutLe(out, 0, 4);
  PutLe(out, 0, 4);
  for (int row = Size - 1; row >= 0; --row) {
    for (int col = 0; col < Size; ++col) {
      const TColour c = picture((col + 0.5) / Size, (row + 0.5) / Size);
      out.push_back(static_cast<uint8_t>(Byte(c.B)));
      out.push_back(static_cast<uint8_t>(Byte(c.G)));
      out.push_back(static_cast<uint8_t>(Byte(c.R)));
    }
    for (uint32_t pad = Size * 3; pad < rowBytes; ++pad) out.push_back(0);
  }
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(out.data()), static_cast<std::streamsize>(out.size()));
  return static_cast<bool>(file);
}

struct TPicture {
  const char* FileName;
  TColour (*Draw)(double, double);
};

constexpr TPicture Pictures[] = {
    {"marble3.bmp", Marble}, {"yellow.bmp", YellowWater}, {"glacier.bmp", Glacier},
    {"wood.bmp", Wood},      {"tundra.bmp", Tundra},      {"subdued.bmp", Subdued},
};

}  // namespace

int main(int argc, char** argv) {
  const std::string folder = argc > 1 ? std::string(argv[1]) + "/" : "";
  for (const TPicture& picture : Pictures) {
    if (!WriteBmp(folder + picture.FileName, picture.Draw)) {
      std::fprintf(stderr, "texture-gen: cannot write %s%s\n", folder.c_str(), picture.FileName);
      return 1;
    }
  }
  return 0;
}
