// Handlers of the main window whose wiring is not built yet: each does nothing
// until its own code lands here.
#include "input/devezavi.h"

namespace morvik {


}  // namespace morvik
