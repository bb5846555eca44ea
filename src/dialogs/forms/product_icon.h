#pragma once

#include "platform/base/handles.h"

namespace lingotrove {

using UniqueIcon = UniqueHandle<HICON, &::DestroyIcon>;

/// Two speech bubbles, 32 pixels square.
UniqueIcon CreateProductIcon();

}  // namespace lingotrove
