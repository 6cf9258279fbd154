#pragma once
// Starting a program of the product family.
#include <QString>

// Starts the program file at `path` as a process of its own, with no arguments
// and in the launcher's working directory, and does not wait for it. When the
// file is missing or cannot be started, a warning box names the path and the
// result is false.
bool startProgram(const QString &path);
