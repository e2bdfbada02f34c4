/*
 * Finds the corpus folder once per test program, from SPECCTRAIF_CORPUS or the default beside the
 * checkout, and lists the designs in it. CorpusFolder keeps the result of the search in a
 * function-local static, so the line about which folder is used prints only once. CorpusDesigns
 * builds on that folder. RoutedCorpusDesigns builds on CorpusDesigns and reads each design whole
 * as text to look for routed copper.
 */
#include "support/BuildPaths.h"
#include "support/CorpusFolder.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <iostream>
#include <string>

namespace {

std::optional<std::filesystem::path> FindCorpusFolder() {
  const char* chosen = std::getenv("SPECCTRAIF_CORPUS");
  // An empty variable counts as unset, so the default folder is used.
  const bool fromEnvironment = chosen && *chosen;
  std::error_code error;
  // The error code keeps absolute and is_directory from throwing; when either fails, is_directory
  // reports false and the corpus counts as missing.
  const std::filesystem::path folder =
      std::filesystem::absolute(fromEnvironment ? chosen : DefaultCorpusDir(), error).lexically_normal();
  const std::string source = fromEnvironment ? "SPECCTRAIF_CORPUS" : "the default ../shared/corpus";
  if (std::filesystem::is_directory(folder, error)) {
    std::cout << "[ corpus   ] designs from " << folder.string() << " (" << source << ")\n";
    return folder;
  }
  std::cout << "[ corpus   ] no design corpus: " << folder.string() << " (" << source
            << ") is no folder; set SPECCTRAIF_CORPUS to a folder of designs\n";
  return std::nullopt;
}

}  // namespace

std::optional<std::filesystem::path> CorpusFolder() {
  static const std::optional<std::filesystem::path> folder = FindCorpusFolder();
  return folder;
}

std::vector<std::filesystem::path> CorpusDesigns() {
  std::vector<std::filesystem::path> designs;
  const auto corpus = CorpusFolder();
  if (!corpus) return designs;
  for (const auto& entry : std::filesystem::directory_iterator(*corpus))
    if (entry.path().extension() == ".dsn") designs.push_back(entry.path());
  std::sort(designs.begin(), designs.end());
  return designs;
}

std::vector<std::filesystem::path> RoutedCorpusDesigns() {
  std::vector<std::filesystem::path> routed;
  for (const std::filesystem::path& design : CorpusDesigns()) {
    std::ifstream file(design, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // The wire search starts 7 characters on, past "(wiring" itself, which begins with "(wire";
    // the via search may start at the wiring, since "(wiring" holds no "(via".
    const std::size_t wiring = text.find("(wiring");
    if (wiring != std::string::npos && (text.find("(wire", wiring + 7) != std::string::npos ||
                                        text.find("(via", wiring) != std::string::npos))
      routed.push_back(design);
  }
  return routed;
}

std::string CorpusTestName(const std::filesystem::path& path) {
  // The stem drops the extension, so "my-board.v2.dsn" gives "my_board_v2".
  std::string name = path.stem().string();
  for (char& c : name)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return name;
}
