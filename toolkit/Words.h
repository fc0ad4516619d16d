// The game's own words in the player's language: its help, its refusals and its failure messages,
// in English as written and in the languages of translations/ (Qt's .ts, compiled to .qm).
// The captions and window titles are the game's own and are never translated.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <vector>

namespace tk {

// Marks TEXT, written where a Qt header cannot be seen (an edition's help), as a message of
// CONTEXT for lupdate; it is TEXT itself, looked up later with translatedText().
#define TK_WORDS(context, text) text

// TEXT of CONTEXT in the player's language, or TEXT where there is no translation of it.
std::string translatedText(const char* context, const std::string& text);

// The same for a literal TEXT, which lupdate finds here: the build tells it that this is Qt's
// translate(). translatedText() is for a text written elsewhere (an edition's help).
inline std::string translated(const char* context, const char* text) { return translatedText(context, text); }

// TEXT with %1, %2, ... replaced by the ARGUMENTS in order, as QString::arg() does for a message:
// all at once, so an argument holding "%2" stays as it is.
std::string filledIn(const std::string& text, std::initializer_list<std::string> arguments);

// The longest locale name the game takes ("ca_ES.UTF-8@valencia" is 20), and the longest list
// of them LANGUAGE may hold.
inline constexpr std::size_t kLongestLocaleName = 64;
inline constexpr std::size_t kLongestLanguageList = 16 * (kLongestLocaleName + 1);

// Whether VALUE is a locale name, language[_territory][.codeset][@modifier] at most
// kLongestLocaleName bytes long (C and POSIX too), or, where LIST, a list of them separated by ':'
// (LANGUAGE's) at most kLongestLanguageList long; VALUE is looked at no further than that.
bool isLocaleValue(const char* value, bool list = false);

// The languages the player asks for, most wanted first, without the codeset and the modifier
// ("ru_RU"): LANGUAGE's list, or the one locale of LC_ALL, LC_MESSAGES or LANG, whichever is set
// and not empty first. A value that is no locale name language[_territory][.codeset][@modifier]
// (or, in LANGUAGE, no list of them), or is longer than one can be, asks for none: no file is
// looked for under a name made of it.
std::vector<std::string> wantedLanguages();

// Loads the translation of the player's language from FOLDER (mimzel_<language>.qm): the first of
// LANGUAGE (a list, "ru:en"), LC_ALL, LC_MESSAGES and LANG that is set and not empty says which.
// English, C and POSIX, or no file for the language, leave the words as written. Before this,
// and in the tests, every text is English.
void loadTranslation(const std::string& folder);

// The language of the translation loaded ("ru_RU"), empty for English: the failure dialog's own
// button takes Qt's translation for it.
std::string loadedLanguage();

} // namespace tk
