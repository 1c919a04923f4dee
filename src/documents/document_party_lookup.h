#pragma once

#include "data/recordset.h"

#include <QGroupBox>
#include <QString>

class DataList;
class OneShotTimer;
class QLineEdit;
class QPlainTextEdit;

// How a window names its party block: the frame's caption ("Vendor", "Customer"), the boxes'
// names and captions, and the header columns they are written to.
struct PartyBlock {
    QString caption = QStringLiteral("Vendor");
    QString nameBox = QStringLiteral("PartyNameTxt");
    QString addressBox = QStringLiteral("PartyAddress");
    QString telBox = QStringLiteral("PartyTel");
    QString nameLabel = QStringLiteral("Name");
    QString addressLabel = QStringLiteral("Address");
    QString telLabel = QStringLiteral("Telephone");
    QString nameColumn = QStringLiteral("text1");
    QString addressColumn = QStringLiteral("text2");
    QString telColumn = QStringLiteral("text3");
    int addressMaxLength = 250;
    int telMaxLength = 100;
    int listWidthTwips = 6480;
    int listHeightTwips = 2760;
};

// The party block of a document window: a frame with the name, address and telephone boxes,
// and under the name box a drop-down of the parties written on every earlier document of any
// type (one entry per distinct name, address, telephone and further party texts), filtered as
// the user types. Taking an entry fills the three boxes. The name stays free text: the
// window's save decides what it accepts.
//
// Keys: in the name box Down/Up enter the shown list, Esc hides it, Enter hides it and keeps
// the focus; in the list Enter takes the highlighted entry and moves to the address, a
// double-click takes the current entry (an empty list empties the boxes) and returns to the
// name box, Esc returns to the name box. The list hides at once when it loses the focus, and
// 200 ms after the name box lost it to anything but the list.
class DocumentPartyLookup : public QGroupBox {
    Q_OBJECT
public:
    // The list floats over `window`.
    DocumentPartyLookup(const PartyBlock& block, QWidget* window);

    const PartyBlock& block() const { return m_block; }

    // The parties whose name contains `text` (its wildcards kept; all for an empty text):
    // Text1 to Text5, grouped on all five, at least one of them not Null, in name order (then
    // address, telephone and the further texts).
    static Recordset parties(const QString& text);

    void clear();
    void setValues(const QString& name, const QString& address, const QString& telephone);
    QString name() const;
    QString address() const;
    QString telephone() const;

    bool PartyListFocus = false;

    QLineEdit* PartyNameTxt;
    QPlainTextEdit* PartyAddress;
    QLineEdit* PartyTel;
    DataList* PartyList;
    QLineEdit* AccCodeTxt;  // hidden: the name of the list source's current row
    OneShotTimer* PListTimer;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void PartyNameTxt_KeyUp();
    bool PartyNameTxt_KeyDown(int key);
    void PartyList_Click();
    void PartyList_DblClick();
    void PartyList_KeyDown(int& key);
    void PListTimer_Timer();
    void requery(const QString& text);
    void fillFromSource();
    void showKey();
    void showList();
    void hideList();

    PartyBlock m_block;
    QWidget* m_window;
    Recordset m_accCodes;
};
