#include "class_table/project_origin.h"

#include "db/database.h"

namespace tarnwick {

std::optional<ProjectOrigin> readProjectOrigin(Database&) { return std::nullopt; }

bool opensTrueValues(Database&, const TrueValueKey& key) { return key.wanted; }

}  // namespace tarnwick
