/*
 * Forwards each request to the single model its kind selects, through Dispatch, and keeps the
 * flags the scene manager reads. A load replaces the model of its kind and sets the kind. It then
 * reports the model's open edges once if the object casts a shadow. Shadow rebuilds are gated by
 * shadowDirty. PrepareShadowUpdate clears the flag for every kind but MD2, which takes its pose
 * there and stays dirty; BuildPreparedShadow then builds from that state.
 */
#include "scene/gl/GameObject3D.h"

#include "platform/Registry.h"
#include "formats/io/Console.h"
#include "render/Camera.h"
#include "scene/gl/DrawVolume.h"
#include "scene/math/Frustum.h"
#include "scene/gl/GameObjectManager.h"
#include "scene/gl/Md2Model.h"
#include "scene/gl/Model3ds.h"
#include "scene/gl/ShadowPass.h"
#include "scene/gl/XmlFormatModel.h"

namespace {
// A static default Vector3, so references returned when there is no model stay valid after the
// call.
const Vector3 kNoPlace;
}  // namespace

GameObject3D::GameObject3D() = default;

// Frees the models in XML, MD2, 3DS order, the reverse of the order member destruction alone would
// use.
GameObject3D::~GameObject3D() {
    xmlModel.reset();
    md2Model.reset();
    model3ds.reset();
}

template <typename Action>
void GameObject3D::Dispatch(Action action) const {
    // Only the model of the current kind answers. After LoadXml then LoadMd2 both models are held,
    // but kind is 1, so only the MD2 model is reached.
    if (kind == XmlKind) {
        if (xmlModel) action(*xmlModel);
    } else if (kind == Md2Kind) {
        if (md2Model) action(*md2Model);
    } else if (model3ds) {
        action(*model3ds);
    }
}

bool GameObject3D::LoadMd2(const char* modelPath, const char* skinPath) {
    // The kind is set even when Load fails, so requests then go to the model of that kind that
    // refused its file.
    md2Model = std::make_unique<Md2Model>();
    bool loaded = md2Model->Load(modelPath, skinPath);
    kind = Md2Kind;
    // This comes after the kind is set, so the open-edge check reaches the new model.
    NoteLoadedFile(modelPath);
    return loaded;
}

bool GameObject3D::Load3ds(const char* folder, const char* fileName, bool flag) {
    model3ds = std::make_unique<Model3ds>();
    bool loaded = model3ds->Load(folder, fileName, flag);
    kind = ThreeDsKind;
    NoteLoadedFile(fileName);
    return loaded;
}

bool GameObject3D::LoadXml(const char* path) {
    xmlModel = std::make_unique<XmlFormatModel>();
    bool loaded = xmlModel->Load(path);
    kind = XmlKind;
    NoteLoadedFile(path);
    return loaded;
}

void GameObject3D::SetCastsShadow(bool on) {
    castsShadow = on;
    // Turning casting on reports the open edges of a model loaded earlier; turning it off prints
    // nothing.
    ReportOpenEdges();
}

void GameObject3D::NoteLoadedFile(const char* path) {
    modelFile = path;
    // The flag is cleared so that each newly loaded model gets its own report.
    openEdgesReported = false;
    ReportOpenEdges();
}

void GameObject3D::ReportOpenEdges() {
    if (!castsShadow || openEdgesReported) return;
    uint32_t openEdges = 0;
    Dispatch([&](const auto& model) { openEdges = model.GetOpenEdges(); });
    // The flag is set only when a line is printed, so a model with no open edges is checked again
    // on later calls.
    if (openEdges == 0) return;
    Console::Info("%s\n", OpenEdgesMessage(modelFile.c_str(), openEdges).c_str());
    openEdgesReported = true;
}

void GameObject3D::Draw(bool textured) {
    Dispatch([&](auto& model) { model.Draw(textured); });
}

void GameObject3D::SetPosition(float x, float y, float z) {
    // The flag is set even when there is no model to move.
    shadowDirty = true;
    Dispatch([&](auto& model) { model.SetPosition(x, y, z); });
}

const Vector3& GameObject3D::GetPosition() const {
    const Vector3* position = &kNoPlace;
    Dispatch([&](const auto& model) { position = &model.GetPosition(); });
    return *position;
}

void GameObject3D::SetScale(float x, float y, float z) {
    shadowDirty = true;
    Dispatch([&](auto& model) { model.SetScale(x, y, z); });
}

