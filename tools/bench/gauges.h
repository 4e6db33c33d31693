#pragma once

#include <functional>

/// How often the work asks for heap memory on this thread.
int AllocationsIn(const std::function<void()>& work);

/// Processor time in milliseconds, on all threads. Unlike the wall clock, it leaves out what other programs do.
double CpuTimeOf(const std::function<void()>& work);
