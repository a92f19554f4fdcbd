// The driver's catalogue query: what a catalogue operation of the shared data object answers.
#include <optional>
#include <string>
#include <vector>

#include "app/Driver.h"
#include "app/GameCommands.h"
#include "core/CatalogueCommands.h"

namespace app {

// Registers the catalogue query, which passes its first word as the operation and the rest as
// arguments to CallCatalogue and answers the result unchanged.
void RegisterCatalogueCommand(Driver& driver) {
    driver.RegisterQuery("catalogue", 1, "catalogue OPERATION ARG...",
                         [](Driver& d, const std::vector<std::string>& a) -> std::optional<std::string> {
                             std::vector<std::string> args(a.begin() + 1, a.end());
                             std::string result, error;
                             if (!core::CallCatalogue(a[0], args, result, error)) {
                                 // Setting the error marks the line as bad, so both a plain
                                 // catalogue line and an expect on it end the script.
                                 d.Error("catalogue: " + error);
                                 return std::nullopt;
                             }
                             return result;
                         });
}

}  // namespace app
