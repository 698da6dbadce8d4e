// Starting another program as Windows starts a program file: with its
// arguments as they are and in a working folder, never through a shell, so
// that no character of an argument has a meaning to anyone but the program;
// waiting for its end, or not (its end then collected later, so that none
// stays behind as a defunct process).
#pragma once

#include <cstddef>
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

// Starts a program and returns at once, as a shell's open or a program
// start does: `program` is found along PATH when it names no folder,
// `folder` is its working folder (empty: this process's). False at once when
// it cannot be started. `pid`, when given, receives its process id. The
// process is collected once it has ended by CollectEndedProcesses.
bool StartProcess(const std::string& program, const std::vector<std::string>& args, const std::string& folder,
                  long* pid = nullptr);
// Collects every process that StartProcess started and that has ended,
// without waiting for one that still runs and without touching any other
// child of the process (one that RunProcessAndWait, or its own starter,
// waits for). Gives how many still run.
std::size_t CollectEndedProcesses();
// How many processes StartProcess has started so far.
unsigned long ProcessesStarted();
// Whether a process that StartProcess started after its first `since` ones
// (a count ProcessesStarted gave) still runs; those that have ended are
// collected first.
bool AProcessStartedSinceRuns(unsigned long since);
