#include "JourneyModel.h"

#include "NumberText.h"

std::string TimeLabel(int i) {
    std::string s = formatNumber(StepTime(i));
    // " .5" has its point second: put the "0" where the sign blank was.
    if (s.find('.') == 1) {
        s = std::string{'0', s[s.size() - 2], s.back()};
    }
    if (s.find('.') == std::string::npos) {
        s += ".0";
    }
    return s;
}
