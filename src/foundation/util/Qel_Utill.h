#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Signal.h"
#include "engine/data/Data.h"
#include "foundation/net/RawPacket.h"
#include "foundation/net/WebText.h"
#include "foundation/singletons/MonoSingleton.h"

class Camera;
class Graphic;
class Texture;
struct HttpRequest;

/// The utility library. Each group of operations below has a source file of its own; routines that are given
/// no owner run on the singleton.
class Qel_Utill final : public MonoSingleton<Qel_Utill> {
public:
    // Searching a tree of objects (Searching.cpp). Inactive objects count; `from` itself comes first.

    /// Looks into the children from last to first, as do the searches for components.
    static SceneObject* findObjectRecursively(SceneObject* from, std::string_view name);
    static std::vector<SceneObject*> findObjectsRecursively(SceneObject* from, std::string_view name);
    static void findObjectsRecursively(SceneObject* from, std::string_view name,
                                       std::vector<SceneObject*>& found);
    static SceneObject* findObjectRecursivelyToParent(SceneObject& from, std::string_view name);

    template <class T>
    static T* FindObjectGetComponent(SceneObject& goRoot, std::string_view name) {
        SceneObject* object = findObjectRecursively(&goRoot, name);
        return object ? object->GetComponent<T>() : nullptr;
    }
    template <class T>
    static T* GetComponentRecursively(SceneObject& from) {
        const std::vector<T*> found = GetComponentsRecursively<T>(from);
        return found.empty() ? nullptr : found.front();
    }
    template <class T>
    static T* GetComponentToParent(const SceneObject& from) {
        return from.GetComponentInParent<T>();
    }
    template <class T>
    static T* GetComponentToParent(const Component& from) {
        return GetComponentToParent<T>(from.Object());
    }
    /// At most one for each object.
    template <class T>
    static std::vector<T*> GetComponentsRecursively(SceneObject& from) {
        std::vector<T*> found;
        GetComponentsRecursively(from, found);
        return found;
    }
    template <class T>
    static void GetComponentsRecursively(SceneObject& from, std::vector<T*>& found) {
        if (T* component = from.GetComponent<T>()) found.push_back(component);
        for (int i = from.ChildCount() - 1; i >= 0; --i) GetComponentsRecursively(from.Child(i), found);
    }

    // Changing objects (Objects.cpp)

    template <class T>
    static void SetBehaviourEnable(SceneObject& from, bool isEnable) {
        for (T* component : GetComponentsRecursively<T>(from)) component->SetEnabled(isEnable);
    }
    static void Destroy(SceneObject& go, float delayTime = 0);
    /// Inactive children stay.
    static void DestroyAllChild(SceneObject& go);
    static void DestroyImmediateAllChild(SceneObject& go);
    static void SetActiveAllChild(SceneObject& go, bool isActive);

    static void CopyComponentValue(Component& source, Component& destination);
    /// Always adds a new component.
    static Component& CopyComponent(Component& source, SceneObject& destination);
    /// Fills the destination's own component, if it has one. The class has to be written out.
    template <class T>
    static T& CopyComponent(std::type_identity_t<T>& source, SceneObject& destination) {
        T* existing = destination.GetComponent<T>();
        if (existing) CopyComponentValue(source, *existing);
        T& copy = existing ? *existing : static_cast<T&>(CopyComponent(source, destination));
        copy.SetEnabled(source.IsEnabled());
        return copy;
    }
    /// The names of the fields that a component describes, its bases' included.
    static std::vector<std::string_view> GetAllFields(Component* component);

    static void UnloadUnusedAssetsGC();
    static void ApplicationQuit();

    // How objects are drawn (Drawing.cpp)

