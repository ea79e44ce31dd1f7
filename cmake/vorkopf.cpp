// The one source of the libraries that compile the precompiled headers (cmake/vorkompilierung.cmake).
