// Detaching the main window from the client API's callbacks.
#pragma once

class Widget;

// Stops the static callbacks from reaching `window` and waits until none
// that already reached it is still running. GUI thread, from the destructor.
void vyDetachCallbacks(Widget* window);
