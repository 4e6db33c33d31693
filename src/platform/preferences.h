#pragma once

#include <QString>

/// The player's stored key-value preferences. Every change is written at once, atomically, to a file that only its
/// owner can read. A value of another type than the one asked for reads as the fallback.
namespace Preferences {

/// Starts on this file; a damaged one is kept beside it as "<path>.damaged". With no path, nothing is stored.
void Open(const QString& path = {});
/// The file in use, or an empty text.
QString Path();

bool HasKey(const QString& key);
int GetInt(const QString& key, int fallback = 0);
float GetFloat(const QString& key, float fallback = 0);
QString GetString(const QString& key, const QString& fallback = {});

void SetInt(const QString& key, int value);
void SetFloat(const QString& key, float value);
void SetString(const QString& key, const QString& value);

void DeleteKey(const QString& key);
void DeleteAll();

}  // namespace Preferences
