#pragma once

// Allowed: a forward declaration of a type of a room below.
struct Request;

class StartupOptions {
public:
    int year = 0;
};
