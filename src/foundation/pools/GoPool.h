#pragma once

#include <algorithm>
#include <deque>
#include <functional>
#include <vector>

#include "engine/core/Global.h"
#include "engine/scene/Component.h"

class PoolInterface : public Referent {
public:
    virtual void Clear() = 0;
};

/// Every component pool that has been given a creator.
class GoPoolContainer {
public:
    static inline Global<std::vector<Ref<PoolInterface>>> pools;

    static void Clear() {
        for (PoolInterface* pool : std::vector(*pools)) {
            if (pool) pool->Clear();
        }
    }
};

/// A queue of idle components, which all pools of one type share, and a way to make more. It neither enables
/// nor activates what it hands out.
template <class T>
class GoPool : public PoolInterface {
public:
    using Creator = std::function<T*()>;

    void SetCreater(Creator creator) {
        _createGo = std::move(creator);
        auto& pools = *GoPoolContainer::pools;
        if (std::ranges::find(pools, this, &Ref<PoolInterface>::Get) == pools.end()) pools.emplace_back(this);
    }

    virtual T* Spawn() {
        while (!_Pool->empty()) {
            T* idle = _Pool->front();
            _Pool->pop_front();
            if (idle) return idle;
        }
        return _createGo();
    }

    virtual void Despawn(T* component) { _Pool->emplace_back(component); }

    /// Destroys the idle objects; those handed out are not touched.
    void Clear() override {
        for (const Ref<T>& idle : std::exchange(*_Pool, {})) {
            if (idle) idle->Object().Destroy();
        }
    }

    int Count() const { return static_cast<int>(_Pool->size()); }
    const std::deque<Ref<T>>& Pool() const { return *_Pool; }
    const Creator& createGo() const { return _createGo; }

private:
    static inline Global<std::deque<Ref<T>>> _Pool;
    Creator _createGo;
};

/// A component pool that also lists what it has handed out, oldest first.
template <class T>
class GoPoolExt : public GoPool<T> {
public:
    T* Spawn() override { return m_spwanList.emplace_back(GoPool<T>::Spawn()); }

    void Despawn(T* component) override {
        std::erase_if(m_spwanList, [component](T* spawned) { return spawned == component; });
        GoPool<T>::Despawn(component);
    }

    void Clear() override {
        m_spwanList.clear();
        GoPool<T>::Clear();
    }

    const std::vector<Ref<T>>& SpwanList() const { return m_spwanList; }

private:
    std::vector<Ref<T>> m_spwanList;
};
