/*
 * Builds every template found in the listed folders and checks what the built components refer to.
 * Template fields are looked up through each component's description, and the terms of labels are
 * looked up in the localization. An exception is turned into a failure for that path, so one
 * broken template does not hide the others.
 */
#include "engine/data/Description.h"
#include "engine/data/Template.h"
#include "engine/text/Label.h"
#include "support/GameTest.h"

namespace {

using TemplatesTest = GameTest;

std::vector<std::string> TemplatesIn(std::initializer_list<std::string_view> folders) {
    std::vector<std::string> paths;
    for (const std::string_view folder : folders) {
        for (std::string& path : Resources::List(folder, ".json")) paths.push_back(std::move(path));
    }
    // The pieces in subfolders may need arguments, and are covered by the templates that use them.
    std::erase_if(paths, [](const std::string& path) {
        // The first and last slash differ only when there is more than one: "Pieces/Button" stays,
        // while a path such as "Pieces/Rows/Item" is dropped.
        return path.starts_with("Pieces/") && path.find('/') != path.rfind('/');
    });
    return paths;
}

/// A template that a field names is only read when it is used, so its name is checked here.
void ExpectNamedTemplatesExist(Component& component) {
    const Description description = Description::Of(component);
    for (const Description::FieldEntry& field : description.Fields()) {
        std::vector<Template> named;
        // As gives null when the field has another type, so a field that holds neither one
        // template nor a list leaves the vector empty. An empty template counts as not set and
        // passes.
        if (const auto* one = field.As<Template>()) named = {*one};
        if (const auto* many = field.As<std::vector<Template>>()) named = *many;
        for (const Template& other : named)
            EXPECT_TRUE(!other || other.Exists()) << field.name << " names the missing " << other.Name();
    }
}

TEST_F(TemplatesTest, EveryTemplateBuildsAndNamesOnlyWhatExists) {
    const std::vector<std::string> paths = TemplatesIn({"Scenes", "Popups", "Pieces", "Prefabs"});
    // Guards against an empty or misread listing, with which the loop below would pass without
    // building anything.
    ASSERT_THAT(paths, testing::Contains("Pieces/Button"));
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        try {
            // Owns the whole tree, so it must live as long as the component pointers taken from it
            // are used.
            const std::unique_ptr<SceneObject> root = Template(path).Build();
            for (Component* component : root->GetComponentsInChildren<Component>(true)) {
                ExpectNamedTemplatesExist(*component);
                const auto* label = dynamic_cast<Label*>(component);
                // A label without a term has no translation to look for.
                if (!label || label->Term().empty()) continue;
                EXPECT_TRUE(Localization::HasTerm(label->Term()))
                    << "no English for \"" << label->Term() << '"';
            }
        } catch (const std::exception& error) {
            ADD_FAILURE() << error.what();
        }
    }
}

}  // namespace
