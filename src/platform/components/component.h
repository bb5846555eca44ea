#pragma once

#include <unknwn.h>
#include <wrl/client.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/set.h"
#include "platform/components/persistent.h"

namespace lingotrove {

using Microsoft::WRL::ComPtr;

class TComponent;

enum TComponentStateMember : std::uint8_t { csDesigning, csLoading, csReading, csWriting, csDestroying };
using TComponentState = Set<TComponentStateMember>;

enum TOperation : std::uint8_t { opInsert, opRemove };

using TNotifyEvent = std::function<void(TComponent& sender)>;

/// A named object that can own others. One without an owner is an ordinary value; `Create` makes an owned one.
class TComponent : public TPersistent {
public:
    ~TComponent() override;

    std::string_view ClassName() const override { return "TComponent"; }
    const PropertyTable& Properties() const override;

    /// Makes a component that this one owns, after those it has already.
    template <typename T, typename... Arguments>
    T& Create(Arguments&&... arguments) {
        return static_cast<T&>(Adopt(std::make_unique<T>(std::forward<Arguments>(arguments)...)));
    }

    /// Destroys one of the owned components before its time.
    void Destroy(TComponent& component);

    TComponent* Owner() const { return m_owner; }
    int ComponentCount() const { return static_cast<int>(m_components.size()); }
    TComponent& Component(int index) const;

    /// The components owned at this moment, for a walk that calls out and may see some of them go.
    std::vector<Weak<TComponent>> Components() const;

    /// Has `listener` notified when this component is destroyed.
    void FreeNotification(TComponent& listener);

    TComponentState ComponentState() const { return m_state; }

    /// Marks this component and all that it owns, now or later, as being designed.
    void SetDesigning(bool designing);

    /// The design test, which the owner decides.
    bool IsDesigning() const;

    /// Holds the COM object whose life is this component's, if there is one. Code that calls out to the host while it
    /// works with a component keeps the result meanwhile, since the host may release that object at any time.
    [[nodiscard]] virtual ComPtr<IUnknown> KeepAlive() const;

    std::string Name;
    int Tag = 0;

protected:
    /// The component is constructed and has got its owner.
    virtual void Inserted() {}

    /// The component is about to be read from stored data, and has been. A load that fails never gets to the second.
    virtual void Loading() {}
    virtual void Loaded() {}

    /// While designing, a component was inserted beside or under this one; or one that this one asked about is being
    /// destroyed, and is good only for comparing addresses.
    virtual void Notification(TComponent& /*component*/, TOperation /*operation*/) {}

    /// The design test for one of the owned components.
    virtual bool IsDesigningComponent(const TComponent& component) const;

    /// Destroys the owned components, the last first. A destructor calls it when they need their owner whole.
    void DestroyComponents();

private:
    friend class TReader;
    friend class TWriter;

    TComponent& Adopt(std::unique_ptr<TComponent> component);

    TComponent* m_owner = nullptr;
    std::vector<std::unique_ptr<TComponent>> m_components;
    std::vector<Weak<TComponent>> m_freeListeners;
    TComponentState m_state;
};

}  // namespace lingotrove
