/*
 * Tests the language list of the settings popup: its contents, what a choice sets off, and how the
 * unfolded list is laid out and tapped. OpenSettings starts the game anew with a given locale,
 * passes through the lobby and shows the popup. The static helpers then look the popup, the list
 * and its rows up afresh on each call, so they need the popup to be open.
 */
#include "backend/records/UserInfoMgr.h"
#include "engine/input/HitTest.h"
#include "engine/text/Label.h"
#include "engine/ui/DropDown.h"
#include "foundation/events/QelEventManager.h"
#include "foundation/screens/SceneNames.h"
#include "frontend/settings/SettingsPopup.h"
#include "platform/Preferences.h"
#include "support/GameTest.h"

namespace {

class SettingsTest : public GameTest {
protected:
    void OpenSettings(const std::string& locale = "en_US.UTF-8") {
        StartGame({.locale = locale});
        driver->Settle();
        UserInfoMgr::UserInfo().next_level = 60;
        driver->LoadScene(std::string(SceneName::kLobby));
        driver->Settle();
        driver->Show("Popups/SettingsPopup");
        driver->Settle();
    }
    static SettingsPopup& Popup() { return *World::Get().FindComponent<SettingsPopup>(); }
    static DropDown& List() { return *World::Get().FindComponent<DropDown>(); }
    static std::string Caption() { return List().Object().Find("Caption")->GetComponent<Label>()->Text(); }
    /// The rows of the unfolded list, top first.
    static std::vector<SceneObject*> Rows() {
        std::vector<SceneObject*> rows;
        // Rows are named Option0, Option1 and so on, and the first missing number ends the search.
        // While the list is folded this may find nothing.
        for (int index = 0; SceneObject* row = List().Object().Find(fmt::format("Option{}", index)); ++index)
            rows.push_back(row);
        return rows;
    }
};

TEST_F(SettingsTest, TheLanguageListIsATableOfNamesAndAChoiceIsStoredAndAnnounced) {
    OpenSettings("de_DE.UTF-8");
    const auto& rows = Popup().Languages();
    ASSERT_EQ(rows.size(), 16u);
    EXPECT_EQ(rows.at(0).lagguage, "English (United States)");
    EXPECT_EQ(rows.at(5).lagguage, "German (Germany)");
    EXPECT_EQ(rows.at(5).showString, "Deutsch");
    EXPECT_EQ(rows.at(8).showString, "P\u0443\u0441\u0441\u043A\u0438\u0439");
    // The German locale alone selected this row; nothing has been chosen yet.
    EXPECT_EQ(List().Value(), 5);
    EXPECT_EQ(Caption(), "Deutsch");

    int announced = 0;
    QelEventManager::addEventListener(EventId::kLanguageChanged, &Popup(), [&announced] { ++announced; });
    // SetValue raises the change event, which stores the language, switches to it and announces it
    // exactly once.
    List().SetValue(1);
    EXPECT_EQ(Preferences::GetString("language"), "Korean");
    EXPECT_EQ(Localization::CurrentLanguage(), "Korean");
    EXPECT_EQ(Caption(), "한국어");
    EXPECT_EQ(announced, 1);
}

TEST_F(SettingsTest, TheLanguageListCutsNoRowAndATapAnywhereAcrossARowChoosesIt) {
    // The first, a middle and the last of the 16 rows, since the list may unfold at a different
    // scroll position for each.
    for (const int chosen : {0, 5, 15}) {
        SCOPED_TRACE(chosen);
        OpenSettings();
        // Moves the selection without switching the language, so only the layout differs between
        // rounds.
        List().SetValueWithoutEvent(chosen);
        driver->Tap("OnLangageValueChanged");
        ASSERT_TRUE(List().IsOpen());

        const SceneObject& viewport = *List().Object().Find("Viewport");
        const Rect shown = viewport.WorldRect();
        std::vector<SceneObject*> whole;
        for (SceneObject* row : Rows()) {
            const Rect place = row->WorldRect();
            // A row must lie wholly inside the viewport or wholly outside it. The margin of 0.01
            // absorbs rounding where a row's edge meets the viewport's.
            const bool isInside = place.y >= shown.y - 0.01f && place.Max().y <= shown.Max().y + 0.01f;
            const bool isOutside = place.Max().y <= shown.y + 0.01f || place.y >= shown.Max().y - 0.01f;
            EXPECT_TRUE(isInside || isOutside) << row->Name() << " is cut by the edge of the list";
            if (isInside) whole.push_back(row);
        }
        ASSERT_FALSE(whole.empty());

        // Just inside the card's right edge, where the row's highlight and the scroll bar end.
        const SceneObject& card = *List().Object().Find("List");
        // The rows run top first, so this is the lowest one that is fully visible.
        const SceneObject& row = *whole.back();
        // Only the x of this point is used. The tap takes its height from the middle of the row.
        const Vec2 edge = LocalToView(card, {card.LocalRect().Max().x - 6, 0});
        const Vec2 middle = LocalToView(row, row.LocalRect().Center());
        // The number after "Option" is the row's index, so Option12 must set the value 12.
        const int index = std::stoi(row.Name().substr(std::string_view("Option").size()));
        driver->TapAt({edge.x, middle.y});
        driver->Settle();
        EXPECT_FALSE(List().IsOpen());
        EXPECT_EQ(List().Value(), index);
    }
}

}  // namespace
