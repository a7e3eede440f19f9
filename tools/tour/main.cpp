/*
 * Turns the command line into runs of the tour: pictures for a list of screen shapes, a
 * proofreading at a single size, or a plain list of stop names. The options fill one Tour, which
 * is then passed on. The exit code is 0 only if nothing was amiss.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>

#include "engine/platform/Device.h"
#include "tour/Stops.h"
#include "tour/Tour.h"

namespace {

bool TakePictures(Tour tour, const std::filesystem::path& folder, const std::vector<int>& shapes) {
  bool complete = true;
  for (const int shape : shapes) {
    // With a width of 540, shape 16 gives a height of 960 and shape 21 gives 1260. The division
    // comes last, as shape / 9 alone would be cut to 1 or 2.
    tour.height = tour.width * shape / 9;
    tour.pictures = folder / fmt::format("{}-9x{}", tour.language, shape);
    complete &= tour.Run();
  }
  return complete;
}

void ListStops() {
  for (const Leg& leg : TourLegs()) {
    for (const Stop& stop : leg.stops) fmt::print("{}\n", stop.name);
  }
}

}  // namespace

int main(int argc, char** argv) try {
  CLI::App commandLine("Visits every screen, window and mini-game of Tibblefold");
  Tour tour;
  std::filesystem::path folder = "tour";
  std::vector<int> shapes{16, 21};
  // Fallthrough lets --language and --only also stand after the subcommand. The defaults apply
  // just to options added later, so this has to come first.
  commandLine.require_subcommand(1)->fallthrough()->option_defaults()->always_capture_default();
  commandLine.add_option("--language", tour.language, "A column of the text table");
  commandLine.add_option("--only", tour.only, "A regular expression for the names of the stops");
  CLI::App* pictures = commandLine.add_subcommand("pictures", "Writes a picture of each stop");
  pictures->add_option("--out", folder, "Gets a folder for each language and shape");
  pictures->add_option("--width", tour.width, "In pixels")->check(CLI::Range(180, 2160));
  pictures->add_option("--shape", shapes, "The heights, to a width of 9")->check(CLI::Range(16, 21));
  const CLI::App* check = commandLine.add_subcommand("check", "Prints each label that a player could not read");
  commandLine.add_subcommand("list", "Prints the names of the stops");
  // Returns from main by itself on a bad argument or a request for help.
  CLI11_PARSE(commandLine, argc, argv);

  Device::SetLanguage(tour.language);
  if (*pictures) return TakePictures(tour, folder, shapes) ? 0 : 1;
  if (*check) return tour.Run() ? 0 : 1;
  ListStops();
} catch (const std::exception& error) {
  fmt::print(stderr, "tibblefold-tour: {}\n", error.what());
  return 1;
}
