/*
 * Fills the settings popup and applies what the player changes in it. OnStart copies the stored
 * preferences into the toggles and builds the language list and the account buttons, with the
 * controls' events held back. From then on the handlers registered in Describe act on each change
 * as it is made, with no separate step to confirm. Only starting over asks first, through a
 * message box whose left button leads to ResetProgress.
 */
#include "frontend/settings/SettingsPopup.h"

#include "backend/records/SaveKeys.h"
#include "backend/records/UserInfoMgr.h"
#include "engine/graphics/Image.h"
#include "engine/text/Label.h"
#include "engine/ui/DropDown.h"
#include "engine/ui/Toggle.h"
#include "foundation/events/QelEventManager.h"
#include "foundation/screens/BaseScreen.h"
#include "foundation/sound/SoundPlayer.h"
#include "foundation/ui/AnimatedButton.h"
#include "foundation/util/Qel_Utill.h"
#include "frontend/popups/MessageBoxPopup.h"
#include "frontend/settings/LanguageChoice.h"
#include "frontend/terms/LegalDocument.h"
#include "platform/Preferences.h"
#include "platform/services/Reminders.h"
#include "platform/services/Services.h"

REGISTER_COMPONENT(SettingsPopup);

namespace {

// Joins a fixed set of letters, digits and signs with the translation of each known term.
// Characters may repeat, as nothing is filtered out.
std::string GlyphSample() {
    std::string text =
        "1234567890QWERTYUIOPASDFGHJKLZXCVBNMqwertyuiopasdfghjklzxcvbnm`~!@#$%^&*()-_=+[]{}\\|;:'\",./?\n\n"
        "$¢£¤¥฿₩₪₫€₭₮₱₲₴₵₸₹₺₼₽₾\n\n";
    if (Localization::CurrentLanguage() == "Korean")
        text += "달빛 아래 토끼가 알록달록한 방울을 쏘아 올립니다.\n\n";
    for (const std::string& term : Localization::Terms()) text += Localization::Translate(term) + "  ";
    return text;
}

}  // namespace

void SettingsPopup::Describe(Description& d) {
    Popup::Describe(d);
    d.Field("soundToggle", soundToggle);
    d.Field("musicToggle", musicToggle);
    d.Field("pushToggle", pushToggle);
    d.Field("resetProgressButton", resetProgressButton);
    d.Field("resetProgressImage", resetProgressImage);
    d.Field("resetProgressDisabledSprite", resetProgressDisabledSprite);
    d.Field("languageDropDown", languageDropDown);
    d.Field("DropDownText", DropDownText);
    d.Field("facebookText", facebookText);
    d.Field("googleText", googleText);
    d.Field("GoogleBtn", GoogleBtn);
    d.Field("AppleBtn", AppleBtn);
    d.Field("AppleDelBtn", AppleDelBtn);
    d.Field("noAccountsNote", noAccountsNote_);
    d.Field("testBtn", testBtn);
    d.Handler("OnSoundSliderValueChanged", this, &SettingsPopup::OnSoundSliderValueChanged);
    d.Handler("OnMusicSliderValueChanged", this, &SettingsPopup::OnMusicSliderValueChanged);
    d.Handler("OnPushToggleValueChanged", this, &SettingsPopup::OnPushToggleValueChanged);
    d.Handler("OnLangageValueChanged", this, &SettingsPopup::OnLangageValueChanged);
    d.Handler("OnResetProgressButtonPressed", this, &SettingsPopup::OnResetProgressButtonPressed);
    d.Handler("OnClickPrivacy", this, &SettingsPopup::OnClickPrivacy);
    d.Handler("OnSaveAllWord", this, &SettingsPopup::OnSaveAllWord);
    d.Handler("OnGoogleClick", this, &SettingsPopup::OnGoogleClick);
    d.Handler("OnAppleSignInClick", this, &SettingsPopup::OnAppleSignInClick);
    d.Handler("OnAppleDeleteAccountClick", this, &SettingsPopup::OnAppleDeleteAccountClick);
    d.Handler("OnFacebookLogOut", this, &SettingsPopup::OnFacebookLogOut);
}

void SettingsPopup::OnCreate() {
    Popup::OnCreate();
    testBtn->SetActive(false);
}

void SettingsPopup::OnStart() {
    Popup::OnStart();
    // Only a stored 1 shows as on. Setting the toggles without their events matters: the handlers
    // would write the preferences again, and the push handler would cancel the reminders whenever
    // it is off.
    soundToggle->SetOnWithoutEvent(Preferences::GetInt(SoundPreference::kSoundEnabled) == 1);
    musicToggle->SetOnWithoutEvent(Preferences::GetInt(SoundPreference::kMusicEnabled) == 1);
    pushToggle->SetOnWithoutEvent(Preferences::GetInt(SoundPreference::kPushEnabled) == 1);
    ShowLanguages();
    ShowAccountButtons();
}

