#pragma once

#include <QString>
#include <algorithm>
#include <memory>
#include <vector>

#include "protocol/sfs_object.h"

/// The client's copy of a user.
struct SFSUser {
    int id = 0;
    /// The player id.
    QString name;
    bool isItMe = false;
    SFSVariables variables = {};

    QString ToString() const { return QStringLiteral("[User: %1, Id: %2]").arg(name, QString::number(id)); }
};

/// The client's copy of a room. It knows the users and variables of joined rooms only.
struct SFSRoom {
    struct Member {
        std::shared_ptr<SFSUser> user;
        bool isSpectator = false;
    };

    int id = 0;
    QString name;
    QString group;
    bool isGame = false;
    bool isHidden = false;
    bool isJoined = false;
    int userCount = 0;
    int maxUsers = 0;
    SFSVariables variables;
    std::vector<Member> members;

    bool ContainsUser(const SFSUser& user) const {
        return std::ranges::any_of(members, [&](const Member& member) { return member.user->id == user.id; });
    }

    /// In the order of entering.
    std::vector<const SFSUser*> PlayerList() const {
        std::vector<const SFSUser*> players;
        for (const Member& member : members) {
            if (!member.isSpectator) players.push_back(member.user.get());
        }
        return players;
    }
};