    /// Only active objects that draw something.
    static void ChangeLayerMask(SceneObject& go, int layer);
    static void ChangeLayerMask(SceneObject& go, std::string_view layerName);
    static void ChangeAllLayerMask(SceneObject& go, int layer);
    /// -1 when nothing active draws.
    static int GetLayerMask(SceneObject& go);
    /// -1 when nothing has a material.
    static int maxRenderQ(SceneObject& go);
    static int GetMaxRenderQ(SceneObject& go);
    static void setRenderQ(SceneObject& go, int q);
    static void SetOrderLayer(SceneObject& gameObject, int layer);
    /// Has no effect: bubbles manage their own drawing order.
    static void AddOrderLayer(SceneObject&, int) {}
    static void RunParticles(SceneObject& from, bool isPlay);
    /// Dims a control and switches its buttons off, or undoes that.
    static void DisableObj(SceneObject& btn, bool isDisable);
    static bool IsDiasableObj(const SceneObject& btn);
    static bool IsVisibleFrom(const Graphic& renderer, const Camera& camera);
    static bool IsVisibleFrom(const Rect& bounds, const Camera& camera);
    static inline bool visibleCheckTrue = false;

    // Time and text (Text.cpp)

    /// "2 Day 03:04:05", "03:04:05" or "04:05"; with `noSec`, hours and minutes.
    static std::string SecToTimeStr(double currentSec, bool noSec = true, bool day = true);
    /// Throws std::invalid_argument on a text that is no date. DateText.h has a form that does not, and the
    /// writer.
    static DateTime DateTimeParser(std::string_view dateTime);
    /// Dates are read and written in one form whatever the language, so no calendar needs preparing.
    static void InitArabicCalendarCrashFix() {}
    static void InitThaiCalendarCrashFix() {}
    /// Up to 11 lower-case letters and digits.
    static std::string RandomString(int size);
    static std::string ColorToHex(Color color, bool alpah = false);
    /// From "rrggbb"; opaque.
    static Color HexToColor(std::string_view hex);
    template <class Map>
    static std::string DictToString(const Map& items, std::string_view format = {}) {
        std::string text;
        for (const auto& [key, value] : items)
            text += fmt::format(fmt::runtime(format.empty() ? "{0}='{1}' " : format), key, value);
        return text;
    }
    static std::string GetCallStack();
    static void PrintCallStack();

    // Moving values over time (Interpolation.cpp). The first step runs inside the call, and the end callback
    // a frame after the last.

    /// Eases a progress from 0 to 1.
    using Easing = std::function<float(float)>;

    static RoutineHandle LerpFloat(float fromPos, float toPos, float fSec,
                                   std::function<void(float)> onUpdate, Action onComplete = {},
                                   Easing aniCurve = {}, bool unscaledTime = false);
    static RoutineHandle LerpFloat(Component& owner, float fromPos, float toPos, float fSec,
                                   std::function<void(float)> onUpdate, Action onComplete = {},
                                   Easing aniCurve = {}, bool unscaledTime = false);
    /// It runs on the singleton, so callbacks that touch an object are wrapped in Bind.
    static RoutineHandle LerpVector3(Vec3 fromPos, Vec3 toPos, float fSec, std::function<void(Vec3)> onUpdate,
                                     Action onComplete, Easing aniCurve = {});
    static RoutineHandle TransformLerf(SceneObject& from, const SceneObject& to, float fSec, bool isLocal,
                                       Action onComplete);
    static RoutineHandle TransformLerf(SceneObject& from, Vec2 toPos, float toRot, float fSec, bool isLocal,
                                       Action onComplete);
    static Routine RotLerf(Ref<SceneObject> target, float from, float to, float fSec, Action onEnd = {});
    /// Counts in whole numbers. With `sec` 0, a small change takes less than a second.
    static void ValueContinuesChange(int from, int to, std::function<void(int)> onChange, float sec = 0,
                                     Action onEnd = {});

    // Geometry (Geometry.cpp)

    static Vec3 ClosestPointOnLineSegment(Vec3 point, Vec3 segmentStart, Vec3 segmentEnd);
    /// To the segment, not to the endless line.
    static float DistancePointLine(Vec3 point, Vec3 lineStart, Vec3 lineEnd);
    static float DistancePointLine(Vec2 point, Vec2 lineStart, Vec2 lineEnd);
    static Vec3 ProjectPointLine(Vec3 point, Vec3 lineStart, Vec3 lineEnd);
    /// Degrees from 0 up to 360, turning about the y axis.
    static float GetAngle2Vector(Vec3 fwd, Vec3 targetDir);
    static int AngleDir(Vec3 fwd, Vec3 targetDir, Vec3 up);
    static float MakeAcuteAngle(float fDeg);
    /// The running mean after the `count`-th number.
    static float cumulativeAverage(float prevAvg, float newNumber, int count);

