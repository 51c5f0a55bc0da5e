#pragma once

#include <string>
#include <vector>

#include "engine/data/Event.h"
#include "engine/input/Pointer.h"
#include "engine/text/Label.h"

class Image;

/// A label with two more kinds of mark-up: `<a href=target>links</a>`, and pictures, written
/// `<quad name=atlas#sprite size=48 width=1/>`. A sprite named "gif..._0" is animated with its "_1" and "_2".
class RichText final : public Label, public ClickHandler {
public:
    /// Carries the target of the link that was tapped.
    Event<std::string> onHrefClick;

    RichText() { blocksTouches = true; }

    void OnClick(const PointerEvent& event) override;
    void Describe(Description& d) override;

private:
    struct HrefInfo {
        /// The bytes of the drawn text that the link covers.
        size_t startIndex, endIndex;
        std::string name;
    };
    struct Picture {
        std::string name;
        float size;
    };
    /// What the mark-up of one text comes to.
    struct Reading {
        std::string source;
        std::string outputText;
        std::vector<HrefInfo> links;
        std::vector<Picture> pictures;
    };

    const std::string& DrawnText() const override { return Read().outputText; }
    void OnStart() override { OnLateUpdate(); }
    void OnLateUpdate() override;

    const Reading& Read() const;
    void ShowPictures();
    void PlacePictures();

    mutable Reading reading_;
    /// The text whose pictures the images show.
    std::string picturedText_;
    /// Only grows; those not needed are hidden.
    std::vector<Ref<Image>> m_ImagesPool;
};
