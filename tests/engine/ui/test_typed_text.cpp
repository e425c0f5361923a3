// A label being typed (its text the start of its fitText) is drawn line by line: finished, it
// looks exactly like the same text drawn whole (an outlined one but for a few faint pixels); while typed, every word already stands on the
// line the finished text gives it; and typing keeps one picture per line, not one per letter.
#include <algorithm>
#include <cstdlib>
#include <string>

#include "UiFixture.h"
#include "engine/core/Utf8.h"
#include "engine/render/Camera.h"
#include "engine/render/Capture.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RendererImpl.h"

using namespace engine;
using namespace engine::ui;

namespace {

class TypedText : public UiTest {
protected:
    Text* label = nullptr;

    void SetUp() override {
        UiTest::SetUp();
        World::create("MainCamera")->add<Camera>().background = {0, 0, 0, 1};
        RenderSystem::get()->setLazyHeadless(false);
        label = &element("yazi", nullptr, {0, 0}, {1200, 400})->add<Text>("", 44);
    }
    void place(Vec2 size, HAlign h, VAlign v) {
        label->object().get<UiRect>()->size = size;
        label->hAlign = h;
        label->vAlign = v;
    }
    std::vector<uint8_t> drawn(const std::string& text, const std::string& fitText) {
        label->text = text;
        label->fitText = fitText;
        frame();
        return captureScreen({0, 0, 1280, 720}).pixels;
    }
    static bool blank(const std::vector<uint8_t>& px) {
        return std::all_of(px.begin(), px.end(), [](uint8_t b) { return b == 0; });
    }
    Renderer::Impl& caches() const { return *RenderSystem::get()->renderer().impl(); }
};

const std::string kAnlatim =
    "Uzay gemisini ok düğmeleriyle yukarı ve aşağı uçur. Köşedeki düğmeye basarsan ekranın üstüne ya da "
    "altına dokunarak da uçurabilirsin. Ateş toplarından kaç! Çubuk dolunca gideceğin yere varırsın!";

}  // namespace

TEST_F(TypedText, FinishedItLooksExactlyLikeTheTextDrawnWhole) {
    struct Case {
        const char* what;
        std::string text;
        Vec2 size;
        HAlign h;
        VAlign v;
        float outline;
        float minFontSize;
    };
    const Case cases[] = {
        {"a narration, left", kAnlatim, {1200, 180}, HAlign::Left, VAlign::Middle, 0, 30},
        {"a greeting, centred", kAnlatim, {1030, 200}, HAlign::Center, VAlign::Middle, 0, 28},
        {"outlined, right, at the bottom", kAnlatim, {900, 400}, HAlign::Right, VAlign::Bottom, 6, 0},
        {"line breaks and an empty line, at the top", "Merhaba!\nBen Pofito.\n\nİyi oyunlar, çocuklar.", {900, 400},
         HAlign::Center, VAlign::Top, 3, 0},
        {"a word longer than the line", "Çokçokçokuzunbirkelime ve kısa", {260, 400}, HAlign::Center, VAlign::Middle, 2, 0},
        {"one short line, left", "Ay", {900, 200}, HAlign::Left, VAlign::Middle, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        place(c.size, c.h, c.v);
        label->outlineWidth = c.outline;
        label->outlineColor = {0.1f, 0.2f, 0.6f, 1};
        label->minFontSize = c.minFontSize;
        auto typed = drawn(c.text, c.text);
        auto whole = drawn(c.text, "");
        EXPECT_FALSE(blank(whole));
        if (c.outline <= 0) {
            EXPECT_TRUE(typed == whole);
            continue;
        }
        // Where one line's outline reaches into the next line's, the library's one picture keeps
        // the larger cover and two pictures blend: a few faint pixels, never a moved one.
        size_t shown = 0, differ = 0;
        int most = 0;
        for (size_t i = 0; i < whole.size(); ++i) {
            shown += whole[i] != 0;
            const int d = std::abs(int(typed[i]) - int(whole[i]));
            differ += d != 0;
            most = std::max(most, d);
        }
        EXPECT_LE(differ, shown / 50);
        EXPECT_LE(most, 48);
    }
}

TEST_F(TypedText, WhileTypedEveryWordStandsOnItsFinishedLine) {
    // A box just wide enough for "Güneş ışığı ç", too narrow for "Güneş ışığı çok": the word
    // being typed starts the second line at once, where the finished text has it.
    Renderer& r = RenderSystem::get()->renderer();
    TextStyle st;
    st.pixelSize = 44 * 720.f / 1080.f;   // the canvas's reference pixels on a 1280x720 screen
    const float sigar = r.measureText("Güneş ışığı ç", st).x, sigmaz = r.measureText("Güneş ışığı çok", st).x;
    ASSERT_LT(sigar + 4, sigmaz);
    const float genislik = (sigar + sigmaz) * 0.5f * 1080.f / 720.f;
    const std::string son = "Güneş ışığı çok güzel";
    struct Case {
        const char* what;
        std::string shown, sameAs;
    };
    const Case cases[] = {
        {"a word begun goes to the line it will stand on", "Güneş ışığı ç", "Güneş ışığı \nç"},
        {"within the first line", "Güneş ış", "Güneş ış"},
        {"the first line done, its space kept", "Güneş ışığı ", "Güneş ışığı "},
        {"done", son, "Güneş ışığı \nçok güzel"},
    };
    for (HAlign h : {HAlign::Left, HAlign::Center}) {
        place({genislik, 400}, h, VAlign::Top);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (h == HAlign::Left ? ", left" : ", centred"));
            auto typed = drawn(c.shown, son);
            auto expected = drawn(c.sameAs, "");
            EXPECT_FALSE(blank(expected));
            EXPECT_TRUE(typed == expected);
        }
        // drawn whole, the begun word would still fit on the first line: that is what moved before
        EXPECT_FALSE(drawn("Güneş ışığı ç", son) == drawn("Güneş ışığı ç", ""));
    }
}

TEST_F(TypedText, TypingKeepsOnePicturePerLineAndAFinishedLineKeepsItsPicture) {
    const std::string son = "Bir satır\nİkinci satır\nÜçüncü ve son satır";
    for (float outline : {0.f, 4.f}) {
        SCOPED_TRACE(outline > 0 ? "outlined" : "plain");
        label->outlineWidth = outline;
        const size_t passes = outline > 0 ? 2 : 1;
        label->text.clear();
        frame(3);
        for (auto& [key, t] : caches().texts) destroyTexture(t.texture);
        caches().texts.clear();

        SDL_Texture* ilkSatir = nullptr;
        uint64_t surumu = 0;
        const size_t harfler = utf8::count(son);
        for (size_t n = 1; n <= harfler; ++n) {
            label->fitText = son;
            label->text = std::string(utf8::prefix(son, n));
            frame();
            if (label->text == "Bir satır\n") {   // the first line done
                ASSERT_EQ(caches().texts.size(), passes);
                ilkSatir = caches().texts.begin()->second.texture;
                surumu = textureContentVersion(ilkSatir);
            }
        }
        EXPECT_EQ(caches().texts.size(), 3 * passes);
        bool kaldi = false;
        for (auto& [key, t] : caches().texts) kaldi = kaldi || (t.texture == ilkSatir && textureContentVersion(ilkSatir) == surumu);
        EXPECT_TRUE(kaldi) << "the first line's picture was made again";
    }
}
