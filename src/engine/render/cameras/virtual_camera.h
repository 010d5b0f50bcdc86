#pragma once

#include "engine/scene/behaviour.h"

namespace Engine {

/// A point of view.
struct Shot {
    Vector3 position;
    Quaternion rotation;
    float fieldOfView = 70;
};

/// A point of view that a CameraDirector gives its camera while no other has a higher priority. It draws nothing, and
/// looks from its object unless it is told to follow or to look at something. It never moves its object.
class VirtualCamera final : public Behaviour {
public:
    static void Describe(Description<VirtualCamera>& type);

    void OnEnable() override;
    void OnDisable() override;

    /// As of the last frame in which it was live, roll included.
    Shot GetShot() const;
    /// Forgets its lag: the next frame shows it where it is meant to be.
    void Cut() { _isPlaced = false; }

    int priority = 0;        ///< among equals, the one enabled last wins
    float blendTime = 0.5f;  ///< seconds that the director takes to come over to it
    float fieldOfView = 70;  ///< degrees, from bottom to top
    float roll = 0;          ///< degrees about the line of sight; positive leans the head to the left

    Ref<Transform> follow;
    Vector3 followOffset;  ///< metres, along the axes of what it follows
    Ref<Transform> lookAt;
    Vector3 lookOffset;  ///< metres, along the world's axes
    float moveLag = 0;   ///< seconds in which it makes up about two thirds of a move
    float turnLag = 0;   ///< the same for a turn

private:
    friend class VirtualCameraWorld;

    void Aim(float seconds);

    Vector3 _position;
    Quaternion _rotation;
    bool _isPlaced = false;
};

}  // namespace Engine
