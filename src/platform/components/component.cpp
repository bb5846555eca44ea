#include "platform/components/component.h"

#include <algorithm>
#include <utility>

#include "platform/base/guard.h"
#include "platform/base/lists.h"
#include "platform/components/properties.h"

namespace lingotrove {

TComponent::~TComponent() {
    Retire();
    DestroyComponents();
    for (const Weak<TComponent>& listener : std::exchange(m_freeListeners, {})) {
        if (listener) {
            Guard([&] { listener->Notification(*this, opRemove); });
        }
    }
}

const PropertyTable& TComponent::Properties() const {
    // The name is stored with the class name, ahead of the properties.
    static const PropertyTable table = TPersistent::Properties().With({
        Published("Name", &TComponent::Name).NotStored(),
        Published("Tag", &TComponent::Tag).Default(0),
    });
    return table;
}

void TComponent::Destroy(TComponent& component) {
    const auto place = std::ranges::find(m_components, &component, &std::unique_ptr<TComponent>::get);
    if (place == m_components.end()) {
        throw EInvalidOperation(Name + " does not own " + component.Name);
    }
    // It leaves the list first, so that its destructor finds the owner in order.
    const std::unique_ptr<TComponent> doomed = std::move(*place);
    m_components.erase(place);
    doomed->m_state.Include(csDestroying);
}

TComponent& TComponent::Component(int index) const {
    return *ItemAt(m_components, index);
}

std::vector<Weak<TComponent>> TComponent::Components() const {
    std::vector<Weak<TComponent>> components;
    components.reserve(m_components.size());
    for (const auto& component : m_components) {
        components.emplace_back(component.get());
    }
    return components;
}

void TComponent::FreeNotification(TComponent& listener) {
    std::erase_if(m_freeListeners, [&](const Weak<TComponent>& each) { return !each || each.Get() == &listener; });
    m_freeListeners.emplace_back(&listener);
}

void TComponent::SetDesigning(bool designing) {
    m_state.Assign(csDesigning, designing);
    for (const auto& component : m_components) {
        component->SetDesigning(designing);
    }
}

bool TComponent::IsDesigning() const {
    return m_owner ? m_owner->IsDesigningComponent(*this) : m_state.Has(csDesigning);
}

ComPtr<IUnknown> TComponent::KeepAlive() const {
    return m_owner ? m_owner->KeepAlive() : nullptr;
}

bool TComponent::IsDesigningComponent(const TComponent& component) const {
    return component.m_state.Has(csDesigning);
}

void TComponent::DestroyComponents() {
    m_state.Include(csDestroying);
    while (!m_components.empty()) {
        const std::unique_ptr<TComponent> doomed = std::move(m_components.back());
        m_components.pop_back();
        doomed->m_state.Include(csDestroying);
    }
}

TComponent& TComponent::Adopt(std::unique_ptr<TComponent> component) {
    TComponent& adopted = *m_components.emplace_back(std::move(component));
    adopted.m_owner = this;
    try {
        if (m_state.Has(csDesigning)) {
            adopted.SetDesigning(true);
        }
        adopted.Inserted();
        if (adopted.IsDesigning()) {
            Notification(adopted, opInsert);
            for (const Weak<TComponent>& sibling : Components()) {
                if (sibling && sibling.Get() != &adopted) {
                    sibling->Notification(adopted, opInsert);
                }
            }
        }
    } catch (...) {
        Destroy(adopted);
        throw;
    }
    return adopted;
}

}  // namespace lingotrove