void SettingsPopup::ShowLanguages() {
    languages.clear();
    std::vector<std::string> names;
    // Stays 0, the first row, when the current language is not in the list.
    int chosen = 0;
    for (const Localization::Language& language : Localization::Languages()) {
        // The size before the insertion is the row's number: 0 for the first language, 1 for the
        // second. This keeps the map's keys in step with the order of the names given to the
        // drop-down.
        const int index = static_cast<int>(languages.size());
        if (language.name == Localization::CurrentLanguage()) chosen = index;
        languages[index] = {std::string(language.name), std::string(language.ownName)};
        names.emplace_back(language.ownName);
    }
    languageDropDown->SetOptions(std::move(names));
    // With the event, merely opening the popup would store the language and announce a change.
    languageDropDown->SetValueWithoutEvent(chosen);
    DropDownText->SetText(languages[chosen].showString);
}

void SettingsPopup::OnSoundSliderValueChanged() {
    SoundPlayer::SetSoundEnabled(soundToggle->IsOn());
}

void SettingsPopup::OnMusicSliderValueChanged() {
    SoundPlayer::SetMusicEnabled(musicToggle->IsOn());
}

void SettingsPopup::OnPushToggleValueChanged() {
    // The toggle's bool is stored as 1 or 0, which is what OnStart compares with.
    Preferences::SetInt(SoundPreference::kPushEnabled, pushToggle->IsOn());
    // Reminders that are already scheduled would still arrive, so turning the toggle off cancels
    // them. Turning it on schedules nothing here.
    if (!pushToggle->IsOn()) Services::Get().reminders->CancelAll();
}

void SettingsPopup::OnLangageValueChanged() {
    const auto row = languages.find(languageDropDown->Value());
    // A value without a row changes nothing: no language is stored and no event goes out.
    if (row == languages.end()) return;
    LanguageChoice::Choose(row->second.lagguage);
    DropDownText->SetText(row->second.showString);
    // Sent last, so that listeners already read the new language from Localization.
    QelEventManager::dispatchEvent(EventId::kLanguageChanged);
}

void SettingsPopup::OnResetProgressButtonPressed() {
    // ResetProgress works on this popup's members, so the callback is bound to the popup. It
    // becomes the action of the left button, labelled Reset; the right one gets no action and
    // merely dismisses the question.
    const auto reset = Bind(this, [this] { ResetProgress(); });
    MessageBoxPopup::Pop([reset](MessageBoxPopup* box) {
        box->SetBtnText("Reset", "Cancel")
            ->SetInfo("Reset game", "Do you really want to reset the game?", reset);
    });
}

void SettingsPopup::ResetProgress() {
    UserInfo& player = UserInfoMgr::UserInfo();
    // The ordinary and the event progress go back together. HomeScreen::LeaveTitle takes a
    // next_level of 1 for a new player, so after a reset the title screen leads straight into the
    // game again.
    player.next_level = player.event_next_level = 1;
    player.last_selected_level = player.event_last_selected_level = 0;
    player.unlocked_next_level = player.event_unlocked_next_level = false;
    player.level_stars.clear();
    // This key lies outside the player's record, so clearing the record's fields would leave it
    // pointing at the old progress.
    Preferences::DeleteKey(SaveKey::kNextPlayingLevel);
    // Saved once all the fields are reset, so that no half-reset record is written.
    UserInfoMgr::SaveReset();

    resetProgressImage->sprite = resetProgressDisabledSprite;
    // Nothing here enables the button again, so a second reset needs the popup to be opened anew.
    resetProgressButton->Interactable = false;
    // Comes after the reset, so that the screen beneath refreshes from the new record.
    ParentScreen->OnProgressReplaced();
}

void SettingsPopup::OnClickPrivacy() {
    LegalDocument::kPrivacy.Open();
}

void SettingsPopup::OnSaveAllWord() {
    const std::string sample = GlyphSample();
    // With Korean chosen, the file's name is AssetsKorean.txt, so each language has a file of its
    // own.
    Qel_Utill::SaveText("/Corvalis/Fonts/Data/Assets" + Localization::CurrentLanguage() + ".txt", sample);
    // The box gets its own copy of the sample, since it may load after this function has returned.
    MessageBoxPopup::Pop(
        [sample](MessageBoxPopup* box) { box->SetBtnText("Quit", "Cancel")->SetInfo("test", sample); });
}
