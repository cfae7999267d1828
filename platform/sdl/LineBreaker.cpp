/*
 * Splits text at line feeds into paragraphs, fills each paragraph's lines word by word, then
 * adjusts its last line. The caller's measure decides what fits, and a whole candidate line is
 * measured each time rather than a sum of word widths.
 */
#include "platform/sdl/LineBreaker.h"

#include <sstream>

namespace platform {

namespace {

using Words = std::vector<std::string>;

std::string spaced(const Words& words) {
    std::string line;
    for (const std::string& word : words) {
        line += line.empty() ? word : " " + word;
    }
    return line;
}

// Runs of spaces and tabs vanish here, so words are later rejoined with single spaces.
Words wordsOf(const std::string& text) {
    Words words;
    std::istringstream in(text);
    for (std::string word; in >> word;) {
        words.push_back(word);
    }
    return words;
}

} // namespace

std::vector<std::string> LineBreaker::lines(const std::string& text, int width, const Measure& measure) {
    std::vector<std::string> all;
    std::istringstream in(text);
    // A final line feed adds no line after it, and an empty text gives no lines at all.
    for (std::string paragraphText; std::getline(in, paragraphText);) {
        for (std::string& line : paragraph(paragraphText, width, measure)) {
            all.push_back(std::move(line));
        }
    }
    return all;
}

std::string LineBreaker::joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        text += text.empty() ? line : "\n" + line;
    }
    return text;
}

std::vector<std::string> LineBreaker::paragraph(const std::string& text, int width, const Measure& measure) {
    // Starting with one empty line means a blank paragraph comes out as one blank line.
    std::vector<Words> lines(1);
    for (std::string& word : wordsOf(text)) {
        Words& line = lines.back();
        Words longer = line;
        longer.push_back(word);
        // A word wider than the limit still gets a line of its own; it is never split.
        if (!line.empty() && measure(spaced(longer)) > width) {
            lines.push_back({std::move(word)});
        } else {
            line = std::move(longer);
        }
    }
    keepCompany(lines, width, measure);
    std::vector<std::string> out;
    for (const Words& line : lines) {
        out.push_back(spaced(line));
    }
    return out;
}

void LineBreaker::keepCompany(std::vector<std::vector<std::string>>& lines, int width,
                              const Measure& measure) {
    // The line before needs three words so that two remain: "one two three" over "four" becomes
    // "one two" over "three four".
    if (lines.size() < 2 || lines.back().size() != 1 || lines[lines.size() - 2].size() < 3) {
        return;
    }
    Words& before = lines[lines.size() - 2];
    Words last{before.back(), lines.back().front()};
    if (measure(spaced(last)) <= width) {
        before.pop_back();
        lines.back() = std::move(last);
    }
}

} // namespace platform
