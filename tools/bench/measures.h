#pragma once

#include <QByteArray>
#include <QFile>
#include <QSize>
#include <algorithm>
#include <stdexcept>
#include <vector>

/// The size that the game gives its window on a screen with room for it.
constexpr QSize BenchWindow(675, 1200);
/// A phone's screen: this window at this many pixels to each of its coordinates.
constexpr QSize PhoneWindow(360, 780);
constexpr int PhonePixelRatio = 3;

/// The window that ZERINTH_SIZE asks for, such as 360x780, or else the desktop's.
inline QSize WindowAsked() {
    const QList<QByteArray> asked = qgetenv("ZERINTH_SIZE").split('x');
    const QSize size = asked.size() == 2 ? QSize(asked[0].toInt(), asked[1].toInt()) : QSize();
    return size.isEmpty() ? BenchWindow : size;
}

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