void GameObject3D::SetRotation(float angleDegrees) {
    shadowDirty = true;
    Dispatch([&](auto& model) { model.SetRotation(angleDegrees); });
}

void GameObject3D::UpdateShadowVolume(const ShadowScene& scene) {
    if (PrepareShadowUpdate()) BuildPreparedShadow(scene);
}

bool GameObject3D::PrepareShadowUpdate() {
    if (!shadowDirty) return false;
    // The pose is taken here, on the calling thread, so that the build can run elsewhere. MD2
    // stays dirty and rebuilds on every call; other kinds wait for the next transform.
    if (kind == Md2Kind && md2Model) md2Model->TakeShadowPose();
    shadowDirty = kind == Md2Kind;
    return true;
}

void GameObject3D::BuildPreparedShadow(const ShadowScene& scene) {
    if (kind == Md2Kind) {
        // MD2 builds from the pose taken in PrepareShadowUpdate rather than through Dispatch.
        if (md2Model) md2Model->BuildPosedShadowVolume(scene);
        return;
    }
    Dispatch([&](auto& model) { model.BuildShadowVolume(scene); });
}

void GameObject3D::UpdateShadowVolume() {
    if (gGameObjectManager) {
        // The manager's scene may grow its receiver box and mark every caster dirty before this
        // build.
        UpdateShadowVolume(gGameObjectManager->CurrentShadowScene());
        return;
    }
    // Alone, the object is all the scene there is.
    ShadowScene scene;
    scene.light = SceneShadowLight();
    // The receivers are limited to this object's own extent.
    scene.receivers = GetExtent();
    UpdateShadowVolume(scene);
}

void GameObject3D::UpdateVisibility() {
    const Frustum* frustum = gCamera ? gCamera->GetFrustum() : nullptr;
    // Without a camera or frustum, the visible flag keeps its last value.
    if (!frustum) return;
    const Vector3& lo = GetBoundsMin();
    const Vector3& hi = GetBoundsMax();
    // A box partly inside the frustum counts as visible.
    visible = frustum->BoxInFrustum(lo.x, lo.y, lo.z, hi.x, hi.y, hi.z) != Frustum::BoxOutside;
}

ShadowVolumeSpan GameObject3D::ShadowVolumes() const {
    ShadowVolumeSpan span;
    Dispatch([&](const auto& model) { span = model.ShadowVolumes(); });
    return span;
}

void GameObject3D::DrawShadowVolume() const {
    ShadowVolumeSpan span = ShadowVolumes();
    // The walls are drawn under whatever GL state the caller has set.
    DrawVolumes(span.volumes, span.count);
}

void GameObject3D::RenderShadowVolumeToStencil() const {
    ShadowPass pass;
    // A fresh pass is begun with the scene light and the camera frustum for each call; without a
    // camera the frustum is null.
    pass.Begin(SceneShadowLight(), gCamera ? gCamera->GetFrustum() : nullptr);
    pass.Count(ShadowVolumes());
}

void GameObject3D::DrawBoundingBox() {
    Dispatch([](const auto& model) { model.DrawBoundingBox(); });
}

const Vector3& GameObject3D::GetBoundsMin() const {
    const Vector3* bound = &kNoPlace;
    Dispatch([&](const auto& model) { bound = &model.GetBoundsMin(); });
    return *bound;
}

const Vector3& GameObject3D::GetBoundsMax() const {
    const Vector3* bound = &kNoPlace;
    Dispatch([&](const auto& model) { bound = &model.GetBoundsMax(); });
    return *bound;
}

Box GameObject3D::GetExtent() const {
    Box extent;
    Dispatch([&](const auto& model) { extent = model.GetExtent(); });
    return extent;
}

int32_t GameObject3D::GetVertexCount() const {
    // Each kind is checked on its own, so a missing model gives zero rather than reaching a null
    // pointer.
    if (kind == Md2Kind) return md2Model ? md2Model->GetVertexCount() : 0;
    if (kind == XmlKind) return 0;
    return model3ds ? model3ds->GetVertexCount() : 0;
}

void GameObject3D::SetAnimation(int32_t index) {
    if (kind == Md2Kind && md2Model) md2Model->SetAnimation(index);
}

void GameObject3D::SetAnimationSpeed(float framesPerSecond) {
    if (kind == Md2Kind && md2Model) md2Model->SetAnimationSpeed(framesPerSecond);
}
