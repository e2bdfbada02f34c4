/*
 * Returns the build's paths and version as text, from macros that only this file's compilation is
 * given.
 */
#include "support/BuildPaths.h"

std::string FixturesDir() { return FIXTURES_DIR; }
std::string SourceDir() { return SOURCE_DIR; }
std::string BinDir() { return BIN_DIR; }
std::string DefaultCorpusDir() { return CORPUS_DIR; }
std::string ProjectVersionText() { return PROJECT_VERSION_TEXT; }
