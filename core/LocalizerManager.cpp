// The language selection and the list of live localisers.
#include "core/LocalizerManager.h"

#include <algorithm>

#include "core/LocalizerObject.h"
#include "core/Stores.h"

namespace Localizer {
namespace {
// Holds the selected code and the localisers to tell about it, both as process-wide statics behind
// accessors. Localisers add themselves on waking and leave on destruction; SetLanguage stores a
// supported code and then calls them in the order they registered. The pointers are borrowed, so
// an object must be removed before it dies.
std::string& Selected() {
    static std::string selected;
    return selected;
}
std::vector<LocalizerObject*>& Objects() {
    static std::vector<LocalizerObject*> objects;
    return objects;
}
bool Registered(LocalizerObject* obj) {
    const auto& list = Objects();
    return std::find(list.begin(), list.end(), obj) != list.end();
}
}  // namespace

const std::string& LocalizerManager::SelectedLanguage() { return Selected(); }

void LocalizerManager::SetLanguage(std::string_view language) {
    if (std::find(Languages.begin(), Languages.end(), language) == Languages.end()) return;
    // Stored before the loop: a localiser that wakes during it is not in the snapshot but reads
    // the new code in its own Awake.
    Selected() = std::string(language);
    // A switch may create or destroy localisers; the ones gone meanwhile are skipped.
    const std::vector<LocalizerObject*> snapshot = Objects();
    const std::string code = Selected();
    for (LocalizerObject* obj : snapshot)
        if (Registered(obj)) obj->SetLanguage(code);
}

void LocalizerManager::Register(LocalizerObject* obj) {
    if (obj && !Registered(obj)) Objects().push_back(obj);
}

void LocalizerManager::Remove(LocalizerObject* obj) {
    auto& list = Objects();
    // An absent pointer is no error, which matters because OnDestroy and the destructor both call
    // this.
    list.erase(std::remove(list.begin(), list.end(), obj), list.end());
}

const std::vector<LocalizerObject*>& LocalizerManager::objects() { return Objects(); }

std::string_view LocalizerManager::LanguageCode(int storedLanguage) {
    return storedLanguage == 2 ? "kr" : "en";
}

void LocalizerManager::SelectStoredLanguage() {
    SetLanguage(LanguageCode(core::Plain().GetInt("Language", 0)));
}

void LocalizerManager::ResetForTests() { Selected().clear(); }

}  // namespace Localizer
