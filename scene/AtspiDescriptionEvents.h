#pragma once

// On the Linux accessibility bus, Qt 6.4 announces a changed description with the object itself
// where the new text belongs, and a screen reader (Orca) then has nothing to speak. This puts
// the description's text into the announcement: a change of description goes out as the bus
// expects it, every other event as Qt sends it. Without the bus it changes nothing.
void sendDescriptionTextOnAtspi();
