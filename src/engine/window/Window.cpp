/*
 * Opens SDL's video, a window and its renderer, and draws the scene, its backdrop and the overlay
 * there. On a display the constructor opens the window and reports its size to Display. Offscreen
 * it is the other way round: Display's size rules, and Render opens the window at first need and
 * again when that size changes. Draw, Capture and Screenshot all go through Render.
 */
#include "engine/window/Window.h"

#include <fstream>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Display.h"
#include "engine/graphics/DrawOrder.h"
#include "engine/graphics/Texture.h"
#include "engine/window/Backdrop.h"
#include "engine/window/Renderer.h"
#include "engine/window/WindowOverlay.h"

namespace {

constexpr glm::ivec2 kPhoneShape{9, 16};
constexpr glm::ivec2 kSmallestSize = kPhoneShape * 20;
/// Of the display's height; the rest is left for the title bar.
constexpr float kHeightShare = 0.92f;

/// SDL falls back on these when it finds no display.
bool IsBlindDriver(std::string_view driver) {
    return driver == "offscreen" || driver == "dummy" || driver == "evdev";
}

glm::ivec2 DisplayRoom() {
    // These values stand in when SDL cannot tell the bounds.
    SDL_Rect room{0, 0, 1280, 1024};
    SDL_GetDisplayUsableBounds(0, &room);
    return {room.w, room.h};
}

glm::ivec2 SizeForDisplay() {
    const glm::ivec2 room = DisplayRoom();
    const int height = static_cast<int>(static_cast<float>(room.y) * kHeightShare);
    // Whole multiples keep the shape exact. A room of 1920 by 1080 leaves a height of 993, so the
    // factor is min(213, 62) = 62 and the window 558 by 992. The smallest size, 180 by 320, wins
    // even where the room is less.
    return glm::max(kPhoneShape * std::min(room.x / kPhoneShape.x, height / kPhoneShape.y), kSmallestSize);
}

}  // namespace

Window::Video::Video(bool isOffscreen) {
    // SDL reads these hints as it sets up video, the window and the renderer, so they come before
    // all three.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // Signals become a request to quit, which only a window on a display listens for.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, isOffscreen ? "1" : "0");
    // Clears the override that an earlier offscreen window may have left, so that a driver found
    // below was named by the environment or by this call.
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (isOffscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);

    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw std::runtime_error(std::string("There is no display to open a window on: ") + SDL_GetError());
    }
    // A driver chosen by name is accepted even if it shows nothing; only one that SDL fell back on
    // counts as a missing display.
    if (!SDL_GetHint(SDL_HINT_VIDEODRIVER) && IsBlindDriver(SDL_GetCurrentVideoDriver())) {
        // The destructor does not run for a constructor that throws, so the subsystem is closed
        // here.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error("There is no display to open a window on. Start the game from a desktop.");
    }
}

Window::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Window::Window(WindowOptions options)
    : options_(std::move(options)), video_(options_.isOffscreen), window_(nullptr, SDL_DestroyWindow) {
    if (options_.isOffscreen) return;
    if (options_.sizeInRoom) {
        Open(options_.sizeInRoom(DisplayRoom()));
    } else {
        Open(options_.width > 0 && options_.height > 0 ? glm::ivec2{options_.width, options_.height}
                                                       : SizeForDisplay());
    }
    SDL_SetWindowMinimumSize(window_.get(), kSmallestSize.x, kSmallestSize.y);
    ReportSize();
}

Window::~Window() = default;

