// The elapsed-time label: every step of a run reads back to its minutes with one decimal, and
// any int at all gives a label with one decimal and no fault.
#include "JourneyModel.h"
#include "NumberText.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

[[noreturn]] void Fail(const char *what, int i, const std::string &label) {
    std::fprintf(stderr, "%s\n  step: %d\n  label: \"%s\"\n", what, i, label.c_str());
    std::abort();
}

// The label of a step of a run, built from its whole tenths of a minute: " 12.3", and below
// one minute "0.7" with the leading "0" in place of the sign blank.
std::string ExpectedRunLabel(int i) {
    const int tenths = 600 - i;
    const int whole = tenths / 10;
    const int tenth = tenths % 10;
    if (whole == 0 && tenth != 0)
        return "0." + std::to_string(tenth);
    return " " + std::to_string(whole) + "." + std::to_string(tenth);
}

void CheckRunStep(int i) {
    const std::string label = TimeLabel(i);
    if (label != ExpectedRunLabel(i))
        Fail("the label of a run's step is not its minutes with one decimal", i, label);
    if (readNumber(label) != (600 - i) / 10.0)
        Fail("the label of a run's step does not read back to its minutes", i, label);
}

void CheckAnyStep(int i) {
    const std::string label = TimeLabel(i);
    const std::size_t point = label.find('.');
    if (point == std::string::npos || point + 2 != label.size())
        Fail("a label without exactly one decimal", i, label);
    // Steps before a run's start give minutes between -1 and 0; their sign gives way to the
    // leading "0" just as the blank does, so they read back without it.
    const double minutes = (600.0 - i) / 10.0;
    const double wanted = minutes < 0 && minutes > -1 ? -minutes : minutes;
    if (readNumber(label) != wanted)
        Fail("a label does not read back to its minutes", i, label);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
    for (int i = FirstWalk.first; i >= SecondWalk.last; --i)
        CheckRunStep(i);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    if (size < sizeof(std::int32_t))
        return 0;
    std::int32_t i;
    std::memcpy(&i, data, sizeof i);
    CheckAnyStep(i);
    // The same bytes as a step of a run, so every step is reached whatever the input.
    const std::uint32_t offset = static_cast<std::uint32_t>(i) % 501;
    CheckRunStep(SecondWalk.last + static_cast<int>(offset));
    return 0;
}
