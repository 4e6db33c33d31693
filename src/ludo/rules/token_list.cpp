/*
 * Looks up, checks and merges the token records of one player. Records are shared pointers
 * identified by their id and not by their place in the list, since replacing one moves it to the
 * end. Server data passes through ReadTokens, which accepts the whole list or nothing, before
 * MergeTokens takes over what changed.
 */
#include "ludo/rules/token_list.h"

#include <algorithm>

#include "ludo/rules/board_geometry.h"

namespace Ludo {

namespace {

bool Within(int value, int low, int high) { return value >= low && value <= high; }
bool IsPosition(int position) { return Within(position, 0, Token::WonPosition); }

bool FitsBoard(const Token& token) {
    const HintData* hint = token.hintData.get();
    const bool hintFits = hint && IsPosition(hint->position) && IsPosition(hint->prevPosition) &&
                          Within(hint->killTokenId, -1, Board::TokensPerSeat - 1);
    // A token marked with a hint must have hint data that fits, because code that sees the mark
    // reads the data without a check.
    return Within(token.id, 0, Board::TokensPerSeat - 1) && IsPosition(token.position) &&
           IsPosition(token.prevPosition) && IsPosition(token.delayCount) && (hintFits || !token.hint);
}

}  // namespace

TokenPtr FindToken(const TokenList& tokens, int id) {
    const auto found = std::ranges::find(tokens, id, &Token::id);
    return found == tokens.end() ? nullptr : *found;
}

bool AllHome(const TokenList& tokens) {
    return std::ranges::count(tokens, Token::WonPosition, &Token::position) == Board::TokensPerSeat;
}

void ClearMarks(const TokenList& tokens) {
    for (const TokenPtr& token : tokens) {
        token->hint = token->move = false;
        token->hintData.reset();
    }
}

void ReplaceToken(TokenList& tokens, const TokenPtr& token) {
    tokens.removeOne(FindToken(tokens, token->id));
    tokens.append(token);
}

std::optional<TokenList> ReadTokens(const SFSValue& value) {
    if (!value.AsArray()) return std::nullopt;
    TokenList tokens;
    for (const SFSValue& element : *value.AsArray()) {
        const TokenPtr token = element.AsObject() ? Token::FromSfsObject(*element.AsObject()) : nullptr;
        // A second token with the same id rejects the list too, as lookups by id would only find
        // the first.
        if (!token || !FitsBoard(*token) || FindToken(tokens, token->id)) return std::nullopt;
        tokens.append(token);
    }
    return tokens;
}

bool MergeTokens(TokenList& held, const TokenList& incoming) {
    // Without a full set there is nothing to compare with, so the incoming list is taken whole and
    // counts as a change.
    if (held.size() != Board::TokensPerSeat) {
        held = incoming;
        return true;
    }
    bool changed = false;
    for (const TokenPtr& token : incoming) {
        const TokenPtr old = FindToken(held, token->id);
        if (!old || old->EqualsValues(*token)) continue;
        ReplaceToken(held, token);
        changed = true;
    }
    return changed;
}

}  // namespace Ludo
