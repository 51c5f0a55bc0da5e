/*
 * Builds objects from JSON templates and checks how parameters, references and event handlers are
 * resolved, both in a fresh instance and in a clone. Knob and Radio are registered so that
 * templates can name them, and their Describe methods tie JSON fields to members. A knob's event
 * can call the radio's handler, so the station tells which radio was reached and with what value.
 * Broken templates must fail with the file and the field in the message.
 */
#include <fstream>

#include "engine/core/TemporaryFolder.h"
#include "engine/data/Event.h"
#include "engine/data/Template.h"
#include "support/EngineTest.h"

namespace {

struct Knob : Component {
    std::string style;
    Ref<SceneObject> face;
    Event<int> onTurn;

    void Describe(Description& d) override {
        d.Field("style", style);
        d.Field("face", face);
        d.Field("onTurn", onTurn);
    }
};
REGISTER_COMPONENT(Knob);

struct Radio : Component {
    enum class Band { Short, Long };
    Band band = Band::Short;
    std::vector<Ref<Knob>> knobs;
    int station = 0;

    void Tune(int to) { station = to; }
    void Describe(Description& d) override {
        d.Field("band", band);
        d.Field("knobs", knobs);
        // Offers the method to events under this name, bound to this very radio.
        d.Handler("Tune", this, &Radio::Tune);
    }
};
REGISTER_COMPONENT(Radio);

using TemplateTest = EngineTest;

TEST_F(TemplateTest, PiecesTakeParametersAndReferencesFindTheNearestObject) {
    auto& radio = Template("Templates/Radio").Instantiate<Radio>();
    const Knob& volume = *radio.knobs.at(0);
    const Knob& preset = *radio.knobs.at(1);
    EXPECT_EQ(radio.band, Radio::Band::Long);
    EXPECT_EQ(volume.style, "knob_gold");
    EXPECT_TRUE(volume.Object().Find("Cap"));
    EXPECT_FALSE(preset.Object().Find("Cap"));
    // The path proves that the reference found the face below its own knob and not another object
    // of that name.
    EXPECT_EQ(preset.face->Child(0).Path(), "Radio/Preset/Face/Mark");
    EXPECT_EQ(preset.face->LocalPosition(), Vec2(1, 2));

    volume.onTurn.Invoke(7);
    EXPECT_EQ(radio.station, 7);
    preset.onTurn.Invoke(7);
    // This handler brings its own argument, which wins over the invoked value: 7 goes in and 98
    // arrives.
    EXPECT_EQ(radio.station, 98);
}

TEST_F(TemplateTest, AClonesReferencesAndHandlersPointIntoTheClone) {
    auto& radio = Template("Templates/Radio").Instantiate<Radio>();
    auto& clone = *Clone(radio.Object(), nullptr).GetComponent<Radio>();
    clone.knobs.at(0)->onTurn.Invoke(5);
    EXPECT_EQ(clone.station, 5);
    // A handler still bound to the original would have set this station instead of the clone's.
    EXPECT_EQ(radio.station, 0);
    EXPECT_TRUE(clone.knobs[0]->face->IsWithin(clone.Object()));
}

TEST_F(TemplateTest, ErrorsNameTheFileAndTheFieldAndLeaveNothingBehind) {
    // Pairs a template's text with a part of the message it must cause. The text with "Tune(loud)"
    // needs the longer raw string delimiter, because it contains the two characters that would end
    // a plain one.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"Knob": {"face": "Gone"}})", R"(Knob.face: there is no SceneObject called "Gone")"},
        {R"({"children": [{"name": "A", "Knob": {"onTurn": "Tune"}}]})",
         "children[A].Knob.onTurn: there is no handler"},
        {R"x({"Radio": {}, "Knob": {"onTurn": "Tune(loud)"}})x", "cannot take this argument"},
        {R"({"Radio": {"band": "Wide"}})", "Radio.band: Band has no member"},
        {R"({"Radio": {"bnad": 1}})", "Radio.bnad: there is no such field"},
        {R"({"Toaster": {}})", "Toaster: there is no such component"},
        {R"({"use": "Templates/Knob", "with": {"tine": 1}})", R"(there is no parameter "tine")"},
        {R"({"use": "Broken"})", "it uses itself"},
        {R"({"position": [1,)", "line 1"},
    };
    const TemporaryFolder folder;
    for (const auto& [text, problem] : cases) {
        // The cases share one file name, so each starts the engine anew and has to add the folder
        // again.
        StartEngine();
        Resources::AddRoot(folder.Path());
        // The stream is a temporary, closed at the end of this statement, so the text is complete
        // on disk before the template is read.
        std::ofstream(folder.Path() / "Broken.json") << text;
        EXPECT_THAT([] { Template("Broken").Instantiate(); },
                    testing::ThrowsMessage<DataError>(
                        AllOf(testing::StartsWith("Broken.json: "), testing::HasSubstr(problem))));
        // Holds for a failure inside a child too, as in the case of children[A].
        EXPECT_TRUE(World::Get().Roots().empty());
    }
}

}  // namespace
