/*
 * Fills a page with a title, a sentence and a picture template, and runs an action once it is
 * closed. SetTexts is separate from Initialize so that a derived page can take the texts and the
 * action without the picture.
 */
#include "ingame/tutorial/TutorialPopup.h"

#include "engine/data/Description.h"
#include "engine/data/Template.h"
#include "engine/text/Label.h"
#include "foundation/log/Qel.h"
#include "ingame/screen/GameScreen.h"
#include "ingame/tutorial/TutorialPopInfo.h"

namespace Corvalis {

REGISTER_COMPONENT(TutorialPopup);

void TutorialPopup::Describe(Description& d) {
    Popup::Describe(d);
    d.Field("tutorialImage", tutorialImage);
    d.Field("titleText", titleText);
    d.Field("descText", descText);
    d.Handler("OnPlayButtonPressed", this, &TutorialPopup::OnPlayButtonPressed);
}

void TutorialPopup::OnCreate() {
    Popup::OnCreate();
    GameScreen::ShowTopCanvasWith(*this);
}

void TutorialPopup::SetTexts(const tutorialInfo& info, Action action) {
    titleText->SetTerm(info.title);
    descText->SetTerm(info.desc);
    onClose = std::move(action);
}

void TutorialPopup::Initialize(const tutorialInfo& info, Action action) {
    SetTexts(info, std::move(action));
    // The table may be downloaded, so the name must not lead out of the folder.
    const Template picture("Popups/TutorialImg/" + info.img);
    if (info.img.find('/') == std::string::npos && picture.Exists()) {
        picture.Instantiate(tutorialImage);
    } else {
        // The page stays open with its texts even when there is no picture.
        Qel::LogError("No tutorial picture : " + info.img);
    }
}

void TutorialPopup::Close() {
    Popup::Close();
    // The action is moved out before it runs, so a second Close, even from within the action, does
    // not run it again.
    if (const Action action = std::exchange(onClose, {})) action();
}

}  // namespace Corvalis
