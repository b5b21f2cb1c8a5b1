// Carries the precompiled header; see Layer.cmake.
