#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "scene/math/Box.h"
#include "scene/shadow/ShadowLight.h"
#include "scene/shadow/ShadowVolume.h"
#include "scene/math/Vector3.h"

class Md2Model;
class Model3ds;
class XmlFormatModel;

// One placed object of the scene: exactly one model of one kind (0 the
// engine's XML format, 1 MD2, any other value 3DS), the transform and draw
// requests forwarded to it, and the flags that steer the render pipeline.
// An object whose model of its kind is missing (never loaded) ignores every
// request and reports an empty box and no vertices. XML-format objects
// report no vertices either: they add nothing to the scene's vertex total.
class GameObject3D {
public:
    enum Kind : int32_t { XmlKind = 0, Md2Kind = 1, ThreeDsKind = 2 };

    GameObject3D();
    ~GameObject3D();
    GameObject3D(const GameObject3D&) = delete;
    GameObject3D& operator=(const GameObject3D&) = delete;

    // A second load of the same kind replaces, and frees, the earlier model.
    // False when the reader refused the file (its message printed): the
    // object then holds an empty model of that kind.
    bool LoadMd2(const char* modelPath, const char* skinPath);
    bool Load3ds(const char* folder, const char* fileName, bool flag);
    bool LoadXml(const char* path);

    void Draw(bool textured);
    void SetPosition(float x, float y, float z);
    // The model's position; the origin without a model.
    const Vector3& GetPosition() const;
    void SetScale(float x, float y, float z);
    void SetRotation(float angleDegrees);

    // A caster whose model has open edges is named once, with their count:
    // it casts from both sides of its faces.
    void SetCastsShadow(bool on);
    bool CastsShadow() const { return castsShadow; }
    void SetActive(bool on) { active = on; }
    bool IsActive() const { return active; }
    void SetShadowDirty(bool dirty) { shadowDirty = dirty; }
    bool IsShadowDirty() const { return shadowDirty; }
    void SetVisible(bool on) { visible = on; }
    bool IsVisible() const { return visible; }
    // Whether the object's shadow can reach the view this frame, even when
    // the object itself is out of it.
    void SetShadowInView(bool on) { shadowInView = on; }
    bool IsShadowInView() const { return shadowInView; }
    int32_t GetKind() const { return kind; }

    // Rebuilds the model's shadow when it is dirty. An MD2 figure animates,
    // so it stays dirty and rebuilds on every call.
    void UpdateShadowVolume(const ShadowScene& scene);
    // The same in two steps, so that the build can run on another thread:
    // PrepareShadowUpdate on the drawing thread says whether there is a
    // build (an MD2 figure takes its pose there); BuildPreparedShadow then
    // runs on any thread, while the object may be drawn but not changed.
    bool PrepareShadowUpdate();
    void BuildPreparedShadow(const ShadowScene& scene);
    // The same for light number 1 and the receivers of the game object
    // manager's scene.
    void UpdateShadowVolume();
    // Visible while the model's world box is not wholly outside the
    // camera's frustum.
    void UpdateVisibility();
    // The volumes' walls, visibly.
    void DrawShadowVolume() const;
    // Counts the volumes into the stencil buffer for the current camera.
    void RenderShadowVolumeToStencil() const;
    // None before the first build or without a model.
    ShadowVolumeSpan ShadowVolumes() const;
    void DrawBoundingBox();
    const Vector3& GetBoundsMin() const;
    const Vector3& GetBoundsMax() const;
    // Everywhere the model can reach as placed (an MD2 figure in any of its
    // key frames): where it can receive shadows. Empty without a model.
    Box GetExtent() const;
    int32_t GetVertexCount() const;
    // MD2 only; ignored for the other kinds.
    void SetAnimation(int32_t index);
    void SetAnimationSpeed(float framesPerSecond);

    XmlFormatModel* GetXmlModel() const { return xmlModel.get(); }
    Md2Model* GetMd2Model() const { return md2Model.get(); }
    Model3ds* GetModel3ds() const { return model3ds.get(); }

private:
    // Calls action on the model the kind selects, if there is one.
    template <typename Action>
    void Dispatch(Action action) const;
    // Prints the open-edge line once per loaded model, for a caster.
    void NoteLoadedFile(const char* path);
    void ReportOpenEdges();

    std::unique_ptr<XmlFormatModel> xmlModel;
    std::unique_ptr<Md2Model> md2Model;
    std::unique_ptr<Model3ds> model3ds;
    int32_t kind = XmlKind;
    bool castsShadow = false;
    bool active = true;
    bool shadowDirty = true;
    bool visible = false;
    bool shadowInView = false;
    // The file the model was loaded from, and whether its open edges were named.
    std::string modelFile;
    bool openEdgesReported = false;
};