    // Textures (Resizing.cpp)

    enum class ImageFilterMode { Nearest, Biliner, Average };
    static std::shared_ptr<Texture> ResizeTexture(const Texture& pSource, ImageFilterMode pFilterMode,
                                                  float pScale);

    // Requests (Web.cpp). They answer in a later frame; an empty address sends nothing, and fails.

    using HeaderSetter = std::function<void(HttpRequest&)>;
    using ImageHandler = std::function<void(bool isLoaded, int index, std::shared_ptr<Texture>)>;

    /// One exchange with a server, given up after two seconds. With a `headerFunc`, which sets the headers in
    /// place of the JSON one, the body is not logged.
    void CallUrl(std::string url, std::string json, PacketHandler onRecv, HeaderSetter headerFunc = {},
                 bool isPost = true, bool isCompress = false);
    Routine eCallUrl(std::string url, std::string json, PacketHandler onRecv, HeaderSetter headerFunc = {},
                     bool isPost = true, bool isCompress = false);
    void DownLoadText(std::string url, TextHandler onLoad);
    void DownLoadText(std::string url, FormFields wform, TextHandler onLoad);
    Routine LoadWebText(std::string url, FormFields wform, TextHandler onLoad);
    void DownLoadImage(int index, std::string url, ImageHandler onLoad);
    Routine LoadWebTexture(int ReturnIndex, std::string TextureUrl, ImageHandler onLoad);

    /// The device's public address, or "" when the service of the setting "ip_echo_url" does not tell it.
    void GetIP(std::function<void(const std::string&)> func);
    static void GetADID(std::function<void(const std::string&)> onRecv);
    /// Fills ADID.
    static void GetIDFA_ADID();
    static inline std::string ADID;
    static std::string GetUniqueID();

    static std::string BuildQueryString(const FormFields& post);
    /// These throw on a corrupt stream.
    static std::string GzipDecompress(std::string_view gzip);
    static std::string DecompressToString(std::string_view gzip) { return GzipDecompress(gzip); }
    /// Holds up the caller, and throws when the mail is not sent.
    static void SendLogMail(std::string_view title, std::string_view msg);

    // Downloads (Downloads.cpp)

    using TextReceiver = std::function<void(const std::string&)>;
    using BytesReceiver = std::function<void(const std::string& bytes, const std::string& id)>;

    /// Ends in either `onResult` or `onError`. The callbacks run on the download's own thread, and must not
    /// touch the game.
    static void GetWebContentAsync(std::string url, BytesReceiver onResult,
                                   std::function<void(float)> onProgress = {}, TextReceiver onError = {},
                                   std::string id = "");
    static void GetWebText(std::string url, TextReceiver onResult, std::function<void(float)> onProgress = {},
                           TextReceiver onError = {});
    /// Holds up the caller.
    static void GetWebContent(std::string url, TextReceiver onResult, TextReceiver onError = {});

    /// The download cache, ending in "/".
    static std::string LocalPathRoot();
    /// The URL's last segment in the cache. One that is not a plain file name gives the folder itself.
    static std::string UrlToLocalPath(std::string_view url);
    static bool isHaveDownLoadedFile(std::string_view url);

    // Files and resources (Files.cpp). What cannot be read or written throws.

    /// These two write below the data folder.
    static void SaveText(std::string_view path, std::string_view contents);
    static void SaveBinary(std::string_view path, std::string_view contents);
    /// As UTF-8, whichever byte-order mark the file has.
    static std::string LoadText(const std::string& path);
    /// A built-in text, by its path without the ending; nothing when it is missing.
    static std::optional<std::string> LoadTextAsset(const std::string& path);
    /// The caller includes engine/data/Description.h. A missing resource gives the default.
    template <class T>
    static T LoadJsnFile(const std::string& path) {
        const auto text = LoadTextAsset(path);
        return text ? Document::Parse(path, *text).Root().As<T>() : T{};
    }
    /// Null when the file is neither a PNG nor a JPEG.
    static std::shared_ptr<Texture> LoadTextureFile(const std::string& fileName);
    static void SaveTextureFile(const std::string& fileName, const Texture& SaveImage);

private:
    std::string _myExternalIP;
};
