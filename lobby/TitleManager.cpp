// The lobby hub: construction, its table of named calls and what it shows the inspector.
#include "lobby/TitleManager.h"

TitleManager::TitleManager() { BindSaveCalls(); }

void TitleManager::Inspect(engine::FieldList& fields) const { InspectSave(fields); }
