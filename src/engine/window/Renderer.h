#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include <SDL.h>

#include "engine/core/Owned.h"
#include "engine/graphics/DrawList.h"
#include "engine/graphics/Page.h"

SDL_BlendMode PremultipliedBlendMode();
void DrawBatch(SDL_Renderer& renderer, SDL_Texture* texture, const DrawList::Batch& batch);

/// Hands draw lists to SDL, and keeps the pages that they use on the graphics card.
class Renderer {
public:
    /// Throws when the window cannot be drawn to.
    Renderer(SDL_Window& window, bool wantsVsync);

    SDL_Renderer& Native() const { return *renderer_; }
    Vec2 OutputSize() const;
    bool HasVsync() const;

    /// Makes room before a frame, so that two scenes' pages are never held together.
    void DropIdlePages(const DrawList& coming);
    void BeginFrame(Color background);
    /// `area` is in pixels from the window's top left.
    void Draw(const DrawList& list, const Rect& area);
    /// Of this frame so far.
    int DrawCalls() const { return drawCalls_; }
    Pixmap ReadPixels(int width, int height);

    /// After the graphics card has lost what it held.
    void ForgetPages() { uploads_.clear(); }

private:
    struct Upload {
        std::weak_ptr<Page> page;
        Owned<SDL_Texture, SDL_DestroyTexture> texture;
        double lastUse = 0;
        std::string lastScene;

        void NoteUse();
    };

    bool IsSoftware() const { return blendMode_ == SDL_BLENDMODE_BLEND; }
    SDL_Texture* TextureOf(const std::shared_ptr<Page>& page);
    void Write(SDL_Texture* texture, Page::Rows rows) const;

    Owned<SDL_Renderer, SDL_DestroyRenderer> renderer_;
    SDL_BlendMode blendMode_ = SDL_BLENDMODE_BLEND;
    std::unordered_map<const Page*, Upload> uploads_;
    int drawCalls_ = 0;
};
