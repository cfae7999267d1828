#pragma once

#include <functional>
#include <string>
#include <vector>

namespace platform {

// Breaks a text into lines at spaces so each fits a width, as a reader expects of a short hint: the
// lines are filled in turn, except that a last line of one word takes the word before it along when
// it can, rather than leave the word alone on its line. Line feeds in the text always break.
class LineBreaker {
public:
    // The width of a piece of text, in the units of `width`.
    using Measure = std::function<int(const std::string&)>;

    static std::vector<std::string> lines(const std::string& text, int width, const Measure& measure);
    static std::string joined(const std::vector<std::string>& lines);

private:
    static std::vector<std::string> paragraph(const std::string& text, int width, const Measure& measure);
    static void keepCompany(std::vector<std::vector<std::string>>& lines, int width, const Measure& measure);
};

} // namespace platform
