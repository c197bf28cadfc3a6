/*
 * Checks the field reader of the external library file on short strings. The parameterised test
 * takes the listed numbers one by one and then expects the next read to throw, so a case fixes
 * both where reading stops and with which error. The plain tests mix number and line reads, which
 * works because a number at the end of its line leaves the reader at the start of the next.
 */
#include "library/external_fields.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/runtime_error.h"

namespace torvel {
namespace {

struct FieldCase {
    const char* text;
    std::vector<double> numbers;  // read one after the other
    int endError;                 // error of the next read: 62 at the end, 13 not a number
};

// GoogleTest finds this through the namespace of FieldCase and shows the input text for a failed
// case; without it the struct would be printed as raw bytes.
void PrintTo(const FieldCase& c, std::ostream* os) {
    *os << '"' << c.text << '"';
}

class FieldReader : public ::testing::TestWithParam<FieldCase> {};

TEST_P(FieldReader, ReadsNumbersUpToTheExpectedError) {
    const std::string text = GetParam().text;
    ExternalFieldReader reader(text);
    for (double expected : GetParam().numbers) EXPECT_EQ(reader.ReadNumber(), expected);
    try {
        reader.ReadNumber();
        ADD_FAILURE() << "no error after the numbers";
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.Number(), GetParam().endError);
    }
}

// A comma with nothing before it is an error, so 1,,2 gives 1 and then 13, while a run of blanks
// or line ends counts as one separator. 1.2.3 fails as a whole instead of giving 1.2. Too large a
// number gives 6, too small a one gives 0.
INSTANTIATE_TEST_SUITE_P(Fields, FieldReader,
                         ::testing::Values(FieldCase{"1 2,3\r\n4", {1, 2, 3, 4}, 62},
                                           FieldCase{"  1 ,  2\n\n\n3\r", {1, 2, 3}, 62},
                                           FieldCase{"+1.5E2 -.5 5. 2e-1", {150, -0.5, 5, 0.2}, 62},
                                           FieldCase{"", {}, 62}, FieldCase{"   \r\n  \n", {}, 62},
                                           FieldCase{"1,,2", {1}, 13}, FieldCase{",2", {}, 13},
                                           FieldCase{"7 abc", {7}, 13}, FieldCase{"1.2.3", {}, 13},
                                           FieldCase{"1e", {}, 13}, FieldCase{"1e999", {}, 6},
                                           FieldCase{"-1e300 1e301", {-1e300}, 6},
                                           FieldCase{"1e-999 -0.0e-5000", {0, 0}, 62},
                                           FieldCase{"nan inf", {}, 13}, FieldCase{"0x10", {}, 13},
                                           FieldCase{"1,5", {1, 5}, 62}));

TEST(FieldReader, NameLineFollowsTheLineOfTheLastNumber) {
    const std::string text = "1200   \r\nNext, with comma\r\n5,\r\nAfter a comma\n";
    ExternalFieldReader reader(text);
    EXPECT_EQ(reader.ReadNumber(), 1200);
    EXPECT_EQ(reader.ReadLine(), "Next, with comma");
    EXPECT_EQ(reader.ReadNumber(), 5);
    // The comma after 5 goes with the rest of its line, so the name that follows is read whole.
    EXPECT_EQ(reader.ReadLine(), "After a comma");
    EXPECT_TRUE(reader.AtEnd());
}

TEST(FieldReader, ReadLineKeepsBlanksAndEmptyLines) {
    const std::string text = "  indented  \r\n\r\nlast";
    ExternalFieldReader reader(text);
    EXPECT_EQ(reader.ReadLine(), "  indented  ");
    EXPECT_EQ(reader.ReadLine(), "");
    EXPECT_EQ(reader.ReadLine(), "last");
    EXPECT_TRUE(reader.AtEnd());
    EXPECT_THROW(reader.ReadLine(), RuntimeError);
}

}  // namespace
}  // namespace torvel
