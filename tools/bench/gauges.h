#pragma once

#include <functional>

/// How often the work asks for heap memory on this thread.
int AllocationsIn(const std::function<void()>& work);

/// This thread's processor time in milliseconds. Unlike the wall clock, it leaves out what other programs do meanwhile.
double CpuTimeOf(const std::function<void()>& work);
