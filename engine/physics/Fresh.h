#pragma once
// Engine-side state of a physics component that a copy must not share: a copied component
// starts with nothing built and builds its own body, fixtures or joint.

namespace engine::physics_detail {

template <class T>
struct Fresh {
    T v{};
    Fresh() = default;
    Fresh(const Fresh&) {}
    Fresh& operator=(const Fresh&) { return *this; }
    T* operator->() { return &v; }
    const T* operator->() const { return &v; }
};

}  // namespace engine::physics_detail
