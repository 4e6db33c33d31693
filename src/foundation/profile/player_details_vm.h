/*
 * Lists its fields for JSON under their own names and marks userName and points as the ones a row
 * needs.
 */
#pragma once

#include "foundation/kit/long_list.h"

/// One row of the leaderboard.
struct PlayerDetailsVM {
    qint64 id = 0;
    QString userName;
    QString firebaseUserId;
    int coins = 0;
    int points = 0;
    QString profileUrl;

    JSON_FIELDS(id, userName, firebaseUserId, coins, points, profileUrl)
    ROW_NEEDS(userName, points)
};
