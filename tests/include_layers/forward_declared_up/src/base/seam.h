#pragma once

// Planted fault: base names a type that only the project room above it defines.
class StartupOptions;
// Allowed: the room defines this type itself.
struct Request;
struct Request {
    int id = 0;
};
