#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/TypeName.h"
#include "engine/data/Template.h"
#include "foundation/screens/Popup.h"

class Canvas;
class Image;
class InputDispatcher;

/// The one screen of a scene. It keeps the stack of popups and the counted lock on the interface's input.
class BaseScreen : public Component {
public:
    static constexpr float kDefaultBackAlpha = 0.78125f;

    static inline Ref<BaseScreen> currBaseScreen;

    Ref<::Canvas> Canvas;
    /// The two layers on which popups open.
    Ref<SceneObject> Root;
    Ref<SceneObject> expandRoot;
    Ref<InputDispatcher> evtSystem;

    /// The stacked opens that have begun and not yet pushed their popup.
    int OpeningPopup = 0;
    /// Topmost last.
    std::vector<Ref<Popup>> CurrentPopups;
    int LockCount = 0;

    ::Canvas* UiCanvas() const { return Canvas; }
    static SceneObject* scrRoot();
    static SceneObject* scrRootExpand();
    /// Also true while a popup is opening, and between scenes.
    static bool isHasOpenedPopup();

    template <class T>
    static bool isScreen() {
        return dynamic_cast<T*>(currBaseScreen.Get()) != nullptr;
    }
    /// The topmost open popup of that class on the current screen.
    template <class T>
    static T* GetPopup() {
        T* topmost = nullptr;
        for (Popup* popup : currBaseScreen ? currBaseScreen->CurrentPopups : std::vector<Ref<Popup>>{}) {
            if (T* match = dynamic_cast<T*>(popup)) topmost = match;
        }
        return topmost;
    }

    /// Opens a popup over a dimming panel, and stacks it. An asynchronous open takes a frame, and calls
    /// `onOpened` before the push; a synchronous one calls it after. Without such a template it gets null.
    template <class T>
    void OpenPopup(std::string popupName, std::function<void(T*)> onOpened = {}, bool isAsync = true,
                   float defaultBackAlpha = kDefaultBackAlpha, bool isExpandCanvas = false) {
        static_assert(std::derived_from<T, Popup>);
        OpenStacked(RequestFor(std::move(popupName), std::move(onOpened), isExpandCanvas), defaultBackAlpha,
                    isAsync);
    }
    /// The usual open: "Popups/" and the class's name, on the current screen.
    template <class T>
    static void Pop(std::function<void(T*)> onOpened = {}, float backAlpha = kDefaultBackAlpha) {
        if (currBaseScreen)
            currBaseScreen->OpenPopup<T>("Popups/" + TypeName<T>(), std::move(onOpened), true, backAlpha);
    }

    /// Opens an overlay: it has no panel and is not on the stack.
    template <class T>
    T* Open(std::string popupName, bool isExpandCanvas = false) {
        return &Template(std::move(popupName)).Instantiate<T>(Layer(isExpandCanvas));
    }
    template <class T>
    void OpenAsync(std::string popupName, std::function<void(T*)> onOpened = {},
                   bool isExpandCanvas = false) {
        StartRoutine(OpenOverlayLater(RequestFor(std::move(popupName), std::move(onOpened), isExpandCanvas)));
    }

    /// A sheet that fades in to dim, and shield, all that lies beneath it.
    Image* CreateBackPanel(const std::string& popupName, float defaultAlpha = kDefaultBackAlpha,
                           bool isExpandCanvas = false);

    void CloseCurrentPopup();
    /// Takes a closing popup off the stack, wherever in it that popup is.
    void ClosePopup(Popup& popup);
    /// The last step of a close, once everyone has heard of it.
    void AfterPopupClosed();
    Popup* GetTop() const;
    Image* GetTopPanel() const;

    virtual bool IsLockInput() const;
    virtual void LockInput();
    virtual void UnlockInput(bool force = false);

    /// Whether the banner advert comes and goes with this screen's popups.
    virtual bool ShowsBannerWithPopups() const { return true; }

    /// The player's progress was reset, or replaced by an account's; a screen that shows it starts over.
    virtual void OnProgressReplaced() {}

    void Describe(Description& d) override;

protected:
    void OnCreate() override;
    void OnStart() override;
    /// Takes one lock, or all of them, off the count, which never goes below 0.
    void CountUnlock(bool force);

private:
    struct OpenRequest {
        Template source;
        bool isExpandCanvas;
        const std::type_info& type;
        Component* (*find)(const SceneObject&);
        std::function<void(Component*)> onOpened;
    };

    template <class T>
    static OpenRequest RequestFor(std::string path, std::function<void(T*)> onOpened, bool isExpandCanvas) {
        return {Template(std::move(path)), isExpandCanvas, typeid(T),
                [](const SceneObject& object) -> Component* { return object.GetComponent<T>(); },
                [onOpened = std::move(onOpened)](Component* opened) {
                    if (onOpened) onOpened(static_cast<T*>(opened));
                }};
    }

    SceneObject* Layer(bool isExpandCanvas) const { return isExpandCanvas ? expandRoot : Root; }
    void OpenStacked(OpenRequest request, float backAlpha, bool isAsync);
    Routine OpenStackedLater(OpenRequest request, float backAlpha);
    Routine OpenOverlayLater(OpenRequest request);
    static bool BeginOpening(const OpenRequest& request);
    Popup* CreatePopup(const OpenRequest& request, float backAlpha);
    void Push(Popup& popup);

    /// A result popup that came back from under a closing one.
    Ref<Popup> uncovered_;
};
