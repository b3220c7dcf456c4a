// Foam made by the shampoo, from the hair pieces and from the face. One
// gate on the face rate-limits both: a bubble closes it for 0.05 s.
#pragma once

class VisitState;

/// Makes one bubble under the finger (in the customer's bubble holder) when the face's gate is open,
/// recycling the oldest once more than Define::bubbleCount exist, and closes the gate. False when nothing
/// was made.
bool MakeFoam(VisitState& visit);
