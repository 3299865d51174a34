/*
 * Times a piece of work in seconds on a steady clock, and tells whether a shell command returned
 * zero.
 */
#pragma once

#include <chrono>
#include <cstdlib>
#include <string>

template <class Work> double SecondsOf(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

inline bool Succeeds(const std::string& command) {
    return std::system(command.c_str()) == 0;
}
