#pragma once

#include "documents/document_settings.h"

#include <QString>
#include <vector>

class DocumentForm;
class QLineEdit;

// How goods travel on the gate passes and challans: the time of supply, the vehicle and the
// driver, in text6, text7 and text8.

// Appends the three boxes (250 characters each) to a window's header boxes; `captionEnd`
// follows each caption, as a window's own captions may end in a blank.
void addSupplyTexts(std::vector<HeaderText>& texts, const QString& captionEnd = {});

// The three boxes of `form` under the names a window exposes them by; each selects its whole
// text when it takes the focus.
void takeSupplyBoxes(const DocumentForm& form, QLineEdit*& supplyTime, QLineEdit*& vehicle,
                     QLineEdit*& driver);

// A new document's time of supply: the time of day now.
void startSupplyTime(QLineEdit* supplyTime);
