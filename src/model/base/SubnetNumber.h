// An autorouter numbers the parts of a net it routed apart: (net NAME 1 ...) in the network,
// (net NAME 1) in wires and vias. The number follows the name and is passed over.
#pragma once

class TSpecctraParser;

// Whether the parser's current token is a subnet number: a word of decimal digits.
bool IsSubnetNumber(const TSpecctraParser& parser);
