// The translation unit that owns the tests' precompiled headers (see CMakeLists.txt).
