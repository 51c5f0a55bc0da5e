/*
 * Draws batches through SDL and keeps a texture for each page, filled whole on first use and then
 * updated with the page's changes. The blend mode that the constructor obtains chooses between two
 * paths: without the premultiplied one, batches are adapted and pixels are unpremultiplied before
 * they are uploaded. A frame calls DropIdlePages, then BeginFrame, then Draw for its lists; the
 * first of these clears the target, so it cannot come later.
 */
#include "engine/window/Renderer.h"

#include <stdexcept>

#include <malloc.h>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/scene/Scenes.h"
#include "engine/window/SoftwareBatch.h"

namespace {

/// In seconds: how long a page stays without being drawn, unless its scene ends sooner.
constexpr double kLongestIdle = 60;
constexpr int kLargeBlockBytes = 1 << 20;

/// Left to itself, the allocator takes the coming and going of pages as a reason to keep their memory.
void ReturnLargeBlocksAtOnce() {
#ifdef __GLIBC__
    // Blocks of 1 MiB and more then get a mapping of their own, which goes back to the system when
    // they are freed. Setting the threshold also stops glibc from raising it as such blocks are
    // freed.
    mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes);
#endif
}

}  // namespace

SDL_BlendMode PremultipliedBlendMode() {
    // Colours already contain their alpha, so the source is added whole and only the target is
    // scaled: a half-transparent red of 0.5 over a red of 1 gives 0.5 + 1 * (1 - 0.5) = 1.
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                      SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                      SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

void DrawBatch(SDL_Renderer& renderer, SDL_Texture* texture, const DrawList::Batch& batch) {
    // The batch must have at least one vertex. SDL steps through positions, colours and uvs in the
    // one array by the size of a vertex, so the colour must stay laid out as an SDL_Color.
    const DrawList::ScreenVertex& first = batch.vertices.front();
    constexpr int kStride = sizeof(first);
    SDL_RenderGeometryRaw(&renderer, texture, &first.position.x, kStride,
                          reinterpret_cast<const SDL_Color*>(&first.color), kStride, &first.uv.x, kStride,
                          int(batch.vertices.size()), batch.indices.data(), int(batch.indices.size()),
                          sizeof(int));
}

Renderer::Renderer(SDL_Window& window, bool wantsVsync)
    : renderer_(SDL_CreateRenderer(&window, -1, wantsVsync ? SDL_RENDERER_PRESENTVSYNC : 0)) {
    if (!renderer_) throw std::runtime_error(std::string("Cannot draw to the window: ") + SDL_GetError());
    ReturnLargeBlocksAtOnce();
    const SDL_BlendMode premultiplied = PremultipliedBlendMode();
    // A renderer that cannot do this blend refuses it, and blendMode_ stays at
    // SDL_BLENDMODE_BLEND, which is what IsSoftware looks for.
    if (SDL_SetRenderDrawBlendMode(&Native(), premultiplied) == 0) blendMode_ = premultiplied;
}

Vec2 Renderer::OutputSize() const {
    glm::ivec2 size{0};
    SDL_GetRendererOutputSize(&Native(), &size.x, &size.y);
    return size;
}

bool Renderer::HasVsync() const {
    SDL_RendererInfo info{};
    // Asks for what the renderer really has, as creation may succeed without the vsync that was
    // wanted.
    return SDL_GetRendererInfo(&Native(), &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC);
}

void Renderer::BeginFrame(Color background) {
    drawCalls_ = 0;
    const auto byte = [](float channel) { return static_cast<Uint8>(std::lround(Clamp01(channel) * 255)); };
    SDL_SetRenderDrawColor(&Native(), byte(background.r), byte(background.g), byte(background.b),
                           SDL_ALPHA_OPAQUE);
    SDL_SetRenderDrawBlendMode(&Native(), blendMode_);
    SDL_RenderClear(&Native());
}

void Renderer::Draw(const DrawList& list, const Rect& area) {
    const SDL_Rect viewport{int(area.x), int(area.y), int(area.width), int(area.height)};
    SDL_RenderSetViewport(&Native(), &viewport);
    for (const DrawList::Batch& batch : list.Batches()) {
        SDL_Texture* texture = batch.page ? TextureOf(batch.page) : nullptr;
        // Drawn without its texture, the batch would show as plain coloured shapes.
        if (batch.page && !texture) continue;
        if (IsSoftware()) {
            DrawBatch(Native(), texture, ForSoftwareRenderer(batch));
        } else {
            DrawBatch(Native(), texture, batch);
        }
        ++drawCalls_;
    }
    // Gives the whole window back to whatever draws next, such as the overlay.
    SDL_RenderSetViewport(&Native(), nullptr);
}

Pixmap Renderer::ReadPixels(int width, int height) {
    Pixmap picture(width, height);
    const SDL_Rect area{0, 0, width, height};
    if (SDL_RenderReadPixels(&Native(), &area, SDL_PIXELFORMAT_RGBA32, picture.pixels.data(),
                             width * int{sizeof(Rgba)}) != 0) {
        throw std::runtime_error(std::string("Cannot read the window: ") + SDL_GetError());
    }
    for (Rgba& pixel : picture.pixels) pixel.a = SDL_ALPHA_OPAQUE;
    return picture;
}

SDL_Texture* Renderer::TextureOf(const std::shared_ptr<Page>& page) {
    // A new entry has an expired page, and so has one whose page died before another took its
    // address. Both go on to a full upload, so a stale texture is not mistaken for the new page's.
    Upload& upload = uploads_[page.get()];
    upload.NoteUse();
    if (!upload.page.expired()) {
        Write(upload.texture.get(), page->TakeChanges());
        return upload.texture.get();
    }

    // Set before the texture is made, so that a failure is logged once: while the entry lasts,
    // later calls take the branch above, where Write ignores the missing texture and null is
    // returned.
    upload.page = page;
    upload.texture.reset(SDL_CreateTexture(&Native(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                           page->Width(), page->Height()));
    if (!upload.texture) {
        Log::Error(std::string("A picture cannot be shown: ") + SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(upload.texture.get(), blendMode_);
    SDL_SetTextureScaleMode(upload.texture.get(), SDL_ScaleModeLinear);
    page->LoadInBands([&](Page::Rows band) { Write(upload.texture.get(), std::move(band)); });
    return upload.texture.get();
}

void Renderer::Write(SDL_Texture* texture, Page::Rows rows) const {
    auto& [top, pixels] = rows;
    if (!texture || pixels.pixels.empty()) return;
    if (IsSoftware()) {
        for (Rgba& pixel : pixels.pixels) pixel = pixel.Unpremultiplied();
    }
    const SDL_Rect area{0, top, pixels.width, pixels.height};
    SDL_UpdateTexture(texture, &area, pixels.pixels.data(), pixels.width * int{sizeof(Rgba)});
}

void Renderer::Upload::NoteUse() {
    lastUse = Clock::RealNow();
    lastScene = Scenes::Current();
}

void Renderer::DropIdlePages(const DrawList& coming) {
    for (const DrawList::Batch& batch : coming.Batches()) {
        // Pages about to be drawn are marked with the present scene first, so one that two scenes
        // share survives the change between them. Looking them up with find adds no entries for
        // pages not yet uploaded.
        if (const auto kept = uploads_.find(batch.page.get()); kept != uploads_.end()) kept->second.NoteUse();
    }
    const size_t dropped = std::erase_if(uploads_, [](const auto& entry) {
        const Upload& upload = entry.second;
        return upload.page.expired() || upload.lastScene != Scenes::Current() ||
               Clock::RealNow() - upload.lastUse > kLongestIdle;
    });
    // The driver holds on to the textures of its last frame until it has finished another.
    if (dropped == 0) return;
    // The clear gives the driver a frame to do, and reading a pixel makes it finish, before the
    // coming frame uploads its pages. BeginFrame clears again, so nothing of this is seen.
    SDL_RenderClear(&Native());
    ReadPixels(1, 1);
}
