// The scene and preference dumps stay valid JSON whatever the texts hold.
#include <filesystem>
#include <fstream>

#include "engine/core/World.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "support/GameTest.h"
#include "support/JsonCheck.h"

using namespace engine;

namespace {
// Reads in binary mode, so the checks see the exact bytes that the dump wrote.
std::string oku(const std::string& yol) {
    std::ifstream f(yol, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}
}  // namespace

TEST(JsonCheck, TellsValidFromInvalid) {
    EXPECT_TRUE(jsoncheck::valid(R"({"a": [1, -2.5e3, "x\ty", true, null], "b": {}})"));
    // Not a raw literal, unlike the others: the compiler turns \t into a real tab, which JSON
    // forbids inside strings.
    EXPECT_FALSE(jsoncheck::valid("{\"a\": \"x\ty\"}"));   // a raw tab inside a string
    EXPECT_FALSE(jsoncheck::valid(R"({"a": 1,})"));
    EXPECT_FALSE(jsoncheck::valid(R"(["\q"])"));
}

class JsonDump : public GameTest {};

TEST_F(JsonDump, ControlCharactersInLabelsAndPrefsAreEscaped) {
    start("");
    Object* tuval = World::create("tuval");
    tuval->add<ui::Canvas>();
    // The tab in the name checks that object names are escaped as well as label texts.
    Object* etiket = World::create("sekmeli\tad", tuval);
    etiket->add<ui::UiRect>(ui::UiRect({0, 0}, {400, 100}));
    etiket->add<ui::Text>().text = "bir\tiki\rüç\n\"dört\"\\\x01\x1f";
    prefs().setString("anahtar\t1", "değer\r\t\x02");
    frames(1);
    const std::string sahne = dataDir + "/sahne.json", tercihler = dataDir + "/tercih.json";
    // Stops the test if a dump fails, before its file is read.
    ASSERT_OK(dumpScene(sahne));
    ASSERT_OK(dumpPrefs(tercihler));
    std::string s = oku(sahne), p = oku(tercihler);
    EXPECT_TRUE(jsoncheck::valid(s)) << s.substr(0, 2000);
    EXPECT_TRUE(jsoncheck::valid(p)) << p;
    EXPECT_NE(s.find(R"("bir\tiki\rüç\n\"dört\"\\\u0001\u001f")"), std::string::npos);
    // Keys must be escaped like values.
    EXPECT_NE(p.find(R"("anahtar\t1": "değer\r\t\u0002")"), std::string::npos) << p;
}
