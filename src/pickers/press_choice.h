#pragma once

namespace zel {
class Dataset;
}

namespace pickers {

// Copies the current press of `presses` into the current print part: its name, power,
// colours, speeds, make-ready and wash-up times, amortisation, auxiliary labour, hourly
// cost, chemistry and overhead kind; the speed and cost coefficient come from the current
// printing mode of `modes`, or are the press's top speed and 1 when it has no modes.
// The print part is put into editing first; with no press it is left as it was.
void writePressChoice(zel::Dataset& printPart, const zel::Dataset& presses, zel::Dataset& modes);

// The row of `modes` (the printing modes of the current press of `presses`) the choice
// opens on, so that "Выбрать" never takes a mode nobody looked at: the mode the print part
// already has when it is printed on that press (its speed and cost coefficient), else the
// mode of coefficient 1, else the first; -1 when the press has no modes.
int defaultModeRow(zel::Dataset& modes, const zel::Dataset& printPart, const zel::Dataset& presses);

}  // namespace pickers
