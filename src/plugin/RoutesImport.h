// Reading a router's answer, a routes (.rte) or session (.ses) file, into a board that a design
// import built.
#pragma once

#include <stdexcept>
#include <string>

#include "host/PcbApi.h"

// A file the route import would not read: the board is as it was; the reason is the
// exception's text, which the command launcher shows.
class ERouteImportRefused : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

// Reads the whole file, then replaces the board's routing with the file's (and, for a session,
// moves the components to its places). A board without the translator data of a design
// import, a file that cannot be read, is no routes or session file or ends early: the board
// stays as it was and ERouteImportRefused is raised with the reason.
void ImportRoutesIntoBoard(const std::string& path, PcbHandle board);
