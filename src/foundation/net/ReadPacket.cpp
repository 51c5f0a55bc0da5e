/*
 * Turns a reply body into a packet, or into nothing when it lacks a return code.
 */
#include "foundation/net/ReadPacket.h"

#include "engine/data/Description.h"
#include "foundation/net/WebText.h"

std::optional<RawPacket> ReadPacket(const std::string& body) {
    // A blank body must leave here, since parsing it would throw.
    if (WithoutSurroundingSpace(body).empty()) return std::nullopt;
    const Document document = Document::Parse("The reply", body);
    const Data root = document.Root();
    if (root.IsNull() || !root.Find("returnCode")) return std::nullopt;
    // A missing text field becomes an empty string.
    const auto text = [&](std::string_view key) { return root.Find(key) ? root[key].As<std::string>() : ""; };
    return RawPacket{root["returnCode"].AsInt(), text("data"), text("errorMessage")};
}
