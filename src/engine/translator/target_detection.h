#pragma once

namespace lingotrove {

class TPersistent;
class TQoTargetProperties;

/// Whether a translator that was just dropped on a form detects its targets. The setting "Detect" decides, and may
/// leave it to the user.
bool ConfirmTargetDetection();

/// Adds those properties of an object, and of the objects within it, that the candidate list names.
void DetectTargets(TQoTargetProperties& targets, TPersistent& object);

}  // namespace lingotrove
