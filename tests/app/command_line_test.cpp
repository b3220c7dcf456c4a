/*
 * Checks that the command line takes a number only when the entire text is one and lies within the
 * option's range, and that a refusal gives the exact message the user sees. Both the accepted and
 * the refused lists go through Parse, which turns plain strings into the argc and argv a program
 * receives.
 */
#include "app/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The arguments are taken by value because argv needs writable characters. The program name goes
// in before the pointers are collected, since inserting moves the strings and would leave earlier
// pointers stale.
bool Parse(std::vector<std::string> args, CommandLine* cl, std::string* error) {
  args.insert(args.begin(), "salon");
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  return ParseCommandLine(static_cast<int>(argv.size()), argv.data(), cl, error);
}

TEST(CommandLineTest, NumbersAreTakenWholeOrRefused) {
  CommandLine cl;
  std::string error;
  // The seed is 2^64 - 1, the largest a 64-bit unsigned number holds, so the upper limit itself
  // must pass.
  ASSERT_TRUE(Parse({"--size", "540x960", "--seed", "18446744073709551615", "--frames", "120"}, &cl, &error))
      << error;
  EXPECT_EQ(cl.width, 540);
  EXPECT_EQ(cl.height, 960);
  EXPECT_EQ(cl.seed, 18446744073709551615ull);
  EXPECT_EQ(cl.frames, 120);

  struct Bad {
    std::vector<std::string> args;
    std::string error;
  };
  // "0x100" is read as width 0 and height 100, not as a hexadecimal number, and fails because
  // sizes start at 1. "1e6" fails because only plain digits count as a whole number.
  const Bad cases[] = {
      // would wrap to 1x100
      {{"--size", "4294967297x100"}, "--size needs WxH, each from 1 to 16384, not '4294967297x100'"},
      {{"--size", "0x100"}, "--size needs WxH, each from 1 to 16384, not '0x100'"},
      {{"--size", "540x"}, "--size needs WxH, each from 1 to 16384, not '540x'"},
      {{"--size", "-5x100"}, "--size needs WxH, each from 1 to 16384, not '-5x100'"},
      {{"--size", "540x960x2"}, "--size needs WxH, each from 1 to 16384, not '540x960x2'"},
      // one past the largest seed, and a seed far too long
      {{"--seed", "18446744073709551616"},
       "--seed needs a whole number from 0 to 18446744073709551615, not '18446744073709551616'"},
      {{"--seed", std::string(400, '9')},
       "--seed needs a whole number from 0 to 18446744073709551615, not '" + std::string(400, '9') + "'"},
      {{"--seed", "-1"}, "--seed needs a whole number from 0 to 18446744073709551615, not '-1'"},
      {{"--seed", "12abc"}, "--seed needs a whole number from 0 to 18446744073709551615, not '12abc'"},
      {{"--frames", "99999999999999999999"},
       "--frames needs a whole number from 0 to 9223372036854775807, not '99999999999999999999'"},
      // a soak run is random input or a scenario, never both; a kill needs a run to end
      {{"--monkey", "100", "--scenario", "s.txt"}, "--monkey and --scenario cannot run together"},
      {{"--monkey-kill", "--seed", "3"}, "--monkey-kill needs --monkey N"},
      {{"--monkey", "1e6"}, "--monkey needs a whole number from 0 to 18446744073709551615, not '1e6'"},
  };
  for (const auto& c : cases) {
    // Each row has at least two arguments, so index 1 exists; the cut to 30 characters keeps the
    // 400-digit seed from flooding the trace.
    SCOPED_TRACE(c.args[1].substr(0, 30));
    CommandLine bad;
    std::string why;
    EXPECT_FALSE(Parse(c.args, &bad, &why));
    EXPECT_EQ(why, c.error);
  }
}

}  // namespace
