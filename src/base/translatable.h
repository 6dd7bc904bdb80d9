#pragma once

// Fixed texts of the core that a person reads are marked QT_TRANSLATE_NOOP("Core", "...") so
// that the translation tools (lupdate) extract them. The core has no Qt and uses a marked text as
// written; the windows translate it in the context "Core" where they show it (a message line by
// line, so that a marked line is translated inside a message composed of several).
// The definition is Qt's own, so the two agree wherever both are seen.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif

namespace tarnwick {

inline constexpr const char* kCoreTextContext = "Core";

}  // namespace tarnwick
