#pragma once

#include <QFile>
#include <QSize>
#include <algorithm>
#include <stdexcept>
#include <vector>

/// The size that the game gives its window on a screen with room for it.
constexpr QSize BenchWindow(675, 1200);

/// The value that this fraction of the samples does not exceed.
inline double Percentile(std::vector<double> samples, double fraction) {
    if (samples.empty()) throw std::runtime_error("Nothing was measured");
    std::ranges::sort(samples);
    return samples[std::min(samples.size() - 1, size_t(fraction * samples.size()))];
}

inline double Median(const std::vector<double>& samples) { return Percentile(samples, 0.5); }

/// A process's memory in MiB: "VmRSS" is what is resident now, "VmHWM" the most that ever was.
inline double Memory(qint64 process, const QString& field) {
    QFile file(QString("/proc/%1/status").arg(process));
    const QString status = file.open(QIODevice::ReadOnly) ? file.readAll() : "";
    const double kibibytes = status.section(field + ':', 1).section("kB", 0, 0).toDouble();
    if (kibibytes <= 0) throw std::runtime_error("Could not read a process's memory");
    return kibibytes / 1024;
}
