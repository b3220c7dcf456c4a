/*
 * Holds the non-template parts of the bus: the shared instance, built on first use, and the
 * empty-handler warning.
 */
#include "engine/bus/message_bus.h"

#include "engine/platform/debug_log.h"

namespace engine {

MessageBus& MessageBus::Default() {
  static MessageBus* bus = new MessageBus();
  return *bus;
}

void MessageBus::WarnEmptyHandler() {
  Debug::LogWarning("MessageBus.Subscribe: empty handler ignored");
}

}  // namespace engine
