#include "demo_pricing.h"

#include "core/data_module.h"
#include "core/fb/error.h"
#include "core/schema/columns.h"
#include "core/schema/schema.h"
#include "records/order_calculation.h"

namespace zeldb {
namespace {

using costing::ProductFamily;
namespace col = zel::col;

// The datasets of one order at a time, shaped as the wizard sees them: the order's print
// parts in tab order, its pre-press and post-press works in list order.
class OrderPricing : public zel::DataModule {
  public:
    OrderPricing() {
        orders = editable("Orders", "select * from ZAKAZ order by KOD", "ZAKAZ");
        printParts = editable(
            "PrintParts", "select * from ZAKPRINT where KOD_ZAKAZ=:KOD order by TIP", "ZAKPRINT");
        prepress = editable("Prepress",
                            "select * from DOPOSTPECH where KOD_ZAKAZ=:KOD and TIP=0 order by NUM",
                            "DOPOSTPECH");
        postpress = editable("Postpress",
                             "select * from DOPOSTPECH where KOD_ZAKAZ=:KOD and TIP=1 order by NUM",
                             "DOPOSTPECH");
        settings = addDataset(QStringLiteral("Settings"), QStringLiteral("select * from OBSH"));
        for (zel::Dataset* detail : {printParts, prepress, postpress}) {
            detail->setMaster(orders);
        }
    }

    zel::Dataset* orders;
    zel::Dataset* printParts;
    zel::Dataset* prepress;
    zel::Dataset* postpress;
    zel::Dataset* settings;

  private:
    zel::Dataset* editable(const char* name, const char* sql, const char* table) {
        zel::Dataset* dataset = addDataset(QString::fromLatin1(name), QString::fromLatin1(sql));
        dataset->setUpdateTable(zel::schema::table(QString::fromLatin1(table)), QString());
        return dataset;
    }
};

void priceCurrentOrder(OrderPricing& data) {
    const int family = data.orders->asInt(col::zakaz::TIPPROD);
    if (family < 0 || family > 3) {
        return;
    }
    const auto productFamily = static_cast<ProductFamily>(family);
    zel::records::calculatePrintParts(*data.printParts, *data.orders, *data.settings,
                                      productFamily);
    zel::records::storeLineTotals(*data.prepress);
    zel::records::calculateOrderTotals(*data.orders, *data.printParts, *data.prepress,
                                       *data.postpress, *data.settings, productFamily);
}

}  // namespace

void priceAllOrders(const QString& location, const std::function<void()>& betweenOrders) {
    OrderPricing data;
    try {
        data.connectTo(location);
        data.transaction().start();
        data.settings->open();
        data.orders->open();
        // The details follow the order from here on, each at its first row, as the
        // wizard finds them: a sheet or box order counts that one print part.
        for (zel::Dataset* detail : {data.printParts, data.prepress, data.postpress}) {
            detail->open();
        }
        const int count = data.orders->recordCount();
        for (int row = 0; row < count; ++row) {
            betweenOrders();
            data.orders->moveTo(row);
            priceCurrentOrder(data);
        }
        data.closeAll();
        data.transaction().commit();
    } catch (const zel::DatasetError& error) {
        throw fb::Error(QString::fromUtf8(error.what()));
    }
}

}  // namespace zeldb
