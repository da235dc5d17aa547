/*
 * Checks reading, converting and writing of property lists against data files, in-memory text and
 * a scratch folder. Reads hand back a result holding either a value or an error text, and the
 * tests pin both, down to the wording of the messages. The fixture points the process-wide file
 * search at the test data before each test, so bare file names resolve there. Later tests push
 * depth, value count and byte size just past their limits, then send a tree through the writer and
 * back.
 */
#include "io/PropertyList.h"
#include "io/FileUtils.h"

#include "LogCapture.h"
#include "TempDir.h"

#include <cfloat>
#include <climits>
#include <cmath>
#include <gtest/gtest.h>

using eng::PlistValue;
using Kind = eng::PlistValue::Kind;

namespace {

const std::string kData = std::string(VANTRELLE_TEST_DATA) + "/io";

class PropertyListTest : public ::testing::Test {
  protected:
    // The FileUtils instance is shared by the whole process, so setting the paths again for each
    // test also undoes a change made by the one before, such as the scratch folder in
    // SizeIsBoundedBeforeReading.
    void SetUp() override { eng::FileUtils::instance().setSearchPaths({kData}); }
};

TEST_F(PropertyListTest, ReadsEveryValueKind) {
    const auto result = eng::readPlistFile("all_kinds.plist");
    ASSERT_TRUE(result.ok()) << result.error;
    const PlistValue& root = result.value;
    // An ASSERT, because the lookups that follow mean nothing unless the root is a dict.
    ASSERT_EQ(root.kind(), Kind::Dict);
    EXPECT_EQ(root["name"].asString(), "Tool & brush");
    EXPECT_EQ(root["count"].kind(), Kind::Integer);
    EXPECT_EQ(root["count"].asInt(), 12);
    EXPECT_FLOAT_EQ(root["scale"].asFloat(), 0.75f);
    EXPECT_TRUE(root["on"].asBool());
    EXPECT_EQ(root["off"].kind(), Kind::Boolean);
    EXPECT_FALSE(root["off"].asBool());
    EXPECT_EQ(root["blob"].asData(), (std::vector<std::uint8_t>{'h', 'e', 'l', 'l', 'o'}));
    EXPECT_EQ(root["when"].kind(), Kind::Date);
    EXPECT_EQ(root["when"].asString(), "2012-05-01T10:00:00Z");
    const auto& points = root["points"].asArray();
    // Stops the test here on a wrong size, since the next lines index up to element 2.
    ASSERT_EQ(points.size(), 3u);
    EXPECT_EQ(points[0].asString(), "{10, 20}");
    EXPECT_EQ(points[1].asInt(), -3);
    EXPECT_DOUBLE_EQ(points[2]["x"].asDouble(), 1.5);
    EXPECT_EQ(root["cdata"].asString(), "a <b> c");
}

TEST_F(PropertyListTest, EmptyElementsControlKeysAndOddContentAreTolerated) {
    // The result is a temporary, so its value is copied into root, which then lives to the end of
    // the test.
    const PlistValue root = eng::readPlistFile("all_kinds.plist").value;
    EXPECT_EQ(root["emptyInteger"].kind(), Kind::Integer);
    EXPECT_EQ(root["emptyInteger"].asInt(), 0);
    EXPECT_EQ(root["emptyString"].asString(), "");
    EXPECT_EQ(root["emptyReal"].asFloat(), 0.0f);
    // The hex escape ends at k, which is no hex digit, so the key holds the single byte 0x10
    // followed by "key". A key text starting with a to f would be swallowed by the escape.
    EXPECT_EQ(root[std::string("ctrl\x10key")].asString(), "with control");
    EXPECT_EQ(root["notANumber"].asInt(), 0);
    // An element of unknown type keeps its key with a value of kind none, while a key with no
    // value at all is dropped. Only contains() tells the two apart, since a lookup gives none for
    // both.
    EXPECT_TRUE(root.contains("unknownElement"));
    EXPECT_TRUE(root["unknownElement"].isNone());
    EXPECT_FALSE(root.contains("keyWithoutValue"));
    EXPECT_EQ(root["after"].asString(), "kept");
    // When a key occurs twice, the later value wins.
    EXPECT_EQ(root["repeated"].asString(), "last");
    EXPECT_TRUE(root["no such key"].isNone());
    // Lookups can be chained without checks: a key asked of a scalar gives none instead of
    // failing.
    EXPECT_TRUE(root["count"]["nested lookup on a scalar"].isNone());
}

TEST_F(PropertyListTest, ConversionsBetweenScalarKinds) {
    // One row gives a value and what each of the conversions must yield for it; the float result
    // is derived from the double.
    struct Case {
        PlistValue value;
        std::string text;
        int integer;
        double real;
        bool boolean;
    };
    // Text to integer reads leading digits and stops at the first other character, so "3.5e2"
    // gives 3 and "-1e300" gives -1, while the double conversion reads the whole number, 350 and
    // -1e300. A real is truncated toward zero: 2.75 gives 2 and -0.5 gives 0, yet -0.5 is still
    // true as a boolean. Values outside the int range clamp to INT_MAX or INT_MIN. Containers,
    // data and none convert to empty text, zero and false.
    const Case cases[] = {
        {PlistValue::string("42abc"), "42abc", 42, 42.0, true},
        {PlistValue::string("  -7.9"), "  -7.9", -7, -7.9, true},
        {PlistValue::string("3.5e2"), "3.5e2", 3, 350.0, true},
        {PlistValue::string("abc"), "abc", 0, 0.0, false},
        {PlistValue::string("YES"), "YES", 0, 0.0, true},
        {PlistValue::string("True"), "True", 0, 0.0, true},
        {PlistValue::string("0"), "0", 0, 0.0, false},
        {PlistValue::string("99999999999"), "99999999999", INT_MAX, 99999999999.0, true},
        {PlistValue::string("-99999999999"), "-99999999999", INT_MIN, -99999999999.0, true},
        {PlistValue::integer(-15), "-15", -15, -15.0, true},
        {PlistValue::integer(0), "0", 0, 0.0, false},
        {PlistValue::real(2.75), "2.75", 2, 2.75, true},
        {PlistValue::real(-0.5), "-0.5", 0, -0.5, true},
        {PlistValue::real(1e20), "1e+20", INT_MAX, 1e20, true},
        {PlistValue::string("-1e300"), "-1e300", -1, -1e300, true},
        {PlistValue::fromText(Kind::Real, "nan"), "nan", 0, std::nan(""), true},
        {PlistValue::boolean(true), "true", 1, 1.0, true},
        {PlistValue::boolean(false), "false", 0, 0.0, false},
        {PlistValue(), "", 0, 0.0, false},
        {PlistValue::array({PlistValue::integer(5)}), "", 0, 0.0, false},
        {PlistValue::dict({{"a", PlistValue::integer(5)}}), "", 0, 0.0, false},
        {PlistValue::data({1, 2}), "", 0, 0.0, false},
    };
    for (const auto& c : cases) {
        // Names the row in a failure message, as the assertions are the same for each one.
        SCOPED_TRACE("value text \"" + c.text + "\"");
        EXPECT_EQ(c.value.asString(), c.text);
        EXPECT_EQ(c.value.asInt(), c.integer);
        // NaN is unequal to itself, so an equality check could not pass and the row needs its own
        // branch, which also skips the float check.
        if (std::isnan(c.real)) {
            EXPECT_TRUE(std::isnan(c.value.asDouble()));
        } else {
            EXPECT_DOUBLE_EQ(c.value.asDouble(), c.real);
            // A double beyond the float range must become an infinity of the same sign: -1e300 is
            // expected as minus infinity, while 1e20 still fits and is simply rounded to float.
            const float expected =
                std::abs(c.real) > FLT_MAX ? std::copysign(HUGE_VALF, c.real) : float(c.real);
            EXPECT_FLOAT_EQ(c.value.asFloat(), expected);
        }
        EXPECT_EQ(c.value.asBool(), c.boolean);
    }
}

TEST_F(PropertyListTest, CopiesDoNotShareChanges) {
    PlistValue original = PlistValue::dict({{"a", PlistValue::integer(1)}});
    PlistValue copy = original;
    // Adding a key to the copy must leave the original with "a" alone, whatever storage the two
    // have in common.
    copy.mutableDict()["b"] = PlistValue::integer(2);
    EXPECT_FALSE(original.contains("b"));
    EXPECT_TRUE(copy.contains("b"));

    PlistValue scalar = PlistValue::string("x");
    // Asking a scalar for a mutable array turns it into an empty array first; the text "x" is
    // gone, so the size is 1 and not 2.
    scalar.mutableArray().push_back(PlistValue::integer(3));
    EXPECT_EQ(scalar.kind(), Kind::Array);
    EXPECT_EQ(scalar.asArray().size(), 1u);
}

TEST_F(PropertyListTest, EachFaultIsAnErrorNamingTheFile) {
    LogCapture log;
    const auto missing = eng::readPlistFile("absent.plist");
    EXPECT_FALSE(missing.ok());
    EXPECT_EQ(missing.error, "missing file: absent.plist");
    EXPECT_EQ(log.count("missing file: absent.plist"), 1u);

    const auto malformed = eng::readPlistFile("malformed.plist");
    EXPECT_FALSE(malformed.ok());
    // Searching backwards from position 0 can match only at the start, so this tests for a prefix
    // and leaves the parser's own detail after it free.
    EXPECT_EQ(malformed.error.rfind("malformed.plist: malformed XML", 0), 0u) << malformed.error;
    EXPECT_TRUE(malformed.value.isNone());

    // The second argument is no file to open; it is the name that the error message carries.
    const auto nothing = eng::parsePlist("<plist version=\"1.0\"></plist>", "empty.plist");
    EXPECT_EQ(nothing.error, "empty.plist: holds no value");

    const auto notXml = eng::parsePlist("", "blank.plist");
    EXPECT_FALSE(notXml.ok());
    EXPECT_EQ(notXml.error.rfind("blank.plist: ", 0), 0u);
}

TEST_F(PropertyListTest, ReadDictGivesEmptyAndLogsOnBadFiles) {
    LogCapture log;
    EXPECT_TRUE(eng::readPlistDict("root_array.plist").empty());
    EXPECT_EQ(log.count("root_array.plist: the root value is not a dict"), 1u);
    EXPECT_TRUE(eng::readPlistDict("malformed.plist").empty());
    EXPECT_TRUE(log.anyContains("malformed.plist: malformed XML"));
    EXPECT_TRUE(eng::readPlistDict("absent.plist").empty());
    // The reader below already logs a missing file, so the dict wrapper must not log the same
    // error again.
    EXPECT_EQ(log.count("missing file: absent.plist"), 1u) << "logged once, not twice";
    EXPECT_EQ(eng::readPlistDict("all_kinds.plist").at("count").asInt(), 12);
}

// Builds that many arrays inside each other: nested(2) gives two opening tags and two closing tags
// within one plist element. The plist element itself is not counted in depth.
std::string nested(int depth) {
    std::string xml = "<plist>";
    for (int i = 0; i < depth; ++i) {
        xml += "<array>";
    }
    for (int i = 0; i < depth; ++i) {
        xml += "</array>";
    }
    return xml + "</plist>";
}

TEST_F(PropertyListTest, NestingIsBounded) {
    // The limit is inclusive: exactly kPlistMaxDepth arrays still parse, and one more is refused.
    EXPECT_TRUE(eng::parsePlist(nested(eng::kPlistMaxDepth), "ok.plist").ok());
    const auto deep = eng::parsePlist(nested(eng::kPlistMaxDepth + 1), "deep.plist");
    EXPECT_EQ(deep.error, "deep.plist: nested deeper than 256 levels");
    // Far deeper than any stack would take if the reader recursed without a bound.
    EXPECT_FALSE(eng::parsePlist(nested(200000), "abyss.plist").ok());
}

TEST_F(PropertyListTest, ValueCountIsBounded) {
    // Small on disk, large in memory: every tiny element becomes a value.
    std::string many = "<plist><array>";
    // The enclosing array is a value too, so kPlistMaxValues elements inside it make one more than
    // the limit. At 7 bytes each the 262144 elements take about 1.8 million bytes, well below the
    // 8388608 byte limit, so the count is what stops the reader.
    for (std::size_t i = 0; i < eng::kPlistMaxValues; ++i) {
        many += "<true/>";
    }
    const auto result = eng::parsePlist(many + "</array></plist>", "many.plist");
    EXPECT_EQ(result.error, "many.plist: more than 262144 values");
    EXPECT_TRUE(result.value.isNone());
}

TEST_F(PropertyListTest, SizeIsBoundedBeforeReading) {
    TempDir dir;
    dir.write("huge.plist", "");
    // Growing an empty file gives it a length one byte over the limit without building its content
    // in memory. The expected message is about size and not about XML, which shows that the size
    // is judged first.
    std::filesystem::resize_file(dir.file("huge.plist"), eng::kPlistMaxBytes + 1);
    eng::FileUtils::instance().setSearchPaths({dir.path()});
    const auto huge = eng::readPlistFile("huge.plist");
    EXPECT_EQ(huge.error, "huge.plist: larger than 8388608 bytes");

    // Text handed over directly meets the same limit as a file, again ahead of any complaint that
    // blanks are no XML.
    const std::string big(eng::kPlistMaxBytes + 1, ' ');
    EXPECT_EQ(eng::parsePlist(big, "big.plist").error, "big.plist: larger than 8388608 bytes");
}

TEST_F(PropertyListTest, WriteThenReadKeepsEverything) {
    // 0.1 has no exact binary form, so the exact comparison further down passes only if the writer
    // puts out enough digits. The empty key with an empty string must survive as well.
    PlistValue::Dict inner{{"x", PlistValue::real(0.1)}, {"", PlistValue::string("")}};
    PlistValue root = PlistValue::dict({
        {"text", PlistValue::string("a < b & c > d \"q\" 's'\ttab\nline\rcr")},
        {std::string("ctrl\x10\x01key\x7f"), PlistValue::integer(-9000000000LL)},
        {"real", PlistValue::real(-1.25e-7)},
        {"yes", PlistValue::boolean(true)},
        {"no", PlistValue::boolean(false)},
        {"bytes", PlistValue::data({0, 255, 128, 7})},
        {"date", PlistValue::date("2020-01-02T03:04:05Z")},
        {"list", PlistValue::array({PlistValue::dict(inner), PlistValue::array({})})},
    });
    TempDir dir;
    ASSERT_TRUE(eng::writePlistFile(root, dir.file("out.plist")));
    // The writer goes through a temporary file beside the target, and none may remain after
    // success.
    EXPECT_FALSE(std::filesystem::exists(dir.file("out.plist.tmp")));
    const auto back = eng::readPlistPath(dir.file("out.plist"));
    ASSERT_TRUE(back.ok()) << back.error;
    // Comparing the written forms covers the whole tree at once. The checks after it compare with
    // literal values, because a loss the writer makes both times would not show here.
    EXPECT_EQ(eng::writePlist(back.value), eng::writePlist(root));
    const PlistValue& v = back.value;
    EXPECT_EQ(v["text"].asString(), "a < b & c > d \"q\" 's'\ttab\nline\rcr");
    // Read as text because the number does not fit a 32-bit int, where asInt() would clamp it.
    EXPECT_EQ(v[std::string("ctrl\x10\x01key\x7f")].asString(), "-9000000000");
    EXPECT_EQ(v["real"].asDouble(), -1.25e-7);
    EXPECT_EQ(v["list"].asArray()[0]["x"].asDouble(), 0.1);
    EXPECT_EQ(v["bytes"].asData(), (std::vector<std::uint8_t>{0, 255, 128, 7}));
    EXPECT_EQ(v["date"].kind(), Kind::Date);
    // Control characters go out as decimal character references: 0x10 as 16, 0x01 as 1 and 0x7f as
    // 127.
    EXPECT_NE(eng::writePlist(root).find("ctrl&#16;&#1;key&#127;"), std::string::npos);
}

TEST_F(PropertyListTest, WriteFailureIsReportedAndLogged) {
    LogCapture log;
    TempDir dir;
    // file() only joins the names and creates no folder, so the writer has nowhere to put its
    // output.
    const std::string path = dir.file("no/such/folder/out.plist");
    EXPECT_FALSE(eng::writePlistFile(PlistValue::dict({}), path));
    EXPECT_TRUE(log.anyContains(path));
}

} // namespace