void Window::Open(glm::ivec2 size) {
    // The renderer belongs to the window, so it has to go first. The order of the members gives
    // the same order at destruction, with video_ last.
    renderer_.reset();
    window_.reset();
    // Asking for OpenGL at once spares the renderer from making the window a second time.
    for (const Uint32 drawing : {Uint32{SDL_WINDOW_OPENGL}, Uint32{0}}) {
        window_.reset(SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                       size.x, size.y,
                                       drawing | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
        if (window_) break;
    }
    if (!window_) throw std::runtime_error(std::string("Cannot open a window: ") + SDL_GetError());
    renderer_ = std::make_unique<Renderer>(*window_, !options_.isOffscreen);
}

void Window::ReportSize() {
    const glm::ivec2 size = renderer_->OutputSize();
    Guarded([size] { Display::SetWindowSize(size.x, size.y); });
}

void Window::Render() {
    // Also covers the first frame, as the constructor opens nothing offscreen.
    if (options_.isOffscreen && (!renderer_ || renderer_->OutputSize() != Display::WindowSize())) {
        Open(Display::WindowSize());
    }
    DrawOrder::DrawScene(scene_);
    DrawBackdrop(backdrop_);

    const Camera* camera = Camera::Main();
    // Needs the scene's list already filled. The backdrop's list is not passed, so its page is
    // dropped when the scene changes, unless the scene uses it too, and the draw below uploads it
    // again.
    renderer_->DropIdlePages(scene_);
    renderer_->BeginFrame(camera ? camera->backgroundColor : Camera::kDefaultBackground);
    renderer_->Draw(scene_, Display::ViewInWindow());
    renderer_->Draw(backdrop_, Rect::FromCorners(Vec2{0}, Display::WindowSize()));
    if (const auto overlay = WindowOverlay::Current()) Guarded([&] { overlay->Draw(renderer_->Native()); });
}

void Window::Draw() {
    Render();
    // Nothing shows an offscreen frame, so its work would pile up unless a pixel were asked for.
    if (options_.isOffscreen) renderer_->ReadPixels(1, 1);
    SDL_RenderPresent(&renderer_->Native());
}

Pixmap Window::Capture() {
    Render();
    const glm::ivec2 size = renderer_->OutputSize();
    // Read before anything is presented, since the back buffer's content is undefined after that.
    return renderer_->ReadPixels(size.x, size.y);
}

void Window::Screenshot(const std::filesystem::path& file) {
    const std::string png = Texture(Capture()).EncodePng();
    // The flush brings out a failed write, such as on a full disk, while the stream's state is
    // still to be tested.
    if (!(std::ofstream(file, std::ios::binary) << png << std::flush)) {
        throw std::runtime_error("Cannot write " + file.string());
    }
}

int Window::DrawCalls() const {
    return renderer_ ? renderer_->DrawCalls() : 0;
}

void Window::SetIcon(const Sprite& icon) {
    if (!icon || !window_) return;
    const Sprite::Cut& cut = icon.GetCut();
    Pixmap page = cut.page->Load();
    if (page.pixels.empty()) return;
    const Vec2 pageSize{page.width, page.height};
    // The cut's corners are fractions of its page and may come in either order. On a page 256
    // wide, 0.75 and 0.5 give the columns from 128 up to 192.
    const glm::ivec2 min = glm::round(glm::min(cut.lowerLeft, cut.upperRight) * pageSize);
    const glm::ivec2 max = glm::round(glm::max(cut.lowerLeft, cut.upperRight) * pageSize);

    Pixmap pixels(max.x - min.x, max.y - min.y);
    for (int y = 0; y < pixels.height; ++y) {
        for (int x = 0; x < pixels.width; ++x)
            pixels.At(x, y) = page.At(min.x + x, min.y + y).Unpremultiplied();
    }
    // The surface borrows the memory of pixels, so pixels must outlive it. SDL copies the icon,
    // and both can go afterwards.
    const Owned<SDL_Surface, SDL_FreeSurface> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(pixels.pixels.data(), pixels.width, pixels.height, 32,
                                           pixels.width * int{sizeof(Rgba)}, SDL_PIXELFORMAT_RGBA32));
    SDL_SetWindowIcon(window_.get(), surface.get());
}

int Window::RefreshRate() const {
    SDL_DisplayMode mode{};
    // Without vsync the display's rate does not hold Draw up, and 0 tells the main loop to keep
    // time by itself.
    if (!renderer_ || !renderer_->HasVsync()) return 0;
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window_.get()), &mode);
    return mode.refresh_rate;
}
