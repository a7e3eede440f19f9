/*
 * Enabled cameras stand in a list shared by all of them, and the conversions go through the
 * camera's position and Screen's scales, each pair undoing the other.
 */
#include "engine/render/Camera.h"

#include "engine/render/Screen.h"

namespace engine {
namespace {

std::vector<Camera*> enabledCameras;

}  // namespace

Camera* Camera::Main() { return enabledCameras.empty() ? nullptr : enabledCameras.back(); }
void Camera::OnEnable() { enabledCameras.push_back(this); }
// Cameras may go in any order; when the one in use goes, the one enabled before it takes over.
void Camera::OnDisable() { std::erase(enabledCameras, this); }

Vec2 Camera::WorldToCanvas(Vec2 world) const { return (world - Position()) / Screen::kArtUnit; }
Vec2 Camera::CanvasToWorld(Vec2 canvas) const { return canvas * Screen::kArtUnit + Position(); }
Vec2 Camera::WorldToScreen(Vec2 world) const { return Screen::FromCanvas(WorldToCanvas(world)); }
Vec2 Camera::ScreenToWorld(Vec2 screen) const { return CanvasToWorld(Screen::ToCanvas(screen)); }
Rect Camera::View() const { return Rect::Around(Position(), Screen::CanvasSize() * Screen::kArtUnit); }

}  // namespace engine
