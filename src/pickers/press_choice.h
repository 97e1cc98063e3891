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

}  // namespace pickers
