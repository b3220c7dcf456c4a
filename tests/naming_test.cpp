// The naming rule of docs/naming.md, checked where a machine can: in the
// engine's headers a lowerCamel function is a property accessor and takes no
// parameters; anything that takes an argument is named UpperCamel.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The text without comments and string literals, so neither can look like a declaration.
std::string Code(const std::string& text) {
  // Whichever of comment or string opens first is matched whole, so a // inside a string does not
  // start a comment. Each match becomes a space, which keeps the words on both sides apart.
  static const std::regex comments(R"(//[^\n]*|/\*[\s\S]*?\*/|"(\\.|[^"\\\n])*")");
  return std::regex_replace(text, comments, " ");
}

// "float x", "const Node* n", "std::vector<int>& out", "Vector3 to = {}": a parameter, not an argument.
bool DeclaresParameters(const std::string& params) {
  // Wants a type, then a space, * or &, then a name, with an optional default. An empty list,
  // "*this" or a lone "helper" does not match, so accessors and most calls pass. Only the first
  // parameter is looked at.
  static const std::regex param(
      R"(^\s*(const\s+)?[A-Za-z_][\w:]*(<[^()]*>)?(\s*const)?[\s*&]+[A-Za-z_]\w*\s*(=.*)?$)");
  const std::string first = params.substr(0, params.find(','));
  return std::regex_match(first, param);
}

// "<file>: <name>(<params>)" for each lowerCamel function declared with parameters.
std::vector<std::string> LowerCamelWithParameters(const fs::path& root) {
  // Keywords that can stand where a function name would: in "else if (Node* n = first) {" the
  // pattern below takes "if" for a name.
  static const std::set<std::string> notNames = {
      "return",   "if",       "while",    "for",      "switch",    "sizeof",
      "decltype", "operator", "co_await", "co_yield", "co_return", "static_assert",
      "alignas",  "noexcept", "new",      "delete",   "throw",     "case"};
  // The character before the name must be able to end a type, and ; { or = must follow the list.
  // "Helper helper(*this);" still fits this, so DeclaresParameters has to turn it down.
  static const std::regex decl(
      R"(([\w>*&])\s+([a-z][A-Za-z0-9]*)\s*\(([^()]*)\)\s*(const)?\s*(override|final|noexcept)?\s*(;|\{|=))");
  std::vector<std::string> found;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    if (!entry.is_regular_file() || entry.path().extension() != ".h") continue;
    std::ifstream in(entry.path());
    const std::string code = Code(std::string(std::istreambuf_iterator<char>(in), {}));
    for (auto it = std::sregex_iterator(code.begin(), code.end(), decl); it != std::sregex_iterator(); ++it) {
      const std::string name = (*it)[2], params = (*it)[3];
      if (notNames.count(name) || name.starts_with("await_") || !DeclaresParameters(params)) continue;
      found.push_back(fs::relative(entry.path(), root).generic_string() + ": " + name + "(" + params + ")");
    }
  }
  return found;
}

std::string NamingReport(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& l : lines) out += l + "\n";
  return out;
}

// A missing engine folder makes the directory iterator throw, so the test cannot pass by scanning
// nothing.
TEST(NamingTest, EngineFunctionsWithParametersAreUpperCamel) {
  const std::vector<std::string> found =
      LowerCamelWithParameters(fs::path(SALON_SOURCE_DIR) / "src" / "engine");
  EXPECT_TRUE(found.empty()) << NamingReport(found);
}

TEST(NamingTest, TheCheckTellsAccessorsFromMisnamedFunctions) {
  // The process id keeps test runs going on at the same time out of each other's folder.
  const fs::path root = fs::temp_directory_path() / ("naming_" + std::to_string(::getpid()));
  fs::remove_all(root);
  fs::create_directories(root / "ui");
  std::ofstream(root / "ui" / "thing.h") << R"(#pragma once
class Thing {
 public:
  float alpha() const { return _alpha; }            // a property: fine
  static Thing* current();                          // a static property: fine
  void SetAlpha(float a);                           // fine
  void setAlpha(float a);                           // misnamed
  int pixel(int x, int y) const;                    // misnamed
  std::vector<int>& fill(std::vector<int>& out);    // misnamed
  void Run() { Helper helper(*this); use(helper); } // a local object and a call: fine
  // void comment(int x);  a comment: fine
 private:
  float _alpha = 1;
};
)";
  const std::vector<std::string> found = LowerCamelWithParameters(root);
  // Removed before the comparison, so a failed expectation leaves no folder behind.
  fs::remove_all(root);
  // Compared as whole sets: a misnamed function that is missed fails the test, and so does an
  // accessor reported by mistake.
  const std::set<std::string> got(found.begin(), found.end());
  const std::set<std::string> want = {"ui/thing.h: setAlpha(float a)", "ui/thing.h: pixel(int x, int y)",
                                      "ui/thing.h: fill(std::vector<int>& out)"};
  EXPECT_EQ(got, want) << NamingReport(found);
}

}  // namespace
