#pragma once

namespace tarnwick {

// What a check of the farm options dialog ends with; a failed check has shown its message.
enum class CheckResult { Passed, Failed };

}  // namespace tarnwick
