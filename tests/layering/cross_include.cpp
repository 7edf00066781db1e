// Built by the layering test in a subsystem's place: another subsystem's
// header is out of reach, so this must not compile.
#include "worksheets/matching/matching.h"
