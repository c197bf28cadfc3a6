// Numbers are shown and read with "." and "," whatever the user's locale: Qt sets the C locale
// from the environment, so a comma-decimal locale must not leak into formats or parsing.
#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <string>

#include "support/format.h"
#include "support/numeric.h"
#include "support/parse.h"

namespace torvel {
namespace {

// Makes a German locale in the build folder, where the system can compile one.
bool UseGermanLocale() {
    const std::string folder = std::string(TORVEL_BUILD_DIR) + "/locale";
    const std::string command = "mkdir -p '" + folder + "' && localedef -i de_DE -f UTF-8 '" +
                                folder + "/de_DE.UTF-8' >/dev/null 2>&1";
    if (std::system(command.c_str()) != 0) return false;
    setenv("LOCPATH", folder.c_str(), 1);
    return std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr;
}

TEST(LocaleTest, ACommaDecimalLocaleChangesNothing) {
    if (!UseGermanLocale()) GTEST_SKIP() << "no German locale can be made on this machine";
    const std::string probe = [] {
        char buf[16];
        std::snprintf(buf, sizeof buf, "%.1f", 1.5);
        return std::string(buf);
    }();
    EXPECT_EQ(probe, "1,5");  // the locale is really in force
    EXPECT_EQ(Format(1234.5, "#,##0.00"), "1,234.50");
    EXPECT_EQ(Format(12345.67, "0.00000E+000"), "1.23457E+004");
    EXPECT_EQ(NumberText(12.5), "12.5");
    EXPECT_EQ(NumberText(0.1f), "0.1");
    EXPECT_DOUBLE_EQ(RoundHalfEven(2.675, 2), 2.68);
    const auto parsed = ParseNumber("1,200.5");
    std::setlocale(LC_ALL, "C");
    ASSERT_TRUE(parsed.has_value());
    EXPECT_DOUBLE_EQ(*parsed, 1200.5);
}

}  // namespace
}  // namespace torvel
