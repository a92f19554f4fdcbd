// The start-up scene's controller: construction and its table of named calls.
#include "core/LoadingScript.h"

LoadingScript::LoadingScript() { BindRestoreCalls(); }
