/*
 * Stores the cards to restore, marking a doubtful or wrong one on the caller's own object; null
 * drops the reference but leaves the earlier card marked.
 */
#include "session/client/interfaces/general/model/OMRestoreModel.h"

namespace client::interfaces::general::model {

void OMRestoreModel::CardInDoubt(CardModelPtr card) {
    if (card) {
        card->verificationRequired = true;
    }
    _cardInDoubt = std::move(card);
}

void OMRestoreModel::CardWithError(CardModelPtr card) {
    if (card) {
        card->Error = true;
    }
    _cardWithError = std::move(card);
}

void OMRestoreModel::LastCard(CardModelPtr card) {
    _lastCard = std::move(card);
    IsLastCard = true;
}

} // namespace client::interfaces::general::model
