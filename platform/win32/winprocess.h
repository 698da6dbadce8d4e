// Starting another program as Windows starts a program file: with its
// arguments as they are and in a working folder, never through a shell, so
// that no character of an argument has a meaning to anyone but the program.
#pragma once

#include <string>
#include <vector>

// Starts `program` (a path; found whatever the letter case of its name) with
// the arguments `args` (each one argument, unchanged) in the working folder
// `folder`, and waits until it ends. False at once when it cannot be started
// (missing, not executable, the folder cannot be entered); then no process
// is left behind. `exitCode`, when given, receives the exit status (128 + the
// signal number when a signal ended it).
bool RunProcessAndWait(const std::string& program, const std::vector<std::string>& args, const std::string& folder,
                       int* exitCode = nullptr);
