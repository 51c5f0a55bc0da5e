/*
 * Runs ImGui on SDL's events and renderer. TakeEvent decides at once whether an event belongs to
 * the windows or to the game, but only queues it for ImGui. DrawFrame then uploads the font, feeds
 * the queue, lets the caller build its windows and draws the resulting triangles. Decisions about
 * new events therefore rest on the windows as the last frame left them. Everything up to the
 * drawing is measured in window points, and the renderer's scale turns these into pixels.
 */
#include "devtools/ImGuiHost.h"

#include <algorithm>
#include <utility>

#include <SDL.h>
#include <imgui.h>
#include <imgui_internal.h>

#include "engine/core/Clock.h"
#include "engine/core/Owned.h"

namespace {

// The constructor copies these into `KeyMap`, so that ImGui looks up its own keys in `KeysDown`,
// which Feed indexes by scancode.
constexpr std::pair<ImGuiKey, SDL_Scancode> kKeys[] = {
    {ImGuiKey_Tab, SDL_SCANCODE_TAB},
    {ImGuiKey_LeftArrow, SDL_SCANCODE_LEFT},
    {ImGuiKey_RightArrow, SDL_SCANCODE_RIGHT},
    {ImGuiKey_UpArrow, SDL_SCANCODE_UP},
    {ImGuiKey_DownArrow, SDL_SCANCODE_DOWN},
    {ImGuiKey_Home, SDL_SCANCODE_HOME},
    {ImGuiKey_End, SDL_SCANCODE_END},
    {ImGuiKey_Delete, SDL_SCANCODE_DELETE},
    {ImGuiKey_Backspace, SDL_SCANCODE_BACKSPACE},
    {ImGuiKey_Enter, SDL_SCANCODE_RETURN},
    {ImGuiKey_KeyPadEnter, SDL_SCANCODE_KP_ENTER},
    {ImGuiKey_Escape, SDL_SCANCODE_ESCAPE},
    {ImGuiKey_A, SDL_SCANCODE_A},
    {ImGuiKey_C, SDL_SCANCODE_C},
    {ImGuiKey_V, SDL_SCANCODE_V},
    {ImGuiKey_X, SDL_SCANCODE_X},
};

/// True when it has changed a button, or a key that ImGui reads.
bool Feed(const SDL_Event& event) {
    ImGuiIO& io = ImGui::GetIO();
    switch (event.type) {
        case SDL_MOUSEMOTION: io.MousePos = {float(event.motion.x), float(event.motion.y)}; return false;
        case SDL_MOUSEWHEEL: io.MouseWheel += float(event.wheel.y); return false;
        case SDL_TEXTINPUT: io.AddInputCharactersUTF8(event.text.text); return true;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            io.MousePos = {float(event.button.x), float(event.button.y)};
            io.MouseDown[0] = event.type == SDL_MOUSEBUTTONDOWN;
            return true;
        // Only key presses and releases get here, since TakeEvent queues no other kind; reading
        // `event.key` depends on that.
        default:
            io.KeyCtrl = (event.key.keysym.mod & KMOD_CTRL) != 0;
            io.KeyShift = (event.key.keysym.mod & KMOD_SHIFT) != 0;
            io.KeysDown[event.key.keysym.scancode] = event.type == SDL_KEYDOWN;
            // A key outside the map is still recorded, but does not end the frame's input.
            return std::ranges::count(io.KeyMap, int{event.key.keysym.scancode}) > 0;
    }
}

/// Made for each frame, because a texture goes with its renderer, and the panel may outlive that.
Owned<SDL_Texture, SDL_DestroyTexture> UploadFont(SDL_Renderer& renderer) {
    unsigned char* pixels = nullptr;
    int width = 0, height = 0, pixelSize = 0;
    // Builds the font atlas if it is not built yet, which has to happen before NewFrame.
    ImGui::GetIO().Fonts->GetTexDataAsRGBA32(&pixels, &width, &height, &pixelSize);
    Owned<SDL_Texture, SDL_DestroyTexture> font(
        SDL_CreateTexture(&renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height));
    SDL_UpdateTexture(font.get(), nullptr, pixels, width * pixelSize);
    SDL_SetTextureBlendMode(font.get(), SDL_BLENDMODE_BLEND);
    return font;
}

void DrawList(SDL_Renderer& renderer, SDL_Texture* font, const ImDrawList& list) {
    for (const ImDrawCmd& command : list.CmdBuffer) {
        const ImVec4& edges = command.ClipRect;
        // ClipRect holds two corners, while SDL wants a corner and a size: (10, 20, 110, 70)
        // becomes 100 by 50 at (10, 20).
        const SDL_Rect clip{int(edges.x), int(edges.y), int(edges.z - edges.x), int(edges.w - edges.y)};
        if (command.ElemCount == 0 || SDL_RectEmpty(&clip)) continue;
        // A command's indices count from its own first vertex, so the vertex pointers and the
        // vertex count both start at VtxOffset.
        const ImDrawVert& first = list.VtxBuffer[int(command.VtxOffset)];
        constexpr int kStride = sizeof(ImDrawVert);
        SDL_RenderSetClipRect(&renderer, &clip);
        SDL_RenderGeometryRaw(
            &renderer, font, &first.pos.x, kStride, reinterpret_cast<const SDL_Color*>(&first.col), kStride,
            &first.uv.x, kStride, list.VtxBuffer.Size - int(command.VtxOffset),
            list.IdxBuffer.Data + command.IdxOffset, int(command.ElemCount), sizeof(ImDrawIdx));
    }
    // The clip would otherwise stay on the renderer for whatever is drawn next.
    SDL_RenderSetClipRect(&renderer, nullptr);
}

}  // namespace

