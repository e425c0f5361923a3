// A text that grows through many sizes opens a font for each; those no text uses any more are
// closed again, so a score that pops or a title that zooms does not keep a font per size.
#include "RenderFixture.h"
#include "engine/render/RendererImpl.h"
#include "engine/render/TextLabel.h"

using namespace engine;

TEST_F(RenderTest, FontsNoTextUsesAnyMoreAreClosed) {
    auto* impl = RenderSystem::get()->renderer().impl();
    Object* o = World::create("baslik");
    auto& t = o->add<TextLabel>("Güneş", 0.1f);
    for (int i = 0; i < 40; ++i) {
        t.fontSize = 0.1f + 0.02f * float(i);   // 2 px to 16 px on this small screen
        App::get().frame();
    }
    EXPECT_GE(impl->fonts.size(), 12u);
    // the text stays at its last size, drawn from its finished picture: no font is needed
    for (uint64_t i = 0; i < impl->fontKeepFrames + 40; ++i) App::get().frame();
    EXPECT_EQ(impl->fonts.size(), 0u);
    EXPECT_EQ(impl->texts.size(), 1u);
    // a new text opens its font again and is drawn
    t.text = "Ay";
    App::get().frame();
    EXPECT_EQ(impl->fonts.size(), 1u);
    EXPECT_NE(captureScreen({0, 0, 320, 180}).pixels, std::vector<uint8_t>(320 * 180 * 3, 0));
}
