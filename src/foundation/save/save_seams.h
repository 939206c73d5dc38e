#pragma once
// Connects the stores that other subsystems define as seams to the save file: the mail
// list seen by the player (key "Mail", stored as a "ServerMailList" record). Start-up calls
// it once; static-state resets undo it, so tests call it themselves.

namespace ashvale {

void InstallSaveBackedStores();

}  // namespace ashvale
