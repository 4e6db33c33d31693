/*
 * Lists the kinds of action a table button can ask for.
 */
#pragma once

namespace Rummy {

enum class ButtonType { BackToLobby, ChangeTable, SendTips, RequestCardStack, RequestCardDiscardPile, SitOut, SitIn };

}  // namespace Rummy
