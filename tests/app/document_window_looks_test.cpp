/*
 * Checks the per-window looks of every document window: the caption beside the remarks box, the
 * cancel box's text, the colour of the document number, and how the remarks take Return and long
 * text. captionOf finds a box's caption through the label whose buddy it is. The test logs in
 * first, then builds each listed window directly from the registry. Finally it creates every
 * registered window and requires each DocumentForm among them to appear in the list.
 */
#include "app/application.h"
#include "app/parent.h"
#include "app_fixture.h"
#include "documents/document_form.h"
#include "ui/window_registry.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <memory>

namespace {

class DocumentWindowLooksTest : public AppTest {
protected:
    // Every window is registered on top of the base fixture's app windows, so the final sweep
    // covers them all.
    DocumentWindowLooksTest() { registerAllWindows(WindowRegistry::instance()); }
};

QString captionOf(const QWidget* window, const QWidget* box)
{
    // The first label whose buddy is the box wins. A box with no such label gives an empty string.
    for (const QLabel* label : window->findChildren<QLabel*>()) {
        if (label->buddy() == box)
            return label->text();
    }
    return {};
}

// What each document window's own description gives it: the caption beside the remarks and
// whether they take several lines, the caption of the cancel box, and whether its number is
// dark blue (else the style's colour).
TEST_F(DocumentWindowLooksTest, EveryDocumentWindowHasItsCaptionsAndNumberColour)
{
    // User 1 with an empty password must log in before any window is built.
    ASSERT_NE(logIn(1), nullptr);
    struct Case {
        const char* window;
        const char* remarks;
        const char* cancel;
        bool darkBlueNumber;
        bool remarksLines = false;  // the remarks take several lines
    };
    // Some cancel captions end in a space and others do not; they are compared exactly.
    const Case cases[] = {
        {"AddInventory", "Remarks", "Cancel ", false},
        {"ReduceInventory", "Remarks", "Cancel ", false},
        {"InventoryTransfers", "Remarks", "Cancel ", false},
        {"PurchaseRequisitions", "Remarks", "Cancel ", false},
        {"PurchaseOrders", "Remarks", "Cancel ", false, true},
        {"GatePassesIn", "Remarks", "Cancel ", false},
        {"PurchaseBillsSimple", "Description", "Cancel", false},
        {"PurchaseReturns", "Description", "Cancel", false},
        {"SaleOrders", "Remarks", "Cancel ", true},
        {"DeliveryChallans", "Remarks", "Cancel", false},
        {"SaleInvoicesSimple", "Description", "Cancel", false, true},
        {"SaleReturns", "Description", "Cancel ", false, true},
        {"GatePassesOut", "Remarks", "Cancel ", false},
        {"InventoryIssueNotes", "Remarks", "Cancel ", false},
        {"MaterialReturns", "Remarks", "Cancel ", false},
        {"BillofMaterial", "Remarks", "Cancel ", false, true},
        {"ProductionNotes", "Remarks", "Cancel ", true},
        {"Production", "Remarks", "Cancel", false},
    };
    const QColor darkBlue(0, 0, 192);
    QStringList listed;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window);
        listed << QString::fromLatin1(c.window);
        std::unique_ptr<QWidget> window(WindowRegistry::instance().create(listed.last()));
        auto* form = qobject_cast<DocumentForm*>(window.get());
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(captionOf(form, form->Desc).toStdString(), c.remarks);
        EXPECT_EQ(form->CancelOption->text().toStdString(), c.cancel);
        // Only exact equality with (0, 0, 192) counts as dark blue; any other colour is taken as
        // the style's.
        EXPECT_EQ(form->DocNo->palette().color(QPalette::Text) == darkBlue, c.darkBlueNumber);
        // Enter starts a new line only in remarks of several lines; either holds 250 characters.
        form->show();
        form->Desc->setFocus();
        QTest::keyClicks(form->Desc, QStringLiteral("first"));
        QTest::keyClick(form->Desc, Qt::Key_Return);
        QTest::keyClicks(form->Desc, QStringLiteral("second"));
        // In single-line remarks Return adds nothing, so the two typed words run together.
        EXPECT_EQ(form->Desc->text(), c.remarksLines ? "first\nsecond" : "firstsecond");
        EXPECT_EQ(form->Desc->lines() > 1, c.remarksLines);
        // With the text selected, the 260 typed characters replace it, and the box keeps only the
        // first 250.
        form->Desc->selectAll();
        QTest::keyClicks(form->Desc, QString(260, QLatin1Char('x')));
        EXPECT_EQ(form->Desc->text().size(), 250);
    }
    // No document window is left out.
    for (const QString& name : WindowRegistry::instance().registeredNames()) {
        std::unique_ptr<QWidget> window(WindowRegistry::instance().create(name));
        // Windows that are not document forms are created only to be skipped, and unique_ptr
        // destroys them.
        if (qobject_cast<DocumentForm*>(window.get())) {
            EXPECT_TRUE(listed.contains(name)) << name.toStdString();
        }
    }
}

} // namespace
