#pragma once

// Private to the physics folder: the only place where platform math meets Bullet's.
// Both use the same component order and the same quaternion algebra, so values pass as they are.

#include "platform/core/Quat.h"
#include "platform/core/Vec3.h"
#include "platform/physics/Pose.h"

#include <LinearMath/btTransform.h>

namespace platform {

inline btVector3 toBullet(Vec3 v) { return {v.x, v.y, v.z}; }
inline btQuaternion toBullet(Quat q) { return {q.x, q.y, q.z, q.w}; }
inline btTransform toBullet(const Pose& pose) { return btTransform(toBullet(pose.rotation), toBullet(pose.position)); }

inline Vec3 fromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline Quat fromBullet(const btQuaternion& q) { return {q.x(), q.y(), q.z(), q.w()}; }
inline Pose fromBullet(const btTransform& t) { return {fromBullet(t.getOrigin()), fromBullet(t.getRotation())}; }

}  // namespace platform
