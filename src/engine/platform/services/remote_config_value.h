// One remote configuration value as the service keeps it: a text, read
// through a number, a true/false or a text view. A key the server does not
// define gives the empty value (0, false, empty text).
#pragma once
#include <string>

namespace engine {

class RemoteConfigValue {
 public:
  /// The empty value: the server has none for the key.
  RemoteConfigValue() = default;
  /// A value the server sent, in its text form ("2.9", "true", "{\"a\":1}").
  explicit RemoteConfigValue(std::string text) : _text(std::move(text)), _hasValue(true) {}

  /// False for the empty value.
  bool hasValue() const { return _hasValue; }
  /// The text read as a decimal number; 0 when it is not one.
  double NumberValue() const;
  /// True for "true", "1", "yes" and "on" (any case); false otherwise.
  bool BooleanValue() const;
  /// The text itself (empty for the empty value).
  const std::string& StringValue() const { return _text; }

 private:
  std::string _text;
  bool _hasValue = false;
};

}  // namespace engine
