// The one customer builder: turns a customer's data file
// ("Character/Character {k+1}", see tools/assetgen/CHARACTER_FORMAT.md)
// into the customer's object tree with its controllers. Templates of the
// seventeen customers are registered under the same paths.
#pragma once
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Node;
struct Prefab;
}  // namespace engine

class CharController;

/// Customers in play: 0-5 and 12-22.
bool IsCustomerId(int id);
/// Builds customer `id` under `parent` (100, the selfie customer, uses customer 0's data); null and a log
/// line when the data is missing or unreadable.
CharController* BuildCustomer(int id, engine::Node* parent);
/// The pictures BuildCustomer(id) loads, in its order, so they can be decoded ahead of the build; empty
/// when the data is missing or unreadable.
std::vector<std::string> CustomerPictures(int id);
/// Builds from the text of a data file; null and a log line when it is not a customer description.
CharController* BuildCustomerFromText(const std::string& text, const std::string& source,
                                      engine::Node* parent);
/// Registers the seventeen customer templates at "Character/Character {k+1}" and the bubble template.
void RegisterCustomerTemplates();
