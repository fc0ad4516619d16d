// The translation of the game's words: one QTranslator for the process, loaded before the
// application exists, since --help, the refusals and the no-desktop line are said before Qt is.
#include "Words.h"

#include <QString>
#include <QTranslator>

#include <cstdlib>
#include <memory>
#include <vector>

namespace tk {

namespace {

std::unique_ptr<QTranslator> translation;
std::string language;

// The languages the player asked for, most wanted first: LANGUAGE's list, or the one locale of
// LC_ALL, LC_MESSAGES or LANG, whichever is set first.
std::vector<std::string> wantedLanguages() {
    std::vector<std::string> wanted;
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value == nullptr || *value == '\0')
            continue;
        const std::string list = value;
        std::size_t begin = 0;
        while (begin <= list.size()) {
            const std::size_t end = std::min(list.find(':', begin), list.size());
            // ru_RU.UTF-8@latin is ru_RU: the encoding and the modifier say nothing of the words.
            std::string locale = list.substr(begin, end - begin);
            locale = locale.substr(0, locale.find_first_of(".@"));
            if (!locale.empty())
                wanted.push_back(locale);
            begin = end + 1;
        }
        break;
    }
    return wanted;
}

} // namespace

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
