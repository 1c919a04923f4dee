#pragma once

#include "documents/document_party_lookup.h"

// The party block's boxes under the names a window exposes them by.
inline void takePartyBoxes(const DocumentPartyLookup* party, QLineEdit*& name, QPlainTextEdit*& address,
                           QLineEdit*& tel)
{
    name = party->PartyNameTxt;
    address = party->PartyAddress;
    tel = party->PartyTel;
}
