#pragma once

#include <optional>

#include "protocol/sfs_object.h"
#include "state/token.h"

namespace Ludo {

TokenPtr FindToken(const TokenList& tokens, int id);
bool AllHome(const TokenList& tokens);
/// Turns `hint` and `move` off and drops the hint data.
void ClearMarks(const TokenList& tokens);
/// Puts a new record at the end of the list, in place of the one with its id.
void ReplaceToken(TokenList& tokens, const TokenPtr& token);

/// The tokens of the variable "tokens". Nothing when any of them is malformed or does not fit the board.
std::optional<TokenList> ReadTokens(const SFSValue& value);
/// Takes over the incoming tokens that differ from the held ones, and says whether any did. The others keep their
/// records, which the token views hold.
bool MergeTokens(TokenList& held, const TokenList& incoming);

}  // namespace Ludo
