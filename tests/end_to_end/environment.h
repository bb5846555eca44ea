#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "container/form.h"
#include "support/temporary_folder.h"

namespace lingotrove::test {

using namespace container;

/// The built .ocx, which is registered before the first of these tests runs.
std::string LibraryPath();
/// A file of the checkout, such as "data/QOTARGET.DAT".
std::string SourcePath(std::string_view name);
/// Copies the sample's dictionary into the folder "dictionary" of `folder`. A UTF-16 table is read without sharing, so
/// tests that run side by side need one each.
void CopySampleDictionary(const TemporaryFolder& folder);

/// How a call failed; a ComError with the result S_OK when it did not.
ComError FailureOf(const std::function<void()>& call);

}  // namespace lingotrove::test
