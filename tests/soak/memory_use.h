#pragma once
// The soak's own memory use, in kilobytes.

namespace soak {

long peakResidentKb();    // about the most the process has held so far
long currentResidentKb(); // what it holds now

} // namespace soak
