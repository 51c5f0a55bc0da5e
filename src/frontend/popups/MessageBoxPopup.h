#pragma once

#include "foundation/screens/Popup.h"

class Label;

/// A message with one or two buttons. Its opener fills it in `onLoad`. Each text is a term, or is shown as it
/// is when there is no such term.
class MessageBoxPopup final : public Popup {
public:
    enum class POS_FLAG { PF_UP, PF_CENTER, PF_DOWN };
    using OnLoad = std::function<void(MessageBoxPopup*)>;

    /// With `backAlpha0`, what lies beneath is not dimmed.
    static void Pop(OnLoad onLoad, bool backAlpha0 = false);
    /// For tutorial hints.
    static void PopSmall(OnLoad onLoad, bool backAlpha0 = false);
    /// With a picture, for the request to rate the game.
    static void PopImage(OnLoad onLoad, bool backAlpha0 = false);

    /// A message with an OK button alone.
    static void Tell(std::string title, std::string message, Action onOk = {});
    static void AskToQuit();

    MessageBoxPopup* SetInfo(std::string_view primary, std::string_view secondary, Action onLeft = {},
                             Action onRight = {});
    MessageBoxPopup* SetBtnText(std::string_view yes, std::string_view no);
    /// Shows the close button.
    MessageBoxPopup* SetCloseBtnCallback(Action onClose);
    /// Leaves only the left button, in the middle.
    void SetSingleBtn();
    void SetVertPos(POS_FLAG posFlag);

    void OnLeftButtonPressed() { Answer(onLeftBtnAction); }
    void OnRightButtonPressed() { Answer(onRightBtnAction); }
    void OnCloseButtonPressed() { Answer(onCloseBtnAction); }

    void Describe(Description& d) override;

    Ref<Label> primaryText;
    Ref<Label> secondaryText;

private:
    void Answer(const Action& action);

    Ref<SceneObject> leftBtn;
    Ref<SceneObject> rightBtn;
    Ref<SceneObject> closeBtn;
    Ref<Label> leftBtnText;
    Ref<Label> rightBtnText;
    Action onLeftBtnAction;
    Action onRightBtnAction;
    Action onCloseBtnAction;
};
