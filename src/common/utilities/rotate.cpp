/*
 * Turns its object a little in each frame, by Euler angles, in local space or in world space;
 * Euler angles win if both flags are set. The axes are fixed in OnCreate, so outside the Euler
 * mode a later change to the amount alters the speed but not the axis.
 */
#include "common/utilities/rotate.h"

namespace Pevrane::Common {

void Rotate::Describe(Description<Rotate>& type) {
    type.Field("amount", &Rotate::amount);
    type.Field("isLocal", &Rotate::isLocal);
    type.Field("eulerAngles", &Rotate::eulerAngles);
    type.Field("speedFactor", &Rotate::speedFactor);
}

void Rotate::OnCreate() {
    _parent = GetTransform().Parent();
    _rotation = GetTransform().Rotation();
    _axis = Normalized(amount);
    _worldAxis = _rotation * _axis;
}

void Rotate::OnFrame() {
    Transform& transform = GetTransform();
    const float seconds = Time().Delta() * speedFactor;
    // An amount of (30, 40, 0) is 50 degrees per second about one axis, so 5 degrees in 0.1
    // seconds.
    const float angle = Length(amount) * seconds;
    if (eulerAngles) {
        transform.SetLocalRotation(Euler(EulerAngles(transform.LocalRotation()) + amount * seconds));
    } else if (isLocal) {
        const Vector3 axis = _parent ? _parent->DirectionToLocal(_worldAxis) : _axis;
        transform.SetLocalRotation(Normalized(transform.LocalRotation() * AngleAxis(angle, axis)));
    } else {
        // Built on the stored rotation, not the current one, so turns made by the parent or other
        // code are overwritten.
        _rotation = Normalized(_rotation * AngleAxis(angle, _axis));
        transform.SetRotation(_rotation);
    }
}

}  // namespace Pevrane::Common
