#pragma once

#include <QString>
#include <QUrl>

/// Values that may travel with a scene change.
struct SceneExtraInfo {
    static inline QString gameName;
    static inline QString subGameName;
    static inline QString roomToJoin;
    static inline int maxLimit = 0;
    static inline int minLimit = 0;
    /// The amount of a Rummy seat request.
    static inline int selectedAmount = 0;
    static inline QUrl background;
    static inline QUrl table;
};
