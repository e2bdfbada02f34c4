#include <gtest/gtest.h>

#include "model/base/SpecctraText.h"

// A name with a blank used to be written bare, so a reader split it into several names; an
// empty name was written as nothing, so a reader took the next word for the name. Names are
// quoted with the design's quote character, which a reader of the file expects.
TEST(SpecctraText, QuoteNameEnclosesNamesThatAReaderWouldSplit) {
  const struct {
    const char* name;
    char quote;
    const char* written;
  } cases[] = {
      {"U1", '\'', "U1"},
      {"+5V", '"', "+5V"},
      {"F.Cu", '"', "F.Cu"},
      {"J 1", '\'', "'J 1'"},
      {"Blink Light", '"', "\"Blink Light\""},
      {"tab\there", '\'', "'tab\there'"},
      {"GND(1)", '\'', "'GND(1)'"},
      {"Net-(C1-Pad1)", '"', "\"Net-(C1-Pad1)\""},
      {"Net-(C1-Pad1)", '$', "$Net-(C1-Pad1)$"},
      {"it's", '"', "\"it's\""},
      {"it's", '\'', "'it\\'s'"},
      {"5\"", '"', "\"5\\\"\""},
      {"a;b", '"', "\"a;b\""},
      {"", '\'', "''"},
      {"", '"', "\"\""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " quoted with " + c.quote);
    EXPECT_EQ(QuoteName(c.name, c.quote), c.written);
  }
}
