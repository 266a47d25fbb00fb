#pragma once
#include <cstdint>

#include "scene/Vector3.h"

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

    GameObject3D() = default;
    ~GameObject3D();
    GameObject3D(const GameObject3D&) = delete;
    GameObject3D& operator=(const GameObject3D&) = delete;

    // A second load of the same kind replaces, and frees, the earlier model.
    void LoadMd2(const char* modelPath, const char* skinPath);
    void Load3ds(const char* folder, const char* fileName, bool flag);
    void LoadXml(const char* path);

    void Draw(bool textured);
    void SetPosition(float x, float y, float z);
    // The model's position; the origin without a model.
    const Vector3& GetPosition() const;
    void SetScale(float x, float y, float z);
    void SetRotation(float angleDegrees);

    void SetCastsShadow(bool on) { castsShadow = on; }
    bool CastsShadow() const { return castsShadow; }
    void SetActive(bool on) { active = on; }
    bool IsActive() const { return active; }
    void SetShadowDirty(bool dirty) { shadowDirty = dirty; }
    bool IsShadowDirty() const { return shadowDirty; }
    void SetVisible(bool on) { visible = on; }
    bool IsVisible() const { return visible; }
    int32_t GetKind() const { return kind; }

    // Rebuilds the model's shadow for light number 1 when it is dirty. An MD2
    // figure animates, so it stays dirty and rebuilds on every call.
    void UpdateShadowVolume();
    // Visible while the model's world box is not wholly outside the
    // camera's frustum.
    void UpdateVisibility();
    void DrawShadowVolume();
    void RenderShadowVolumeToStencil();
    void DrawBoundingBox();
    const Vector3& GetBoundsMin() const;
    const Vector3& GetBoundsMax() const;
    int32_t GetVertexCount() const;
    // MD2 only; ignored for the other kinds.
    void SetAnimation(int32_t index);
    void SetAnimationSpeed(float framesPerSecond);

    XmlFormatModel* GetXmlModel() const { return xmlModel; }
    Md2Model* GetMd2Model() const { return md2Model; }
    Model3ds* GetModel3ds() const { return model3ds; }

private:
    // Calls action on the model the kind selects, if there is one.
    template <typename Action>
    void Dispatch(Action action) const;

    XmlFormatModel* xmlModel = nullptr;
    Md2Model* md2Model = nullptr;
    Model3ds* model3ds = nullptr;
    int32_t kind = XmlKind;
    bool castsShadow = false;
    bool active = true;
    bool shadowDirty = true;
    bool visible = false;
};
