#pragma once

#include "documents/document_settings.h"

#include <QString>
#include <vector>

class DocumentForm;
class QLineEdit;

// How goods travel on the gate passes and challans: the time of supply (a new document starts
// at the time of day now), the vehicle and the driver, in text6, text7 and text8; and the
// terms of payment, kept in Nature without being shown.

// Appends the three boxes (250 characters each) and the hidden `Terms` to a window's header
// boxes; `captionEnd` follows each caption, as a window's own captions may end in a blank.
void addSupplyTexts(std::vector<HeaderText>& texts, const QString& captionEnd = {});

// The four boxes of `form` under the names a window exposes them by; each shown one selects
// its whole text when it takes the focus.
void takeSupplyBoxes(const DocumentForm& form, QLineEdit*& supplyTime, QLineEdit*& vehicle,
                     QLineEdit*& driver, QLineEdit*& terms);
