#pragma once

// A small reference set of presses and formats whose cheapest choices are worked out by
// hand, shared by the engine's tests and zelcalc's.

#include <string>
#include <vector>

#include "costing/best_press.h"
#include "costing/order.h"
#include "costing/print_part.h"

namespace costing {

// 15 000 squares of 100 × 100, 4+0, no gaps or margins, paper of 100 g/m² at 200 a kilo;
// printed now on the large press in its mode "Стандарт". Nothing costs but paper, press
// hours and the overheads of the small press.
inline PrintPart squares() {
    PrintPart part = newPrintPart();
    part.LENIZD = 100;
    part.WIDIZD = 100;
    part.PLOTNLIST = 100;
    part.CENALIST = 200;
    part.EDIZMLIST = 0;
    part.PAINTLEFT = 4;
    part.PAINTRIGHT = 0;
    part.KODPRINT = 1;
    part.NAMEPRINT = "Большая";
    part.PAINTPRINT = 4;
    part.MAXSPEEDPRINT = 1000;
    part.COSTHOURPRINT = 1000;
    part.SPEEDPRINT = 1000;
    part.KOEFPRINT = 1;
    part.TIPNAKL = 2;
    part.NAKLRASX = 0;
    return part;
}

inline OrderHeader run() {
    OrderHeader order;
    order.TIRAZ = 15000;
    return order;
}

inline Press press(double kod, std::string name, double len, double wid, double maxSpeed,
                   double hourCost) {
    Press p;
    p.KOD = kod;
    p.NAME = std::move(name);
    p.LEN = len;
    p.WID = wid;
    p.PAINT = 4;
    p.MAXSPEED = maxSpeed;
    p.COST = hourCost;
    p.TIPNAKL = 2;
    return p;
}

// The large press takes every sheet; the small one is dearer by the hour but charges 100
// an hour of overheads from its band; the slow one has no mode of the part's name and
// spoils 10 % of the run in make-ready; the narrow one takes no press format.
inline std::vector<Press> presses() {
    Press large = press(1, "Большая", 1020, 720, 1000, 1000);
    large.modes = {{"Медленный", 500, 1}, {"Стандарт", 1000, 1}};
    Press small = press(2, "Малая", 520, 360, 2000, 950);
    small.modes = {{"Быстрый", 2000, 1.5}, {"Стандарт", 1000, 1}};
    small.TIPNAKL = 1;
    small.overheadBands = {{0, 5000, 100}};
    Press slow = press(3, "Тихая", 600, 400, 500, 600);
    slow.modes = {{"Эконом", 100, 1}};
    slow.wasteBands = {{0, 10000, 10}};
    slow.PRILAD1PLAST = 5;
    return {large, small, slow, press(4, "Узкая", 400, 300, 3000, 10)};
}

inline const std::vector<Format> kPressFormats{{"F1", 500, 300}, {"F2", 1000, 500}};
inline const std::vector<Format> kParentFormats{{"P1", 1000, 600}, {"P2", 700, 500}};

}  // namespace costing
