// Statements an autorouter writes into the designs and sessions it routed that have no
// counterpart on the board: its snap angle and settings, its mark in the parser block, the
// clearance classes of wires, vias and net classes, and the via rules of the network. Every
// parse loop passes them over where it meets them, with one warning per kind and file.
#pragma once

#include <cstdint>

// Whether the keyword opens such a statement.
bool IsAutorouterStatement(int32_t keywordId);
