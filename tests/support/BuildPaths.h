// Where this test build finds the checkout's files and the built programs. Only BuildPaths.cpp
// is compiled with the paths, so the other test sources compile the same in every checkout and
// a compiler cache serves them to a fresh clone.
#pragma once

#include <string>

std::string FixturesDir();        // tests/fixtures of the checkout
std::string SourceDir();          // the checkout's root
std::string BinDir();             // the built programs and libraries
std::string DefaultCorpusDir();   // ../shared/corpus beside the checkout
std::string ProjectVersionText();  // the version the build was configured with
