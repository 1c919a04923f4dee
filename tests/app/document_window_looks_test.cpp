#include "app/application.h"
#include "app/parent.h"
#include "app_fixture.h"
#include "documents/document_form.h"
#include "ui/window_registry.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

#include <memory>

namespace {

class DocumentWindowLooksTest : public AppTest {
protected:
    DocumentWindowLooksTest() { registerAllWindows(WindowRegistry::instance()); }
};

QString captionOf(const QWidget* window, const QWidget* box)
{
    for (const QLabel* label : window->findChildren<QLabel*>()) {
        if (label->buddy() == box)
            return label->text();
    }
    return {};
}

// What each document window's own description gives it: the caption beside the remarks, the
// caption of the cancel box, and whether its number is dark blue (else the style's colour).
TEST_F(DocumentWindowLooksTest, EveryDocumentWindowHasItsCaptionsAndNumberColour)
{
    ASSERT_NE(logIn(1), nullptr);
    struct Case {
        const char* window;
        const char* remarks;
        const char* cancel;
        bool darkBlueNumber;
    };
    const Case cases[] = {
        {"AddInventory", "Remarks", "Cancel ", false},
        {"ReduceInventory", "Remarks", "Cancel ", false},
        {"InventoryTransfers", "Remarks", "Cancel ", false},
        {"PurchaseRequisitions", "Remarks", "Cancel ", false},
        {"PurchaseOrders", "Remarks", "Cancel ", false},
        {"GatePassesIn", "Remarks", "Cancel ", false},
        {"PurchaseBillsSimple", "Description", "Cancel", false},
        {"PurchaseReturns", "Description", "Cancel", false},
        {"SaleOrders", "Remarks", "Cancel ", true},
        {"DeliveryChallans", "Remarks", "Cancel", false},
        {"SaleInvoicesSimple", "Description", "Cancel", false},
        {"SaleReturns", "Description", "Cancel ", false},
        {"GatePassesOut", "Remarks", "Cancel ", false},
        {"InventoryIssueNotes", "Remarks", "Cancel ", false},
        {"MaterialReturns", "Remarks", "Cancel ", false},
        {"BillofMaterial", "Remarks", "Cancel ", false},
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
        EXPECT_EQ(form->DocNo->palette().color(QPalette::Text) == darkBlue, c.darkBlueNumber);
    }
    // No document window is left out.
    for (const QString& name : WindowRegistry::instance().registeredNames()) {
        std::unique_ptr<QWidget> window(WindowRegistry::instance().create(name));
        if (qobject_cast<DocumentForm*>(window.get())) {
            EXPECT_TRUE(listed.contains(name)) << name.toStdString();
        }
    }
}

} // namespace
