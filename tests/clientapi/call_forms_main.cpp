// Links the call forms against one implementation of the client API. Run
// without arguments it calls nothing, so it is safe with the real library.
#include "call_forms.h"

int main(int argc, char**) {
    if (argc > 1)
        CallEveryForm();
    return 0;
}
