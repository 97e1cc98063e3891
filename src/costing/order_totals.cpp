/*
 * Sums the calculated print parts and the pre-press and post-press work lines into the order
 * header's cost price, hours and price. CalcOrderTotals first fills the post-press line totals. It
 * then adds each counted part's money and hours, and sums the two work lists. Finally it passes
 * the cost price and the stored hours to priceFromCostAndHours, which derives profit, VAT, price
 * and the prices per copy. RecalcProfit reruns only that last step from the header's stored sums,
 * so CalcOrderTotals must have run before it.
 */
#include "costing/order_totals.h"

#include "costing/rounding.h"

namespace costing {

namespace {

constexpr double kProfitPercentOfCost = 0;  // OBSH.TIPRENTAB 0 "В процентах"
constexpr double kVatOnCostAndProfit = 1;   // OBSH.TIPNDS 1

// The order's running sums take each print part's amounts one after another, in the
// order of the estimate.
double addPrintingCost(double total, const PrintPart& p) {
    // Each money column is added to the running total in turn, so the sum over several parts keeps
    // the estimate's order of additions. PrintPartCost uses this same column list, starting from
    // zero.
    return total + p.CENAPHOTOV + p.CENAPLAST + p.COSTOSNMATER + p.COSTVSPOMMATER + p.COSTTRUDITOG +
           p.COSTAMORT + p.COSTENERGY + p.COSTNAKLRASX + p.COSTCHIM + p.COSTLAKIR + p.COSTPRIPR +
           p.COSTFALTS + p.COSTREZKA + p.COSTLISTPOD + p.COSTVYS + p.COSTSKLEIKA + p.COSTSHIVKA +
           p.COSTTISN + p.COSTNAKLLAKIR + p.COSTNAKLPRIPR + p.COSTNAKLFALTS + p.COSTNAKLREZKA +
           p.COSTNAKLLISTPOD + p.COSTNAKLVYS + p.COSTNAKLSKLEIKA + p.COSTNAKLSHIVKA +
           p.COSTNAKLTISN + p.CENAKLISH + p.CENAKONGR + p.CENAFOLG + p.CENASHTAMP;
}

double addPrintingHours(double total, const PrintPart& p) {
    // Adds every time column of the part (press, each finishing operation, films, plates,
    // embossing and the stamp) with no rounding in between, unlike the work lines.
    return total + p.KOLHOURPRINT + p.KOLHOURLAKIR + p.KOLHOURPRIPR + p.KOLHOURFALTS +
           p.KOLHOURREZKA + p.KOLHOURVYS + p.KOLHOURSKLEIKA + p.KOLHOURSHIVKA + p.KOLHOURLISTPOD +
           p.TIMEALLPHOTOV + p.TIMEALLPLAST + p.KOLHOURTISN + p.TIMESHTAMP;
}

// Sheet and box orders are calculated in a window with a single print part.
std::span<const PrintPart> countedParts(std::span<const PrintPart> parts, std::size_t currentPart,
                                        ProductFamily family) {
    // A currentPart past the end gives an empty span, so the printing cost and hours become 0
    // instead of reading past the list.
    if (family == ProductFamily::Sheet || family == ProductFamily::Box) {
        return currentPart < parts.size() ? parts.subspan(currentPart, 1)
                                          : std::span<const PrintPart>{};
    }
    // Every other family counts all of its parts.
    return parts;
}

void priceFromCostAndHours(OrderHeader& order, const Settings& settings, double hours) {
    // Example: RENT 20 on SEBES 1000 gives RENTCENA 200 in the percent mode; in the other mode,
    // with 12.5 hours, it gives 250.
    order.RENTCENA = settings.TIPRENTAB == kProfitPercentOfCost
                         ? roundToCents(order.RENT * order.SEBES / 100)
                         : roundToCents(order.RENT * hours);
    // Example: with TIPNDS 1, NDS 20 on SEBES 1000 plus RENTCENA 200 gives NDSCENA 240; with any
    // other mode it is 20 percent of the 1000, that is 200.
    order.NDSCENA = settings.TIPNDS == kVatOnCostAndProfit
                        ? roundToCents(settings.NDS * (order.SEBES + order.RENTCENA) / 100)
                        : roundToCents(settings.NDS * order.SEBES / 100);
    order.STOIM = order.SEBES + order.RENTCENA + order.NDSCENA;
    // A KURS of 0 gives 0 in the additional currency rather than dividing by zero.
    order.STOIMDOPVAL = order.KURS == 0 ? 0.0 : roundToCents(order.STOIM / order.KURS);
    // A run of 0 leaves both prices per copy at 0.
    if (order.TIRAZ == 0) {
        order.EXEMP = 0;
        order.EXEMPDOPVAL = 0;
    } else {
        order.EXEMP = roundToCents(order.STOIM / order.TIRAZ);
        order.EXEMPDOPVAL = roundToCents(order.STOIMDOPVAL / order.TIRAZ);
    }
}

// These are the header's values as CalcOrderTotals last wrote them; RecalcProfit depends on them
// being current.
double storedHours(const OrderHeader& order) {
    return order.TIMEDOPECH + order.TIMEPRINT + order.TIMEPOSTPECH;
}

}  // namespace

double PrintPartCost(const PrintPart& part) {
    return addPrintingCost(0, part);
}

// Example: TIMEOPER 0.05 and KOLVO 1000 give ALLTIME 50.
void CalcWorkLineTotals(Work& work) {
    work.ALLTIME = roundToCents(work.TIMEOPER * work.KOLVO);
    work.ALLCENA = roundToCents(work.CENA * work.KOLVO);
}

void CalcOrderTotals(OrderHeader& order, std::span<const PrintPart> parts, std::size_t currentPart,
                     std::span<const Work> prepress, std::span<Work> postpress,
                     const Settings& settings, ProductFamily family) {
    // Post-press totals are refreshed here so that changed copy counts reach the sums below;
    // pre-press ALLCENA and ALLTIME must already be up to date.
    for (Work& work : postpress) {
        CalcWorkLineTotals(work);
    }

    double printCost = 0;
    double printHours = 0;
    for (const PrintPart& part : countedParts(parts, currentPart, family)) {
        printCost = addPrintingCost(printCost, part);
        printHours = addPrintingHours(printHours, part);
    }
    order.COSTPRINT = printCost;
    order.TIMEPRINT = printHours;

    // Money is summed as it stands; hours are kept to cents after every line.
    double prepressCost = 0;
    double prepressHours = 0;
    for (const Work& work : prepress) {
        prepressCost += work.ALLCENA;
        prepressHours = roundToCents(prepressHours + work.ALLTIME);
    }
    order.COSTDOPECH = prepressCost;
    order.TIMEDOPECH = prepressHours;

    double postpressCost = 0;
    double postpressHours = 0;
    for (const Work& work : postpress) {
        postpressCost += work.ALLCENA;
        postpressHours = roundToCents(postpressHours + work.ALLTIME);
    }
    order.COSTPOSTPECH = postpressCost;
    order.TIMEPOSTPECH = postpressHours;

    // Read back from the header, which now holds the three time sums just stored.
    const double hours = storedHours(order);
    // The rent is shown beside the totals; it is no part of the cost price.
    order.COSTRENT = settings.COSTRENT * hours;
    order.SEBES = order.COSTDOPECH + order.COSTPRINT + order.COSTPOSTPECH;
    priceFromCostAndHours(order, settings, hours);
}

// The header's SEBES and stored hours are used as they stand; only the profit and what follows
// from it change.
void RecalcProfit(OrderHeader& order, const Settings& settings) {
    priceFromCostAndHours(order, settings, storedHours(order));
}

}  // namespace costing
