// The language switch of scene-authored texts, fonts, images, clips and dropdown choices ("en" and "kr").
#pragma once
#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace Localizer {

class LocalizerObject;

// Process-wide: the selected code survives scene loads; live localisers register themselves.
class LocalizerManager {
  public:
    static constexpr std::array<std::string_view, 2> Languages = {"en", "kr"};

    // The code last selected; empty until the first selection.
    static const std::string& SelectedLanguage();
    // Selects a supported code and pushes it to every live localiser in registration order; any other
    // code changes nothing.
    static void SetLanguage(std::string_view language);
    static void Register(LocalizerObject* obj);
    static void Remove(LocalizerObject* obj);
    static const std::vector<LocalizerObject*>& objects();

    // "kr" for a stored "Language" of 2, "en" for any other value.
    static std::string_view LanguageCode(int storedLanguage);
    // Selects the code of the plain store's "Language".
    static void SelectStoredLanguage();

    // Forgets the selection (tests; localisers stay registered until they are destroyed).
    static void ResetForTests();
};

}  // namespace Localizer
