// The headless driver's "catalogue OPERATION ARG..." command: calls a catalogue operation of GameData by
// name.
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace core {

// Calls the catalogue operation named `operation` on GameData::Instance() with the integers parsed from
// `args` and puts what it returns into `result` as text (a text as it stands, a number in decimal). Returns
// false with `error` set for an unknown operation or missing, extra or malformed arguments.
bool CallCatalogue(std::string_view operation, const std::vector<std::string>& args, std::string& result,
                   std::string& error);

// Names of every operation CallCatalogue knows, in a fixed order.
std::vector<std::string_view> CatalogueOperationNames();

}  // namespace core
