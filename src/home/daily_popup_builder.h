// Builds the daily reward popup (hidden) under the interface canvas.
#pragma once

namespace engine {
class Node;
}

class DailyUIController;

DailyUIController* BuildDailyPopup(engine::Node* canvas);
