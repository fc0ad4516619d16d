// The translation of the game's words: one QTranslator for the process, loaded before the
// application exists, since --help, the refusals and the no-desktop line are said before Qt is.
#include "Words.h"

#include <QString>
#include <QTranslator>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string_view>
#include <vector>

namespace tk {

namespace {

std::unique_ptr<QTranslator> translation;
std::string language;

bool lower(char c) { return c >= 'a' && c <= 'z'; }
bool upper(char c) { return c >= 'A' && c <= 'Z'; }
bool digit(char c) { return c >= '0' && c <= '9'; }

// The number of characters at the start of TEXT that CHARACTER takes, at most LONGEST.
template <typename Test> std::size_t run(std::string_view text, Test character, std::size_t longest) {
    std::size_t n = 0;
    while (n < text.size() && n < longest && character(text[n]))
        ++n;
    return n;
}

// Whether NAME is a locale name: language[_territory][.codeset][@modifier], the language two or
// three small letters (ISO 639) or C or POSIX, the territory two capitals or three digits, the
// codeset and the modifier letters, digits and a few signs, the whole at most kLongestLocaleName.
bool isLocaleName(std::string_view name) {
    if (name.size() > kLongestLocaleName)
        return false;
    std::size_t at = 0;
    if (name.rfind("POSIX", 0) == 0)
        at = 5;
    else if (name.rfind("C", 0) == 0)
        at = 1;
    else if (const std::size_t language = run(name, lower, 3); language >= 2)
        at = language;
    else
        return false;
    if (at < name.size() && name[at] == '_' && at > 1) {
        const std::string_view rest = name.substr(at + 1);
        const std::size_t territory = run(rest, upper, 2) == 2 ? 2 : run(rest, digit, 3) == 3 ? 3 : 0;
        if (territory == 0)
            return false;
        at += 1 + territory;
    }
    const auto codesetCharacter = [](char c) { return lower(c) || upper(c) || digit(c) || c == '-' || c == '_'; };
    const auto modifierCharacter = [](char c) { return lower(c) || upper(c) || digit(c) || c == '-'; };
    if (at < name.size() && name[at] == '.') {
        const std::size_t codeset = run(name.substr(at + 1), codesetCharacter, kLongestLocaleName);
        if (codeset == 0)
            return false;
        at += 1 + codeset;
    }
    if (at < name.size() && name[at] == '@') {
        const std::size_t modifier = run(name.substr(at + 1), modifierCharacter, kLongestLocaleName);
        if (modifier == 0)
            return false;
        at += 1 + modifier;
    }
    return at == name.size();
}

} // namespace

bool isLocaleValue(const char* value, bool list) {
    const std::size_t longest = list ? kLongestLanguageList : kLongestLocaleName;
    const std::string_view text(value, ::strnlen(value, longest + 1));
    if (text.size() > longest)
        return false;
    for (std::size_t begin = 0; begin <= text.size();) {
        const std::size_t end = list ? std::min(text.find(':', begin), text.size()) : text.size();
        const std::string_view locale = text.substr(begin, end - begin);
        if (!isLocaleName(locale) && !(list && locale.empty()))
            return false;
        begin = end + 1;
    }
    return true;
}

std::vector<std::string> wantedLanguages() {
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value == nullptr || *value == '\0')
            continue;
        // Looked at no further than a list of locale names can be long.
        const std::string_view list(value, ::strnlen(value, kLongestLanguageList + 1));
        if (list.size() > kLongestLanguageList)
            return {};
        std::vector<std::string> wanted;
        std::size_t begin = 0;
        while (begin <= list.size()) {
            const std::size_t end = std::min(list.find(':', begin), list.size());
            const std::string_view locale = list.substr(begin, end - begin);
            begin = end + 1;
            if (locale.empty())
                continue;
            // A list only in LANGUAGE; anything that is no locale name means no translation.
            if (!isLocaleName(locale) || (end < list.size() && std::string_view(variable) != "LANGUAGE"))
                return {};
            // ru_RU.UTF-8@latin is ru_RU: the encoding and the modifier say nothing of the words.
            wanted.emplace_back(locale.substr(0, locale.find_first_of(".@")));
        }
        return wanted;
    }
    return {};
}

std::string translatedText(const char* context, const std::string& text) {
    if (!translation)
        return text;
    const QString found = translation->translate(context, text.c_str());
    return found.isEmpty() ? text : found.toStdString();
}

std::string filledIn(const std::string& text, std::initializer_list<std::string> arguments) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char next = i + 1 < text.size() ? text[i + 1] : '\0';
        const std::size_t n = static_cast<std::size_t>(next - '1');
        if (text[i] == '%' && next >= '1' && next <= '9' && n < arguments.size()) {
            out += *(arguments.begin() + n);
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

void loadTranslation(const std::string& folder) {
    translation.reset();
    language.clear();
    for (const std::string& wanted : wantedLanguages()) {
        // English is the text as written; C and POSIX are no language at all.
        if (wanted == "C" || wanted == "POSIX" || wanted.rfind("en", 0) == 0)
            return;
        auto candidate = std::make_unique<QTranslator>();
        // ru_RU tries mimzel_ru_RU.qm, then mimzel_ru.qm.
        if (candidate->load(QStringLiteral("mimzel_") + QString::fromStdString(wanted),
                            QString::fromStdString(folder))) {
            translation = std::move(candidate);
            language = wanted;
            return;
        }
    }
}

std::string loadedLanguage() { return language; }

} // namespace tk