ImGuiHost::ImGuiHost() : context_(ImGui::CreateContext()) {
    ImGuiIO& io = ImGui::GetIO();
    // No layout file is read or written, so windows take their first positions anew in each run.
    io.IniFilename = nullptr;
    // Lets ImGui split a long list into commands with their own vertex offsets, which DrawList
    // must then honour.
    io.BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset;
    for (const auto& [key, scancode] : kKeys) io.KeyMap[key] = scancode;
}

ImGuiHost::~ImGuiHost() {
    ImGui::DestroyContext(context_);
}

bool ImGuiHost::IsOverWindow(Vec2 point) const {
    return std::ranges::any_of(context_->Windows, [point](const ImGuiWindow* window) {
        return window->Active && !window->Hidden && window->OuterRectClipped.Contains({point.x, point.y});
    });
}

bool ImGuiHost::TakeEvent(const SDL_Event& event) {
    bool isTaken = false;
    switch (event.type) {
        case SDL_MOUSEMOTION:
            pointer_ = {event.motion.x, event.motion.y};
            isTaken = ownsPointer_;
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button != SDL_BUTTON_LEFT) return false;
            // The press settles who has the pointer until the release. A drag begun on a window
            // stays with it even when it leaves the window, and one begun on the game stays with
            // the game when it crosses a window.
            isTaken = ownsPointer_ = IsOverWindow({event.button.x, event.button.y});
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) return false;
            // The release goes where the press went, wherever the pointer is now.
            isTaken = std::exchange(ownsPointer_, false);
            break;
        case SDL_MOUSEWHEEL: isTaken = IsOverWindow(pointer_); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
        case SDL_TEXTINPUT: isTaken = ImGui::GetIO().WantTextInput; break;
        default: return false;
    }
    // Queued even when the game gets the event too, so ImGui's pointer and modifier keys stay
    // current. The lambda holds its own copy, because it runs in a later call.
    pending_.emplace_back([event] { return Feed(event); });
    return isTaken;
}

void ImGuiHost::FeedInput() {
    // Stops after the first event for which Feed returns true, and removes that one as well. With
    // a move, a press and a release waiting, this frame gets the move and the press, and the next
    // gets the release; fed together, the press would be overwritten before ImGui saw it.
    for (bool isFull = false; !isFull && !pending_.empty(); pending_.pop_front()) isFull = pending_.front()();
    const double elapsed = Clock::RealNow() - std::exchange(lastFrame_, Clock::RealNow());
    // ImGui needs a time step above zero. The upper bound makes a stall of 3 seconds count as 0.1.
    ImGui::GetIO().DeltaTime = std::clamp(static_cast<float>(elapsed), Clock::kTolerance, 0.1f);
}

void ImGuiHost::DrawFrame(SDL_Renderer& renderer, const std::function<void()>& drawWindows) {
    // Events are in the window's points, of which a dense display has fewer than pixels.
    glm::ivec2 points{1}, pixels{1};
    SDL_GetWindowSize(SDL_RenderGetWindow(&renderer), &points.x, &points.y);
    SDL_GetRendererOutputSize(&renderer, &pixels.x, &pixels.y);
    // A window of 800 by 600 points with an output of 1600 by 1200 pixels gives 2 on both axes.
    const Vec2 density = Vec2{pixels} / Vec2{points};
    ImGui::GetIO().DisplaySize = {float(points.x), float(points.y)};

    const auto font = UploadFont(renderer);
    FeedInput();
    ImGui::NewFrame();
    drawWindows();
    ImGui::Render();

    const ImDrawData& frame = *ImGui::GetDrawData();
    // Scales positions and clip rectangles alike, and is put back to 1 afterwards for the
    // renderer's other users.
    SDL_RenderSetScale(&renderer, density.x, density.y);
    for (int i = 0; i < frame.CmdListsCount; ++i) DrawList(renderer, font.get(), *frame.CmdLists[i]);
    SDL_RenderSetScale(&renderer, 1, 1);
}
