#pragma once
// NavigationState: the camera pose and orbit frame that the scene camera's navigation steps
// (OrbitStep, ZoomStep, PanStep, FreeMoveStep, FocusPose) read and write, and the settings that
// steer them. The steps compose: each one takes a state and writes the next one, so the scene
// component keeps one NavigationState's worth of fields between calls. Nothing allocates.
//
// The camera looks along rotation * (0, 0, 1). The target pose is what the camera is steered to:
// free flight moves the camera towards it smoothly, every other step sets both at once. The orbit
// distance is the distance from the camera to the pivot along the view direction; a zoom that
// passes the pivot makes it negative, which the zoom speed reads as its size.
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace fig::editor {

struct NavigationState {
    Vector3 cameraPosition;
    Quaternion cameraRotation = Quaternion::Identity;
    float orthographicSize = 5;
    Vector3 pivot;
    Vector3 secondaryPivot;
    Vector3 targetPosition;
    Quaternion targetRotation = Quaternion::Identity;
    float orbitDistance = 5;

    Vector3 Forward() const { return cameraRotation * Vector3::Forward; }
    // True when every value is finite and both rotations are unit length.
    bool Validate() const;
};

struct NavigationSettings {
    bool orthographic = false;
    float fieldOfView = 60; // degrees, vertical
    bool canPan = true;
    bool canZoom = true;
    bool canRotate = true;
    bool canFreeMove = true;
    bool changeOrthographicSizeOnly = false; // orthographic zoom and focus change only the size
    bool constantZoomSpeed = false;          // zoom steps do not grow with the orbit distance
    float zoomSensitivity = 1;
    float moveSensitivity = 1;
    float rotationSensitivity = 1; // degrees per unit of input
    float freeMovementSmoothSpeed = 10; // 0 or less: no smoothing
    float freeRotationSmoothSpeed = 10; // 0 or less: no smoothing
    bool rotationInvertX = false;
    bool rotationInvertY = false;
    float boundingSphereRadius = 10000;
    float minOrthoSize = 0.01f;
    float maxOrthoSize = 10000;

    // True when every value is finite, the field of view lies in (0, 180), the sphere's radius is
    // positive and 0 < minOrthoSize <= maxOrthoSize.
    bool Validate() const;
    // The orthographic size that shows as much as the perspective view at `distance`:
    // distance * sin(fieldOfView / 2), limited to [minOrthoSize, maxOrthoSize].
    float OrthographicSizeAt(float distance) const;
};

} // namespace fig::editor
