#pragma once

// Calls every function of the client API in each form its callers use;
// returns the sum of the results.
int CallEveryForm();
