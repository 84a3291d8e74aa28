/*
 * Reads the command line, runs the generator and turns a standard exception into a message on the
 * error stream and exit status 1.
 */
#include <exception>
#include <iostream>
#include <string>

#include <CLI/CLI.hpp>

#include "asset_generator.h"

int main(int argc, char** argv) {
  CLI::App app{"Generates the game's pictures, sounds and music, the same bytes on every run"};
  std::string output;
  bool contact_sheet = false;
  app.add_option("output", output, "Folder to write into (created when missing)")->required();
  app.add_flag(
      "--contact-sheet", contact_sheet,
      "Also write contact_sheet.png with every sprite and rig_sheet.png with the assembled characters, for review");
  app.failure_message(
      [](const CLI::App*, const CLI::Error& error) { return "assetgen: " + std::string(error.what()) + "\n"; });
  // The macro returns from main by itself on a parse error or a help request, so the generator
  // starts only with valid arguments.
  CLI11_PARSE(app, argc, argv);
  try {
    assetgen::AssetGenerator(output, contact_sheet).run();
  } catch (const std::exception& error) {
    std::cerr << "assetgen: " << error.what() << "\n";
    return 1;
  }
  return 0;
}
