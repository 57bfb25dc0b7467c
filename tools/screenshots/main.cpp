// Takes the pictures of one stop of the tour, for scripts/screenshots. Without arguments it lists the stops.

#include "support/tour/tour.h"

namespace {

// The name of one of the tour's shapes, or pixels such as "1920x1080".
Vec2 ParseSize(const std::string& size) {
  for (const tour::Shape& shape : tour::kShapes) {
    if (size == shape.name) return {shape.width, shape.height};
  }
  // Names were tried first, so a shape may have an x in its name.
  const std::vector<std::string> sides = text::Split(size, 'x');
  // Text that is no number becomes 0, which the check below refuses along with missing or extra
  // sides: "1920x1080x2" has three.
  const int width = text::ParseInt(sides.front()).value_or(0);
  const int height = text::ParseInt(sides.back()).value_or(0);
  if (sides.size() != 2 || width <= 0 || height <= 0) throw std::runtime_error("Not a size: " + size);
  return {width, height};
}

void Photograph(const std::filesystem::path& folder, const std::string& name, const std::string& language,
                const std::vector<std::string>& sizes) {
  // Kept in a local because the iterator found below points into it until the visit ends.
  const tour::Stops stops = tour::AllStops();
  const auto stop = std::ranges::find(stops, name, &tour::Stop::name);
  if (stop == stops.end()) throw std::runtime_error("There is no such stop");

  std::vector<Vec2> windows;
  // Parsing every size first makes a bad one fail before the visit starts. The order is kept, so
  // an index into windows also fits sizes.
  std::ranges::transform(sizes, std::back_inserter(windows), ParseSize);
  tour::Visit(*stop, language, windows, [&](Game& game, size_t size) {
    // Language "en" at "1920x1080" goes to the folder en-1920x1080, with one picture per stop.
    const std::filesystem::path series = folder / fmt::format("{}-{}", language, sizes[size]);
    std::filesystem::create_directories(series);
    game.Screenshot(series / (name + ".png"));
  });
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 1) {
    for (const tour::Stop& stop : tour::AllStops()) fmt::print("{}\n", stop.name);
    return 0;
  }
  // The program's name and four arguments; a wrong count exits with 2, a failed run with 1.
  if (argc != 5) {
    fmt::print(stderr, "Usage: cardmere_screenshots [FOLDER STOP LANGUAGE SIZE[,SIZE...]]\n");
    return 2;
  }
  try {
    Photograph(argv[1], argv[2], argv[3], text::Split(argv[4], ','));
  } catch (const std::exception& failure) {
    fmt::print(stderr, "{}: {}\n", argv[2], failure.what());
    return 1;
  }
  // Failed test expectations throw nothing by default, so they are asked for here.
  return testing::UnitTest::GetInstance()->Failed() ? 1 : 0;
}
