#include "engine/window/Renderer.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/graphics/Page.h"
#include "engine/scene/Scenes.h"

namespace {

// In frames: how long a page stays without being drawn, in the scene that last drew it and in any other.
constexpr int64_t kLongestIdle = 60 * 60;
constexpr int64_t kLongestIdleElsewhere = 10;

/// SDL's software renderer knows only straight alpha, so what should be added is blended instead. It also
/// rounds a rectangle's corner and size each by itself, which leaves seams unless both are whole already.
std::vector<DrawList::ScreenVertex> ForSoftware(std::vector<DrawList::ScreenVertex> vertices) {
    for (DrawList::ScreenVertex& vertex : vertices) {
        vertex.position = glm::round(vertex.position);
        Rgba& color = vertex.color;
        color.a = std::max({color.r, color.g, color.b, color.a});
        color = color.Unpremultiplied();
    }
    return vertices;
}

}  // namespace

SDL_BlendMode PremultipliedBlendMode() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                      SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                      SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

Renderer::Renderer(SDL_Window& window, bool wantsVsync)
    : renderer_(SDL_CreateRenderer(&window, -1, wantsVsync ? SDL_RENDERER_PRESENTVSYNC : 0)) {
    if (!renderer_) throw std::runtime_error(std::string("Cannot draw to the window: ") + SDL_GetError());
    const SDL_BlendMode premultiplied = PremultipliedBlendMode();
    if (SDL_SetRenderDrawBlendMode(&Native(), premultiplied) == 0) blendMode_ = premultiplied;
}

Vec2 Renderer::OutputSize() const {
    glm::ivec2 size{0};
    SDL_GetRendererOutputSize(&Native(), &size.x, &size.y);
    return size;
}

bool Renderer::HasVsync() const {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(&Native(), &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC);
}

void Renderer::BeginFrame(Color background) {
    ++frame_;
    drawCalls_ = 0;
    DropIdlePages();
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
        if (batch.page && !texture) continue;
        std::vector<DrawList::ScreenVertex> adapted;
        if (blendMode_ == SDL_BLENDMODE_BLEND) adapted = ForSoftware(batch.vertices);
        const DrawList::ScreenVertex& first = (adapted.empty() ? batch.vertices : adapted).front();
        constexpr int kStride = sizeof(first);
        SDL_RenderGeometryRaw(&Native(), texture, &first.position.x, kStride,
                              reinterpret_cast<const SDL_Color*>(&first.color), kStride, &first.uv.x, kStride,
                              int(batch.vertices.size()), batch.indices.data(), int(batch.indices.size()),
                              sizeof(int));
        ++drawCalls_;
    }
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
    Upload& upload = uploads_[page.get()];
    upload.lastFrame = frame_;
    upload.lastScene = Scenes::Current();
    if (!upload.page.expired()) {
        Page::Rows changes = page->TakeChanges();
        Write(upload.texture.get(), changes.top, std::move(changes.pixels));
        return upload.texture.get();
    }

    Pixmap pixels = page->Load();
    upload.page = page;
    upload.texture.reset(SDL_CreateTexture(&Native(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                           pixels.width, pixels.height));
    if (!upload.texture) {
        Log::Error(std::string("A picture cannot be shown: ") + SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(upload.texture.get(), blendMode_);
    SDL_SetTextureScaleMode(upload.texture.get(), SDL_ScaleModeLinear);
    Write(upload.texture.get(), 0, std::move(pixels));
    return upload.texture.get();
}

void Renderer::Write(SDL_Texture* texture, int top, Pixmap pixels) const {
    if (!texture || pixels.pixels.empty()) return;
    if (blendMode_ == SDL_BLENDMODE_BLEND) {
        for (Rgba& pixel : pixels.pixels) pixel = pixel.Unpremultiplied();
    }
    const SDL_Rect rows{0, top, pixels.width, pixels.height};
    SDL_UpdateTexture(texture, &rows, pixels.pixels.data(), pixels.width * int{sizeof(Rgba)});
}

void Renderer::DropIdlePages() {
    std::erase_if(uploads_, [this](const auto& entry) {
        const Upload& upload = entry.second;
        const int64_t longest = upload.lastScene == Scenes::Current() ? kLongestIdle : kLongestIdleElsewhere;
        return upload.page.expired() || frame_ - upload.lastFrame > longest;
    });
}
