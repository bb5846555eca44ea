#pragma once

#include <stdexcept>

namespace lingotrove {

/// The base of every failure the library raises. Its message is meant for the user.
class Exception : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A text that is not the number, date or time it should be.
class EConvertError : public Exception {
public:
    using Exception::Exception;
};

class ERangeError : public Exception {
public:
    using Exception::Exception;
};

class EListError : public Exception {
public:
    using Exception::Exception;
};

/// A call that the object's present state does not allow.
class EInvalidOperation : public Exception {
public:
    using Exception::Exception;
};

/// Windows refused a window, a class or a drawing object.
class EOutOfResources : public Exception {
public:
    using Exception::Exception;
};

class ERegistryError : public Exception {
public:
    using Exception::Exception;
};

/// A file or resource that cannot be opened, read or written.
class EInOutError : public Exception {
public:
    using Exception::Exception;
};

/// Stored data that ends early or is not laid out as it should be.
class EReadError : public Exception {
public:
    using Exception::Exception;
};

}  // namespace lingotrove
