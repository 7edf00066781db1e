// Built by the layering test in a subsystem's place: the kit and the runtime
// are in reach.
#include "kit/talking.h"
#include "runtime/world.h"
#include "worksheets/quiz/quiz.h"
